#pragma once
// CFocusManager: remote-control focus navigation over the focus subset of the open screen. It
// focuses records by id, moves the focus along the neighbour links in the four arrow directions,
// passes over controls that are hidden or disabled, and enters and skips groups behind group
// headers. Without an attached subset there is nothing to focus and every request is dropped.
#include "ui/views/focus_subset.h"

class CFocusManager {
public:
    enum EFocusMoveDir : int { FOCUS_UP = 0, FOCUS_DOWN = 1, FOCUS_LEFT = 2, FOCUS_RIGHT = 3 };

    // The subset whose records the focus moves over (not owned).
    void AttachSubset(CFocusSubset* subset) { m_pSubset = subset; }
    CFocusSubset* GetSubset() const { return m_pSubset; }
    // The current subset's focused record, or null.
    SUIFocusObject* GetFocused() const { return m_pSubset ? m_pSubset->GetFocused() : nullptr; }

    // Focuses the record; a group header with `enterGroups` hands the focus to the first active
    // record of its group. 1 when a record got the focus.
    int FocusID(int focusID, int enterGroups);
    // Focuses record 0, entering its group when it is a header; nothing without records.
    void FocusDefault();
    void FocusUp() { FocusTowards(FOCUS_UP); }
    void FocusDown() { FocusTowards(FOCUS_DOWN); }
    void FocusLeft() { FocusTowards(FOCUS_LEFT); }
    void FocusRight() { FocusTowards(FOCUS_RIGHT); }
    // From the record on, along the links in `dir`, the first record that can hold the focus
    // (active, the map area, or a group header, whose group is entered or skipped with
    // `enterGroups`); 1 when a record got the focus.
    int FocusIDByDir(int focusID, EFocusMoveDir dir, int enterGroups);

private:
    void FocusTowards(EFocusMoveDir dir);
    // Index of the first active record that is not a header at or after `from`, or -1; with
    // `stopAtHeaders`, -1 as well when another group header comes first.
    int FirstActiveFrom(int from, bool stopAtHeaders, int* otherHeader) const;

    CFocusSubset* m_pSubset = nullptr;
};

extern CFocusManager g_obFocusManager;
