#pragma once
// The per-layer tables of the map view that decide which layers the map engine gathers: the
// display flag of every layer (the engine's enable table) and its size word (the engine's value
// table, where a non-zero word makes the engine gather the layer's names).
#include "mapengine/map_engine.h"
#include "mapengine/style/zoom_ctrl.h"

struct SMapFetchContext;

// Fills the engine's tables from the scale set. Points of interest: nothing while the context's
// POI display switch is off; with its user-chosen layers switch on, the flags are the context's
// 256 user-chosen flags. Polygon layers of kind 2 (3-D buildings) only while the context's 3-D
// building word is set. Layers beyond the scale set's arrays get 0.
void SetMaskArray(CMapEngine& engine, const SZoomScaleSet& set, const SMapFetchContext& context);
