/*
 * Shows the travel book's menu and turns each tap into a change of job. InitRes loads the frame
 * and the tiles, then attaches the drawer, whose parts the constructor has named. CreateCallBack
 * adjusts single controls as they are created. The drawer is a scene of its own, opened on button
 * press and destroyed in ReleaseRes, whereas the tiles and back act on release.
 */
#include "screens/travel/travel_book_menu.h"

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "screens/find/list_screen_parts.h"
#include "screens/screen_drawer_services.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_text.h"
#include "ui/screenkit/drawer_services.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUITravelBookMenu>({SCENE_TRAVEL_BOOK_MENU});

constexpr uint32_t kMainMenuJob = 0x02000000;
constexpr uint32_t kAreaJob = 0x0A100000;
constexpr uint32_t kDistanceJob = 0x0A200000;
constexpr uint32_t kKeywordJob = 0x0A300000;
// The searches start with their own choice.
void* const kInteractive = reinterpret_cast<void*>(intptr_t{100});
constexpr int kVertical = 1;
constexpr int kNotDraggable = 0;

}  // namespace

// The drawer utility finds its parts by these IDs, so they must be set before InitRes calls
// InitScene_Handler. The frame and the closed position use the same object.
CUITravelBookMenu::CUITravelBookMenu(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), CDraggingUtility(ScreenDrawerServices()) {
    m_nDrawerGroupID = CListScreenParts::kDrawerGroupID;
    m_nFrameObjectID = CListScreenParts::kClosedPlaceID;
    m_nMenuGroupID = CListScreenParts::kBackMenuID;
    m_nHandleObjectID = CListScreenParts::kMenuPictureID;
    m_nOpenObjectID = CListScreenParts::kOpenPlaceID;
    m_nClosedObjectID = CListScreenParts::kClosedPlaceID;
}

CUITravelBookMenu::~CUITravelBookMenu() = default;

int CUITravelBookMenu::InitRes() {
    CSceneBase::InitRes();
    LoadUIResource(g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1), kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(g_obSystemFunctionApp.GetMMFile_MainUI(PSU_TRAVEL_BOOK, 1), kMenuGroupID, 0, 1, nullptr, 0);
    // The root scene is looked up each time and may be absent, in which case this step is skipped.
    if (CSceneBase* root = g_obSceneFunctionApp.FindScene(SCENE_ROOT)) {
        root->EnableRender(1, 0);
    }
    InitScene_Handler(this, g_obSystemFunctionApp.GetMMFile_MainUI(PSU_FIND, 1), kVertical, kNotDraggable);
    return 1;
}

// The drawer menu is destroyed separately from the view's own controls. Clearing the pointer keeps
// a second call from destroying it twice, and the closed flag then matches the missing drawer.
void CUITravelBookMenu::ReleaseRes() {
    CUIView::ReleaseRes();
    if (m_pDrawerMenu) {
        m_pDrawerMenu->DestroyScene(1);
        m_pDrawerMenu = nullptr;
    }
    m_bClosed = 1;
}

int CUITravelBookMenu::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    // The tiles' icons lie over the tiles: pictures take no taps once disabled.
    if (object->GetID() >= kFirstIconID && object->GetID() < kFirstIconID + 3) {
        // The range covers IDs 50021 to 50023. If an icon stayed enabled it could take the tap
        // meant for its tile, and DoMouseLUpFunction has no case for icon IDs.
        object->SetEnabled(0, 0);
    }
    if (auto* title = dynamic_cast<CUIText*>(object); title && object->GetID() == kTitleID) {
        unsigned short text[kTitleUnits] = {};
        // The buffer is zeroed and one unit is held back, so the title stays terminated even at
        // 127 units.
        LoadString(kTitleString, text, kTitleUnits - 1);
        title->SetText(text);
    }
    return 0;
}

int CUITravelBookMenu::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    // The keyword search opens the text input itself: only one input is opened.
    switch (object->GetID()) {
        case kAreaButtonID:
            // The parameter is the number 100 carried in a pointer. The searches compare it in
            // InitFindParam and open their own chooser or input instead of searching at once with
            // the kept choice.
            g_obSystemFunctionApp.ChangeJob(kAreaJob, -1, kInteractive);
            break;
        case kDistanceButtonID:
            g_obSystemFunctionApp.ChangeJob(kDistanceJob, -1, kInteractive);
            break;
        case kKeywordButtonID:
            g_obSystemFunctionApp.ChangeJob(kKeywordJob, -1, kInteractive);
            break;
        case CListScreenParts::kBackButtonID:
            g_obSystemFunctionApp.ChangeJob(kMainMenuJob, -1, reinterpret_cast<void*>(intptr_t{-1}));
            break;
        default:
            break;
    }
    return 0;
}

int CUITravelBookMenu::DoMouseLDownFunction(CUIBase* object) {
    if (object && object->GetID() == CListScreenParts::kDrawerButtonID) {
        SwitchDrawer();
    }
    return 0;
}

int CUITravelBookMenu::Render() {
    return RenderScreenView(*this);
}

int CUITravelBookMenu::DialogEndCallback(CSceneBase*, unsigned int) {
    EnableRender(1, 0);
    return 0;
}
