#pragma once
// CNUISliderBar: the slider of the settings screens, a scroll bar under a class of its own (object
// type 7) that handles the pointer exactly as a scroll bar does.
#include "ui/controls/ui_scroll_bar.h"

class CNUISliderBar : public CUIScrollBar {
public:
    CNUISliderBar() = default;

    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    int OnMouseMove(unsigned int flags, tagPOINT point) override;
};
