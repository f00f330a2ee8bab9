#include "threed/clip_line.h"

#include <cstdint>

#include "foundation/math_tables.h"

namespace {

enum class Boundary { kNone, kLeft, kRight, kTop, kBottom };

bool Inside(tagRECT r, tagPOINT p) {
    return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

bool WhollyOutsideOneSide(tagRECT r, tagPOINT a, tagPOINT b) {
    return (a.x < r.left && b.x < r.left) || (a.x > r.right && b.x > r.right) ||
           (a.y < r.top && b.y < r.top) || (a.y > r.bottom && b.y > r.bottom);
}

Boundary FirstViolated(tagRECT r, tagPOINT p) {
    if (p.x < r.left) {
        return Boundary::kLeft;
    }
    if (p.x > r.right) {
        return Boundary::kRight;
    }
    if (p.y < r.top) {
        return Boundary::kTop;
    }
    if (p.y > r.bottom) {
        return Boundary::kBottom;
    }
    return Boundary::kNone;
}

// The second end's order: left, then top and bottom while within the x range, else right.
Boundary SecondViolated(tagRECT r, tagPOINT p) {
    if (p.x < r.left) {
        return Boundary::kLeft;
    }
    if (p.x <= r.right) {
        if (p.y < r.top) {
            return Boundary::kTop;
        }
        if (p.y > r.bottom) {
            return Boundary::kBottom;
        }
        return Boundary::kNone;
    }
    return Boundary::kRight;
}

bool Same(tagPOINT a, tagPOINT b) {
    return a.x == b.x && a.y == b.y;
}

// Moves p along the line through `other` onto the boundary.
void MoveOnto(tagRECT r, Boundary boundary, tagPOINT* p, tagPOINT other) {
    const bool vertical = boundary == Boundary::kLeft || boundary == Boundary::kRight;
    const int32_t value = boundary == Boundary::kLeft    ? r.left
                          : boundary == Boundary::kRight ? r.right
                          : boundary == Boundary::kTop   ? r.top
                                                         : r.bottom;
    if (Same(*p, other)) {
        return;  // the moved first end has met the second: no line is left to follow
    }
    if (p->x != other.x) {
        const float slope = static_cast<float>(static_cast<int64_t>(other.y) - p->y) /
                            static_cast<float>(static_cast<int64_t>(other.x) - p->x);
        if (vertical) {
            p->y = TruncToInt(p->y + static_cast<float>(static_cast<int64_t>(value) - p->x) * slope);
        } else if (slope != 0.0f) {
            p->x = TruncToInt(p->x + static_cast<float>(static_cast<int64_t>(value) - p->y) / slope);
        } else {
            return;  // parallel to the boundary: the line never reaches it
        }
    }
    (vertical ? p->x : p->y) = value;
}

// Every step puts an end onto a boundary line; more steps than this only repeat rounding.
constexpr int kMaxSteps = 16;

}  // namespace

void calculate_intersecting_points(tagRECT r, tagPOINT* p1, tagPOINT* p2) {
    if (p1 == nullptr || p2 == nullptr) {
        return;
    }
    const Boundary second = SecondViolated(r, *p2);
    const Boundary first = FirstViolated(r, *p1);
    if (first != Boundary::kNone) {
        MoveOnto(r, first, p1, *p2);
    }
    if (second != Boundary::kNone) {
        MoveOnto(r, second, p2, *p1);
    }
}

int clip_line(tagRECT r, tagPOINT* p1, tagPOINT* p2) {
    if (p1 == nullptr || p2 == nullptr) {
        return 0;
    }
    for (int step = 0; step < kMaxSteps; ++step) {
        if (Inside(r, *p1) && Inside(r, *p2)) {
            return 1;
        }
        if (WhollyOutsideOneSide(r, *p1, *p2)) {
            return 0;
        }
        const tagPOINT before1 = *p1, before2 = *p2;
        calculate_intersecting_points(r, p1, p2);
        if (Same(before1, *p1) && Same(before2, *p2)) {
            return 0;  // no end can move any closer: the segment misses r
        }
    }
    return Inside(r, *p1) && Inside(r, *p2) ? 1 : 0;
}
