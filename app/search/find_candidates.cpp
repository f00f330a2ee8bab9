// The next characters of a keyword: the engine answers them from the keyword state the search
// just before left, so the candidate calls run that search first with capacity 1.
#include <cstdlib>

#include "app/search/find_engine_access.h"
#include "app/search/find_filter_lists.h"
#include "app/search/find_result_writing.h"
#include "app/search/find_searches.h"

namespace {

// Adds the candidates of kind that lead to a result; one whose character was present before
// this pass only merges its flag into that entry.
void AddCandidates(CMapEngine& engine, int kind, CFindFilterLists& lists, CCmpyResult* out) {
    const int before = out->GetCount();
    const unsigned int n = engine.FindKW_GetCandidateNum(kind);
    for (unsigned int i = 0; i < n; ++i) {
        SFindKWCandidateResult candidate{};
        if (!engine.FindKW_GetCandidateResult(kind, i, &candidate, lists.Areas(), lists.Layers())) {
            continue;
        }
        if (!out->FindRepeatAcmpy(candidate, before)) {
            out->AddResult(candidate);
        }
    }
}

void SortCandidates(CCmpyResult* out) {
    if (out->GetCount() > 1) {
        std::qsort(out->GetEntries(), out->GetCount(), sizeof(SFindKWCandidateResult),
                   SortCandidateResult_ByName);
    }
}

// The engine to list the candidates of keyword with, out emptied first; null when there is no
// keyword, no out or no open map.
CMapEngine* StartCandidates(const unsigned short* keyword, CCmpyResult* out) {
    if (!keyword || !keyword[0] || !out) {
        return nullptr;
    }
    out->CleanUp();
    return OpenFindEngine();
}

}  // namespace

int FindQ9KW_Road_Acmpy(const unsigned short* keyword, const S_FINDQ9_FILTER* filter, CCmpyResult* out) {
    CMapEngine* engine = StartCandidates(keyword, out);
    if (!engine) {
        return 1;
    }
    out->SetSize(static_cast<int>(engine->FindKW_GetCandidateNum(kFindKWRoads) +
                                  engine->FindKW_GetCandidateNum(kFindKWDoorplateNames)));
    CFindFilterLists roads(filter);
    AddCandidates(*engine, kFindKWRoads, roads, out);

    const S_FINDQ9_FILTER doorplateFilter = DoorplateFilter(FilterOrAll(filter));
    CFindFilterLists doorplates(&doorplateFilter);
    AddCandidates(*engine, kFindKWDoorplateNames, doorplates, out);
    SortCandidates(out);
    return 1;
}

int FindQ9KW_POI_Acmpy(const unsigned short* keyword, const S_FINDQ9_FILTER* filter, CCmpyResult* out) {
    CMapEngine* engine = StartCandidates(keyword, out);
    if (!engine) {
        return 1;
    }
    out->SetSize(static_cast<int>(engine->FindKW_GetCandidateNum(kFindKWPois)));
    CFindFilterLists lists(filter);
    AddCandidates(*engine, kFindKWPois, lists, out);
    SortCandidates(out);
    return 1;
}

int WriteCandidateFile(const CCmpyResult& candidates, const unsigned short* path) {
    CIQ9FindResultcampyJug file;
    file.Open(path);
    file.CleanUp(1);
    if (candidates.GetCount() > 0 && !file.AppendData(&candidates[0], candidates.GetCount())) {
        return 0;
    }
    return file.WriteHeader();
}
