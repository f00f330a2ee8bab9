#include "raster/rect.h"

#include <algorithm>

void SetRect(tagRECT* rect, int left, int top, int right, int bottom) {
    *rect = tagRECT{left, top, right, bottom};
}

void CopyRect(tagRECT* dst, const tagRECT* src) {
    *dst = *src;
}

int PtInRect(const tagRECT* rect, const tagPOINT& point) {
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom
               ? 1
               : 0;
}

// Rectangles overlap when the common part is non-empty; this also keeps empty and inverted
// rectangles from ever intersecting anything.
int IntersectRect(tagRECT* out, const tagRECT* a, const tagRECT* b) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const tagRECT common{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                         std::min(a->bottom, b->bottom)};
    if (common.left >= common.right || common.top >= common.bottom) {
        return 0;
    }
    *out = common;
    return 1;
}
