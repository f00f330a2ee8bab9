/*
 * Sorts the ends of a segment into 4-bit codes against a rectangle, so that a clipper can accept,
 * reject or order them by integer tests alone.
 */
#include "threed/outcode.h"

#include <utility>

namespace {

constexpr float kTolerance = 0.001f;

}  // namespace

int encode(float x, float y, float* rect) {
    if (rect == nullptr) {
        return 0;
    }
    int code = 0;
    // The tolerance widens the rectangle: with xmin 10, x = 9.9995 still gets no bit.
    if (x < rect[0] - kTolerance) {
        code |= 1;
    }
    if (x > rect[2] + kTolerance) {
        code |= 2;
    }
    if (y < rect[1] - kTolerance) {
        code |= 4;
    }
    if (y > rect[3] + kTolerance) {
        code |= 8;
    }
    return code;
}

int accept(int c1, int c2) {
    return c1 == 0 || c2 == 0 ? 1 : 0;
}

int reject(int c1, int c2) {
    return (c1 & c2) != 0 ? 1 : 0;
}

void swap_if_needed(_D3DVECTOR2* p1, _D3DVECTOR2* p2, int* c1, int* c2) {
    if (p1 == nullptr || p2 == nullptr || c1 == nullptr || c2 == nullptr) {
        return;
    }
    if (*c1 == 0 && *c2 != 0) {
        std::swap(*p1, *p2);
        std::swap(*c1, *c2);
    }
}
