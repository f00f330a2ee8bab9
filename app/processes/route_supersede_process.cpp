/*
 * Searches for alternatives to an existing first-leg result in one call on the frame thread,
 * holding m_nRouteState at 1 meanwhile, and finishes whatever the outcome.
 */
#include "app/processes/route_supersede_process.h"

#include <cstdint>

#include "app/processes/map_motion_target_data.h"
#include "app/core/wendax_core_data.h"
#include "guidance/route_ctrl.h"

namespace {

constexpr uint8_t kAlternativeModes[] = {0, 1, 2, 3};

}  // namespace

int CRoutingSupersedePathProcess::DoFunction() {
    const auto* routing = TargetDataOf<SRoutingContext>(*this);
    if (!routing || !routing->naviState || !routing->routeCtrl) {
        return PROCESS_FINISHED;
    }
    SWendaxNaviState& state = *routing->naviState;
    CRouteCtrl& route = *routing->routeCtrl;
    if (state.m_nRouteState || !route.GetNavigatorResult(0)) {
        return PROCESS_FINISHED;
    }
    // Raised after the last early return, so that no exit leaves it at 1.
    state.m_nRouteState = 1;
    // Alternatives start from the route's own start, not from the node the car drives toward.
    route.SetRouteSearchNode(SRtParamIn::kNoHeadingNode);
    route.SetRouteParam_ReRouting(0);
    // sizeof equals the number of modes only because each entry is one byte: four here.
    route.SupersedeRouting(kAlternativeModes, static_cast<int>(sizeof(kAlternativeModes)));
    state.m_nRouteState = 0;
    return PROCESS_FINISHED;
}
