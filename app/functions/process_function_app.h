#pragma once
// CProcessFunctionApp: makes the application's background processes by process id and lists them
// with the process core in one of four ways: as a system process with a seed of its own, as a
// target process running on a process target's seed, as the local process that its parent runs,
// or as a child sharing its parent's seed. It also starts the scene motions and page slides of
// screen changes. It holds no state.
#include "foundation/geometry_types.h"
#include "host/process_core.h"
#include "raster/dib.h"

class CSceneBase;

// The axis and sense of a scene change by sliding, by the width or height of the outgoing scene.
enum ESlideChangeSceneWay : int {
    SLIDE_CHANGE_HORIZONTAL_FORWARD = 0,
    SLIDE_CHANGE_VERTICAL_FORWARD = 1,
    SLIDE_CHANGE_HORIZONTAL_BACK = 2,
    SLIDE_CHANGE_VERTICAL_BACK = 3,
};

// The ids of the application's processes that are made by id.
enum EAppProcessID : int {
    APP_PROCESS_STARTUP = 257,
    APP_PROCESS_ROUTE_SIMULATE = 261,
    APP_PROCESS_MAP_FETCH = 263,
    APP_PROCESS_MAP_MARCH = 264,
    APP_PROCESS_NAVI_CAR_ROUTE = 271,
    APP_PROCESS_NAVI_START_DETECT = 272,
    APP_PROCESS_ROUTE_DONE = 273,
    APP_PROCESS_NAVI_KICK_OFF = 274,
    APP_PROCESS_CFG_AUTO_SAVE = 275,
    APP_PROCESS_SYS_POWER_MONITOR = 276,
    APP_PROCESS_GPS_INDICATE = 277,
    APP_PROCESS_GPS_BROADCAST = 278,
    APP_PROCESS_GPS_TRACK_PLAY = 279,
    APP_PROCESS_GPS_TRACK_LOG = 280,
    APP_PROCESS_GPS_TRIP_COMPUTER = 281,
    APP_PROCESS_ROUTING_PATH = 282,
    APP_PROCESS_GPS_IMITATION = 283,
    APP_PROCESS_GPS_PROFILE_SWITCH = 284,
    APP_PROCESS_ROUTE_SCALE_SPY = 285,
    APP_PROCESS_ROUTE_RAMP_DETECT = 286,
    APP_PROCESS_ROUTE_ROAD_INFO = 287,
    APP_PROCESS_ROUTE_AWAY = 288,
    APP_PROCESS_SUPERSEDE_ROUTE = 290,
    APP_PROCESS_FOREGROUND_JOB = 294,
    APP_PROCESS_DAYLIGHT_MONITOR = 295,
    APP_PROCESS_SCENE_DETECT = 298,
    APP_PROCESS_DATA_EXCHANGE = 301,
};

class CProcessFunctionApp {
public:
    virtual ~CProcessFunctionApp() = default;

    // A new process of the class of the id, constructed with the id; null for an id without one.
    virtual CBaseProcess* CreateProcessItem(int id);

    // Gives the target the instruction of the id, then makes the process and lists it with the
    // priority on the target's seed (it ends the target's instruction when it ends). Null for a
    // null target, the reserved id, an id without a class (the instruction stays assigned) and a
    // priority the core does not list.
    CBaseProcess* InsertStdTargetProcess(CProcessTarget* target, int id, _EGE_ProcessPriority priority);
    // The same, then the caller's reference to the target is dropped once a process runs on it.
    CBaseProcess* InsertEmbedTargetProcess(CProcessTarget* target, int id, _EGE_ProcessPriority priority);
    // Lists the given process with a running seed of its own under the id; 0 for a null process,
    // id 0 or a priority the core does not list (the caller keeps the process).
    int InsertStdSystemProcess(CBaseProcess* process, int id);
    // Makes the process of the id the parent's local process (the previous one is ended): the
    // parent runs it, on the target's seed, after its own step. 0 when an argument is missing or
    // the id has no class.
    int InsertStdLocalProcess(CBaseProcess* parent, CProcessTarget* target, int id);
    // The same with a given child.
    int InsertStdLocalProcess(CBaseProcess* parent, CBaseProcess* child, CProcessTarget* target, int id);
    // Makes child a child of parent sharing the parent's seed; 0 when an argument is missing or
    // the parent has no seed.
    int InsertStdChildProcess(CBaseProcess* parent, CBaseProcess* child, int id);
    // Gives the process a seed (when it has none) and the target the instruction of the id on that
    // seed, which runs; 0 when an argument is missing.
    int InitStdChildProcess(CBaseProcess* process, CProcessTarget* target, int id);
    // Runs the step of the listed active process with the id once, now. Returns 1.
    int UpdateFuntion(int id);

    // Moves the edges of the scene by the four deltas over the duration (seconds) on the target;
    // the child variant scrolls the scene's content instead. Nothing without a target or scene.
    // Returns the started process, or null.
    CBaseProcess* RunSceneMoveEffect(CProcessTarget* target, CSceneBase* scene, int left, int top, int right,
                                     int bottom, float duration);
    CBaseProcess* RunChildSceneMoveEffect(CProcessTarget* target, CSceneBase* scene, int left, int top,
                                          int right, int bottom, float duration);
    // Slides the outgoing scene out on `out` and the incoming scene in on `in`, and scrolls the
    // content of one of them along, all over the duration. Nothing without both targets and
    // scenes or for a way outside 0 to 3.
    void RunSlideChangeSceneEffect(CProcessTarget* out, CProcessTarget* in, CSceneBase* outScene,
                                   CSceneBase* inScene, int, ESlideChangeSceneWay way, float duration);
    // Slides the rectangle of `from` out and that of `to` in on the root scene's back buffer
    // (direction: the slide way of the page slide) in half a second, urgently. Nothing without
    // both pictures, a non-empty rectangle or a root scene.
    void RunSlideEffect(M_DIB* from, M_DIB* to, tagRECT* rect, int direction);
};
