#pragma once
// CFINDQ9IMEInput: the search input record that the keyword find group holds and its keyboards
// write into: the keyword (a CImeInput), a counter kept for the keyboards, the last chosen map
// object, the point-of-interest type code of the search and its filter (the layers searched and
// up to 32 city and town pairs). IMESearchCallBack is the keyboards' search key; nothing happens
// by default.
#include <cstdint>

#include "app/search/search_result_file.h"
#include "mapengine/database/gis_object.h"
#include "screens/input/ime_input.h"

// A town of 65535 in an area pair: every town of the city.
constexpr uint16_t kAllTowns = 0xFFFF;

// Every layer searched and exactly the given pairs (at most 32 of them), the other slots empty.
S_FINDQ9_FILTER MakeAreaFilter(const SAdmArea* areas, int count);
// The number of pairs a filter holds that can be read: its count, but never beyond the 32 slots
// (a filter read back from a file may say more).
int UsableAreaCount(const S_FINDQ9_FILTER& filter);

class CFINDQ9IMEInput : public CImeInput {
public:
    // An empty keyword, no object, type code 1, every layer and no area.
    CFINDQ9IMEInput();

    virtual void IMESearchCallBack() {}

    void ClearChosenObject();
    bool HasChosenObject() const;

    int32_t m_nCount = 0;
    SGisObject m_obChosen{};
    uint32_t m_nTypeCode = 1;
    S_FINDQ9_FILTER m_stFilter{};
};
