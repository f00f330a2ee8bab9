#pragma once
// The state of the voice checks of every fix: one set for the whole run, shared by every
// navigation player and kept when the active player is replaced. Only the checks change it; tests
// reset it between cases.
#include <cstdint>

#include "foundation/geometry_types.h"

enum ECameraTracking : uint8_t {
    CAMERA_SEARCHING = 0,
    CAMERA_APPROACHING = 1,
    CAMERA_PASSED = 2,
};

struct SNaviCheckState {
    bool restOrParkingLatch = false;
    bool tollLatch = false;
    bool favouriteLatch = false;

    uint8_t cameraState = CAMERA_SEARCHING;
    uint32_t cameraNearestMetres = 0;  // the nearest distance to the tracked camera so far
    tagPOINT cameraPosition{};
    bool cameraWarned = false;
    uint8_t cameraSpeedLimit = 0;  // km/h to show while approaching; 0 none yet
    // The camera passed last, so that a search behind the car does not take it again.
    bool passedCameraKnown = false;
    tagPOINT passedCamera{};

    bool overSpeedLatch = false;
    uint32_t overSpeedTick = 0;  // MGetTickCount when the latch was set
};

SNaviCheckState& NaviCheckState();
// Every latch clear, no camera tracked.
void ResetNaviCheckState();
