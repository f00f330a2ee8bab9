#pragma once
// The records the map motion shares with navigation: the march record through which new car
// positions reach the map march, and what the march process works on.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "guidance/navigation_route.h"

class CZoomCtrl;
struct SWendaxCfg_Option;

// The march states, kept in the march record's state byte.
enum EMapMarchState : uint8_t {
    MAP_MARCH_IDLE = 0,
    MAP_MARCH_NEW_POSITION = 1,
    MAP_MARCH_JUMP = 2,
    MAP_MARCH_GLIDING = 3,
};

// A new car position for the map. Route following fills `target` (its valid byte is the state
// byte: 1 for a new position), the route simulation waits while the state is not idle.
struct SMapMarchRecord {
    SMapCentreRecord target;  // state byte, position (micro-degrees), heading, speed (km/h)
    float glideDuration = 0;  // seconds
    uint32_t simulationRestarted = 0;
    uint32_t rebuildTurnInstructions = 0;

    uint8_t State() const { return target.valid; }
    void SetState(uint8_t state) { target.valid = state; }
    tagPOINT Position() const { return {target.x, target.y}; }
};

// What the map march process works on: the record it follows, the map view it moves and the
// switches it obeys; it writes back the centre and north angle it set.
struct SMapMarchTarget {
    SMapMarchRecord* march = nullptr;
    CZoomCtrl* zoomCtrl = nullptr;
    const SWendaxCfg_Option* option = nullptr;
    const uint32_t* zoomHeld = nullptr;  // 1: the user holds the view, the map does not follow
    uint32_t simulating = 0;
    tagPOINT centre{};
    int northAngle = 0;
    // Non-zero while the user pans the navigation map: the map stays where the finger left it
    // until panning ends, then follows the car again.
    const uint8_t* panning = nullptr;
};
