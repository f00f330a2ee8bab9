#pragma once
// Integer results computed in 64 bits and brought back into the int range, for coordinates and
// sizes taken from files or callers whose sums and differences could leave it.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
