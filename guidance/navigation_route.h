#pragma once
// Route following: for every position fix the navigation processes run the steps of
// CNavigationRoute over the navigation data: match the car to a road, publish the matched road,
// analyse the next turn and the distance to the next stop, give the stop and turn prompts through
// the active voice player, feed the map centre, and give the reminders (speed, favourite places,
// speed cameras, toll stations and rest areas). Off-route detection is CNavigationRouteAway
// (guidance/route_away.h), run by a process of its own over the same data.
//
// The navigation data (SNaviCtrlData, controlled by CNaviCtrl) is part of the application's core
// data; the records it links to (configuration, navigation mode, map centre) belong to the
// application too. Everything here runs on the frame thread. A fix holds route control's plan
// lock from the first step to the last, so that planning on the routing thread never swaps the
// legs under a fix that reads them.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "guidance/map_matching.h"
#include "guidance/map_matching_map.h"
#include "guidance/next_turn_info.h"
#include "guidance/route_line.h"
#include "guidance/route_planning_map.h"

class CPlaySoundNaviBond;
class CRouteCtrl;
struct SGisObject;
struct SRoutingPath;

// A heading, direction or time that is not known.
constexpr uint32_t kNaviUnknown = 0xFFFFFFFF;

// The map reads of route following: the matcher's, guidance's and route control's, and whether a
// road layer may be routed on. The map engine facade implements it.
class INavigationMap : public IRoutePlanningMap, public IMapMatchingMap {
public:
    using IGuidanceMap::GetSLineByID_StaticBuffer;
    using IGuidanceMap::GetSLineObjectByID;
    // 1 when roads of layer may be routed on.
    virtual int IsSLineRoutable(int layer) = 0;
};

// What route following reads of the application's system configuration.
struct SNaviSystemConfig {
    uint8_t voiceGuidance = 1;        // 0: no prompts
    uint8_t offRouteCheck = 1;        // 0: never reroute
    uint8_t followUpPrompt = 1;       // 0: no "then" prompts
    uint8_t facilities = 0;           // non-zero: the first freeway facility ahead is the next point
    uint16_t offRouteTolerance = 35;  // metres; set to 35 on every fix
};

// The application's navigation mode record, as far as route following uses it.
struct SNaviModeRecord {
    static constexpr int kSpeedCameraStateBytes = 32;

    uint8_t rerouteRequested = 0;  // set by the off-route handling; cleared by a successful planning run
    uint32_t routeSimulation = 0;  // non-zero while a simulated drive track exists
    uint32_t speedCameraResult = 0;
    uint8_t speedCameraState[kSpeedCameraStateBytes] = {};  // the voice player's own memory
};

// The map centre that the map motion moves to; route following fills it while the map follows
// the car.
struct SMapCentreRecord {
    uint8_t valid = 0;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t heading = 0;  // degrees counter-clockwise from north
    float speed = 0;       // km/h
};

// The current fix, written by the application from each processed GPS record.
struct SNaviFix {
    int32_t x = 0;
    int32_t y = 0;
    uint16_t speed = 0;     // km/h
    uint16_t heading = 0;   // 360 minus the course: degrees counter-clockwise from north
    uint8_t validity = 0;   // 'A' valid, 'V' not valid
    uint32_t accuracy = 0;  // metres; 0 unknown
};

// The road the car is matched to, published for the other steps, the painters and the panel.
struct SMatchedRoad {
    uint32_t road = kNoTopologyId;
    uint32_t targetNode = kNoTopologyId;  // the node the car drives towards
    tagPOINT point{};
    uint32_t segment = 0;
    uint32_t heading = kNaviUnknown;  // degrees
    SGisObject* object = nullptr;     // valid until the next fix

    void Clear() { *this = SMatchedRoad(); }
};

// A next turn as the next-turn facts name it: the node before it and the road after it (none at
// the end of the leg). Voice nodes ahead of the turn come and go; the turn stays the same.
struct SAnnouncedTurn {
    bool announced = false;
    tagPOINT nodeBefore{};
    uint32_t roadAfter = kNoTopologyId;

    bool Names(const tagPOINT& before, uint32_t after) const {
        return announced && nodeBefore.x == before.x && nodeBefore.y == before.y && roadAfter == after;
    }
};

// What route following remembers from one fix to the next, whichever process runs it.
struct SFollowMemory {
    uint32_t lastValidHeading = kNaviUnknown;
    uint32_t lastRoad = kNoTopologyId;  // the road matched last, its direction choice and heading
    uint32_t lastDirection = kNaviUnknown;
    uint32_t lastRoadHeading = kNaviUnknown;
    uint32_t directionChanges = 0;  // fixes in a row that chose the other direction
    uint8_t lastValidity = 'X';     // of the previous fix; 'X': none yet
    uint32_t lastOnRouteTime = 0;   // MGetTickCount ms the car was last on a road of the route
    SAnnouncedTurn lastFarTurnAnnounced;  // the turn of the last far-turn distance prompt
};

// The search and history settings of one fix, by the speed and the accuracy of the fix.
struct SStickyRoadParams {
    int32_t range;           // of the road search (metres)
    int32_t evaluation;      // candidate distance limit: 9 x this in planar units
    int weight;              // percent of each score that enters the history
    int window;              // scores summed per history record
    int32_t eraseThreshold;  // planar units
};
// The accuracy is capped at kMaxAccuracy metres: a wilder value only widens the search.
constexpr uint32_t kMaxAccuracy = 10000;
SStickyRoadParams StickyRoadParams(uint16_t speed, uint32_t accuracy);

// The links of the navigation data, set once by the application.
struct SNaviLinks {
    SNaviModeRecord* naviMode = nullptr;
    INavigationMap* mapEngine = nullptr;
    CRouteCtrl* routeCtrl = nullptr;
    SNaviSystemConfig* config = nullptr;
    CPlaySoundNaviBond* voicePlayer = nullptr;
};

// The navigation data shared by route following, map matching and the next-turn analysis.
struct SNaviCtrlData {
    static constexpr int kSharedBlockBytes = 280;
    static constexpr int kCrossingBufferBytes = 512;

    SNaviCtrlData();

    uint8_t sharedBlock[kSharedBlockBytes];  // cleared by ResetNaviData; read by the display
    SNaviFix fix;
    CStickyPathRank stickyPathRank;
    CVoiceNavigation voiceNavigation;  // linked to leg 0 before every fix
    SNextTurnInfo turnInfo;
    int32_t arrivalDistance = 0;  // metres, never negative
    // The car reached the last target, which ended the route; cleared once a route is followed
    // again and by ResetNaviData.
    uint8_t destinationReached = 0;
    SMatchedRoad matched;
    uint8_t nextTurnValid = 0;
    uint32_t goodMatch = 0;  // the matched candidate's score is not negative
    uint8_t crossingBuffers[2][kCrossingBufferBytes];
    CRouteLineTurn routeLineTurn;
    SFollowMemory memory;

    // Links.
    CRouteCtrl* routeCtrl[2] = {};
    SNaviSystemConfig* config = nullptr;
    CPlaySoundNaviBond* voicePlayer = nullptr;
    INavigationMap* mapEngine = nullptr;
    SNaviModeRecord* naviMode = nullptr;

    void ResetNavigatorData() { ResetTurnInfo(&turnInfo); }
    // The voice player when one is linked and voice guidance is on, else null.
    CPlaySoundNaviBond* SpeakingPlayer() const;
    bool SimulationRuns() const { return naviMode && naviMode->routeSimulation != 0; }
    bool MatchedRoadRoutable() const;
    void ClearCrossingBuffers();
    // Route control, map engine, configuration and navigation mode record are linked.
    bool IsLinked() const { return routeCtrl[0] && mapEngine && config && naviMode; }
};

// The control object over the navigation data.
class CNaviCtrl : public SNaviCtrlData {
public:
    // Route control in both slots; the turn list reads it too.
    void LinkRouteCtrl(CRouteCtrl* routeCtrl);
    // The shared block, the fix, the matched road, both buffers, the next-turn facts and the
    // arrival at the destination cleared.
    void ResetNaviData();
};

// Stores the application's records, map engine, route control and active voice player in the
// navigation data; nothing for null data.
void SYSLIB_LinkNaviCtrl(CNaviCtrl* data, const SNaviLinks& links);

// The pair of records a navigation process works on.
struct SNaviDataPair {
    SMapCentreRecord* mapCentre;
    SNaviCtrlData* navi;
};

class CNavigationRoute {
public:
    CNavigationRoute() { Init(); }
    virtual ~CNavigationRoute() = default;

    virtual SNaviDataPair GetData() = 0;

    // Clears the step state.
    void Init();
    // Set by the owning process: the map centre follows the car.
    void SetFollowVehicle(bool follow) { m_followVehicle = follow; }

    // One fix, as the navigation processes run it: links the analyser to leg 0, resets the
    // next-turn facts, then the steps below in their order. Nothing without route control or map.
    void FollowFix();

    void StickyRoad();
    void StickyRoad_Assign();
    void StickyRoad_Clearup();
    void RouteAnalyze();
    void RouteResult();
    void RouteResult_VoicePresent() {}
    void RouteResult_StopApproach() {}
    void RouteResult_MapPresent();
    void RouteResult_VoiceReminder();

    bool IsMatched() const { return m_step.matched; }
    bool IsOnRoute() const { return m_step.onRoute; }
    bool IsStopped() const { return m_step.stopped; }
    bool IsMoving() const { return m_step.moving; }

private:
    struct SStep {
        bool matched = false;
        tagPOINT point{};
        uint32_t roadHeading = kNaviUnknown;
        float distance = 0;  // planar units from the fix to the road
        uint32_t targetNode = kNoTopologyId;
        uint32_t road = kNoTopologyId;
        uint32_t segment = 0;
        SGisObject* object = nullptr;
        bool goodMatch = false;
        bool moving = false;
        bool onRoute = false;
        bool stopped = false;
    };
    // What one search and evaluation of roads around the fix used.
    struct SSearch {
        int32_t range;
        int32_t evaluation;
        int32_t rankHeading;
    };

    SSearch FindCandidates(CStickyPathRank& matcher, SSearch search);
    void UpdateMotion(SNaviCtrlData& d, int32_t* rankHeading, int32_t* lockHeading);
    void TakeCandidate(SNaviCtrlData& d, const SStickyPathInfo& candidate);
    uint32_t SmoothedDirection(SNaviCtrlData& d, const SStickyPathInfo& candidate);
    void AdjustStandingHeading(SNaviCtrlData& d);
    bool GiveStopPrompts(SNaviCtrlData& d);
    void GiveTurnPrompts(SNaviCtrlData& d);
    void FillMapCentre(SMapCentreRecord* centre, const SNaviFix& fix, uint32_t heading) const;

    SStep m_step;
    bool m_followVehicle = false;
};
