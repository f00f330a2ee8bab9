#pragma once
// The line the route's step screen shows comes from the screen that opens it: the turn list hands
// over a copy of its display list and the chosen line, then changes to the step screen's job,
// whose screen takes the hand-over as it is made. A step screen opened by its job alone finds
// none and shows an empty list.
#include <memory>

#include "screens/route_display_list.h"

struct SRouteStepHandOver {
    CRouteDisplayList lines;
    int index = 0;
};

// Keeps a copy of the display list with the line index for the next step screen.
void HandRouteStepOver(const CRouteDisplayList& lines, int index);
// The kept hand-over, which is no longer kept; null when there is none.
std::unique_ptr<SRouteStepHandOver> TakeRouteStepHandOver();
