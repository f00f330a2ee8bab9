#pragma once
// Where the speech player reads the names of roads: a road line's map object by its id, and the
// name of a line layer for a road without a name of its own.
#include <cstdint>

class CMapEngineAPI;
struct SGisObject;

namespace voice {

class IRoadNameSource {
public:
    virtual ~IRoadNameSource() = default;
    // The road line's map object; 0 when it cannot be read.
    virtual int GetSLineObjectByID(uint32_t road, SGisObject* obj) = 0;
    // The layer's name; null when there is none.
    virtual const unsigned short* GetLayerName(unsigned int category, unsigned int layer) = 0;
};

// The names of the open map, through the map engine.
class CMapEngineRoadNames final : public IRoadNameSource {
public:
    explicit CMapEngineRoadNames(CMapEngineAPI& engine) : m_engine(engine) {}
    int GetSLineObjectByID(uint32_t road, SGisObject* obj) override;
    const unsigned short* GetLayerName(unsigned int category, unsigned int layer) override;

private:
    CMapEngineAPI& m_engine;
};

}  // namespace voice
