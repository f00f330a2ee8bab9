#include "ui/tools/remote_map_pan.h"

#include "ui/views/focus_manager.h"
#include "ui/views/ui_view.h"

namespace {

constexpr unsigned int kEnter = 13;
constexpr int kShortStep = 100;

// One panning key: its move in units of the tool's step (scaled) or in fixed units.
struct SPanKey {
    unsigned int key;
    int dx;
    int dy;
    bool scaled;
};

// Screen arrows and their keypad twins move by the step; 249-252 by the short step.
constexpr SPanKey kPanKeys[] = {
    {37, -1, 0, true},  {242, -1, 0, true},  {38, 0, 1, true},    {241, 0, 1, true},
    {39, 1, 0, true},   {244, 1, 0, true},   {40, 0, -1, true},   {243, 0, -1, true},
    {245, 1, 1, true},  {246, 1, -1, true},  {247, -1, 1, true},  {248, -1, -1, true},
    {249, 1, 1, false}, {250, 1, -1, false}, {251, -1, 1, false}, {252, -1, -1, false},
};

}  // namespace

void PanMapByKey(CUIView* view, unsigned int key, int step) {
    if (key == kEnter) {
        if (const SUIFocusObject* focused = g_obFocusManager.GetFocused()) {
            g_obFocusManager.FocusID(focused->focusID, 1);
        }
        view->DoBrowserMapCallback(0, 0, 1);
        return;
    }
    for (const SPanKey& pan : kPanKeys) {
        if (pan.key == key) {
            const int unit = pan.scaled ? step : kShortStep;
            view->DoBrowserMapCallback(pan.dx * unit, pan.dy * unit, 0);
            return;
        }
    }
}
