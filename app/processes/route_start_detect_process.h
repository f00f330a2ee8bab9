#pragma once
// CNavigationStartDetectProcess: starts guidance once route planning is over. Each frame it waits
// while the route-planning state is missing or a planning runs; then it arranges the navigation
// screens for the active scenario, starts guidance and ends. Its target data is the core data's
// route-planning record.
#include "host/process_core.h"

class CNavigationStartDetectProcess final : public CBaseProcess {
public:
    static constexpr int kProcessID = 272;

    CNavigationStartDetectProcess() : CBaseProcess(kProcessID) {}
    int DoFunction() override;
};
