// The route nodes of route control: adding a start or target with its favourite-place record,
// deleting nodes, and the alternative-route process.
#include <cstring>

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/stores/mypoi_record.h"
#include "app/functions/process_function_app.h"
#include "app/core/wendax_core_data.h"
#include "foundation/str_token.h"

namespace {

constexpr int kSupersedeSlot = 16;
// The byte of the configuration's route option block that holds the default routing option.
constexpr unsigned kDefaultRoutingOption = 4;
constexpr unsigned short kFieldSeparator = '|';
// Route control's context for a callback about g_paramRouteFailedHandler.
constexpr uint32_t kReportedNode = 1;

bool IsPlausiblePoint(tagPOINT p) {
    return p.x >= -CDataFunctionApp::kMaxAbsX && p.x <= CDataFunctionApp::kMaxAbsX &&
           p.y >= -CDataFunctionApp::kMaxAbsY && p.y <= CDataFunctionApp::kMaxAbsY;
}

void RememberReportedNode(uint8_t kind, tagPOINT point, const unsigned short* name) {
    g_paramRouteFailedHandler = SRouteFailedParam{};
    g_paramRouteFailedHandler.kind = kind;
    g_paramRouteFailedHandler.x = point.x;
    g_paramRouteFailedHandler.y = point.y;
    std::memcpy(g_paramRouteFailedHandler.name, name, sizeof(g_paramRouteFailedHandler.name));
}

void PlaceNode(CRouteCtrl& route, uint8_t kind, int index, const SROUTINGNODE_DATA& node) {
    if (kind == 0) {
        route.SetStartRouteNode(&node);
    } else if (route.GetTargetCount() < kMaxRouteTargets) {
        route.AddRouteNode(index, &node);
    }
}

// The node as a "RouteNode" favourite place.
void RecordAsFavourite(CWendaxCoreData& data, tagPOINT point, const unsigned short* name) {
    tagMYPOI_INFOQ3 record{};
    record.point = point;
    std::memcpy(record.name, name, kRouteNodeNameUnits * sizeof(unsigned short));
    RecordLayer(record) = kMyPOIRouteNodeLayer;
    data.m_MyPOICtrl.AddNew(&record);
}

// The nodes that clearNodes removes, the route file and the planned legs; the file then records
// what is left.
void ClearRoute(CRouteCtrl& route, void (CRouteCtrl::*clearNodes)()) {
    (route.*clearNodes)();
    route.DeleteFile();
    route.ClearResultPath();
    route.WriteToFile(nullptr);
}

}  // namespace

void ClearRouteWithFile(CRouteCtrl& route) {
    ClearRoute(route, &CRouteCtrl::ClearAllNodes);
}

SRouteFailedParam g_paramRouteFailedHandler{};

void CDataFunctionApp::Route_AddRouteNode(uint8_t kind, tagPOINT point, const unsigned short* name,
                                          int report, int index) {
    if (!g_pCoreData) {
        return;
    }
    CWendaxCoreData& data = *g_pCoreData;
    SROUTINGNODE_DATA node{};
    if (name) {
        FindFirstToken(name, kFieldSeparator, node.name, kRouteNodeNameUnits - 1);
    }
    if (report) {
        RememberReportedNode(kind, point, node.name);
    }
    // A point off every map (an external command's garbage) is refused like one that cannot be
    // snapped, before it moves the map.
    const bool plausible = IsPlausiblePoint(point);
    if (plausible && kind == 0) {
        g_obMapFunctionApp.SetHeart(point);
        MapAltas_NaviSave();
    }
    if (!plausible || !data.m_MapEngine.GetRoutingPoint(point, tagPOINT{0, 0}, &node.point)) {
        if (report) {
            RouteFailedHandler(-4, &g_paramRouteFailedHandler);
        }
        return;
    }
    PlaceNode(data.m_RouteCtrl, kind, index, node);
    if (report) {
        data.m_RouteCtrl.SetStatusCallback(&RecordRouteResult, kReportedNode);
    }
    RecordAsFavourite(data, point, node.name);
}

void CDataFunctionApp::Route_DeleteNode(uint8_t index) {
    if (g_pCoreData && index <= 1) {
        g_pCoreData->m_RouteCtrl.DeleteRouteNode(index, 0);
    }
}

void CDataFunctionApp::Route_DeleteTargetNodes() {
    if (g_pCoreData) {
        ClearRoute(g_pCoreData->m_RouteCtrl, &CRouteCtrl::ClearAllTargetNodes);
    }
}

void CDataFunctionApp::Route_DeleteAllNodes() {
    if (!g_pCoreData) {
        return;
    }
    CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    ClearRouteWithFile(route);
    // A new route starts from the default routing option, without avoid options.
    route.ClearRtParam();
    route.SetRouteParam_Preset(
        g_pCoreData->m_SystemConfig.GetConfig().routeOption.Byte(kDefaultRoutingOption));
}

int CDataFunctionApp::IsRouted() {
    return g_pCoreData && g_pCoreData->m_RouteCtrl.GetNavigatorResult(0) ? 1 : 0;
}

CBaseProcess* CDataFunctionApp::Route_MakeSupersedePath() {
    if (!g_pCoreData) {
        return nullptr;
    }
    CProcessTarget* target = g_pCoreData->GetProcessTarget(kSupersedeSlot);
    if (target->GetInstruction() == APP_PROCESS_SUPERSEDE_ROUTE) {
        return nullptr;
    }
    target->SetData(&g_pCoreData->m_Routing, 0);
    return g_obProcessFunctionApp.InsertStdTargetProcess(target, APP_PROCESS_SUPERSEDE_ROUTE,
                                                         PROCESS_PRIORITY_DEFAULT);
}
