#pragma once
// Reference helpers for composite controls that own the controls they are made of.
#include "ui/controls/ui_base.h"

// Drops the held reference, if any, and clears the slot.
template <class Control>
void ReleaseControl(Control*& control) {
    if (control) {
        control->Release();
        control = nullptr;
    }
}

// One more reference to the control for a copy of its owner; null stays null.
template <class Control>
Control* ShareControl(Control* control) {
    return control ? static_cast<Control*>(control->Share()) : nullptr;
}

// The control's own copy, or the control itself with one more reference when it cannot be copied.
template <class Control>
Control* DuplicateOrShare(Control* control) {
    if (!control) {
        return nullptr;
    }
    CUIBase* copy = control->Duplicate();
    return static_cast<Control*>(copy ? copy : control->Share());
}
