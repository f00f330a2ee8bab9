/*
 * Keeps at most one hand-over in a function-local static: a second one replaces an untaken first,
 * and taking it moves it out, leaving null behind.
 */
#include "screens/browse/route_step_hand_over.h"

namespace {

std::unique_ptr<SRouteStepHandOver>& Kept() {
    static std::unique_ptr<SRouteStepHandOver> kept;
    return kept;
}

}  // namespace

void HandRouteStepOver(const CRouteDisplayList& lines, int index) {
    auto handOver = std::make_unique<SRouteStepHandOver>();
    handOver->lines = lines;
    handOver->index = index;
    Kept() = std::move(handOver);
}

std::unique_ptr<SRouteStepHandOver> TakeRouteStepHandOver() {
    return std::move(Kept());
}
