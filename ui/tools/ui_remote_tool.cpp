/*
 * Turns key messages into actions on whatever holds the view's focus. OnKeyDown finds the focused
 * control from the view's focus id and picks a handler by control type; each handler looks the
 * control up again and either runs the view's release command, steps inside the control or passes
 * an arrow to the global focus manager. Without a focused control, a key can only pan the map. The
 * separate map tool skips the focus lookup and pans directly.
 */
#include "ui/tools/ui_remote_tool.h"

#include "ui/views/focus_manager.h"
#include "ui/tools/remote_map_pan.h"
#include "ui/controls/ui_list.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/views/ui_view.h"

namespace {

constexpr unsigned int kEnter = 13;
constexpr unsigned int kLeft = 37;
constexpr unsigned int kUp = 38;
constexpr unsigned int kRight = 39;
constexpr unsigned int kDown = 40;
// The focus id of a view whose map area has the focus.
constexpr int kMapAreaFocus = -2;

// The class check is what makes the static_cast valid; a null scene gives null as well.
CUIView* AsView(CSceneBase* scene) {
    return scene && scene->GetSceneClass() == CSceneBase::CLASS_VIEW ? static_cast<CUIView*>(scene) : nullptr;
}

// The arrows move the focus manager's focus to the neighbour in their direction; 1 for an arrow.
bool MoveFocusByArrow(unsigned int key) {
    switch (key) {
        case kLeft:
            g_obFocusManager.FocusLeft();
            return true;
        case kUp:
            g_obFocusManager.FocusUp();
            return true;
        case kRight:
            g_obFocusManager.FocusRight();
            return true;
        case kDown:
            g_obFocusManager.FocusDown();
            return true;
        default:
            return false;
    }
}

// The item focus one step round the group: back from the first (or no) item to the last,
// forward from the last to the first. Nothing for an empty group.
void StepRadioFocus(CUIRadioButton* radio, bool forward) {
    const int count = radio->GetItemCount();
    if (count <= 0) {
        return;
    }
    const int index = radio->GetFocusIdx();
    if (forward) {
        // With 3 items the focus goes 0, 1, 2, 0. No focus (-1) or an index beyond the group also
        // lands on 0.
        radio->SetFocusIdx(index < 0 || index >= count - 1 ? 0 : index + 1);
    } else {
        // With 3 items the focus goes 2, 1, 0, 2. An index of -1 or beyond the group lands on 2.
        radio->SetFocusIdx(index <= 0 || index >= count ? count - 1 : index - 1);
    }
}

}  // namespace

CUIBase* CUIRemoteTool::FocusedControl(const CUIView* view) {
    const int focusID = view->GetFocusID();
    // Find takes a 16-bit id, so only the low half of the focus id counts: 0x10005 looks up
    // control 5.
    return focusID < 0 ? nullptr : view->Find(static_cast<unsigned short>(focusID & 0xFFFF), 0);
}

int CUIRemoteTool::OnKeyDown(CSceneBase* scene, unsigned int key, unsigned char* state) {
    CUIView* view = AsView(scene);
    if (!view) {
        return 0;
    }
    CUIBase* control = FocusedControl(view);
    // Reached for a negative focus id and also when Find has no control for the id. Only the map
    // area's id pans; for the others the key is dropped.
    if (!control) {
        if (view->GetFocusID() == kMapAreaFocus) {
            RMMapPaintKeyDown(key, view);
        }
        return 0;
    }
    switch (control->GetType()) {
        case UI_OBJECT_LIST:
            RMListKeyDown(key, view, state);
            break;
        case UI_OBJECT_RADIO_GROUP:
            RMRadioKeyDown(key, view, state);
            break;
        case UI_OBJECT_RECTANGLE:
            RMCMBOButtonKeyDown(key, view);
            break;
        default:
            RMButtonKeyDown(key, view);
            break;
    }
    return 0;
}

void CUIRemoteTool::RMButtonKeyDown(unsigned int key, CUIView* view) {
    if (key != kEnter) {
        MoveFocusByArrow(key);
        return;
    }
    // Enter goes straight to the release command, with no press or release sent to the control
    // itself.
    if (CUIBase* control = FocusedControl(view)) {
        view->DoMouseLUpFunction(control);
    }
}

void CUIRemoteTool::RMCMBOButtonKeyDown(unsigned int key, CUIView* view) {
    RMButtonKeyDown(key, view);
}

void CUIRemoteTool::RMRadioKeyDown(unsigned int key, CUIView* view, unsigned char*) {
    auto* radio = dynamic_cast<CUIRadioButton*>(FocusedControl(view));
    if (!radio) {
        return;
    }
    if (key == kEnter) {
        const int index = radio->GetFocusIdx();
        // The item focus can be unset or out of range, and Enter then does nothing. The item is
        // selected before the command runs, so the command finds the new choice in place.
        if (index >= 0 && index < radio->GetItemCount()) {
            radio->SelectIdx(index);
            view->DoMouseLUpFunction(radio);
        }
        return;
    }
    const bool horizontal = radio->GetBtnDir() == RADIO_BTN_DIR_HORIZONTAL;
    // In a horizontal group left and right step the items while up and down leave for a
    // neighbouring control; otherwise it is the other way round.
    const bool alongGroup = horizontal ? key == kLeft || key == kRight : key == kUp || key == kDown;
    if (alongGroup) {
        StepRadioFocus(radio, key == kRight || key == kDown);
    } else {
        MoveFocusByArrow(key);
    }
}

void CUIRemoteTool::RMListKeyDown(unsigned int key, CUIView* view, unsigned char*) {
    auto* list = dynamic_cast<CUIList*>(FocusedControl(view));
    if (!list) {
        return;
    }
    switch (key) {
        case kEnter: {
            const int row = list->GetHoverRow();
            // StepListDown can park the key-focus row one past the last, and an unset row is
            // negative; Enter ignores both.
            if (row >= 0 && row < list->GetRowCount()) {
                list->SetPressedRow(row);
                view->DoMouseLUpFunction(list);
            }
            break;
        }
        case kLeft:
        case kRight:
            // Only left and right leave the list. Up and down stay in it, even at an end with
            // nothing further to show.
            MoveFocusByArrow(key);
            break;
        case kUp:
            StepListUp(list);
            break;
        case kDown:
            StepListDown(list);
            break;
        default:
            break;
    }
}

void CUIRemoteTool::StepListUp(CUIList* list) {
    const int count = list->GetRowCount();
    // From the parked position just past the end this gives the last row: with 10 rows, 10 becomes
    // 9. Only a step above row 0 reaches the page callbacks.
    const int row = list->GetHoverRow() - 1;
    if (row >= 0) {
        list->SetHoverRow(row);
    } else if (list->OnPrePageItemCallBack()) {
        // A true result from the callback counts as a page turned, so the focus enters that page
        // from below, at its last row. Wrapping is tried only after a false result.
        list->SetHoverRow(count - 1);
    } else if (list->GetWrap()) {
        list->OnBottomPageItemCallBack();
        list->SetHoverRow(count - 1);
    } else {
        list->SetHoverRow(0);
    }
}

// The tests run in a fixed order: next row, list longer than a page, next page, wrap, stay. With 5
// rows and a page size of 5, a step from row 4 asks for the next page; if that is refused, a
// wrapping list goes to the top page and row 0, and any other stays on row 4.
void CUIRemoteTool::StepListDown(CUIList* list) {
    const int count = list->GetRowCount();
    const int row = list->GetHoverRow() + 1;
    if (row < count) {
        list->SetHoverRow(row);
    } else if (count > list->GetPageSize()) {
        // More rows than a page: the row stays just past the last one, however often the key comes.
        list->SetHoverRow(count);
    } else if (list->OnNextPageItemCallBack()) {
        list->SetHoverRow(0);
    } else if (list->GetWrap()) {
        list->OnTopPageItemCallBack();
        list->SetHoverRow(0);
    } else {
        list->SetHoverRow(count - 1);
    }
}

void CUIRemoteTool::RMMapPaintKeyDown(unsigned int key, CUIView* view) {
    PanMapByKey(view, key, kPanStep);
}

int CUIRemotePaintMapTool::OnKeyDown(CSceneBase* scene, unsigned int key, unsigned char*) {
    if (CUIView* view = AsView(scene)) {
        // kPanStep is this class's own 300 here, not the 200 of CUIRemoteTool, from which it does
        // not derive.
        PanMapByKey(view, key, kPanStep);
    }
    return 0;
}
