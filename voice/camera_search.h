#pragma once
// The search for speed cameras near the car: the map engine's search for points of interest of one
// layer, replaceable by tests that have no map with cameras.
#include <cstdint>

#include "foundation/geometry_types.h"

class CMapEngine;
struct SFindResult;

// Up to five points of interest of layer within range metres of point, each with the distance
// the search reports; null when none was found.
using CameraSearchCall = SFindResult* (*)(CMapEngine* engine, const tagPOINT& point, int32_t range,
                                          unsigned int layer);

// Replaces the map engine's search; null restores it.
void SetCameraSearch(CameraSearchCall search);

SFindResult* FindNearbyCameras(CMapEngine* engine, const tagPOINT& point, int32_t range, unsigned int layer);
