#pragma once
// The data exchange: executes the external command the host handed to the core data (another app
// asking to navigate to a point), on the frame thread, once per pass.
#include "host/process_core.h"

class CDataExchangeProcess final : public CBaseProcess {
public:
    static constexpr int kProcessID = 301;
    // The command that asks for navigation to the command's point.
    static constexpr int kCommandNavigateTo = 0;

    explicit CDataExchangeProcess(int id = kProcessID) : CBaseProcess(id) {}
    // Runs a pending command and clears it; keeps running.
    int DoFunction() override;
};
