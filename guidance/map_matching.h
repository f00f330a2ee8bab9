#pragma once
// Map matching: CStickyPathRank snaps the car to a road, fix by fix. It finds the roads around
// the fix, measures each one's distance and direction, scores them by distance, road class and
// heading, keeps a short score history per road so that the choice is stable from fix to fix,
// locks onto a road once it has been chosen consistently, and tells whether the chosen road
// belongs to the planned route.
//
// Route following drives one matcher per fix in this order: GetBestStickyPath (the previous
// best), SetMapEngine, SetRoute, SetPosition, FindLine, EvaluateStickyPathResult,
// SetLockHeading, SetEvaluateDistance, P2_SetAngleDiff, Rank, EraseIntersectionPath, AssortRank,
// GetBestStickyPath, P2_SetLockMode, GetStickyRoutePath().
//
// Headings are whole degrees counter-clockwise from north (kNoHeading: unknown). Candidate
// distances are planar distances in raw micro-degree units (one unit is roughly 0.1 m); distances
// along roads and to the route are haversine metres. Everything lives in fixed arrays inside the
// matcher; only the link arrays of the node records read from the map are allocated, and those
// of the neighbourhood search are freed before it returns.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "guidance/map_matching_map.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/node_path.h"

struct SRoutingPath;

constexpr int32_t kNoHeading = -1;
constexpr int32_t kNoAngleTolerance = -1;

// The end node that one direction of travel along a road leads to, seen from the nearest point.
struct SStickyNodeInfo {
    uint32_t node = kNoTopologyId;
    int32_t heading = 0;                // of travel toward the node at the nearest point
    uint16_t distanceToNode = 0;        // metres along the road
    uint16_t distanceToSegmentEnd = 0;  // metres to the end of the nearest segment toward the node
};

// One evaluated candidate road.
struct SStickyPathInfo {
    static constexpr uint32_t kDirectionA = 0;
    static constexpr uint32_t kDirectionB = 1;

    uint32_t road = kNoTopologyId;
    int32_t score = 0;
    SGisObject* object = nullptr;
    float distance = 0;  // planar units from the fix to the nearest point
    tagPOINT nearest{};
    int32_t segment = 0;  // shape segment of the nearest point
    // A, and B for roads driven both ways.
    SStickyNodeInfo nodes[2];
    uint32_t directionCount = 0;  // 1 one-way, 2 both ways, 0 unknown
    uint32_t direction = kDirectionA;

    const SStickyNodeInfo& Chosen() const { return nodes[direction == kDirectionB ? 1 : 0]; }
};

// A direction filter for the nearest-segment search: only segments driven toward node within
// tolerance of heading are taken. nodeRecord is filled by the evaluation when node is one of the
// road's end nodes; without it, or without heading or tolerance, nothing is filtered.
struct SNearestSlineSegSNodeRefer {
    uint32_t node = kNoTopologyId;
    const SNodeFRT* nodeRecord = nullptr;
    int32_t heading = kNoHeading;
    int32_t tolerance = kNoAngleTolerance;

    bool IsActive() const { return nodeRecord && heading != kNoHeading && tolerance != kNoAngleTolerance; }
};

// The lock onto one road.
struct SStickyLockPath {
    static constexpr int kMaxAdjacent = 32;

    uint32_t locked = 0;
    uint32_t repeatCount = 0;           // consecutive fixes the same road was best
    int32_t firstHeading = kNoHeading;  // the lock heading at the first of those fixes
    uint32_t road = kNoTopologyId;
    SStickyPathInfo* candidate = nullptr;  // the lock's pick in this fix
    int32_t adjacentCount = 0;
    SStickyPathInfo* adjacent[kMaxAdjacent] = {};

    void Reset() { *this = SStickyLockPath(); }
};

// The scores one road collected over the last fixes.
struct SStickyHistory {
    static constexpr int kScoreSlots = 50;
    static constexpr int kMaxScoresHeld = 49;
    static constexpr int kMaxFixesKept = 100;

    uint32_t road = kNoTopologyId;  // kNoTopologyId: free
    int32_t accumulated = 0;        // sum of the newest scores of the window
    SStickyPathInfo candidate;      // the road as it was evaluated last
    int32_t scores[kScoreSlots] = {};
    uint8_t held = 0;
    uint8_t fixesKept = 0;
    uint8_t updated = 0;

    void Clear() { *this = SStickyHistory(); }
    // Appends a score, dropping the oldest once kMaxScoresHeld are held.
    void AddScore(int32_t score);
    // The sum of the newest window scores (all of them when fewer are held).
    int32_t SumNewest(int window) const;
};

class CStickyPathRank {
public:
    static constexpr int kMaxFoundRoads = 32;
    static constexpr int kMaxCandidates = 32;
    static constexpr int kHistorySlots = 32;
    static constexpr int kMaxAdjacentRoads = 64;
    static constexpr int kMaxVisitedNodes = 64;
    static constexpr int kMaxLayers = 64;
    // The road form that adjacent-road matching skips (connectors).
    static constexpr uint8_t kConnectorForm = 3;

    CStickyPathRank();
    ~CStickyPathRank() = default;
    CStickyPathRank(const CStickyPathRank&) = delete;
    CStickyPathRank& operator=(const CStickyPathRank&) = delete;

    // Clears candidates, found roads, lock, history and adjacency, forgets route and map; the
    // route distance becomes 9999.
    void Reset();
    // Every history record becomes free and empty.
    void ResetCandidate();
    // No road explored, both adjacency lists empty.
    void ResetAdjacentPath();

    // What one fix works on.
    void SetMapEngine(IMapMatchingMap* map) { m_map = map; }
    // Leg 0 of the planned route (null: none); read through the pointer on every fix.
    void SetRoute(const SRoutingPath* route) { m_route = route; }
    void SetPosition(const tagPOINT& position) { m_position = position; }
    void SetLockHeading(int32_t heading) { m_lockHeading = heading; }
    void SetEvaluateDistance(int32_t distance) { m_evaluateDistance = distance; }

    // Finding and evaluating roads.
    // Up to kMaxFoundRoads roads within radius (metres, as the find takes it) of the fix; their
    // number, 0 without a map.
    int FindLine(int32_t radius);
    int FindLine_POS(const tagPOINT& position, SGisObject* buffer, int capacity, int32_t radius);
    // Every found road that evaluates and lies within 9 × limit planar units becomes a candidate.
    void EvaluateStickyPathResult(int32_t limit);
    // Nearest point, segment and directions of road seen from position into info; 0 when the
    // road cannot be read, has no segment that passes the filter, or (with a filter) has 20 shape
    // points or fewer.
    int EvaluateStickyPath(const tagPOINT& position, SStickyPathInfo* info, SGisObject* road,
                           SNearestSlineSegSNodeRefer* filter);
    // The segment of points nearest to position (planar); 1 when a segment was taken.
    static int GetNearestSLineSeg_ByID(const tagPOINT& position, const tagPOINT* points, int n,
                                       float* distance, tagPOINT* nearest, int32_t* segment,
                                       const SNearestSlineSegSNodeRefer* filter);
    // Heading and distances of travel from point (on segment) toward node, an end node of the road.
    static void GetStickyNodeInfo(const tagPOINT* points, int n, const SNodeFRT& node, const tagPOINT& point,
                                  int32_t segment, SStickyNodeInfo* out);

    // Scoring.
    // Adds the distance, class and heading scores to info's score and chooses its direction.
    static void StickyPathRank(SStickyPathInfo* info, int32_t heading);
    // Scores every candidate with heading and sorts them by score, highest first.
    void Rank(int32_t heading);
    static int GetRankScore_AwayDist(float distance);
    static int GetRankScore_Class(unsigned int layer, float distance);
    static int GetRankScore_Angle(int angle);

    // History.
    // Folds this fix's candidates into the history: each score weighted by percent, summed over
    // the newest window scores. Roads that are no candidate any more leave the history.
    void AssortRank(int window, int unused, int percent, int unused2);
    // A free record for info's road (the road and a copy of info stored); null when none is free.
    SStickyHistory* InsertCandidateList(const SStickyPathInfo& info);
    SStickyHistory* GetItemCandidateList(uint32_t road);
    int GetPathIndexCandidateList(const SStickyPathInfo& info) const;
    // The candidate copy of the history record with the highest accumulated score; null when the
    // history is empty.
    SStickyPathInfo* GetBestStickyPath();
    // Clears the history when the previous best road is a later candidate farther away than both
    // the top candidate and threshold; 1 when it did.
    int EraseIntersectionPath(uint32_t previousBest, int32_t threshold);

    // Candidates and found roads by road.
    SGisObject* GetFindPathInArray(uint32_t road);
    SStickyPathInfo* GetStickyPathApplicant(uint32_t road);

    // Lock.
    // The angle tolerance by speed (km/h): 30 above 49, 50 above 19, 150 above 14, else none.
    void P2_SetAngleDiff(int speed);
    static int32_t P2_GetLockAwayDist_A(int speed);
    static int32_t P2_GetLockAwayDist_B(int speed);
    // 1 when the ranking makes the top candidate a clear choice.
    int P2_ToLock(uint32_t road) const;
    // Tracks the best road, locks onto it, releases the lock, or hands the lock's pick to an
    // adjacent road. fixedDistances non-zero: keep and move distances 200 and 400.
    void P2_SetLockMode(SStickyPathInfo* best, int speed, int fixedDistances);
    void P2_FindAdjacentPath(uint32_t road);
    void FindAdjacentPath(const SGisObject* road);
    void RecursiveFindAdj(uint32_t node, int depth);
    int IsAdjacentPath(uint32_t road) const;
    void P2_MatchAdjacentPath();
    SStickyPathInfo* P2_GetStickyRoutePath();

    // Route matching.
    // The candidate that lies on the route (the lock's pick while locked); null when none does.
    // Sets the route distance.
    SStickyPathInfo* GetStickyRoutePath();
    SStickyPathInfo* GetStickyRoutePath(int n, SStickyPathInfo* infos);
    int GetStickyRoutePath(int lo, int hi, const SStickyPathInfo& info);
    // The first record from lo to hi reached by road becomes the last matched one; 1 when found.
    int GetMatchPath(const SRoutingPath* route, int lo, int hi, uint32_t road);

    // |a − b| folded to 0..180.
    static int angled(int a, int b);
    static int IsEqual(const tagPOINT& a, const tagPOINT& b) { return a.x == b.x && a.y == b.y ? 1 : 0; }

    // Read by route following.
    int GetFoundCount() const { return m_foundCount; }
    int GetCandidateCount() const { return m_candidateCount; }
    SStickyPathInfo* GetCandidate(int i) {
        return i >= 0 && i < m_candidateCount ? &m_candidates[i] : nullptr;
    }
    // slot 0 to kHistorySlots - 1.
    const SStickyHistory& GetHistory(int slot) const { return m_history[slot]; }
    const SStickyLockPath& GetLock() const { return m_lock; }
    int32_t GetAngleTolerance() const { return m_angleTolerance; }
    int32_t GetLastMatchedIndex() const { return m_lastMatchedIndex; }
    // Metres from the fix to the route match: 9999 after Reset, 999999 when nothing matched.
    float GetRouteDistance() const { return m_routeDistance; }

private:
    void EvaluateDirections(const tagPOINT* points, int n, SStickyPathInfo* info, const SGisObject& road);
    // The history slot of road, or -1.
    int HistorySlot(uint32_t road) const;
    void ReevaluateLockedRoad(SStickyPathInfo* candidate, const SStickyHistory& record);
    void TrackBestRoad(const SStickyPathInfo& best, int speed);
    // The lock's road as a candidate of this fix, or evaluated into the lock's own record.
    SStickyPathInfo* LockedRoadCandidate();
    bool LockHoldsDirection(const SStickyPathInfo& lockCandidate) const;
    void MoveLock(SStickyPathInfo* lockCandidate, SStickyPathInfo* adjacent, int speed, int fixedDistances);
    // The records that the window and the whole route cover.
    void RouteWindow(int* lo, int* hi) const;
    int RouteLast() const;
    // The first of list that lies on the route within the window, else over the whole route.
    SStickyPathInfo* FirstOnRoute(SStickyPathInfo* const* list, int n);
    // The lock's pick when it lies on the route, else the first road ranked close behind it that does.
    SStickyPathInfo* LockedOnRoute(SStickyPathInfo* lockCandidate);

    IMapMatchingMap* m_map = nullptr;
    const SRoutingPath* m_route = nullptr;
    tagPOINT m_position{};
    int32_t m_evaluateDistance = 0;
    int32_t m_lockHeading = kNoHeading;

    SGisObject m_found[kMaxFoundRoads];
    int m_foundCount = 0;

    int m_candidateCount = 0;
    SStickyPathInfo m_candidates[kMaxCandidates];

    SStickyHistory m_history[kHistorySlots];

    uint32_t m_exploredRoad = kNoTopologyId;
    uint32_t m_adjacentRoads[kMaxAdjacentRoads];
    int m_adjacentRoadCount = 0;
    uint32_t m_visitedNodes[kMaxVisitedNodes];
    int m_visitedCount = 0;

    SStickyLockPath m_lock;
    // The lock's road when it is no candidate of this fix; valid until the next fix.
    SGisObject m_lockObject{};
    SStickyPathInfo m_lockCandidate;

    int32_t m_lastMatchedIndex = 0;
    float m_routeDistance = 9999.0f;
    int32_t m_angleTolerance = kNoAngleTolerance;

    // End-node records of the evaluation, reused from road to road.
    SNodeFRT m_endNodes[2];
};
