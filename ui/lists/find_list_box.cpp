/*
 * Routes the release hook of one list box and the press hook of the other through one shared
 * callback, which is never null and so is called unchecked.
 */
#include "ui/lists/find_list_box.h"

#include "host/host_bridge.h"

namespace {

ListBoxFeedback g_feedback = Ext_ButtonVibrate;

int GiveFeedbackUnlessSilent(unsigned char beep) {
    if (beep != 1) {
        g_feedback();
    }
    return 0;
}

}  // namespace

void SetListBoxFeedback(ListBoxFeedback feedback) {
    g_feedback = feedback ? feedback : Ext_ButtonVibrate;
}

int CNUIFullDataFindListBox::DoMouseLUpFunctionBeep(CUIBase*, unsigned char beep) {
    return GiveFeedbackUnlessSilent(beep);
}

int CNNUIListBox::DoMouseLDownFunctionBeep(CUIBase*, unsigned char beep) {
    return GiveFeedbackUnlessSilent(beep);
}
