/*
 * Keeps a small fixed array of destinations in which the position is the key and the slots below
 * m_count are in use. Replacing and dropping reuse a slot in place, so slot order says nothing
 * about age and the oldest entry is found by comparing time stamps. Dropping or deleting one entry
 * ends in RemoveGIS, while DeleteAll does not call it.
 */
#include "app/stores/recent_aim.h"

#include "foundation/date_time.h"

// The list is always brought to its new state before RemoveGIS runs: the owner's removal of the
// place comes back here (to take a destination at that point off the list) and must find the
// list already without it.

void CRecentAimQ3::AddRecentAim(const SRecentMarkREMARK* aim) {
    const int same = FindRecentAimIndex(aim->point);
    if (same >= 0) {
        // The position stays in the list, so its place must stay too and RemoveGIS is not called.
        m_aims[same] = *aim;
        return;
    }
    if (m_count < kMostAims) {
        m_aims[m_count++] = *aim;
        return;
    }
    const uint32_t oldest = OldestAimIndex();
    // The position is saved first because the next line overwrites the slot.
    const tagPOINT dropped = m_aims[oldest].point;
    m_aims[oldest] = *aim;
    RemoveGIS(dropped);
}

void CRecentAimQ3::AddRecentAim(unsigned char kind, tagPOINT point, long timeStamp) {
    const SRecentMarkREMARK aim{kind, point, static_cast<uint32_t>(timeStamp)};
    AddRecentAim(&aim);
}

SRecentMarkREMARK* CRecentAimQ3::FindRecentAim(uint32_t index) {
    return index < m_count ? &m_aims[index] : nullptr;
}

SRecentMarkREMARK* CRecentAimQ3::FindRecentAim(tagPOINT point) {
    const int index = FindRecentAimIndex(point);
    return index >= 0 ? &m_aims[index] : nullptr;
}

int CRecentAimQ3::FindRecentAimIndex(tagPOINT point) const {
    for (uint32_t i = 0; i < m_count; ++i) {
        if (SamePoint(m_aims[i].point, point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CRecentAimQ3::DeleteRecentAim(uint32_t index) {
    if (index >= m_count) {
        return;
    }
    const tagPOINT removed = m_aims[index].point;
    for (uint32_t i = index + 1; i < m_count; ++i) {
        m_aims[i - 1] = m_aims[i];
    }
    m_aims[--m_count] = SRecentMarkREMARK{};
    RemoveGIS(removed);
}

void CRecentAimQ3::DeleteRecentAim(tagPOINT point) {
    // When the call comes back through RemoveGIS, the position is already gone, the index is -1
    // and the recursion ends.
    const int index = FindRecentAimIndex(point);
    if (index >= 0) {
        DeleteRecentAim(static_cast<uint32_t>(index));
    }
}

void CRecentAimQ3::DeleteAll() {
    for (SRecentMarkREMARK& aim : m_aims) {
        aim = SRecentMarkREMARK{};
    }
    m_count = 0;
}

uint32_t CRecentAimQ3::OldestAimIndex() const {
    uint32_t oldest = 0;
    for (uint32_t i = 1; i < m_count; ++i) {
        const long candidate = m_aims[i].timeStamp;
        const long best = m_aims[oldest].timeStamp;
        // The strict comparison keeps the first of equals: stamps 30, 10, 20, 10 give slot 1.
        if (MDT_CompareFileTime(&candidate, &best) < 0) {
            oldest = i;
        }
    }
    return oldest;
}
