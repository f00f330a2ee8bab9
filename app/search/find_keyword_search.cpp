// The keyword searches: roads by name merged with doorplate names, points of interest by name,
// and the re-run of a stored search.
#include <cstdlib>

#include "app/search/find_engine_access.h"
#include "app/search/find_filter_lists.h"
#include "app/search/find_function_app.h"
#include "app/search/find_layer_groups.h"
#include "app/search/find_result_writing.h"
#include "app/search/find_road_names.h"
#include "app/search/find_searches.h"
#include "mapengine/map_engine.h"

namespace {

// Runs keyword searches on the map engine and keeps their results in files. A search fills an
// S_FINDQ9_RESULT area; the records are then sorted and written. The road search works in three
// steps that share one area: road names go to file 1, doorplates to file 2, then what fits the
// keyword is read back from both into the merged file. File 1 also serves as memory, since its
// stored keyword is tried again when a longer one finds nothing. The CNFind methods take keyword
// and filter from the header of an existing result file and search again.
constexpr unsigned short kEmptyText[] = {0};
constexpr uint32_t kPathUnits = 260;

const unsigned short* TextOrEmpty(const unsigned short* text) {
    return text ? text : kEmptyText;
}

void SortArea(S_FINDQ9_RESULT* area, int (*compare)(const void*, const void*)) {
    if (area->count > 1) {
        std::qsort(area->objects, area->count, sizeof(SGisObject), compare);
    }
}

// Whether a stored road name goes into the merged result.
bool TakesOverRoad(const SGisObject& road, const unsigned short* keyword, const unsigned short* stored,
                   bool foundNow) {
    // Holds for every road when file 1 was just written for this keyword, since stored is then the
    // keyword itself. The test below matters only when stored is a shorter, earlier keyword.
    if (IsTheSameRoad(keyword, stored)) {
        return true;
    }
    // With keyword "Main St 5" and stored "Main St", a road "Main Street" is taken when foundNow
    // is false, because it begins with the stored text. When foundNow is true it is left out,
    // while "Main St(East)" still counts as the same road.
    return foundNow ? IsTheSameRoad(road.name, stored) != 0 : InSameInput(road.name, stored) != 0;
}

// Appends to merged the stored road names of file 1 that belong to keyword and, when asked, the
// stored doorplates of file 2.
void TakeOver(CIQ9FindResultStrJug& merged, const unsigned short* keyword, const S_FINDQ9_FILTER& filter,
              const unsigned short* pathNames, const unsigned short* pathDoorplates, bool foundNow,
              bool withDoorplates, S_FINDQ9_RESULT* area) {
    {
        CIQ9FindResultStrJug names;
        unsigned short stored[SFindResultStrHead::kKeywordUnits + 1];
        // Only the areas of the two filters are compared, so a file stored with other layers still
        // matches.
        if (names.Open(pathNames) && names.GetRecordCount() > 0 &&
            IsSameAreaFilter(&names.m_Head.filter, &filter)) {
            StoredKeyword(names.m_Head, stored);
            // The keyword must begin with the stored one. ReadAllRecords resizes area and replaces
            // what it held, so callers must have used its records before this call.
            if (InSameInput(keyword, stored) && ReadAllRecords(names, area) > 0) {
                for (uint16_t i = 0; i < area->count; ++i) {
                    if (TakesOverRoad(area->objects[i], keyword, stored, foundNow)) {
                        merged.AppendData(&area->objects[i], 1);
                    }
                }
            }
        }
    }
    if (!withDoorplates) {
        return;
    }
    CIQ9FindResultStrJug doorplates;
    if (doorplates.Open(pathDoorplates) && doorplates.GetRecordCount() > 0 &&
        IsSameAreaFilter(&doorplates.m_Head.filter, &filter) && ReadAllRecords(doorplates, area) > 0) {
        merged.AppendData(area->objects, area->count);
    }
}

// The road names of keyword into file 1; when nothing matches, the stored keyword of file 1 is
// searched again for a full search whose keyword extends it. Whether keyword found names.
bool SearchRoadNames(const unsigned short* keyword, const S_FINDQ9_FILTER* filter,
                     const S_FINDQ9_FILTER& header, const unsigned short* pathNames, uint16_t capacity,
                     S_FINDQ9_RESULT* area) {
    if (FindQ9KW_RoadMD(keyword, filter, area) > 0) {
        // File 1 is replaced only after a hit, which leaves the earlier keyword in place for the
        // retry below.
        RewriteResultFile(pathNames, keyword, header, *area);
        return true;
    }
    // A search for a single record does no retry and leaves file 1 as it was.
    if (capacity <= 1) {
        return false;
    }
    unsigned short stored[SFindResultStrHead::kKeywordUnits + 1] = {};
    {
        // The inner scope closes the file before RewriteResultFile opens the same path again.
        CIQ9FindResultStrJug names;
        if (!names.Open(pathNames)) {
            return false;
        }
        StoredKeyword(names.m_Head, stored);
    }
    if (InSameInput(keyword, stored) && FindQ9KW_RoadMD(stored, filter, area) > 0) {
        RewriteResultFile(pathNames, stored, header, *area);
    }
    // False even when the stored keyword found roads: the result speaks for keyword alone, and
    // TakesOverRoad picks its test by it.
    return false;
}

// The doorplate names of keyword into file 2; their number.
int SearchDoorplates(const unsigned short* keyword, const S_FINDQ9_FILTER& header,
                     const unsigned short* pathDoorplates, S_FINDQ9_RESULT* area) {
    const S_FINDQ9_FILTER doorplateFilter = DoorplateFilter(header);
    if (FindQ9KW_POI(kFindKWDoorplateNames, keyword, &doorplateFilter, area) == 0) {
        // Empties file 2, or TakeOver would merge doorplates left by an earlier keyword.
        CIQ9FindResultStrJug doorplates;
        doorplates.Open(pathDoorplates);
        doorplates.CleanUp(1);
        return 0;
    }
    SortArea(area, SortSGisObject_ByLayer);
    // The header gets the caller's filter and not the doorplate one; TakeOver compares areas only,
    // and these are the same in both.
    RewriteResultFile(pathDoorplates, keyword, header, *area);
    return area->count;
}

// The POIs of keyword, nearest to the vehicle first, appended to file; their number.
int AppendPOIsByDistance(CIQ9FindResultStrJug& file, const unsigned short* keyword,
                         const S_FINDQ9_FILTER* filter, uint16_t capacity) {
    S_FINDQ9_RESULT area(capacity);
    if (FindQ9KW_POI(kFindKWPois, keyword, filter, &area) == 0) {
        return 0;
    }
    const tagPOINT vehicle = GetPointByGPSNow();
    for (uint16_t i = 0; i < area.count; ++i) {
        SGisObject& poi = area.objects[i];
        // The distance must be set before the sort, which reads nothing else, and it is stored in
        // the file with the record.
        poi.distance = static_cast<int32_t>(CMapEngineAPI::DistLoLa_WGS84_Haversine({poi.x, poi.y}, vehicle));
    }
    SortArea(&area, SortSGisObject_ByDistance);
    file.AppendData(area.objects, area.count);
    return area.count;
}

}  // namespace

int FindQ9KW_RoadMD(const unsigned short* keyword, const S_FINDQ9_FILTER* filter, S_FINDQ9_RESULT* area) {
    // The count is cleared before any return, because FindQ9KW_Road passes the same area to
    // several searches and old records must not pass for new ones.
    area->count = 0;
    CMapEngine* engine = OpenFindEngine();
    if (!engine || area->capacity == 0) {
        return 0;
    }
    CFindFilterLists lists(filter);
    {
        // The records arrive in area through the find-result callback during FindKW, so the
        // receiver must exist before the call.
        CFindCallbackScope collect(*engine, kFindKWRoads, area);
        engine->FindKW(kFindKWRoads, TextOrEmpty(keyword), lists.Areas(), nullptr);
    }
    SortArea(area, SortSGisObject_ByLayer);
    return area->count;
}

int FindQ9KW_POI(int kind, const unsigned short* keyword, const S_FINDQ9_FILTER* filter,
                 S_FINDQ9_RESULT* area) {
    area->count = 0;
    CMapEngine* engine = OpenFindEngine();
    if (!engine || area->capacity == 0) {
        return 0;
    }
    CFindFilterLists lists(filter);
    CFindCallbackScope collect(*engine, kind, area);
    engine->FindKW(kind, TextOrEmpty(keyword), lists.Areas(), lists.Layers());
    return area->count;
}

int FindQ9KW_Road(const unsigned short* keyword, const S_FINDQ9_FILTER* filter,
                  const unsigned short* pathRoad, const unsigned short* pathNames,
                  const unsigned short* pathDoorplates, uint16_t capacity) {
    keyword = TextOrEmpty(keyword);
    const S_FINDQ9_FILTER header = FilterOrAll(filter);
    CIQ9FindResultStrJug merged;
    merged.Open(pathRoad);
    // The merged file is emptied before the engine is checked, so a failed search leaves no old
    // results behind.
    merged.CleanUp(1);
    if (!OpenFindEngine()) {
        merged.WriteHeader();
        return 0;
    }
    StoreHeaderKeyword(merged.m_Head.keyword, keyword);
    merged.m_Head.filter = header;

    S_FINDQ9_RESULT area(capacity);
    const bool namesFound = SearchRoadNames(keyword, filter, header, pathNames, capacity, &area);
    const int doorplateCount = SearchDoorplates(keyword, header, pathDoorplates, &area);
    if (doorplateCount == 1) {
        // The one doorplate is appended first because TakeOver reuses area. File 2 holds this same
        // record, so it is not read again.
        merged.AppendData(area.objects, 1);
        TakeOver(merged, keyword, header, pathNames, pathDoorplates, namesFound || doorplateCount > 0, false,
                 &area);
    } else if (keyword[0]) {
        TakeOver(merged, keyword, header, pathNames, pathDoorplates, namesFound || doorplateCount > 0, true,
                 &area);
    }
    merged.WriteHeader();
    // Means that the search ran; the merged file may still be empty.
    return 1;
}

int FindQ9KW_POI_(int group, const unsigned short* keyword, S_FINDQ9_FILTER* filter,
                  const unsigned short* path, uint16_t capacity) {
    keyword = TextOrEmpty(keyword);
    CIQ9FindResultStrJug file;
    file.Open(path);
    file.CleanUp(1);
    if (!OpenFindEngine()) {
        file.WriteHeader();
        return 0;
    }
    StoreHeaderKeyword(file.m_Head.keyword, keyword);
    // The header takes the filter before the group's layers are set. The group number stored
    // beside it lets CNFindPOI work out the layers again.
    file.m_Head.filter = FilterOrAll(filter);
    file.m_Head.group = group;
    if (filter) {
        // Writes into the caller's filter, whose layer flags are changed after the call.
        SetFindPOI_Layer(group, filter->layers, S_FINDQ9_FILTER::kLayers);
    }
    AppendPOIsByDistance(file, keyword, filter, capacity);
    file.WriteHeader();
    return 0;
}

int CFindFunctionApp::CNFindPOI(int capacity) {
    unsigned short path[kPathUnits];
    if (!GetPath_FindResult(FQ9_RESULT_POI, path, kPathUnits)) {
        return 0;
    }
    CIQ9FindResultStrJug file;
    file.Open(path);
    // The records go but the header must stay, as group, filter and keyword are read from it next.
    // An empty stored keyword therefore returns 0 with the records already removed.
    file.CleanUp(0);
    SetFindPOI_Layer(file.m_Head.group, file.m_Head.filter.layers, S_FINDQ9_FILTER::kLayers);
    unsigned short keyword[SFindResultStrHead::kKeywordUnits + 1];
    StoredKeyword(file.m_Head, keyword);
    if (!keyword[0]) {
        return 0;
    }
    // The cast keeps the low 16 bits, so capacity must lie within 0 to 65535; 70000 would become
    // 4464.
    return AppendPOIsByDistance(file, keyword, &file.m_Head.filter, static_cast<uint16_t>(capacity));
}

int CFindFunctionApp::CNFindRoad(EFQ9ResultType type, int capacity) {
    unsigned short path[kPathUnits];
    if (!GetPath_FindResult(type, path, kPathUnits)) {
        return 0;
    }
    CIQ9FindResultStrJug file;
    file.Open(path);
    file.CleanUp(0);
    unsigned short keyword[SFindResultStrHead::kKeywordUnits + 1];
    StoredKeyword(file.m_Head, keyword);
    if (!keyword[0]) {
        return 0;
    }
    S_FINDQ9_RESULT area(static_cast<uint16_t>(capacity));
    // Searches with the areas stored in the file's header. The new records are appended in layer
    // order, as FindQ9KW_RoadMD sorts them.
    if (FindQ9KW_RoadMD(keyword, &file.m_Head.filter, &area) > 0) {
        file.AppendData(area.objects, area.count);
    }
    return area.count;
}
