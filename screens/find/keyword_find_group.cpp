/*
 * Drives a screen that finds a road, a road within a district or a point of interest by keyword.
 * InitParam turns the job's value into m_byKind, which selects the files, the title and the jobs;
 * InitScenePos then settles the search area in m_stFilter or on the keyboard. A changed keyword
 * arrives in UpdateKeyin, which saves it and, with the pinyin keyboard in use, goes on to the
 * next-character job. The search key runs cmdFindSel instead, which searches, resets the input and
 * changes to the result list. SwitchInputMode keeps m_eInputMode, m_eImeMode and the keyboard
 * scene in step.
 */
#include "screens/find/keyword_find_group.h"

#include <cstdint>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "foundation/mstring.h"
#include "mapengine/map_engine.h"
#include "screens/input/qpin_han_kb.h"
#include "screens/input/string_input_package.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/controls/ui_text.h"

int g_bUsingDFArea = 0;

void ResetKeywordFindGlobals() {
    g_bUsingDFArea = 0;
}

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIGroupFindQ9KW>({SCENE_GROUP_FIND_KEYWORD});

void InitKeywordScenePos(CSceneBase* group) {
    if (auto* keyword = dynamic_cast<CUIGroupFindQ9KW*>(group)) {
        keyword->InitScenePos();
    }
}
// Initialised for its side effect: the comma expression stores the function in the slot and then
// yields true. Callers can reach InitScenePos with a plain CSceneBase pointer, and the
// dynamic_cast ignores a group of another class.
[[maybe_unused]] const bool g_jobCall =
    (ScreenJobCallSlots().initKeywordScenePos = &InitKeywordScenePos, true);

constexpr int kPathUnits = 260;
constexpr int kPromptUnits = 64;
constexpr int kTitleUnits = 64;

// The values of the find job: the kind of search each names.
constexpr intptr_t kPoiParameter = 256;
constexpr intptr_t kRoadParameter = 257;
constexpr intptr_t kDistrictRoadParameter = 259;

// The jobs of the next-character keyboard and of the result lists.
constexpr uint32_t kNextCharacterPoiJob = 0x40010100;
constexpr uint32_t kNextCharacterRoadJob = 0x40020100;
constexpr uint32_t kNextCharacterDistrictJob = 0x40030100;
constexpr uint32_t kRoadResultJob = 0x40210000;
constexpr uint32_t kPoiResultJob = 0x40220000;

// The titles of the kinds.
constexpr long kRoadTitle = 316900;
constexpr long kDistrictRoadTitle = 316901;
constexpr long kPoiTitle = 316902;

// A new header's texts and filter follow a reset; the keyword is written zero-filled.
void WriteKeyword(SFindResultStrHead& head, const unsigned short* keyword) {
    // The whole field is cleared first so that a shorter keyword leaves nothing of a longer one:
    // two units written over four leave the third and fourth at 0.
    for (unsigned short& unit : head.keyword) {
        unit = 0;
    }
    SafeCopyWSZ(head.keyword, SFindResultStrHead::kKeywordUnits, keyword);
}

// The result file of a type, opened (its header read, or reset when it holds none).
class CResultFileOfType : public CIQ9FindResultStrJug {
public:
    explicit CResultFileOfType(EFQ9ResultType type) {
        unsigned short path[kPathUnits] = {};
        g_obFindFunctionApp.GetPath_FindResult(type, path, kPathUnits);
        Open(path);
    }
};

const SAdmArea kFirstArea{0, 0};

}  // namespace

// CImePrcsOwner receives the address of m_wszHostInput before that member is initialised. The
// array is zero-filled only after the base constructors have run, so text put there by a base
// constructor would be lost.
CUIGroupFindQ9KW::CUIGroupFindQ9KW(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), CImePrcsOwner(m_wszHostInput, kHostInputUnits) {}

// The kind has to be set before ReflashResultParam, because StateFileType picks the file by it. A
// value such as 258 keeps the earlier kind, but the filter is still reloaded and the keyword
// cleared.
void CUIGroupFindQ9KW::InitParam(void* parameter, void*) {
    switch (reinterpret_cast<intptr_t>(parameter)) {
        case kPoiParameter:
            m_byKind = kKindPoi;
            break;
        case kRoadParameter:
            m_byKind = kKindRoad;
            break;
        case kDistrictRoadParameter:
            m_byKind = kKindDistrictRoad;
            break;
        default:
            break;
    }
    ReflashResultParam();
}

void CUIGroupFindQ9KW::ReflashResultParam() {
    LoadResultFromFile();
    ClearChosenObject();
    // The filter must hold exactly one area here: a count of 0 or 2 is replaced by the single pair
    // 0, 0, while a count of 1 is kept as loaded.
    if (m_stFilter.areaCount != 1) {
        m_stFilter = MakeAreaFilter(&kFirstArea, 1);
    }
    // The 0 clears the keyword without the notification that SetText requests with 1. A notified
    // clear would be handled as typing, and UpdateKeyin would write the files and could change the
    // job.
    CImeInput::SetResult(nullptr, 0);
}

// Takes back the filter alone. The keyword that SaveResultToFile stores beside it is not restored,
// so a new visit starts with an empty input.
void CUIGroupFindQ9KW::LoadResultFromFile() {
    CResultFileOfType state(StateFileType());
    m_stFilter = state.m_Head.filter;
}

void CUIGroupFindQ9KW::SaveResultToFile() {
    CResultFileOfType state(StateFileType());
    WriteKeyword(state.m_Head, GetText());
    state.m_Head.filter = m_stFilter;
}

void CUIGroupFindQ9KW::WriteResultFile() {
    CResultFileOfType result(ResultFileType());
    // The position belongs to the list of the previous keyword, so the new one starts again at 0.
    result.m_Head.listPosition = 0;
    result.m_Head.group = static_cast<int32_t>(m_nTypeCode);
    result.m_Head.filter = m_stFilter;
    WriteKeyword(result.m_Head, GetText());
}

// Both road kinds use the same state file, so the filter saved by one is what the other loads
// next. For a district search InitScenePos then replaces it with the configured district.
EFQ9ResultType CUIGroupFindQ9KW::StateFileType() const {
    return m_byKind == kKindPoi ? FQ9_RESULT_POI_INPUT : FQ9_RESULT_ROAD_INPUT;
}

EFQ9ResultType CUIGroupFindQ9KW::ResultFileType() const {
    switch (m_byKind) {
        case kKindPoi:
            return FQ9_RESULT_POI;
        case kKindDistrictRoad:
            return FQ9_RESULT_ROAD_DOORPLATES;
        default:
            return FQ9_RESULT_ROAD;
    }
}

// Needs InitParam to have run: it branches on m_byKind, and a later ReflashResultParam would
// overwrite the district filter set here. The keyboard may not be open, so the area settings are
// handled apart from what is shown on it.
void CUIGroupFindQ9KW::InitScenePos() {
    CUIImeQPinHanKB* keyboard = OpenKeyboard();
    SWendaxCfg_General* general = m_pConfig ? &m_pConfig->general : nullptr;
    if (m_byKind == kKindDistrictRoad) {
        g_bUsingDFArea = 1;
        const SAdmArea district{
            static_cast<int16_t>(general ? general->Int(SWendaxCfg_General::kDistrictCity) : -1),
            static_cast<int16_t>(general ? general->Int(SWendaxCfg_General::kDistrictTown) : -1)};
        m_stFilter = MakeAreaFilter(&district, 1);
        if (keyboard) {
            unsigned short name[CUIImeQPinHanKB::kAreaNameUnits] = {};
            g_obFindFunctionApp.GetKW_Q9_AreaName(&district, name, CUIImeQPinHanKB::kAreaNameUnits);
            keyboard->ShowAreaName(name);
        }
    } else {
        g_bUsingDFArea = 0;
        // Both settings at -1 mean that no area has been chosen. The default city's code is then
        // stored; a code of -1, or a map engine that is not open, is stored as 0, so the next
        // visit finds a value and skips this step.
        if (general && general->Int(SWendaxCfg_General::kSearchProvinceRow) == -1 &&
            general->Int(SWendaxCfg_General::kSearchCity) == -1) {
            const int city = m_pMapEngine && m_pMapEngine->IsOpen()
                                 ? m_pMapEngine->GetCityCode(LoadString(kDefaultCityName))
                                 : -1;
            general->SetInt(SWendaxCfg_General::kSearchCity, city == -1 ? 0 : city);
        }
        if (keyboard) {
            keyboard->SyncSelectArea(this);
        }
    }
    AssignParamToView();
}

void CUIGroupFindQ9KW::AssignParamToView() {
    CUIImeQPinHanKB* keyboard = OpenKeyboard();
    if (m_eImeMode == IME_MODE_QPIN && keyboard) {
        keyboard->SetFindParam(this);
        // The kind is passed on as a result type by its number, so the kinds 0, 2 and 3 must keep
        // the same values as the result types they stand for.
        keyboard->UpdateParam(static_cast<EFQ9ResultType>(m_byKind));
    }
}

int CUIGroupFindQ9KW::InitRes() {
    CSceneBase::InitRes();
    // Cleared before the groups are loaded, since CreateCallBack sets it again when the radio is
    // made and a pointer to the previous radio must not remain.
    m_pImeRadio = nullptr;
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    // The second group is tried only if the first one loaded, and both are needed for a result of
    // 1. The frame's own load result does not count.
    const bool loaded =
        LoadStringInputGroup(*this, kGroupID, 0) && LoadStringInputGroup(*this, kTextInputGroupID, 0);
    if (m_byKind == kKindRoad || m_byKind == kKindDistrictRoad || m_byKind == kKindPoi) {
        InitInputMode();
    }
    return loaded ? 1 : 0;
}

void CUIGroupFindQ9KW::ReleaseRes() {
    m_pImeRadio = nullptr;
    CUILayoutModeView::ReleaseRes();
}

// With no keyword the user has to type, so the pinyin keyboard opens; with one present the choice
// of input method is shown instead.
void CUIGroupFindQ9KW::InitInputMode() {
    SwitchInputMode(IsEmpty() ? INPUT_MODE_KEYBOARD : INPUT_MODE_KEYWORD);
}

void CUIGroupFindQ9KW::SwitchInputMode(EInputMode mode) {
    m_eInputMode = mode;
    if (mode == INPUT_MODE_KEYWORD) {
        uint8_t choice = m_pCfgOption ? m_pCfgOption->Byte(SWendaxCfg_Option::kKeywordInputMethod) : 0;
        // In keyword mode the keyboard must stay closed, but passing 3 on would open it. A stored
        // 3 therefore becomes 1, which closes the keyboard and is also the radio's index for
        // pinyin. Without a configuration the choice is 0, so m_pCfgOption is not null inside this
        // branch.
        if (choice == IME_MODE_QPIN) {
            choice = 1;
            m_pCfgOption->SetByte(SWendaxCfg_Option::kKeywordInputMethod, choice);
        }
        SwitchImeMode(static_cast<EImeMode>(choice));
    } else {
        SwitchImeMode(IME_MODE_QPIN);
    }
    UpdateSwitchImeUI(mode);
}

void CUIGroupFindQ9KW::SwitchImeMode(EImeMode mode) {
    // Repeating the current mode leaves the scene alone. A change to 3 opens the keyboard; a
    // change to another value closes it, even from -1, when it had not been opened by this method.
    if (mode != m_eImeMode) {
        if (mode == IME_MODE_QPIN) {
            g_obSceneFunctionApp.OpenScene(SCENE_IME_QPIN_HAN_KB, 1, static_cast<_ESceneID>(GetSceneID()), 1,
                                           1, 1, 1);
        } else {
            g_obSceneFunctionApp.CloseScene(SCENE_IME_QPIN_HAN_KB, CLOSE_SCENE_DESTROY);
        }
    }
    m_eImeMode = mode;
}

void CUIGroupFindQ9KW::UpdateSwitchImeUI(EInputMode mode) {
    if (mode != INPUT_MODE_KEYWORD) {
        ShowImeRadio(false);
        return;
    }
    ShowImeRadio(true);
    // The mode doubles as the radio index, so IME_MODE_NONE, which is -1, must not reach
    // SelectIdx. An index that is already selected is not set again.
    if (m_pImeRadio && m_eImeMode != IME_MODE_NONE && m_eImeMode != m_pImeRadio->GetSelIdx()) {
        m_pImeRadio->SelectIdx(m_eImeMode);
        IgnoreUI(0);
    }
}

void CUIGroupFindQ9KW::ShowImeRadio(bool shown) {
    if (m_pImeRadio) {
        m_pImeRadio->SetVisible(shown ? 1 : 0);
    }
    for (unsigned short caption : {kSystemCaptionID, kPinyinCaptionID}) {
        if (CUIBase* object = Find(caption)) {
            object->SetVisible(shown ? 1 : 0);
        }
    }
}

int CUIGroupFindQ9KW::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kHiddenID:
        case kHiddenTooID:
            object->SetVisible(0);
            break;
        case kImeRadioID:
            if ((m_pImeRadio = dynamic_cast<CUIRadioButton*>(object))) {
                m_pImeRadio->SetVisible(m_eInputMode == INPUT_MODE_KEYBOARD ? 0 : 1);
                // The radio is made before InitRes settles the input mode, so this first state
                // comes from the current members and UpdateSwitchImeUI corrects it afterwards.
                m_pImeRadio->SelectIdx(m_eImeMode == IME_MODE_QPIN ? 1 : 0);
            }
            break;
        case kSystemCaptionID:
        case kPinyinCaptionID:
            object->SetVisible(m_eInputMode == INPUT_MODE_KEYBOARD ? 0 : 1);
            break;
        case kFrameTitleID:
            if (auto* title = dynamic_cast<CUIText*>(object)) {
                const long id = m_byKind == kKindPoi            ? kPoiTitle
                                : m_byKind == kKindDistrictRoad ? kDistrictRoadTitle
                                                                : kRoadTitle;
                unsigned short text[kTitleUnits] = {};
                LoadString(id, text, kTitleUnits - 1);
                title->SetText(text);
            }
            break;
        default:
            break;
    }
    return 0;
}

int CUIGroupFindQ9KW::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kBackID:
            g_obSystemFunctionApp.GoBackJob();
            break;
        case kTextInputID:
            ShowInput();
            break;
        case kImeRadioID:
            // The id 11512 is also that of the system item, so the object is compared with the
            // remembered radio before the selection is read.
            if (m_pImeRadio && object == m_pImeRadio && m_pImeRadio->GetSel()) {
                const unsigned short item = m_pImeRadio->GetSel()->GetID();
                if (m_pCfgOption) {
                    m_pCfgOption->SetByte(SWendaxCfg_Option::kKeywordInputMethod,
                                          item == kPinyinItemID ? IME_MODE_QPIN : 0);
                }
                // Either item leads to keyboard mode, which opens the pinyin keyboard; the stored
                // choice is read when keyword mode is next entered. AssignParamToView has to
                // follow, since it does nothing until the mode is 3 and the keyboard exists.
                SwitchInputMode(INPUT_MODE_KEYBOARD);
                AssignParamToView();
            }
            break;
        default:
            break;
    }
    return 0;
}

int CUIGroupFindQ9KW::OnLButtonDown(unsigned int flags, tagPOINT point) {
    IgnoreUI(0);
    return CUILayoutModeView::OnLButtonDown(flags, point);
}

int CUIGroupFindQ9KW::OnLButtonUp(unsigned int flags, tagPOINT point) {
    IgnoreUI(0);
    return CUILayoutModeView::OnLButtonUp(flags, point);
}

void CUIGroupFindQ9KW::OnUpdateUI() {
    UpdateSwitchImeUI(m_eInputMode);
}

int CUIGroupFindQ9KW::BeginRender() {
    const int result = CUILayoutModeView::BeginRender();
    // The flag lets the root's setting be read once per showing. A second reading would find the 0
    // written here and lose the value that SetVisible has to put back. If the root is not found,
    // the next frame tries again.
    if (!m_bClearBackSaved) {
        if (CSceneBase* root = CSceneBase::Find(SCENE_ROOT)) {
            m_bSavedClearBack = root->IsClearBack();
            root->EnableClearBack(0);
            m_bClearBackSaved = 1;
        }
    }
    return result;
}

void CUIGroupFindQ9KW::SetVisible(int visible) {
    CUILayoutModeView::SetVisible(visible);
    if (!visible && m_bClearBackSaved) {
        if (CSceneBase* root = CSceneBase::Find(SCENE_ROOT)) {
            root->EnableClearBack(m_bSavedClearBack);
        }
        m_bClearBackSaved = 0;
    }
}

int CUIGroupFindQ9KW::Render() {
    return RenderScreenView(*this);
}

void CUIGroupFindQ9KW::UpdateKeyin() {
    SaveResultToFile();
    if (m_eImeMode != IME_MODE_QPIN) {
        return;
    }
    // Written before the job changes, so that the keyword, type code and filter are already in the
    // result file when the next-character screen starts.
    WriteResultFile();
    const uint32_t job = m_byKind == kKindPoi            ? kNextCharacterPoiJob
                         : m_byKind == kKindDistrictRoad ? kNextCharacterDistrictJob
                                                         : kNextCharacterRoadJob;
    g_obSystemFunctionApp.ChangeJob(job, -1, reinterpret_cast<void*>(intptr_t{1}));
}

void CUIGroupFindQ9KW::IMESearchCallBack() {
    cmdFindSel();
}

void CUIGroupFindQ9KW::cmdFindSel() {
    // The search must come first because it reads the keyword and filter, and ReflashResultParam
    // then clears the one and reloads the other. For a district road neither the search nor the
    // list change does anything, but the input is still reset.
    FindKW(kResultLimit, kSearchFlags);
    ReflashResultParam();
    GotoResultList();
}

void CUIGroupFindQ9KW::FindKW(int limit, int flags) {
    if (m_byKind == kKindRoad) {
        g_obFindFunctionApp.FindKW_Q9_Road(GetText(), &m_stFilter, limit, flags);
    } else if (m_byKind == kKindPoi) {
        // The flags go to the road search alone; the search for points of interest takes the type
        // code instead.
        g_obFindFunctionApp.FindKW_Q9_POI(static_cast<int>(m_nTypeCode), GetText(), &m_stFilter, limit);
    }
}

void CUIGroupFindQ9KW::GotoResultList() {
    if (m_byKind == kKindRoad) {
        g_obSystemFunctionApp.ChangeJob(kRoadResultJob, -1, nullptr);
    } else if (m_byKind == kKindPoi) {
        g_obSystemFunctionApp.ChangeJob(kPoiResultJob, -1, nullptr);
    }
}

void CUIGroupFindQ9KW::ShowInput() {
    EnableRender(0, 0);
    // The host edits this copy rather than the keyword itself, so a cancelled input leaves the
    // keyword as it was and EndCallback can tell whether the text changed.
    SafeCopyWSZ(m_wszHostInput, kHostInputUnits, GetText());
    unsigned short prompt[kPromptUnits] = {};
    LoadString(kTextInputPrompt, prompt, kPromptUnits - 1);
    g_obFindFunctionApp.SwitchEditText(prompt, static_cast<CImePrcsOwner*>(this));
}

void CUIGroupFindQ9KW::EndCallback(int result) {
    // Drawing resumes whatever the result, as ShowInput switched it off; otherwise a cancelled
    // input would leave the screen undrawn. Accepted text equal to the keyword is not set again,
    // which avoids a needless notification.
    EnableRender(1, 0);
    if (result == 0 && MStrCmp(m_wszHostInput, GetText()) != 0) {
        SetText(m_wszHostInput);
    }
}

CUIImeQPinHanKB* CUIGroupFindQ9KW::OpenKeyboard() const {
    // Null while the keyboard scene is closed, so callers must test it. It is looked up on each
    // call rather than kept, as SwitchImeMode can destroy the scene.
    return dynamic_cast<CUIImeQPinHanKB*>(g_obSceneFunctionApp.FindScene(SCENE_IME_QPIN_HAN_KB));
}
