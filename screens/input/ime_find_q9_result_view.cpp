/*
 * Shows a search record's keyword together with either the chosen object's name or a note when
 * there is none. The record belongs to someone else and must be set through SetFindParam; until
 * then backspace does nothing and the texts are not updated. Changes go to the record first, and
 * UpdateKeyin then refreshes the record and the display, in that order.
 */
#include "screens/input/ime_find_q9_result_view.h"

#include "app/core/load_string.h"
#include "app/search/find_result_area.h"
#include "foundation/str_token.h"
#include "screens/find/find_q9_ime_input.h"
#include "screens/input/string_input_package.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_text.h"

namespace {

constexpr unsigned short kTextUnits = 128;
constexpr unsigned short kNameSeparator = '|';

void ShowText(CUIView& view, unsigned short id, const unsigned short* text, bool visible) {
    if (auto* object = dynamic_cast<CUIText*>(view.Find(id))) {
        object->SetText(text);
        object->SetVisible(visible ? 1 : 0);
    }
}

}  // namespace

int CUIImeFindQ9Result::InitRes() {
    CSceneBase::InitRes();
    return LoadStringInputGroup(*this, kGroupID, 1) ? 1 : 0;
}

int CUIImeFindQ9Result::CreateCallBack(CUIBase* object) {
    // A null object gets id 0, so none of the three ids may be 0, or the branch below would
    // dereference it.
    const unsigned short id = object ? object->GetID() : 0;
    if (id == kChosenTextID || id == kNoteTextID || id == kHiddenID) {
        // The chosen and note texts stay hidden until UpdateDisplayInfo shows one of them.
        object->SetVisible(0);
    }
    return 0;
}

int CUIImeFindQ9Result::DoMouseLUpFunction(CUIBase* object) {
    if (object && object->GetID() == kBackspaceID && m_pFindParam) {
        m_pFindParam->AddResult(CImeInput::kBackspace, 0, 0);
        UpdateKeyin();
    }
    return 0;
}

void CUIImeFindQ9Result::UpdateKeyin() {
    if (m_pFindParam) {
        m_pFindParam->UpdateKeyin();
    }
    UpdateDisplayInfo();
}

void CUIImeFindQ9Result::UpdateDisplayInfo() {
    if (!m_pFindParam) {
        return;
    }
    ShowText(*this, kKeywordTextID, m_pFindParam->GetText(), true);
    if (m_pFindParam->HasChosenObject()) {
        const SGisObject chosen = TerminatedCopy(m_pFindParam->m_obChosen);
        unsigned short name[kTextUnits] = {};
        // Keeps what precedes the first '|', so "Main St|Old Rd" shows as "Main St".
        FindFirstToken(chosen.name, kNameSeparator, name, kTextUnits - 1);
        ShowText(*this, kChosenTextID, name, true);
        ShowText(*this, kNoteTextID, nullptr, false);
    } else {
        unsigned short note[kTextUnits] = {};
        LoadString(kNoChoiceString, note, kTextUnits - 1);
        ShowText(*this, kNoteTextID, note, true);
        ShowText(*this, kChosenTextID, nullptr, false);
    }
    IgnoreUI(0);
}

int CUIImeFindQ9Result::DialogEndCallback(CSceneBase*, unsigned int) {
    // Does not look at the dialog's result, so rendering comes back after a cancel too.
    EnableRender(1, 0);
    return 0;
}

int CUIImeFindQ9Result::Render() {
    return RenderScreenView(*this);
}
