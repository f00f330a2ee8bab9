/*
 * Carries out a frame-by-frame move, handing each new point to the virtual SetPoint.
 */
#include "ui/containers/rect_base.h"

#include <cstdint>

namespace {

// One step of at most step pixels from position towards target; 64-bit, so no step overflows.
int StepTowards(int position, int target, int step) {
    const int64_t from = position;
    if (from > target) {
        const int64_t next = from - step;
        return next <= target ? target : static_cast<int>(next);
    }
    if (from < target) {
        const int64_t next = from + step;
        return next >= target ? target : static_cast<int>(next);
    }
    return position;
}

}  // namespace

void CMoveRect::StartMove() {
    if (!m_bMoveActive) {
        return;
    }
    if (m_nStep < 1) {
        WaitMove();
        return;
    }
    // Each axis steps on its own and the nearer one waits: (0, 0) to (10, 4) by 4 passes (4, 4)
    // and (8, 4).
    const int x = StepTowards(m_nX, m_nTargetX, m_nStep);
    const int y = StepTowards(m_nY, m_nTargetY, m_nStep);
    if (x == m_nTargetX && y == m_nTargetY) {
        // Cleared before SetPoint, so an override already sees the move as ended.
        m_bMoveActive = 0;
    }
    SetPoint(x, y);
}

void CMoveRect::WaitMove() {
    m_bMoveActive = 0;
    SetPoint(m_nTargetX, m_nTargetY);
}
