/*
 * Fills the engine's per-layer display flags and size words for points of interest, lines and
 * polygons from the zoom scale set. One shared loop walks the engine's layers and asks a small
 * function per category for each mask. The context's switches can hide points of interest or
 * buildings, or let the user's own layer choice replace the scale set's flags.
 */
#include "app/processes/map_motion_layer_masks.h"

#include <cstddef>

#include "app/core/wendax_core_data.h"
#include "mapengine/database/map_sub.h"

namespace {

constexpr int kShowPOISwitch = 1;
constexpr int kShowPOIByUserSwitch = 2;
constexpr unsigned char kBuildingLayerKind = 2;

// One layer's display flag and size word.
struct SLayerMask {
    uint32_t flag;
    uint32_t size;
};

// Writes mask(layer) into both tables of the category for every layer of the map; layers at or
// beyond known get 0.
template <typename MaskOf>
void FillCategory(CMapEngine& engine, unsigned int category, size_t known, MaskOf maskOf) {
    uint32_t* enable = engine.GetLayerEnable(category);
    uint32_t* values = engine.GetLayerValues(category);
    if (!enable || !values) {
        return;
    }
    const uint32_t layers = engine.GetLayerNum(category);
    for (uint32_t layer = 0; layer < layers; ++layer) {
        // The engine's layer count may exceed the scale set's: with 12 layers and 10 known, layers
        // 10 and 11 get zeros and maskOf is never called with an index past its array.
        const SLayerMask mask = layer < known ? maskOf(layer) : SLayerMask{0, 0};
        enable[layer] = mask.flag;
        values[layer] = mask.size;
    }
}

template <typename T, size_t N>
constexpr size_t CountOf(const T (&)[N]) {
    return N;
}

// The lambda indexes both arrays with the same layer number, bounded only by the size of POISet.
static_assert(sizeof(SMapFetchContext::poiLayers) ==
                  sizeof(SZoomScaleSet::POISet) / sizeof(SZoomScaleSet::POISet[0]),
              "one user-chosen flag per POI layer");

}  // namespace

void SetMaskArray(CMapEngine& engine, const SZoomScaleSet& set, const SMapFetchContext& context) {
    const bool showPOI = context.layout[kShowPOISwitch] != 0;
    const bool userLayers = context.layout[kShowPOIByUserSwitch] != 0;
    FillCategory(engine, kCategoryPoi, CountOf(set.POISet), [&](uint32_t layer) {
        if (!showPOI) {
            return SLayerMask{0, 0};
        }
        // The user's choice replaces only the flag; the size word still comes from the scale set.
        const uint32_t flag = userLayers ? context.poiLayers[layer] : set.POISet[layer].Show;
        return SLayerMask{flag, set.POISet[layer].ShowText};
    });
    FillCategory(engine, kCategoryLine, CountOf(set.LineSet), [&](uint32_t layer) {
        return SLayerMask{set.LineSet[layer].Show, set.LineSet[layer].ShowText};
    });
    FillCategory(engine, kCategoryPolygon, CountOf(set.PolySet), [&](uint32_t layer) {
        const MM4_PROFILE_POLYGON_SET& poly = set.PolySet[layer];
        // Building layers need both the 3D switch and their own Show flag.
        if (poly.LayerType == kBuildingLayerKind && context.building3D == 0) {
            return SLayerMask{0, 0};
        }
        return SLayerMask{poly.Show, poly.ShowText};
    });
}
