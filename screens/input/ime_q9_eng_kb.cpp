/*
 * Maps a released key by its ID to a character for an input record held by pointer, then makes the
 * typing view, a separate scene, stop ignoring its UI.
 */
#include "screens/input/ime_q9_eng_kb.h"

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "screens/input/ime_input.h"
#include "screens/input/key_press_order.h"
#include "screens/input/string_input_package.h"
#include "screens/screen_render.h"
#include "ui/packages/ui_group_data.h"

int CUIImeQ9EngKB::InitRes() {
    CSceneBase::InitRes();
    return LoadStringInputGroup(*this, kGroupID, 1) ? 1 : 0;
}

int CUIImeQ9EngKB::DoMouseLUpFunction(CUIBase* object) {
    // A null object becomes -1, so that one range check rejects it together with the IDs of other
    // objects.
    const int key = object ? object->GetID() - kFirstKeyID : -1;
    if (key < 0 || key >= kKeyCount) {
        return 0;
    }
    if (m_pInput) {
        m_pInput->AddResult(static_cast<unsigned short>(kKeyCharacters[key]), 0, 1);
    }
    // Runs for each valid key, even without an input record; a scene that is not found gives null
    // and is skipped.
    if (auto* typing =
            dynamic_cast<CUIView*>(g_obSceneFunctionApp.FindScene(static_cast<_ESceneID>(kTypingViewID)))) {
        typing->IgnoreUI(0);
    }
    return 0;
}

int CUIImeQ9EngKB::OnLButtonDown(unsigned int flags, tagPOINT point) {
    RaiseToTop(*this, ObjectUnderPoint(*this, point));
    return CUILayoutModeView::OnLButtonDown(flags, point);
}

void CUIImeQ9EngKB::SetVisbleKB(int visible) {
    CUIGroupData* keys = FindGroup(kGroupID);
    if (!keys) {
        return;
    }
    // Switches the keys one by one, so other objects of the group keep their visibility.
    for (int key = 0; key < kKeyCount; ++key) {
        if (CUIBase* object = keys->FindID(static_cast<unsigned short>(kFirstKeyID + key))) {
            object->SetVisible(visible ? 1 : 0);
        }
    }
}

int CUIImeQ9EngKB::Render() {
    return RenderScreenView(*this);
}
