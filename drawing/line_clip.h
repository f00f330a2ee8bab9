#pragma once
// The part of a straight pixel walk that lies inside the clip box, found before walking, so that a
// clipped line costs what its visible pixels cost however far its ends lie.
#include <algorithm>
#include <cstdint>

// Steps first .. last (inclusive) of a walk; empty when last < first.
struct StepRange {
    int64_t first;
    int64_t last;

    bool IsEmpty() const { return last < first; }
    int64_t Count() const { return IsEmpty() ? 0 : last - first + 1; }
};

// The steps i in 0 .. steps at which start + i × direction (direction −1, 0 or +1) lies in
// lo .. hi − 1.
inline StepRange StepsInside(int64_t start, int direction, int64_t steps, int64_t lo, int64_t hi) {
    if (direction == 0) {
        return (start >= lo && start < hi) ? StepRange{0, steps} : StepRange{0, -1};
    }
    const int64_t toLo = direction > 0 ? lo - start : start - (hi - 1);
    const int64_t toHi = direction > 0 ? hi - 1 - start : start - lo;
    return StepRange{std::max<int64_t>(0, toLo), std::min(steps, toHi)};
}

inline StepRange Intersect(StepRange a, StepRange b) {
    return StepRange{std::max(a.first, b.first), std::min(a.last, b.last)};
}
