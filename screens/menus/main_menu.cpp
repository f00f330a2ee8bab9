/*
 * Builds the main menu from UI groups, turns button releases into jobs, navigation or dialogs, and
 * acts on the dialogs' answers. InitRes loads the frame first, since that load empties the view,
 * then adds the body, the dragging menu with the pages and the button row. Releases arrive in
 * DoMouseLUpFunction; dialogs go out through StartOwnDialog and their results come back to
 * DialogEndCallback. The root scene's background colour is shared with the other screens, so it is
 * put back before a job or navigation starts.
 */
#include "screens/menus/main_menu.h"

#include <cstdint>

#include "app/core/psu_table.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/stores/mypoi_ctrl.h"
#include "host/host_bridge.h"
#include "screens/browse/ui_dragging_menu.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "ui/packages/ui_group_data.h"

namespace {

// The jobs the menu's buttons ask for.
constexpr uint32_t kJobRouteBrowser = 0x09060000;
constexpr uint32_t kJobMyPOIList = 0x40060000;
constexpr uint32_t kJobTravelBookMenu = 0x0A000000;
constexpr uint32_t kJobFindDistrictRoad = 0x40030000;
constexpr uint32_t kJobFindRoad = 0x40020000;
constexpr uint32_t kJobFindPOI = 0x40010000;
constexpr uint32_t kJobNearbyPOI = 0x40230000;
constexpr uint32_t kJobSetting = 0x03000000;

// The pages of the main job's parameter.
constexpr int kLeftPage = 0;
// Pages count from 0 at the left, so the middle one is kDefaultPage, 1.
constexpr int kRightPage = 2;

// The value is not read; its initialiser registers the class while the program's statics are set
// up.
[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIMainMenu>({SCENE_MAIN_MENU});

// The page mode travels in the pointer value itself, so param is cast back and not dereferenced;
// null means mode 0, the middle page. A scene of another class is ignored.
void InitMenu(CSceneBase* menu, void* param) {
    if (auto* mainMenu = dynamic_cast<CUIMainMenu*>(menu)) {
        mainMenu->InitDialog(static_cast<int>(reinterpret_cast<intptr_t>(param)));
    }
}
[[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().initMainMenuDialog = &InitMenu, true);

void SetRootBackColor(unsigned int colour) {
    if (CSceneBase* root = g_obSceneFunctionApp.FindScene(SCENE_ROOT)) {
        root->SetBackColor(colour);
    }
}

// Removes the group from the view and lets it go.
void DropGroup(CUIView& view, unsigned short groupID) {
    // The group that RemoveGroup returns is released here; null leaves nothing to release.
    if (CUIGroupData* group = view.RemoveGroup(view.FindGroup(groupID))) {
        group->Release();
    }
}

CGFile* MainMenuPackage() {
    return g_obSystemFunctionApp.GetMMFile_MainUI(PSU_MAIN_MENU, 1);
}

// Packs a number into the pointer-sized job parameter, the reverse of the cast in InitMenu; going
// through intptr_t keeps the widths equal.
void* JobParameter(int value) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(value));
}

}  // namespace

CUIMainMenu::CUIMainMenu(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link) {}

void CUIMainMenu::InitDialog(int mode) {
    // Without a dragging menu the request is dropped, so a page can be chosen only between InitRes
    // and ReleaseRes.
    if (!m_pDraggingMenu) {
        return;
    }
    // Mode 1 goes to page 2, -1 to page 0, and 0 or 7 to page 1.
    m_pDraggingMenu->GotoPage(mode == 1 ? kRightPage : mode == -1 ? kLeftPage : kDefaultPage);
}

// Both rows are dropped before one is loaded, so a repeated call after the route state changed
// leaves a single row and no duplicate buttons.
void CUIMainMenu::UpdateUI() {
    DropGroup(*this, kPlainRowGroupID);
    DropGroup(*this, kRouteRowGroupID);
    const unsigned short row = g_obDataFunctionApp.IsRouted() ? kRouteRowGroupID : kPlainRowGroupID;
    LoadUIResource(MainMenuPackage(), row, 0, 1, nullptr, 0);
}

void CUIMainMenu::RestoreBackColor() {
    SetRootBackColor(kRootBackColor);
}

int CUIMainMenu::InitRes() {
    CSceneBase::InitRes();
    SetRootBackColor(kMenuBackColor);
    // The third argument, clear, is 1 here and 0 in the later loads into this view, which would
    // otherwise throw away the groups loaded before them.
    LoadUIResource(g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1), kFrameGroupID, 1, 1, nullptr, 0);
    CGFile* package = MainMenuPackage();
    const bool bodyLoaded = LoadUIResource(package, kBodyGroupID, 0, 1, nullptr, 0) != nullptr;
    // The pages take their place and size from this object; without it no dragging menu is
    // created, and the rest of the screen still comes up.
    if (const CUIBase* frame = Find(kMenuFrameID, kBodyGroupID)) {
        CreateDraggingMenu(package, *frame);
    }
    UpdateUI();
    // Which of these buttons exist depends on the row just loaded, hence the null check.
    for (unsigned short id : {kNavigateButton, kRouteBrowseButton}) {
        if (CUIBase* button = Find(id, 0)) {
            button->SetBeep(1);
        }
    }
    g_obFindFunctionApp.Clear_FindQ9_Result();
    return bodyLoaded ? 1 : 0;
}

void CUIMainMenu::CreateDraggingMenu(CGFile* package, const CUIBase& frame) {
    auto* menu = new CUIDraggingMenu(this);
    m_pDraggingMenu = menu;
    menu->CreateVirtualScene(this, 1);
    menu->SetActive(1);
    menu->SetVisible(1);
    menu->LoadUIResource(package, kPagesGroupID, 1, 1, nullptr, 0);
    menu->SetPoint(frame.GetX(), frame.GetY());
    menu->SetWidth(frame.GetWidth());
    menu->SetHeight(frame.GetHeight());
    // The pages draw into the root's spare surface over what the menu drew, and only the part in
    // the frame reaches the menu.
    CSceneBase* root = GetRoot();
    M_DIB* rootFlip = root ? root->GetFlipRecord() : nullptr;
    // Without a usable root surface this step is left out and the menu is set up all the same.
    if (MDibIsExist(rootFlip) && menu->CreateFlip(rootFlip, 0)) {
        menu->InheritBackground(1, 0, 0, 0, 0, 0, 0);
        menu->Flip(FLIP_PRESENT);
    }
    if (const CUIBase* window = menu->Find(kPageWindowID, kPagesGroupID)) {
        tagRECT source{window->GetX(), window->GetY(), window->GetX() + window->GetWidth(),
                       window->GetY() + window->GetHeight()};
        menu->UseChildScene(&source);
        // The pages slide left from 0 to minus the window's width. With a frame 800 wide and a
        // window 1600 wide, the three page offsets 0, -800 and -1600 all lie within the bound.
        tagRECT bound{-window->GetWidth(), 0, 0, 0};
        menu->UseDragBounding(1, &bound);
    }
    // A finger that lands between the tiles swipes the pages too.
    menu->SetHitWholeBox(1);
    menu->SetPageWidth(frame.GetWidth());
    menu->SetSwipeThreshold(kPageSwipePixels);
    menu->SetSwipeTimeLimit(kPageSwipeSeconds);
    menu->EnableDragging(0);
    menu->GotoPage(kDefaultPage);
}

void CUIMainMenu::ReleaseRes() {
    if (m_pDraggingMenu) {
        // The pointer is cleared after the scene is destroyed, so that InitDialog and a second
        // release find no menu.
        m_pDraggingMenu->DestroyScene(1);
        m_pDraggingMenu = nullptr;
    }
    CUILayoutModeView::ReleaseRes();
}

int CUIMainMenu::Render() {
    return RenderScreenView(*this);
}

int CUIMainMenu::CreateCallBack(CUIBase*) {
    return 0;
}

int CUIMainMenu::DoMouseLDownFunction(CUIBase*) {
    return 1;
}

void CUIMainMenu::LeaveForJob(uint32_t job, void* param) {
    RestoreBackColor();
    g_obSystemFunctionApp.ChangeJob(job, -1, param);
}

int CUIMainMenu::DoMouseLUpFunction(CUIBase* object) {
    g_obFindFunctionApp.Clear_FindQ9_Result();
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kNavigateButton:
            RestoreBackColor();
            // Argument 0 goes with the route state as it stands; DriveToFavourite passes 1 after
            // putting in a new destination.
            g_obNaviFunctionApp.StartNavigation(0);
            break;
        case kRouteBrowseButton:
            LeaveForJob(kJobRouteBrowser, nullptr);
            break;
        case kHomeButton:
            DriveToFavourite(kMyPOIHomeLayer, kHomeDialog);
            break;
        case kOfficeButton:
            DriveToFavourite(kMyPOIOfficeLayer, kOfficeDialog);
            break;
        case kMyPOIButton:
            LeaveForJob(kJobMyPOIList, nullptr);
            break;
        case kTravelBookButton:
            LeaveForJob(kJobTravelBookMenu, nullptr);
            break;
        case kDistrictRoadButton:
            LeaveForJob(kJobFindDistrictRoad, nullptr);
            break;
        case kRoadButton:
            LeaveForJob(kJobFindRoad, nullptr);
            break;
        case kPOIButton:
            LeaveForJob(kJobFindPOI, nullptr);
            break;
        case kNearbyButton:
            LeaveForJob(kJobNearbyPOI, nullptr);
            break;
        case kSettingButton:
            LeaveForJob(kJobSetting, nullptr);
            break;
        case kExitButton:
            // The background is not put back here, because the menu stays beneath the question and
            // may be kept.
            StartOwnDialog(g_obSceneFunctionApp.OpenParamScene(static_cast<_ESceneID>(kExitDialog), nullptr,
                                                               JobParameter(kExitQuestion), 1,
                                                               SCENE_MAIN_MENU));
            break;
        default:
            break;
    }
    return 0;
}

void CUIMainMenu::DriveToFavourite(unsigned char layer, int dialogID) {
    CMyPOICtrlDep* store = m_pMyPOICtrl;
    // A missing store counts as no place, so the dialog opens then too. Any layer other than the
    // home layer is looked up as the office.
    const tagMYPOI_INFO_Q3* place = !store                     ? nullptr
                                    : layer == kMyPOIHomeLayer ? store->GetHomeItem()
                                                               : store->GetOfficeItem();
    if (!place) {
        StartOwnDialog(
            g_obSceneFunctionApp.OpenScene(static_cast<_ESceneID>(dialogID), 1, SCENE_MAIN_MENU, 1, 1, 1, 1));
        return;
    }
    tagMYPOI_INFOQ3 record{};
    // The record is read before anything is changed; if that fails, the old route and the colour
    // stay as they are.
    if (!store->GetItem(place, &record)) {
        return;
    }
    // AddCount gets a local copy because place points to a const entry.
    tagMYPOI_INFO_Q3 entry = *place;
    store->AddCount(&entry);
    RestoreBackColor();
    // The old nodes go first, so that the favourite is the one node of the new route.
    g_obDataFunctionApp.Route_DeleteAllNodes();
    g_obDataFunctionApp.Route_AddRouteNode(1, record.point, record.name, 1, -1);
    g_obNaviFunctionApp.StartNavigation(1);
}

CSceneBase* CUIMainMenu::StartOwnDialog(CSceneBase* scene) {
    auto* dialog = dynamic_cast<CDialogBase*>(scene);
    // The cast gives null both for a scene that did not open and for one that is not a dialog, so
    // callers may pass the result of OpenScene unchecked.
    if (!dialog) {
        return nullptr;
    }
    dialog->StartDialog(this, DIALOG_CLOSE_DESTROY);
    scene->SetTopMost(1);
    return scene;
}

int CUIMainMenu::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    EnableRender(1, 0);
    SetVisible(1);
    // A null dialog gives id 0, which matches neither question; rendering and visibility are back
    // by then in any case.
    const int id = dialog ? dialog->GetSceneID() : 0;
    if (id == kKeepRouteDialog) {
        if (result == 1) {
            RestoreBackColor();
            g_obNaviFunctionApp.StartNavigation(0);
        } else {
            // Any answer but 1 discards the route, and the button row then has to be chosen again
            // to match.
            g_obDataFunctionApp.Route_DeleteAllNodes();
            UpdateUI();
        }
    } else if (id == kExitDialog) {
        SetRootBackColor(kMenuBackColor);
        if (result == 1) {
            Ext_SystemExit();
        }
    }
    return 0;
}
