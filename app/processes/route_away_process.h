#pragma once
// CRouteAwayProcess: one off-route check (and, when route following decides so, the re-route) of
// the latest fix, then the process ends; the navigation kick-off inserts it again after each fix.
// Its target data is the pair (map-centre record, navigation control data).
#include "guidance/route_away.h"
#include "host/process_core.h"

class CRouteAwayProcess final : public CBaseProcess, public CNavigationRouteAway {
public:
    static constexpr int kProcessID = 288;

    CRouteAwayProcess() : CBaseProcess(kProcessID) {}
    // The target's pair; both null without one.
    SNaviDataPair GetData() override;
    int DoFunction() override;
};
