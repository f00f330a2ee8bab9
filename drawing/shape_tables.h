#pragma once
// Tables built once when the graphics library starts and read by every anti-aliased drawing
// routine: the thin-line slope tables, the 256 x 256 blend table (drawing/blend_table.h) and the
// anti-aliased disc tables. MGraphShapeInit builds them and MGraphShapeExit frees them
// (drawing/graph_setup.h).
#include <cstdint>

#include "drawing/blend_table.h"
#include "drawing/graph_setup.h"

// One slope k / 1024 of a thin line (minor over major axis).
struct AALineSlope {
    int16_t* runs;            // run lengths along the major axis, ended by 32767
    unsigned char* coverage;  // g_diagonal + 1 edge coverages, 0..255
};

// One row of an anti-aliased disc: pixels centre x + left .. centre x + right; the two end
// pixels have coverage alpha (255 = full).
struct CircleRow {
    unsigned char alpha;
    int32_t left;
    int32_t right;
};

// The disc of one radius: 2r + 1 rows, top row first, and for each slope s / 256 the point
// (p, q) of the outline where a line of that slope touches the disc.
struct CircleRecord {
    CircleRow* rows;
    int32_t match[256][2];
};

constexpr int kAALineSlopes = 1024;
constexpr int kCircleMaxRadius = 51;

extern AALineSlope AALine_test[kAALineSlopes];
extern int32_t g_diagonal;  // the screen diagonal; every coverage array has g_diagonal + 1 entries
extern CircleRecord g_circle_table[kCircleMaxRadius];  // record r - 1 for radius r

// Builds every table for a screen of that size; MGraphShapeInit does exactly this.
void MGraphBuildShapeTables(int width, int height);
