// Result lists: reordering, the areas of a list, and the tests and comparators the searches use.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/search/find_result_writing.h"
#include "app/search/find_searches.h"
#include "foundation/ce_list.h"
#include "foundation/mstring.h"

namespace {

// Supplies the orderings and tests the searches share, and rebuilds result files from them. The
// comparators have the form qsort needs and read only the fields they sort by. Sorting a list and
// collecting its areas follow one path: read the source file whole, close it, work in memory, then
// write the target.
const SGisObject& AsObject(const void* p) {
    return *static_cast<const SGisObject*>(p);
}

template <class T>
int Compare(T a, T b) {
    // Compares instead of subtracting, since a difference could overflow and turn the order round.
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool Contains(CeList<SAdmArea>& list, const SAdmArea& area) {
    for (SAdmArea* listed = list.GetFirst(); listed; listed = list.GetNext()) {
        if (listed->city == area.city && listed->town == area.town) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Records of equal layer may come out in any order, as qsort is not stable.
int SortSGisObject_ByLayer(const void* a, const void* b) {
    return Compare(AsObject(a).layer, AsObject(b).layer);
}

int SortSGisObject_ByDistance(const void* a, const void* b) {
    return Compare(AsObject(a).distance, AsObject(b).distance);
}

// Ascending by name without regard to ASCII case.
int SortSGisObject_ByName(const void* a, const void* b) {
    // Needs terminated names, which ReadAllRecords provides for records read from a file.
    return MStrICmp(AsObject(a).name, AsObject(b).name);
}

int SortCandidateResult_ByName(const void* a, const void* b) {
    // Compared as unsigned, so characters from 0x8000 up sort after the lower ones.
    const uint16_t x = static_cast<uint16_t>(static_cast<const SFindKWCandidateResult*>(a)->character);
    const uint16_t y = static_cast<uint16_t>(static_cast<const SFindKWCandidateResult*>(b)->character);
    return Compare(x, y);
}

// Orders by city and then town, whatever its name says: (5,1), (3,9), (5,0) becomes (3,9), (5,0),
// (5,1).
int SortSGisArea_ByLayer(const void* a, const void* b) {
    const SAdmArea& x = *static_cast<const SAdmArea*>(a);
    const SAdmArea& y = *static_cast<const SAdmArea*>(b);
    return x.city != y.city ? Compare(x.city, y.city) : Compare(x.town, y.town);
}

// Tests whether a begins with b: "Main St" and "Main" give 1, the reverse gives 0. An empty a
// never matches, while a null b matches any other a.
int InSameInput(const unsigned short* a, const unsigned short* b) {
    if (!a || !a[0]) {
        return 0;
    }
    if (!b) {
        return 1;
    }
    const int length = MStrLen(b);
    return MStrLen(a) >= length && MStrNCmp(a, b, length) == 0 ? 1 : 0;
}

int IsSameAreaFilter(const S_FINDQ9_FILTER* a, const S_FINDQ9_FILTER* b) {
    if (!a || !b || a->areaCount != b->areaCount) {
        return 0;
    }
    // Caps a count larger than the array, so the comparison stays inside it.
    const unsigned int count =
        a->areaCount < S_FINDQ9_FILTER::kAreas ? a->areaCount : S_FINDQ9_FILTER::kAreas;
    // Compared byte by byte, so the same areas in another order count as different. Two filters
    // without areas are equal.
    return std::memcmp(a->areas, b->areas, sizeof(SAdmArea) * count) == 0 ? 1 : 0;
}

int FindQ9_SortResult(uint8_t order, const unsigned short* fromPath, const unsigned short* toPath) {
    S_FINDQ9_RESULT area;
    {
        CIQ9FindResultStrJug from;
        from.Open(fromPath);
        if (ReadAllRecords(from, &area) == 0) {
            // An empty source returns here, before the target is opened.
            return 0;
        }
    }
    // Any other order value leaves compare null, and the records are copied in their old order.
    int (*compare)(const void*, const void*) = order == 1   ? SortSGisObject_ByName
                                               : order == 2 ? SortSGisObject_ByDistance
                                               : order == 3 ? SortSGisObject_ByLayer
                                                            : nullptr;
    if (compare) {
        std::qsort(area.objects, area.count, sizeof(SGisObject), compare);
    }
    CIQ9FindResultStrJug to;
    to.Open(toPath);
    to.CleanUp(0);
    to.AppendData(area.objects, area.count);
    return 1;
}

int FindQ9_AreaResult(const unsigned short* resultPath, const unsigned short* areaPath) {
    CeList<SAdmArea> areas;
    {
        CIQ9FindResultStrJug result;
        result.Open(resultPath);
        S_FINDQ9_RESULT records;
        ReadAllRecords(result, &records);
        for (uint16_t i = 0; i < records.count; ++i) {
            // The narrowed values are what Contains compares and the file stores.
            const SAdmArea area{static_cast<int16_t>(records.objects[i].city),
                                static_cast<int16_t>(records.objects[i].town)};
            if (!Contains(areas, area)) {
                areas.AddTail(area);
            }
        }
    }
    CIQ9FindResultAreaJug file;
    file.Open(areaPath);
    // Emptied before the count is checked, so a result without records leaves an empty area list.
    file.CleanUp(1);
    const int count = areas.GetCount();
    if (count == 0) {
        return 0;
    }
    // qsort needs one contiguous block, which the linked list does not offer.
    std::vector<SAdmArea> sorted;
    for (SAdmArea* area = areas.GetFirst(); area; area = areas.GetNext()) {
        sorted.push_back(*area);
    }
    std::qsort(sorted.data(), sorted.size(), sizeof(SAdmArea), SortSGisArea_ByLayer);
    return file.AppendData(sorted.data(), count);
}
