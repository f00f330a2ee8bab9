#include "ui/views/ui_dragging_child_view.h"

#include <algorithm>
#include <cstdint>

#include "foundation/int_clamp.h"

namespace {

// The new tool for a drag way; null for an unknown way.
std::unique_ptr<CUIOneWayDraggingChildSceneTool> ToolForWay(int way) {
    switch (way) {
        case CUIDraggingChildView::DRAG_WAY_HORIZONTAL:
            return std::make_unique<CUIHorDraggingChildSceneTool>();
        case CUIDraggingChildView::DRAG_WAY_VERTICAL:
            return std::make_unique<CUIVerDraggingChildSceneTool>();
        case CUIDraggingChildView::DRAG_WAY_DEFAULT:
            return std::make_unique<CUIOneWayDraggingChildSceneTool>();
        default:
            return nullptr;
    }
}

// The value of an edge moved into low..high: below the range to low, above it to high.
int64_t IntoRange(int64_t edge, int low, int high) {
    if (edge < low) {
        return low;
    }
    return edge > high ? high : edge;
}

bool IsEmpty(const tagRECT& rc) {
    return int64_t{rc.right} - rc.left <= 0 || int64_t{rc.bottom} - rc.top <= 0;
}

// Scroll bars, pictures and type 9 pick their tool as in any view.
bool PicksItsOwnTool(EUIObjectType type) {
    return type == UI_OBJECT_SCROLL_BAR || type == UI_OBJECT_PICTURE || type == UI_OBJECT_TYPE_9;
}

}  // namespace

CUIDraggingChildView::CUIDraggingChildView(CSceneBase* parent, int sceneID, int link)
    : CUIView(parent, sceneID, link) {
    TakeTool(std::make_unique<CUIHorDraggingChildSceneTool>());
    m_bPresentFirst = 1;
}

// The tool's own destructor takes it out of the tool list.
CUIDraggingChildView::~CUIDraggingChildView() = default;

void CUIDraggingChildView::TakeTool(std::unique_ptr<CUIOneWayDraggingChildSceneTool> tool) {
    m_pDraggingTool = std::move(tool);
    if (m_pDraggingTool) {
        m_pDraggingTool->Connect();
        SetMouseTool(m_pDraggingTool->GetShape());
    }
}

void CUIDraggingChildView::SetDragWay(int way) {
    if (m_pDraggingTool && m_pDraggingTool->GetDirection() == way) {
        return;
    }
    m_pDraggingTool.reset();
    SetMouseTool(0);
    TakeTool(ToolForWay(way));
}

void CUIDraggingChildView::EnableDragging(int enable) {
    if (m_pDraggingTool) {
        m_pDraggingTool->SetEnabled(enable);
    }
}

int CUIDraggingChildView::IsEnableDragging() const {
    return m_pDraggingTool ? m_pDraggingTool->IsEnabled() : 0;
}

void CUIDraggingChildView::UseDragBounding(int on, tagRECT* bound) {
    m_bUseDragBound = on;
    if (on && bound) {
        m_rcDragBound = *bound;
    }
}

void CUIDraggingChildView::UseChildScene(tagRECT* rc) {
    if (!m_bUseDragBound || !rc) {
        CDevice::UseChildScene(rc);
        return;
    }
    const int64_t left = IntoRange(rc->left, m_rcDragBound.left, m_rcDragBound.right);
    const int64_t top = IntoRange(rc->top, m_rcDragBound.top, m_rcDragBound.bottom);
    const int64_t width = int64_t{rc->right} - rc->left;
    const int64_t height = int64_t{rc->bottom} - rc->top;
    tagRECT bounded{ClampToInt(left), ClampToInt(top), ClampToInt(left + width), ClampToInt(top + height)};
    CDevice::UseChildScene(&bounded);
}

int CUIDraggingChildView::OnLButtonDown(unsigned int flags, tagPOINT point) {
    const tagPOINT local = GetViewDivPoint(point);
    CUIBase* control = GetObject(local.x, local.y, UI_OBJECT_PLAIN_PICTURE);
    if (!control || PicksItsOwnTool(control->GetType())) {
        return CUIView::OnLButtonDown(flags, point);
    }
    // The dragging tool keeps the press: it hands it to the control unless a drag starts.
    if (control->GetEnabled()) {
        SetCapturedObject(control);
    }
    return CSceneBase::OnLButtonDown(flags, point);
}

int CUIDraggingChildView::Present() {
    if (!m_bPresentEnabled) {
        return 0;
    }
    const bool flipPresented = m_bFlipCreated && m_eFlipState == FLIP_STATE_PRESENTED;
    if (m_byDeviceKind == KIND_VIRTUAL && !flipPresented) {
        return 0;
    }
    if (m_pParent && m_eFlipState == FLIP_STATE_PRESENTED) {
        PresentViewRect();
        return 0;
    }
    return CSceneBase::Present();
}

// The flip surface holds the content at screen coordinates: the part inside the view's own
// rectangle is copied to the same place of the parent's back buffer.
void CUIDraggingChildView::PresentViewRect() {
    M_DIB* source = GetBackBuffer();
    M_DIB* target = m_pParent->GetBackBuffer();
    tagRECT r;
    GetScreenRect(&r);
    r.right = ClampToInt(std::min<int64_t>(r.right, int64_t{m_nX} + m_nCX));
    r.bottom = ClampToInt(std::min<int64_t>(r.bottom, int64_t{m_nY} + m_nCY));
    if (IsEmpty(r) || !source || !target || source->lpBits == target->lpBits) {
        return;
    }
    BlitPlain(target, source, r.left, r.top, r.left, r.top, r.right - r.left, r.bottom - r.top);
}
