/*
 * Shows one page of the pinyin engine's candidates and the typed letters, keeping no copy of
 * either. Both update methods fetch the current engine through GetQpinIme and do nothing without
 * one. CreateCallBack supplies the letters text that UpdateEditPhoneKeyIn writes, while
 * UpdateSelText looks its buttons up by ID on every call.
 */
#include "screens/input/qpin_han_sel.h"

#include <algorithm>

#include "app/functions/scene_function_app.h"
#include "screens/input/qpin_han_kb.h"
#include "screens/input/qpin_ime.h"
#include "screens/input/string_input_package.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_text.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIImeQPinHanSel>({SCENE_IME_QPIN_HAN_SEL});

}  // namespace

int CUIImeQPinHanSel::InitRes() {
    CSceneBase::InitRes();
    // Cleared before the load, so that this cannot wipe a pointer CreateCallBack stores for the
    // new text.
    m_pLettersText = nullptr;
    return LoadStringInputGroup(*this, kGroupID, 1) ? 1 : 0;
}

void CUIImeQPinHanSel::ReleaseRes() {
    m_pLettersText = nullptr;
    CUILayoutModeView::ReleaseRes();
}

int CUIImeQPinHanSel::CreateCallBack(CUIBase* object) {
    if (object && object->GetID() == kLettersTextID) {
        m_pLettersText = dynamic_cast<CUIText*>(object);
    }
    return 0;
}

int CUIImeQPinHanSel::Render() {
    return RenderScreenView(*this);
}

void CUIImeQPinHanSel::SetButtonCount(int count) {
    m_nButtonCount = std::clamp(count, 0, kMaxButtons);
}

void CUIImeQPinHanSel::UpdateEditPhoneKeyIn() {
    CIQPinIme* engine = GetQpinIme();
    if (!m_pLettersText || !engine) {
        return;
    }
    unsigned short letters[CUIImeQPinHanKB::kShownLetterUnits];
    CUIImeQPinHanKB::GetShownLetters(engine->GetInput(), letters);
    m_pLettersText->SetText(letters);
}

void CUIImeQPinHanSel::UpdateSelText() {
    CIQPinIme* engine = GetQpinIme();
    if (!engine) {
        return;
    }
    // Reads the list of the last search without starting one, so the search has to come before
    // this call.
    const auto& candidates = engine->GetCandidates();
    // Pages count from 0: with 12 buttons, page 1 starts at candidate 12, and with 20 candidates
    // it fills eight buttons and blanks four.
    const size_t first = static_cast<size_t>(m_page) * static_cast<size_t>(m_nButtonCount);
    for (int i = 0; i < m_nButtonCount; ++i) {
        auto* button = dynamic_cast<CUIButton*>(Find(static_cast<unsigned short>(kFirstButtonID + i)));
        if (!button) {
            continue;
        }
        const size_t index = first + static_cast<size_t>(i);
        static const unsigned short kNone[] = {0};
        button->SetText(index < candidates.size() ? candidates[index].c_str() : kNone);
    }
}
