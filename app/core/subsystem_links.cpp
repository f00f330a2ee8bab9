/*
 * Fills records of pointers through which other subsystems reach the core data's members. The
 * functions receive untyped records, cast them to the type they expect and write nothing when the
 * record or the core data is null. The status, paint, map data and map paint functions are also
 * handed out by InstallSubsystemLinks.
 */
#include "app/core/subsystem_links.h"

#include "app/core/map_display_members.h"
#include "app/core/voice_players.h"
#include "app/core/wendax_core_data.h"
#include "ui/screenkit/paint_links.h"

namespace {

// The cast from void* neither checks nor adjusts the address, so the caller must pass a pointer to
// exactly this type. A non-null result also proves that g_pCoreData may be dereferenced.
template <typename Record>
Record* Linkable(void* record) {
    return record && g_pCoreData ? static_cast<Record*>(record) : nullptr;
}

}  // namespace

void SYSLIB_LinkStatus(void* record) {
    if (auto* link = Linkable<CStatusLink>(record)) {
        link->m_pNaviDeviceStatus = g_pCoreData->m_pStatus;
    }
}

void SYSLIB_LinkPaint(void* record) {
    if (auto* link = Linkable<CPaintLink>(record)) {
        // The pointer values are copied as they stand now; if the core data's pointers change
        // later, the record has to be linked again.
        link->m_pLabelGDIRes = g_pCoreData->m_pShareGDIRes[0];
        link->m_pSecondGDIRes = g_pCoreData->m_pShareGDIRes[1];
    }
}

void SYSLIB_LinkMapData(void* record) {
    auto* link = Linkable<CMapDataLink>(record);
    if (!link) {
        return;
    }
    CWendaxCoreData& data = *g_pCoreData;
    SWendax_Config& config = data.m_SystemConfig.GetConfig();
    link->m_pMapEngine = &data.m_MapEngine;
    link->m_pZoomCtrl = &data.m_ZoomCtrl;
    link->m_pCfgOption = &config.option;
    link->m_pConfig = &config;
    link->m_pCfgGPS = &config.gps;
    link->m_pCfgRouteOption = &config.routeOption;
    link->m_pCfgRuntime = &config.runtime;
    link->m_pRouteCtrl = &data.m_RouteCtrl;
    link->m_pTrackLogCtrl = &data.m_TrackLog;
    link->m_pNaviCtrlData = &data.m_NaviCtrlData;
    link->m_pMyPOICtrl = &data.m_MyPOICtrl;
    link->m_pRectLmtCtrl = data.m_pDisplay ? data.m_pDisplay->GetRectLmtCtrl() : nullptr;
}

void SYSLIB_LinkMapPaint(void* record) {
    auto* link = Linkable<CMapPaintLink>(record);
    if (!link) {
        return;
    }
    // Converting to the base first matters because SYSLIB_LinkPaint casts its void pointer
    // straight to CPaintLink; a base not at offset 0 would otherwise be misaddressed.
    SYSLIB_LinkPaint(static_cast<CPaintLink*>(link));
    CWendaxCoreData& data = *g_pCoreData;
    CMapDisplayMembers* display = data.m_pDisplay;
    link->m_pLineIntersection = &data.m_LineIntersection;
    link->m_pPolyTextures = display ? display->GetPolyTextures() : nullptr;
    link->m_pAniPOIBitmaps = display ? display->GetAniPOIBitmaps() : nullptr;
    link->m_pRampBitmap = display ? display->GetRampBitmap() : nullptr;
    link->m_p3DLMDBManager = &data.m_LandmarkDB;
    link->m_pNaviState = &data.m_NaviState;
}

void SYSLIB_LinkPlaySoundBond(void* player) {
    // Linkable is not enough here, because the voice players object does the linking and may
    // itself be null.
    if (!player || !g_pCoreData || !g_pCoreData->m_pVoicePlayers) {
        return;
    }
    CWendaxCoreData& data = *g_pCoreData;
    SWendax_Config& config = data.m_SystemConfig.GetConfig();
    data.m_pVoicePlayers->LinkPlayer(static_cast<CPlaySoundNaviBond*>(player),
                                     SVoicePlayerLinks{data.m_pPlaySoundBond, &config.option, &config.runtime,
                                                       &data.m_MapEngine, &data.m_MyPOICtrl});
}

// Replaces the whole record, so anything it held before is lost, with the same kinds of links the
// start-up process gives the routing context.
void SYSLIB_LinkRoutePlannerData(void* record) {
    auto* planner = Linkable<SRoutingContext>(record);
    if (!planner) {
        return;
    }
    CWendaxCoreData& data = *g_pCoreData;
    SWendax_Config& config = data.m_SystemConfig.GetConfig();
    *planner = SRoutingContext{&config.option,    &config.routeOption, data.m_pStatus,
                               &data.m_RouteCtrl, &data.m_MapEngine,   &data.m_NaviState};
}

void SYSLIB_LinkNaviCtrl(void* navi) {
    auto* ctrl = Linkable<CNaviCtrl>(navi);
    if (!ctrl) {
        return;
    }
    CWendaxCoreData& data = *g_pCoreData;
    SNaviLinks links;
    // The mode and configuration come from the controller's own fields, the remaining links from
    // the core data.
    links.naviMode = ctrl->naviMode;
    links.config = ctrl->config;
    links.mapEngine = &data.m_EngineMap;
    links.routeCtrl = &data.m_RouteCtrl;
    links.voicePlayer = data.GetActivePlaySound();
    // The two-argument overload is a different function, so this is not a recursion.
    SYSLIB_LinkNaviCtrl(ctrl, links);
}

// Only function addresses are stored, so this may run before the core data exists; the functions
// test g_pCoreData when they are called.
void InstallSubsystemLinks() {
    SetLinkFunctions(&SYSLIB_LinkStatus, &SYSLIB_LinkPaint, &SYSLIB_LinkMapData, &SYSLIB_LinkMapPaint);
}
