// Search filters as engine lists.
#include "app/search/find_filter_lists.h"

#include <cstring>

#include "foundation/mstring.h"

CFindFilterLists::CFindFilterLists(const S_FINDQ9_FILTER* filter) {
    // Declared outside the if because filter may point to it until the constructor ends.
    S_FINDQ9_FILTER all;
    if (!filter) {
        all.Reset();
        filter = &all;
    }
    // Limits a count above kAreas to the pairs that m_pairs can hold.
    const unsigned int count =
        filter->areaCount < S_FINDQ9_FILTER::kAreas ? filter->areaCount : S_FINDQ9_FILTER::kAreas;
    for (unsigned int i = 0; i < S_FINDQ9_FILTER::kAreas; ++i) {
        m_pairs[i] = {static_cast<uint16_t>(filter->areas[i].city),
                      static_cast<uint16_t>(filter->areas[i].town)};
    }
    std::memcpy(m_flags, filter->layers, sizeof(m_flags));
    // Both lists point into this object's own arrays; a copied object would still refer to the
    // original's, hence the deleted copy operations.
    m_areas = {m_pairs, count};
    m_layers = {m_flags, S_FINDQ9_FILTER::kLayers};
}

void StoreHeaderKeyword(unsigned short* field, const unsigned short* keyword) {
    // Clears what a longer earlier keyword left behind; a null keyword leaves the field empty.
    std::memset(field, 0, sizeof(unsigned short) * SFindResultStrHead::kKeywordUnits);
    if (keyword) {
        MStrNCpy(field, keyword, SFindResultStrHead::kKeywordUnits - 1);
    }
}
