#pragma once
// The map view's state that the painters share beside the zoom controller: whether the view is
// tilted (3-D), where the car is on the map and how high it stands there. The map frame sets the
// view flag and the car position before painting; the elevated-road batch writes the car height
// when the car runs on a raised road, and the car painter reads it. Host thread only.
#include <cstdint>

#include "foundation/geometry_types.h"

struct SMapViewState {
    int32_t m_n3DView = 0;   // non-zero in the tilted view
    tagPOINT m_ptCar{0, 0};  // GIS
    int32_t m_nCarHeight = 0;
};

extern SMapViewState g_mapViewState;
