// The settings screen: its resources, the main list, the page buttons and what a press or a
// release of its rows and controls does.
#include "screens/settings/setting_screen.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "raster/dib.h"
#include "screens/screen_drawer_services.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "screens/settings/setting_catalogue.h"
#include "ui/controls/ui_text.h"
#include "ui/screenkit/drawer_services.h"

int CUISetting::m_nRememberedRow = 0;

namespace {

constexpr int kVertical = 1;
constexpr int kNotDraggable = 0;
constexpr unsigned short kDrawerGroupID = 30023;
constexpr unsigned short kDrawerClosedID = 30024;
constexpr unsigned short kDrawerMenuID = 30001;
constexpr unsigned short kDrawerPictureID = 30004;
constexpr unsigned short kDrawerOpenID = 30025;

// The main list's rows, in order: (row group, item).
constexpr SCreateListGroupID kMainRows[] = {
    {CUISettingListBox::ROW_HEADING, SETTING_ITEM_NAVI_HEADING},
    {CUISettingListBox::ROW_VALUE, SETTING_ITEM_ROUTE_METHOD},
    {CUISettingListBox::ROW_VALUE, SETTING_ITEM_CAMERA_WARNING},
    {CUISettingListBox::ROW_VALUE, SETTING_ITEM_SPEED_WARNING},
    {CUISettingListBox::ROW_OPENS_SCREEN, SETTING_ITEM_SYSTEM_STATUS},
    {CUISettingListBox::ROW_CHECK, 23},
    {CUISettingListBox::ROW_CHECK, 25},
    {CUISettingListBox::ROW_VALUE, SETTING_ITEM_DAY_NIGHT},
    {CUISettingListBox::ROW_VALUE, SETTING_ITEM_POI_LAYERS},
    {CUISettingListBox::ROW_HEADING, SETTING_ITEM_SYSTEM_HEADING},
    {CUISettingListBox::ROW_VALUE, SETTING_ITEM_ABOUT},
};

// The main list's row whose press gives feedback whatever its flag says.
constexpr int kFeedbackRow = 1;

// Registration happens as a side effect of initialising this flag, during static initialisation.
[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUISetting>({SCENE_SETTING});

void GoToSettingPos(CSceneBase* setting, void* param) {
    // The job parameter is a row number carried in the pointer.
    const auto row = reinterpret_cast<intptr_t>(param);
    // The clamp works at pointer width, before the cast to int, so a large parameter cannot wrap
    // round into some other row.
    static_cast<CUISetting*>(setting)->GoToPos(
        static_cast<int>(std::clamp<intptr_t>(row, 0, static_cast<intptr_t>(std::size(kMainRows)))));
}

// The comma operator fills the job call slot while the flag is initialised; the flag's own value
// carries nothing.
[[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().goToSettingPos = &GoToSettingPos, true);

CGFile* Package(int psu) {
    return g_obSystemFunctionApp.GetMMFile_MainUI(static_cast<emPsuId>(psu), 1);
}

}  // namespace

CUISetting::CUISetting(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), CDraggingUtility(ScreenDrawerServices()) {
    // The drawer base class finds its parts by these ids. The frame and the closed state are the
    // same object here, so kDrawerClosedID is set twice.
    m_nDrawerGroupID = kDrawerGroupID;
    m_nFrameObjectID = kDrawerClosedID;
    m_nMenuGroupID = kDrawerMenuID;
    m_nHandleObjectID = kDrawerPictureID;
    m_nOpenObjectID = kDrawerOpenID;
    m_nClosedObjectID = kDrawerClosedID;
}

// Turns a row into a scroll offset by multiplying it by the row height: row 4 at a height of 60
// scrolls to 240.
void CUISetting::GoToPos(int n) {
    const CForegroundJobInfo* jobs = g_obSystemFunctionApp.GetForegroundJobInfo();
    // While the job is set up, the job still recorded as active is the one it comes from.
    const uint32_t from = jobs ? jobs->m_nActiveJob : 0;
    // Each release on this screen overwrites m_nRememberedRow, so on the way back from these two
    // jobs it still holds the row that was released last before leaving.
    const int row = from == kMyPOICategoriesJob || from == kSystemStatusJob ? m_nRememberedRow : n;
    if (m_pMainList) {
        // The product is formed in 64 bits and capped at INT32_MAX, so it cannot overflow. A
        // negative index, as when no row was selected, counts as row 0.
        const int64_t y = int64_t{std::max(row, 0)} * m_pMainList->GetItemHeight();
        m_pMainList->GotoPos(static_cast<int>(std::min<int64_t>(y, INT32_MAX)));
    }
}

// Without an option the table stays empty and a later call can still fill it.
void CUISetting::GetPOILayerInfo() {
    if (m_pCfgOption) {
        m_LayerTable.Fill(m_pMapEngine, *m_pCfgOption);
    }
}

// Loads the resource groups, builds the main list from kMainRows and sets the page buttons. The
// result rests on the list group alone: 1 when it loaded, else 0. The other loads are not checked.
int CUISetting::InitRes() {
    CSceneBase::InitRes();
    CGFile* share = Package(PSU_SHARE);
    CGFile* find = Package(PSU_FIND);
    // The frame's ground covers the whole screen: the other groups go over it.
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(share, kHelpGroupID, 0, 1, nullptr, 0);
    LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
    const bool listArea = LoadUIResource(find, kListGroupID, 0, 1, nullptr, 0) != nullptr;
    LoadUIResource(find, kPageGroupID, 0, 1, nullptr, 0);
    // NewList takes the row size from the template in the list group, so that group has to be
    // loaded by now.
    m_pMainList = NewList();
    InitScene_Handler(this, find, kVertical, kNotDraggable);
    m_pMainList->CreateGroupList(Package(PSU_SETTING), kMainRows, static_cast<int>(std::size(kMainRows)));
    if (CNUIListItem* row = m_pMainList->GetListItem(kFeedbackRow)) {
        row->SetBeep(0);
    }
    PlaceList(*m_pMainList);
    // The buttons depend on the list's page count, so this comes last, when the rows exist and the
    // list has its window.
    UpdateCtrlStatus();
    return listArea ? 1 : 0;
}

// Takes down both lists and the drawer menu. The page buttons and the counter text are only
// forgotten, not destroyed here, because they came from the resource groups through
// CreateCallBack. The layer table is not touched and keeps its entries.
void CUISetting::ReleaseRes() {
    CUIView::ReleaseRes();
    DestroySubBox();
    if (m_pMainList) {
        m_pMainList->DestroyScene(1);
        m_pMainList = nullptr;
    }
    if (m_pDrawerMenu) {
        m_pDrawerMenu->DestroyScene(1);
        m_pDrawerMenu = nullptr;
    }
    m_bClosed = 1;
    m_pPageUp = nullptr;
    m_pPageDown = nullptr;
    m_PageTexts = SResultPageTexts{};
}

// When the row template is not found the list is still returned, only without its page setup, so
// callers need no null check.
CUISettingListBox* CUISetting::NewList() {
    auto* list = new CUISettingListBox(this);
    list->CreateVirtualScene(this, 1);
    list->SetActive(1);
    list->SetVisible(1);
    if (CUIBase* row = Find(kRowTemplateID, kListGroupID)) {
        list->PageSetup(row->GetWidth(), row->GetHeight(), 0, 0, 0);
        list->EnableCentring(0);
    }
    return list;
}

void CUISetting::PlaceList(CUISettingListBox& list) {
    if (CUIBase* area = Find(kListAreaID, kListGroupID)) {
        // The window is in the list's own coordinates and starts at 0, 0, while the rectangle
        // below places the list where the area lies. An area of 300 by 200 at 10, 80 gives the
        // window 0, 0, 300, 200 and the rectangle 10, 80, 310, 280.
        tagRECT window{0, 0, area->GetWidth(), area->GetHeight()};
        list.UseChildScene(&window);
        list.UseChildView(&window);
        const tagRECT at{area->GetX(), area->GetY(), area->GetX() + area->GetWidth(),
                         area->GetY() + area->GetHeight()};
        list.SetRect(&at);
        list.InheritBackground(1, at.left, at.top, at.left, at.top, area->GetWidth(), area->GetHeight());
    }
    // Without a root flip surface the list draws into the screen's own surface.
    CSceneBase* root = GetRoot();
    M_DIB* rootFlip = root ? root->GetFlipRecord() : nullptr;
    if (MDibIsExist(rootFlip) && list.CreateFlip(rootFlip, 0)) {
        list.Flip(FLIP_PRESENT);
    }
}

// Picks out by id the controls that are needed later. A page button that the resources lack leaves
// its pointer null, which is why UpdateCtrlStatus tests both before use.
int CUISetting::CreateCallBack(CUIBase* object) {
    switch (object->GetID()) {
        case kTitleTextID:
            if (auto* title = dynamic_cast<CUIText*>(object)) {
                title->SetText(LoadString(kTitleString));
            }
            break;
        case kPageUpID:
            m_pPageUp = object;
            break;
        case kPageDownID:
            m_pPageDown = object;
            break;
        case kPageCounterID:
            m_PageTexts.pageCounter = dynamic_cast<CUIText*>(object);
            break;
        default:
            break;
    }
    return 0;
}

// The page buttons and the drawer button act on the press. Rows, help and back act on the release,
// in ReleaseRow.
int CUISetting::DoMouseLDownFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kPageDownID:
            PageList(true);
            break;
        case kPageUpID:
            PageList(false);
            break;
        case kDrawerButtonID:
            SwitchDrawer();
            break;
        default:
            break;
    }
    return 0;
}

void CUISetting::PageList(bool down) {
    CNUIList* list = m_pSubBox && m_pMainList && m_pMainList->IsActive() ? m_pSubBox : m_pMainList;
    if (!list) {
        return;
    }
    if (down) {
        list->PageDown(1);
    } else {
        list->PageUp(1);
    }
}

int CUISetting::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    if (m_pMainList) {
        // Stored before ReleaseRow, which may change the job; GoToPos needs the index when the
        // user comes back.
        m_nRememberedRow = m_pMainList->GetSelIndex();
    }
    ReleaseRow(object->GetID(), object);
    return 0;
}

// Single ids are handled by the switch. The choices and the maps are whole ranges of ids and are
// tested after it. An id that matches neither has no effect.
void CUISetting::ReleaseRow(int id, CUIBase* object) {
    switch (id) {
        case SETTING_ITEM_SYSTEM_STATUS:
            g_obSystemFunctionApp.ChangeJob(kSystemStatusJob, -1, nullptr);
            return;
        case SETTING_ITEM_ROUTE_METHOD:
        case SETTING_ITEM_VOICE:
        case SETTING_ITEM_CAMERA_WARNING:
        case SETTING_ITEM_SPEED_WARNING:
        case SETTING_ITEM_DAY_NIGHT:
        case 34:
        case 42:
        case 47:
        case 54:
        case SETTING_ITEM_PROMPT_VOLUME: {
            // Each id in this run of cases must have a group in the catalogue, since the result is
            // dereferenced at once. The last item is inclusive: a first choice of 100 with a count
            // of 3 gives items 100 to 102.
            const SSettingChoiceGroup* group = ChoiceGroupOfParent(id);
            ExtendSubSettingBox(id, group->firstChoice, group->firstChoice + group->count - 1, kChoiceRowGroup);
            return;
        }
        case SETTING_ITEM_BRIGHTNESS:
            ExtendSubSettingBox_BL(id);
            return;
        case SETTING_ITEM_POI_LAYERS:
            // The screen's own table has to be filled as well as the sub-box's, because
            // SetMapLayoutUserDefSwitchAll writes the option from this one.
            GetPOILayerInfo();
            ExtendSubSettingBox_MapSetting(id);
            return;
        case SETTING_ITEM_ABOUT:
            g_obSystemFunctionApp.ChangeJob(kAboutJob, -1, nullptr);
            return;
        case SETTING_ITEM_MAPS:
            ExtendSubSettingBox_Map(id);
            return;
        case SETTING_ITEM_AUTO_BRIGHTNESS:
            EnableBrightnessLevel();
            return;
        case SETTING_ITEM_CHOSEN_LAYERS_ONLY:
            // The value shown afresh is that of the main list's selected row, not of the row just
            // released in the sub-box. The sub-box is then resized by the same option byte.
            ShowSelectedRowValue();
            SizeLayerSubBox();
            return;
        case kHelpButtonID:
            g_obSystemFunctionApp.ChangeJob(kHelpJob, -1, nullptr);
            return;
        case kBackButtonID:
            // The flag drops as soon as the sub-box starts to slide out, so a second press during
            // that slide already saves and leaves. A press while the box still slides in does
            // nothing, as CloseSubSettingBox refuses to run then.
            if (m_bSubBoxOpen) {
                CloseSubSettingBox();
            } else {
                SaveAndLeave();
            }
            return;
        case CUISettingListBox::kAllLayersOnButton:
            SetMapLayoutUserDefSwitchAll(1);
            return;
        case CUISettingListBox::kAllLayersOffButton:
            SetMapLayoutUserDefSwitchAll(0);
            return;
        default:
            break;
    }
    if (ChoiceGroupOfChoice(id)) {
        TakeChoice(object);
    } else if (id >= SETTING_ITEM_FIRST_MAP && id <= SETTING_ITEM_LAST_MAP) {
        CloseSubSettingBox();
    }
}

void CUISetting::SaveAndLeave() {
    g_obDataFunctionApp.ConfigUpdate(1);
    g_obSystemFunctionApp.GoBackJob();
}

void CUISetting::ShowSelectedRowValue() {
    if (m_pMainList) {
        if (CNUIListItem* row = m_pMainList->GetSelItem()) {
            m_pMainList->ShowRowValue(row);
        }
    }
}

void CUISetting::OnUpdateUI() {
    // CloseSubSettingBox only starts the slide and clears the flag, because the box must exist
    // until it has moved out. A box that is left over with the flag cleared and no slide running
    // has finished and can be destroyed.
    if (!m_bSubBoxOpen && m_pSubBox && !IsSliding()) {
        DestroySubBox();
        // The slides took the main list's input while they ran: it is the list the user taps
        // again.
        if (m_pMainList) {
            m_pMainList->SetActive(1);
        }
    }
    UpdateCtrlStatus();
}

// Chooses the list that the buttons and the counter follow and derives their state from its pages.
// With no sub-box open, or during a slide, that is the main list. An open sub-box that does not
// page leaves no list to follow, so both buttons go off and the counter receives 0 and 0.
void CUISetting::UpdateCtrlStatus() {
    CNUIList* follow = m_pMainList;
    if (m_bSubBoxOpen && m_pSubBox && !IsSliding()) {
        // The layer sub-box goes by the chosen-layers byte instead of its page count: while that
        // byte is 0, SizeLayerSubBox cuts the box down to one row and there is nothing to page
        // through.
        const bool pages = IsLayerSubBox()
                               ? m_pCfgOption && m_pCfgOption->Byte(SWendaxCfg_Option::kViewShowPOIByUser) != 0
                               : m_pSubBox->GetPageCount() >= 2;
        m_pSubBox->EnableDragging(pages ? 1 : 0);
        follow = pages ? m_pSubBox : nullptr;
    }
    const int count = follow ? follow->GetPageCount() : 0;
    // A null list gives a count of 0, so testing the count first keeps follow from being
    // dereferenced.
    const bool up = count != 0 && follow->GetVisibleIndex() != 0;
    // Page numbers start at 0: with 3 pages the down button goes off on page 2.
    const bool down = count != 0 && follow->GetPageNumber() != count - 1;
    if (m_pPageUp) {
        m_pPageUp->SetEnabled(up ? 1 : 0, 1);
    }
    if (m_pPageDown) {
        m_pPageDown->SetEnabled(down ? 1 : 0, 1);
    }
    m_PageTexts.UpdatePageInfo(count != 0 ? follow->GetPageNumber() : 0, count);
    if (m_pDrawerMenu) {
        m_pDrawerMenu->SetTopMost(1);
    }
}

int CUISetting::Render() {
    return RenderScreenView(*this);
}
