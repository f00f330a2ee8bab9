// The slider bar passes the pointer to its scroll bar.
#include "ui/lists/ui_slider_bar.h"

int CNUISliderBar::OnLButtonDown(unsigned int flags, tagPOINT point) {
    return CUIScrollBar::OnLButtonDown(flags, point);
}

int CNUISliderBar::OnLButtonUp(unsigned int flags, tagPOINT point) {
    return CUIScrollBar::OnLButtonUp(flags, point);
}

int CNUISliderBar::OnMouseMove(unsigned int flags, tagPOINT point) {
    return CUIScrollBar::OnMouseMove(flags, point);
}
