// The combo tool: a tap on a combo box's face folds or unfolds its drop-down.
#include "ui/tools/ui_combo_box_tool.h"

#include "ui/lists/ui_combo_box.h"

CNUIComboBoxTool::~CNUIComboBoxTool() {
    Capture(nullptr);
}

void CNUIComboBoxTool::Capture(CUIBase* object) {
    if (object) {
        object->Share();
    }
    if (m_pCaptured) {
        m_pCaptured->Release();
    }
    m_pCaptured = object;
}

int CNUIComboBoxTool::OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) {
    Capture(nullptr);
    if (auto* combo = dynamic_cast<CNUIComboBox*>(scene)) {
        Capture(combo->GetObject(x, y));
        if (m_pCaptured) {
            m_pCaptured->OnLButtonDown(flags, tagPOINT{x, y});
        }
    }
    return CMouseTool::OnLButtonDown(scene, flags, x, y);
}

int CNUIComboBoxTool::OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) {
    auto* combo = dynamic_cast<CNUIComboBox*>(scene);
    CUIBase* captured = m_pCaptured;
    m_pCaptured = nullptr;  // this reference is dropped before the tool returns
    if (captured) {
        captured->OnLButtonUp(flags, tagPOINT{x, y});
    }
    const bool toggles = combo && captured && combo->GetObject(x, y) == captured;
    if (captured) {
        captured->Release();
    }
    if (toggles) {
        // The capture stays with the combo box: while the drop-down is open every press reaches
        // it, and the release that ends one folds it (ReleaseCapture).
        combo->Unfold(combo->IsUnfolded() ? 0 : 1);
        return 0;
    }
    return CMouseTool::OnLButtonUp(scene, flags, x, y);
}
