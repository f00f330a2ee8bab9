#pragma once
// Steps shared by the pointer tools that work on views.
#include "ui/scenes/scene_base.h"
#include "ui/views/ui_view.h"

namespace view_tool {

// The scene as a view, or null when it is another kind of scene (the tool then runs only its
// base step).
inline CUIView* AsView(CSceneBase* scene) {
    return scene && scene->GetSceneClass() == CSceneBase::CLASS_VIEW ? static_cast<CUIView*>(scene) : nullptr;
}

// Keeps a control alive for the length of a tool step, whatever the hooks it runs release.
class HeldControl {
public:
    explicit HeldControl(CUIBase* control) : m_pControl(control ? control->Share() : nullptr) {}
    ~HeldControl() {
        if (m_pControl) {
            m_pControl->Release();
        }
    }
    HeldControl(const HeldControl&) = delete;
    HeldControl& operator=(const HeldControl&) = delete;

private:
    CUIBase* m_pControl;
};

// The captured control; with none, the topmost control under the point that is not a picture of
// type 8 is captured first. Null when there is none.
inline CUIBase* CaptureUnderPointer(CUIView* view, int x, int y) {
    CUIBase* object = view->GetCapturedObject();
    if (!object && (object = view->GetObject(x, y, UI_OBJECT_PICTURE))) {
        view->SetCapturedObject(object);
    }
    return object;
}

// A repeat while the button stays down on the captured control runs its press command again.
inline void RepeatDown(CUIView* view, int x, int y) {
    CUIBase* object = view->GetCapturedObject();
    if (object && object->HitTest(x, y)) {
        HeldControl hold(object);
        view->DoMouseLDownFunction(object);
    }
}

}  // namespace view_tool
