/*
 * Runs the pinyin keyboard scene: letter keys feed a shared engine, its candidate words appear on
 * inline buttons or in a separate row scene, and a chosen word goes to the linked find input.
 * m_byDisplayState decides the display, with 0 for keys and inline words and other values for the
 * row, and UpdateCtrl brings the screen in line after a change. The find input's area filter
 * decides which tables open. Since OpenQPinFile opens none while the engine still holds some, a
 * change of area must store the new filter, close the tables and then open again.
 */
#include "screens/input/qpin_han_kb.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "app/stores/province_table.h"
#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "mapengine/map_engine.h"
#include "screens/find/find_q9_ime_input.h"
#include "screens/find/keyword_find_group.h"
#include "screens/input/key_press_order.h"
#include "screens/input/qpin_han_sel.h"
#include "screens/input/qpin_ime.h"
#include "screens/input/string_input_package.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_text.h"

// Handed to the engine whenever tables are opened; changing it has no effect on tables that are
// already open.
EQPIN_MODE g_eQPinHanKBMode = QPIN_MODE_ROAD;

void ResetQPinKeyboardGlobals() {
    g_eQPinHanKBMode = QPIN_MODE_ROAD;
    FreeQpinIme();
}

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIImeQPinHanKB>({SCENE_IME_QPIN_HAN_KB});

constexpr int kPathUnits = 260;
// Town counts are passed on as an unsigned char, in which 256 would become 0.
constexpr int kMaxTownCount = 255;
constexpr unsigned short kNameSeparator = '|';
// What the sixth inline button says when the row holds more.
constexpr unsigned short kMore[] = {'.', '.', '.', 0};
constexpr unsigned short kNoText[] = {0};

// The index of id in the run of count ids from first, or -1.
int IndexInRun(unsigned short id, unsigned short first, int count) {
    // The difference is an int, so an id below the run becomes negative instead of wrapping: id 5
    // in a run from 10 gives -5 and so -1.
    const int index = id - first;
    return index >= 0 && index < count ? index : -1;
}

void SetButtonText(CUIView& view, unsigned short id, const unsigned short* text) {
    // A missing object and one that is not a button both end as null here and are passed over.
    if (auto* button = dynamic_cast<CUIButton*>(view.Find(id))) {
        button->SetText(text);
    }
}

void SetObjectVisible(CUIView& view, unsigned short id, bool visible) {
    if (CUIBase* object = view.Find(id)) {
        object->SetVisible(visible ? 1 : 0);
    }
}

void SetObjectEnabled(CUIView& view, unsigned short id, bool enabled) {
    if (CUIBase* object = view.Find(id)) {
        object->SetEnabled(enabled ? 1 : 0, 1);
    }
}

// The area pair as the area name function takes it.
void AreaName(const SAdmArea& area, unsigned short* name) {
    // Emptied first, so the name is terminated even if the call writes nothing.
    name[0] = 0;
    g_obFindFunctionApp.GetKW_Q9_AreaName(&area, name, CUIImeQPinHanKB::kAreaNameUnits);
}

// The province of the configured row from the province and city table, its cities' codes the
// map's city indexes; null when the table or the row is missing.
CChinaProvData* ConfiguredProvince(CChinaProvTable& table, int row, CMapEngine* engine) {
    unsigned short path[kPathUnits] = {};
    g_obSystemFunctionApp.GetCfgPath_China3City(path, kPathUnits);
    if (!table.ReadFile(path)) {
        return nullptr;
    }
    if (engine) {
        // The table must be read before its city codes can be replaced by the map's. Without an
        // engine the codes stay as the file gives them.
        table.UpdateCityCode(engine);
    }
    // A negative row is caught before the cast, which would turn it into a huge index.
    // SyncSelectArea keeps the table in scope for as long as it uses the result.
    return row >= 0 ? table.GetProvData(static_cast<uint32_t>(row)) : nullptr;
}

}  // namespace

CUIImeQPinHanKB::CUIImeQPinHanKB(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link) {
    // The mode is global, so it is set back here; otherwise the choice of an earlier keyboard
    // would carry over until UpdateParam.
    g_eQPinHanKBMode = QPIN_MODE_ROAD;
}

// The tables are closed while the engine still exists, then the engine itself is freed.
CUIImeQPinHanKB::~CUIImeQPinHanKB() {
    if (CIQPinIme* engine = GetQpinIme()) {
        engine->CloseTable();
    }
    FreeQpinIme();
}

int CUIImeQPinHanKB::InitRes() {
    CSceneBase::InitRes();
    // Both pointers are cleared ahead of the loading; CreateCallBack sets them when it is handed
    // the two objects.
    m_pAreaButton = nullptr;
    m_pLettersText = nullptr;
    // Loading stops at the first group that fails, but the setup below still runs, and the failure
    // shows only in the return value.
    const bool loaded = LoadStringInputGroup(*this, kDisplayGroupID, 1) &&
                        LoadStringInputGroup(*this, kKeyGroupID, 0) &&
                        LoadStringInputGroup(*this, kCandidateGroupID, 0);
    unsigned short folder[kPathUnits] = {};
    g_obSystemFunctionApp.GetCfgPath_ChinaQPin(folder, kPathUnits);
    // Must come before UpdateCtrl, which asks the engine for its candidates and typed letters.
    InitQpinIme(folder);
    m_byDisplayState = 0;
    UpdateCtrl();
    return loaded ? 1 : 0;
}

void CUIImeQPinHanKB::ReleaseRes() {
    // Dropped before the base releases its resources, so that no pointer to a released control is
    // left; the methods that use them test for null.
    m_pAreaButton = nullptr;
    m_pLettersText = nullptr;
    CUILayoutModeView::ReleaseRes();
}

void CUIImeQPinHanKB::ServiceNote() {
    CUILayoutModeView::ServiceNote();
    SyncSelectArea(m_pFindParam);
}

// Only the first call chooses the mode and opens tables; a later call with another kind just
// refreshes the display. The mode is set before OpenQPinFile because the tables are opened with
// it. The flag records that opening was tried, even when there was no usable area.
void CUIImeQPinHanKB::UpdateParam(EFQ9ResultType kind) {
    if (!m_bTablesOpen) {
        g_eQPinHanKBMode = kind == FQ9_RESULT_POI ? QPIN_MODE_POI : QPIN_MODE_ROAD;
        OpenQPinFile();
        m_bTablesOpen = 1;
    }
    UpdateCtrl();
}

// Derives both the area filter and the button's label from the configuration. Row -1 means a
// single city and town pair; another row means a province, whose cities are entered with all their
// towns. With a null input only the label changes, and without the area button neither does.
void CUIImeQPinHanKB::SyncSelectArea(CFINDQ9IMEInput* input) {
    if (!m_pAreaButton || !m_pConfig) {
        return;
    }
    const SWendaxCfg_General& general = m_pConfig->general;
    const int row = general.Int(SWendaxCfg_General::kSearchProvinceRow);
    unsigned short name[kAreaNameUnits] = {};
    if (row == -1) {
        const SAdmArea area{static_cast<int16_t>(general.Int(SWendaxCfg_General::kSearchCity)),
                            static_cast<int16_t>(general.Int(SWendaxCfg_General::kSearchTown))};
        if (input) {
            input->m_stFilter = MakeAreaFilter(&area, 1);
        }
        AreaName(area, name);
        ShowAreaName(name);
        return;
    }
    CChinaProvTable table;
    // When the province cannot be found, the filter stays as it was and the label becomes blank.
    if (CChinaProvData* province = ConfiguredProvince(table, row, m_pMapEngine)) {
        // The stored name has parts separated by '|', and the first part is shown.
        FindFirstToken(province->GetName(), kNameSeparator, name, kAreaNameUnits - 1);
        if (input) {
            SAdmArea areas[S_FINDQ9_FILTER::kAreas];
            // The filter has a fixed number of places; cities beyond kAreas are left out.
            const int count = std::min<int>(province->GetCityCount(), S_FINDQ9_FILTER::kAreas);
            for (int i = 0; i < count; ++i) {
                const S_CHINAPROVMAPPING_CITY* city = province->GetCityData(static_cast<uint32_t>(i));
                // A city without data gets code -1, for which GetNumberOfTowns returns 0.
                areas[i] = {static_cast<int16_t>(city ? city->code : -1), static_cast<int16_t>(kAllTowns)};
            }
            input->m_stFilter = MakeAreaFilter(areas, count);
        }
    }
    ShowAreaName(name);
}

// Opens tables for the filter in one of three ways: several cities, one whole city, or one town of
// a city. While the engine has tables open it leaves them and only resets the input, so callers
// that change the area call CloseTable first.
void CUIImeQPinHanKB::OpenQPinFile() {
    CIQPinIme* engine = GetQpinIme();
    CFINDQ9IMEInput* input = m_pFindParam;
    const int pairs = input ? UsableAreaCount(input->m_stFilter) : 0;
    if (!engine || pairs == 0) {
        return;
    }
    if (engine->GetOpenTableCount() == 0) {
        const SAdmArea* areas = input->m_stFilter.areas;
        if (pairs > 1) {
            WendaxStl::CnVector<CQPinTable::City> cities;
            // With several pairs each city is opened with its town count, and the town of the pair
            // is not looked at.
            for (int i = 0; i < pairs; ++i) {
                cities.push_back(CQPinTable::City(
                    areas[i].city, static_cast<unsigned char>(GetNumberOfTowns(areas[i].city))));
            }
            engine->OpenTable(cities, g_eQPinHanKBMode);
        } else if (static_cast<uint16_t>(areas[0].town) == kAllTowns) {
            // The filter keeps the town as a signed 16-bit value, so it is taken as unsigned for
            // the comparison with kAllTowns.
            engine->OpenTable(
                CQPinTable::City(areas[0].city, static_cast<unsigned char>(GetNumberOfTowns(areas[0].city))),
                g_eQPinHanKBMode);
        } else {
            engine->OpenTable(areas[0].city, areas[0].town, g_eQPinHanKBMode);
        }
    }
    // Runs whether or not tables were opened just now, so letters typed for the former area do not
    // stay.
    engine->SetInput("");
}

// To be called after a change of input, display state or tables. The keys are switched first,
// because UpdateFindResult1 then decides which inline buttons are visible.
void CUIImeQPinHanKB::UpdateCtrl() {
    const bool keys = m_byDisplayState == 0;
    ShowKeys(keys);
    if (keys) {
        UpdateFindResult1();
    } else {
        UpdateFindResult2();
    }
    ShowTypedLetters();
}

void CUIImeQPinHanKB::UpdateFindResult1() {
    // The row scene is closed on the way back to the keys, so pointers to it must not be kept
    // across UpdateCtrl.
    g_obSceneFunctionApp.CloseScene(SCENE_IME_QPIN_HAN_SEL, CLOSE_SCENE_DESTROY);
    CIQPinIme* engine = GetQpinIme();
    if (!engine) {
        // An empty list hides the inline buttons and clears their texts.
        ShowInlineCandidates(CQPinTable::WordList());
        return;
    }
    ShowInlineCandidates(engine->GetResult(-1));
}

void CUIImeQPinHanKB::UpdateFindResult2() {
    CIQPinIme* engine = GetQpinIme();
    CUIImeQPinHanSel* row = OpenRow();
    if (!engine || !row) {
        return;
    }
    const size_t count = engine->GetResult(-1).size();
    row->SetButtonCount(m_byRowCount);
    // Init takes the count as 16 bits; without the cap, 65536 candidates would arrive as 0.
    row->Init(static_cast<unsigned short>(std::min<size_t>(count, 0xFFFF)), m_byRowCount);
    // The row comes back on the remembered page; the button that opens it sets that page to 0.
    if (m_byDisplayState == 1) {
        row->SetPage(m_byRowPage);
    }
    UpdatePage(row);
}

// Brings the row's buttons, page arrows and page text in line with its current page. It must run
// after each page change, as the row's words are chosen by m_page.
void CUIImeQPinHanKB::UpdatePage(CUIImeQPinHanSel* row) {
    CIQPinIme* engine = GetQpinIme();
    if (!row || !engine) {
        return;
    }
    const size_t count = engine->GetCandidates().size();
    SetObjectEnabled(*row, CUIImeQPinHanSel::kPreviousPageID, !row->IsStartPage());
    SetObjectEnabled(*row, CUIImeQPinHanSel::kNextPageID, !row->IsEndPage());
    // Pages count from 0: with 8 buttons, page 2 starts at candidate 16, and of 20 candidates
    // buttons 0 to 3 are shown.
    const size_t first = static_cast<size_t>(row->m_page) * static_cast<size_t>(row->GetButtonCount());
    // Goes through all kMaxButtons rather than the count in use, so that surplus buttons are
    // hidden too.
    for (int i = 0; i < CUIImeQPinHanSel::kMaxButtons; ++i) {
        const bool shown = i < row->GetButtonCount() && first + static_cast<size_t>(i) < count;
        SetObjectVisible(*row, static_cast<unsigned short>(CUIImeQPinHanSel::kFirstButtonID + i), shown);
    }
    char page[24];
    // The page number is shown from 1: page 0 of 3 reads "1/3".
    std::snprintf(page, sizeof(page), "%d/%d", row->m_page + 1, row->m_pageCount);
    unsigned short pageText[sizeof(page)] = {};
    // The digits and the slash are ASCII, so widening each char gives the 16-bit text; the zeroed
    // array supplies its end.
    for (size_t i = 0; page[i] && i + 1 < sizeof(page); ++i) {
        pageText[i] = static_cast<unsigned char>(page[i]);
    }
    if (auto* text = dynamic_cast<CUIText*>(row->Find(CUIImeQPinHanSel::kPageTextID))) {
        text->SetText(pageText);
    }
    row->UpdateEditPhoneKeyIn();
    row->UpdateSelText();
}

void CUIImeQPinHanKB::ShowAreaName(const unsigned short* name) {
    if (m_pAreaButton) {
        m_pAreaButton->SetText(name ? name : kNoText);
    }
}

// Routes a released button by its id. Letter keys, backspace and inline buttons are tested first,
// whatever the display state; in state 1 the other ids go to the row, so the area button opens the
// chooser only outside that state.
int CUIImeQPinHanKB::DoMouseLUpFunction(CUIBase* object) {
    CIQPinIme* engine = GetQpinIme();
    if (!object || !engine) {
        return 0;
    }
    const unsigned short id = object->GetID();
    if (const int key = IndexInRun(id, kFirstLetterKeyID, kLetterKeys); key >= 0) {
        engine->AddInput(sm_HanMappingCode[key]);
        UpdateCtrl();
    } else if (id == kBackspaceID) {
        engine->InputBackSpace();
        UpdateCtrl();
    } else if (const int button = IndexInRun(id, kFirstInlineID, m_byInlineCount); button >= 0) {
        const auto& candidates = engine->GetCandidates();
        // When there are more words than inline buttons, the last button opens the row instead of
        // choosing a word. With 6 buttons and 9 words button 5 opens it; with exactly 6 words
        // button 5 chooses the sixth. The test must agree with the one in ShowInlineCandidates
        // that puts the dots there.
        if (candidates.size() > m_byInlineCount && button == m_byInlineCount - 1) {
            m_byDisplayState = 1;
            m_byRowPage = 0;
            UpdateCtrl();
        } else if (static_cast<size_t>(button) < candidates.size() && m_pFindParam) {
            m_pFindParam->SetResult(candidates[static_cast<size_t>(button)].c_str(), 1);
        }
    } else if (m_byDisplayState == 1) {
        RowButtonUp(id);
    } else if (id == kAreaButtonID) {
        OpenAreaChooser();
    }
    return 0;
}

// Handles the row's own buttons: choosing a word, paging and going back. The result is false when
// the row or engine is missing or the id is not one of the row's.
bool CUIImeQPinHanKB::RowButtonUp(unsigned short id) {
    CIQPinIme* engine = GetQpinIme();
    CUIImeQPinHanSel* row = FindRow();
    if (!engine || !row) {
        return false;
    }
    if (const int button = IndexInRun(id, CUIImeQPinHanSel::kFirstButtonID, row->GetButtonCount());
        button >= 0) {
        const auto& candidates = engine->GetCandidates();
        // The same sum as in UpdatePage, so that the word taken is the one shown: button 3 on page
        // 2 of 8 buttons is candidate 19.
        const size_t index = static_cast<size_t>(row->m_page) * static_cast<size_t>(row->GetButtonCount()) +
                             static_cast<size_t>(button);
        if (index < candidates.size() && m_pFindParam) {
            m_pFindParam->SetResult(candidates[index].c_str(), 1);
        }
    } else if (id == CUIImeQPinHanSel::kPreviousPageID) {
        // PageDown serves the previous-page button and PageUp the next-page button; the row is
        // redrawn only when they report a change.
        if (row->PageDown()) {
            UpdatePage(row);
        }
    } else if (id == CUIImeQPinHanSel::kNextPageID) {
        if (row->PageUp()) {
            UpdatePage(row);
        }
    } else if (id == CUIImeQPinHanSel::kBackID) {
        // From state 1 this gives 0, so UpdateCtrl closes the row and shows the keys again; the
        // state does not go below 0.
        m_byDisplayState = m_byDisplayState > 0 ? m_byDisplayState - 1 : 0;
        UpdateCtrl();
    } else {
        return false;
    }
    return true;
}

// Opens the chooser as a dialog over this keyboard and returns at once; the choice arrives later
// in DialogEndCallback.
void CUIImeQPinHanKB::OpenAreaChooser() {
    const _ESceneID chooser = g_bUsingDFArea ? SCENE_FIND_AREA_DF_CN : SCENE_FIND_AREA_CN;
    CSceneBase* scene = g_obSceneFunctionApp.OpenParamScene(chooser, m_pFindParam, nullptr, 0, SCENE_ROOT);
    auto* dialog = dynamic_cast<CDialogBase*>(scene);
    if (!dialog) {
        return;  // no chooser to wait for: the keyboard stays as it is
    }
    dialog->StartDialog(this, DIALOG_CLOSE_DESTROY);
    // Drawing stays off until DialogEndCallback turns it on again, which is why the return above
    // must come before this: without a dialog nothing would end the pause.
    EnableRender(0, 0);
}

int CUIImeQPinHanKB::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    // Comes before the result is looked at, so that a cancelled chooser also brings the keyboard
    // back.
    EnableRender(1, 0);
    if (!dialog || result != 1) {
        return 0;
    }
    if (dialog->GetSceneID() == SCENE_FIND_AREA_CN) {
        // The order matters: this stores the new filter, closing empties the engine, and
        // OpenQPinFile then reads the filter and finds no table open.
        SyncSelectArea(m_pFindParam);
        if (CIQPinIme* engine = GetQpinIme()) {
            engine->CloseTable();
        }
        OpenQPinFile();
        // Keeps a later UpdateParam from choosing a mode and opening tables again.
        m_bTablesOpen = 1;
        UpdateCtrl();
    } else if (dialog->GetSceneID() == SCENE_FIND_AREA_DF_CN) {
        TakeDistrict();
    }
    return 0;
}

// Takes the district from the find input's filter, which must hold exactly one area; otherwise
// nothing changes. The pair is written to the configuration's district fields, while the search
// row, city and town that SyncSelectArea reads stay as they are.
void CUIImeQPinHanKB::TakeDistrict() {
    if (!m_pFindParam || m_pFindParam->m_stFilter.areaCount != 1) {
        return;
    }
    const SAdmArea district = m_pFindParam->m_stFilter.areas[0];
    if (m_pConfig) {
        m_pConfig->general.SetInt(SWendaxCfg_General::kDistrictCity, district.city);
        m_pConfig->general.SetInt(SWendaxCfg_General::kDistrictTown, district.town);
    }
    // The district's own tables take the place of those of the district before.
    if (CIQPinIme* engine = GetQpinIme()) {
        engine->CloseTable();
    }
    OpenQPinFile();
    unsigned short name[kAreaNameUnits];
    AreaName(district, name);
    ShowAreaName(name);
    UpdateCtrl();
}

int CUIImeQPinHanKB::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    if (object->GetID() == kAreaButtonID) {
        // If the object with this id is of another type the pointer becomes null, and the methods
        // that use it do nothing.
        m_pAreaButton = dynamic_cast<CUIButton*>(object);
    } else if (object->GetID() == kLettersTextID) {
        m_pLettersText = dynamic_cast<CUIText*>(object);
    }
    return 0;
}

int CUIImeQPinHanKB::OnLButtonDown(unsigned int flags, tagPOINT point) {
    RaiseToTop(*this, ObjectUnderPoint(*this, point));
    return CUILayoutModeView::OnLButtonDown(flags, point);
}

// Lets a press slide from key to key. When the pointer reaches another enabled button, the held
// one loses its selection, the capture moves over and the new button gets a press of its own, in
// view coordinates. The base call comes last and so works with the new capture.
int CUIImeQPinHanKB::OnMouseDragging(unsigned int flags, tagPOINT point) {
    CUIBase* held = GetCapturedObject();
    CUIBase* under = ObjectUnderPoint(*this, point);
    if (held && under && under != held && under->GetType() == UI_OBJECT_BUTTON && under->GetEnabled()) {
        held->SetSelected(0);
        SetCapturedObject(under);
        under->OnLButtonDown(flags, GetViewDivPoint(point));
        RaiseToTop(*this, under);
    }
    return CUILayoutModeView::OnMouseDragging(flags, point);
}

int CUIImeQPinHanKB::Render() {
    return RenderScreenView(*this);
}

int CUIImeQPinHanKB::GetNumberOfTowns(int city) {
    // Returns 0 without an open map and for negative cities, such as the -1 that SyncSelectArea
    // enters for a city without data.
    if (!m_pMapEngine || !m_pMapEngine->IsOpen() || city < 0) {
        return 0;
    }
    return std::clamp(m_pMapEngine->GetTownNum(static_cast<uint32_t>(city)), 0, kMaxTownCount);
}

char CUIImeQPinHanKB::GetHanImeShowCharByKey(char key) {
    // toupper is undefined for negative values other than EOF, which a signed char could give,
    // hence the cast.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
}

// out must have room for kShownLetterUnits units. Longer input is cut to leave a place for the
// end, and null input gives an empty text.
void CUIImeQPinHanKB::GetShownLetters(const char* typed, unsigned short* out) {
    int i = 0;
    for (; typed && typed[i] && i + 1 < kShownLetterUnits; ++i) {
        out[i] = static_cast<unsigned char>(GetHanImeShowCharByKey(typed[i]));
    }
    out[i] = 0;
}

// Opens the row scene with this keyboard's scene id; the result is null when no scene of the
// expected class comes back.
CUIImeQPinHanSel* CUIImeQPinHanKB::OpenRow() {
    CSceneBase* row = g_obSceneFunctionApp.OpenScene(SCENE_IME_QPIN_HAN_SEL, 1,
                                                     static_cast<_ESceneID>(GetSceneID()), 1, 1, 1, 1);
    return dynamic_cast<CUIImeQPinHanSel*>(row);
}

// The row is looked up afresh for each use, since closing it would leave a kept pointer dangling.
CUIImeQPinHanSel* CUIImeQPinHanKB::FindRow() {
    return dynamic_cast<CUIImeQPinHanSel*>(g_obSceneFunctionApp.FindScene(SCENE_IME_QPIN_HAN_SEL));
}

// With 6 buttons and 9 words, buttons 0 to 4 show words and button 5 the dots; with 4 words,
// buttons 4 and 5 are hidden and emptied.
void CUIImeQPinHanKB::ShowInlineCandidates(const CQPinTable::WordList& candidates) {
    const size_t count = candidates.size();
    for (int i = 0; i < m_byInlineCount; ++i) {
        const auto id = static_cast<unsigned short>(kFirstInlineID + i);
        const bool shown = count > static_cast<size_t>(i);
        SetObjectVisible(*this, id, shown);
        if (count > m_byInlineCount && i == m_byInlineCount - 1) {
            SetButtonText(*this, id, kMore);
        } else {
            SetButtonText(*this, id, shown ? candidates[static_cast<size_t>(i)].c_str() : kNoText);
        }
    }
}

void CUIImeQPinHanKB::ShowKeys(bool shown) {
    for (int key = 0; key < kLetterKeys; ++key) {
        SetObjectVisible(*this, static_cast<unsigned short>(kFirstLetterKeyID + key), shown);
    }
    // Hiding the keys hides the inline buttons too. When the keys are shown the inline buttons are
    // left alone, because their visibility depends on the candidates.
    if (!shown) {
        for (int i = 0; i < m_byInlineCount; ++i) {
            SetObjectVisible(*this, static_cast<unsigned short>(kFirstInlineID + i), false);
        }
    }
}

// The engine holds the typed letters as they were entered; the capitals exist only in the shown
// copy.
void CUIImeQPinHanKB::ShowTypedLetters() {
    CIQPinIme* engine = GetQpinIme();
    if (!m_pLettersText || !engine) {
        return;
    }
    unsigned short letters[kShownLetterUnits];
    GetShownLetters(engine->GetInput(), letters);
    m_pLettersText->SetText(letters);
}
