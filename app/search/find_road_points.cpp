// Points on a road: its crossroads, and the position of a house number interpolated along it.
#include <cmath>
#include <cstdlib>

#include "app/search/find_engine_access.h"
#include "app/search/find_filter_lists.h"
#include "app/search/find_searches.h"
#include "foundation/geometry.h"
#include "foundation/str_token.h"

namespace {

// Two lookups for a given road, both asking the map engine for the road's name within its own city
// and town. The crossroads lookup empties its result file first, then stores the hits sorted by
// layer. The house number lookup takes one record, picks a number range of the right parity from
// it and walks that record's line to move its point. Whenever a number cannot be placed, the point
// stays where the engine put it.
constexpr uint16_t kCrossroadCapacity = 100;

// Field 0 of the road's name into keyword (SFindInParams::kKeywordUnits units).
void RoadKeyword(const SGisObject& road, unsigned short* keyword, unsigned int maxUnits) {
    FindFirstToken(road.name, '|', keyword, maxUnits);
}

// The request of a find around road: its city and town as the single area pair.
SFindInParams RoadRequest(uint32_t kind, SObjectArea& area, SGisObject* results, uint16_t capacity) {
    SFindInParams params{};
    params.kind = kind;
    params.areas = area.list;
    params.results = results;
    params.capacity = capacity;
    return params;
}

// Whether range (first, last) serves number: both set and first of number's parity.
bool RangeServes(int16_t first, int16_t last, int number) {
    return first != 0 && last != 0 && first % 2 == number % 2;
}

// The position of number within range (a, b) of the line, or fallback.
tagPOINT PointInRange(int number, int a, int b, uint32_t line, tagPOINT fallback) {
    // A range may run up or down, so the smaller end is passed as low. A number equal to the lower
    // end keeps the fallback, and one past the upper end is refused later by the k and m test.
    if (a < b && number > a) {
        return GetPointInPathByDoorNum(number, a, b, line, fallback);
    }
    if (a > b && number > b) {
        return GetPointInPathByDoorNum(number, b, a, line, fallback);
    }
    return fallback;
}

}  // namespace

int FindQ9Crossing(const SGisObject* given, const unsigned short* path) {
    CIQ9FindResultStrJug file;
    // Opened and emptied before the arguments are checked, so an early return leaves no records of
    // the previous search.
    file.Open(path);
    file.CleanUp(1);
    CMapEngine* engine = OpenFindEngine();
    if (!given || !engine) {
        return 0;
    }
    const SGisObject terminated = TerminatedCopy(*given);
    const SGisObject* road = &terminated;
    S_FINDQ9_RESULT area(kCrossroadCapacity);
    if (area.capacity == 0) {
        return 0;
    }
    SObjectArea roadArea(*road);
    SFindInParams params = RoadRequest(kFindCrossroads, roadArea, area.objects, area.capacity);
    RoadKeyword(*road, params.keyword, SFindInParams::kKeywordUnits - 1);
    const int found = engine->Find(&params, nullptr);
    // The engine's number may be negative or exceed the buffer: with room for 100, 130 becomes 100
    // and -1 becomes 0.
    const int count = found > 0 ? (found < area.capacity ? found : area.capacity) : 0;
    if (count > 0) {
        file.m_Head.road = *road;
        std::qsort(area.objects, count, sizeof(SGisObject), SortSGisObject_ByLayer);
        file.AppendData(area.objects, count);
    }
    // Written even without hits. After an append to the new file it also fills the header block
    // that AppendData skipped over.
    file.WriteHeader();
    return count;
}

int FindKW_Door(const SGisObject* given, int number, SGisObject* result) {
    CMapEngine* engine = OpenFindEngine();
    if (!given || !result || !engine) {
        return 0;
    }
    const SGisObject terminated = TerminatedCopy(*given);
    const SGisObject* road = &terminated;
    SObjectArea roadArea(*road);
    SFindInParams params = RoadRequest(kFindRoadByKeyword, roadArea, result, 1);
    params.houseNumber = static_cast<int16_t>(number);
    RoadKeyword(*road, params.keyword, SFindInParams::kKeywordUnits - 1);
    const int found = engine->Find(&params, nullptr);
    if (found <= 0) {
        return 0;
    }
    const tagPOINT position{result->x, result->y};
    const int16_t* ranges = result->extraSigned;
    tagPOINT placed = position;
    // The first range of matching parity is taken: with 1 to 9 and 2 to 10, number 6 uses the
    // second.
    if (RangeServes(ranges[0], ranges[1], number)) {
        placed = PointInRange(number, ranges[0], ranges[1], result->uid, position);
    } else if (RangeServes(ranges[2], ranges[3], number)) {
        placed = PointInRange(number, ranges[2], ranges[3], result->uid, position);
    }
    result->x = placed.x;
    result->y = placed.y;
    return found;
}

tagPOINT GetPointInPathByDoorNum(int number, int low, int high, uint32_t lineId, tagPOINT fallback) {
    // Numbers on one side go up by 2. k is the house's place counted from 1, and m is one more
    // than the number of houses, which keeps the first and last house off the line's ends. For 5
    // in 1 to 9, k is 3 and m is 6, so half way; 11 gives k 6 and is refused.
    const int k = (number - low) / 2 + 1;
    const int m = (high - low) / 2 + 2;
    CMapEngine* engine = OpenFindEngine();
    if (m <= k || !engine) {
        return fallback;
    }
    unsigned short count = 0;
    const tagPOINT* points = engine->GetSLineByID_StaticBuffer(lineId, &count);
    if (!points || count < 2) {
        return fallback;
    }
    double length = 0;
    for (unsigned short i = 1; i < count; ++i) {
        length += Get2PointDist(points[i - 1], points[i]);
    }
    const double target = length / m * k;
    double walked = 0;
    for (unsigned short i = 1; i < count; ++i) {
        const double segment = Get2PointDist(points[i - 1], points[i]);
        // With segments of 200 and 400 and a target of 300, the first is passed and the point lies
        // 100 into the second. A line of zero length never gets here and ends in the fallback.
        if (walked + segment > target) {
            return GetPathPointByPart(points[i - 1], points[i], target - walked, segment);
        }
        walked += segment;
    }
    return fallback;
}

tagPOINT GetPathPointByPart(const tagPOINT& a, const tagPOINT& b, double part, double segmentLength) {
    // Guards the division below for points that coincide.
    if (segmentLength <= 0) {
        return a;
    }
    // The cast drops the fraction: from x 100 to 200, part 100 of 400 gives 125.
    return {static_cast<int32_t>(a.x + (b.x - a.x) * part / segmentLength),
            static_cast<int32_t>(a.y + (b.y - a.y) * part / segmentLength)};
}
