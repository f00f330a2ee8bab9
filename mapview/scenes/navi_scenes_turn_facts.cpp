/*
 * Turns the navigation record into plain display values, testing the fix first and the route
 * second, and an early return for either leaves both distances at -1.
 */
#include "mapview/scenes/navi_scenes_turn_facts.h"

#include <climits>

#include "guidance/navigation_route.h"
#include "guidance/route_ctrl.h"
#include "guidance/route_line.h"

namespace {

// Clamps at INT_MAX, because a larger value could turn negative and look like the -1 of an unset
// distance.
int Metres(uint32_t distance) {
    return distance > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(distance);
}

int Near(uint32_t distance) {
    return distance <= SNaviTurnFacts::kNearMetres ? 1 : 0;
}

bool UsableFix(const SNaviCtrlData& navi) {
    return navi.fix.validity == 'A' || navi.fix.validity == 'S';
}

}  // namespace

SNaviTurnFacts ReadNaviTurnFacts(const SNaviCtrlData* navi, CRouteCtrl* route) {
    SNaviTurnFacts facts;
    if (!navi || !UsableFix(*navi)) {
        facts.turnIcon = SNaviTurnFacts::kIconNoFix;
        return facts;
    }
    if (!route || !route->GetNavigatorResult(0)) {
        facts.turnIcon = SNaviTurnFacts::kIconNoRoute;
        return facts;
    }
    const SNextTurnInfo& turn = navi->turnInfo;
    facts.turnIcon = NaviTurnIcon(turn.turnRecord);
    // kIconNoFix is also -1, so without this replacement a missing icon would read as a lost fix.
    if (facts.turnIcon == -1) {
        facts.turnIcon = GetNaviBmpIdex_Forward();
    }
    facts.turnDistance = Metres(turn.turnDistance);
    facts.turnNear = Near(turn.turnDistance);
    facts.followIcon = NaviTurnIcon(turn.followRecord);
    facts.followDistance = Metres(turn.followDistance);
    facts.followNear = Near(turn.followDistance);
    return facts;
}
