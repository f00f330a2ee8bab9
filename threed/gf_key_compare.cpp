/*
 * Null-checked memcmp behind three wrappers that differ only in byte count.
 */
#include "threed/gf_key_compare.h"

#include <cstring>

namespace {

int BytesEqual(const void* a, const void* b, size_t size) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    // Bits are compared, not numbers: 0.0f and -0.0f differ, while NaNs with identical bits match.
    return std::memcmp(a, b, size) == 0 ? 1 : 0;
}

}  // namespace

int GFCompareVector(const float* a, const float* b) {
    return BytesEqual(a, b, 3 * sizeof(float));
}

int GFCompareQuat(const float* a, const float* b) {
    return BytesEqual(a, b, 4 * sizeof(float));
}

int GFCompareMatrix(const float (*a)[4], const float (*b)[4]) {
    return BytesEqual(a, b, 16 * sizeof(float));
}
