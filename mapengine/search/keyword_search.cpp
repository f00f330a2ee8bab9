/*
 * Answers map searches by name, by position and along a route, writing the objects found into the
 * caller's array. Find copies the request, points the result sink at that array and picks a path
 * by kind. Name searches walk a trie that hands matching records back through static callbacks;
 * each record is then loaded, checked and kept in the active sink. Crossroad searches first gather
 * candidate roads in a temporary sink, then read the links at both ends. Position searches fill a
 * query and take over its count. Open must come first, since without a core nothing is found.
 */
#include "mapengine/search/keyword_search.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/geometry.h"
#include "foundation/mstring.h"
#include "mapengine/database/map_header.h"
#include "mapengine/database/map_sub.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_link.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/search/position_search.h"

namespace {

constexpr unsigned int kReportedCapacity = 100;
// Stands for any city or any town in the first pair given to IsCityTownSatisfied.
constexpr uint32_t kAllOnes = 0xFFFFFFFF;
constexpr uint32_t kLinkRoadMask = 0xFFFFFF;
// Crossing links of lower levels are not reported as crossroads.
constexpr uint32_t kMinCrossingLevel = 3;

// Rows are indexed by trie number, so their order must follow the constants from kTriePoi to
// kTrieDoorplate.
const unsigned short kTrieFiles[3][8] = {
    {'S', 'S', 'C', '.', 'f', 'p', 't', 0},
    {'S', 'S', 'C', '.', 'f', 'l', 't', 0},
    {'S', 'S', 'C', '.', 'f', 'd', 't', 0},
};

// A list without flags or entries counts as no filter, not as one that rejects everything.
bool HasLayerList(const SLyrMskList* layers) {
    return layers && layers->flags && layers->count > 0;
}
bool HasAreaList(const SAdmList* areas) {
    return areas && areas->pairs && areas->count > 0;
}

// Sign-aware remainder by 2 (-1, 0 or 1).
int Parity(int v) {
    // The sign survives: -3 gives -1 and 3 gives 1, so odd numbers of opposite sign count as
    // different parities.
    return v % 2;
}

// The ends may come in either order, so a side numbered from 9 down to 1 still holds 5.
bool InSortedRange(int n, int x, int y) {
    return std::min(x, y) <= n && n <= std::max(x, y);
}

// The other side of the road: both ends, only the lower end, only the upper end, or none.
bool OnOtherSide(int n, int c, int d) {
    // Zero marks a missing end: with c = 2 and d = 0 the number 40 is accepted, and with both zero
    // nothing is.
    if (c && d) {
        return InSortedRange(n, c, d);
    }
    if (c) {
        return c <= n;
    }
    return d && d >= n;
}

}  // namespace

CFind::CFind() {
    m_reported.Init(kReportedCapacity);
}

CFind::~CFind() {
    Close();
}

// The core is borrowed, not owned. Each trie gets this object as the context of its filter, so the
// object must stay in place while the tries are open.
int CFind::Open(CSSCore* core) {
    m_core = core;
    for (int trie = kTriePoi; trie <= kTrieDoorplate; ++trie) {
        m_tries[trie].Open(core->GetMapFilename().getFilename(kTrieFiles[trie]));
        m_tries[trie].SetFilter(KeywordFilter, this);
    }
    m_reported.Init(kReportedCapacity);
    return 1;
}

void CFind::Close() {
    for (CSearch& trie : m_tries) {
        trie.Close();
    }
    m_core = nullptr;
}

// Keeps the pointers, not copies, so both lists must outlive the keyword searches that read them.
// Position searches take their lists from the request instead.
void CFind::SetFilterLists(SLyrMskList* layers, SAdmList* areas) {
    m_filterLayers = layers;
    m_filterAreas = areas;
}

void CFind::SetDoorplateCityTown(uint16_t city, uint16_t town) {
    m_doorplateCity = city;
    m_doorplateTown = town;
}

void CFind::SetPositionResultCallback(PositionResultFn callback, void* context) {
    m_positionResult = callback;
    m_positionContext = context;
}

// Other trie numbers, the doorplate trie included, answer 0 before m_tries is indexed.
unsigned int CFind::GetCandidateNum(int trie) {
    return trie == kTriePoi || trie == kTrieRoad ? m_tries[trie].GetCandidateNum() : 0;
}

unsigned short CFind::GetCandidate(int trie, unsigned int i) {
    return trie == kTriePoi || trie == kTrieRoad ? m_tries[trie].GetCandidate(i) : 0;
}

int CFind::CheckCandidate(int trie, unsigned int i) {
    return trie == kTriePoi || trie == kTrieRoad ? m_tries[trie].CheckCandidate(i) : 0;
}

// Returns -1 for a request without room for results, 0 without a core or for an unknown kind,
// otherwise the number of objects stored. The capped capacity is also written back to the caller's
// params.
int CFind::Find(SFindInParams* params, const SRoutingResult* route) {
    if (!params || !params->results || params->capacity == 0) {
        return -1;
    }
    params->capacity = std::min(params->capacity, SFindInParams::kMaxResults);
    m_request = *params;
    m_request.keyword[SFindInParams::kKeywordUnits - 1] = 0;
    // Set before the core is checked, so that an early return leaves a count of 0 and not that of
    // the previous search.
    m_results = {m_request.results, m_request.capacity, 0, m_request.kind};
    if (!m_core) {
        return 0;
    }
    switch (m_request.kind) {
        case kFindPoiByKeyword:
            return FindByKeyword(kTriePoi, m_results);
        case kFindRoadByKeyword:
            return FindByKeyword(kTrieRoad, m_results);
        case kFindCrossroads:
            return FindCrossroads();
        case kFindPoiAround:
        case kFindPoiAlongRoute:
        case kFindRoadAround:
        case kFindPoiByLayerAndArea:
            return FindByPosition(route);
        default:
            return 0;
    }
}

// The trie walk refuses keywords longer than it searches.
int CFind::FindByKeyword(int trie, SResultSink& sink) {
    // Uids kept by an earlier search would otherwise be skipped as already reported.
    m_reported.Reset();
    m_active = &sink;
    CSearch& search = m_tries[trie];
    search.SetResultCallback(KeywordResult, this);
    if (search.Find(m_request.keyword)) {
        search.ReportAll();
    }
    // The sink may be a local of the caller, as in FindCrossroads, so m_active must not go on
    // pointing at it.
    m_active = &m_results;
    return sink.count;
}

int CFind::KeywordFilter(void* context, const STriePayload& record) {
    const CFind& find = *static_cast<const CFind*>(context);
    const SLyrMskList* layers = find.m_filterLayers;
    // A layer passes only when its flag is 1; a layer number beyond the list is rejected without
    // reading the flags.
    if (HasLayerList(layers) && (record.layer >= layers->count || layers->flags[record.layer] != 1)) {
        return 0;
    }
    const SAdmList* areas = find.m_filterAreas;
    if (!HasAreaList(areas)) {
        return 1;
    }
    // One matching pair is enough: city 5 with kAnyArea as town accepts every town of city 5.
    return std::any_of(areas->pairs, areas->pairs + areas->count, [&record](const SAdmPair& pair) {
        return (pair.city == kAnyArea || pair.city == record.city) &&
               (pair.town == kAnyArea || pair.town == record.town);
    });
}

int CFind::KeywordResult(void* context, const STriePayload& record) {
    return static_cast<CFind*>(context)->Find_Keyword_MatchOP(record);
}

int CFind::Find_Keyword_MatchOP(const STriePayload& record) {
    // Returns 0 once the sink is full and 1 otherwise, also for a record that was skipped. With
    // room for 100 objects, storing the 100th already returns 0.
    SResultSink& sink = *m_active;
    if (sink.count >= sink.capacity) {
        return 0;
    }
    if (m_reported.Find(record.uid)) {
        return 1;
    }
    // The object is loaded straight into the next free slot. The count grows only after a
    // successful load, so whatever a rejected record left there is overwritten by the next one.
    SGisObject* object = &sink.objects[sink.count];
    if (!LoadKeywordObject(sink, record.uid, object)) {
        return 1;
    }
    SetKeywordDistance(object);
    m_reported.Insert(record.uid);
    ++sink.count;
    return sink.count < sink.capacity ? 1 : 0;
}

bool CFind::LoadKeywordObject(const SResultSink& sink, uint32_t uid, SGisObject* object) {
    switch (sink.kind) {
        case kFindPoiByKeyword:
            return m_core->GetSGisObjByUID_POI(uid, object) != 0;
        case kFindRoadByKeyword:
            return LoadRoad(sink, uid, object);
        case kFindCrossroads:
            return LoadCrossroadCandidate(uid, object);
        default:
            return false;
    }
}

// A road with the asked house number, unless a road of the same name in the same city and town
// was found already.
bool CFind::LoadRoad(const SResultSink& sink, uint32_t uid, SGisObject* object) {
    if (!m_core->HC_GetSGisObjByUID_SLine(uid, object)) {
        return false;
    }
    // The four numbers are the house number ends a, b, c and d of IsSLineDoorplateSatisfied; a
    // requested number of 0 skips the check.
    const int16_t* numbers = object->extraSigned;
    if (m_request.houseNumber != 0 &&
        !IsSLineDoorplateSatisfied(m_request.houseNumber, numbers[0], numbers[1], numbers[2], numbers[3])) {
        return false;
    }
    return std::none_of(sink.objects, sink.objects + sink.count, [object](const SGisObject& found) {
        return found.city == object->city && found.town == object->town &&
               MStrCmp(found.name, object->name) == 0;
    });
}

bool CFind::LoadCrossroadCandidate(uint32_t uid, SGisObject* object) {
    tagSLineElemHdr hdr;
    if (!m_core->GetHdrByUID_SLine(uid, &hdr)) {
        return false;
    }
    // Only header fields are filled and the name stays empty, because FindCrossroads loads the
    // full road by its uid later.
    std::memset(object, 0, sizeof *object);
    object->uid = uid;
    object->city = hdr.city;
    object->town = hdr.town;
    object->box = hdr.box;
    return true;
}

void CFind::SetKeywordDistance(SGisObject* object) const {
    // Without a range, or with a centre of (0, 0), the distance keeps the value that loading gave
    // it.
    if (m_request.range != 0 && (m_request.x != 0 || m_request.y != 0)) {
        object->distance =
            static_cast<int32_t>(Get2PointDist({m_request.x, m_request.y}, {object->x, object->y}));
    }
}

// The roads named like the keyword (ASCII case ignored) and, at both their ends, every other
// road of level 3 or more with a name of its own.
int CFind::FindCrossroads() {
    MStrLwr(m_request.keyword);
    // Candidates get a sink of their own, so they take no room from the crossings returned to the
    // caller.
    std::vector<SGisObject> roads(SFindInParams::kMaxResults);
    SResultSink candidates{roads.data(), SFindInParams::kMaxResults, 0, kFindCrossroads};
    FindByKeyword(kTrieRoad, candidates);
    SGisObject road;
    SNodeFRT from;
    SNodeFRT to;
    for (uint16_t i = 0; i < candidates.count && m_results.count < m_results.capacity; ++i) {
        // The trie only proposes roads; the full name must equal the keyword before the road's
        // ends are looked up.
        if (!m_core->HC_GetSGisObjByUID_SLine(roads[i].uid, &road) ||
            MStrICmp(road.name, m_request.keyword) != 0 ||
            !m_core->GetNodePath().GetSNodeInfo_BySPathID_SGisObject(&road, &from, &to)) {
            continue;
        }
        AddCrossings(road, from);
        AddCrossings(road, to);
    }
    return m_results.count;
}

void CFind::AddCrossings(const SGisObject& road, const SNodeFRT& node) {
    for (uint8_t i = 0; i < node.linkCount && m_results.count < m_results.capacity; ++i) {
        // The road id is in the low 24 bits, while the level is in the top byte of target:
        // 0x03000005 has level 3 and passes, 0x02000005 is skipped.
        const uint32_t crossing = node.links[i].road & kLinkRoadMask;
        if (crossing == road.uid || (node.links[i].target >> 24) < kMinCrossingLevel) {
            continue;
        }
        // The slot lies just past the counted results, so KeepsCrossing does not compare the
        // crossing with itself.
        SGisObject& slot = m_results.objects[m_results.count];
        if (m_core->HC_GetSGisObjByUID_SLine(crossing, &slot) && KeepsCrossing(slot)) {
            const tagPOINT at = route_link::NodePosition(node);
            // The result is placed at the shared node, where the roads meet, instead of at the
            // crossing road's own point.
            slot.x = at.x;
            slot.y = at.y;
            ++m_results.count;
        }
    }
}

bool CFind::KeepsCrossing(const SGisObject& crossing) const {
    if (crossing.name[0] == 0 || MStrICmp(crossing.name, m_request.keyword) == 0) {
        return false;
    }
    // Drops a road met again at the other end or at another candidate; here the names are compared
    // with case.
    return std::none_of(
        m_results.objects, m_results.objects + m_results.count,
        [&crossing](const SGisObject& kept) { return MStrCmp(kept.name, crossing.name) == 0; });
}

int CFind::FindByPosition(const SRoutingResult* route) {
    SFindPosQuery query;
    query.core = m_core;
    query.centre = {m_request.x, m_request.y};
    query.range = m_request.range;
    query.keyword = m_request.keyword;
    query.layers = &m_request.layers;
    query.areas = &m_request.areas;
    query.results = m_results.objects;
    query.capacity = m_results.capacity;
    switch (m_request.kind) {
        case kFindPoiAround:
            FindPoiAround(query);
            break;
        case kFindPoiAlongRoute:
            FindPoiAroundEach(query, RouteNodePositions(route));
            break;
        case kFindRoadAround:
            FindRoadsAround(query);
            break;
        default:
            FindPoiByLayerAndArea(query);
            break;
    }
    // The query wrote directly into the result array, so the sink must take its count for
    // IsDuplicate_POI to see those objects.
    m_results.count = query.count;
    return query.count;
}

// The positions of the route's nodes after the first; none for a route of fewer than 2 steps.
std::vector<tagPOINT> CFind::RouteNodePositions(const SRoutingResult* route) {
    std::vector<tagPOINT> positions;
    if (!route || !route->records || route->count < 2) {
        return positions;
    }
    SNodeFRT node;
    // Nodes that cannot be looked up are left out, so a route of 4 records gives at most 3
    // positions.
    for (int32_t i = 1; i < route->count; ++i) {
        if (m_core->GetNodePath().GetSNodeInfo_BySNodeID(route->records[i].node, &node)) {
            positions.push_back(route_link::NodePosition(node));
        }
    }
    return positions;
}

int CFind::Find_Position_SPointCB(int32_t x, int32_t y, int32_t range, SLyrMskList* layers) {
    if (!m_core) {
        return 0;
    }
    // Works on a query of its own and leaves m_request and m_results as they were; matches go to
    // the callback set beforehand.
    SFindPosQuery query;
    query.core = m_core;
    query.centre = {x, y};
    query.range = range;
    query.layers = layers;
    query.callback = m_positionResult;
    query.callbackContext = m_positionContext;
    FindPoiAroundToCallback(query);
    return query.count;
}

int CFind::IsDuplicate_POI(const SGisObject* object) const {
    // Compares whole objects byte by byte, so the same uid with another distance is not a
    // duplicate.
    return std::any_of(
        m_results.objects, m_results.objects + m_results.count,
        [object](const SGisObject& found) { return std::memcmp(&found, object, sizeof found) == 0; });
}

int CFind::IsCityTownSatisfied(uint32_t city1, uint32_t town1, uint32_t city2, uint32_t town2) {
    // Only the first pair may hold wildcards: (any, any) accepts everything, (any, 7) town 7 of
    // any city, and (3, any) every town of city 3.
    if ((town1 == town2 && city1 == city2) || (city1 == kAllOnes && (town1 == kAllOnes || town1 == town2)) ||
        (city1 == city2 && town1 == kAllOnes)) {
        return 1;
    }
    const SMmfFileHead* header = CMapHrdaya::m_psMapHrdaya;
    if (header && header->CityTownSwitch() == 0 && town1 == kAllOnes) {
        // With the switch at 0, city1 may also name a town stored under city 0: (12, any) accepts
        // city 0, town 12.
        return town2 == city1 && city2 == 0;
    }
    return 0;
}

// Ends a and b belong to one side of the road, c and d to the other, and 0 means not given. Parity
// picks the side: with 1, 9, 2, 10 the number 8 is looked up in 2 to 10 and accepted, while 11
// falls to 1 to 9 and is refused.
int CFind::IsSLineDoorplateSatisfied(int n, int a, int b, int c, int d) {
    if (a && b) {
        if (c && d) {
            return Parity(n) != Parity(b) ? InSortedRange(n, c, d) : InSortedRange(n, a, b);
        }
        return Parity(n) != Parity(a) ? OnOtherSide(n, c, d) : InSortedRange(n, a, b);
    }
    if (a) {
        // With only the lower end known the side is open upwards: a = 1 accepts 7 and every larger
        // odd number.
        return Parity(n) != Parity(a) ? OnOtherSide(n, c, d) : a <= n;
    }
    if (b) {
        return Parity(n) != Parity(b) ? OnOtherSide(n, c, d) : b >= n;
    }
    // With neither a nor b there is no side to fall back on, so the number must share the parity
    // of the known end: c = 2 alone accepts 4 but not 5.
    if (c && d) {
        return Parity(n) == Parity(c) && InSortedRange(n, c, d);
    }
    if (c) {
        return Parity(n) == Parity(c) && c <= n;
    }
    // Four zeros end here and accept no number.
    return d && Parity(n) == Parity(d) && d >= n;
}
