#include "mapengine/routing/route_search.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/geodesic.h"
#include "foundation/geometry.h"
#include "foundation/text_convert.h"
#include "mapengine/database/map_header.h"
#include "mapengine/database/ss_core.h"

using route_link::NodePosition;

namespace {

constexpr uint64_t kZoneDistanceUnit = 100000000;  // (10,000 micro-degrees)²
constexpr uint64_t kMaxZoneDistance = std::numeric_limits<int64_t>::max();
constexpr float kNoLimit = 999.0f;
constexpr uint64_t kUntracked = 3000000000000ull;

// A heading ban applies only on a start road shorter than this (metres).
constexpr float kShortStartRoad = 30000.0f;
// A banned search is repeated without the ban when its route is longer than this (metres) ...
constexpr int kLongDetour = 30000;
// ... and longer than this many times the straight line.
constexpr double kDetourRatio = 1.8;

constexpr SRtParamIn kNoParams = {0, 0, 0, nullptr, 0, SRtParamIn::kNoHeadingNode};

}  // namespace

std::atomic<int> gLastRedoRet{0};

CRouting::CRouting() = default;

CRouting::~CRouting() {
    m_zonesPending = false;  // nobody can read the weights any more
    Close();
}

int CRouting::Open(CSSCore* core) {
    Close();
    if (!core) {
        return 0;
    }
    m_core = core;
    m_nodePath = &core->GetNodePath();
    m_noTurn.Open(core->GetMapFilename());
    const SMmfFileHead* header = CMapHrdaya::m_psMapHrdaya;
    m_highestLevel = header ? static_cast<uint16_t>(header->HighestRoadLayer()) : 0;
    if (!m_openList.Open(CRouteOpenList::kCapacity)) {
        Close();
        return 0;
    }
    return 1;
}

void CRouting::Close() {
    ResolveZones();
    m_noTurn.Close();
    m_openList.Close();
    FreeDijkstraMemory();
    m_resultRecords = {};
    m_spareRecords = {};
    m_result.records = nullptr;
    m_result.count = 0;
    m_core = nullptr;
    m_nodePath = nullptr;
    m_provincePair = kNoProvincePair;
}

int CRouting::SetRoutingWeight(int (*pairs)[2], float* factors, RoutingMode mode, float limit) {
    if (!pairs) {
        return 0;
    }
    m_zonesPending = false;  // the zones are replaced whole
    for (unsigned int k = 0; k < SRoutingWeights::kZones; ++k) {
        const int64_t distance = pairs[k][0];
        const uint64_t squared = static_cast<uint64_t>(distance * distance);
        m_weights.zones[k].squaredDistance =
            squared > kMaxZoneDistance / kZoneDistanceUnit ? kMaxZoneDistance : squared * kZoneDistanceUnit;
        m_weights.zones[k].levelLimit = pairs[k][1];
    }
    if (!factors) {
        return 0;
    }
    std::copy(factors, factors + route_link::kLevels, m_weights.factors);
    m_weights.mode = mode;
    m_weights.limit = limit == 0 ? kNoLimit : limit;
    return 1;
}

const SRtNodeRecord* CRouting::GetPrevResultRecord(unsigned int nodeId) {
    return m_records.Find(nodeId);
}

const CProvinceMask& CRouting::GetRoutingProvTable(unsigned char a, unsigned char b) {
    if (!CProvinceTable::HoldsPair(a, b) || !m_core) {
        return CProvinceTable::AllAllowed();
    }
    static const CProvinceTable table = [this] {
        CProvinceTable loaded;
        loaded.Load(m_core->GetMapFilename().getFilename(Ext_Text("SSC.rpb")));
        return loaded;
    }();
    return table.Entry(a, b);
}

int CRouting::GetRoutingPoint(const tagPOINT& p, const tagPOINT& q, SRoutingPoint* out) {
    SGisObject road;
    SNodeFRT first;
    SNodeFRT second;
    if (!m_core || !m_core->GetNearestGisRoutableSLine_FromDB_ByGisXY(p, q, &road, m_highestLevel) ||
        !m_nodePath->GetSNodeInfo_BySPathID_SGisObject(&road, &first, &second)) {
        return 0;
    }
    const tagPOINT snapped{road.snappedX, road.snappedY};
    const bool firstNearer = Dist_2D(NodePosition(first), snapped) < Dist_2D(NodePosition(second), snapped);
    *out = {p,
            snapped,
            road.segment,
            road.uid,
            firstNearer ? first.id : second.id,
            firstNearer ? second.id : first.id};
    return 1;
}

int CRouting::Dijkstra_Global(SRoutingPoint from, SRoutingPoint& to, SRtParamIn* params,
                              RoutingProgressCallback progress, bool) {
    if (!m_nodePath) {
        return -1;
    }
    m_progress = progress;
    m_progressReported = -1;
    ResolveZones();  // the previous search's widening, on the tables it was searched with
    int result = -2;
    if (PrepareDijkstraMemory()) {
        result = SearchHeld(from, to, params);
    }
    // A node page that could not be had hid nodes from the search: its answer is not trusted.
    if (m_nodes.LostPage()) {
        result = -2;
    }
    m_stats = {m_relaxations, m_records.Used(), m_openList.HighWater(), m_openList.Dropped(),
               m_nodes.PagesDecoded()};
    ReleaseDijkstraMemory();
    return result;
}

// The search's tables are sized by the network and kept from one search to the next; only what
// a search touched is reset.
bool CRouting::PrepareDijkstraMemory() {
    m_nodeCount = static_cast<uint32_t>(std::max(0, m_nodePath->GetNodeCount()));
    m_relaxations = 0;
    m_openList.Reset();
    return m_nodes.Prepare(*m_nodePath) && m_records.Prepare(m_nodeCount) &&
           m_settled.Allocate(m_nodeCount) && m_sparsity.Prepare(m_nodeCount, m_weights.factors);
}

void CRouting::ReleaseDijkstraMemory() {
    m_records.Reset();
    m_openList.Reset();
    m_headingBan = false;
}

void CRouting::FreeDijkstraMemory() {
    m_nodes.Clear();
    m_records.Release();
    m_settled.Free();
    m_joinSet.Free();
    m_sparsity.Clear();
}

int CRouting::SearchHeld(const SRoutingPoint& from, SRoutingPoint& to, SRtParamIn* params) {
    TakeParams(params);
    BeginZones(to);
    if (m_nodeCount == 0) {
        return -1;
    }
    ResetNearestNode();
    gLastRedoRet = 0;
    if (to.road == from.road) {
        return Dijkstra_Aux_SamePath(from, to);
    }
    UseAvoidRoads(params);
    uint32_t start = 0;
    uint32_t startOther = 0;
    ChooseEnds(from, to, start, startOther);
    ApplyHeadingBan(from, start, startOther);
    m_startRoad = from.road;
    m_startOther = startOther;
    if (!PrepareJoin(to)) {
        return -2;
    }
    const SRoutingPoint toBefore = to;
    const uint32_t end = to.node;
    int result = SearchToEnd(start, end, toBefore, to, true);
    if (result == 1 || result == 2) {
        if (m_headingBan && HeadingBanCostsTooMuch(result, from, to)) {
            m_headingBan = false;
            result = SearchToEnd(start, end, toBefore, to, false);
        }
    }
    if (result != 1 && result != 2) {
        return result;
    }
    result = CollectResults_Stage_1(start, to.node);
    if (result != 1) {
        return result;
    }
    const bool leavesOnStartRoad = m_resultRecords.size() >= 2 && m_resultRecords[1].road == from.road;
    // A route of the start node alone arrives on the end road when the end was moved onto the
    // start road.
    const bool arrivesOnEndRoad =
        m_resultRecords.back().road == to.road || (m_resultRecords.size() == 1 && to.road == from.road);
    CollectResults_Stage_2(leavesOnStartRoad ? kNoTopologyId : startOther, from.road,
                           arrivesOnEndRoad ? kNoTopologyId : to.otherNode, to.road);
    StoreResult(from, to, start, startOther);
    return 1;
}

void CRouting::TakeParams(const SRtParamIn* params) {
    m_params = params ? *params : kNoParams;
    m_avoidRoads = nullptr;
    m_avoidCount = 0;
}

void CRouting::UseAvoidRoads(SRtParamIn* params) {
    if (params && params->avoidRoads && params->avoidCount > 0) {
        std::sort(params->avoidRoads, params->avoidRoads + params->avoidCount);
        m_avoidRoads = params->avoidRoads;
        m_avoidCount = static_cast<uint32_t>(params->avoidCount);
    }
}

void CRouting::ResetNearestNode() {
    m_nearest = {kNoTopologyId, {0, 0}, kUntracked};
}

int CRouting::Dijkstra_Aux_SamePath(const SRoutingPoint& from, SRoutingPoint& to) {
    const SRouteNode* node = ReadNode(from.node);
    if (!node) {
        return -1;
    }
    const tagPOINT nodeAt = NodePosition(*node);
    const bool towardOther = Dist_2D(nodeAt, from.snapped) < Dist_2D(nodeAt, to.snapped);
    const uint32_t behind = towardOther ? from.node : from.otherNode;
    const uint32_t ahead = towardOther ? from.otherNode : from.node;
    if (!m_nodes.IsConnection(behind, ahead)) {
        return -6;
    }
    m_resultRecords = {{behind, kNoTopologyId, 0}, {ahead, to.road, 0}};
    to.node = ahead;
    to.otherNode = behind;
    StoreResult(from, to, behind, ahead);
    return 1;
}

void CRouting::ChooseEnds(const SRoutingPoint& from, SRoutingPoint& to, uint32_t& start,
                          uint32_t& startOther) {
    start = from.node;
    startOther = from.otherNode;
    if (to.node == start && !DrivesThroughSharedNode(from, to)) {
        std::swap(start, startOther);
    }
    // The start road must lead from the other node into the start.
    if (!m_nodes.IsConnection(startOther, start)) {
        std::swap(start, startOther);
    }
    // The end road must lead on from the end node.
    if (!m_nodes.IsConnection(to.node, to.otherNode)) {
        std::swap(to.node, to.otherNode);
    }
}

// Start and end roads meet at the start road's nearer node: the route passes straight through it
// when the start road leads into it, the end road leads on from it and the car is not banned
// from turning back towards it.
bool CRouting::DrivesThroughSharedNode(const SRoutingPoint& from, const SRoutingPoint& to) {
    const bool turnsBack =
        m_params.headingNode == from.otherNode && HeadingBanApplies(from, from.node, from.otherNode);
    return !turnsBack && m_nodes.IsConnection(from.otherNode, from.node) &&
           m_nodes.IsConnection(to.node, to.otherNode);
}

bool CRouting::HeadingBanApplies(const SRoutingPoint& from, uint32_t start, uint32_t startOther) {
    const uint32_t heading = m_params.headingNode;
    return m_weights.mode != kRoutingModeUnrestricted && heading != SRtParamIn::kNoHeadingNode &&
           (heading == start || heading == startOther) &&
           m_core->HC_GetSLineLength_BySLineID(from.road) < kShortStartRoad;
}

// A car driving on a short start road toward the heading node is not routed back along it.
void CRouting::ApplyHeadingBan(const SRoutingPoint& from, uint32_t& start, uint32_t& startOther) {
    m_headingBan = false;
    if (!HeadingBanApplies(from, start, startOther)) {
        return;
    }
    const uint32_t heading = m_params.headingNode;
    startOther = heading == start ? startOther : start;
    start = heading;
    m_headingBan = true;
    m_banFrom = start;
    m_banTo = startOther;
}

bool CRouting::PrepareJoin(const SRoutingPoint& to) {
    m_joinSet.Clear();
    m_joinDx = m_joinDy = 0;
    if (!m_params.join || m_resultRecords.empty() || m_resultRecords.back().road != to.road) {
        return true;
    }
    if (!m_joinSet.Allocate(m_nodeCount)) {
        return false;
    }
    for (size_t i = 2; i < m_resultRecords.size(); ++i) {
        m_joinSet.Insert(m_resultRecords[i].node);
    }
    m_joinSet.Insert(to.node);
    m_joinDx = int64_t{m_result.end.snapped.x} - m_result.start.snapped.x;
    m_joinDy = int64_t{m_result.end.snapped.y} - m_result.start.snapped.y;
    m_result.end.node = kNoTopologyId;
    return true;
}

// A search that needed zones not yet known is run again once they are: every search starts from
// the same state, so the second run is the one that would have run with the zones known from the
// start.
int CRouting::SearchToEnd(uint32_t start, uint32_t end, const SRoutingPoint& toBefore, SRoutingPoint& to,
                          bool pruning) {
    int result = 0;
    do {
        to = toBefore;
        ResetNearestNode();
        result = Dijkstra_Aux_ByNode(start, end, true, pruning);
    } while (result == kZonesNeeded && ResolveZones());
    return result == -5 ? MoveEndToNearestNode(to) : result;
}

// The end was not reached: the route ends at the reached node nearest to it, and the end point
// moves onto the road that reached that node.
int CRouting::MoveEndToNearestNode(SRoutingPoint& to) {
    if (m_nearest.node == kNoTopologyId) {
        return -5;
    }
    // Only the start node was reached by no road: the end then lies on the start road.
    uint32_t enteredBy = EnteringRoad(m_nearest.node);
    if (enteredBy == kNoTopologyId) {
        enteredBy = m_startRoad;
        to.otherNode = m_startOther;
    }
    tagSLineElemHdr road{};
    if (m_core->GetHdrByUID_SLine(enteredBy, &road)) {
        m_core->GetNearestSLineSeg_ByID(&road, m_nearest.position, &to.snapped, &to.segment);
    }
    to.road = enteredBy;
    to.node = m_nearest.node;
    return 1;
}

bool CRouting::HeadingBanCostsTooMuch(int result, const SRoutingPoint& from, const SRoutingPoint& to) {
    if (result == 2) {
        return true;
    }
    const int metres = GetResultDistance(to.node);
    const float straight = DistLoLa_WGS84_Haversine(from.snapped, to.snapped);
    return metres > kLongDetour && static_cast<double>(metres) > static_cast<int>(straight) * kDetourRatio;
}

void CRouting::StoreResult(const SRoutingPoint& from, const SRoutingPoint& to, uint32_t start,
                           uint32_t startOther) {
    m_result.start = from;
    m_result.start.node = start;
    m_result.start.otherNode = startOther;
    m_result.end = to;
    m_result.params = m_params;
    m_result.records = m_resultRecords.data();
    m_result.count = static_cast<int32_t>(m_resultRecords.size());
}
