/*
 * Passes the target's pair to the inherited off-route check and finishes after that one pass.
 */
#include "app/processes/route_away_process.h"

#include "app/processes/map_motion_target_data.h"

SNaviDataPair CRouteAwayProcess::GetData() {
    const SNaviDataPair* pair = TargetDataOf<SNaviDataPair>(*this);
    return pair ? *pair : SNaviDataPair{nullptr, nullptr};
}

int CRouteAwayProcess::DoFunction() {
    CheckRouteAway();
    return PROCESS_FINISHED;
}
