#pragma once
// CRoutingSupersedePathProcess: computes the alternative routes of the first leg, once, for the
// four routing modes, on the frame thread, then ends. It does nothing while a planning runs or
// when the first leg has no result. Its target data is the core data's route-planning record.
#include "host/process_core.h"

class CRoutingSupersedePathProcess final : public CBaseProcess {
public:
    static constexpr int kProcessID = 290;

    CRoutingSupersedePathProcess() : CBaseProcess(kProcessID) {}
    int DoFunction() override;
};
