#pragma once
// The vertex order every triangle rasteriser starts from: top, middle and bottom by y, equal rows
// keeping their given order.
#include <utility>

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
