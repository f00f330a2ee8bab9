// The browse layout of the configuration handed to the map fetch.
#include <cstring>

#include "app/functions/map_function_app.h"
#include "app/core/wendax_core_data.h"

void CMapFunctionApp::SetMapLayout(ESetMapLayoutMode, int hidePOI) {
    if (!g_pCoreData) {
        return;
    }
    const SWendaxCfg_Option& option = g_pCoreData->m_SystemConfig.GetConfig().option;
    SMapFetchContext& fetch = g_pCoreData->m_MapFetch;
    // The option bytes from kViewShowRoadName on are copied as one run, so layout has to keep the
    // order of the option block.
    std::memcpy(fetch.layout, option.bytes + SWendaxCfg_Option::kViewShowRoadName, sizeof(fetch.layout));
    std::memcpy(fetch.poiLayers, option.bytes + SWendaxCfg_Option::kViewPOILayers, sizeof(fetch.poiLayers));
    // The POI switch sits in layout at its distance from the first copied byte. Clearing it there
    // leaves the stored option untouched.
    constexpr int kShowPOI = SWendaxCfg_Option::kViewShowPOI - SWendaxCfg_Option::kViewShowRoadName;
    if (hidePOI) {
        fetch.layout[kShowPOI] = 0;
    }
    fetch.refetchRequest = 1;
    g_pCoreData->m_Status.m_byRoadNameShow = fetch.layout[0];
    fetch.northUp = option.Byte(SWendaxCfg_Option::kMap2North);
    fetch.building3D = option.Byte(SWendaxCfg_Option::kDisplay3DBuilding);
}
