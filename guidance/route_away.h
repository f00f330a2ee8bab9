#pragma once
// Off-route detection: a process of its own runs CNavigationRouteAway::CheckRouteAway after every
// fix of route following. The car is taken to have left the route when the distance to the next
// turn keeps growing for more than 5 s, or when it stays away from the roads of the route for
// more than 3 s; route control then plans leg 0 again from the car's position. The watch between
// fixes (reference distance and road, suspicion time) lives in route control, the time the car
// was last on the route in the navigation data.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "guidance/navigation_route.h"

struct SRoutingPath;

class CNavigationRouteAway {
public:
    CNavigationRouteAway() = default;
    virtual ~CNavigationRouteAway() = default;

    virtual SNaviDataPair GetData() = 0;

    // Checks the fix that route following matched last; only while the off-route check is on, a
    // road is matched, leg 0 holds a result and the matcher holds a lock.
    void CheckRouteAway();
    // Clears leg 0 and the start node so that the routing process plans again from the car, and
    // flags the reroute in the navigation mode record; 1, or 0 (nothing done) for pos (0, 0) with
    // flag 0.
    int DoRouteAway(tagPOINT pos, unsigned road, int flag);

private:
    // The distance to the next turn must not grow.
    void CheckNaviRouteAway_Stage1(SNaviCtrlData& d, const SRoutingPath& leg);
    // The car must stay on or near the route.
    void CheckNaviRouteAway_Stage2(SNaviCtrlData& d, const SRoutingPath& leg);
    // Starts the suspicion, or reroutes once it has lasted longer than patienceMs.
    void Suspect(SNaviCtrlData& d, uint32_t patienceMs, bool routableRoadOnly);
    void Reroute(SNaviCtrlData& d);
};
