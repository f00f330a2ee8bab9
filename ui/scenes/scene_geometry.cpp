// Where a scene lies: its source rectangle in its own surface, its destination in the parent's,
// its screen rectangle, hit test and view scale.
#include <cstdint>

#include "foundation/geometry.h"
#include "ui/scenes/scene_base.h"

// The rectangle is in the scene's own surface coordinates; without a child scene rectangle it is
// the whole surface, starting at 0, 0.
void CSceneBase::GetSourceRect(tagRECT* rc) const {
    *rc = m_bUseChildScene ? m_rcChildScene : tagRECT{0, 0, m_nWidth, m_nHeight};
}

void CSceneBase::GetDestRect(tagRECT* rc) const {
    *rc = m_bUseChildView ? m_rcChildView : tagRECT{m_nX, m_nY, m_nX + m_nCX, m_nY + m_nCY};
}

// Unlike the destination rectangle, a child view is shifted here by the scene's position: a view
// with left 20 in a scene at x 100 starts at 120 here but at 20 in GetDestRect.
void CSceneBase::GetScreenRect(tagRECT* rc) const {
    if (m_bUseChildView) {
        *rc = tagRECT{m_rcChildView.left + m_nX, m_rcChildView.top + m_nY, m_rcChildView.right + m_nX,
                      m_rcChildView.bottom + m_nY};
    } else {
        *rc = tagRECT{m_nX, m_nY, m_nX + m_nCX, m_nY + m_nCY};
    }
}

tagPOINT CSceneBase::SceneToScreen(tagPOINT point) const {
    tagRECT screen;
    tagRECT source;
    GetScreenRect(&screen);
    GetSourceRect(&source);
    // With screen.left 100 and source.left 30, scene x 50 lands on 120; ScreenToScene does the
    // reverse and takes 120 back to 50.
    return tagPOINT{point.x + screen.left - source.left, point.y + screen.top - source.top};
}

tagPOINT CSceneBase::ScreenToScene(tagPOINT point) const {
    tagRECT screen;
    tagRECT source;
    GetScreenRect(&screen);
    GetSourceRect(&source);
    return tagPOINT{point.x - screen.left + source.left, point.y - screen.top + source.top};
}

int CSceneBase::HitTest(int x, int y) {
    tagRECT screen;
    GetScreenRect(&screen);
    return FGCInsideRect2D(&screen, x, y);
}

namespace {

// value / scale truncated toward zero, held inside the range of a coordinate.
int32_t DivideTruncated(int32_t value, float scale) {
    float quotient = static_cast<float>(value) / scale;
    // NaN fails every comparison, so the negated test catches it and the result is INT32_MIN.
    if (!(quotient > -2147483520.0f)) {  // also NaN
        return quotient > 0.0f ? INT32_MAX : INT32_MIN;
    }
    // 2147483520 is the largest float below 2 to the 31st; the next one no longer fits an int32_t,
    // and casting it would be undefined.
    if (quotient >= 2147483520.0f) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(quotient);
}

}  // namespace

tagPOINT CSceneBase::GetViewDivPoint(tagPOINT point) const {
    if (m_fScaleX == 0.0f || m_fScaleY == 0.0f) {
        return point;
    }
    // At scale 1.5 an x of 100 becomes 66 and -100 becomes -66. A zero scale on either axis has
    // already returned the point unchanged.
    return tagPOINT{DivideTruncated(point.x, m_fScaleX), DivideTruncated(point.y, m_fScaleY)};
}

int CSceneBase::OnSizing(unsigned int, tagRECT* rc) {
    if (!rc) {
        return 0;
    }
    // The scale is measured against the topmost ancestor but stored in this scene only. A sizing
    // rectangle 1200 wide over a root 800 wide gives 1.5; an axis on which the root has size 0
    // keeps its former scale.
    const CSceneBase* root = this;
    while (root->m_pParent) {
        root = root->m_pParent;
    }
    if (root->m_nWidth != 0) {
        m_fScaleX = static_cast<float>(rc->right - rc->left) / static_cast<float>(root->m_nWidth);
    }
    if (root->m_nHeight != 0) {
        m_fScaleY = static_cast<float>(rc->bottom - rc->top) / static_cast<float>(root->m_nHeight);
    }
    return 0;
}
