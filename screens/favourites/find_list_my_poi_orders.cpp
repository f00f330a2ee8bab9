// The orders of the favourite-place list: qsort comparators over its elements. A place is pinned
// when its lock index is not 0; pinned places come first in every order, among themselves in the
// order they were pinned (lock index ascending), and the order's own key ranks the others.
#include "foundation/date_time.h"
#include "screens/favourites/find_list_my_poi.h"

namespace {

const tagMYPOI_INFO_Q3& EntryOf(const void* element) {
    return *static_cast<const S_MYPOISET*>(element)->pEntry;
}

template <typename T>
int Ascending(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// With a pinned place among the two: both pinned by lock index, else the pinned one first;
// between two other places the order's key decides.
template <typename Key>
int PinnedThen(const void* a, const void* b, Key key) {
    const tagMYPOI_INFO_Q3& first = EntryOf(a);
    const tagMYPOI_INFO_Q3& second = EntryOf(b);
    if (first.lockIndex != 0 && second.lockIndex != 0) {
        return Ascending(first.lockIndex, second.lockIndex);
    }
    if (first.lockIndex != 0 || second.lockIndex != 0) {
        return first.lockIndex != 0 ? -1 : 1;
    }
    return key(a, b);
}

}  // namespace

int SortPOIbyLockIndex(const void* a, const void* b) {
    return Ascending(EntryOf(a).lockIndex, EntryOf(b).lockIndex);
}

int CUIFindListMyPOI::SortPOIbyRecIndex(const void* a, const void* b) {
    return PinnedThen(a, b, [](const void* x, const void* y) {
        const long first = static_cast<long>(EntryOf(x).timeStamp);
        const long second = static_cast<long>(EntryOf(y).timeStamp);
        return MDT_CompareFileTime(&second, &first);  // newest first
    });
}

int CUIFindListMyPOI::SortPOIbyDistance(const void* a, const void* b) {
    return PinnedThen(a, b, [](const void* x, const void* y) {
        return Ascending(static_cast<const S_MYPOISET*>(x)->distance, static_cast<const S_MYPOISET*>(y)->distance);
    });
}

int CUIFindListMyPOI::SortPOIbyUsedTime(const void* a, const void* b) {
    return PinnedThen(a, b, [](const void* x, const void* y) {
        return Ascending(EntryOf(y).useCount, EntryOf(x).useCount);  // most used first
    });
}

int CUIFindListMyPOI::SortPOIbyLayerIndex(const void* a, const void* b) {
    return PinnedThen(a, b, [](const void* x, const void* y) { return Ascending(EntryOf(x).layer, EntryOf(y).layer); });
}
