// The navigation toolbar: its groups, its objects, the rows, the compass, the status icons and
// the information strip.
#include "screens/menus/navi_toolbar.h"

#include <iterator>

#include "app/core/foreground_job_info.h"
#include "app/core/foreground_job_process.h"
#include "app/core/navi_device_status.h"
#include "app/core/psu_table.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "drawing/batch_draw.h"
#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "guidance/navigation_route.h"
#include "guidance/route_ctrl.h"
#include "guidance/route_plan.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_navi_parts.h"
#include "mapview/scenes/map_preview_scene_navi.h"
#include "screens/browse/poi_info.h"
#include "screens/menus/navi_junction_view.h"
#include "screens/screen_drawer_services.h"
#include "screens/screen_objects.h"
#include "screens/screen_registration.h"
#include "screens/screen_target_info_services.h"
#include "ui/controls/ui_text.h"
#include "ui/scenes/screen_scene.h"

// Static, so it outlives a single toolbar: later toolbars skip the start-up work until
// ResetRunState clears it.
int CUINaviToolbarCN::s_bStartHandled = 0;

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUINaviToolbarCN>({SCENE_NAVI_TOOLBAR});

// The zoom panel's objects of the BrowseMap group, which the toolbar leaves to it.
int g_zoomPanelObjects[] = {16012, 16013, 16016, 16017};
// The compass group's objects other screens show.
int g_otherCompassObjects[] = {25162, 25163, 25164, 25165, 25166, 25167, 25168, 25185, 25186, 25187, 25188, 25189,
                               25190, 25191, 25192, 25193, 25194, 25195, 25196, 25197, 25198, 25199, 25200, 25201,
                               25202, 25203, 25204, 25205, 25206, 25207, 25208, 25209, 25210, 25211, 25212};


// Navigation sub-codes whose screens have no strip: the navigation information screen and the
// layout without a scene.
constexpr uint32_t kInformationScreen = 3;
constexpr uint32_t kNoClassScreen = 4;

// A full circle of 360 degrees holds 16 steps of this width.
constexpr float kCompassStep = 22.5f;

}  // namespace

CUINaviToolbarCN::CUINaviToolbarCN(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link),
      CNaviTargetInfo(ScreenTargetInfoServices()),
      IColleague(MEDIATOR_NAVI_TOOLBAR, CScreenScene::FindMediator()),
      CDraggingUtility(ScreenDrawerServices()) {}

// After this the next InitRes closes the start-up screen again and, with a route present, asks
// about resuming it.
void CUINaviToolbarCN::ResetRunState() {
    s_bStartHandled = 0;
}

int CUINaviToolbarCN::CompassIndex(int degrees) {
    // The cast cuts off the fraction, so an image covers the step that begins at its angle: 44
    // degrees gives 1, 45 gives 2, 359 gives 15. An index outside the images, such as the -1 from
    // -30 degrees, becomes 0.
    const int index = static_cast<int>(static_cast<float>(degrees) / kCompassStep);
    return index < 0 || index >= kCompassImages ? 0 : index;
}

// The scene is looked up anew on each call and no pointer is kept; the result is null when the
// scene is absent or of another class, so callers must check it.
CNaviPreviewScene* CUINaviToolbarCN::Preview() const {
    return dynamic_cast<CNaviPreviewScene*>(CSceneBase::Find(CNaviTargetInfo::kMapSceneId));
}

int CUINaviToolbarCN::InitRes() {
    CUIPOI_Info::StorePendingHomeOrOffice();
    CUIPOI_Info::ResetRecord();
    CSceneBase::InitRes();
    // The groups come before the rows, because ShowRows works on the pointers that CreateCallBack
    // collects from the loaded objects.
    LoadGroups();
    ShowRows();
    RunOnceAtStart();
    CSystemStatusBtnContainer::InitScene_Handler(this);
    CNaviTargetInfo::InitScene_Handler(this);
    // Success rests on the base group alone; another group that fails to load does not fail the
    // screen.
    return FindGroup(kBaseGroupID) ? 1 : 0;
}

void CUINaviToolbarCN::LoadGroups() {
    // The remembered pointers are cleared before loading, since the first load empties the view
    // and would leave them pointing at dropped objects. A group that does not load then leaves
    // null behind.
    for (CUIBase*& image : m_pCompass) {
        image = nullptr;
    }
    m_pNorthUp = m_pHeadingUp = m_pPerspective = nullptr;
    m_pPointInfo = m_pMainMenu = m_pStartOrDestination = nullptr;
    m_pMapBrowser = m_pSaveFavourite = m_pNaviRowPlate = nullptr;
    m_pRoadText = m_pSpeedText = nullptr;
    CGFile* toolbar = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_TOOL_BAR, 1);
    LoadUIResource(toolbar, kBaseGroupID, 1, 1, nullptr, 0);
    for (unsigned short group : {kNaviRowGroupID, kOrientationGroupID, kBrowseRowGroupID, kPlaceRowGroupID}) {
        LoadUIResource(toolbar, group, 0, 1, nullptr, 0);
    }
    CGFile* naviScene = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_NAVI_SENCE, 1);
    // The heading-up button must exist before this group is loaded, because CreateCallBack centres
    // the compass images on it.
    LoadUIResource(naviScene, kCompassGroupID, 0, 1, g_otherCompassObjects,
                   static_cast<int>(std::size(g_otherCompassObjects)));
    LoadUIResource(naviScene, kStripGroupID, 0, 1, nullptr, 0);
    LoadUIResource(g_obSystemFunctionApp.GetMMFile_MainUI(PSU_BROWSE_MAP, 1), kPanGroupID, 0, 1,
                   g_zoomPanelObjects, static_cast<int>(std::size(g_zoomPanelObjects)));
}

void CUINaviToolbarCN::ShowRows() {
    // A route counts as present when navigator result 0 exists; without route control the browse
    // row is shown. The two rows always get opposite states.
    const bool routed = m_pRouteCtrl && m_pRouteCtrl->GetNavigatorResult(0) != nullptr;
    ShowButtonGroupBrowseMap(routed ? 0 : 1);
    ShowButtonGroupNavi(routed ? 1 : 0);
}

void CUINaviToolbarCN::RunOnceAtStart() {
    if (s_bStartHandled) {
        return;
    }
    // Set before the route is looked at, so a start without a route counts as handled too, and a
    // route planned later does not bring up the resume question.
    s_bStartHandled = 1;
    g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kStartupScreen), CLOSE_SCENE_DESTROY);
    if (!m_pRouteCtrl || !m_pRouteCtrl->GetNavigatorResult(0)) {
        return;
    }
    // The question names the route's last node.
    unsigned short name[kRouteNodeNameUnits] = {};
    {
        // The plan stays locked while the node is read, and the name is copied out because the
        // node pointer must not be used after the lock ends. The dialog is opened outside this
        // block, with the lock gone. With no targets the name stays empty.
        const auto lock = m_pRouteCtrl->LockPlan();
        const int targets = m_pRouteCtrl->GetTargetCount();
        if (const SROUTINGNODE_DATA* last = targets > 0 ? m_pRouteCtrl->GetTargetNode(targets - 1) : nullptr) {
            SafeCopyWSZ(name, kRouteNodeNameUnits, last->name);
        }
    }
    OpenDialog(kResumeDialog, name, nullptr);
}

void CUINaviToolbarCN::ReleaseRes() {
    // The handler lets go first, while the view's objects still exist.
    ReleaseRes_Handler();
    CUIView::ReleaseRes();
}

void CUINaviToolbarCN::RememberObject(CUIBase* object) {
    const unsigned short id = object->GetID();
    // The compass ids are consecutive, so the distance from the first one is the slot:
    // kFirstCompassImage + 3 goes to slot 3.
    if (id >= kFirstCompassImage && id < kFirstCompassImage + kCompassImages) {
        m_pCompass[id - kFirstCompassImage] = object;
        // The needle lies on the heading-up button: the taps go through it to the button.
        object->SetEnabled(0, 0);
        return;
    }
    switch (id) {
        case kNorthUpButton:
            m_pNorthUp = object;
            break;
        case kHeadingUpButton:
            m_pHeadingUp = object;
            break;
        case kPerspectiveButton:
            m_pPerspective = object;
            break;
        case kPointInfoButton:
            m_pPointInfo = object;
            break;
        case kMainMenuButton:
            m_pMainMenu = object;
            break;
        case kStartOrDestinationButton:
            m_pStartOrDestination = object;
            break;
        case kMapBrowserButton:
            m_pMapBrowser = object;
            break;
        case kSaveFavouriteButton:
            m_pSaveFavourite = object;
            break;
        case kNaviRowPlate:
            m_pNaviRowPlate = object;
            break;
        case kRoadText:
            // An object of this id that is not a text leaves the pointer null; ClearStripTexts
            // skips it and DrawInformationStrip then draws nothing.
            m_pRoadText = dynamic_cast<CUIText*>(object);
            break;
        case kSpeedText:
            m_pSpeedText = dynamic_cast<CUIText*>(object);
            break;
        // These two are hidden as soon as they are created, and no pointer to them is kept.
        case kHiddenPanMode:
        case kHiddenBaseObject:
            object->SetVisible(0);
            break;
        default:
            break;
    }
}

// The plot type decides first, and north-up matters on the flat plot alone. A plot type that is
// neither of the two hides all three buttons.
void CUINaviToolbarCN::ShowOrientationButtons() {
    const uint8_t plot = g_obNaviFunctionApp.GetCurScenarioPlotType();
    const bool northUp = g_obNaviFunctionApp.IsMapToNorth() != 0;
    ShowObject(m_pPerspective, plot == kPerspectivePlot);
    ShowObject(m_pNorthUp, plot == kFlatPlot && northUp);
    ShowObject(m_pHeadingUp, plot == kFlatPlot && !northUp);
}

int CUINaviToolbarCN::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    // The object is remembered first, because the steps below work through the stored pointers.
    RememberObject(object);
    const unsigned short id = object->GetID();
    if (id == kNorthUpButton || id == kHeadingUpButton || id == kPerspectiveButton) {
        // Repeated for each of the three buttons as it arrives, so that after the last one all of
        // them match the plot type and orientation.
        ShowOrientationButtons();
    } else if (id >= kFirstCompassImage && id < kFirstCompassImage + kCompassImages) {
        // Each image is centred on the heading-up button and waits hidden for its heading.
        if (m_pHeadingUp) {
            // Half the difference in size is added to the button's corner: a button at x 100 and
            // 60 wide puts an image 40 wide at 100 + 20 / 2 = 110. An image larger than the button
            // gets a negative offset and is still centred.
            object->SetPoint(m_pHeadingUp->GetX() + (m_pHeadingUp->GetWidth() - object->GetWidth()) / 2,
                             m_pHeadingUp->GetY() + (m_pHeadingUp->GetHeight() - object->GetHeight()) / 2);
        }
        object->SetVisible(0);
    }
    CSystemStatusBtnContainer::CreateCallBack_Handler(object);
    CNaviTargetInfo::CreateCallBack_Handler(object);
    return 0;
}

void CUINaviToolbarCN::ShowButtonGroupNavi(int show) {
    ShowObject(m_pMapBrowser, show);
    ShowObject(m_pNaviRowPlate, show);
    ShowObject(m_pSaveFavourite, show);
    // This visibility also steers DrawInformationStrip, which draws no road or place name while
    // the text is hidden.
    ShowObject(m_pRoadText, show);
}

void CUINaviToolbarCN::ShowButtonGroupBrowseMap(int show) {
    ShowObject(m_pStartOrDestination, show);
    ShowObject(m_pPointInfo, show);
    ShowObject(m_pMainMenu, show);
}

void CUINaviToolbarCN::ShowCompass(int show) {
    // All images are hidden before one is chosen, so a changed heading cannot leave two needles
    // showing.
    for (CUIBase* image : m_pCompass) {
        ShowObject(image, false);
    }
    if (!show) {
        return;
    }
    // In a simulation the map's angle is used in place of the heading of the position fix. With
    // neither a simulation nor navigation data the angle stays 0, which shows image 0.
    const bool simulating = m_pNaviDeviceStatus && m_pNaviDeviceStatus->m_bSimulating != 0;
    int degrees = 0;
    if (simulating) {
        degrees = g_obMapFunctionApp.GetAngle();
    } else if (m_pNaviCtrlData) {
        degrees = m_pNaviCtrlData->fix.heading;
    }
    ShowObject(m_pCompass[CompassIndex(degrees)], true);
}

void CUINaviToolbarCN::OnUpdateUI() {
    // The needle belongs to the heading-up button, so it goes away whenever that button is hidden.
    ShowCompass(m_pHeadingUp && m_pHeadingUp->GetVisible() ? 1 : 0);
    ShowRows();
}

// Takes the first point that is set, in the order push pin, highlighted place, centre of the zoom
// control. The point {0, 0} stands for none, and it is also the result when the preview is missing
// or hidden.
void CUINaviToolbarCN::GetValidGis(tagPOINT& point) {
    point = {0, 0};
    const CNaviPreviewScene* preview = Preview();
    if (!preview || !preview->IsVisible()) {
        return;
    }
    point = preview->GetPushPinPOI();
    if (IsZeroPoint(point)) {
        point = preview->GetHighlightPOI();
    }
    if (IsZeroPoint(point) && m_pZoomCtrl) {
        point = {m_pZoomCtrl->m_ptHeart.x, m_pZoomCtrl->m_ptHeart.y};
    }
}

void CUINaviToolbarCN::ImprovePerformanceAsPopupDlg(int popup) {
    const int show = popup ? 0 : 1;
    // The map keeps its visible state and just stops rendering, and a map that is not visible is
    // left alone. The scenes below are hidden or shown as a whole.
    if (CSceneBase* map = CSceneBase::Find(SCENE_MAP_ATLAS); map && map->IsVisible()) {
        map->EnableRender(show, 0);
    }
    for (_ESceneID id : {SCENE_NAVI_PREVIEW, SCENE_NAVI_ZOOM, SCENE_NAVI_GPS}) {
        if (CSceneBase* scene = CSceneBase::Find(id)) {
            scene->SetVisible(show);
        }
    }
    EnableRender(show, 0);
}

void CUINaviToolbarCN::ClearStripTexts() {
    const unsigned short empty[] = {0};
    for (CUIText* text : {m_pRoadText, m_pSpeedText}) {
        if (text) {
            text->SetText(empty);
        }
    }
}

void CUINaviToolbarCN::DrawInformationStrip() {
    if (!m_pRoadText) {
        return;
    }
    // ShowRows hides the road text when there is no route; the speed text is then the one part
    // handed on for drawing.
    const bool roadShown = m_pRoadText->GetVisible() != 0;
    const bool panning = m_pNaviDeviceStatus && m_pNaviDeviceStatus->m_bPanOn;
    if (!roadShown) {
        PlotCarNaviDrawInfo(nullptr, m_pSpeedText, nullptr);
        return;
    }
    if (!panning) {
        PlotCarNaviDrawInfo(nullptr, m_pSpeedText, m_pRoadText);
        return;
    }
    // Panning: the road text names the place under the push pin.
    PlotCarNaviDrawInfo(nullptr, m_pSpeedText, nullptr);
    const CNaviPreviewScene* preview = Preview();
    SGisObject object{};
    // With no preview or no object under the pin, the road text stays empty, as ClearStripTexts
    // left it.
    if (!preview || !g_obMapFunctionApp.GetScreenObject(preview->GetPushPinPOI(), &object)) {
        return;
    }
    // The last unit is forced to zero, so the search for the separator ends inside the array even
    // when the name fills it.
    object.name[SGisObject::kNameUnits - 1] = 0;
    // One unit larger than the limit given to FindFirstToken, which leaves room for a closing
    // zero.
    unsigned short name[kNameUnits + 1];
    FindFirstToken(object.name, kPlaceFieldSeparator, name, kNameUnits);
    DrawNaviText(m_pRoadText, name);
}

int CUINaviToolbarCN::Render() {
    // The texts are emptied before the view renders, so the previous frame's words do not lie
    // beneath those the strip draws afterwards.
    ClearStripTexts();
    CUIView::Render();
    const CForegroundJobInfo* jobs = g_obSystemFunctionApp.GetForegroundJobInfo();
    // Without job information the sub-code counts as 0, which is neither of the screens without a
    // strip, so drawing goes on.
    const uint32_t screen = jobs ? JobSub(jobs->m_nActiveJob) : 0;
    if (screen == kInformationScreen || screen == kNoClassScreen) {
        return 0;
    }
    // With the junction picture alone on show, the status icons are not drawn for this frame; the
    // strip below is still drawn.
    if (IsJunctionPictureOnly(*this)) {
        SetHide(1);
    } else {
        DrawStatus(m_pCfgOption, m_pCfgGPS, m_pNaviDeviceStatus);
    }
    // The strip is drawn within a batch on the back buffer; if there is no buffer or the batch
    // does not begin, both the drawing and the closing call are left out.
    if (M_DIB* back = GetBackBuffer(); back && MBeginBatchDraw(back)) {
        DrawInformationStrip();
        MEndBatchDraw();
    }
    return 0;
}
