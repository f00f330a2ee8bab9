/*
 * Tests a fix against leg 0 in two stages and, when the car seems to have left it, clears the leg
 * so that it is planned again. Stage 1 asks whether the distance to the next turn grows beyond the
 * smallest seen; while it does not, or when no turn is left, stage 2 asks whether the car is near
 * the route. Both use one suspicion time, which must outlast their patience before Reroute runs.
 */
#include "guidance/route_away.h"

#include "foundation/tick_clock.h"
#include "guidance/play_sound_navi_bond.h"
#include "guidance/route_ctrl.h"
#include "guidance/route_plan.h"

namespace {

constexpr uint32_t kGrowingPatienceMs = 5000;
constexpr uint32_t kAwayPatienceMs = 3000;
constexpr uint32_t kOnRouteRefreshAfterMs = 19999;
constexpr uint32_t kOnRouteRecentMs = 9999;
constexpr uint8_t kStopArrived = 3;

bool IsRoadOfLeg(const SRoutingPath& leg, uint32_t road) {
    for (const SRoutingResultRec& record : leg.records) {
        if (record.road == road) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CNavigationRouteAway::CheckRouteAway() {
    SNaviCtrlData* d = GetData().navi;
    if (!d || !d->IsLinked()) {
        return;
    }
    // The lock is held to the end because leg points into the plan; it is recursive, so the
    // clearing calls in DoRouteAway can take it again.
    auto planLock = d->routeCtrl[0]->LockPlan();
    const SRoutingPath* leg = d->routeCtrl[0]->GetNavigatorResult(0);
    if (!d->config->offRouteCheck || d->matched.road == kNoTopologyId || !leg ||
        !d->stickyPathRank.GetLock().locked) {
        return;
    }
    CheckNaviRouteAway_Stage1(*d, *leg);
}

void CNavigationRouteAway::CheckNaviRouteAway_Stage1(SNaviCtrlData& d, const SRoutingPath& leg) {
    SRouteWatch& watch = d.routeCtrl[0]->Watch();
    const uint32_t distance = d.turnInfo.turnDistance;
    uint32_t road = d.matched.road;
    if (leg.Count() > 1 && d.matched.road == leg.records[1].road && watch.stopStage != kStopArrived) {
        // On the start road the reference is taken once.
        if (watch.referenceDistance == 0) {
            watch.referenceDistance = distance;
            watch.referenceRoad = road;
        }
    } else {
        if (d.turnInfo.turnOutRoad == kNoTopologyId) {
            CheckNaviRouteAway_Stage2(d, leg);  // the next turn ends the leg
            return;
        }
        road = d.turnInfo.currentRoad;
        if (watch.referenceRoad == kNoTopologyId || watch.referenceRoad != road) {
            watch.referenceDistance = distance;
            watch.referenceRoad = road;
        }
    }
    if (distance <= watch.referenceDistance) {
        watch.referenceRoad = road;
        watch.suspicionStart = 0;
        watch.referenceDistance = distance;
        CheckNaviRouteAway_Stage2(d, leg);
        return;
    }
    // With a tolerance of 50 m, a reference of 400 first drops to 380 at a fix of 380; then 429
    // still clears the suspicion and 430, exactly 50 more, raises it.
    if (distance - watch.referenceDistance < d.config->offRouteTolerance) {
        watch.suspicionStart = 0;
        return;
    }
    Suspect(d, kGrowingPatienceMs, false);
}

void CNavigationRouteAway::CheckNaviRouteAway_Stage2(SNaviCtrlData& d, const SRoutingPath& leg) {
    SRouteWatch& watch = d.routeCtrl[0]->Watch();
    if (watch.stopStage == kStopArrived) {
        return;
    }
    uint32_t& lastOnRoute = d.memory.lastOnRouteTime;
    const uint32_t now = MGetTickCount();
    // A matched road outside the leg leaves the time alone, so nearness to the route excuses the
    // car for 9999 ms; a time of 0 or one older than 19999 ms starts again from now.
    if (IsRoadOfLeg(leg, d.matched.road) || lastOnRoute == 0 || now - lastOnRoute > kOnRouteRefreshAfterMs) {
        lastOnRoute = now;
    }
    if (d.stickyPathRank.GetRouteDistance() < d.config->offRouteTolerance &&
        now - lastOnRoute <= kOnRouteRecentMs) {
        watch.suspicionStart = 0;
        return;
    }
    Suspect(d, kAwayPatienceMs, true);
}

void CNavigationRouteAway::Suspect(SNaviCtrlData& d, uint32_t patienceMs, bool routableRoadOnly) {
    SRouteWatch& watch = d.routeCtrl[0]->Watch();
    const uint32_t now = MGetTickCount();
    if (watch.suspicionStart == 0) {
        watch.suspicionStart = now;
        return;
    }
    // Suspected at tick 10000 with a patience of 3000, the car is rerouted at 13001, not at 13000.
    // On a road that does not qualify the time keeps running, so a later fix that does may reroute
    // at once.
    if (now - watch.suspicionStart > patienceMs && d.matched.road != 0 &&
        (!routableRoadOnly || d.MatchedRoadRoutable())) {
        Reroute(d);
    }
}

void CNavigationRouteAway::Reroute(SNaviCtrlData& d) {
    CRouteCtrl& ctrl = *d.routeCtrl[0];
    ctrl.Watch().suspicionStart = 0;
    ctrl.SetRouteParam_ReRouting(1);
    DoRouteAway({d.fix.x, d.fix.y}, d.matched.road, 0);
    if (CPlaySoundNaviBond* player = d.SpeakingPlayer()) {
        player->Sound_Rerouting(1);
    }
}

int CNavigationRouteAway::DoRouteAway(tagPOINT pos, unsigned, int flag) {
    SNaviCtrlData* d = GetData().navi;
    if ((pos.x == 0 && pos.y == 0 && flag == 0) || !d || !d->IsLinked()) {
        return 0;
    }
    CRouteCtrl& ctrl = *d->routeCtrl[0];
    ctrl.ClearStartNode();  // plan from the car
    ctrl.ClearResultPath(0);
    d->naviMode->rerouteRequested = 1;
    return 1;
}
