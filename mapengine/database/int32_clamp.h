#pragma once
// Holding a wide coordinate sum inside the 32-bit range of a map coordinate.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
