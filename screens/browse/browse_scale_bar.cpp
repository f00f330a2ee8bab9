/*
 * Configures an object only when both its type code and its dynamic type say scroll bar.
 */
#include "screens/browse/browse_scale_bar.h"

#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "ui/controls/ui_scroll_bar.h"

namespace {

constexpr int kVertical = 1;

}  // namespace

void SetUpScaleBar(CUIBase* object) {
    if (!object || object->GetType() != UI_OBJECT_SCROLL_BAR) {
        return;
    }
    auto* bar = dynamic_cast<CUIScrollBar*>(object);
    if (!bar) {
        return;
    }
    const int levels = g_obMapFunctionApp.GetScaleLevel();
    bar->SetDirect(kVertical);
    bar->SetScrollPage(1);
    // With 10 levels the range is 0 to 9, and the requested position 10 ends up at 9.
    bar->SetScrollRange(0, levels - 1, 1);
    bar->SetScrollPos(levels, 1);
}
