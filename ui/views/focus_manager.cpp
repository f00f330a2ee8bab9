/*
 * Moves the remote-control focus within a table of records that name their neighbours by focus ID.
 * A group is a header record followed by its members, up to the next header. FocusTowards looks up
 * the neighbour of the focused record, and FocusIDByDir follows the links from there to a record
 * that can take the focus. When either ID method returns 0, the focus has not moved.
 */
#include "ui/views/focus_manager.h"

CFocusManager g_obFocusManager;

namespace {

int Neighbour(const SUIFocusObject& record, CFocusManager::EFocusMoveDir dir) {
    switch (dir) {
        case CFocusManager::FOCUS_UP: return record.up;
        case CFocusManager::FOCUS_DOWN: return record.down;
        case CFocusManager::FOCUS_LEFT: return record.left;
        case CFocusManager::FOCUS_RIGHT: return record.right;
    }
    return record.focusID;  // another direction stays on the record
}

}  // namespace

int CFocusManager::FirstActiveFrom(int from, bool stopAtHeaders, int* otherHeader) const {
    const SUIFocusObject* start = m_pSubset->FindIdx(from);
    // With headers at 0 and 2 and an inactive record at 1, a stopping scan from 0 gives -1 and
    // sets otherHeader to 2; otherwise it goes on past 2. If otherHeader stays unset, the table
    // ended. It may be null just when stopAtHeaders is false.
    for (int i = from; i < m_pSubset->GetCount(); ++i) {
        const SUIFocusObject& record = *m_pSubset->FindIdx(i);
        if (record.IsGroupHeader()) {
            if (stopAtHeaders && record.focusID != start->focusID) {
                *otherHeader = i;
                return -1;
            }
            continue;
        }
        if (record.IsFocusObjectActive()) {
            return i;
        }
    }
    return -1;
}

int CFocusManager::FocusID(int focusID, int enterGroups) {
    const int index = m_pSubset ? m_pSubset->GetIndex(focusID) : -1;
    if (index < 0) {
        return 0;
    }
    if (!enterGroups || !m_pSubset->FindIdx(index)->IsGroupHeader()) {
        m_pSubset->SetFocusedIdx(index);
        return 1;
    }
    // This scan crosses later headers, so an empty group hands the focus to the first active
    // record after it.
    const int active = FirstActiveFrom(index, false, nullptr);
    if (active < 0) {
        return 0;
    }
    m_pSubset->SetFocusedIdx(active);
    return 1;
}

void CFocusManager::FocusDefault() {
    if (m_pSubset && m_pSubset->GetCount() > 0) {
        FocusID(m_pSubset->FindIdx(0)->focusID, 1);
    }
}

void CFocusManager::FocusTowards(EFocusMoveDir dir) {
    if (!m_pSubset) {
        return;
    }
    const SUIFocusObject* focused = m_pSubset->GetFocused();
    if (!focused) {
        FocusDefault();
        return;
    }
    FocusIDByDir(Neighbour(*focused, dir), dir, 1);
}

int CFocusManager::FocusIDByDir(int focusID, EFocusMoveDir dir, int enterGroups) {
    // Each restart leaves an empty group behind the header it started from; a table of n records
    // holds at most n headers, so n + 1 rounds reach every group once.
    for (int round = 0; m_pSubset && round <= m_pSubset->GetCount(); ++round) {
        int index = m_pSubset->GetIndex(focusID);
        if (index < 0) {
            return 0;
        }
        // Steps over inactive records in the same direction. The step limit ends the walk when
        // links form a loop that does not include the starting ID.
        for (int step = 0; step < m_pSubset->GetCount(); ++step) {
            const SUIFocusObject& record = *m_pSubset->FindIdx(index);
            if (record.objectID == -2 || record.IsFocusObjectActive() || record.IsGroupHeader()) {
                break;
            }
            const int next = m_pSubset->GetIndex(Neighbour(record, dir));
            if (next < 0) {
                return 0;
            }
            index = next;
            if (m_pSubset->FindIdx(index)->focusID == focusID) {
                break;
            }
        }
        const SUIFocusObject& stop = *m_pSubset->FindIdx(index);
        if (!stop.IsGroupHeader() || !enterGroups) {
            m_pSubset->SetFocusedIdx(index);
            return 1;
        }
        int otherHeader = -1;
        const int active = FirstActiveFrom(index, true, &otherHeader);
        if (active >= 0) {
            m_pSubset->SetFocusedIdx(active);
            return 1;
        }
        if (otherHeader < 0) {
            return 0;  // the end of the table
        }
        // Continues from the empty group's own neighbour, not from the header the scan met: if its
        // down link is 20, the next round starts at ID 20.
        focusID = Neighbour(stop, dir);
        enterGroups = 1;
    }
    return 0;
}
