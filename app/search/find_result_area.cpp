// The result area of a search and the next-character candidates.
#include "app/search/find_result_area.h"

#include <cstring>

#include "app/search/find_road_names.h"
#include "foundation/pool_heap.h"

// Holds what a search collects in memory: the found records and the next-character candidates. An
// area must be sized first; CollectGisObject then appends engine records until it is full,
// dropping repeated roads. The candidate list grows on request and is emptied each time it is
// sized.
void S_FINDQ9_RESULT::SetMaxNum(uint16_t n) {
    Mfree(objects);
    objects = nullptr;
    capacity = 0;
    count = 0;
    if (n > 0) {
        objects = static_cast<SGisObject*>(Mmalloc(sizeof(SGisObject) * n));
        // Capacity stays 0 without memory, and CollectGisObject then stops before touching the
        // null pointer.
        capacity = objects ? n : 0;
    }
}

void TerminateTexts(SGisObject* object) {
    object->name[SGisObject::kNameUnits - 1] = 0;
    object->subName[SGisObject::kNameUnits - 1] = 0;
}

SGisObject TerminatedCopy(const SGisObject& object) {
    SGisObject copy = object;
    TerminateTexts(&copy);
    return copy;
}

namespace {

constexpr uint32_t kCategoryLine = 1;

uint32_t AreaWord(const SGisObject& object) {
    // City in the low half, town in the high half: city 3 and town 2 give 131075.
    return static_cast<uint32_t>(object.city) | (static_cast<uint32_t>(object.town) << 16);
}

bool IsStoredRoad(const S_FINDQ9_RESULT& area, const SGisObject& road) {
    for (uint16_t i = 0; i < area.count; ++i) {
        const SGisObject& stored = area.objects[i];
        // Names are compared up to the first bracket, so "Main St(East)" is dropped once "Main St"
        // of the same city and town is stored.
        if (AreaWord(stored) == AreaWord(road) && IsTheSameRoad(stored.name, road.name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int CollectGisObject(SGisObject* object, void* context) {
    S_FINDQ9_RESULT* area = static_cast<S_FINDQ9_RESULT*>(context);
    if (!object || !area || area->count >= area->capacity) {
        return 0;
    }
    // Tested after the room check, so a full area stops the search even for a repeated road.
    if (object->category == kCategoryLine && IsStoredRoad(*area, *object)) {
        return 1;
    }
    area->objects[area->count++] = *object;
    return 1;
}

void CCmpyResult::SetSize(int n) {
    // The buffer never shrinks: after SetSize(10), SetSize(5) still leaves room for 10 entries in
    // AddResult.
    if (m_nCapacity < n) {
        Release();
        m_pEntries = static_cast<SFindKWCandidateResult*>(Mmalloc(sizeof(SFindKWCandidateResult) * n));
        m_nCapacity = m_pEntries ? n : 0;
    }
    CleanUp();
}

void CCmpyResult::CleanUp() {
    if (m_pEntries) {
        std::memset(m_pEntries, 0, sizeof(SFindKWCandidateResult) * m_nCapacity);
    }
    m_nCount = 0;
}

int CCmpyResult::AddResult(const SFindKWCandidateResult& entry) {
    if (m_nCount >= m_nCapacity) {
        return 0;
    }
    m_pEntries[m_nCount++] = entry;
    return 1;
}

int CCmpyResult::FindRepeatAcmpy(const SFindKWCandidateResult& entry, int n) {
    // Limited to the entries in use, so n may exceed the count.
    const int limit = n < m_nCount ? n : m_nCount;
    for (int i = 0; i < limit; ++i) {
        if (m_pEntries[i].character == entry.character) {
            // Merged with OR, so a flag once set is not lost.
            m_pEntries[i].leadsToResult |= entry.leadsToResult;
            return 1;
        }
    }
    return 0;
}

void CCmpyResult::Release() {
    Mfree(m_pEntries);
    m_pEntries = nullptr;
    m_nCount = 0;
    m_nCapacity = 0;
}
