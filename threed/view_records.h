#pragma once
// The records of the tilted map view's geometry: float vectors and row-major 4 x 4 matrices, the
// viewport, planes and 2-D lines, GIS points with height, and the polygon and double-point records of the
// trimmers. World coordinates are GIS micro-degrees relative to the projection origin, screen y
// grows downwards; a point is the row vector (x, y, z, 1), so applying A and then B is A x B.
#include <cstdint>

#include "foundation/geometry_types.h"

struct _D3DVECTOR {
    float x;
    float y;
    float z;
};

struct _D3DVECTOR2 {
    float x;
    float y;
};

// Element [r][c] is value 4r + c; the translation lies in row 3.
struct _D3DMATRIX {
    float m[4][4];
};

struct _D3DVIEWPORT8 {
    uint32_t X;
    uint32_t Y;
    uint32_t Width;
    uint32_t Height;
    float MinZ;
    float MaxZ;
};

// The plane a x + b y + c z + d = 0.
struct D3DXPLANE {
    float a;
    float b;
    float c;
    float d;
};

// The 2-D line a x + b y + c = 0.
struct D3DXPLANE2D {
    float a;
    float b;
    float c;
};

// A GIS point with height, in the same units.
struct _POINTXYZ {
    int32_t x;
    int32_t y;
    int32_t z;
};

// Two doubles: a point of the outline builders.
struct SFPOINT {
    double x;
    double y;
};

// A polygon handed to the clippers with the corners of its GIS bounding box.
struct SBoundingLine {
    tagPOINT* points;
    int32_t count;
    tagPOINT* minCorner;
    tagPOINT* maxCorner;
};

static_assert(sizeof(_D3DVECTOR) == 12 && sizeof(_D3DVECTOR2) == 8 && sizeof(_D3DMATRIX) == 64,
              "vector and matrix records are packed floats");
static_assert(sizeof(_D3DVIEWPORT8) == 24 && sizeof(D3DXPLANE) == 16 && sizeof(D3DXPLANE2D) == 12 &&
                  sizeof(_POINTXYZ) == 12,
              "viewport, plane, line and point records");
