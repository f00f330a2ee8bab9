// The two saved map views: the browse view and the navigation view of the configuration's
// general block, and the zoom control set up from them.
#include "app/functions/data_function_app.h"
#include "app/core/wendax_core_data.h"
#include "mapengine/database/map_header.h"

namespace {

// The navigation view's north angle (a 32-bit word of the general block).
constexpr unsigned kNaviNorthAngle = 24;

tagPOINT SavedCentre(const SWendaxCfg_General& general, unsigned xOffset, unsigned yOffset) {
    return {general.Int(xOffset), general.Int(yOffset)};
}

void SaveCentre(SWendaxCfg_General& general, unsigned xOffset, unsigned yOffset, tagPOINT centre) {
    general.SetInt(xOffset, centre.x);
    general.SetInt(yOffset, centre.y);
}

// A centre counts as unset only when both coordinates are 0.
bool IsUnset(tagPOINT centre) {
    return centre.x == 0 && centre.y == 0;
}

// A first start: both saved views and the car start at the map's own centre, both at the zoom
// control's current scale.
void SeedViewsFromMap(CWendaxCoreData& data) {
    const SMmfFileHead* head = data.m_MapEngine.GetMmfHead();
    if (!head) {
        return;
    }
    const tagPOINT centre = head->InitialCentre();
    SWendaxCfg_General& general = data.m_SystemConfig.GetConfig().general;
    SaveCentre(general, SWendaxCfg_General::kNaviCentreX, SWendaxCfg_General::kNaviCentreY, centre);
    SaveCentre(general, SWendaxCfg_General::kBrowseCentreX, SWendaxCfg_General::kBrowseCentreY, centre);
    data.m_RouteCtrl.SetCarPosition(centre);
    const auto scale = static_cast<uint8_t>(data.m_ZoomCtrl.GetScaleIndex());
    general.SetByte(SWendaxCfg_General::kNaviScale, scale);
    general.SetByte(SWendaxCfg_General::kBrowseScale, scale);
}

void CentreZoom(CZoomCtrl& zoom, tagPOINT centre) {
    zoom.m_ptHeart.x = centre.x;
    zoom.m_ptHeart.y = centre.y;
    zoom.m_ptHeart.z = 0;
}

void MarkView(SNaviDeviceStatusData& status, bool browse) {
    status.m_byBrowseView = browse ? 1 : 0;
    status.m_bZoomHeld = browse ? 1 : 0;
}

}  // namespace

void CDataFunctionApp::MapAltas_ViewInitial() {
    if (!g_pCoreData) {
        return;
    }
    CWendaxCoreData& data = *g_pCoreData;
    data.m_ZoomCtrl.SetProfile(data.m_MapProfile.GetProfile(0));
    SWendaxCfg_General& general = data.m_SystemConfig.GetConfig().general;
    if (IsUnset(
            SavedCentre(general, SWendaxCfg_General::kBrowseCentreX, SWendaxCfg_General::kBrowseCentreY))) {
        SeedViewsFromMap(data);
    }
    CentreZoom(data.m_ZoomCtrl,
               SavedCentre(general, SWendaxCfg_General::kBrowseCentreX, SWendaxCfg_General::kBrowseCentreY));
    // The browse view always opens at scale index 2; the saved browse scale is not applied.
    data.m_ZoomCtrl.SetScaleIndex(2);
    MarkView(data.m_Status, true);
}

void CDataFunctionApp::MapAltas_NaviInitial() {
    if (!g_pCoreData) {
        return;
    }
    CWendaxCoreData& data = *g_pCoreData;
    SWendaxCfg_General& general = data.m_SystemConfig.GetConfig().general;
    if (IsUnset(SavedCentre(general, SWendaxCfg_General::kNaviCentreX, SWendaxCfg_General::kNaviCentreY))) {
        SeedViewsFromMap(data);
    }
    CentreZoom(data.m_ZoomCtrl,
               SavedCentre(general, SWendaxCfg_General::kNaviCentreX, SWendaxCfg_General::kNaviCentreY));
    data.m_ZoomCtrl.SetScaleIndex(general.Byte(SWendaxCfg_General::kNaviScale));
    data.m_ZoomCtrl.SetNorthAngle(general.Int(kNaviNorthAngle));
    MarkView(data.m_Status, false);
}

namespace {

// Stores the zoom centre and scale index into the view fields at the offsets; the scale index.
int SaveViewFields(CWendaxCoreData& data, unsigned centreX, unsigned centreY, unsigned scale) {
    SWendaxCfg_General& general = data.m_SystemConfig.GetConfig().general;
    const SHeartPoint& heart = data.m_ZoomCtrl.m_ptHeart;
    SaveCentre(general, centreX, centreY, {heart.x, heart.y});
    const int index = data.m_ZoomCtrl.GetScaleIndex();
    general.SetByte(scale, static_cast<uint8_t>(index));
    return index;
}

}  // namespace

int CDataFunctionApp::MapAltas_ViewSave() {
    if (!g_pCoreData) {
        return 0;
    }
    return SaveViewFields(*g_pCoreData, SWendaxCfg_General::kBrowseCentreX,
                          SWendaxCfg_General::kBrowseCentreY, SWendaxCfg_General::kBrowseScale);
}

int CDataFunctionApp::MapAltas_NaviSave() {
    if (!g_pCoreData) {
        return 0;
    }
    CWendaxCoreData& data = *g_pCoreData;
    data.m_SystemConfig.GetConfig().general.SetInt(kNaviNorthAngle, data.m_ZoomCtrl.m_nNorthAngle);
    return SaveViewFields(data, SWendaxCfg_General::kNaviCentreX, SWendaxCfg_General::kNaviCentreY,
                          SWendaxCfg_General::kNaviScale);
}

void Data_MapAltas_Save() {
    if (!g_pCoreData) {
        return;
    }
    CWendaxCoreData& data = *g_pCoreData;
    data.m_SystemConfig.SetGisPoint({data.m_ZoomCtrl.m_ptHeart.x, data.m_ZoomCtrl.m_ptHeart.y});
    data.m_SystemConfig.SetScale(data.m_ZoomCtrl.GetScaleIndex());
}
