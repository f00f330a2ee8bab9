#pragma once
// What every triangle rasteriser starts from: the vertices ordered top, middle and bottom by y
// (equal rows keep their given order), and the test that drops a triangle lying wholly beside
// the target.
#include <cstdint>
#include <utility>

#include "drawing/batch_draw.h"

template <typename V>
void SortTriangleByY(V& top, V& middle, V& bottom) {
    if (middle.y < top.y) {
        std::swap(middle, top);
    }
    if (bottom.y < middle.y) {
        std::swap(bottom, middle);
    }
    if (middle.y < top.y) {
        std::swap(middle, top);
    }
}

// All three vertices above the target, all at or below its bottom, all left of it or all at or
// right of its right edge.
template <typename V>
bool TriangleMissesTarget(const V& a, const V& b, const V& c) {
    const auto all = [&](auto&& test) { return test(a) && test(b) && test(c); };
    return all([](const V& v) { return v.y < g_top; }) || all([](const V& v) { return v.y >= g_bottom; }) ||
           all([](const V& v) { return v.x < g_left; }) || all([](const V& v) { return v.x >= g_right; });
}

template <typename V>
bool TriangleInTarget(const V& a, const V& b, const V& c) {
    const auto in = [](const V& v) { return v.x >= g_left && v.x < g_right && v.y >= g_top && v.y < g_bottom; };
    return in(a) && in(b) && in(c);
}
