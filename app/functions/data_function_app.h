#pragma once
// CDataFunctionApp: the data set behind the screens: the configuration, the map and the stored
// data loaded at start-up, the two saved map views (browse and navigation), the route nodes with
// their failure report, the simulated drive, new favourite places and configuration updates. It
// holds no state; every operation works on g_pCoreData.
#include <cstdint>

#include "foundation/geometry_types.h"

class CRouteCtrl;
struct SGisObject;
struct tagMYPOI_INFOQ3;
class CBaseProcess;

// The node the route-failure handler reports: the last one added with a report asked for.
struct SRouteFailedParam {
    static constexpr unsigned kNameUnits = 32;  // at most 31 used
    uint8_t kind;                               // 0 the start, any other value a target
    int32_t x;                                  // micro-degrees
    int32_t y;
    unsigned short name[kNameUnits];
};
extern SRouteFailedParam g_paramRouteFailedHandler;

// After a failed planning attempt or a node that cannot be snapped: clears the route and opens the
// message dialog with the node's name and the reason of code. Nothing for code 1 (success) or a
// null param. Runs on the frame thread only: it touches the scene tree, the route file and the
// language strings.
void RouteFailedHandler(int code, void* param);
// Every node and planned leg of route control gone, the route file deleted and written again
// with the empty plan.
void ClearRouteWithFile(CRouteCtrl& route);
// Route control's planning-result callback: only keeps the result (and whether it concerns
// g_paramRouteFailedHandler: context non-zero) for CDataFunctionApp::DispatchRouteResult, so that
// the planning thread touches nothing of the frame thread's. Any thread.
void RecordRouteResult(int code, uint32_t context);

// The browse view through the configuration agenda: its centre := the zoom centre, its scale
// index := the zoom control's.
void Data_MapAltas_Save();

class CDataFunctionApp {
public:
    // Points farther from the origin than this (micro-degrees) lie on no map.
    static constexpr int32_t kMaxAbsX = 180000000;
    static constexpr int32_t kMaxAbsY = 90000000;

    virtual ~CDataFunctionApp() = default;

    // Start-up and map, in the start-up order.
    // The configuration and the navigation settings; 0 when the data set cannot be set up.
    int InitDataCenter();
    // Opens the map, its style profile, its route preferences and icon files; 1 on success, 0
    // (engine closed) when the map or the profile does not open.
    int OpenMap();
    // Closes the map engine's map; nothing without core data.
    void CloseMap();
    // The navigation-object package, the language strings and the favourite places.
    void LoadMapLangRltFile();
    // Gives route control the route node file "RouteTmp17.dat" of the Save folder and loads the
    // last route from it; 0 when there is none.
    int RouteResultInit();
    // Device and photo hooks of the host: nothing is done.
    virtual void GPS_OpenDevice();
    void GPS_CloseDevice();
    void GPS_SetRMCMode(uint8_t mode);
    void SearchValidMap(int);
    void PhotoPlayProcess(int);
    // No thumbnail is made; 0.
    int CreateJpegThumbnail(unsigned short* path, int width, int height);

    // Map views.
    // The zoom control set up for the browse view (always at scale index 2) or the navigation
    // view from the saved views; a saved centre of (0, 0) is first replaced by the map's centre.
    void MapAltas_ViewInitial();
    void MapAltas_NaviInitial();
    // Saves the zoom centre (and for the navigation view the north angle) and scale index as the
    // view's; returns the scale index.
    int MapAltas_ViewSave();
    int MapAltas_NaviSave();

    // Saves the configuration to the user file when asked, then tells every configuration
    // observer; nothing without core data.
    void ConfigUpdate(int save);

    // Route nodes.
    // Adds the start (kind 0) or a target at index (-1 appends) at point, named by the first
    // '|'-field of name. With report set, a failure (now or of the next planning attempt) shows
    // the failure dialog.
    void Route_AddRouteNode(uint8_t kind, tagPOINT point, const unsigned short* name, int report, int index);
    // Node 0 (the start) or 1; larger values do nothing.
    void Route_DeleteNode(uint8_t index);
    void Route_DeleteTargetNodes();
    // Every node, the route file and the results; the routing choices back to the defaults.
    void Route_DeleteAllNodes();
    int IsRouted();
    // Starts the alternative-route process on its slot unless it runs there; the process or null.
    CBaseProcess* Route_MakeSupersedePath();
    // The planning result route control reported from the planning thread, handed to
    // RouteFailedHandler now. The frame thread calls it (the route-planning process after the
    // search has ended); 1 when a result was waiting.
    int DispatchRouteResult();

    // Simulation.
    void MakeSimulation();
    void StopSimulation();
    int IsInSimulationg();

    // Favourite places and object texts.
    int MyPOI_AddNew(tagMYPOI_INFOQ3* record);
    // A new place at point (the zoom centre for null), named after the map object there, else
    // "NewMyPOI"; kind 1 puts it in the "Home" layer.
    void MyPOI_GetNew(tagMYPOI_INFOQ3* out, tagPOINT* point, int kind);
    // Field 2 of a '|'-separated object text into address (at most 63 units), field 1 into
    // telephone (at most 15 units). The object form writes only for points of interest.
    void GetAddressTelephone(const unsigned short* text, unsigned short* address, unsigned short* telephone);
    void GetAddressTelephone(const SGisObject& object, unsigned short* address, unsigned short* telephone);
};
