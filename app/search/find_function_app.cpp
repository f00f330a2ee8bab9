// The find function app: result file paths, and the members that run a search on the file of its
// type.
#include "app/search/find_function_app.h"

#include "app/search/find_searches.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/core/wendax_core_data.h"
#include "foundation/file_path.h"
#include "foundation/gf_read_write.h"
#include "foundation/mstring.h"
#include "mapengine/map_engine.h"

namespace {

constexpr uint32_t kPathUnits = CWendaxCoreData::kPathUnits;

const unsigned short* Units(const char16_t* text) {
    return reinterpret_cast<const unsigned short*>(text);
}

}  // namespace

int CFindFunctionApp::GetPath_FindResult(EFQ9ResultType type, unsigned short* buf, uint32_t maxChars) {
    // The range check must come before kResultFileNames is indexed with type.
    if (type < 0 || type >= FQ9_RESULT_TYPES || !buf || maxChars == 0) {
        return 0;
    }
    buf[0] = 0;
    if (!g_pCoreData) {
        return 0;
    }
    const unsigned short* folder = g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_SAVE);
    const unsigned short* name = Units(kResultFileNames[type]);
    const unsigned short* extension = Units(kResultFileExtension);
    // folder + '/' + name + '.' + extension + terminator
    const uint32_t units = MStrLen(folder) + MStrLen(name) + MStrLen(extension) + 3;
    // The size is checked before anything is joined. A folder of 20 units, a name of 8 and an
    // extension of 3 need 34 units, so maxChars 33 is refused. kPathUnits also limits callers that
    // offer a larger buffer, and an empty folder is refused.
    if (!folder[0] || units > maxChars || units > kPathUnits) {
        return 0;
    }
    FnFullPath(buf, folder, name, extension);
    return 1;
}

void CFindFunctionApp::Clear_FindQ9_Result() {
    unsigned short path[kPathUnits];
    for (int type = 0; type < FQ9_RESULT_TYPES; ++type) {
        // A type whose path cannot be built is skipped and the loop goes on with the next.
        if (GetPath_FindResult(static_cast<EFQ9ResultType>(type), path, kPathUnits)) {
            CGFReadWrite::DeleteFile(path);
        }
    }
}

int CFindFunctionApp::FindKW_Q9_Road(const unsigned short* keyword, const S_FINDQ9_FILTER* filter,
                                     int capacity, int flags) {
    unsigned short pathRoad[kPathUnits];
    unsigned short pathNames[kPathUnits];
    unsigned short pathDoorplates[kPathUnits];
    // All three paths are needed before the search starts, so one that fails stops the whole
    // search, as does a clear bit 0 in flags.
    if (!GetPath_FindResult(FQ9_RESULT_ROAD, pathRoad, kPathUnits) ||
        !GetPath_FindResult(FQ9_RESULT_ROAD_NAMES, pathNames, kPathUnits) ||
        !GetPath_FindResult(FQ9_RESULT_ROAD_DOORPLATES, pathDoorplates, kPathUnits) || !(flags & 1)) {
        return 0;
    }
    // The cast keeps the low 16 bits, so a capacity of 65537 would search with 1.
    return FindQ9KW_Road(keyword, filter, pathRoad, pathNames, pathDoorplates,
                         static_cast<uint16_t>(capacity));
}

int CFindFunctionApp::FindQ9KW_Acmpy_Road(const unsigned short* keyword, const S_FINDQ9_FILTER* filter,
                                          CCmpyResult* out) {
    // Has to run first, since the candidates come from the keyword state it leaves in the engine.
    // Its result is ignored, and of the flags 7 only bit 0 is tested.
    FindKW_Q9_Road(keyword, filter, 1, 7);
    const int result = FindQ9KW_Road_Acmpy(keyword, filter, out);
    unsigned short path[kPathUnits];
    if (out && GetPath_FindResult(FQ9_RESULT_CANDIDATES, path, kPathUnits)) {
        WriteCandidateFile(*out, path);
    }
    // FindQ9KW_Road_Acmpy returns 1 even without candidates, so callers must look at the count in
    // out to learn whether there are any.
    return result;
}

int CFindFunctionApp::FindKW_Q9_POI(int group, const unsigned short* keyword, S_FINDQ9_FILTER* filter,
                                    int capacity) {
    unsigned short path[kPathUnits];
    if (GetPath_FindResult(FQ9_RESULT_POI, path, kPathUnits)) {
        FindQ9KW_POI_(group, keyword, filter, path, static_cast<uint16_t>(capacity));
    }
    // The search's own result is dropped, so 0 does not mean that nothing was found.
    return 0;
}

int CFindFunctionApp::FindQ9KW_Acmpy_POI(int group, const unsigned short* keyword, S_FINDQ9_FILTER* filter,
                                         CCmpyResult* out) {
    // Besides leaving the keyword state, this search puts the group's layer set into filter, and
    // the candidate call below then filters with those layers. In the reverse order it would use
    // the caller's earlier ones.
    FindKW_Q9_POI(group, keyword, filter, 1);
    const int result = FindQ9KW_POI_Acmpy(keyword, filter, out);
    unsigned short path[kPathUnits];
    if (out && GetPath_FindResult(FQ9_RESULT_CANDIDATES, path, kPathUnits)) {
        WriteCandidateFile(*out, path);
    }
    return result;
}

int CFindFunctionApp::FindKW_Q9_CrossRoad(const SGisObject* road) {
    unsigned short path[kPathUnits];
    // 0 stands both for a road without crossroads and for a path that could not be built.
    return GetPath_FindResult(FQ9_RESULT_CROSSROADS, path, kPathUnits) ? FindQ9Crossing(road, path) : 0;
}

int CFindFunctionApp::FindKW_Door(const SGisObject* road, int number, SGisObject* result) {
    // The leading :: selects the free function; without it this member would call itself without
    // end.
    return ::FindKW_Door(road, number, result);
}

int CFindFunctionApp::FindQ9_Nearby(int group, tagPOINT point, EFQ9ResultType type) {
    unsigned short path[kPathUnits];
    // The member hides the free function of the same name, so :: is needed to reach the one that
    // takes a path.
    return GetPath_FindResult(type, path, kPathUnits) ? ::FindQ9_Nearby(group, point.x, point.y, path) : 0;
}

int CFindFunctionApp::JSFindQ9_Nearby(tagPOINT point) {
    // Runs before the job change because the list screens read the file it writes. Its result is
    // ignored: the job changes and 1 is returned even when nothing was found nearby.
    FindQ9_Nearby(1, point, FQ9_RESULT_NEARBY);
    g_obSystemFunctionApp.ChangeJob(0x40240000, -1, nullptr);
    return 1;
}

int CFindFunctionApp::FindQ9_AlongTheWay(int group, const SRoutingResult* route) {
    unsigned short path[kPathUnits];
    // A path failure returns 0, the same as finding nothing along the route.
    return GetPath_FindResult(FQ9_RESULT_ALONG_ROUTE, path, kPathUnits)
               ? ::FindQ9_AlongTheWay(group, route, path)
               : 0;
}

tagPOINT CFindFunctionApp::GetPointByGPSNow() {
    // As in FindKW_Door, :: keeps this from calling itself.
    return ::GetPointByGPSNow();
}
