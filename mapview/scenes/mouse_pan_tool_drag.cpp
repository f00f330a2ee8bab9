/*
 * Follows a press from armed to dragging and pans the map along. Drag chooses its threshold by the
 * state, then pans from the base tool's last pointer point to the new one. The caller must
 * therefore hand each accepted move to CMouseTool afterwards, or the next pan would start from an
 * outdated point.
 */
#include "mapview/scenes/mouse_pan_tool_drag.h"

#include <algorithm>
#include <cstdint>

#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "foundation/int_clamp.h"
#include "ui/scenes/scene_base.h"

namespace {

// Whether (x, y) lies closer than limit to p in both directions (in 64 bits: any point is valid).
bool Within(tagPOINT p, int x, int y, int limit) {
    const int64_t dx = static_cast<int64_t>(x) - p.x;
    const int64_t dy = static_cast<int64_t>(y) - p.y;
    // With limit 20, an offset of (19, -19) is within and (20, 0) is not.
    return dx > -limit && dx < limit && dy > -limit && dy < limit;
}

bool Inside(const tagRECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

int Difference(int a, int b) {
    return ClampToInt(static_cast<int64_t>(a) - b);
}

}  // namespace

void CPanDragTool::Press(CSceneBase* scene, unsigned int flags, int x, int y) {
    // Comes first because it also sets the state to none.
    Clear();
    m_byState = STATE_PRESSED;
    CMouseTool::OnLButtonDown(scene, flags, x, y);
}

CPanDragTool::EDragStep CPanDragTool::Drag(CSceneBase& scene, int x, int y) {
    if (IsDragging() ? Within(m_ptLastMoved, x, y, kDragStepPixels)
                     : Within(c_down, x, y, kDragStartPixels)) {
        return DRAG_UNCHANGED;
    }
    // Set before the rectangle test, so a finger that leaves the rectangle at once still counts as
    // dragging and its release is no tap.
    m_byState = STATE_DRAGGING;
    tagRECT dest{};
    scene.GetDestRect(&dest);
    // A press at x 100 with the finger at 900 and the right edge at 800 gives 100 - 800 = -700.
    m_nOffsetX = Difference(c_down.x, std::min(x, dest.right));
    m_nOffsetY = Difference(c_down.y, std::min(y, dest.bottom));
    if (!Inside(dest, x, y)) {
        return DRAG_OUTSIDE;
    }
    m_ptLastMoved = tagPOINT{x, y};
    g_obMapFunctionApp.BrowsePanMap(c_last, m_ptLastMoved);
    return DRAG_MOVED;
}

void CPanDragTool::Clear() {
    m_nOffsetX = 0;
    m_nOffsetY = 0;
    m_ptLastMoved = tagPOINT{0, 0};
    m_byState = STATE_NONE;
}
