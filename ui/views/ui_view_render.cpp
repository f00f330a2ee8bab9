// Drawing a view: its groups in list order, each control clipped against the view's screen
// rectangle, and the remote-control focus: the focused control by the focus effect, and the
// map-focus frame while the map area holds the focus.
#include "drawing/dash_lines.h"
#include "drawing/overlay_lines.h"
#include "foundation/int_clamp.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"
#include "raster/rect.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_list.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/views/ui_view.h"

namespace {

constexpr int kMapFocusID = -2;
constexpr int kFocusBrightness = 20;
constexpr unsigned int kDashPattern = 0xDDDDDDDD;
constexpr CAP_TYPE kFrameCap = kCapBoth;
constexpr float kUpdateInterval = 0.4f;

// The far edges are summed in 64 bits and clamped: x 2147483600 with width 100 ends at 2147483647
// instead of wrapping to a negative edge, which would make the control look off screen.
bool IntersectsScreen(const CUIBase* control, const tagRECT& screen) {
    const tagRECT own{control->GetX(), control->GetY(),
                      ClampToInt(int64_t{control->GetX()} + control->GetWidth()),
                      ClampToInt(int64_t{control->GetY()} + control->GetHeight())};
    tagRECT common;
    return IntersectRect(&common, &own, &screen) != 0;
}

}  // namespace

int CUIView::InitScene() {
    const int result = CSceneBase::InitScene();
    if (!result) {
        return result;
    }
    m_UpdateTimer.InitTime(TIMER_ENDLESS_LIFE, kUpdateInterval, 1);
    return 1;
}

int CUIView::BeginRender() {
    // The update hook runs before the scene begins its frame, so what a screen changes there is
    // drawn in the same frame.
    if (m_UpdateTimer.TimeOut(1)) {
        OnUpdateUI();
    }
    return CSceneBase::BeginRender();
}

int CUIView::Render() {
    // Leaving here also skips StartMove, so a move stands still while the UI is ignored, and a
    // pending redraw flag is kept.
    if (m_bIgnoreUI) {
        return 0;
    }
    StartMove();
    for (auto* node = m_Groups.GetHead(); node;) {
        // The next node is read first, since a hook called while drawing may unlink the current
        // group. Only the current one may go: the node saved here must stay in the list.
        auto* next = node->next;
        Render(&node->object->GetObjects());
        node = next;
    }
    m_bRedraw = 0;
    return 0;
}

int CUIView::Render(CObjectPtrList<CUIBase>* controls) {
    tagRECT screen;
    GetScreenRect(&screen);
    M_DIB* back = GetBackBuffer();
    for (auto* node = controls->GetHead(); node;) {
        auto* next = node->next;
        CUIBase* control = node->object;
        // A group can be shown by several views through the shared cache, so the owner is set
        // again before each draw to make the control answer to the view that is drawing it.
        control->SetSceneOwner(this);
        // The focus is matched by id alone, and the focused control is drawn without the screen
        // test below.
        if (m_eFocusEffect != UI_FOCUS_NONE && control->GetID() == m_nFocusID) {
            RenderFocus(control);
        } else if (m_eFocusEffect != UI_FOCUS_NONE && m_nFocusID == kMapFocusID) {
            control->Draw(back);
            // The frame is repeated after each control, so that it ends up above the last one
            // drawn. A group without controls draws no frame.
            DrawMapFocusFrame();
        } else if (IntersectsScreen(control, screen)) {
            control->Draw(back);
        }
        node = next;
    }
    OnGroupDrawEnd(controls);
    return 1;
}

int CUIView::RenderFocus(CUIBase* control) {
    M_DIB* back = GetBackBuffer();
    // Lists and radio groups are settled by type before the effect is looked at, because their
    // focus lies on one row or item and not on the whole control.
    switch (control->GetType()) {
        case UI_OBJECT_LIST:  // lists draw their focus per row (OwnerDrawListItem)
            control->Draw(back);
            return 1;
        case UI_OBJECT_RADIO_GROUP:  // shown with the frame effect only
            if (m_eFocusEffect == UI_FOCUS_FRAME) {
                RenderRadioFocus(static_cast<CUIRadioButton*>(control));
            }
            return 1;
        default:
            break;
    }
    switch (m_eFocusEffect) {
        case UI_FOCUS_NONE:
            control->Draw(back);
            break;
        case UI_FOCUS_BRIGHTER:
            DrawBrightened(control);
            break;
        case UI_FOCUS_FRAME:
            control->Draw(back);
            DrawFocusFrame(control->GetX(), control->GetY(), control->GetWidth(), control->GetHeight());
            break;
        case UI_FOCUS_IMAGE:
            control->Draw(back);
            if (m_pExtraFocusObject) {
                // One extra object serves whichever control has the focus: it is moved to that
                // control's corner and drawn over it.
                m_pExtraFocusObject->SetPoint(control->GetX(), control->GetY());
                m_pExtraFocusObject->Draw(back);
            }
            break;
        case UI_FOCUS_BUTTON_HOT:
            if (control->GetType() == UI_OBJECT_BUTTON) {
                auto* button = static_cast<CUIButton*>(control);
                // The focus state is set for this one draw and ends at 0, so the button does not
                // stay hot once the focus moves on.
                button->SetFocus(1);
                button->Draw(back);
                button->SetFocus(0);
            }
            break;
        default:
            break;
    }
    return 1;
}

void CUIView::RenderRadioFocus(CUIRadioButton* radio) {
    if (radio->GetSelIdx() < 0) {
        // This selection is a lasting change to the radio group, not just a matter of display.
        radio->SelectIdx(0);
    }
    radio->Draw(GetBackBuffer());
    if (const CUIButton* item = radio->GetItem(radio->GetFocusIdx())) {
        DrawFocusFrame(item->GetX(), item->GetY(), item->GetWidth(), item->GetHeight());
    }
}

void CUIView::OwnerDrawListItem(CUIList* list, int item, int x, int y, int width, int height) {
    if (m_eFocusEffect == UI_FOCUS_NONE || !list || list->GetID() != m_nFocusID || item != list->GetHoverRow()) {
        return;
    }
    switch (m_eFocusEffect) {
        case UI_FOCUS_BRIGHTER:
            // The row rectangle is not used for this effect: the item button is drawn again where
            // it stands, so the list must have placed it on this row before the call.
            if (CUIButton* button = list->GetItemButton()) {
                DrawBrightened(button);
            }
            break;
        case UI_FOCUS_FRAME:
            DrawFocusFrame(x, y, width, height);
            break;
        case UI_FOCUS_IMAGE:
            if (m_pExtraFocusObject) {
                m_pExtraFocusObject->SetPoint(x, y);
                m_pExtraFocusObject->Draw(GetBackBuffer());
            }
            break;
        default:
            break;
    }
}

void CUIView::OnFocusChange(EUserFocusAction action, SUIFocusObject* focus) {
    if (!focus) {
        return;
    }
    CUIBase* control = Find(static_cast<unsigned short>(focus->objectID), 0);
    if (control && control->GetType() == UI_OBJECT_LIST && action == FOCUS_ACTION_SET) {
        auto* list = static_cast<CUIList*>(control);
        // With the row at -1, OwnerDrawListItem would match no drawn row and the focus would be
        // invisible. A row chosen earlier is kept.
        if (list->GetHoverRow() == -1) {
            list->SetHoverRow(0);
        }
    }
}

void CUIView::DrawBrightened(CUIBase* control) {
    M_DIB* back = GetBackBuffer();
    // The brightness applies to every icon drawn after it, so the earlier value is kept and put
    // back once the icon pass has ended.
    const int previous = MDibIconSetBrightness(kFocusBrightness);
    MDibBeginIcon(back);
    control->Draw(back);
    MDibEndIcon();
    MDibIconSetBrightness(previous);
}

void CUIView::DrawFocusFrame(int x, int y, int width, int height) const {
    // The lines are moved inwards by half the frame width, and the last pixel is at x + width - 1.
    // With width 3, half is 1, and a control at (10, 20) of 100 x 30 gets lines from (11, 21) to
    // (108, 48). With width 1, half is 0 and the lines lie on the outermost pixels.
    const int half = m_nFocusFrameWidth / 2;
    const int left = ClampToInt(int64_t{x} + half);
    const int top = ClampToInt(int64_t{y} + half);
    const int right = ClampToInt(int64_t{x} + width - 1 - half);
    const int bottom = ClampToInt(int64_t{y} + height - 1 - half);
    MLineOverlay(left, top, right, top, m_crFocusFrame, half, kFrameCap);
    MLineOverlay(right, top, right, bottom, m_crFocusFrame, half, kFrameCap);
    MLineOverlay(right, bottom, left, bottom, m_crFocusFrame, half, kFrameCap);
    MLineOverlay(left, bottom, left, top, m_crFocusFrame, half, kFrameCap);
}

void CUIView::DrawMapFocusFrame() const {
    // The map area of the remote-key map browsing is 480 x 234 pixels at the view's corner.
    const int half = m_nFocusFrameWidth / 2;
    MLineOverlay(1, 1, 479, 1, m_crFocusFrame, half, kFrameCap);
    MLineOverlay(479, 1, 479, 233, m_crFocusFrame, half, kFrameCap);
    MLineOverlay(479, 233, 1, 233, m_crFocusFrame, half, kFrameCap);
    MLineOverlay(1, 233, 1, 1, m_crFocusFrame, half, kFrameCap);
    // The cross-hair is centred on the 480 x 234 area: 240 is half its width and 117 half its
    // height. The coordinates are constants, so another map size means changing each of these
    // lines.
    MDashLineOverlay(240, 3, 241, 200, m_nMapFocusWidth, m_crMapFocus, kDashPattern, true);
    MLineOverlay(240, 231, 240, 231, m_crMapFocus, m_nMapFocusWidth, kFrameCap);
    MDashLineOverlay(3, 117, 476, 118, m_nMapFocusWidth, m_crMapFocus, kDashPattern, true);
}

int CUIView::SetExtraFocusEffect(EUIFocusEffect effect, void* data) {
    m_eFocusEffect = effect;
    if (effect == UI_FOCUS_FRAME) {
        // The frame is copied, so data need not outlive the call. Width and colour stay set when
        // the effect changes, and the map-focus frame draws with them too.
        const SFocusFrame frame = data ? *static_cast<const SFocusFrame*>(data) : SFocusFrame{1, 255};
        m_nFocusFrameWidth = frame.width;
        m_crFocusFrame = frame.colour;
    } else if (effect == UI_FOCUS_IMAGE) {
        // The former object is released before the new one is stored, so each call must bring its
        // own reference, even for the same object. Null data removes the image. Other effects
        // leave the object held until DeleteAll.
        if (m_pExtraFocusObject) {
            m_pExtraFocusObject->Release();
        }
        m_pExtraFocusObject = static_cast<CUIBase*>(data);
    }
    return 1;
}
