/*
 * Keeps the reference-counted state behind a process: a seed carries the run state, a target the
 * instruction and its data. A seed created here and its target hold references to each other, so
 * CleanInstruction has to break that cycle before either can go.
 */
#include "host/process_target.h"

#include <new>

CProcessSeed::~CProcessSeed() {
    if (m_pTarget) {
        m_pTarget->Release();
    }
}

CProcessSeed* CProcessSeed::Share() {
    ++m_nRefCount;
    return this;
}

void CProcessSeed::Release(int state) {
    if (state != SEED_KEEP_STATE) {
        m_nState = state;
    }
    if (--m_nRefCount <= 0) {
        delete this;
    }
}

void CProcessSeed::Assign(int state, CProcessTarget* target) {
    m_nState = state;
    m_pTarget = target;
}

CProcessTarget::~CProcessTarget() {
    FreeOwnedData();
}

void CProcessTarget::Release() {
    if (--m_nRefCount <= 0) {
        delete this;
    }
}

CProcessSeed* CProcessTarget::ShareSeed() {
    return m_pSeed ? m_pSeed->Share() : nullptr;
}

void CProcessTarget::FreeOwnedData() {
    // A size of 0 marks data the target does not own, which is only forgotten; other data must
    // come from operator new.
    if (m_nDataSize != 0) {
        ::operator delete(m_pData);
    }
    m_pData = nullptr;
    m_nDataSize = 0;
}

void CProcessTarget::SetData(void* data, int size) {
    FreeOwnedData();
    m_pData = data;
    m_nDataSize = size;
}

void CProcessTarget::AssignInstruction(CProcessSeed* seed, int instruction) {
    CleanInstruction();
    m_nInstruction = instruction;
    if (seed) {
        m_pSeed = seed;
    } else if (instruction != PROCESS_ID_RESERVED) {
        m_pSeed = new CProcessSeed;
        // This reference belongs to the new seed, whose destructor gives it back.
        Share();
        m_pSeed->Assign(SEED_RUNNING, this);
    }
}

void CProcessTarget::CleanInstruction() {
    m_nInstruction = 0;
    if (m_pSeed) {
        // The seed may hold the last reference to this target: touch nothing after releasing it.
        CProcessSeed* seed = m_pSeed;
        m_pSeed = nullptr;
        seed->Release(SEED_STOPPED);
    }
}

CProcessTargetOwner::~CProcessTargetOwner() {
    // Must precede Release, as the seed may still hold its own reference to the target.
    m_pTarget->CleanInstruction();
    m_pTarget->Release();
}
