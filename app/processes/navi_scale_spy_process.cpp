/*
 * Each step derives a target scale from the next turn or the speed and passes it to the zoom
 * control. A target far from the current scale is approached one table step per run, so the map
 * reaches it over several runs.
 */
#include "app/processes/navi_scale_spy_process.h"

#include <cstdlib>

#include "app/processes/map_motion_target_data.h"
#include "app/processes/navi_shared_data.h"
#include "app/core/wendax_core_data.h"

namespace {

constexpr unsigned char kAutoZoomBySpeed = 0;
constexpr unsigned char kAutoZoomByTurn = 1;
constexpr unsigned char kAutoZoomByTurnOnMotorway = 2;
constexpr int kMotorwayClassLimit = 1;

bool AutoZoomAllowed(CWendaxCoreData& core) {
    // A missing status record counts as automatic zoom being off.
    const SNaviDeviceStatusData* status = core.m_pStatus;
    return status && status->m_bZoomHeld != 1 && status->m_bAutoZoomOn != 0 &&
           core.m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kAutoScale) != 0;
}

int TargetScale(CZoomCtrl& zoom, const SNaviCtrlData& navi) {
    if (!navi.nextTurnValid) {
        return zoom.GetProfileAutoZoomScale(kAutoZoomBySpeed, navi.fix.speed);
    }
    // The turn distance is read only while nextTurnValid is set. Without a matched road the class
    // is 0, which selects the motorway profile.
    const unsigned char kind =
        MatchedRoadClass(navi) <= kMotorwayClassLimit ? kAutoZoomByTurnOnMotorway : kAutoZoomByTurn;
    return zoom.GetProfileAutoZoomScale(kind, static_cast<int>(navi.turnInfo.turnDistance));
}

}  // namespace

int CRouteScaleSpyProcess::DoFunction() {
    SNaviSharedData* shared = TargetDataOf<SNaviSharedData>(*this);
    if (!shared || !shared->core || !AutoZoomAllowed(*shared->core)) {
        return PROCESS_CONTINUE;
    }
    CWendaxCoreData& core = *shared->core;
    MapZoomByTargetScale(core.m_ZoomCtrl, TargetScale(core.m_ZoomCtrl, core.m_NaviCtrlData));
    return PROCESS_CONTINUE;
}

void CRouteScaleSpyProcess::MapZoomByTargetScale(CZoomCtrl& zoom, int target) {
    // A target of 0 means that there is no scale to go to.
    if (target == 0 || static_cast<uint32_t>(target) == zoom.m_nScale) {
        return;
    }
    const int current = zoom.GetScaleIndex();
    const int wanted = zoom.GetScaleIndex(target);
    // From index 5, a target at index 6 is set directly, while one at index 8 gets a single step.
    // Equal indices also set the scale, since the metres can still differ.
    if (std::abs(current - wanted) < 2) {
        zoom.SetScaleMeter(static_cast<unsigned int>(target));
    } else {
        MapZoomByTargetScaleIndex(zoom, wanted);
    }
}

void CRouteScaleSpyProcess::MapZoomByTargetScaleIndex(CZoomCtrl& zoom, int index) {
    const int current = zoom.GetScaleIndex();
    if (current < index) {
        zoom.Zoom(+1);
    } else if (current > index) {
        zoom.Zoom(-1);
    }
}
