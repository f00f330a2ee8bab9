/*
 * Brings a pressed object to the top of its drawing order by taking it out of its group and
 * putting it back, and finds the object under a point.
 */
#include "screens/input/key_press_order.h"

#include "ui/packages/ui_group_data.h"
#include "ui/views/ui_view.h"

namespace {

bool KeepsItsPlace(const CUIBase& object) {
    const EUIObjectType type = object.GetType();
    return type == UI_OBJECT_SCROLL_BAR || type == UI_OBJECT_PICTURE || type == UI_OBJECT_TYPE_9;
}

}  // namespace

void RaiseToTop(CUIView& view, CUIBase* object) {
    if (!object || KeepsItsPlace(*object)) {
        return;
    }
    // Remove doubles as the membership test: the first group that gives the object up is the one
    // it goes back into, and the walk ends there, because the lists have just changed.
    for (auto* node = view.GetGroups().GetHead(); node; node = node->next) {
        CUIGroupData* group = node->object;
        if (group && view.Remove(object, group)) {
            view.InsertAfter(object, group);
            return;
        }
    }
}

CUIBase* ObjectUnderPoint(CUIView& view, tagPOINT point) {
    const tagPOINT local = view.GetViewDivPoint(point);
    return view.GetObject(local.x, local.y, UI_OBJECT_PLAIN_PICTURE);
}
