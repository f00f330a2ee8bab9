#pragma once
// In-place quicksort of items[lo .. hi] (both inclusive), ascending or descending: median of three,
// then a Hoare partition around the middle value. The smaller side is sorted by a call and the
// larger one by the loop, so the depth of calls stays logarithmic whatever the input.
#include <utility>

namespace shapes {

template <typename T>
void _quicksort(int lo, int hi, T* items, bool ascending) {
    const auto before = [ascending](const T& a, const T& b) { return ascending ? a < b : b < a; };
    const auto order = [&](int first, int second) {
        if (before(items[second], items[first])) {
            std::swap(items[first], items[second]);
        }
    };
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        order(lo, mid);
        order(mid, hi);
        order(lo, mid);
        if (hi - lo < 3) {
            return;
        }
        const T pivot = items[mid];
        int i = lo;
        int j = hi;
        while (i <= j) {
            while (before(items[i], pivot)) {
                ++i;
            }
            while (before(pivot, items[j])) {
                --j;
            }
            if (i <= j) {
                std::swap(items[i], items[j]);
                ++i;
                --j;
            }
        }
        if (j - lo < hi - i) {
            _quicksort(lo, j, items, ascending);
            lo = i;
        } else {
            _quicksort(i, hi, items, ascending);
            hi = j;
        }
    }
}

}  // namespace shapes
