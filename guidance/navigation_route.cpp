/*
 * Turns a position fix into a matched road, a next turn, voice prompts and a map centre. FollowFix
 * drives the steps: StickyRoad fills m_step, StickyRoad_Assign copies it into the shared
 * navigation data, and the analysis and prompt steps read that copy, so their order matters. A fix
 * without a match goes through StickyRoad_Clearup instead, which wipes the published results.
 * m_step is rebuilt for each fix, while SFollowMemory, the matcher and route control's watch
 * record carry headings, history and prompt stages on to later fixes.
 */
#include "guidance/navigation_route.h"

#include <algorithm>
#include <cstring>

#include "foundation/geodesic.h"
#include "guidance/lanes.h"
#include "guidance/play_sound_navi_bond.h"
#include "guidance/route_ctrl.h"
#include "guidance/route_plan.h"
#include "mapengine/database/gis_object.h"

namespace {

constexpr uint16_t kOffRouteTolerance = 35;  // metres
constexpr uint16_t kMovingAbove = 4;         // km/h
constexpr float kStandingBeyond = 500;       // metres from the last car position
constexpr int32_t kWidenedSearchRange = 2000;
constexpr int kWidening = 10;
constexpr float kLonelyCandidateBeyond = 100;  // planar units
constexpr int kFoundRoadsHeld = CStickyPathRank::kMaxFoundRoads;
constexpr int kErasedWindow = 5;
constexpr uint16_t kDirectionKeptUpTo = 20;  // km/h
constexpr uint32_t kDirectionTakenOnFix = 6;
constexpr int kHeadingJumpAbove = 90;
constexpr float kPastDestinationBeyond = 20;  // metres

// Stop prompts.
constexpr int32_t kArrivedUpTo = 19;
constexpr int32_t kNearFrom = 180;
constexpr int32_t kNearTo = 249;
constexpr uint8_t kStopFirst = 1;
constexpr uint8_t kStopNear = 2;
constexpr uint8_t kStopArrived = 3;

constexpr uint32_t kFarTurnAbove = 600;  // metres

// A position is set when both coordinates are non-zero.
bool NonZero(int32_t x, int32_t y) {
    return x != 0 && y != 0;
}

bool HasCoordinates(const SNaviFix& fix) {
    return NonZero(fix.x, fix.y);
}

int32_t AsSigned(uint32_t value) {
    return static_cast<int32_t>(value);
}

}  // namespace

// Accuracy sets how wide to search, speed how much history to use. Accuracy 10 at 50 km/h gives
// range 70, evaluation 80, erase threshold 10, window 5 and weight 30.
SStickyRoadParams StickyRoadParams(uint16_t speed, uint32_t accuracy) {
    // Capping before the cast keeps a huge unsigned value from turning negative, and leaves room
    // for the later multiplication of the range by ten.
    const int32_t a = static_cast<int32_t>(std::min(accuracy, kMaxAccuracy));
    SStickyRoadParams p{};
    // Unknown accuracy searches wider (80) than a known accuracy of 1 to 14 metres (61 to 74).
    if (a == 0) {
        p.range = 80;
        p.evaluation = 90;
    } else if (a <= 14) {
        p.range = a + 60;
        p.evaluation = a + 70;
    } else {
        p.range = a + 85;
        p.evaluation = a + 95;
    }
    if (speed > 40) {
        p.eraseThreshold = 10;
        p.window = 5;
    } else if (speed > 20) {
        p.eraseThreshold = 15;
        p.window = 10;
    } else {
        p.eraseThreshold = 30;
        p.window = 30;
    }
    const int32_t r = p.range;
    if ((speed >= 16 && r <= 30) || r <= 35) {
        p.weight = 100;
    } else {
        p.weight = r <= 45 ? 80 : r <= 55 ? 60 : r <= 65 ? 40 : 30;
    }
    return p;
}

SNaviCtrlData::SNaviCtrlData() {
    std::memset(sharedBlock, 0, sizeof(sharedBlock));
    ClearCrossingBuffers();
    ResetTurnInfo(&turnInfo);
}

CPlaySoundNaviBond* SNaviCtrlData::SpeakingPlayer() const {
    return voicePlayer && config && config->voiceGuidance ? voicePlayer : nullptr;
}

// True also proves that matched.object is not null, which the speed reminder relies on when it
// reads the layer.
bool SNaviCtrlData::MatchedRoadRoutable() const {
    return matched.object && mapEngine && mapEngine->IsSLineRoutable(matched.object->layer);
}

void SNaviCtrlData::ClearCrossingBuffers() {
    std::memset(crossingBuffers, 0, sizeof(crossingBuffers));
}

void CNaviCtrl::LinkRouteCtrl(CRouteCtrl* ctrl) {
    routeCtrl[0] = ctrl;
    routeCtrl[1] = ctrl;
    routeLineTurn.SetRouteCtrl(ctrl);
}

// The follow memory, the matcher with its history, the links and the arrival distance are not
// touched.
void CNaviCtrl::ResetNaviData() {
    std::memset(sharedBlock, 0, sizeof(sharedBlock));
    fix = SNaviFix();
    matched.Clear();
    ClearCrossingBuffers();
    ResetNavigatorData();
    destinationReached = 0;
}

void SYSLIB_LinkNaviCtrl(CNaviCtrl* data, const SNaviLinks& links) {
    if (!data) {
        return;
    }
    data->naviMode = links.naviMode;
    data->mapEngine = links.mapEngine;
    data->LinkRouteCtrl(links.routeCtrl);
    data->config = links.config;
    data->voicePlayer = links.voicePlayer;
}

void CNavigationRoute::Init() {
    m_step = SStep();
}

void CNavigationRoute::FollowFix() {
    SNaviCtrlData* d = GetData().navi;
    if (!d || !d->IsLinked()) {
        return;
    }
    CRouteCtrl& ctrl = *d->routeCtrl[0];
    // Taken before the first leg is read and held until the function returns, so the leg pointers
    // used by all steps belong to one plan.
    auto planLock = ctrl.LockPlan();
    d->voiceNavigation.SetMapEngine(d->mapEngine);
    // Linked anew on each fix, because planning may have replaced the legs since the last one.
    d->voiceNavigation.SetRoutingPath(ctrl.GetNavigatorResult(0));
    d->voiceNavigation.SetNextLegFollows(ctrl.GetNavigatorResult(1) != nullptr);
    // Without a leg the flag stays set, so an arrival remains visible after its route has ended.
    if (ctrl.GetNavigatorResult(0)) {
        d->destinationReached = 0;
    }
    // Must come before matching: a fix that finds no road or no turn then hands empty facts to the
    // reminders, not those of the previous fix.
    d->ResetNavigatorData();
    StickyRoad();
    if (m_step.matched) {
        StickyRoad_Assign();
        RouteAnalyze();
        if (d->nextTurnValid) {
            RouteResult();
            RouteResult_VoicePresent();
        }
        RouteResult_MapPresent();
    } else {
        StickyRoad_Clearup();
    }
    RouteResult_VoiceReminder();
}

// Works in three speed bands. Above 4 km/h the fix's heading serves both ranking and lock; from 1
// to 4 km/h ranking falls back on the last heading taken while moving and the lock gets none; at 0
// the same holds and the car may count as stopped. At 3 km/h it is therefore neither moving nor
// stopped.
void CNavigationRoute::UpdateMotion(SNaviCtrlData& d, int32_t* rankHeading, int32_t* lockHeading) {
    const SNaviFix& fix = d.fix;
    SFollowMemory& memory = d.memory;
    *lockHeading = kNoHeading;
    if (fix.speed > kMovingAbove) {
        *rankHeading = *lockHeading = fix.heading;
        m_step.moving = true;
        m_step.stopped = false;
        memory.lastValidHeading = fix.heading;
    } else if (fix.speed >= 1) {
        *rankHeading = AsSigned(memory.lastValidHeading);
        m_step.stopped = false;
    } else {
        *rankHeading = AsSigned(memory.lastValidHeading);
        // The first fix, and the first valid one after a loss of reception, do not count as
        // standing, so the map centre is still brought up to date.
        const bool fixRegained = memory.lastValidity == 'V' && fix.validity == 'A';
        m_step.stopped = !fixRegained && memory.lastValidity != 'X';
        // This is still the position stored by an earlier fix, since the car position is set later
        // in the steps. A jump of more than 500 metres from it cancels the stop.
        const tagPOINT car = d.routeCtrl[0]->GetCarPosition();
        if (DistLoLa_WGS84_Haversine({fix.x, fix.y}, car) > kStandingBeyond) {
            m_step.stopped = false;
        }
    }
    // Stored last, because the test for a regained fix needs the previous value.
    memory.lastValidity = fix.validity;
}

// Searches in growing circles until a road turns up: a range of 70 is followed by 700 and then
// 2000. The returned settings are the ones finally used, and the caller must pass them on to the
// ranking and the route match.
CNavigationRoute::SSearch CNavigationRoute::FindCandidates(CStickyPathRank& matcher, SSearch search) {
    const int firstFound = matcher.FindLine(search.range);
    int found = firstFound;
    if (found == 0) {
        // Once the near search fails, the heading is dropped and the roads are ranked by distance
        // and class alone.
        search.rankHeading = kNoHeading;
        search.evaluation = kWidening * search.range;
        found = matcher.FindLine(kWidening * search.range);
        if (found == 0) {
            found = matcher.FindLine(kWidenedSearchRange);
        }
    }
    // A lone road gets the widest limit, so that evaluation does not discard the sole result for
    // being far away.
    if (found == 1) {
        search.evaluation = kWidenedSearchRange;
    }
    matcher.EvaluateStickyPathResult(search.evaluation);
    // A single road farther off may hide a nearer one the first search missed: look wider.
    if (firstFound == 1 && matcher.GetCandidateCount() == 1 &&
        matcher.GetCandidate(0)->distance > kLonelyCandidateBeyond) {
        int32_t radius = 5 * search.range;
        // A result that fills the store may have been cut short, so the radius is reduced: range
        // 70 searches 350 first, then 140.
        if (matcher.FindLine(radius) == kFoundRoadsHeld) {
            radius = 2 * search.range;
            matcher.FindLine(radius);
        }
        search.evaluation = radius;
        matcher.EvaluateStickyPathResult(radius);
    }
    return search;
}

// Keeps the car from flipping round on the same road at up to 20 km/h. Five opposite choices in a
// row are ignored and the sixth is taken; one fix that agrees with the kept direction starts the
// count again. A new road or a higher speed takes the candidate's direction at once.
uint32_t CNavigationRoute::SmoothedDirection(SNaviCtrlData& d, const SStickyPathInfo& candidate) {
    SFollowMemory& memory = d.memory;
    uint32_t direction = candidate.direction;
    if (candidate.road != memory.lastRoad || d.fix.speed > kDirectionKeptUpTo ||
        direction == memory.lastDirection) {
        memory.directionChanges = 0;
    } else if (++memory.directionChanges < kDirectionTakenOnFix) {
        direction = memory.lastDirection;
    } else {
        memory.directionChanges = 0;
    }
    memory.lastRoad = candidate.road;
    // Stores the direction returned, not the candidate's, so the next fix is compared with the one
    // in use.
    memory.lastDirection = direction;
    return direction;
}

void CNavigationRoute::TakeCandidate(SNaviCtrlData& d, const SStickyPathInfo& candidate) {
    m_step.matched = true;
    m_step.goodMatch = candidate.score >= 0;
    m_step.point = candidate.nearest;
    m_step.road = candidate.road;
    m_step.object = candidate.object;
    m_step.distance = candidate.distance;
    m_step.segment = static_cast<uint32_t>(candidate.segment);
    const SStickyNodeInfo& node = candidate.nodes[SmoothedDirection(d, candidate) ? 1 : 0];
    const uint32_t heading = static_cast<uint32_t>(node.heading);
    const uint32_t previous = d.memory.lastRoadHeading;
    // A turn of more than 90 degrees is held back for one fix. With 10 before and 190 now, 10 is
    // published but 190 is remembered, so a second fix at 190 passes.
    const bool jumped = previous != kNaviUnknown &&
                        CStickyPathRank::angled(AsSigned(heading), AsSigned(previous)) > kHeadingJumpAbove;
    m_step.roadHeading = jumped ? previous : heading;
    d.memory.lastRoadHeading = heading;
    m_step.targetNode = node.node;
}

void CNavigationRoute::StickyRoad() {
    SNaviCtrlData& d = *GetData().navi;
    CStickyPathRank& matcher = d.stickyPathRank;
    m_step = SStep();
    d.config->offRouteTolerance = kOffRouteTolerance;
    const SStickyRoadParams params = StickyRoadParams(d.fix.speed, d.fix.accuracy);

    const SStickyPathInfo* previousBest = matcher.GetBestStickyPath();
    // Read before the new search replaces the candidates, and kept as an id because the record
    // behind the pointer may be overwritten.
    const uint32_t previousBestRoad = previousBest ? previousBest->road : kNoTopologyId;
    matcher.SetMapEngine(d.mapEngine);
    if (const SRoutingPath* leg = d.routeCtrl[0]->GetNavigatorResult(0)) {
        matcher.SetRoute(leg);
    }
    matcher.SetPosition({d.fix.x, d.fix.y});
    m_step.moving = false;
    int32_t rankHeading = kNoHeading;
    int32_t lockHeading = kNoHeading;
    UpdateMotion(d, &rankHeading, &lockHeading);

    const SSearch search = FindCandidates(matcher, {params.range, params.evaluation, rankHeading});
    // Unknown unless the car moves faster than 4 km/h, so the route match refuses roads for their
    // angle only while moving.
    matcher.SetLockHeading(lockHeading);
    // The route match refuses roads beyond nine times this value, so it needs the evaluation
    // really used. After a widening from 70 to 700 the limit is 6300 planar units; the original 80
    // would refuse roads beyond 720.
    matcher.SetEvaluateDistance(search.evaluation);
    matcher.P2_SetAngleDiff(d.fix.speed);
    matcher.Rank(search.rankHeading);
    const bool erased = matcher.EraseIntersectionPath(previousBestRoad, params.eraseThreshold) != 0;
    matcher.AssortRank(erased ? kErasedWindow : params.window, 0, params.weight, 0);
    SStickyPathInfo* best = matcher.GetBestStickyPath();
    // The lock must be settled before the route match below, which takes a different path while
    // locked.
    matcher.P2_SetLockMode(best, d.fix.speed, 0);

    // A road of the route is preferred to a better ranked one off it. Failing that, the lock's
    // road is used while locked, and otherwise the best ranked.
    SStickyPathInfo* candidate = matcher.GetStickyRoutePath();
    m_step.onRoute = candidate != nullptr;
    if (!candidate) {
        candidate = matcher.GetLock().locked ? matcher.GetLock().candidate : best;
    }
    // Without a map object the step stays unmatched and FollowFix clears the published road.
    if (candidate && candidate->object) {
        TakeCandidate(d, *candidate);
    }
}

void CNavigationRoute::StickyRoad_Assign() {
    SMatchedRoad& matched = GetData().navi->matched;
    matched.road = m_step.road;
    matched.targetNode = m_step.targetNode;
    matched.point = m_step.point;
    matched.segment = m_step.segment;
    matched.heading = m_step.roadHeading;
    matched.object = m_step.object;
}

void CNavigationRoute::FillMapCentre(SMapCentreRecord* centre, const SNaviFix& fix, uint32_t heading) const {
    centre->valid = 1;
    centre->x = fix.x;
    centre->y = fix.y;
    centre->heading = heading;
    centre->speed = static_cast<float>(fix.speed);
}

// Falls back on the raw fix for the map centre and the car position. A fix without coordinates
// leaves both where they were.
void CNavigationRoute::StickyRoad_Clearup() {
    const SNaviDataPair pair = GetData();
    SNaviCtrlData& d = *pair.navi;
    d.nextTurnValid = 0;
    d.matched.Clear();
    d.arrivalDistance = 0;
    d.goodMatch = 0;
    d.ClearCrossingBuffers();
    if (!HasCoordinates(d.fix)) {
        return;
    }
    if (m_followVehicle && !m_step.stopped && pair.mapCentre) {
        // Before the car has first moved, the fix's own heading is stored as the last valid one,
        // and later slow fixes will rank with it.
        if (d.memory.lastValidHeading == kNaviUnknown) {
            d.memory.lastValidHeading = d.fix.heading;
        }
        FillMapCentre(pair.mapCentre, d.fix, d.memory.lastValidHeading);
    }
    d.routeCtrl[0]->SetCarPosition({d.fix.x, d.fix.y});
}

// At walking pace the fix's heading says little, so the heading comes from the route: each node
// record pairs a node with the heading of driving towards it, and the one for the analyser's
// current node is taken.
void CNavigationRoute::AdjustStandingHeading(SNaviCtrlData& d) {
    const SStickyPathInfo* candidate = d.stickyPathRank.GetStickyPathApplicant(d.matched.road);
    if (!candidate) {
        return;
    }
    for (const SStickyNodeInfo& node : candidate->nodes) {
        if (node.node == d.turnInfo.currentNode) {
            d.matched.heading = static_cast<uint32_t>(node.heading);
            return;
        }
    }
}

// Publishes the next turn and arrival distance, and ends by moving the car position to the matched
// point, from which the next standing fix is measured.
void CNavigationRoute::RouteAnalyze() {
    SNaviCtrlData& d = *GetData().navi;
    CRouteCtrl& ctrl = *d.routeCtrl[0];
    d.goodMatch = m_step.goodMatch;
    d.nextTurnValid = 0;
    const SRoutingPath* leg = ctrl.GetNavigatorResult(0);
    int arrival = 0;
    if (m_step.onRoute && leg) {
        d.nextTurnValid = static_cast<uint8_t>(
            d.voiceNavigation.GetNextTurnInfo(d.matched.point, d.matched.road, &d.turnInfo,
                                              static_cast<int>(d.matched.segment), d.config->facilities));
    }
    if (d.nextTurnValid) {
        arrival = d.voiceNavigation.GetArriveDistance(d.matched.point, d.matched.road,
                                                      static_cast<int>(d.matched.segment));
        SRouteWatch& watch = ctrl.Watch();
        // Has to be tested before the assignment below overwrites the mark.
        if (watch.nextVoiceNode == kNoTopologyId) {
            d.memory.lastFarTurnAnnounced = SAnnouncedTurn();  // planning started the prompts afresh
        }
        watch.nextVoiceNode = d.turnInfo.voiceNode;
        // Published without negatives, while the raw value is kept for the tests that follow.
        d.arrivalDistance = std::max(arrival, 0);
        // On the leg's last road with no distance left, a car more than 20 metres from the end
        // point has driven past it. Dropping the turn silences stop and turn prompts.
        if (arrival < 1 && d.matched.road == leg->end.road &&
            DistLoLa_WGS84_Haversine(d.matched.point, leg->end.snapped) > kPastDestinationBeyond) {
            d.nextTurnValid = 0;
        }
    }
    // The leg cannot be null here, because nextTurnValid is set only when there is one.
    if (d.nextTurnValid && !m_step.stopped && !m_step.moving && arrival < AsSigned(leg->totalLength)) {
        AdjustStandingHeading(d);
    }
    if (NonZero(d.matched.point.x, d.matched.point.y)) {
        ctrl.SetCarPosition(d.matched.point);
    }
}

// Returns true just for the arrival, which replaces the turn prompts of this fix; the other stages
// let them follow. The stage only rises: first seen at 900 metres gives stage 1, 230 gives 2 and
// 15 gives 3. A stop first seen at 200 starts at stage 2 and never gets stage 1.
bool CNavigationRoute::GiveStopPrompts(SNaviCtrlData& d) {
    CRouteCtrl& ctrl = *d.routeCtrl[0];
    SRouteWatch& watch = ctrl.Watch();
    if (GetNavModeStopBmpIndex(d.turnInfo.endName) == -1 || watch.stopStage == kStopArrived) {
        return false;
    }
    const SROUTINGNODE_DATA* target = ctrl.GetTargetNode(0);
    const tagPOINT approach = d.turnInfo.preTurnPos;
    // 0 when there is no target or no approach point to judge the side from.
    const uint8_t side =
        target && NonZero(approach.x, approach.y)
            ? static_cast<uint8_t>(GetSubDirection(target->point.snapped, approach, target->point.given))
            : 0;
    // Counted before the target is deleted below, since the arrival flag still depends on it.
    const int viaPoint = ctrl.GetTargetCount() != 1;
    const int32_t distance = d.arrivalDistance;
    uint8_t stage = 0;
    if (distance <= kArrivedUpTo) {
        stage = kStopArrived;
    } else if (distance >= kNearFrom && distance <= kNearTo && watch.stopStage <= kStopFirst) {
        stage = kStopNear;
    } else if (watch.stopStage == 0) {
        stage = kStopFirst;
    } else {
        return false;
    }
    if (CPlaySoundNaviBond* player = d.SpeakingPlayer()) {
        player->Sound_VoiceEnd_NextTurnDist(viaPoint, side, stage, static_cast<uint32_t>(distance));
    }
    // Advances even when no player speaks, so turning voice guidance on later does not bring back
    // earlier stages, and arrival ends the route with prompts off too.
    watch.stopStage = stage;
    if (stage != kStopArrived) {
        return false;
    }
    // A simulated drive keeps its target and route.
    if (!d.SimulationRuns()) {
        d.destinationReached = viaPoint ? 0 : 1;
        ctrl.DeleteRouteNode(1, 0);  // the last target ends the route
    }
    return true;
}

void CNavigationRoute::GiveTurnPrompts(SNaviCtrlData& d) {
    CPlaySoundNaviBond* player = d.SpeakingPlayer();
    if (!player) {
        return;
    }
    const SNextTurnInfo& info = d.turnInfo;
    const uint8_t layer = d.matched.object ? d.matched.object->layer : 0;
    // The distance of a far turn, once for each turn: a voice node short of the turn that the car
    // passes on the way does not name the turn again.
    SAnnouncedTurn& announced = d.memory.lastFarTurnAnnounced;
    // Rounded down to full hundreds when spoken: 1234 becomes 1200. The turn is marked as
    // announced only here, so one met while guidance was off can still be announced later.
    if (info.turnDistance > kFarTurnAbove && !announced.Names(info.preTurnPos, info.turnOutRoad)) {
        player->Sound_NaviResult_NextTurnDist(info.turnRecord, info.turnOutRoad,
                                              info.turnDistance / 100 * 100, layer);
        announced = SAnnouncedTurn{true, info.preTurnPos, info.turnOutRoad};
    }
    player->Sound_NaviResult(info.voiceRecord, info.turnOutRoad, layer, info.currentRoad);
    if (info.followPrompt != kFollowPromptNone && d.config->followUpPrompt) {
        player->Sound_NaviResult_Follow(info.followRecord, layer);
    }
}

void CNavigationRoute::RouteResult() {
    SNaviCtrlData& d = *GetData().navi;
    if (!GiveStopPrompts(d)) {
        GiveTurnPrompts(d);
    }
    // The turn list is brought up to date whichever prompts were given.
    d.routeLineTurn.RouteResultOutput_TurnByTurn(d.matched.road);
}

void CNavigationRoute::RouteResult_MapPresent() {
    const SNaviDataPair pair = GetData();
    if (!m_followVehicle || m_step.stopped || !pair.mapCentre) {
        return;
    }
    const SNaviCtrlData& d = *pair.navi;
    const uint32_t lastValid = d.memory.lastValidHeading;
    // Starts from the raw fix, which stays in place when the match has a negative score. Unlike
    // StickyRoad_Clearup, the fallback heading is not stored.
    FillMapCentre(pair.mapCentre, d.fix, lastValid != kNaviUnknown ? lastValid : d.fix.heading);
    if (m_step.goodMatch) {
        pair.mapCentre->x = d.matched.point.x;
        pair.mapCentre->y = d.matched.point.y;
        pair.mapCentre->heading = d.matched.heading;
    }
}

// Also runs for unmatched fixes, where the cleared road skips the speed and camera prompts but
// favourite places are still checked.
void CNavigationRoute::RouteResult_VoiceReminder() {
    SNaviCtrlData& d = *GetData().navi;
    CPlaySoundNaviBond* player = d.SpeakingPlayer();
    if (!player) {
        return;
    }
    const bool roadMatched = d.matched.road != kNoTopologyId;
    if (roadMatched && d.MatchedRoadRoutable() && !d.SimulationRuns()) {
        player->Sound_Speed(d.fix.speed, d.matched.object->layer);
    }
    if (HasCoordinates(d.fix)) {
        const tagPOINT position{d.fix.x, d.fix.y};
        player->Sound_MyPOI(position);
        // A published road always has its object, since StickyRoad accepts no candidate without
        // one.
        if (roadMatched) {
            d.naviMode->speedCameraResult = static_cast<uint32_t>(
                player->Sound_SpeedCamera(position, d.fix.speed, d.matched.object,
                                          AsSigned(d.matched.heading), d.naviMode->speedCameraState));
        }
    }
    player->Sound_TWHW_TollNRest(&d.turnInfo);
}
