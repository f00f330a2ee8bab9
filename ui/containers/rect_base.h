#pragma once
// CRectBase: a positioned rectangle (top-left corner in the owner's coordinates, a draw offset
// that pictures add when they draw, and a size). CMoveRect: a rectangle that a frame-by-frame
// move steps towards a target point; scenes and views are built on it.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "foundation/int_clamp.h"

class CRectBase {
public:
    virtual void GetPoint(tagPOINT* point) const {
        point->x = m_nX;
        point->y = m_nY;
    }
    virtual void SetPoint(tagPOINT point) { SetPoint(point.x, point.y); }
    virtual void SetPoint(int x, int y) {
        m_nX = x;
        m_nY = y;
    }
    virtual void SetWidth(int width) { m_nCX = width; }
    virtual void SetHeight(int height) { m_nCY = height; }
    // Places the object at the rectangle through the virtual setters, so that overriding classes
    // see the size and the position change.
    void SetRect(const tagRECT* rc) {
        SetWidth(ClampToInt(int64_t{rc->right} - rc->left));
        SetHeight(ClampToInt(int64_t{rc->bottom} - rc->top));
        SetPoint(rc->left, rc->top);
    }

    // The second point that pictures add to the position when they draw and hit-test, and by
    // which a view places its controls.
    void SetDrawOffset(int x, int y) {
        m_nDrawOffsetX = x;
        m_nDrawOffsetY = y;
    }
    int GetDrawOffsetX() const { return m_nDrawOffsetX; }
    int GetDrawOffsetY() const { return m_nDrawOffsetY; }

    int GetX() const { return m_nX; }
    int GetY() const { return m_nY; }
    int GetWidth() const { return m_nCX; }
    int GetHeight() const { return m_nCY; }

protected:
    CRectBase() = default;
    ~CRectBase() = default;

    int m_nX = 0;
    int m_nY = 0;
    int m_nDrawOffsetX = 0;
    int m_nDrawOffsetY = 0;
    int m_nCX = 0;
    int m_nCY = 0;
};

class CMoveRect : public CRectBase {
public:
    virtual void SetMoving(int moving) { m_bMoving = moving; }
    int IsMoving() const { return m_bMoving; }

    // Starts a move towards (x, y) by step pixels per StartMove.
    void SetMoveTarget(int x, int y, int step) {
        m_nTargetX = x;
        m_nTargetY = y;
        m_nStep = step;
        m_bMoveActive = 1;
    }
    int IsMoveActive() const { return m_bMoveActive; }
    // One step of an active move: each coordinate goes one step towards its target, never past
    // it; the move ends on the step that reaches the target. The new point goes through the
    // virtual SetPoint, so owners move their contents along. A step below 1 would never arrive
    // and ends the move at the target at once.
    void StartMove();
    // Ends the move at once at the target.
    void WaitMove();

protected:
    CMoveRect() = default;
    ~CMoveRect() = default;

    int m_nStep = 0;
    int m_nTargetX = 0;
    int m_nTargetY = 0;
    int m_bMoveActive = 0;
    int m_bMoving = 0;
};
