/*
 * Moves the map at a constant velocity instead of interpolating between two car positions. A new
 * position in the march record makes Begin fix the target, the formula and the starting values;
 * Step then advances them by the frame time, in the same pass and in later ones. The gliding state
 * keeps Step active, and reaching the target centre sets it back to idle.
 */
#include "app/processes/map_motion_step_process.h"

#include <cmath>

#include "app/processes/map_motion_target_data.h"
#include "mapengine/style/zoom_ctrl.h"

namespace {

constexpr float kUnitsPerSecondPerKmh = 2.7777777f;

// The change from `from` to `to` degrees, the shorter way round (-180 to 180).
int WrapDifference(int from, int to) {
    // The remainder keeps its sign, so both directions need wrapping: 350 to 10 gives -340, then
    // 20; 10 to 350 gives 340, then -20.
    int d = (to - from) % 360;
    if (d > 180) {
        d -= 360;
    } else if (d < -180) {
        d += 360;
    }
    return d;
}

// value advanced by step toward goal, never past it.
double Approach(double value, double step, double goal) {
    const double next = value + step;
    // The sign of the step tells which side of the goal is too far: 95 plus 10 toward 100 gives
    // 100.
    return (step >= 0 && next > goal) || (step < 0 && next < goal) ? goal : next;
}

}  // namespace

CMapStepProcess::CMapStepProcess() : CBaseProcess(kProcessID) {
    Construct(0);
}

void CMapStepProcess::Construct(int reset) {
    if (reset) {
        CBaseProcess::Construct(reset);
    }
    m_effect = SEffectTime{TIMER_ENDLESS_LIFE, 0, 0, 0, 0};
    m_formula = SFormula{0, 0, 0};
}

CMapStepProcess::SFormula CMapStepProcess::MakeFormula(tagPOINT from, tagPOINT to, float speed,
                                                       int fromHeading, int toHeading) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    SFormula f{0, 0, WrapDifference(fromHeading, toHeading) / kTurnSeconds};
    // The length test prevents a division by zero. For dx 30, dy 40 at 36 km/h, v is about 100 and
    // the velocity about (60, 80).
    if (speed > 0 && length > 0) {
        const double v = speed * kUnitsPerSecondPerKmh;
        f.vx = static_cast<float>(dx / length * v);
        f.vy = static_cast<float>(dy / length * v);
    } else if (speed < 0) {
        f.vx = static_cast<float>(dx / -speed);
        f.vy = static_cast<float>(dy / -speed);
    }
    return f;
}

int CMapStepProcess::DoFunction() {
    SMapMarchTarget* data = TargetDataOf<SMapMarchTarget>(*this);
    if (!data || !data->march) {
        return PROCESS_CONTINUE;
    }
    CTimerUnit::EffectDealEndTime(&m_effect);
    if (data->march->State() == MAP_MARCH_NEW_POSITION) {
        Begin(*data);
    }
    Step(*data, m_effect.fDelta);
    return PROCESS_CONTINUE;
}

void CMapStepProcess::Begin(SMapMarchTarget& data) {
    SMapMarchRecord& march = *data.march;
    m_ptTarget = PredictTarget(march);
    m_nTargetHeading =
        march.target.heading == kNaviUnknown ? data.northAngle : static_cast<int>(march.target.heading % 360);
    m_formula = MakeFormula(data.centre, m_ptTarget, march.target.speed, data.northAngle, m_nTargetHeading);
    // Starts from where the map stands now, so a position that arrives during a motion causes no
    // leap. The fractions are kept because a step of 0.3 units, rounded every frame, would never
    // move the centre.
    m_dX = data.centre.x;
    m_dY = data.centre.y;
    m_dAngle = data.northAngle;
    march.SetState(MAP_MARCH_GLIDING);
}

void CMapStepProcess::Step(SMapMarchTarget& data, float delta) {
    if (data.march->State() != MAP_MARCH_GLIDING) {
        return;
    }
    m_dX = Approach(m_dX, m_formula.vx * delta, m_ptTarget.x);
    m_dY = Approach(m_dY, m_formula.vy * delta, m_ptTarget.y);
    // The goal may lie outside 0 to 359 so that the approach runs the short way: 350 toward 10
    // aims at 370, published below as 10.
    const double goal = m_dAngle + WrapDifference(static_cast<int>(std::lround(m_dAngle)), m_nTargetHeading);
    m_dAngle = Approach(m_dAngle, m_formula.angularRate * delta, goal);
    data.centre = {static_cast<int32_t>(std::lround(m_dX)), static_cast<int32_t>(std::lround(m_dY))};
    data.northAngle = ((static_cast<int>(std::lround(m_dAngle)) % 360) + 360) % 360;
    if (data.zoomCtrl) {
        data.zoomCtrl->m_ptHeart = {data.centre.x, data.centre.y, 0};
        data.zoomCtrl->SetNorthAngle(data.northAngle);
    }
    if (data.centre.x == m_ptTarget.x && data.centre.y == m_ptTarget.y) {
        data.march->SetState(MAP_MARCH_IDLE);
    }
}
