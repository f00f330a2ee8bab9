#pragma once
// What the system parameter shell reads from a map's parameter file: the route weight presets and
// the avoidance layer groups, in the records route control keeps them in, and the map
// parameters: special layers and the supported languages, voices and route options.
#include <cstdint>

#include "guidance/route_ctrl.h"

// One route weight preset: three (distance, level limit) pairs, 32 weights, the weight limit and
// the direction mode; default-constructed with the defaults a preset section starts from.
using SRoutePreferMatrix = SRoutingWeightSet;

// The presets, indexed by preference id.
struct SRoutePreferMatrixArray {
    static constexpr uint32_t kEntries = CRouteCtrl::kPresets;

    SRoutePreferMatrix entries[kEntries];
};

// The layers that an avoid option weighs differently, with their weight: group k belongs to
// avoid option k of route control.
struct SRoutePreferAvoidParam {
    enum : int { kTollway = 0, kFerry = 1, kUTurn = 2, kGroups = 3 };

    SSpecialLayerGroup groups[kGroups];
};

struct SSystemParamLanguage {
    static constexpr unsigned kCodeBytes = 16;
    static constexpr unsigned kNameBytes = 32;

    int32_t id;
    char code[kCodeBytes];  // zero-terminated
    char name[kNameBytes];  // zero-terminated
};

struct SSystemParamVoice {
    static constexpr unsigned kNameBytes = 16;

    char name[kNameBytes];  // zero-terminated
    int32_t kind;
    int32_t id;
};

struct SSystemParamRouteOption {
    int32_t first;
    int32_t second;
};

struct SSystemParam_Map {
    static constexpr unsigned kLayerListBytes = 64;
    static constexpr int kSupportEntries = 8;

    uint8_t doorplateLayer;
    uint8_t mileMarkerLayer;
    uint8_t specialPoiLayers[kLayerListBytes];
    uint8_t speedLayers[kLayerListBytes];
    int32_t languageCount;  // 0 .. kSupportEntries, like the two counts below
    SSystemParamLanguage languages[kSupportEntries];
    int32_t voiceCount;
    SSystemParamVoice voices[kSupportEntries];
    int32_t routeOptionCount;
    SSystemParamRouteOption routeOptions[kSupportEntries];
};
