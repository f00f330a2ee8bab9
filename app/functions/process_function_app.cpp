#include "app/functions/process_function_app.h"

#include "app/core/foreground_job_process.h"
#include "app/processes/gps_broadcast_process.h"
#include "app/processes/gps_imitation_process.h"
#include "app/processes/gps_indicate_process.h"
#include "app/processes/gps_profile_switch_process.h"
#include "app/processes/gps_track_log_process.h"
#include "app/processes/gps_track_play_process.h"
#include "app/processes/gps_trip_computer_process.h"
#include "app/processes/map_fetch_process.h"
#include "app/processes/map_motion_march_process.h"
#include "app/processes/monitor_cfg_auto_save_process.h"
#include "app/processes/monitor_data_exchange_process.h"
#include "app/processes/monitor_daylight_process.h"
#include "app/processes/monitor_idle_processes.h"
#include "app/processes/navi_guidance_pass_process.h"
#include "app/processes/navi_kickoff_process.h"
#include "app/processes/navi_ramp_detect_process.h"
#include "app/processes/navi_road_info_process.h"
#include "app/processes/navi_route_simulate_process.h"
#include "app/processes/navi_scale_spy_process.h"
#include "app/processes/route_away_process.h"
#include "app/processes/route_idle_processes.h"
#include "app/processes/route_planning_process.h"
#include "app/processes/route_start_detect_process.h"
#include "app/processes/route_supersede_process.h"
#include "app/core/scene_detect_process.h"
#include "app/core/startup_process.h"
#include "raster/surface_blit.h"
#include "ui/scenes/scene_base.h"
#include "ui/lists/scene_move_process.h"
#include "ui/lists/slide_dib_effect_process.h"

namespace {

constexpr int kRootSceneID = 1;
constexpr float kSlideEffectSeconds = 0.5f;

// Gives the process the seed (one reference passes to it), dropping the one it had.
void GiveSeed(CBaseProcess* process, CProcessSeed* seed) {
    CProcessSeed* previous = process->GetSeed();
    process->SetSeed(seed);
    if (previous) {
        previous->Release(SEED_KEEP_STATE);
    }
}

// Lists the process on the seed (one reference passes to it) with end mode target: it ends the
// instruction of the seed's target when it ends. Returns the listed process, or null (and the
// process deleted) when the core does not list it.
CBaseProcess* ListOnSeed(CBaseProcess* process, CProcessSeed* seed, int id) {
    process->SetEndMode(PROCESS_END_TARGET);
    process->SetProcessID(id);
    process->SetOwner(nullptr);
    GiveSeed(process, seed);
    if (!g_ProcessCore.InsertProcess(process, PROCESS_INSERT_BACK)) {
        delete process;
        return nullptr;
    }
    return process;
}

// Lists the process on the target's seed; the target already carries the instruction.
CBaseProcess* ListOnTarget(CProcessTarget* target, CBaseProcess* process, int id) {
    return ListOnSeed(process, target->ShareSeed(), id);
}

// A running seed on a new target that carries the data and the instruction and that nobody else
// holds: the seed holds the target's only reference and the target none of the seed's, so the
// last process on the seed frees both, however it goes away.
CProcessSeed* NewSeedOnOwnTarget(void* data, int id) {
    auto* target = new CProcessTarget;
    target->SetData(data, 0);
    target->AssignInstruction(id);
    auto* seed = new CProcessSeed;
    seed->Assign(SEED_RUNNING, target);
    return seed;
}

// Binds the target to the scene and runs the move process on it.
CBaseProcess* StartMove(CProcessTarget* target, CSceneBase* scene, CNUISceneMoveProcess* move, int id) {
    target->SetData(scene, 0);
    target->AssignInstruction(nullptr, id);
    return ListOnTarget(target, move, id);
}

// The edge deltas of one move, left, top, right, bottom.
struct SEdgeDeltas {
    int left, top, right, bottom;
};

// The three motions of a slide change: the outgoing scene, the incoming scene and the content
// scroll, and whether the content that scrolls is the incoming scene's.
struct SSlideChangeMotion {
    SEdgeDeltas out, in, content;
    bool scrollsIncoming;
};

SSlideChangeMotion SlideChangeMotion(ESlideChangeSceneWay way, int w, int h) {
    switch (way) {
        case SLIDE_CHANGE_HORIZONTAL_FORWARD:
            return {{w, 0, 0, 0}, {0, 0, w, 0}, {-w, 0, -w, 0}, true};
        case SLIDE_CHANGE_VERTICAL_FORWARD:
            return {{0, h, 0, 0}, {0, 0, 0, h}, {0, -h, 0, -h}, true};
        case SLIDE_CHANGE_HORIZONTAL_BACK:
            return {{0, 0, -w, 0}, {-w, 0, 0, 0}, {w, 0, w, 0}, false};
        default:
            return {{0, 0, 0, -h}, {0, -h, 0, 0}, {0, h, 0, h}, false};
    }
}

// A new 16-bit picture holding the rectangle of the picture; null when it cannot be made.
M_DIB* CopyRect(M_DIB* picture, const tagRECT& rect) {
    auto* copy = new M_DIB{nullptr, 255, nullptr, nullptr};
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (!MDibCreate(copy, width, height, 16, 0)) {
        delete copy;
        return nullptr;
    }
    MBitBlt(copy, 0, 0, width, height, picture, rect.left, rect.top);
    return copy;
}

void FreePicture(M_DIB* picture) {
    if (picture) {
        MDibRelease(picture);
        delete picture;
    }
}

}  // namespace

CBaseProcess* CProcessFunctionApp::CreateProcessItem(int id) {
    switch (id) {
        case APP_PROCESS_STARTUP:
            return new CStartupProcess;
        case APP_PROCESS_CFG_AUTO_SAVE:
            return new CCfgAutoSaveProcess;
        case APP_PROCESS_SYS_POWER_MONITOR:
            return new CSysPowerMonitorProcess;
        case APP_PROCESS_DAYLIGHT_MONITOR:
            return new CProfileDaylightMonitorProcess;
        case APP_PROCESS_DATA_EXCHANGE:
            return new CDataExchangeProcess;
        case APP_PROCESS_ROUTE_SIMULATE:
            return new CRouteSimulateProcess;
        case APP_PROCESS_MAP_FETCH:
            return new CFetchMapProcess;
        case APP_PROCESS_MAP_MARCH:
            return new CMapMarchProcess;
        case APP_PROCESS_NAVI_CAR_ROUTE:
            return new CNavigationCarRouteProcess;
        case APP_PROCESS_NAVI_START_DETECT:
            return new CNavigationStartDetectProcess;
        case APP_PROCESS_ROUTE_DONE:
            return new CRouteDoneProcess;
        case APP_PROCESS_NAVI_KICK_OFF:
            return new CNaviKickOffModeProcess;
        case APP_PROCESS_GPS_INDICATE:
            return new CGPSIndicateProcess;
        case APP_PROCESS_GPS_BROADCAST:
            return new CGPSBroadcastProcess;
        case APP_PROCESS_GPS_TRACK_PLAY:
            return new CGPSTrackPlayProcess;
        case APP_PROCESS_GPS_TRACK_LOG:
            return new CGPSTrackLogProcess;
        case APP_PROCESS_GPS_TRIP_COMPUTER:
            return new CGPSTripComputerProcess;
        case APP_PROCESS_ROUTING_PATH:
            return new CRoutingPathProcess;
        case APP_PROCESS_GPS_IMITATION:
            return new CGPSImitationProcess;
        case APP_PROCESS_GPS_PROFILE_SWITCH:
            return new CGPSProfileSwitchProcess;
        case APP_PROCESS_ROUTE_SCALE_SPY:
            return new CRouteScaleSpyProcess;
        case APP_PROCESS_ROUTE_RAMP_DETECT:
            return new CRouteRampDetectProcess;
        case APP_PROCESS_ROUTE_ROAD_INFO:
            return new CRouteRoadInfoProcess;
        case APP_PROCESS_ROUTE_AWAY:
            return new CRouteAwayProcess;
        case APP_PROCESS_SUPERSEDE_ROUTE:
            return new CRoutingSupersedePathProcess;
        case APP_PROCESS_FOREGROUND_JOB:
            return new CForegroundJobProcess;
        case APP_PROCESS_SCENE_DETECT:
            return new CSceneDetectProcess;
        default:
            return nullptr;
    }
}

CBaseProcess* CProcessFunctionApp::InsertStdTargetProcess(CProcessTarget* target, int id,
                                                          _EGE_ProcessPriority priority) {
    if (!target || id == PROCESS_ID_RESERVED) {
        return nullptr;
    }
    target->AssignInstruction(nullptr, id);
    CBaseProcess* process = CreateProcessItem(id);
    if (!process) {
        return nullptr;
    }
    process->SetPriority(static_cast<unsigned char>(priority));
    return ListOnTarget(target, process, id);
}

CBaseProcess* CProcessFunctionApp::InsertEmbedTargetProcess(CProcessTarget* target, int id,
                                                            _EGE_ProcessPriority priority) {
    CBaseProcess* process = InsertStdTargetProcess(target, id, priority);
    if (process) {
        target->Release();
    }
    return process;
}

int CProcessFunctionApp::InsertStdSystemProcess(CBaseProcess* process, int id) {
    if (!process || id == 0) {
        return 0;
    }
    process->SetEndMode(PROCESS_END_SYSTEM);
    auto* seed = new CProcessSeed;
    seed->Assign(SEED_RUNNING);
    GiveSeed(process, seed);
    process->SetProcessID(id);
    return g_ProcessCore.InsertProcess(process, PROCESS_INSERT_BACK) ? 1 : 0;
}

int CProcessFunctionApp::InsertStdLocalProcess(CBaseProcess* parent, CProcessTarget* target, int id) {
    if (!parent || !target) {
        return 0;
    }
    CBaseProcess* child = CreateProcessItem(id);
    return child ? InsertStdLocalProcess(parent, child, target, id) : 0;
}

int CProcessFunctionApp::InsertStdLocalProcess(CBaseProcess* parent, CBaseProcess* child,
                                               CProcessTarget* target, int id) {
    if (!parent || !child || !target || parent == child) {
        return 0;
    }
    // Releasing deletes the previous local process: never the one being installed.
    if (parent->GetLocalProcess() != child) {
        parent->ReleaseLocal();
    }
    child->SetEndMode(PROCESS_END_LOCAL);
    parent->SetLocalProcess(child);
    child->SetOwner(parent);
    target->AssignInstruction(nullptr, id);
    child->SetProcessID(id);
    GiveSeed(child, target->ShareSeed());
    return 1;
}

int CProcessFunctionApp::InsertStdChildProcess(CBaseProcess* parent, CBaseProcess* child, int id) {
    if (!parent || !child || !parent->GetSeed()) {
        return 0;
    }
    child->SetEndMode(PROCESS_END_CHILD);
    child->SetOwner(parent);
    GiveSeed(child, parent->GetSeed()->Share());
    child->SetProcessID(id);
    return 1;
}

int CProcessFunctionApp::InitStdChildProcess(CBaseProcess* process, CProcessTarget* target, int id) {
    if (!process || !target) {
        return 0;
    }
    if (!process->GetSeed()) {
        process->SetSeed(new CProcessSeed);
    }
    CProcessSeed* seed = process->GetSeed();
    // The target takes over a reference of the seed, and the seed one of the target.
    target->AssignInstruction(seed->Share(), id);
    CProcessTarget* previous = seed->GetTarget();
    if (previous == target) {
        seed->Assign(SEED_RUNNING);
        return 1;
    }
    target->Share();
    seed->Assign(SEED_RUNNING, target);
    if (previous) {
        previous->Release();
    }
    return 1;
}

int CProcessFunctionApp::UpdateFuntion(int id) {
    if (CBaseProcess* process = g_ProcessCore.FindProcess(id, 1, 0)) {
        process->DoFunction();
    }
    return 1;
}

CBaseProcess* CProcessFunctionApp::RunSceneMoveEffect(CProcessTarget* target, CSceneBase* scene, int left,
                                                      int top, int right, int bottom, float duration) {
    if (!target || !scene) {
        return nullptr;
    }
    return StartMove(target, scene, new CNUISceneMoveProcess(left, top, right, bottom, duration),
                     CNUISceneMoveProcess::kProcessID);
}

CBaseProcess* CProcessFunctionApp::RunChildSceneMoveEffect(CProcessTarget* target, CSceneBase* scene,
                                                           int left, int top, int right, int bottom,
                                                           float duration) {
    if (!target || !scene) {
        return nullptr;
    }
    return StartMove(target, scene, new CNUIChildSceneMoveProcess(left, top, right, bottom, duration),
                     CNUIChildSceneMoveProcess::kProcessID);
}

void CProcessFunctionApp::RunSlideChangeSceneEffect(CProcessTarget* out, CProcessTarget* in,
                                                    CSceneBase* outScene, CSceneBase* inScene, int,
                                                    ESlideChangeSceneWay way, float duration) {
    if (!out || !in || !outScene || !inScene || way < SLIDE_CHANGE_HORIZONTAL_FORWARD ||
        way > SLIDE_CHANGE_VERTICAL_BACK) {
        return;
    }
    const SSlideChangeMotion motion = SlideChangeMotion(way, outScene->GetWidth(), outScene->GetHeight());
    const SEdgeDeltas& o = motion.out;
    const SEdgeDeltas& i = motion.in;
    const SEdgeDeltas& c = motion.content;
    CBaseProcess* first = RunSceneMoveEffect(out, outScene, o.left, o.top, o.right, o.bottom, duration);
    RunSceneMoveEffect(in, inScene, i.left, i.top, i.right, i.bottom, duration);
    // The content scroll reads its scene from its seed's target, so it runs on a target of its
    // own; the first move holds a share of that seed as its child seed, so that the scroll stops
    // (and jumps to its end) when the first move does.
    CProcessSeed* seed = NewSeedOnOwnTarget(motion.scrollsIncoming ? inScene : outScene,
                                            CNUIChildSceneMoveProcess::kProcessID);
    if (first) {
        first->ReleaseChild(SEED_STOPPED);
        first->SetChildSeed(seed->Share());
    }
    CBaseProcess* scroll =
        ListOnSeed(new CNUIChildSceneMoveProcess(c.left, c.top, c.right, c.bottom, duration), seed,
                   CNUIChildSceneMoveProcess::kProcessID);
    if (scroll) {
        scroll->SetOwner(first);
    }
}

void CProcessFunctionApp::RunSlideEffect(M_DIB* from, M_DIB* to, tagRECT* rect, int direction) {
    CSceneBase* root = CSceneBase::Find(kRootSceneID);
    if (!from || !to || !rect || !root || rect->right <= rect->left || rect->bottom <= rect->top) {
        return;
    }
    M_DIB* fromCopy = CopyRect(from, *rect);
    M_DIB* toCopy = CopyRect(to, *rect);
    if (!fromCopy || !toCopy) {
        FreePicture(fromCopy);
        FreePicture(toCopy);
        return;
    }
    auto* slide = new CNSlidePagePresentProcess(rect->bottom - rect->top,
                                                static_cast<CNSlideDibEffectProcess::ESlideWay>(direction),
                                                root, kSlideEffectSeconds);
    slide->Insert(fromCopy);
    slide->Insert(toCopy);
    slide->SetTargetDib(root->GetBackBuffer(), 0);
    slide->SetDestRect(rect);
    slide->SetPriority(PROCESS_PRIORITY_URGENT);
    ListOnSeed(slide, NewSeedOnOwnTarget(nullptr, CNSlideDibEffectProcess::kProcessID),
               CNSlideDibEffectProcess::kProcessID);
}
