#pragma once
// Comparators that decide whether two key values or two key tracks hold the same keys. Values are
// compared byte for byte.
//
// A track record has `m_nTrackWord` and `m_pKeys`, the first of a time-ordered list of keys
// linked by `m_pNext`, each with its time `m_dwTime`. The track comparators need the key's value:
// the key records provide an overload GFKeyValue(const Key*) returning a pointer to the value
// (3 floats for scale and position keys, 4 for rotation keys, a 4 x 4 matrix for matrix keys),
// found by argument-dependent lookup.

// Non-zero when the 12 bytes of two 3-float vectors are equal, 0 when they differ.
int GFCompareVector(const float* a, const float* b);
// The same for the 16 bytes of two quaternions.
int GFCompareQuat(const float* a, const float* b);
// The same for the 64 bytes of two 4 x 4 matrices.
int GFCompareMatrix(const float (*a)[4], const float (*b)[4]);

// Track comparison: -1 when the track words differ (or a track is missing); when either list is empty, 1 if
// both are and -1 otherwise; 0 as soon as two keys in step differ in time or value; then 1 when both lists
// end together and -1 when one is longer. valuesEqual(keyA, keyB) is non-zero for equal values.
template <typename Track, typename ValuesEqual>
int GFCompareKeyTrack(const Track* a, const Track* b, ValuesEqual valuesEqual) {
    if (a == nullptr || b == nullptr || a->m_nTrackWord != b->m_nTrackWord) {
        return -1;
    }
    if (a->m_pKeys == nullptr || b->m_pKeys == nullptr) {
        return a->m_pKeys == nullptr && b->m_pKeys == nullptr ? 1 : -1;
    }
    auto keyA = a->m_pKeys;
    auto keyB = b->m_pKeys;
    for (; keyA != nullptr && keyB != nullptr; keyA = keyA->m_pNext, keyB = keyB->m_pNext) {
        if (keyA->m_dwTime != keyB->m_dwTime || valuesEqual(keyA, keyB) == 0) {
            return 0;
        }
    }
    return keyA == nullptr && keyB == nullptr ? 1 : -1;
}

template <typename Track>
int GFCompareScaleTrack(const Track* a, const Track* b) {
    return GFCompareKeyTrack(
        a, b, [](const auto* ka, const auto* kb) { return GFCompareVector(GFKeyValue(ka), GFKeyValue(kb)); });
}

template <typename Track>
int GFComparePositionTrack(const Track* a, const Track* b) {
    return GFCompareScaleTrack(a, b);
}

template <typename Track>
int GFCompareRotateTrack(const Track* a, const Track* b) {
    return GFCompareKeyTrack(
        a, b, [](const auto* ka, const auto* kb) { return GFCompareQuat(GFKeyValue(ka), GFKeyValue(kb)); });
}

template <typename Track>
int GFCompareMatrixTrack(const Track* a, const Track* b) {
    return GFCompareKeyTrack(
        a, b, [](const auto* ka, const auto* kb) { return GFCompareMatrix(GFKeyValue(ka), GFKeyValue(kb)); });
}
