/*
 * Moves the map centre and north angle after the car, one step per call of DoFunction. Each pass
 * reads the shared march record, turns the map, starts a glide if a new position has come, then
 * either interpolates or jumps. The record's state byte steers this, and a jump returns it to
 * idle. The first pass must jump, as a glide needs an earlier position to start from.
 */
#include "app/processes/map_motion_march_process.h"

#include <cmath>

#include "app/processes/map_motion_target_data.h"
#include "app/settings/system_config_blocks.h"
#include "foundation/geodesic.h"
#include "mapengine/style/zoom_ctrl.h"

namespace {

constexpr int kMaxTurnStep = 10;
constexpr float kKmhPerMetrePerSecond = 3.6f;

// The user holds the view (browsing) or pans the navigation map: the map does not follow the car.
bool ViewHeld(const SMapMarchTarget& data) {
    // Either pointer may be null, which counts as not held.
    return (data.zoomHeld && *data.zoomHeld == 1) || (data.panning && *data.panning != 0);
}

int Interpolate(int32_t from, int32_t to, float fraction) {
    // Computed in double because a float holds 24 significant bits and would round 113000001 to
    // 113000000.
    return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * fraction));
}

}  // namespace

CMapMarchProcess::CMapMarchProcess() : CBaseProcess(kProcessID) {
    Construct(0);
}

void CMapMarchProcess::Construct(int reset) {
    if (reset) {
        CBaseProcess::Construct(reset);
    }
    m_effect = SEffectTime{TIMER_ENDLESS_LIFE, 0, 0, 0, 0};
    // Makes the next pass jump to the record's position instead of gliding from 0,0.
    m_bInitialised = false;
    m_ptPrevious = m_ptCurrent = {0, 0};
    m_fSpeed = 0;
}

// From 5 to 350 the difference is 345, so the step is -10 and the result 355; from 2 to 355 it is
// 353, which becomes -7 and lands at once. An exact half turn steps downwards.
int CMapMarchProcess::GetPerfectAngle(int target, int current) {
    int d = target - current;
    if (d >= 350) {
        d -= 360;
    } else if (d >= 180) {
        d = -kMaxTurnStep;
    } else if (d > kMaxTurnStep) {
        d = kMaxTurnStep;
    } else if (d < -kMaxTurnStep) {
        if (d < -350) {
            d += 360;
        } else if (d < -180) {
            d = kMaxTurnStep;
        } else {
            d = -kMaxTurnStep;
        }
    }
    return ((current + 360 + d) % 360 + 360) % 360;
}

int CMapMarchProcess::DoFunction() {
    SMapMarchTarget* data = TargetDataOf<SMapMarchTarget>(*this);
    if (!data || !data->march) {
        return PROCESS_CONTINUE;
    }
    SMapMarchRecord& march = *data->march;
    CTimerUnit::EffectDealEndTime(&m_effect);
    TurnMap(*data);
    if (m_bInitialised && march.State() == MAP_MARCH_NEW_POSITION) {
        StartGlide(march);
    }
    // The limit comes before the end test, so that a glide never runs past its end point.
    if (!data->simulating && march.glideDuration > kMaxGlideSeconds) {
        march.glideDuration = kMaxGlideSeconds;
    }
    // A standing car (duration 0), a finished glide or a frame as long as the whole glide goes
    // straight to the end point.
    if (march.glideDuration == 0 || march.glideDuration <= m_effect.fElapsed ||
        march.glideDuration <= m_effect.fDelta) {
        march.SetState(MAP_MARCH_JUMP);
    }
    // Guidance passes in simulation wait for this flag to clear.
    if (march.glideDuration != 0) {
        march.simulationRestarted = 0;
    }
    if (m_bInitialised && march.State() == MAP_MARCH_GLIDING && march.glideDuration != 0) {
        GlideStep(*data);
    } else {
        Jump(*data);
    }
    return PROCESS_CONTINUE;
}

void CMapMarchProcess::TurnMap(SMapMarchTarget& data) {
    const SMapMarchRecord& march = *data.march;
    if (march.target.heading == kNaviUnknown) {
        return;
    }
    int angle = static_cast<int>(march.target.heading % 360);
    // A jump takes the heading whole; other states approach it from the last stored angle.
    if (march.State() != MAP_MARCH_JUMP) {
        angle = GetPerfectAngle(angle, data.northAngle);
    }
    SetNorthAngle(data, angle);
}

void CMapMarchProcess::StartGlide(SMapMarchRecord& march) {
    m_ptPrevious = m_ptCurrent;
    m_ptCurrent = march.Position();
    m_fSpeed = march.target.speed;
    // 50 m at 60 km/h gives 50 * 3.6 / 60 = 3 s, which DoFunction cuts to 2 s outside simulation.
    march.glideDuration =
        m_fSpeed > 0 ? DistLoLa_WGS84_Haversine(m_ptPrevious, m_ptCurrent) * kKmhPerMetrePerSecond / m_fSpeed
                     : 0;
    m_effect.fElapsed = 0;
    march.SetState(MAP_MARCH_GLIDING);
}

void CMapMarchProcess::GlideStep(SMapMarchTarget& data) {
    // DoFunction has ruled out a zero duration and an elapsed time past the end, so the fraction
    // stays below 1.
    const float f = m_effect.fElapsed / data.march->glideDuration;
    SetHeart(data,
             {Interpolate(m_ptPrevious.x, m_ptCurrent.x, f), Interpolate(m_ptPrevious.y, m_ptCurrent.y, f)});
    data.march->simulationRestarted = 0;
}

void CMapMarchProcess::Jump(SMapMarchTarget& data) {
    SMapMarchRecord& march = *data.march;
    m_ptPrevious = m_ptCurrent = march.Position();
    SetHeart(data, m_ptCurrent);
    m_bInitialised = true;
    march.SetState(MAP_MARCH_IDLE);
}

void CMapMarchProcess::SetHeart(SMapMarchTarget& data, tagPOINT point) {
    // Stored even while the view is held, so the record of the centre keeps up with the car.
    data.centre = point;
    if (!ViewHeld(data) && data.zoomCtrl) {
        data.zoomCtrl->m_ptHeart = {point.x, point.y, 0};
    }
}

void CMapMarchProcess::SetNorthAngle(SMapMarchTarget& data, int angle) {
    data.northAngle = angle;
    if (ViewHeld(data) || !data.zoomCtrl) {
        return;
    }
    // The zoom control keeps no view-mode word: the navigation view is its only mode, so the
    // north-up option alone decides.
    const bool northUp = data.option && data.option->Byte(SWendaxCfg_Option::kMap2North) != 0;
    data.zoomCtrl->SetNorthAngle(northUp ? 0 : angle);
}
