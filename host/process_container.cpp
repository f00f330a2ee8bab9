#include "host/process_container.h"

#include "host/process_core.h"

CProcessContainer* CProcessContainer::ReleaseCur() {
    CProcessContainer* next = m_pNext;
    // A listed process must leave its list before it goes, or the next pass would run it.
    if (CBaseProcess::g_pProcessCore) {
        CBaseProcess::g_pProcessCore->DeleteProcess(m_pProcess);
    } else {
        delete m_pProcess;
    }
    delete this;
    return next;
}

void CProcessContainer::ReleaseAll() {
    // Turn the chain around so that its far end comes first, then release link by link.
    CProcessContainer* reversed = nullptr;
    for (CProcessContainer* link = this; link;) {
        CProcessContainer* next = link->m_pNext;
        link->m_pNext = reversed;
        reversed = link;
        link = next;
    }
    while (reversed) {
        reversed = reversed->ReleaseCur();
    }
}
