// The state a view hands on to all its controls: position, opacity while moving, device resets,
// and the switch that makes a view and the views below it draw nothing.
#include "foundation/int_clamp.h"
#include "ui/views/ui_view.h"
#include "ui/views/ui_view_walk.h"

namespace {

constexpr unsigned char kOpaque = 255;

}  // namespace

void CUIView::SetPoint(int x, int y) {
    m_nX = x;
    m_nY = y;
    tagRECT source;
    GetSourceRect(&source);
    ForEachControl([&](CUIBase* control) {
        control->SetPoint(ClampToInt(int64_t{x} + source.left + control->GetDrawOffsetX()),
                          ClampToInt(int64_t{y} + source.top + control->GetDrawOffsetY()));
    });
}

void CUIView::SetMoving(int on) {
    m_bMoving = on;
    SetOpacity(on ? m_byMovingOpacity : kOpaque);
}

void CUIView::SetOpacity(unsigned char opacity) {
    ForEachControl([opacity](CUIBase* control) { control->SetOpacity(opacity); });
}

void CUIView::IgnoreUI(int ignore) {
    m_bIgnoreUI = ignore;
    for (auto* node = m_Children.GetHead(); node; node = node->next) {
        if (node->object->GetSceneClass() == CLASS_VIEW) {
            static_cast<CUIView*>(node->object)->IgnoreUI(ignore);
        }
    }
}

int CUIView::ResetDevice() {
    if (const int failed = CSceneBase::ResetDevice()) {
        return failed;
    }
    int result = 0;
    ForEachControl([&result](CUIBase* control) {
        if (control->Reset() == 0) {
            result = SCENE_E_FAIL;
        }
    });
    return result;
}

void CUIView::BeforeResetDevice() {
    ForEachControl([](CUIBase* control) { control->BeforeReset(); });
    CSceneBase::BeforeResetDevice();
}
