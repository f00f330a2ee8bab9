#pragma once
// The facade through which everything outside the map engine reaches the map: objects, names and
// layers, view elements and hit tests, the GIS-to-screen transform, the route search, the find
// and the road snapping of one engine block (IMapEngine).
//
// Every query answers only while the map is open and no route search runs: otherwise it does
// nothing and returns its closed result (0, null, (0, 0) or -1 as stated). A route search holds
// the engine for its whole length (see engine_guard.h): it starts once the queries inside have
// left, and the queries asked meanwhile, from any thread, get their closed results. The calls
// marked "any time" do not look at the open state.
#include <cstdint>
#include <memory>

#include "foundation/geometry_types.h"
#include "mapengine/engine_guard.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/search/keyword_search.h"
#include "mapengine/search/keyword_trie.h"
#include "mapengine/view/cord_trans.h"

class IMapEngine;
struct SEngineVer;
struct SMapViewElements;
struct SMapViewParam;
struct SMapViewRouteElements;
struct SMmfFileHead;
struct SNodeFRT;
struct SRouteFileFactParam;

// One next character of a keyword walk (12 bytes, kept in result files).
struct SFindKWCandidateResult {
    uint32_t index;
    uint32_t character;  // low 16 bits: a UTF-16 unit
    uint32_t leadsToResult;
};

// Keyword finds by trie.
enum EFindKWKind : int {
    kFindKWRoads = 0,           // road names, SSC.flt
    kFindKWDoorplates = 1,      // SSC.fdt without filters; the doorplate city and town from the area list
    kFindKWPois = 2,            // point-of-interest names, SSC.fpt
    kFindKWDoorplateNames = 3,  // SSC.fdt with area and layer lists
    kFindKWByPosition = 4,      // only for the result callback: the find by position
};

class CMapEngineAPI {
public:
    CMapEngineAPI();
    ~CMapEngineAPI();
    CMapEngineAPI(const CMapEngineAPI&) = delete;
    CMapEngineAPI& operator=(const CMapEngineAPI&) = delete;

    // Marks the engine open and opens its parts (IMapEngine::Open). The engine stays marked open
    // whatever the result, so a caller that gets another result than 1 calls Close.
    int Open(const char* folder, const char* prefix, const char* unused, const SScreenCfg* screen,
             SRouteFileFactParam* unusedParam);
    // Marks the engine closed and closes its parts (after a running search has ended).
    void Close();
    // True while queries are answered: open, and no route search runs.
    bool IsOpen() const { return m_guard.IsOpen(); }

    // Cities and towns (closed: 0, null, (0, 0)). The codes are -1 for a name not found.
    int GetCityNum();
    const unsigned short* GetCityName(uint32_t city);
    const unsigned short* GetTownName(uint32_t city, uint32_t town);
    int GetTownNum(uint32_t city);
    int GetCityCode(const unsigned short* name);
    int GetTownCode(uint32_t city, const unsigned short* name);
    // The town's point; the city's for town CMapSub::kNoTown.
    tagPOINT GetTownPnt_GIS(uint32_t city, uint32_t town);

    // Layers (closed: 0, null or -1). GetLayerName is null for a layer not below the count;
    // GetLayerClassCodeByName gives the layer count for a name not found, -1 for another category.
    const unsigned short* GetLayerName(unsigned int category, unsigned int layer);
    int GetLayerClassCodeByName(unsigned int category, const unsigned short* name);
    int IsLayerVisibleSPoint(uint32_t layer);
    uint32_t GetLayerNum(unsigned int category);
    uint32_t GetTotalObjNumByCategy(unsigned int category);

    // Objects and names by id (closed: 0 or null).
    int GetSPOIObjectByID(uint32_t uid, SGisObject* obj);
    int GetSLineObjectByID(uint32_t uid, SGisObject* obj);
    int GetSPolygonObjectByID(uint32_t uid, SGisObject* obj);
    // The line's shape points in a buffer shared by every line read; count (when given) gets
    // their number. Null (count 0) when the line or its points cannot be read.
    const tagPOINT* GetSLineByID_StaticBuffer(uint32_t uid, unsigned short* count);
    // The name at a name offset into buffer (capacity in units, terminator included); its length.
    unsigned int GetLineNameByNID(uint32_t nameOffset, unsigned short* buffer, unsigned int capacity);
    unsigned int GetPOINameByNID(uint32_t nameOffset, unsigned short* buffer, unsigned int capacity);
    // Road topology nodes: by node id, and both end nodes of a road object.
    int GetSNodeInfo_BySNodeID(uint32_t node, SNodeFRT* out);
    int GetSNodeInfo_BySPathID_SGisObject(const SGisObject* road, SNodeFRT* from, SNodeFRT* to);

    // View elements for the painters (closed: 0 or null); the route form always in GIS points.
    int GetMapViewElements(const SMapViewParam* view, bool project);
    int GetMapViewElements_RtRstPath(const SMapViewParam* view, const SRoutingResult* route);
    const SMapViewElements* GetSMapViewElementsStutPtr();
    const SMapViewRouteElements* GetSMapViewElementsSLineStut_RtRst_Ptr();
    // Hit tests over the last gathered view; every hit is filled again from the map by its id.
    int GetScreenElements_SPoint(const tagPOINT& point, SGisObject* out, int max, int range);
    int GetScreenElements_SLine(const tagPOINT& point, SGisObject* out, int max, int range);
    int GetScreenElememts(const tagPOINT& point, SGisObject* out, int poiRange, int lineRange, int polygons);
    void SetScreenConfig(const SScreenCfg* screen);

    // The map's GIS-to-screen transform (closed: (0, 0), 0).
    tagPOINT ScrToGis(const tagPOINT& p);
    tagPOINT GisToScr(const tagPOINT& p);
    float GetEarthRatio(const tagPOINT& p);

    // Route search (closed: 0 or null).
    int IsSLineRoutable(int level);
    int GetRoutingPoint(const tagPOINT& p, const tagPOINT& q, SRoutingPoint* out);
    SRoutingResult* GetRoutingResult();
    // Runs one search on the calling thread while holding the engine (CRouting::Dijkstra_Global).
    // 0 without running when the engine is closed or another search holds it.
    int Dijkstra_Global(SRoutingPoint from, SRoutingPoint& to, SRtParamIn* params,
                        RoutingProgressCallback progress);

    // Finds (closed: 0 or nothing).
    // One request, with the request's own lists as the keyword filter.
    int Find(SFindInParams* params, const SRoutingResult* route);
    // Points of interest within range of point, each to the position result callback.
    int FindPOIPos(const tagPOINT& point, int32_t range, SLyrMskList* layers);
    // The same around every route node after the first; always 0.
    int FindPOIAlongTheWay(const SRoutingResult* route, int32_t range, SLyrMskList* layers);
    // Walks keyword (of at most CSearch::kMaxKeywordUnits units) down the kind's trie and hands
    // what lies below to the kind's result callback. 0 for a kind above 3, else 1.
    int FindKW(int kind, const unsigned short* keyword, SAdmList* areas, SLyrMskList* layers);
    // After FindKW: the possible next characters, and whether candidate index leads to a result
    // that passes the filters (written into out when given, with the index and the character).
    unsigned int FindKW_GetCandidateNum(int kind);
    int FindKW_GetCandidateResult(int kind, unsigned int index, SFindKWCandidateResult* out, SAdmList* areas,
                                  SLyrMskList* layers);
    // The result callback of the tries of kinds 0 to 3 (1 and 3 share one trie), and of the find
    // by position (kind 4); another kind changes nothing.
    void SetFindKWResultCallback(int kind, CSearch::PayloadFn callback, void* context);
    void SetFindKWResultCallback(int kind, CFind::PositionResultFn callback, void* context);

    // Any time.
    const SMmfFileHead* GetMmfHead() const;
    int GetEngineVersion(SEngineVer* out) const;
    static double DistLoLa_WGS84_Haversine(const tagPOINT& a, const tagPOINT& b);
    int SetRoutingWeight(int (*pairs)[2], float* factors, RoutingMode mode, float limit);
    void Dijkstra_Cancel();
    int GetDoorplateData() const;
    // The set of object ids the find has reported (also the result filters' duplicate set).
    int DuplicateInsert(uint32_t id);
    int DuplicateFind(uint32_t id);
    void DuplicateReset();

protected:
    // The engine block, for queries of the derived facade that already run inside the engine.
    IMapEngine& Engine() { return *m_engine; }
    // fn(engine) while a query is let in, else closed.
    template <class Result, class Fn>
    Result Query(Result closed, Fn&& fn) {
        CEngineGuard::CQuery query(m_guard);
        return query ? fn(*m_engine) : closed;
    }

private:
    CSearch* KeywordTrie(int kind);

    std::unique_ptr<IMapEngine> m_engine;
    CEngineGuard m_guard;
};

// 1 when point lies inside the polygon of n points (even-odd rule), else 0.
int IsPntInpolygon(const tagPOINT& point, const tagPOINT* points, int n);
