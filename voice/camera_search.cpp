/*
 * Routes every camera search through one file-wide function pointer, which starts as the map
 * engine's search.
 */
#include "voice/camera_search.h"

#include "mapengine/map_engine.h"

namespace {

SFindResult* SearchMap(CMapEngine* engine, const tagPOINT& point, int32_t range, unsigned int layer) {
    // Without an engine the answer is null, the same as nothing found.
    return engine ? engine->FindNearbyPOI(point, range, layer) : nullptr;
}

CameraSearchCall g_search = &SearchMap;

}  // namespace

void SetCameraSearch(CameraSearchCall search) {
    g_search = search ? search : &SearchMap;
}

SFindResult* FindNearbyCameras(CMapEngine* engine, const tagPOINT& point, int32_t range, unsigned int layer) {
    return g_search(engine, point, range, layer);
}
