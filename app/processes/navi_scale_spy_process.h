#pragma once
// CRouteScaleSpyProcess: the automatic zoom while navigating. Once a second, unless the user holds
// the view, the "AutoScale" option is off or automatic zoom is off, it picks the scale that the
// style profile gives for the distance to the next turn (by the class of the road) or, without a
// next turn, for the car's speed, and moves the map one scale step toward it (or onto it when it is
// one step away). Its target data is the navigation run's SNaviSharedData.
#include "host/timer_process.h"

class CZoomCtrl;

class CRouteScaleSpyProcess final : public CTimerProcess {
public:
    static constexpr int kProcessID = 285;
    static constexpr float kIntervalSeconds = 1.0f;

    CRouteScaleSpyProcess() : CTimerProcess(kProcessID, TIMER_ENDLESS_LIFE, kIntervalSeconds) {}

    int DoFunction() override;

    // Nothing for a target of 0 or the current scale; onto the target when the scale-table indices
    // differ by less than 2; otherwise one table step toward it.
    static void MapZoomByTargetScale(CZoomCtrl& zoom, int target);
    // One table step toward table index index.
    static void MapZoomByTargetScaleIndex(CZoomCtrl& zoom, int index);
    // Not used for the choice: both give 0.
    static int GetTargetScaleByNextTurn() { return 0; }
    static int GetTargetScaleBySpeed() { return 0; }
};
