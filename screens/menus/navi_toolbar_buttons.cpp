// The navigation toolbar's buttons.
#include "app/core/load_string.h"
#include "app/core/navi_device_status.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/search/search_result_file.h"
#include "app/core/wendax_core_data.h"
#include "foundation/str_token.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/scenes/map_preview_scene_navi.h"
#include "screens/browse/poi_info.h"
#include "screens/menus/navi_toolbar.h"
#include "screens/screen_objects.h"

namespace {

// These limits leave out the terminator, so a buffer filled through FirstField must hold one unit
// more than the limit passed.
constexpr unsigned kAddressUnits = 63;
constexpr unsigned kTelephoneUnits = 15;
// Fields of a place text "name|telephone|address".
constexpr int kTelephoneField = 1;
constexpr int kAddressField = 2;

// Field 0 of text into out (max units and the terminator); false when it is empty.
bool FirstField(const unsigned short* text, unsigned short* out, unsigned max) {
    FindFirstToken(text, kPlaceFieldSeparator, out, max);
    return out[0] != 0;
}

}  // namespace

// Each orientation button stands for the view now on display, and a tap moves on to the next one:
// north up, heading up, 3-D, then north up again. An object that is none of the toolbar's buttons
// falls through to the status icons.
int CUINaviToolbarCN::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    // Saved before the switch, because the cycle buttons change the navigation view.
    g_obDataFunctionApp.MapAltas_NaviSave();
    switch (object->GetID()) {
        case kNorthUpButton:
            CycleToHeadingUp();
            break;
        case kHeadingUpButton:
            CycleToPerspective();
            break;
        case kPerspectiveButton:
            CycleToNorthUp();
            break;
        case kPointInfoButton:
            ShowPointInfo();
            break;
        case kMainMenuButton:
            GoToMainMenu();
            break;
        case kStartOrDestinationButton:
            ChooseStartOrDestination();
            break;
        case kMapBrowserButton:
            OpenMapBrowser();
            break;
        case kSaveFavouriteButton:
            SaveAsFavourite();
            break;
        case kLeavePanningButton:
            LeavePanning();
            break;
        default:
            break;
    }
    // Runs for every object, also one whose button action has just been carried out above, so the
    // handler has to pick out its own icons.
    DoMouseLUpFunction_Handler(object);
    return 0;
}

void CUINaviToolbarCN::CycleToHeadingUp() {
    ShowObject(m_pNorthUp, false);
    ShowObject(m_pHeadingUp, true);
    ShowCompass(1);
    ShowObject(m_pPerspective, false);
    // The north setting and the plot are both in place before ArrangeSceneByScenario lays the
    // scene out by them.
    g_obNaviFunctionApp.SwitchMapToNorth(false);
    g_obNaviFunctionApp.SwitchScenarioPlot(kFlatPlot);
    g_obNaviFunctionApp.ArrangeSceneByScenario();
}

void CUINaviToolbarCN::CycleToPerspective() {
    ShowObject(m_pNorthUp, false);
    ShowObject(m_pHeadingUp, false);
    ShowCompass(0);
    ShowObject(m_pPerspective, true);
    // The north setting is left alone here, as both flat views set it themselves when the cycle
    // reaches them.
    g_obNaviFunctionApp.SwitchScenarioPlot(kPerspectivePlot);
    g_obNaviFunctionApp.ArrangeSceneByScenario();
}

void CUINaviToolbarCN::CycleToNorthUp() {
    ShowObject(m_pNorthUp, true);
    ShowObject(m_pHeadingUp, false);
    ShowCompass(0);
    ShowObject(m_pPerspective, false);
    g_obNaviFunctionApp.SwitchMapToNorth(true);
    g_obNaviFunctionApp.SwitchScenarioPlot(kFlatPlot);
    g_obNaviFunctionApp.ArrangeSceneByScenario();
}

// The place is the first of these that is not (0, 0): push pin, highlight, stored target, map
// centre. With no pin and no highlight but a stored point of (500, 300), the pop-up is about (500,
// 300) and the map centre is not looked at.
void CUINaviToolbarCN::ShowPointInfo() {
    tagPOINT point{0, 0};
    if (const CNaviPreviewScene* preview = Preview()) {
        point = preview->GetPushPinPOI();
        if (IsZeroPoint(point)) {
            point = preview->GetHighlightPOI();
        }
    }
    if (IsZeroPoint(point)) {
        point = GetStored().point;
    }
    if (IsZeroPoint(point) && m_pZoomCtrl) {
        point = {m_pZoomCtrl->m_ptHeart.x, m_pZoomCtrl->m_ptHeart.y};
    }
    // Only the point is handed over; GetTargetInfo has to run before the target's name, address
    // and telephone are read below.
    InitInfo(point, nullptr, nullptr, nullptr);
    GetTargetInfo();
    tagPOINT shown{};
    // This point is worked out separately from the one above: GetValidGis does not fall back on
    // the stored target, and it gives (0, 0) while the preview is not shown.
    GetValidGis(shown);
    auto* popup = dynamic_cast<CUIPOI_Info*>(OpenDialog(kPointPopup, nullptr, nullptr));
    // Leaving here matters: the background fill and the frozen map are undone in
    // DialogEndCallback, which would not be called for a pop-up that did not open.
    if (!popup) {
        return;
    }
    const SMapLocationInfo& target = GetTarget();
    popup->SetInfo(target.name, target.address, target.telephone, shown);
    g_obSceneFunctionApp.SceneFillBackground(1);
    ImprovePerformanceAsPopupDlg(1);
}

// The view is saved and navigation stopped before the job change is requested.
void CUINaviToolbarCN::GoToMainMenu() {
    Data_MapAltas_Save();
    g_obNaviFunctionApp.StopNavi();
    g_obSystemFunctionApp.ChangeJob(kMainMenuJob, -1, nullptr);
}

// The caller's buffer must hold kNameUnits + 1 units. An object text "Cafe|123|Main St" gives
// "Cafe"; a text that starts with the separator gives an empty field and so the unnamed string, as
// does a point with no object.
void CUINaviToolbarCN::NameOfPlace(tagPOINT point, unsigned short* name) {
    name[0] = 0;
    SGisObject object{};
    if (g_obMapFunctionApp.GetScreenObject(point, &object)) {
        // Ends the fixed-size text before it is scanned, so that the search for the separator
        // cannot run past the array.
        object.name[SGisObject::kNameUnits - 1] = 0;
        FirstField(object.name, name, kNameUnits);
    }
    if (!name[0]) {
        LoadString(kUnnamedPlaceString, name, kNameUnits);
    }
}

void CUINaviToolbarCN::ChooseStartOrDestination() {
    tagPOINT point{};
    GetValidGis(point);
    // (0, 0) means that there is no place, so no dialog opens. When one does, its answer comes
    // back through DialogEndCallback to PlaceChosen, which asks for the point again.
    if (IsZeroPoint(point)) {
        return;
    }
    unsigned short name[kNameUnits + 1];
    NameOfPlace(point, name);
    OpenDialog(kTargetDialog, name, nullptr);
}

void CUINaviToolbarCN::OpenMapBrowser() {
    Data_MapAltas_Save();
    g_obNaviFunctionApp.StopNavi();
    unsigned short path[CWendaxCoreData::kPathUnits];
    // Without a zoom control or a path only the hand-over is skipped; the map browser is still
    // opened below. The inner block ends before ChangeJob, so handOver is already destroyed when
    // the job change is requested.
    if (m_pZoomCtrl && g_obFindFunctionApp.GetPath_FindResult(FQ9_BROWSE_MAP, path, CWendaxCoreData::kPathUnits)) {
        // The map browser opens where the map stands: the hand-over file's header (reset when it
        // cannot be read) gets the map centre; closing the file writes the header.
        CIQ9FindBroswerJug handOver;
        handOver.Open(path);
        const tagPOINT centre{m_pZoomCtrl->m_ptHeart.x, m_pZoomCtrl->m_ptHeart.y};
        handOver.m_Head.info.SetInfo(centre, nullptr, nullptr, nullptr);
        // The centre goes into the header twice, in the place info and in its own x and y.
        handOver.m_Head.x = centre.x;
        handOver.m_Head.y = centre.y;
    }
    g_obSystemFunctionApp.ChangeJob(kMapBrowserJob, -1, nullptr);
}

// Fills the record shared with the pop-up, CUIPOI_Info::m_infoMyPOI, which PopupChosen also reads.
// Name, address and telephone come from the target's own fields first. When address or telephone
// is empty, it is cut from the name text: "Cafe|5551234|Main St" gives name "Cafe", telephone
// "5551234" and address "Main St".
void CUINaviToolbarCN::SaveAsFavourite() {
    Data_MapAltas_Save();
    GetTargetInfo();
    const SMapLocationInfo& target = GetTarget();
    tagMYPOI_INFOQ3& record = CUIPOI_Info::m_infoMyPOI;
    // Cleared first, so that nothing of the place held before stays in a field not written below.
    record = tagMYPOI_INFOQ3{};
    record.point = target.point;
    if (!FirstField(target.name, record.name, kNameUnits)) {
        LoadString(kUnnamedFavouriteString, record.name, kNameUnits);
    }
    if (!FirstField(target.address, record.address, kAddressUnits)) {
        GetStringItemByToken(target.name, kPlaceFieldSeparator, kAddressField, record.address, kAddressUnits);
    }
    // The record holds 16 units: 15 and the terminator.
    if (!FirstField(target.telephone, record.telephone, kTelephoneUnits)) {
        GetStringItemByToken(target.name, kPlaceFieldSeparator, kTelephoneField, record.telephone, kTelephoneUnits);
    }
    g_obFindFunctionApp.JSBrowserQ9_MyPOINew(&record);
}

void CUINaviToolbarCN::LeavePanning() {
    if (m_pNaviDeviceStatus) {
        m_pNaviDeviceStatus->m_bPanOn = 0;
    }
    // The zoom panel hides its pan-mode button on this message; without a mediator the rest of the
    // work is still done.
    if (IMediator* mediator = GetMediator()) {
        const unsigned char message = MEDIATOR_PAN_ENDS;
        mediator->SendToColleague(MEDIATOR_ZOOM_PANEL, &message);
    }
    if (CNaviPreviewScene* preview = Preview()) {
        // (0, 0) stands for no pin, so ShowPointInfo goes on to the highlight from now on.
        preview->SetPushPinPOI({0, 0});
    }
}
