/*
 * Gives the idle processes their timers: endless with a three-second interval for two,
 * caller-chosen end and interval for the third.
 */
#include "app/processes/monitor_idle_processes.h"

CSysPowerMonitorProcess::CSysPowerMonitorProcess(int id)
    : CTimerProcess(id, TIMER_ENDLESS_LIFE, kIntervalSeconds) {}

CPhotoPlayProcess::CPhotoPlayProcess(int id)
    : CBaseProcess(id), m_timer(TIMER_ENDLESS_LIFE, kIntervalSeconds, 0) {}

CPosRecognizeProcess::CPosRecognizeProcess(int id, float end, float interval)
    : CTimerProcess(id, end, interval) {}
