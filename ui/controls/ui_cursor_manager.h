#pragma once
// CUICursorManager: a UI group that holds a cursor: one of its controls, picked by id, and
// whether it is shown.
#include "ui/packages/ui_group_data.h"

class CUICursorManager : public CUIGroupData {
public:
    CUICursorManager() = default;
    ~CUICursorManager() override = default;

    // The group's control with the id's low 16 bits becomes the cursor (null when there is none);
    // returns it.
    CUIBase* SetCursor(int id);
    void ShowCursor(int show) { m_bShowCursor = show; }
    // The cursor goes with the controls.
    void DeleteAll() override;

    CUIBase* GetCursor() const { return m_pCursor; }
    int IsCursorShown() const { return m_bShowCursor; }

private:
    CUIBase* m_pCursor = nullptr;
    int m_bShowCursor = 0;
};
