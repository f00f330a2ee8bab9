#pragma once
// The configuration auto-save: every three minutes the configuration is saved to the user file
// and its observers are told, so that a crash or a power cut loses little.
#include "host/timer_process.h"

class CCfgAutoSaveProcess final : public CTimerProcess {
public:
    static constexpr int kProcessID = 275;
    static constexpr float kIntervalSeconds = 180.0f;

    explicit CCfgAutoSaveProcess(int id = kProcessID);
    // Saves when the process's target carries data; keeps running.
    int DoFunction() override;
};
