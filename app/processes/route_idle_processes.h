#pragma once
// Routing processes whose step does nothing and that run until their target's instruction is
// cleared: the route-done process and the plot-mode detection.
#include "host/process_core.h"

class CRouteIdleProcess : public CBaseProcess {
public:
    int DoFunction() override { return PROCESS_CONTINUE; }

protected:
    explicit CRouteIdleProcess(int id) : CBaseProcess(id) {}
};

class CRouteDoneProcess final : public CRouteIdleProcess {
public:
    static constexpr int kProcessID = 273;

    CRouteDoneProcess() : CRouteIdleProcess(kProcessID) {}
};

// Made by its starter with the id it is listed under.
class CRoutingPlotModeDetectProcess final : public CRouteIdleProcess {
public:
    explicit CRoutingPlotModeDetectProcess(int id) : CRouteIdleProcess(id) {}
};
