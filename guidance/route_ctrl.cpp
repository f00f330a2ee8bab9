/*
 * Edits one route plan, keeps its node file and answers questions about it, under a recursive lock
 * that lets methods call each other while they hold it. Edits of nodes and legs go through
 * PlanEdited, which raises the plan version and drops the sorted road list. Setting, adding,
 * deleting and swapping nodes also write the file, while the Clear methods change memory only. For
 * a search, the avoid lists are merged into the search options, and the chosen preset, changed by
 * the avoid options, is handed to the map. Road lookups sort the roads of the legs once and then
 * search that list.
 */
#include "guidance/route_ctrl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "foundation/geodesic.h"
#include "foundation/text_convert.h"
#include "guidance/route_node_file.h"
#include "guidance/situation_rules.h"
#include "guidance/turn_instruction.h"

namespace {

constexpr int kMaxPathUnits = 511;

}  // namespace

// Two comparisons are used because the difference x - y would wrap: for x = 1 and y = 4294967295
// the result is 0 - 1 = -1, as it must be.
int pathid_compare(const void* a, const void* b) {
    const uint32_t x = *static_cast<const uint32_t*>(a);
    const uint32_t y = *static_cast<const uint32_t*>(b);
    return (x > y) - (x < y);
}

CRouteCtrl::CRouteCtrl(int china)
    : m_routeRst(std::make_unique<CRouteRst>()),
      m_routeRstChina(std::make_unique<CRouteRstChina>()),
      m_china(china ? 1 : 0) {
    if (m_china) {
        m_routeRstChina->SetOwner(this);
    } else {
        m_routeRst->SetOwner(this);
    }
    ClearAll();
}

CRouteCtrl::~CRouteCtrl() = default;

void CRouteCtrl::SetMapEngine(IRoutePlanningMap* map) {
    m_map = map;
    CRouteBase::SetMapEngine(map);
}

// --- The route node file -------------------------------------------------------------------------

void CRouteCtrl::SetFileName(const unsigned short* path) {
    auto lock = LockPlan();
    m_filePath.clear();
    for (int i = 0; path && path[i] && i < kMaxPathUnits; ++i) {
        m_filePath.push_back(path[i]);
    }
    // The terminator is stored even for a null or empty path, so a size of 0 or 1 means that there
    // is no file name, which Save relies on.
    m_filePath.push_back(0);
}

namespace {

// The path narrowed for the C library; false when it is empty or does not fit whole.
bool NarrowRouteFilePath(const unsigned short* path, char (&out)[kNarrowPathCapacity]) {
    return path && path[0] && MNarrowPath(path, out, kNarrowPathCapacity);
}

}  // namespace

int CRouteCtrl::LoadFromFile(const unsigned short* path) {
    auto lock = LockPlan();
    // Clearing first means that a failed load leaves an empty plan, not the old one; it also
    // raises the version and drops the sorted list before new nodes come in.
    ClearAll();
    char narrow[kNarrowPathCapacity];
    if (!NarrowRouteFilePath(path ? path : m_filePath.data(), narrow)) {
        return 0;
    }
    return ReadRouteNodeFile(narrow, &m_plan) == ERouteNodeFileRead::kMissing ? 0 : 1;
}

void CRouteCtrl::WriteToFile(const unsigned short* path) {
    auto lock = LockPlan();
    char narrow[kNarrowPathCapacity];
    if (NarrowRouteFilePath(path ? path : m_filePath.data(), narrow)) {
        WriteRouteNodeFile(narrow, m_plan);
    }
}

bool CRouteCtrl::Save() {
    auto lock = LockPlan();
    // Without a file name there is no file to keep the plan in.
    if (m_filePath.size() <= 1) {
        return true;
    }
    char narrow[kNarrowPathCapacity];
    return NarrowRouteFilePath(m_filePath.data(), narrow) && WriteRouteNodeFile(narrow, m_plan);
}

void CRouteCtrl::DeleteFile() {
    auto lock = LockPlan();
    char narrow[kNarrowPathCapacity];
    if (NarrowRouteFilePath(m_filePath.data(), narrow)) {
        std::remove(narrow);
    }
}

// --- Nodes ----------------------------------------------------------------------------------------

void CRouteCtrl::PlanEdited() {
    // The caller holds the plan lock. The higher version tells that a copy of the plan taken
    // earlier is out of date, and the empty list makes IsPathIDInArray sort again.
    ++m_planVersion;
    m_sortedRoads.clear();
}

int CRouteCtrl::SetStartRouteNode(const SROUTINGNODE_DATA* node) {
    auto lock = LockPlan();
    m_plan.SetStart(*node);
    PlanEdited();
    return Save() ? 1 : 0;
}

int CRouteCtrl::AddRouteNode(int idx, const SROUTINGNODE_DATA* node) {
    auto lock = LockPlan();
    m_plan.AddTarget(idx, *node);
    PlanEdited();
    return Save() ? 0 : -1;
}

void CRouteCtrl::DeleteRouteNode(unsigned char kind, int idx) {
    auto lock = LockPlan();
    // Leg 0 begins at the start node, so it loses its result together with it. A kind other than 0
    // and 1 edits nothing but still raises the version and saves.
    if (kind == 0) {
        m_plan.ClearLeg(0);
        m_plan.ClearStart();
    } else if (kind == 1) {
        m_plan.DeleteTarget(idx);
    }
    PlanEdited();
    Save();
}

void CRouteCtrl::SwapPoint(int a, int b) {
    auto lock = LockPlan();
    if (a < 0 || b < 0 || a >= kMaxRouteTargets || b >= kMaxRouteTargets) {
        return;
    }
    m_plan.SwapTargets(a, b);
    PlanEdited();
    Save();
}

void CRouteCtrl::ClearStartNode() {
    auto lock = LockPlan();
    m_plan.ClearStart();
    PlanEdited();
}

void CRouteCtrl::ClearAllTargetNodes() {
    auto lock = LockPlan();
    m_plan.ClearTargets();
    PlanEdited();
}

void CRouteCtrl::ClearAllNodes() {
    auto lock = LockPlan();
    m_plan.ClearStart();
    m_plan.ClearTargets();
    PlanEdited();
}

void CRouteCtrl::ClearResultPath() {
    auto lock = LockPlan();
    m_plan.ClearLegs();
    PlanEdited();
}

void CRouteCtrl::ClearResultPath(int idx) {
    auto lock = LockPlan();
    m_plan.ClearLeg(idx);
    PlanEdited();
}

void CRouteCtrl::ClearSupersedePath() {
    auto lock = LockPlan();
    for (SRoutingPath& alternative : m_alternatives) {
        alternative.Clear();
    }
}

void CRouteCtrl::ClearAvoidList() {
    auto lock = LockPlan();
    m_plan.avoid.Clear();
}

void CRouteCtrl::ClearTMCAvoidList() {
    auto lock = LockPlan();
    m_tmcAvoid.Clear();
}

void CRouteCtrl::ClearRtParam() {
    auto lock = LockPlan();
    m_plan.param = SRoutingParam{};
}

// The stored file name, the alternatives and the watch survive. LoadFromFile calls this with the
// lock already held, which only a recursive lock allows.
void CRouteCtrl::ClearAll() {
    auto lock = LockPlan();
    m_reroute.mode = 0;
    m_tmcAvoid.Clear();
    m_plan.Clear();
    PlanEdited();
}

// --- Routing choices and avoided roads ------------------------------------------------------------

void CRouteCtrl::SetRouteParam_Avoid(unsigned char kind, uint32_t value) {
    auto lock = LockPlan();
    if (kind < SRoutingPath::kSpecialLayerGroups) {
        m_plan.param.avoid[kind] = value;
    }
}

void CRouteCtrl::SetRouteParam_Preset(uint8_t preset) {
    auto lock = LockPlan();
    m_plan.param.presetIndex = preset;
}

void CRouteCtrl::SetRouteParam_ReRouting(uint32_t mode) {
    auto lock = LockPlan();
    m_reroute.mode = mode;
    // A non-zero mode keeps counter and firstTime, so they carry over from one reroute to the next
    // until mode 0 clears them.
    if (mode == 0) {
        m_reroute.counter = 0;
        m_reroute.firstTime = 0;
    }
}

uint32_t CRouteCtrl::GetRerouteMode() const {
    auto lock = LockPlan();
    return m_reroute.mode;
}

bool CRouteCtrl::AddToAvoidList(uint32_t road) {
    auto lock = LockPlan();
    return m_plan.avoid.Add(road);
}

bool CRouteCtrl::AddToTMCAvoidList(uint32_t road) {
    auto lock = LockPlan();
    return m_tmcAvoid.Add(road);
}

void CRouteCtrl::AddAvoidByKM(unsigned int) {
    auto lock = LockPlan();
    m_plan.avoid.Clear();
    for (const SRoutingResultRec& rec : m_plan.legs[0].records) {
        m_plan.avoid.Add(rec.road);
    }
}

void CRouteCtrl::MergeAvoidPath(const CAvoidList& avoid) {
    m_mergedAvoid.assign(avoid.Slots(), avoid.Slots() + avoid.Count());
    if (m_tmcFlag) {
        m_mergedAvoid.insert(m_mergedAvoid.end(), m_tmcAvoid.Slots(),
                             m_tmcAvoid.Slots() + m_tmcAvoid.Count());
    }
    // The options point into m_mergedAvoid, so the pointer is taken after the last insert, which
    // may move the array, and the array must stay unchanged until the search ends. With 3 avoided
    // roads and 2 TMC roads the count is 5 when m_tmcFlag is set, else 3.
    m_searchOptions.avoidRoads = m_mergedAvoid.empty() ? nullptr : m_mergedAvoid.data();
    m_searchOptions.avoidCount = static_cast<int32_t>(m_mergedAvoid.size());
}

void CRouteCtrl::SetRoutingWeight(const SRoutingParam* param) {
    // Copying the preset also undoes the group weights that an earlier call wrote over m_weights;
    // an index outside the presets skips the copy and they stay.
    if (param->presetIndex < m_presetCount) {
        m_weights = m_presets[param->presetIndex];
    }
    for (int k = 0; k < SRoutingPath::kSpecialLayerGroups; ++k) {
        if (!param->avoid[k]) {
            continue;
        }
        for (uint8_t layer : m_specialGroups[k].layers) {
            // The filler kNoLayer is 255 and fails this test: layers {3, 255, 255, 255} change
            // weights[3] alone.
            if (layer < SRoutingWeightSet::kWeights) {
                m_weights.weights[layer] = m_specialGroups[k].weight;
            }
        }
    }
    if (m_map) {
        m_map->SetRoutingWeight(m_weights.pairs, m_weights.weights, RoutingMode(m_weights.mode),
                                m_weights.limit);
    }
}

// --- Reading the plan -----------------------------------------------------------------------------

SRoutingPath* CRouteCtrl::GetNavigatorResult(int idx) {
    auto lock = LockPlan();
    if (idx < 0 || idx >= kMaxRouteTargets || !m_plan.legs[idx].HoldsResult()) {
        return nullptr;
    }
    return &m_plan.legs[idx];
}

int CRouteCtrl::IsAnyRoutedPath() const {
    auto lock = LockPlan();
    return m_plan.IsAnyLegRouted() ? 1 : 0;
}

int CRouteCtrl::IsRoutePlannerInNeed() const {
    auto lock = LockPlan();
    return m_plan.NeedsPlanning() ? 1 : 0;
}

uint32_t CRouteCtrl::GetResultDist() const {
    auto lock = LockPlan();
    return m_plan.TotalLength();
}

int CRouteCtrl::GetTargetCount() const {
    auto lock = LockPlan();
    return m_plan.targetCount;
}

// idx is checked against the capacity, so a slot at or past targetCount still yields a pointer,
// though to no target of the route; GetTargetCount tells the two apart.
const SROUTINGNODE_DATA* CRouteCtrl::GetTargetNode(int idx) const {
    return idx >= 0 && idx < kMaxRouteTargets ? &m_plan.targets[idx] : nullptr;
}

int CRouteCtrl::GetStartFlag() const {
    auto lock = LockPlan();
    return m_plan.startFlag;
}

uint32_t CRouteCtrl::GetRouteRstAvoidStatus(int, unsigned char kind) const {
    auto lock = LockPlan();
    if (kind >= SRoutingPath::kSpecialLayerGroups || !m_plan.legs[0].HoldsResult()) {
        return 0;
    }
    return m_plan.legs[0].specialLayers[kind];
}

void CRouteCtrl::SortRoutPathID(const SRoutingPath* legs, int n, const uint32_t* fromRoad) {
    auto lock = LockPlan();
    m_sortedRoads.clear();
    size_t count = 0;
    for (int i = 0; i < n; ++i) {
        count += legs[i].records.size();
    }
    if (count == 0) {
        return;
    }
    m_sortedRoads.reserve(count + 1);
    // Without fromRoad each road counts as ahead; with it, collecting starts after its first
    // occurrence. Roads 7, 5, 9 with fromRoad 5 keep only 9.
    bool ahead = fromRoad == nullptr;
    for (int i = 0; i < n; ++i) {
        for (const SRoutingResultRec& rec : legs[i].records) {
            if (ahead) {
                m_sortedRoads.push_back(rec.road);
            } else if (rec.road == *fromRoad) {
                ahead = true;
            }
        }
    }
    // Filling up to count + 1 entries joins three kNoTopologyId to the 9 of roads 7, 5, 9. The
    // list is thus non-empty even when fromRoad is not on the route, and IsPathIDInArray need not
    // sort at each call; it rejects kNoTopologyId itself, so the filler is never found.
    m_sortedRoads.resize(count + 1, kNoTopologyId);
    std::qsort(m_sortedRoads.data(), m_sortedRoads.size(), sizeof(uint32_t), pathid_compare);
}

int CRouteCtrl::IsPathIDInArray(uint32_t road, int rebuild, const uint32_t* fromRoad) {
    auto lock = LockPlan();
    if (road == kNoTopologyId || !m_plan.legs[0].HoldsResult()) {
        return 0;
    }
    // fromRoad is read only while the list is built, so a caller whose fromRoad has changed must
    // pass rebuild, or the answer still follows the old one.
    if (rebuild || m_sortedRoads.empty()) {
        SortRoutPathID(m_plan.legs.data(), m_plan.targetCount, fromRoad);
    }
    return std::binary_search(m_sortedRoads.begin(), m_sortedRoads.end(), road) ? 1 : 0;
}

int CRouteCtrl::GetRouteNodeIndexByDist(unsigned char kind, const tagPOINT& point, uint32_t dist) const {
    const auto near = [&point, dist](const SROUTINGNODE_DATA& node) {
        // Distances are cut to whole metres and compared strictly, so dist 0 matches nothing.
        return static_cast<uint32_t>(DistLoLa_WGS84_Haversine(node.point.snapped, point)) < dist;
    };
    auto lock = LockPlan();
    if (kind == 0) {
        return near(m_plan.start) ? 0 : -1;
    }
    for (int i = 0; i < m_plan.targetCount; ++i) {
        if (near(m_plan.targets[i])) {
            return i;
        }
    }
    return -1;
}

int CRouteCtrl::GetPerfectForwardAngle(const SRoutingPath* path, uint32_t road, int vertex,
                                       int defaultHeading) const {
    if (!path || !m_map) {
        return defaultHeading;
    }
    const auto rec = std::find_if(path->records.begin(), path->records.end(),
                                  [road](const SRoutingResultRec& r) { return r.road == road; });
    tagPOINT node{};
    if (rec == path->records.end() || !ReadNodePosition(m_map, rec->node, &node)) {
        return defaultHeading;
    }
    unsigned short count = 0;
    const tagPOINT* points = m_map->GetSLineByID_StaticBuffer(road, &count);
    if (!points || count == 0 || vertex < 0 || vertex >= count) {
        return defaultHeading;
    }
    const tagPOINT& here = points[vertex];
    const tagPOINT& next = points[std::min<int>(vertex + 1, count - 1)];
    const tagPOINT& last = points[count - 1];
    const tagPOINT& first = points[0];
    // Travel runs toward the record's node: toward the last point, or back toward the first.
    if (node.x == last.x && node.y == last.y) {
        // GetAngle gets the point that travel reaches later as its first argument: next when
        // driving toward the last point, here when driving back. On a shape whose two ends
        // coincide this case wins.
        return GetAngle(next, here);
    }
    if (node.x == first.x && node.y == first.y) {
        return GetAngle(here, next);
    }
    return defaultHeading;
}

// --- Shared with route following ------------------------------------------------------------------

void CRouteCtrl::SetCarPosition(const tagPOINT& p) {
    auto lock = LockPlan();
    m_carPosition = p;
}

tagPOINT CRouteCtrl::GetCarPosition() const {
    // The lock makes x and y come from the same fix, as SetCarPosition writes both under it.
    auto lock = LockPlan();
    return m_carPosition;
}

void CRouteCtrl::SetGpsPosition(const tagPOINT& p) {
    auto lock = LockPlan();
    m_gpsPosition = p;
}

tagPOINT CRouteCtrl::GetGpsPosition() const {
    auto lock = LockPlan();
    return m_gpsPosition;
}
