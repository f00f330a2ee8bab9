/*
 * Builds and bounds the area part of a search filter, and clears and tests the input record's
 * chosen object.
 */
#include "screens/find/find_q9_ime_input.h"

#include <algorithm>
#include <cstring>

S_FINDQ9_FILTER MakeAreaFilter(const SAdmArea* areas, int count) {
    S_FINDQ9_FILTER filter;
    filter.Reset();
    // A count of 40 becomes 32, a negative one 0, and null areas give 0 whatever the count.
    const int used = areas ? std::clamp(count, 0, static_cast<int>(S_FINDQ9_FILTER::kAreas)) : 0;
    for (int i = 0; i < used; ++i) {
        filter.areas[i] = areas[i];
    }
    filter.areaCount = static_cast<uint16_t>(used);
    return filter;
}

int UsableAreaCount(const S_FINDQ9_FILTER& filter) {
    return std::min<int>(filter.areaCount, S_FINDQ9_FILTER::kAreas);
}

CFINDQ9IMEInput::CFINDQ9IMEInput() {
    m_stFilter.Reset();
}

void CFINDQ9IMEInput::ClearChosenObject() {
    std::memset(&m_obChosen, 0, sizeof(m_obChosen));
}

bool CFINDQ9IMEInput::HasChosenObject() const {
    static const SGisObject kNone{};
    // The comparison is bytewise, padding included; ClearChosenObject zeroes those bytes too, so a
    // cleared object matches kNone.
    return std::memcmp(&m_obChosen, &kNone, sizeof(m_obChosen)) != 0;
}
