// Searches by position: points of interest around a point in widening rounds, along the planned
// route, the city at a point, and the copy of a result list shown as a whole on the map.
#include <cstdlib>

#include "app/search/find_engine_access.h"
#include "app/search/find_function_app.h"
#include "app/search/find_layer_groups.h"
#include "app/search/find_result_writing.h"
#include "app/search/find_searches.h"
#include "app/core/wendax_core_data.h"

namespace {

// Finds points of interest by place instead of by name and stores them nearest first in a result
// file. Nearby and route searches empty their file, let the engine fill an area through the
// find-result callback, sort it and write the header last, so a search that fails leaves an empty
// list. The city lookup bypasses files and callback and has the engine fill one local record. The
// list copy reads a finished file and writes a shortened one for the map.
constexpr uint16_t kNearbyCapacity = 512;
constexpr uint16_t kAlongRouteCapacity = 2048;
constexpr int32_t kAlongRouteRange = 100;
constexpr uint32_t kPathUnits = CWendaxCoreData::kPathUnits;

// The rounds of a nearby search: a wider range each, until the list holds the round's minimum.
struct SNearbyRound {
    int32_t range;
    uint16_t minimum;
};
// A count of 55 is too small for the 500 round, which wants 64, but ends the search in the 700
// round, which wants 50. The ranges must ascend, as the first round that is satisfied wins.
constexpr SNearbyRound kNearbyRounds[] = {{500, 64}, {700, 50}, {1000, 16}, {3000, 1}, {5000, 1}};

// The layer flags of group as an engine list.
struct SGroupLayers {
    explicit SGroupLayers(int group) { SetFindPOI_Layer(group, flags, S_FINDQ9_FILTER::kLayers); }
    // The list points at this object's own flags; a copy would point at the flags of the original.
    SGroupLayers(const SGroupLayers&) = delete;
    SGroupLayers& operator=(const SGroupLayers&) = delete;
    uint32_t flags[S_FINDQ9_FILTER::kLayers];
    SLyrMskList list{flags, S_FINDQ9_FILTER::kLayers};
};

// Sorts by the distance already in the records; nothing here computes it, unlike the keyword
// search.
void AppendByDistance(CFQ9FindResultFile& file, S_FINDQ9_RESULT* area) {
    std::qsort(area->objects, area->count, sizeof(SGisObject), SortSGisObject_ByDistance);
    file.AppendData(area->objects, area->count);
}

// Rounds of widening range until one reaches its minimum; the POIs found then.
int CollectNearby(CMapEngine& engine, const tagPOINT& point, SLyrMskList* layers, S_FINDQ9_RESULT* area) {
    // One receiver serves all rounds and must outlive the loop.
    CFindCallbackScope collect(engine, kFindKWByPosition, area);
    for (const SNearbyRound& round : kNearbyRounds) {
        engine.FindPOIPos(point, round.range, layers);
        // Entry 4 is the last round, where any find is enough; the index must change with the
        // table. It is recognised by address, so round has to stay a reference.
        if (area->count != 0 && (area->count >= round.minimum || &round == &kNearbyRounds[4])) {
            return area->count;
        }
    }
    return 0;
}

}  // namespace

int FindQ9_Nearby(int group, int32_t x, int32_t y, const unsigned short* path) {
    CIQ9FindResultStrJug file;
    file.Open(path);
    // Emptied before the engine is opened, so that no earlier list survives a failed search.
    file.CleanUp(1);
    // The centre is kept in the header, from where FindQ9_ResultArray copies it along with the
    // records.
    file.m_Head.x = x;
    file.m_Head.y = y;
    file.m_Head.group = group;
    CMapEngine* engine = OpenFindEngine();
    if (!engine) {
        file.WriteHeader();
        return 0;
    }
    SGroupLayers layers(group);
    S_FINDQ9_RESULT area(kNearbyCapacity);
    // Capacity is 0 when the records could not be allocated; the search is then skipped and counts
    // as nothing found.
    const int found = area.capacity ? CollectNearby(*engine, {x, y}, &layers.list, &area) : 0;
    if (found > 0) {
        AppendByDistance(file, &area);
    }
    file.WriteHeader();
    return found > 0 ? 1 : 0;
}

int FindQ9_AlongTheWay(int group, const SRoutingResult* route, const unsigned short* path) {
    CIQ9FindResultStrJug file;
    file.Open(path);
    file.CleanUp(1);
    file.m_Head.group = group;
    CMapEngine* engine = OpenFindEngine();
    int found = 0;
    // A null route is treated like a missing engine: the file stays empty and the result is 0.
    if (engine && route) {
        SGroupLayers layers(group);
        S_FINDQ9_RESULT area(kAlongRouteCapacity);
        if (area.capacity) {
            CFindCallbackScope collect(*engine, kFindKWByPosition, &area);
            engine->FindPOIAlongTheWay(route, kAlongRouteRange, &layers.list);
        }
        found = area.count;
        if (found > 0) {
            AppendByDistance(file, &area);
        }
    }
    file.WriteHeader();
    return found > 0 ? 1 : 0;
}

uint16_t CFindFunctionApp::FindCityByPoint(const tagPOINT& point) {
    CMapEngine* engine = OpenFindEngine();
    if (!engine) {
        return 0;
    }
    uint32_t flags[S_FINDQ9_FILTER::kLayers];
    for (uint32_t& flag : flags) {
        flag = 1;
    }
    // The range grows until something is found, and the first hit gives its city. With room for
    // one record, a hit at 300 ends the search without trying 400.
    for (int32_t range : {300, 400, 500, 600, 700}) {
        // Cleared again for each range, so nothing carries over from a round without a hit.
        SGisObject poi{};
        SFindInParams params{};
        params.kind = kFindPoiAround;
        params.layers = {flags, S_FINDQ9_FILTER::kLayers};
        params.results = &poi;
        params.capacity = 1;
        params.x = point.x;
        params.y = point.y;
        params.range = range;
        if (engine->Find(&params, nullptr) > 0) {
            return poi.city;
        }
    }
    return 0;
}

int CFindFunctionApp::FindQ9_ResultArray(EFQ9ResultType type) {
    constexpr int kWholeListBelow = 100;
    constexpr int kFirstOfLongList = 32;
    unsigned short fromPath[kPathUnits];
    unsigned short toPath[kPathUnits];
    if (!GetPath_FindResult(type, fromPath, kPathUnits) ||
        !GetPath_FindResult(FQ9_RESULT_ARRAY, toPath, kPathUnits)) {
        return 0;
    }
    S_FINDQ9_RESULT area;
    int32_t x = 0;
    int32_t y = 0;
    {
        // The scope closes the source before the target is opened; position and records live on in
        // the locals.
        CIQ9FindResultStrJug from;
        from.Open(fromPath);
        x = from.m_Head.x;
        y = from.m_Head.y;
        ReadAllRecords(from, &area);
    }
    // A list of 99 records is copied whole, one of 100 is cut to its first 32. The order of the
    // source decides which ones these are.
    const int copied = area.count < kWholeListBelow ? area.count : kFirstOfLongList;
    CIQ9FindResultStrJug to;
    to.Open(toPath);
    to.CleanUp(1);
    to.m_Head.x = x;
    to.m_Head.y = y;
    if (copied > 0) {
        to.AppendData(area.objects, copied);
    }
    to.WriteHeader();
    return copied;
}

tagPOINT GetPointByGPSNow() {
    if (!g_pCoreData) {
        return {0, 0};
    }
    const tagPOINT gps = g_pCoreData->m_RouteCtrl.GetGpsPosition();
    // A zero in either coordinate counts as no GPS position, and the car position of the route
    // control is used instead.
    return gps.x != 0 && gps.y != 0 ? gps : g_pCoreData->m_RouteCtrl.GetCarPosition();
}
