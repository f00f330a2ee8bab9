/*
 * Picks the group's cursor by id and forgets it before the controls go.
 */
#include "ui/controls/ui_cursor_manager.h"

CUIBase* CUICursorManager::SetCursor(int id) {
    m_pCursor = FindID(static_cast<unsigned short>(id & 0xFFFF));
    return m_pCursor;
}

void CUICursorManager::DeleteAll() {
    m_pCursor = nullptr;
    CUIGroupData::DeleteAll();
}
