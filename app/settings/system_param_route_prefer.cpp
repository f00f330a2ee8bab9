// The route presets and avoidance groups of the map's parameter file.
#include <cstdio>

#include "app/settings/system_param_shell.h"
#include "app/settings/system_param_values.h"

namespace {

constexpr const char* kRoutePreferSection = "Route_Prefer";
// "Count" comes from the file: preset sections past this number are not looked for.
constexpr int kMostPresetSections = 1024;

// The direction mode a preset gets when its "use_direction" is 0.
constexpr uint8_t kModeWithoutDirection = 3;

struct SAvoidKeys {
    const char* layers;
    const char* weight;
};
constexpr SAvoidKeys kAvoidKeys[SRoutePreferAvoidParam::kGroups] = {
    {"tollway_layer", "tollway_matrix"}, {"ferry_layer", "ferry_matrix"}, {"uturn_layer", "uturn_matrix"}};

}  // namespace

void CSystemParamShell::LoadRoutePrefer(SRoutePreferMatrixArray* out, uint32_t maxId) {
    const int defaultCount =
        maxId < static_cast<uint32_t>(kMostPresetSections) ? static_cast<int>(maxId) : kMostPresetSections;
    const int count = GetInteger(kRoutePreferSection, "Count", defaultCount);
    for (int k = 1; k <= count && k <= kMostPresetSections; ++k) {
        char section[32];
        std::snprintf(section, sizeof(section), "Route_Prefer_%d", k);
        if (!FindKey(section, "profer_id")) {
            continue;
        }
        // The id indexes the array: anything outside it, or above maxId, is skipped.
        const int id = GetInteger(section, "profer_id", 0);
        if (id < 0 || static_cast<uint32_t>(id) > maxId || static_cast<uint32_t>(id) >= out->kEntries) {
            continue;
        }
        out->entries[id] = SRoutePreferMatrix();
        LoadPreset(section, &out->entries[id]);
    }
}

void CSystemParamShell::LoadPreset(const char* section, SRoutePreferMatrix* preset) {
    char key[32];
    char value[kValueBytes];
    for (int j = 0; j < SRoutePreferMatrix::kPairs; ++j) {
        std::snprintf(key, sizeof(key), "takeoffland_%d", j + 1);
        if (ReadKeyData(section, key, value)) {
            get_ini_takeoff(value, &preset->pairs[j][0], &preset->pairs[j][1]);
        }
    }
    // The last weight is not stored in the file and keeps its default.
    for (int j = 0; j + 1 < SRoutePreferMatrix::kWeights; ++j) {
        std::snprintf(key, sizeof(key), "routeid_matrix_%d", j + 1);
        if (ReadKeyData(section, key, value)) {
            get_ini_routeid_matrix(value, &preset->weights[j]);
        }
    }
    if (GetInteger(section, "use_direction", 1) == 0) {
        preset->mode = kModeWithoutDirection;
    }
}

void CSystemParamShell::LoadRouteAvoidPrefer(SRoutePreferAvoidParam* out) {
    char value[kValueBytes];
    for (int g = 0; g < SRoutePreferAvoidParam::kGroups; ++g) {
        SSpecialLayerGroup& group = out->groups[g];
        LoadLayerList(kRoutePreferSection, kAvoidKeys[g].layers, group.layers, sizeof(group.layers));
        if (ReadKeyData(kRoutePreferSection, kAvoidKeys[g].weight, value)) {
            get_ini_routeid_matrix(value, &group.weight);
        }
    }
}
