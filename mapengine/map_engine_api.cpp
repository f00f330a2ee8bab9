#include "mapengine/map_engine_api.h"

#include "foundation/geodesic.h"
#include "foundation/geometry.h"
#include "mapengine/database/map_sub.h"
#include "mapengine/map_engine.h"

namespace {

int CodeOf(uint32_t index) {
    return index == CMapSub::kNotFound ? -1 : static_cast<int>(index);
}

// The doorplate walk without lists runs unfiltered (so no lists of an earlier request are read);
// the other keyword kinds filter by the caller's lists.
void UseKeywordFilters(CFind& find, int kind, SAdmList* areas, SLyrMskList* layers) {
    if (kind == kFindKWDoorplates) {
        find.SetFilterLists(nullptr, nullptr);
    } else {
        find.SetFilterLists(layers, areas);
    }
}

}  // namespace

CMapEngineAPI::CMapEngineAPI() : m_engine(new IMapEngine) {}

CMapEngineAPI::~CMapEngineAPI() = default;

int CMapEngineAPI::Open(const char* folder, const char* prefix, const char* unused, const SScreenCfg* screen,
                        SRouteFileFactParam* unusedParam) {
    CEngineGuard::CHold hold(m_guard, CEngineGuard::kHoldForChange);
    m_guard.SetOpen(true);
    return m_engine->Open(folder, prefix, unused, screen, unusedParam);
}

void CMapEngineAPI::Close() {
    CEngineGuard::CHold hold(m_guard, CEngineGuard::kHoldForChange);
    m_guard.SetOpen(false);
    m_engine->Close();
}

// ---------------------------------------------------------------------------------------------
// Cities, towns and layers

int CMapEngineAPI::GetCityNum() {
    return Query(0, [](IMapEngine& e) { return static_cast<int>(e.GetCore().GetMapSub().GetCityNum()); });
}

const unsigned short* CMapEngineAPI::GetCityName(uint32_t city) {
    return Query<const unsigned short*>(
        nullptr, [&](IMapEngine& e) { return e.GetCore().GetMapSub().StaticStr_GetCityName(city); });
}

const unsigned short* CMapEngineAPI::GetTownName(uint32_t city, uint32_t town) {
    return Query<const unsigned short*>(
        nullptr, [&](IMapEngine& e) { return e.GetCore().GetMapSub().StaticStr_GetTownName(city, town); });
}

int CMapEngineAPI::GetTownNum(uint32_t city) {
    return Query(0,
                 [&](IMapEngine& e) { return static_cast<int>(e.GetCore().GetMapSub().GetTownNum(city)); });
}

int CMapEngineAPI::GetCityCode(const unsigned short* name) {
    return Query(0, [&](IMapEngine& e) { return CodeOf(e.GetCore().GetMapSub().GetCityIdxByName(name)); });
}

int CMapEngineAPI::GetTownCode(uint32_t city, const unsigned short* name) {
    return Query(0,
                 [&](IMapEngine& e) { return CodeOf(e.GetCore().GetMapSub().GetTownIdxByName(city, name)); });
}

tagPOINT CMapEngineAPI::GetTownPnt_GIS(uint32_t city, uint32_t town) {
    return Query(tagPOINT{0, 0},
                 [&](IMapEngine& e) { return e.GetCore().GetMapSub().GetTownPnt(city, town); });
}

const unsigned short* CMapEngineAPI::GetLayerName(unsigned int category, unsigned int layer) {
    return Query<const unsigned short*>(nullptr, [&](IMapEngine& e) -> const unsigned short* {
        const SMapLayer* record = e.GetCore().GetMapSub().GetLayer(category, layer);
        return record ? record->name : nullptr;
    });
}

int CMapEngineAPI::GetLayerClassCodeByName(unsigned int category, const unsigned short* name) {
    return Query(-1, [&](IMapEngine& e) -> int {
        const CMapSub& layers = e.GetCore().GetMapSub();
        switch (category) {
            case kCategoryPoi:
                return static_cast<int>(layers.GetLyrIdxByName_POI(name));
            case kCategoryLine:
                return static_cast<int>(layers.GetLyrIdxByName_SLine(name));
            case kCategoryPolygon:
                return static_cast<int>(layers.GetLyrIdxByName_SPoly(name));
        }
        return -1;
    });
}

int CMapEngineAPI::IsLayerVisibleSPoint(uint32_t layer) {
    return Query(0, [&](IMapEngine& e) {
        const SMapLayer* record = e.GetCore().GetMapSub().GetLayer(kCategoryPoi, layer);
        return record ? static_cast<int>(record->flags & 1) : 0;
    });
}

uint32_t CMapEngineAPI::GetLayerNum(unsigned int category) {
    return Query(0u, [&](IMapEngine& e) { return e.GetCore().GetTotalLyrNum(category); });
}

uint32_t CMapEngineAPI::GetTotalObjNumByCategy(unsigned int category) {
    return Query(0u, [&](IMapEngine& e) { return e.GetCore().GetTotalObjNumByCategy(category); });
}

// ---------------------------------------------------------------------------------------------
// Objects, names and nodes

int CMapEngineAPI::GetSPOIObjectByID(uint32_t uid, SGisObject* obj) {
    return Query(0, [&](IMapEngine& e) { return e.GetCore().GetSGisObjByUID_POI(uid, obj); });
}

int CMapEngineAPI::GetSLineObjectByID(uint32_t uid, SGisObject* obj) {
    return Query(0, [&](IMapEngine& e) { return e.GetCore().HC_GetSGisObjByUID_SLine(uid, obj); });
}

int CMapEngineAPI::GetSPolygonObjectByID(uint32_t uid, SGisObject* obj) {
    return Query(0, [&](IMapEngine& e) { return e.GetCore().GetSGisObjByUID_SPoly(uid, obj); });
}

const tagPOINT* CMapEngineAPI::GetSLineByID_StaticBuffer(uint32_t uid, unsigned short* count) {
    unsigned short points = 0;
    const tagPOINT* shape = Query<const tagPOINT*>(nullptr, [&](IMapEngine& e) -> const tagPOINT* {
        tagSLineElemHdr hdr;
        if (!e.GetCore().GetHdrByUID_SLine(uid, &hdr)) {
            return nullptr;
        }
        const tagPOINT* read = e.GetCore().StaticBuf_GetPntFromHdr_SLine(&hdr, &points);
        return points ? read : nullptr;
    });
    if (count) {
        *count = shape ? points : 0;
    }
    return shape;
}

unsigned int CMapEngineAPI::GetLineNameByNID(uint32_t nameOffset, unsigned short* buffer,
                                             unsigned int capacity) {
    return Query(0u,
                 [&](IMapEngine& e) { return e.GetCore().GetNameFromib_Line(nameOffset, capacity, buffer); });
}

unsigned int CMapEngineAPI::GetPOINameByNID(uint32_t nameOffset, unsigned short* buffer,
                                            unsigned int capacity) {
    return Query(0u,
                 [&](IMapEngine& e) { return e.GetCore().GetNameFromib_POI(nameOffset, capacity, buffer); });
}

int CMapEngineAPI::GetSNodeInfo_BySNodeID(uint32_t node, SNodeFRT* out) {
    return Query(0,
                 [&](IMapEngine& e) { return e.GetCore().GetNodePath().GetSNodeInfo_BySNodeID(node, out); });
}

int CMapEngineAPI::GetSNodeInfo_BySPathID_SGisObject(const SGisObject* road, SNodeFRT* from, SNodeFRT* to) {
    return Query(0, [&](IMapEngine& e) {
        return e.GetCore().GetNodePath().GetSNodeInfo_BySPathID_SGisObject(road, from, to);
    });
}

// ---------------------------------------------------------------------------------------------
// View elements and hit tests

int CMapEngineAPI::GetMapViewElements(const SMapViewParam* view, bool project) {
    return Query(0, [&](IMapEngine& e) { return e.GetBrowse().GetMapViewElements(view, project); });
}

int CMapEngineAPI::GetMapViewElements_RtRstPath(const SMapViewParam* view, const SRoutingResult* route) {
    return Query(
        0, [&](IMapEngine& e) { return e.GetBrowse().GetMapViewElements_RtRstPath(view, route, false); });
}

const SMapViewElements* CMapEngineAPI::GetSMapViewElementsStutPtr() {
    return Query<const SMapViewElements*>(
        nullptr, [](IMapEngine& e) { return e.GetBrowse().GetSMapViewElementsStutPtr(); });
}

const SMapViewRouteElements* CMapEngineAPI::GetSMapViewElementsSLineStut_RtRst_Ptr() {
    return Query<const SMapViewRouteElements*>(
        nullptr, [](IMapEngine& e) { return e.GetBrowse().GetSMapViewElementsSLineStut_RtRst_Ptr(); });
}

int CMapEngineAPI::GetScreenElements_SPoint(const tagPOINT& point, SGisObject* out, int max, int range) {
    return Query(0, [&](IMapEngine& e) {
        const int hits = e.GetBrowse().GetScreenElements_SPoint(point, out, max, range);
        for (int i = 0; i < hits; ++i) {
            e.GetCore().GetSGisObjByUID_POI(out[i].uid, &out[i]);
        }
        return hits;
    });
}

int CMapEngineAPI::GetScreenElements_SLine(const tagPOINT& point, SGisObject* out, int max, int range) {
    return Query(0, [&](IMapEngine& e) {
        const int hits = e.GetBrowse().GetScreenElements_SLine(point, out, max, range);
        for (int i = 0; i < hits; ++i) {
            e.GetCore().HC_GetSGisObjByUID_SLine(out[i].uid, &out[i]);
        }
        return hits;
    });
}

int CMapEngineAPI::GetScreenElememts(const tagPOINT& point, SGisObject* out, int poiRange, int lineRange,
                                     int polygons) {
    return Query(0, [&](IMapEngine& e) {
        if (!e.GetBrowse().GetScreenElememtsByScrPnt(point, out, poiRange, lineRange, polygons)) {
            return 0;
        }
        CSSCore& core = e.GetCore();
        switch (out->category) {
            case kCategoryPoi:
                core.GetSGisObjByUID_POI(out->uid, out);
                break;
            case kCategoryLine:
                core.HC_GetSGisObjByUID_SLine(out->uid, out);
                break;
            case kCategoryPolygon:
                core.GetSGisObjByUID_SPoly(out->uid, out);
                break;
        }
        return 1;
    });
}

void CMapEngineAPI::SetScreenConfig(const SScreenCfg* screen) {
    CEngineGuard::CQuery query(m_guard);
    if (query && screen) {
        m_engine->GetBrowse().SetScreenConfig(*screen);
    }
}

tagPOINT CMapEngineAPI::ScrToGis(const tagPOINT& p) {
    return Query(tagPOINT{0, 0}, [&](IMapEngine& e) { return e.GetCore().GetCordTrans().ScrToGis(p); });
}

tagPOINT CMapEngineAPI::GisToScr(const tagPOINT& p) {
    return Query(tagPOINT{0, 0}, [&](IMapEngine& e) { return e.GetCore().GetCordTrans().GisToScr(p); });
}

float CMapEngineAPI::GetEarthRatio(const tagPOINT& p) {
    return Query(0.0f, [&](IMapEngine& e) { return e.GetCore().GetCordTrans().GetEarthRatio(p); });
}

// ---------------------------------------------------------------------------------------------
// Route search

int CMapEngineAPI::IsSLineRoutable(int level) {
    return Query(0, [&](IMapEngine& e) { return e.GetRouting().IsSLineRoutable(level); });
}

int CMapEngineAPI::GetRoutingPoint(const tagPOINT& p, const tagPOINT& q, SRoutingPoint* out) {
    return Query(0, [&](IMapEngine& e) { return e.GetRouting().GetRoutingPoint(p, q, out); });
}

SRoutingResult* CMapEngineAPI::GetRoutingResult() {
    return Query<SRoutingResult*>(nullptr, [](IMapEngine& e) { return e.GetRouting().GetRoutingResult(); });
}

int CMapEngineAPI::Dijkstra_Global(SRoutingPoint from, SRoutingPoint& to, SRtParamIn* params,
                                   RoutingProgressCallback progress) {
    CEngineGuard::CHold hold(m_guard, CEngineGuard::kHoldForSearch);
    if (!hold) {
        return 0;
    }
    return m_engine->GetRouting().Dijkstra_Global(from, to, params, progress, false);
}

// ---------------------------------------------------------------------------------------------
// Finds

int CMapEngineAPI::Find(SFindInParams* params, const SRoutingResult* route) {
    return Query(0, [&](IMapEngine& e) {
        if (params) {
            e.GetFind().SetFilterLists(&params->layers, &params->areas);
        }
        return e.GetFind().Find(params, route);
    });
}

int CMapEngineAPI::FindPOIPos(const tagPOINT& point, int32_t range, SLyrMskList* layers) {
    return Query(0, [&](IMapEngine& e) {
        return e.GetFind().Find_Position_SPointCB(point.x, point.y, range, layers);
    });
}

int CMapEngineAPI::FindPOIAlongTheWay(const SRoutingResult* route, int32_t range, SLyrMskList* layers) {
    return Query(0, [&](IMapEngine& e) {
        for (const tagPOINT& at : e.GetFind().RouteNodePositions(route)) {
            e.GetFind().Find_Position_SPointCB(at.x, at.y, range, layers);
        }
        return 0;
    });
}

CSearch* CMapEngineAPI::KeywordTrie(int kind) {
    switch (kind) {
        case kFindKWRoads:
            return &m_engine->GetFind().GetSearch(kTrieRoad);
        case kFindKWDoorplates:
        case kFindKWDoorplateNames:
            return &m_engine->GetFind().GetSearch(kTrieDoorplate);
        case kFindKWPois:
            return &m_engine->GetFind().GetSearch(kTriePoi);
    }
    return nullptr;
}

int CMapEngineAPI::FindKW(int kind, const unsigned short* keyword, SAdmList* areas, SLyrMskList* layers) {
    return Query(0, [&](IMapEngine& e) {
        CSearch* trie = KeywordTrie(kind);
        if (!trie) {
            return 0;
        }
        UseKeywordFilters(e.GetFind(), kind, areas, layers);
        if (kind == kFindKWDoorplates) {
            const bool hasArea = areas && areas->pairs && areas->count > 0;
            e.GetFind().SetDoorplateCityTown(hasArea ? areas->pairs[0].city : kAnyArea,
                                             hasArea ? areas->pairs[0].town : kAnyArea);
        }
        // The walk upper-cases as it goes and refuses keywords longer than it searches.
        if (trie->Find(keyword)) {
            trie->ReportAll();
        }
        return 1;
    });
}

unsigned int CMapEngineAPI::FindKW_GetCandidateNum(int kind) {
    return Query(0u, [&](IMapEngine&) {
        CSearch* trie = KeywordTrie(kind);
        return trie && trie->IsOpen() ? trie->GetCandidateNum() : 0u;
    });
}

int CMapEngineAPI::FindKW_GetCandidateResult(int kind, unsigned int index, SFindKWCandidateResult* out,
                                             SAdmList* areas, SLyrMskList* layers) {
    return Query(0, [&](IMapEngine& e) {
        CSearch* trie = KeywordTrie(kind);
        if (!trie) {
            return 0;
        }
        UseKeywordFilters(e.GetFind(), kind, areas, layers);
        const unsigned short character = trie->GetCandidate(index);
        const int leads = character ? trie->CheckCandidate(index) : 0;
        if (out) {
            *out = {index, character, static_cast<uint32_t>(leads)};
        }
        return leads;
    });
}

void CMapEngineAPI::SetFindKWResultCallback(int kind, CSearch::PayloadFn callback, void* context) {
    CEngineGuard::CQuery query(m_guard);
    CSearch* trie = KeywordTrie(kind);
    if (query && trie) {
        trie->SetResultCallback(callback, context);
    }
}

void CMapEngineAPI::SetFindKWResultCallback(int kind, CFind::PositionResultFn callback, void* context) {
    CEngineGuard::CQuery query(m_guard);
    if (query && kind == kFindKWByPosition) {
        m_engine->GetFind().SetPositionResultCallback(callback, context);
    }
}

// ---------------------------------------------------------------------------------------------
// Any time

const SMmfFileHead* CMapEngineAPI::GetMmfHead() const {
    return CMapHrdaya::m_psMapHrdaya;
}

int CMapEngineAPI::GetEngineVersion(SEngineVer* out) const {
    return m_engine ? IMapEngine::GetEngineVersion(out) : 0;
}

double CMapEngineAPI::DistLoLa_WGS84_Haversine(const tagPOINT& a, const tagPOINT& b) {
    return ::DistLoLa_WGS84_Haversine(a, b);
}

int CMapEngineAPI::SetRoutingWeight(int (*pairs)[2], float* factors, RoutingMode mode, float limit) {
    return m_engine->GetRouting().SetRoutingWeight(pairs, factors, mode, limit);
}

void CMapEngineAPI::Dijkstra_Cancel() {
    m_engine->GetRouting().Dijkstra_Cancel();
}

int CMapEngineAPI::GetDoorplateData() const {
    return m_engine->GetFind().GetDoorplateData();
}

int CMapEngineAPI::DuplicateInsert(uint32_t id) {
    return m_engine->GetFind().GetReportedIds().Insert(id);
}

int CMapEngineAPI::DuplicateFind(uint32_t id) {
    return m_engine->GetFind().GetReportedIds().Find(id);
}

void CMapEngineAPI::DuplicateReset() {
    m_engine->GetFind().GetReportedIds().Reset();
}

int IsPntInpolygon(const tagPOINT& point, const tagPOINT* points, int n) {
    return pnpoly(n, points, point) > 0 ? 1 : 0;
}
