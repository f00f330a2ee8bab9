/*
 * Passes both name lookups unchanged to the map engine, which is held by reference and must
 * outlive this object.
 */
#include "voice/road_name_source.h"

#include "mapengine/map_engine_api.h"

namespace voice {

int CMapEngineRoadNames::GetSLineObjectByID(uint32_t road, SGisObject* obj) {
    return m_engine.GetSLineObjectByID(road, obj);
}

const unsigned short* CMapEngineRoadNames::GetLayerName(unsigned int category, unsigned int layer) {
    return m_engine.GetLayerName(category, layer);
}

}  // namespace voice
