#pragma once
// The map engine as the searches reach it, and the collecting callback installed for the length
// of one search.
#include "app/search/find_result_area.h"
#include "mapengine/map_engine.h"

// The map engine of the core data while it answers queries, else null.
CMapEngine* OpenFindEngine();

// Installs CollectGisObject into area as the find-result callback of kind (which also empties the
// engine's set of reported ids); the callback is removed again when the scope ends, so that the
// engine never holds an area that is gone.
class CFindCallbackScope {
public:
    CFindCallbackScope(CMapEngine& engine, int kind, S_FINDQ9_RESULT* area);
    ~CFindCallbackScope();
    CFindCallbackScope(const CFindCallbackScope&) = delete;
    CFindCallbackScope& operator=(const CFindCallbackScope&) = delete;

private:
    CMapEngine& m_engine;
    int m_kind;
};
