#pragma once
// The next-turn facts a navigation screen shows: the icon and distance of the next turn and of the
// one after it, each with a flag for being near. The icon fields also tell why there is nothing
// to show: no usable fix, or no route.
#include <cstdint>

#include "guidance/route_line.h"

class CRouteCtrl;
struct SNaviCtrlData;

struct SNaviTurnFacts {
    static constexpr int kIconReset = -10;
    static constexpr int kIconNoFix = -1;
    static constexpr int kIconNoRoute = -2;
    // A turn at most this far away (metres) is near.
    static constexpr uint32_t kNearMetres = 1000;

    int turnIcon = kIconReset;
    int turnDistance = -1;  // metres
    int turnNear = 0;
    int followIcon = -1;
    int followDistance = -1;  // metres
    int followNear = 0;
};

// The facts from the navigation data: no fix unless there is a navigation record whose fix came
// from the receiver ('A') or the simulation ('S'); no route without a result for leg 0; else the
// icons and distances of the next and the following turn (the next turn's icon is straight on
// when its record gives none).
SNaviTurnFacts ReadNaviTurnFacts(const SNaviCtrlData* navi, CRouteCtrl* route);

// The direction icon of a turn record (situation, guidance code, exit angle); -1 for none.
template <class TurnRecord>
int NaviTurnIcon(const TurnRecord& record) {
    return GetNavModeDirectionBmpIndex(record.situation, GetRouteVoiceGuidanceTurn(record.guidance),
                                       record.exitAngle);
}
