/*
 * Turns a released key into a character by its ID and hands it to the result view's scene, which
 * is looked up again for each character, so no pointer to the input is kept. The mode starts at 0,
 * in which no key types, so ChangeMode has to run first.
 */
#include "screens/input/ime_num_kb.h"

#include "app/functions/function_apps.h"
#include "screens/input/ime_input.h"
#include "screens/input/string_input_package.h"
#include "screens/screen_render.h"

namespace {

// The subtraction drops the string's terminating zero: 13 bytes give 12 keys.
constexpr int kKeyCount = sizeof(CUIImeNumKB::kKeyCharacters) - 1;

// Which of "." and "-" each mode shows.
struct SModeKeys {
    int mode;
    bool dot;
    bool minus;
};
constexpr SModeKeys kModeKeys[] = {
    {1, false, false}, {2, true, false}, {3, true, true}, {4, false, true}, {5, false, true},
};

bool ModeTypes(int mode) {
    return mode == 1 || mode == 3 || mode == 5;
}

}  // namespace

CUIImeNumKB::CUIImeNumKB(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), CUIImeCore(static_cast<_ESceneID>(kDefaultResultView)) {}

int CUIImeNumKB::InitRes() {
    CSceneBase::InitRes();
    return LoadStringInputGroup(*this, kGroupID, 1) ? 1 : 0;
}

void CUIImeNumKB::ChangeMode(int mode) {
    // An unlisted mode is stored too: the two keys keep their look, but ModeTypes then refuses
    // typing.
    m_nMode = mode;
    for (const SModeKeys& keys : kModeKeys) {
        if (keys.mode != mode) {
            continue;
        }
        if (CUIBase* key = Find(kDotKeyID)) {
            key->SetVisible(keys.dot ? 1 : 0);
        }
        if (CUIBase* key = Find(kMinusKeyID)) {
            key->SetVisible(keys.minus ? 1 : 0);
        }
    }
}

int CUIImeNumKB::DoMouseLUpFunction(CUIBase* object) {
    if (!object || !ModeTypes(m_nMode)) {
        return 0;
    }
    // ID 11643 gives 10, the "."; other objects' IDs fall below 0 or above 11 and send nothing.
    const int key = object->GetID() - kFirstKeyID;
    if (key >= 0 && key < kKeyCount) {
        SendChar(static_cast<unsigned short>(kKeyCharacters[key]));
    }
    return 0;
}

void CUIImeNumKB::SendChar(unsigned short ch) {
    if (auto* input = dynamic_cast<CImeInput*>(g_obSceneFunctionApp.FindScene(GetResultViewID()))) {
        input->AddResult(ch, 0, 1);
    }
}

int CUIImeNumKB::Render() {
    return RenderScreenView(*this);
}
