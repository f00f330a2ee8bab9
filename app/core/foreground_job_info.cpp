/*
 * Keeps the way-back stack in a fixed array whose top is at m_nCount - 1; removing entries only
 * lowers the count.
 */
#include "app/core/foreground_job_info.h"

#include <algorithm>

void CForegroundJobInfo::PushJob(uint32_t job) {
    if (m_nCount > 0 && m_Stack[m_nCount - 1] == job) {
        return;
    }
    // At 20 entries the other 19 move down one place, so indexes found earlier no longer fit.
    if (m_nCount >= kCapacity) {
        std::copy(m_Stack + 1, m_Stack + kCapacity, m_Stack);
        m_nCount = kCapacity - 1;
    }
    m_Stack[m_nCount++] = job;
}

uint32_t CForegroundJobInfo::PopJob() {
    return m_nCount > 0 ? m_Stack[--m_nCount] : 0;
}

void CForegroundJobInfo::PopJobSize(int n) {
    if (n > 0) {
        m_nCount = std::max(0, m_nCount - n);
    }
}

uint32_t CForegroundJobInfo::GetStackJob(int i) const {
    if (i == -1) {
        return m_nCount > 0 ? m_Stack[m_nCount - 1] : 0;
    }
    return i >= 0 && i < m_nCount ? m_Stack[i] : 0;
}

int CForegroundJobInfo::FindStackJob(uint32_t job, int familyOnly) const {
    const uint32_t family = job & 0xFF000000u;
    for (int i = 0; i < m_nCount; ++i) {
        // The family test is a bit test, not equality: family 0x01 also matches an entry of family
        // 0x03.
        if (familyOnly ? (m_Stack[i] & family) == family : m_Stack[i] == job) {
            return i;
        }
    }
    return -1;
}
