#pragma once
// A search filter in the form the map engine takes it: the area pairs and the layer flags of the
// filter, kept in this object (which must outlive the engine calls that use its lists).
#include <cstdint>

#include "app/search/search_result_file.h"
#include "mapengine/search/keyword_search.h"

class CFindFilterLists {
public:
    // The lists of filter; without one, every layer and no area.
    explicit CFindFilterLists(const S_FINDQ9_FILTER* filter);
    CFindFilterLists(const CFindFilterLists&) = delete;
    CFindFilterLists& operator=(const CFindFilterLists&) = delete;

    SAdmList* Areas() { return &m_areas; }
    SLyrMskList* Layers() { return &m_layers; }
    uint32_t* Flags() { return m_flags; }

private:
    SAdmPair m_pairs[S_FINDQ9_FILTER::kAreas];
    uint32_t m_flags[S_FINDQ9_FILTER::kLayers];
    SAdmList m_areas;
    SLyrMskList m_layers;
};

// The single area pair of an object (its city and town), as an engine area list.
struct SObjectArea {
    explicit SObjectArea(const SGisObject& object) : pair{object.city, object.town}, list{&pair, 1} {}
    SObjectArea(const SObjectArea&) = delete;
    SObjectArea& operator=(const SObjectArea&) = delete;
    SAdmPair pair;
    SAdmList list;
};

// Zero-fills the keyword field of a result header and copies keyword into it, terminated.
void StoreHeaderKeyword(unsigned short* field, const unsigned short* keyword);
