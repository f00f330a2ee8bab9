#pragma once
// CFocusSubset: the focus graph of one screen or dialog: a table of focus records (owned by the
// screen) with the focused and the previously focused index, and the picture drawn over the
// focused control in the image focus effect. Focusing a record tells the views concerned which
// control shows the focus and how.
#include "ui/views/ui_focus_types.h"

class CUIBase;

class CFocusSubset {
public:
    CFocusSubset(int id, SUIFocusObject* records, int count);
    // Releases the focus image.
    ~CFocusSubset();
    CFocusSubset(const CFocusSubset&) = delete;
    CFocusSubset& operator=(const CFocusSubset&) = delete;

    int GetID() const { return m_nID; }
    int GetCount() const { return m_nCount; }
    // The first record with that focus id, or null.
    SUIFocusObject* FindID(int focusID) const;
    // The index of the first record with that focus id, or -1.
    int GetIndex(int focusID) const;
    // The index of a record of this table, or -1.
    int GetIndex(const SUIFocusObject* record) const;
    // The record at the index, or null outside the table.
    SUIFocusObject* FindIdx(int index) const;
    SUIFocusObject* GetFocused() const { return FindIdx(m_nFocusedIdx); }
    int GetFocusedIdx() const { return m_nFocusedIdx; }
    int GetPrevFocusedIdx() const { return m_nPrevFocusedIdx; }

    // Takes over the caller's reference; the previous image is released.
    void AttachImage(CUIBase* image);
    CUIBase* GetImage() const { return m_pImage; }

    // Moves the focus to the record at the index (nothing outside the table): the previous
    // record's view loses its focus display, the new record's view shows it with the record's
    // effect and becomes the keyboard focus scene.
    void SetFocusedIdx(int index);

private:
    void Unfocus(const SUIFocusObject& record);
    void Focus(SUIFocusObject& record);

    int m_nID;
    int m_nFocusedIdx = -1;
    int m_nPrevFocusedIdx = -1;
    SUIFocusObject* m_pRecords;
    int m_nCount;
    CUIBase* m_pImage = nullptr;
};
