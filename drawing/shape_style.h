#pragma once
// How a shape is drawn: its mask family and whether it clips (the twin without N) or trusts its
// caller to have tested it inside the clip box (the N twin). Shapes keep their coordinates in
// 64 bits internally, so offsets and deltas of points near the ends of the int range cannot wrap.
#include <cstdint>

#include "drawing/batch_draw_slots.h"

enum class MaskFamily { kPlain, kMark, kUnder };

struct ShapeStyle {
    MaskFamily family;
    bool clipped;
};

struct Vertex {
    int64_t x;
    int64_t y;
};

inline bool operator==(Vertex a, Vertex b) {
    return a.x == b.x && a.y == b.y;
}

inline Vertex operator+(Vertex a, Vertex b) {
    return Vertex{a.x + b.x, a.y + b.y};
}

inline Vertex operator-(Vertex a, Vertex b) {
    return Vertex{a.x - b.x, a.y - b.y};
}

// The solid span writer of a family on the selected row: the one without a column test (for
// spans known to lie inside the clip box) or the one that cuts to the clip box.
BatchSpanFn SolidSpanWriter(MaskFamily family, bool cutsColumns);
// The same for spans with blended ends.
BatchScanLineAFn BlendedSpanWriter(MaskFamily family, bool cutsColumns);
// The rectangle writer of a family, without any test.
BatchRectFn RectWriter(MaskFamily family);
