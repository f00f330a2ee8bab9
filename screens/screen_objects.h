#pragma once
// Small steps the screens take on their remembered objects, any of which may be missing.
#include "ui/controls/ui_base.h"

// Shows or hides the object; nothing for null.
inline void ShowObject(CUIBase* object, bool show) {
    if (object) {
        object->SetVisible(show ? 1 : 0);
    }
}
