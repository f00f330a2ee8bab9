/*
 * Runs a loop driven by the keyword: a notified change reaches UpdateKeyin, which queries the map
 * for the next characters, starts the paging again and redraws the page. The input record behind
 * m_pInput is the screen itself, so its own AddResult calls come back here before they return.
 * InitParam has to come before InitRes, because the kind selects both the state file that is read
 * and the query that is run. The keyword and filter are loaded from that file on opening and
 * written back before a search.
 */
#include "screens/input/ime_q9_cmpy_sel.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/search/search_result_file.h"
#include "app/settings/system_config_blocks.h"
#include "app/core/load_string.h"
#include "app/stores/province_table.h"
#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "host/host_bridge.h"
#include "screens/find/keyword_find_group.h"
#include "screens/input/key_press_order.h"
#include "screens/input/string_input_package.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_text.h"

namespace {

// The constant exists for its initializer, which registers the class for its scene during static
// initialization; nothing reads it, hence the attribute.
[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIImeQ9CmpySel>({SCENE_IME_Q9_SELECT});

constexpr int kPathUnits = 260;
constexpr uint32_t kRoadResultJob = 0x40020200;
constexpr uint32_t kDistrictRoadResultJob = 0x40030200;
constexpr uint32_t kPoiResultJob = 0x40220000;
constexpr int kSearchCapacity = 100;
constexpr int kRoadSearchFlags = 5;
constexpr unsigned short kNameSeparator = '|';
constexpr unsigned short kAreaKeywordSeparator = ',';
// "page/pages": two numbers of at most five digits.
constexpr int kPageTextUnits = 16;
// A space that can follow the keyword is offered under its name (language string 306103), as an
// empty caption would show a blank key.
constexpr long kSpaceCaptionString = 306103;
constexpr int kCaptionUnits = 16;

// An ID that is not loaded, or that belongs to neither a button nor a text, is passed over, since
// a dynamic_cast of null gives null.
void SetObjectText(CUIView& view, unsigned short id, const unsigned short* text) {
    CUIBase* object = view.Find(id);
    if (auto* button = dynamic_cast<CUIButton*>(object)) {
        button->SetText(text);
    } else if (auto* label = dynamic_cast<CUIText*>(object)) {
        label->SetText(text);
    }
}

void SetObjectState(CUIView& view, unsigned short id, bool visible, bool enabled) {
    if (CUIBase* object = view.Find(id)) {
        object->SetVisible(visible ? 1 : 0);
        object->SetEnabled(enabled ? 1 : 0, 1);
    }
}

// The name of a city and town pair of the map (at most 31 characters).
void AreaPairName(int city, int town, unsigned short* out) {
    const SAdmArea area{static_cast<int16_t>(city), static_cast<int16_t>(town)};
    g_obFindFunctionApp.GetKW_Q9_AreaName(&area, out, CUIImeQ9CmpySel::kAreaNameUnits);
}

}  // namespace

CUIImeQ9CmpySel::CUIImeQ9CmpySel(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), m_pInput(this) {
    m_nMaxLength = kTextUnits;
}

void CUIImeQ9CmpySel::InitParam(void* kind, void* flag) {
    // The kind travels as a number inside the pointer, which is never dereferenced, and only its
    // low eight bits are kept.
    m_byKind = static_cast<uint8_t>(reinterpret_cast<uintptr_t>(kind));
    // Any other value leaves the flag as it was; it does not clear it.
    if (reinterpret_cast<uintptr_t>(flag) == 1) {
        m_bAutoFinish = 1;
    }
}

int CUIImeQ9CmpySel::InitRes() {
    CSceneBase::InitRes();
    // Has to be null before the load: CreateCallBack takes a keyword text only while none is held,
    // so an old pointer would block the new object.
    m_pKeywordText = nullptr;
    // The first group that fails stops the later loads, yet the keyword and the candidates below
    // are still set up.
    const bool loaded = LoadStringInputGroup(*this, kRowGroupID, 1) && LoadStringInputGroup(*this, kFrameGroupID, 0) &&
                        LoadStringInputGroup(*this, kBackGroupID, 0) &&
                        LoadStringInputGroup(*this, kSearchGroupID, 0) &&
                        LoadStringInputGroup(*this, kOnlineGroupID, 0);
    LoadEditData();
    UpdateCmpySel();
    // Tested after UpdateCmpySel, which fills the list. The search and the job change then happen
    // inside InitRes, before its caller has the result.
    if (m_Candidates.GetCount() == 0 && m_bAutoFinish) {
        EndCallback();
    }
    return loaded ? 1 : 0;
}

void CUIImeQ9CmpySel::ReleaseRes() {
    m_pKeywordText = nullptr;
    CUILayoutModeView::ReleaseRes();
}

// The kind comes from a raw byte and may hold a value outside the enum, such as 1. Such a kind
// gets no candidates, and no state file is read or written for it.
bool CUIImeQ9CmpySel::KnownKind() const {
    return m_byKind == KIND_ROAD || m_byKind == KIND_DISTRICT_ROAD || m_byKind == KIND_POI;
}

// Both road kinds share one state file, so a keyword saved by one is restored by the other.
EFQ9ResultType CUIImeQ9CmpySel::StateFileType() const {
    return m_byKind == KIND_POI ? FQ9_RESULT_POI_INPUT : FQ9_RESULT_ROAD_INPUT;
}

// The candidate count is clamped to 65535 before it is narrowed to 16 bits, where 65536 would
// otherwise wrap to 0 and the paging would be told of no candidates.
void CUIImeQ9CmpySel::UpdateCmpySel() {
    // Emptied first, because an unknown kind runs no query and must not keep the old list.
    m_Candidates.CleanUp();
    if (m_byKind == KIND_POI) {
        g_obFindFunctionApp.FindQ9KW_Acmpy_POI(static_cast<int>(m_pInput->m_nTypeCode), m_pInput->GetText(),
                                               &m_pInput->m_stFilter, &m_Candidates);
    } else if (m_byKind == KIND_ROAD || m_byKind == KIND_DISTRICT_ROAD) {
        g_obFindFunctionApp.FindQ9KW_Acmpy_Road(m_pInput->GetText(), &m_pInput->m_stFilter, &m_Candidates);
    }
    // Every candidate is paged: the count is never cut to eight bits.
    Init(static_cast<unsigned short>(std::min(m_Candidates.GetCount(), 0xFFFF)),
         static_cast<unsigned short>(m_nButtonsPerPage));
    UpdatePage();
}

// The index runs over all pages: with m_page at 1, button 11692 is number 2 of its page and gives
// 1 * 12 + 2 = 14. Both a foreign ID and a button past the last candidate give -1, so callers need
// no range check of their own.
int CUIImeQ9CmpySel::CandidateOfButton(unsigned short id) const {
    const int button = id - kFirstButtonID;
    if (button < 0 || button >= m_nButtonsPerPage) {
        return -1;
    }
    const int index = m_page * m_nButtonsPerPage + button;
    return index < m_Candidates.GetCount() ? index : -1;
}

// The page keys stay visible and are only disabled at either end, whereas a button without a
// candidate is hidden as well.
void CUIImeQ9CmpySel::UpdatePage() {
    SetObjectState(*this, kPreviousPageID, true, !IsStartPage());
    SetObjectState(*this, kNextPageID, true, !IsEndPage());
    for (int i = 0; i < m_nButtonsPerPage; ++i) {
        const auto id = static_cast<unsigned short>(kFirstButtonID + i);
        const int index = CandidateOfButton(id);
        SetObjectState(*this, id, index >= 0, index >= 0);
        if (index >= 0) {
            SetCandidateCaption(id, static_cast<unsigned short>(m_Candidates[index].character & 0xFFFF));
        }
    }
    char page[kPageTextUnits];
    // The page count is raised to at least 1, so that an empty list reads "1/1" and not "1/0".
    std::snprintf(page, sizeof page, "%d/%d", m_page + 1, std::max<int>(m_pageCount, 1));
    unsigned short pageText[kPageTextUnits] = {};
    // Digits and the slash are ASCII, so widening each byte gives valid UTF-16; the bound leaves
    // the last unit zero.
    for (int i = 0; page[i] && i + 1 < kPageTextUnits; ++i) {
        pageText[i] = static_cast<unsigned char>(page[i]);
    }
    SetObjectText(*this, kPageTextID, pageText);
    UpdateSelText();
    UpdateEditPhoneKeyIn();
}

void CUIImeQ9CmpySel::SetCandidateCaption(unsigned short buttonID, unsigned short character) {
    // One unit longer than the size given to LoadString, so the zero from the initializer remains
    // even if 16 units are written.
    unsigned short caption[kCaptionUnits + 1] = {character, 0};
    if (character == ' ') {
        LoadString(kSpaceCaptionString, caption, kCaptionUnits);  // a missing string keeps the space
    }
    SetObjectText(*this, buttonID, caption);
}

void CUIImeQ9CmpySel::GetSearchAreaName(unsigned short* out) {
    // Cleared first, so that each early return and each failed lookup below leaves an empty name
    // and not the caller's old contents.
    std::fill(out, out + kAreaNameUnits, 0);
    if (!m_pConfig) {
        return;
    }
    const SWendaxCfg_General& general = m_pConfig->general;
    // The district pair wins over the other settings. Without it a province row of 0 or more names
    // the province, and a negative row means that the city and town pair is used.
    if (g_bUsingDFArea) {
        AreaPairName(general.Int(SWendaxCfg_General::kDistrictCity), general.Int(SWendaxCfg_General::kDistrictTown),
                     out);
        return;
    }
    const int row = general.Int(SWendaxCfg_General::kSearchProvinceRow);
    if (row < 0) {
        AreaPairName(general.Int(SWendaxCfg_General::kSearchCity), general.Int(SWendaxCfg_General::kSearchTown), out);
        return;
    }
    CChinaProvTable table;
    unsigned short path[kPathUnits] = {};
    g_obSystemFunctionApp.GetCfgPath_China3City(path, kPathUnits);
    if (table.ReadFile(path)) {
        if (const CChinaProvData* province = table.GetProvData(static_cast<uint32_t>(row))) {
            // Takes the part of the province's name before the first "|"; the limit of 31 leaves
            // the last unit for the terminator.
            FindFirstToken(province->GetName(), kNameSeparator, out, kAreaNameUnits - 1);
        }
    }
}

void CUIImeQ9CmpySel::UpdateSelText() {
    // Checked before the name is fetched, as that can mean reading the province file for a text
    // that is not there.
    if (!Find(kAreaTextID)) {
        return;
    }
    unsigned short name[kAreaNameUnits];
    GetSearchAreaName(name);
    SetObjectText(*this, kAreaTextID, name);
    Find(kAreaTextID)->SetEnabled(0, 1);
}

void CUIImeQ9CmpySel::UpdateEditPhoneKeyIn() {
    if (m_pKeywordText) {
        m_pKeywordText->SetText(m_pInput->GetText());
    }
}

void CUIImeQ9CmpySel::UpdateKeyin() {
    UpdateCmpySel();
    // An emptied keyword never finishes, even with the flag set and no candidates; it can only
    // lead back to the previous job.
    if (!m_pInput->IsEmpty()) {
        if (m_Candidates.GetCount() == 0 && m_bAutoFinish) {
            EndCallback();
        }
        return;
    }
    if (m_bGoBackArmed) {
        g_obSystemFunctionApp.GoBackJob();
        // Nothing here resets the lock, so from now on Backspace returns at once and cannot leave
        // the screen a second time.
        m_bGoBackLock = 1;
        m_bGoBackArmed = 0;
    }
}

void CUIImeQ9CmpySel::EndCallback() {
    EnableRender(1, 0);
    SaveResultToFile();
    S_FINDQ9_FILTER& filter = m_pInput->m_stFilter;
    switch (m_byKind) {
        // Both road kinds run the same search and differ only in the job they turn to.
        case KIND_ROAD:
        case KIND_DISTRICT_ROAD:
            g_obFindFunctionApp.FindKW_Q9_Road(m_pInput->GetText(), &filter, kSearchCapacity, kRoadSearchFlags);
            g_obSystemFunctionApp.ChangeJob(m_byKind == KIND_ROAD ? kRoadResultJob : kDistrictRoadResultJob, -1,
                                            nullptr);
            break;
        case KIND_POI:
            g_obFindFunctionApp.FindKW_Q9_POI(static_cast<int>(m_pInput->m_nTypeCode), m_pInput->GetText(), &filter,
                                              kSearchCapacity);
            g_obSystemFunctionApp.ChangeJob(kPoiResultJob, -1, nullptr);
            break;
        // An unknown kind ends here with rendering switched on and nothing else: no file, search
        // or job change.
        default:
            break;
    }
}

void CUIImeQ9CmpySel::SaveResultToFile() {
    unsigned short path[kPathUnits] = {};
    if (!KnownKind() || !g_obFindFunctionApp.GetPath_FindResult(StateFileType(), path, kPathUnits)) {
        return;
    }
    CIQ9FindResultStrJug file;
    file.Open(path);
    // Open can fill the header with an earlier keyword; zeroing the whole field keeps the tail of
    // a longer one from being written back behind a shorter one.
    std::fill(std::begin(file.m_Head.keyword), std::end(file.m_Head.keyword), 0);
    MStrNCpy(file.m_Head.keyword, m_pInput->GetText(), kMaxCharacters);
    // Only the keyword and the filter are replaced; the other header fields go back as Open left
    // them.
    file.m_Head.filter = m_pInput->m_stFilter;
    file.WriteHeader();
    file.CloseFile();
}

int CUIImeQ9CmpySel::LoadResultToFile() {
    // The defaults are set before the path and the file are tried, so each failure below leaves
    // them in place.
    m_pInput->SetResult(nullptr, 0);
    m_pInput->m_stFilter = MakeAreaFilter(nullptr, 0);
    unsigned short path[kPathUnits] = {};
    if (!KnownKind() || !g_obFindFunctionApp.GetPath_FindResult(StateFileType(), path, kPathUnits)) {
        return 0;
    }
    CIQ9FindResultStrJug file;
    const int read = file.Open(path);
    if (read) {
        // The stored keyword may fill its field: only its first 31 characters are taken.
        unsigned short keyword[kTextUnits] = {};
        std::copy(file.m_Head.keyword, file.m_Head.keyword + kMaxCharacters, keyword);
        // Without notification, since UpdateKeyin could start the search in the middle of loading;
        // InitRes computes the candidates itself afterwards.
        m_pInput->SetResult(keyword, 0);
        m_pInput->m_stFilter = file.m_Head.filter;
        // A stored pair count beyond the 32 slots is never taken as it stands.
        m_pInput->m_stFilter.areaCount = static_cast<uint16_t>(UsableAreaCount(file.m_Head.filter));
    }
    file.CloseFile();
    return read;
}

void CUIImeQ9CmpySel::LoadEditData() {
    LoadResultToFile();
}

void CUIImeQ9CmpySel::SearchOnline() {
    // Room for 31 characters of area, the comma, 31 of keyword and the terminator. Area "X" with
    // keyword "ab" gives "X,ab"; without an area pair the text is ",ab". Only the first pair of
    // the filter is named.
    unsigned short text[kAreaNameUnits + 1 + kTextUnits] = {};
    if (UsableAreaCount(m_pInput->m_stFilter) > 0) {
        const SAdmArea& area = m_pInput->m_stFilter.areas[0];
        AreaPairName(area.city, area.town, text);
    }
    int length = MStrLen(text);
    text[length++] = kAreaKeywordSeparator;
    MStrNCpy(text + length, m_pInput->GetText(), kMaxCharacters);
    Ext_CallLorvexFind(text);
}

void CUIImeQ9CmpySel::Backspace() {
    if (m_bGoBackLock) {
        return;
    }
    // The key that removes the last character also leaves the screen: the flag is set before
    // AddResult, whose notification finds the keyword empty and goes back. A keyword that is
    // already empty is not armed, so the key then only refreshes the candidates.
    if (m_pInput->GetLength() == 1) {
        m_bGoBackArmed = 1;
    }
    m_pInput->AddResult(kBackspace, 0, 1);
}

int CUIImeQ9CmpySel::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    switch (id) {
        case kBackID:
            g_obSystemFunctionApp.GoBackJob();
            return 0;
        case kPreviousPageID:
            // The previous key calls PageDown and the next key PageUp; the page is redrawn only
            // when the call reports a change.
            if (PageDown()) {
                UpdatePage();
            }
            return 0;
        case kNextPageID:
            if (PageUp()) {
                UpdatePage();
            }
            return 0;
        case kSearchID:
            EndCallback();
            return 0;
        case kOnlineID:
            SearchOnline();
            return 0;
        case kBackspaceID:
            Backspace();
            return 0;
        default:
            break;
    }
    const int candidate = CandidateOfButton(id);
    if (candidate >= 0) {
        // Armed first, so that a character nothing can follow runs the search at once.
        m_bAutoFinish = 1;
        // The character is passed by value, which matters because UpdateKeyin clears m_Candidates
        // before this call returns. With 31 characters held nothing is appended, but the
        // notification still comes.
        m_pInput->AddResult(static_cast<unsigned short>(m_Candidates[candidate].character & 0xFFFF), 0, 1);
    }
    return 0;
}

int CUIImeQ9CmpySel::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    EnableRender(1, 0);
    // Any other dialog or result only switches rendering back on and keeps the present candidates
    // and page.
    if (dialog && dialog->GetSceneID() == SCENE_FIND_AREA_CN && result == 1) {
        UpdateCmpySel();
    }
    return 0;
}

int CUIImeQ9CmpySel::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    // Either ID can supply the keyword text, and the first one created wins; if its cast fails,
    // the pointer stays null and the other can still be taken.
    if ((id == kKeywordTextID || id == kOtherKeywordTextID) && !m_pKeywordText) {
        m_pKeywordText = dynamic_cast<CUIText*>(object);
    } else if (id == kRowBackID) {
        object->SetVisible(0);
    }
    return 0;
}

int CUIImeQ9CmpySel::OnLButtonDown(unsigned int flags, tagPOINT point) {
    RaiseToTop(*this, ObjectUnderPoint(*this, point));
    return CUILayoutModeView::OnLButtonDown(flags, point);
}

int CUIImeQ9CmpySel::Render() {
    return RenderScreenView(*this);
}
