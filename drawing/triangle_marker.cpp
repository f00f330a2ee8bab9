/*
 * Keeps one shared marker triangle, which MMakeTriangle overwrites and MGetTriangle reads back as
 * whole numbers; it starts as three zero corners.
 */
#include "drawing/triangle_marker.h"

#include "drawing/texel_coords.h"

float g_marker_triangle[6] = {0, 0, 0, 0, 0, 0};

float MMakeTriangle(float size) {
    const float below = -0.288675f * size;
    const float above = 0.57735f * size;
    const float corners[6] = {-0.5f * size, below, 0.5f * size, below, 0.0f, above};
    for (int i = 0; i < 6; ++i) {
        g_marker_triangle[i] = corners[i];
    }
    return above;
}

void MGetTriangle(tagPOINT* out) {
    if (out == nullptr) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // Size 10 gives (-5, -2), (5, -2) and (0, 5).
        out[i] = tagPOINT{TruncToInt(g_marker_triangle[2 * i]), TruncToInt(g_marker_triangle[2 * i + 1])};
    }
}
