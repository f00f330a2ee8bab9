// The map engine as the searches reach it.
#include "app/search/find_engine_access.h"

#include "app/core/wendax_core_data.h"

CMapEngine* OpenFindEngine() {
    // Points into the core data, so callers do not own it; a closed map is reported just like
    // missing core data.
    return g_pCoreData && g_pCoreData->m_MapEngine.IsOpen() ? &g_pCoreData->m_MapEngine : nullptr;
}

CFindCallbackScope::CFindCallbackScope(CMapEngine& engine, int kind, S_FINDQ9_RESULT* area)
    : m_engine(engine), m_kind(kind) {
    m_engine.SetFindResultCallback(kind, CollectGisObject, area);
}

CFindCallbackScope::~CFindCallbackScope() {
    // Uses the kind given at construction.
    m_engine.SetFindResultCallback(m_kind, nullptr, nullptr);
}
