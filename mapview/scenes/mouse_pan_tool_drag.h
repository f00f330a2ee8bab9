#pragma once
// CPanDragTool: the finger that drags the map, shared by the pan tools of the map preview scenes.
// A press arms the tool; the finger must then leave the press point by 20 pixels in x or y
// before the map moves (closer, the press stays a tap), and while dragging it must move 5
// pixels from the last point at which the map was moved. The map follows the finger only while
// the finger is inside the scene's destination rectangle; outside it the map stays put.
#include "foundation/geometry_types.h"
#include "ui/tools/mouse_tool.h"

class CPanDragTool : public CMouseTool {
public:
    // How far the finger must go from the press point before a drag starts, and, while dragging,
    // from the last point at which the map was moved.
    static constexpr int kDragStartPixels = 20;
    static constexpr int kDragStepPixels = 5;

    enum : unsigned char { STATE_NONE = 0, STATE_DRAGGING = 1, STATE_PRESSED = 2 };

    // What one pointer move did.
    enum EDragStep {
        DRAG_UNCHANGED,  // too close: nothing changed, not even the pointer record
        DRAG_OUTSIDE,    // dragging outside the destination rectangle: the map stays put
        DRAG_MOVED,      // the map moved with the finger
    };

    explicit CPanDragTool(ToolShape shape) : CMouseTool(shape) {}

    unsigned char GetDragState() const { return m_byState; }
    // The press point minus the latest drag point (limited to the rectangle's right and bottom).
    tagPOINT GetDragOffset() const { return {m_nOffsetX, m_nOffsetY}; }

protected:
    ~CPanDragTool() = default;

    static bool HasCapture(CSceneBase* scene) { return scene && FGEGetCapture() == scene; }
    // Arms the tool and takes the capture and the press point.
    void Press(CSceneBase* scene, unsigned int flags, int x, int y);
    // One move of the finger with the capture held (the pointer record is left to the caller).
    EDragStep Drag(CSceneBase& scene, int x, int y);
    bool IsDragging() const { return m_byState == STATE_DRAGGING; }
    // Offsets, last moved point and state back to zero.
    void Clear();

private:
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    tagPOINT m_ptLastMoved{0, 0};
    unsigned char m_byState = STATE_NONE;
};
