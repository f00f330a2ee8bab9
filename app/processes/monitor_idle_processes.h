#pragma once
// Processes that are kept for their hosts' sake but have no work of their own: the power monitor,
// the photo slide show and the position recognition, which ends at its first run.
#include "host/timer_process.h"

class CSysPowerMonitorProcess final : public CTimerProcess {
public:
    static constexpr int kProcessID = 276;
    static constexpr float kIntervalSeconds = 3.0f;

    explicit CSysPowerMonitorProcess(int id = kProcessID);
    int DoFunction() override { return PROCESS_CONTINUE; }
    void ResetPowerStatus() {}
};

class CPhotoPlayProcess final : public CBaseProcess {
public:
    static constexpr float kIntervalSeconds = 3.0f;

    explicit CPhotoPlayProcess(int id);
    int DoFunction() override { return PROCESS_CONTINUE; }
    void Reset() {}
    CTimerUnit& GetTimer() { return m_timer; }

private:
    CTimerUnit m_timer;
};

class CPosRecognizeProcess final : public CTimerProcess {
public:
    CPosRecognizeProcess(int id, float end, float interval);
    // Ends at its first run.
    int DoFunction() override { return PROCESS_FINISHED; }
    void SetExpired() { m_bValid = 0; }
    bool IsValid() const { return m_bValid != 0; }

private:
    int m_bValid = 1;
};
