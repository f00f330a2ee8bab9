#pragma once
// The route search of the map engine: a Dijkstra search over the road network between two points
// already snapped onto routable roads, with a cost factor per road level, turn restrictions and
// avoided roads as cost penalties, a per-province permission mask, shortcut links over chains of
// two-link nodes and a road-level hierarchy that thins out the middle of long searches. The
// result stays inside the search until the next successful search or Close.
//
// A search runs on the routing thread. The only state another thread may touch while it runs is
// the cancel flag (Dijkstra_Cancel), polled once after every expanded node.
#include <atomic>
#include <cstdint>
#include <vector>

#include "foundation/geometry_types.h"
#include "mapengine/database/node_path.h"
#include "mapengine/routing/province_table.h"
#include "mapengine/routing/route_hierarchy.h"
#include "mapengine/routing/route_link.h"
#include "mapengine/routing/route_node_cache.h"
#include "mapengine/routing/route_node_set.h"
#include "mapengine/routing/route_open_list.h"
#include "mapengine/routing/route_records.h"
#include "mapengine/routing/route_sparsity_memo.h"
#include "mapengine/routing/turn_restriction.h"

class CSSCore;
using route_link::SRouteLink;

// A start or end point of a search.
struct SRoutingPoint {
    tagPOINT given;    // the point the user chose
    tagPOINT snapped;  // that point projected onto its road
    uint32_t segment;  // segment of the road the snapped point lies on; carried, not read
    uint32_t road;     // the road the point lies on
    // After snapping the road's end node nearer to the snapped point; after a search the node
    // where the search started (start point) or ended (end point).
    uint32_t node;
    uint32_t otherNode;  // the road's other end node
};

// The caller's options of one search.
struct SRtParamIn {
    uint32_t reserved;      // not read
    uint32_t join;          // non-zero: the search may join the previous result
    int32_t joinCostLimit;  // ... at nodes cheaper than this
    uint32_t* avoidRoads;   // roads to avoid; sorted ascending in place by the search
    int32_t avoidCount;
    uint32_t headingNode;  // the node the car drives toward on its road, or kNoHeadingNode

    static constexpr uint32_t kNoHeadingNode = 0xFFFFFFFF;
};

// One step of a route: the node, the road by which it is reached from the previous step's node
// (kNoTopologyId in the first step) and that link's length in metres (0 in the first step).
struct SRoutingResultRec {
    uint32_t node;
    uint32_t road;
    uint32_t length;
};

struct SRoutingResult {
    SRoutingPoint start;
    SRoutingPoint end;
    SRtParamIn params;
    SRoutingResultRec* records;  // owned by the search
    int32_t count;
};

// What the last search used, for diagnostics and benchmarks.
struct SRouteSearchStats {
    uint32_t relaxations;  // nodes expanded by the last graph search
    uint32_t recordsUsed;  // of CRouteRecords::kCapacity
    uint32_t openListHighWater;
    uint32_t openListDropped;  // nodes a full open list dropped (never expanded)
    uint32_t pagesDecoded;     // node pages decoded (0 when every node read was held from before)
};

using RoutingProgressCallback = void (*)(unsigned int value, unsigned int total);

// The record index of the stored route at which snapping along the route resumes: 0 at the start
// of every route search, read and advanced by the road snapping (CNavi).
extern std::atomic<int> gLastRedoRet;

class CRouting final : public INoTurnAux {
public:
    static constexpr int32_t kAvoidMultiplier = 100;

    CRouting();
    ~CRouting();
    CRouting(const CRouting&) = delete;
    CRouting& operator=(const CRouting&) = delete;

    // Keeps the map root, opens its turn restrictions (a map without them routes without) and
    // reads the highest routable road level from the map header. 0 (closed) when the open list
    // cannot be allocated, else 1.
    int Open(CSSCore* core);
    void Close();

    // Zone k gets the squared distance pairs[k][0]² × 100,000,000 and the level limit pairs[k][1];
    // then the twelve factors, the mode and the limit (0 stored as 999.0) are taken. 0 when pairs
    // is null (nothing changed) or factors is null (only the zones changed), else 1.
    int SetRoutingWeight(int (*pairs)[2], float* factors, RoutingMode mode, float limit);
    // The weights, with the zones as the last search widened them.
    const SRoutingWeights& GetRoutingWeights() {
        ResolveZones();
        return m_weights;
    }

    // Searches from from to to and stores the result. 1 on success (also when the end could not
    // be reached and was moved to the nearest reached node within about 3 km, or the previous
    // result was joined); -1 no network, an unreadable end node or no path collected; -2 out of
    // memory or the record table full; -5 nothing reached near the end; -6 both points on a road
    // that cannot be driven in the needed direction; -7 cancelled. to's node words are rewritten
    // (node = where the search ended) and, when the end moved, its snapped point, segment and road.
    // The last flag is not read.
    int Dijkstra_Global(SRoutingPoint from, SRoutingPoint& to, SRtParamIn* params,
                        RoutingProgressCallback progress, bool);
    // Ends a running search with -7 after the node it is expanding; callable from any thread.
    void Dijkstra_Cancel() { m_cancel.store(true); }

    // Snaps p onto the nearest routable road (q gives the direction for one-way roads) and picks
    // its end node nearer to the snapped point (the second on a tie). 0 when there is no such road
    // or its end nodes cannot be read.
    int GetRoutingPoint(const tagPOINT& p, const tagPOINT& q, SRoutingPoint* out);
    // Whether roads of level may be routed on.
    int IsSLineRoutable(int level) const { return level <= m_highestLevel; }
    SRoutingResult* GetRoutingResult() { return &m_result; }
    const SRouteSearchStats& GetSearchStats() const { return m_stats; }

    // The search record of a node in the running search; null when it has none.
    const SRtNodeRecord* GetPrevResultRecord(unsigned int nodeId) override;

    // The provinces a route between provinces a and b may pass through (the pair in either
    // order). The table is read once per process, from the open map's "SSC.rpb", at the first
    // pair it holds; a pair without entry of its own, or a search that is not open, allows every
    // province.
    const CProvinceMask& GetRoutingProvTable(unsigned char a, unsigned char b);

private:
    struct SNearestNode {
        uint32_t node;
        tagPOINT position;
        uint64_t squaredDistance;
    };

    // Dijkstra_Aux_ByNode's answer when it needed the zones before they were known.
    static constexpr int kZonesNeeded = -100;

    // The whole search once its memory is held; the memory is released by the caller.
    int SearchHeld(const SRoutingPoint& from, SRoutingPoint& to, SRtParamIn* params);
    bool PrepareDijkstraMemory();
    void ReleaseDijkstraMemory();
    void FreeDijkstraMemory();
    void TakeParams(const SRtParamIn* params);
    void UseAvoidRoads(SRtParamIn* params);
    void BeginZones(const SRoutingPoint& to);
    int ReachableSparsityClass(const SRouteNode& end);
    bool ResolveZones();
    uint64_t ZoneSparsity(uint32_t endNode);
    uint64_t ProbeSparsity(uint32_t endNode);
    bool NewRelax(const SRouteNode& node, const SRtNodeRecord& record);
    int Dijkstra_Aux_SamePath(const SRoutingPoint& from, SRoutingPoint& to);
    // Picks start, its other node and end per the roads' driving directions (step 6) and applies
    // the heading ban.
    void ChooseEnds(const SRoutingPoint& from, SRoutingPoint& to, uint32_t& start, uint32_t& startOther);
    bool DrivesThroughSharedNode(const SRoutingPoint& from, const SRoutingPoint& to);
    bool HeadingBanApplies(const SRoutingPoint& from, uint32_t start, uint32_t startOther);
    void ApplyHeadingBan(const SRoutingPoint& from, uint32_t& start, uint32_t& startOther);
    bool PrepareJoin(const SRoutingPoint& to);
    // One graph search towards end with to as it stood before, moving the end to the nearest
    // reached node when the end was not reached.
    int SearchToEnd(uint32_t start, uint32_t end, const SRoutingPoint& toBefore, SRoutingPoint& to,
                    bool pruning);
    int MoveEndToNearestNode(SRoutingPoint& to);
    void ResetNearestNode();
    bool HeadingBanCostsTooMuch(int result, const SRoutingPoint& from, const SRoutingPoint& to);

    // One graph search (expand.cpp).
    int Dijkstra_Aux_ByNode(uint32_t start, uint32_t end, bool shortcuts, bool pruning);
    const SRouteNode* ReadNode(uint32_t id) { return m_nodes.Find(id); }
    bool ReadSearchEnds(uint32_t start, uint32_t end);
    void HandleEndPointIsMergedIssue(const SRouteNode& end);
    void WalkChainFrom(uint32_t end, const SRouteLink& first);
    bool IsMergeGuard(uint32_t node) const;
    void ChooseProvinceMask(const SRouteNode& start, const SRouteNode& end);
    // CProvinceMask::Test on the word: member p is stored bit kMembers - 1 - p.
    bool ProvinceAllowed(unsigned int province) const {
        return province < CProvinceMask::kMembers &&
               (m_allowedProvinces >> (CProvinceMask::kMembers - 1 - province) & 1) != 0;
    }
    bool ShouldJoin(const SRouteNode& node, const SRtNodeRecord& record) const;
    int GraftPreviousResult();
    bool Relax(const SRouteNode& node, const SRtNodeRecord& record, bool shortcuts, bool pruning);
    // What the steps from one expanded node share: its squared distance to the end, whether turns
    // at it may be restricted, whether the heading ban applies at it, and whether to prune.
    struct SExpansion {
        uint64_t toEnd;
        bool checkTurns;
        bool banHere;
        bool pruning;
    };
    uint64_t LinksToFollow(const SRouteLink* links, unsigned int count, bool skipRestricted) const;
    bool FollowLink(const SRouteNode& node, const SRtNodeRecord& record, const SRouteLink& link,
                    uint32_t target, bool viaShortcut, const SExpansion& expansion);
    // Whether a step over link from node completes a turn restriction; only at nodes flagged for
    // them.
    bool IsStepRestricted(const SRouteLink& link, const SRouteNode& node, const SRtNodeRecord& record);
    void TrackNearest(const SRouteNode& node, const tagPOINT& position, uint64_t toEnd);
    void ReportProgress();
    int32_t ComputeAdjCost(unsigned int level, uint32_t length, uint32_t road, bool restricted,
                           bool other) const;
    bool IsPathIDInAvoidArray(uint32_t road) const;

    // Result collection (results.cpp).
    // The route's records from end back to start, end first.
    bool GetResultNode(uint32_t start, uint32_t end, std::vector<SRoutingResultRec>& list);
    bool WalkShortcut(uint32_t node, const SRtNodeRecord& record, std::vector<SRoutingResultRec>& chain);
    // The road by which the search entered node (for a shortcut, the chain's last road).
    uint32_t EnteringRoad(uint32_t node);
    // The first link from from to to, and the shortcut from from to to that starts on road; null
    // when there is none.
    const SRouteLink* FindLink(uint32_t from, uint32_t to);
    const SRouteLink* FindShortcut(uint32_t from, uint32_t to, uint32_t road);
    uint32_t LinkLength(uint32_t from, uint32_t to);
    int CollectResults_Stage_1(uint32_t start, uint32_t end);
    int CollectResults_Stage_2(uint32_t frontNode, uint32_t frontRoad, uint32_t backNode, uint32_t backRoad);
    int GetResultDistance(uint32_t node);
    void StoreResult(const SRoutingPoint& from, const SRoutingPoint& to, uint32_t start, uint32_t startOther);

    CSSCore* m_core = nullptr;
    CNodePath* m_nodePath = nullptr;
    uint32_t m_nodeCount = 0;
    CNoTurn m_noTurn;
    int m_highestLevel = 0;  // highest routable road level from the map header

    SRoutingWeights m_weights;
    // The widening of the zones for the last search's end, while it is not yet known: the zones
    // of m_weights are then the unwidened ones, and the search runs under every widening they may
    // get (see CRouteHierarchy).
    bool m_zonesPending = false;
    uint32_t m_pendingEnd = 0;
    tagPOINT m_pendingGiven{};
    SRoutingWeights m_zoneCandidates[kWidestSparsityClass + 1];
    CRouteHierarchy m_hierarchy;
    CRouteNodeCache m_nodes;
    CRouteRecords m_records;
    CRouteOpenList m_openList{m_records};
    CRouteNodeSet m_settled;
    CRouteNodeSet m_joinSet;
    CRouteSparsityMemo m_sparsity;
    std::atomic<bool> m_cancel{false};

    // The current search.
    SRtParamIn m_params{};
    const uint32_t* m_avoidRoads = nullptr;  // sorted ascending
    uint32_t m_avoidCount = 0;
    // The provinces the search may pass through: the stored bits of its province mask as one
    // word (provinces past the mask's members are never allowed), read for the province pair it
    // was last read for on the open map (kNoProvincePair: none yet).
    uint64_t m_allowedProvinces = 0;
    static constexpr uint32_t kNoProvincePair = ~uint32_t{0};
    uint32_t m_provincePair = kNoProvincePair;
    tagPOINT m_startPosition{};
    tagPOINT m_endPosition{};
    uint64_t m_span = 0;  // squared distance between the two end nodes
    uint32_t m_relaxations = 0;
    SNearestNode m_nearest{};
    uint32_t m_startRoad = kNoTopologyId;
    uint32_t m_startOther = kNoTopologyId;
    // The two-link chain through the end node: shortcuts into these nodes are not taken.
    std::vector<uint32_t> m_mergeGuards;  // sorted
    bool m_headingBan = false;
    uint32_t m_banFrom = 0;
    uint32_t m_banTo = 0;
    int64_t m_joinDx = 0;  // direction of the previous result, start to end
    int64_t m_joinDy = 0;
    RoutingProgressCallback m_progress = nullptr;
    uint32_t m_progressTotal = 0;
    // The highest value reported in this call of Dijkstra_Global: a search run again (zones
    // widened late, heading ban lifted) starts its progress from 0, which is not reported again.
    int64_t m_progressReported = -1;

    SRoutingResult m_result{};
    std::vector<SRoutingResultRec> m_resultRecords;
    std::vector<SRoutingResultRec> m_spareRecords;  // where the next route is collected
    std::vector<SRoutingResultRec> m_chain;         // the chain a shortcut jumped over
    SRouteSearchStats m_stats{};
};
