// Speed cameras of the map on the current road: the nearest camera of the road's class within the
// search radius is tracked while the car gets nearer, warned of once under half the radius, and
// counts as passed once the car is more than 10 m farther than its nearest approach. Distances
// are haversine metres throughout; a passed camera is not taken again while the car is still
// within the search radius of it.
#include <algorithm>

#include "app/settings/system_config_blocks.h"
#include "foundation/geodesic.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/map_engine.h"
#include "voice/camera_search.h"
#include "voice/navi_check_state.h"
#include "voice/play_sound_navi_bond.h"

namespace voice {

namespace {

struct SCameraSearch {
    int radius;  // metres
    unsigned int poiLayer;
};

SCameraSearch SearchFor(uint8_t roadLayer) {
    if (roadLayer == CPlaySoundNaviBond::kLayerA) {
        return {700, 106};
    }
    if (roadLayer == CPlaySoundNaviBond::kLayerB) {
        return {500, 106};
    }
    return {300, 104};
}

constexpr uint32_t kPassedMargin = 10;
constexpr uint32_t kSearchAgainBeyond = 100;

uint32_t Metres(const tagPOINT& a, const tagPOINT& b) {
    return static_cast<uint32_t>(DistLoLa_WGS84_Haversine(a, b));
}

bool SamePoint(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

// The result with the smallest search distance (the first on ties) that is not the passed camera.
const SGisObject* NearestNewCamera(const SFindResult& found, const SNaviCheckState& state) {
    const SGisObject* nearest = nullptr;
    const int count = std::min<int>(found.count, found.capacity);
    for (int i = 0; found.objects && i < count; ++i) {
        const SGisObject& camera = found.objects[i];
        const bool passed = state.passedCameraKnown && SamePoint({camera.x, camera.y}, state.passedCamera);
        if (!passed && (!nearest || camera.distance < nearest->distance)) {
            nearest = &camera;
        }
    }
    return nearest;
}

}  // namespace

int CPlaySoundNaviBond::Sound_SpeedCamera(tagPOINT position, uint16_t, SGisObject* road, int,
                                          uint8_t* limitOut) {
    if (!road) {
        return 0;
    }
    const SCameraSearch search = SearchFor(road->layer);
    SNaviCheckState& state = NaviCheckState();
    if (state.cameraState == CAMERA_SEARCHING && !AcquireCamera(position, search.radius, search.poiLayer)) {
        return 0;
    }
    if (state.cameraSpeedLimit == 0) {
        state.cameraSpeedLimit = LayerSpeed(road->layer);
    }
    const uint32_t metres = Metres(position, state.cameraPosition);
    if (metres > static_cast<uint32_t>(search.radius)) {
        state.cameraState = CAMERA_SEARCHING;
        return 0;
    }
    if (state.cameraState == CAMERA_PASSED) {
        if (metres > kSearchAgainBeyond) {
            state.cameraState = CAMERA_SEARCHING;
        }
        return 0;
    }
    if (metres > state.cameraNearestMetres + kPassedMargin) {
        state.cameraState = CAMERA_PASSED;
        state.passedCameraKnown = true;
        state.passedCamera = state.cameraPosition;
        return 0;
    }
    if (metres >= state.cameraNearestMetres) {
        return 0;
    }
    state.cameraNearestMetres = metres;
    if (limitOut) {
        *limitOut = state.cameraSpeedLimit;
    }
    if (!state.cameraWarned && metres < static_cast<uint32_t>(search.radius / 2)) {
        WarnCamera();
        state.cameraWarned = true;
    }
    return 1;
}

bool CPlaySoundNaviBond::AcquireCamera(tagPOINT position, int radius, unsigned int poiLayer) {
    SNaviCheckState& state = NaviCheckState();
    if (state.passedCameraKnown && Metres(position, state.passedCamera) > static_cast<uint32_t>(radius)) {
        state.passedCameraKnown = false;
    }
    const SFindResult* found = FindNearbyCameras(m_pMapEngine, position, radius, poiLayer);
    const SGisObject* camera = found ? NearestNewCamera(*found, state) : nullptr;
    if (!camera) {
        return false;
    }
    state.cameraState = CAMERA_APPROACHING;
    state.cameraWarned = false;
    state.cameraPosition = {camera->x, camera->y};
    state.cameraNearestMetres = Metres(position, state.cameraPosition);
    state.cameraSpeedLimit = 0;  // a new camera shows the limit of the road it is met on
    return true;
}

void CPlaySoundNaviBond::WarnCamera() {
    const uint8_t mode = Option(SWendaxCfg_Option::kCameraWarning);
    if (mode == kCameraSpoken) {
        PlaySound_SpeedCamera(0);
    } else if (mode == kCameraBeep) {
        PlaySound_SpeedCamera_Beep();
    }
}

}  // namespace voice
