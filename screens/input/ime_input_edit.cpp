/*
 * Paints a keyword over a text object that lends only its place, size and font, so the keyword is
 * never stored in that object.
 */
#include "screens/input/ime_input_edit.h"

#include "screens/input/string_input_package.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_text.h"

int CUIImeInputEdit::InitRes() {
    CSceneBase::InitRes();
    m_pFrame = nullptr;
    return LoadStringInputGroup(*this, kGroupID, 1) ? 1 : 0;
}

void CUIImeInputEdit::ReleaseRes() {
    // Dropped before the base class releases the view, so that Render skips the keyword instead of
    // using an old frame.
    m_pFrame = nullptr;
    CUILayoutModeView::ReleaseRes();
}

int CUIImeInputEdit::CreateCallBack(CUIBase* object) {
    if (object && object->GetID() == kFrameTextID) {
        m_pFrame = dynamic_cast<CUIText*>(object);
    }
    return 0;
}

int CUIImeInputEdit::DoMouseLUpFunction(CUIBase* object) {
    if (object && object->GetID() == kBackspaceID) {
        AddResult(kBackspace, 0, 1);
    }
    return 0;
}

int CUIImeInputEdit::Render() {
    RenderScreenView(*this);
    if (m_pFrame && !IsIgnoreUI()) {
        // The rectangle is shifted whole, not shrunk: a frame at 10,20 sized 100 by 16 gives 12,21
        // to 112,37.
        const tagRECT rect{m_pFrame->GetX() + kTextOffsetX, m_pFrame->GetY() + kTextOffsetY,
                           m_pFrame->GetX() + m_pFrame->GetWidth() + kTextOffsetX,
                           m_pFrame->GetY() + m_pFrame->GetHeight() + kTextOffsetY};
        m_pFrame->DrawText(GetText(), &rect, GetBackBuffer());
    }
    return 0;
}
