#pragma once
// A chain of process pointers, each link owning its process. Links live on the heap: releasing a
// link deletes its process and then the link itself.
class CBaseProcess;

class CProcessContainer {
public:
    // A new link for the process in front of `next` (null ends the chain). Create it with new.
    CProcessContainer(CBaseProcess* process, CProcessContainer* next) : m_pProcess(process), m_pNext(next) {}
    CProcessContainer(const CProcessContainer&) = delete;
    CProcessContainer& operator=(const CProcessContainer&) = delete;

    // Deletes the process (through the process core, which also unlinks it when it is listed
    // there) and then this link. Returns the next link; a link in front of this one still points
    // here, so whoever holds it must relink it.
    CProcessContainer* ReleaseCur();
    // Releases every link from the far end of the chain back to this one, this one last. Works in
    // place: a long chain needs no deep call stack.
    void ReleaseAll();

    CBaseProcess* GetProcess() const { return m_pProcess; }
    CProcessContainer* GetNext() const { return m_pNext; }

private:
    // Only ReleaseCur destroys a link.
    ~CProcessContainer() = default;

    CBaseProcess* m_pProcess;
    CProcessContainer* m_pNext;
};
