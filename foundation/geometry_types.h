#pragma once
// Points and rectangles shared by the map, the screen and the 3-D view.
// On the map a tagPOINT is a GIS point in micro-degrees (x = longitude × 1,000,000,
// y = latitude × 1,000,000); on the screen it is a pixel position.
#include <cstdint>

struct tagPOINT {
    int32_t x;
    int32_t y;
};

struct tagRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct tagSIZE {
    int32_t cx;  // width
    int32_t cy;  // height
};

struct tagXYZ {
    float x;
    float y;
    float z;
};
