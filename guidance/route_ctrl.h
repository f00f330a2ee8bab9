#pragma once
// Route control: the one route planning control of the application. It holds the route plan
// (start, up to nine targets, one leg per target, routing choices, avoided roads), plans every
// leg that has no result through the map's route search, builds the turn instructions of the
// legs, keeps up to three alternatives for the first leg, and saves every change of the plan at
// once to the route node file. It also carries the little state route following keeps between
// fixes: car and GPS positions, the off-route watch and the stop-approach stage.
//
// Threads: planning (MakeRouting, SupersedeRouting) runs on the routing thread while the frame
// thread reads the plan. Planning works on a copy of the plan taken under the plan lock, searches
// without holding it, and swaps the new legs in under the lock when it ends; an edit the frame
// thread makes meanwhile wins, and the planned legs are dropped (the plan then still needs
// planning). Every operation takes the lock itself; a reader that keeps a leg or node pointer
// across calls holds LockPlan() for as long as it uses it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "guidance/route_geometry.h"
#include "guidance/route_plan.h"
#include "guidance/route_planning_map.h"

class CRouteRst;
class CRouteRstChina;

// What route following keeps between fixes.
struct SRouteWatch {
    uint32_t suspicionStart = 0;     // MGetTickCount ms when leaving the route was first suspected; 0 none
    uint32_t referenceDistance = 0;  // metres to the next turn at that time
    uint32_t referenceRoad = kNoTopologyId;
    uint8_t stopStage = 0;  // 0 none, 1 first approach prompt, 2 near approach prompt, 3 arrived
    uint32_t nextVoiceNode = kNoTopologyId;
};

// The weights handed to the route search.
struct SRoutingWeightSet {
    static constexpr int kPairs = 3;
    static constexpr int kWeights = 32;

    int32_t pairs[kPairs][2] = {{5, 7}, {20, 6}, {60, 3}};  // (distance, level limit)
    float weights[kWeights] = {999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f,
                               999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f,
                               999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f,
                               999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f};
    float limit = 0;
    uint8_t mode = 4;  // RoutingMode
};

// Layers that an avoid option weighs differently: group k belongs to avoid option k.
struct SSpecialLayerGroup {
    static constexpr uint8_t kNoLayer = 0xFF;
    uint8_t layers[4] = {kNoLayer, kNoLayer, kNoLayer, kNoLayer};  // indices below 32 take effect
    float weight = 999.0f;
};

class CRouteCtrl : public CRouteBase {
public:
    using StatusCallback = void (*)(int status, uint32_t context);
    using RouteFunction = int (*)(SRoutingPoint* from, SRoutingPoint* to, SRtParamIn* options, long context);
    static constexpr int kPresets = 16;
    static constexpr int kAlternatives = 3;

    explicit CRouteCtrl(int china);
    ~CRouteCtrl() override;
    CRouteCtrl(const CRouteCtrl&) = delete;
    CRouteCtrl& operator=(const CRouteCtrl&) = delete;

    void SetMapEngine(IRoutePlanningMap* map);
    IRoutePlanningMap* GetPlanningMap() const { return m_map; }

    // The lock behind every operation, for readers that hold leg or node pointers.
    std::unique_lock<std::recursive_mutex> LockPlan() const {
        return std::unique_lock<std::recursive_mutex>(m_lock);
    }

    // The route node file; a null path means the stored one (at most 511 units are kept).
    void SetFileName(const unsigned short* path);
    // 0 when the file is missing; 1 otherwise, with an empty plan when it is not a plan file.
    int LoadFromFile(const unsigned short* path);
    void WriteToFile(const unsigned short* path);
    void DeleteFile();

    // Nodes.
    // Each change of the nodes is saved into the route node file at once. A plan that cannot be
    // saved (a full disk) stays changed in memory while the file keeps the plan before it.
    // 1, or 0 when the plan could not be saved.
    int SetStartRouteNode(const SROUTINGNODE_DATA* node);
    // idx -1 appends, any other inserts first; with nine targets the last is dropped. Returns 0,
    // or -1 when the plan could not be saved.
    int AddRouteNode(int idx, const SROUTINGNODE_DATA* node);
    // kind 0: the start node and leg 0; kind 1: target idx.
    void DeleteRouteNode(unsigned char kind, int idx);
    void SwapPoint(int a, int b);
    void ClearStartNode();
    void ClearAllTargetNodes();
    void ClearAllNodes();
    void ClearResultPath();
    void ClearResultPath(int idx);
    static void ClearResultPath(SRoutingPath* leg) { leg->Clear(); }
    void ClearSupersedePath();
    void ClearAvoidList();
    void ClearTMCAvoidList();
    void ClearRtParam();
    void ClearAll();

    // Routing choices and avoided roads.
    void SetRouteParam_Avoid(unsigned char kind, uint32_t value);
    // The routing option: the preset whose weights planning uses (one it does not hold leaves the
    // weights as they are).
    void SetRouteParam_Preset(uint8_t preset);
    void SetRouteParam_ReRouting(uint32_t mode);
    bool AddToAvoidList(uint32_t road);
    bool AddToTMCAvoidList(uint32_t road);
    void AddAvoidByKM(unsigned int);
    void SetTMCFlag(uint32_t flag) { m_tmcFlag = flag; }
    SRoutingWeightSet& Preset(int k) { return m_presets[k]; }
    SSpecialLayerGroup& SpecialLayerGroup(int k) { return m_specialGroups[k]; }
    const SRoutingWeightSet& CurrentWeights() const { return m_weights; }
    // Chooses the weights for param and hands them to the search (the planning thread's).
    void SetRoutingWeight(const SRoutingParam* param);

    // Planning (routing thread).
    void SetStatusCallback(StatusCallback callback, uint32_t context);
    // The node the car drives toward on its matched road, or kNoHeadingNode; preset before planning.
    void SetRouteSearchNode(uint32_t node) { m_headingNode = node; }
    // Plans every leg without a result. 1 when a status callback was set (it got the status),
    // else the last search's result (-1 without map or targets, -3 when the start cannot be snapped).
    int MakeRouting(RouteFunction routeFn, long context, RoutingProgressCallback progress,
                    int deleteFailedTarget);
    // Alternatives for leg 0 with up to three of the n modes that differ from the current preset.
    int SupersedeRouting(const uint8_t* modes, int n);
    int PickupSepersedePath(int k);
    const SRoutingPath* GetSupersedePath(int k) const;
    uint8_t GetSupersedeMode(int k) const;

    // Reading the plan.
    SRoutingPath* GetNavigatorResult(int idx);
    int IsAnyRoutedPath() const;
    int IsRoutePlannerInNeed() const;
    uint32_t GetResultDist() const;
    int GetTargetCount() const;
    const SROUTINGNODE_DATA* GetTargetNode(int idx) const;
    const SROUTINGNODE_DATA* GetStartNode() const { return &m_plan.start; }
    int GetStartFlag() const;
    const SRoutingParam& GetRoutingParam() const { return m_plan.param; }
    const CAvoidList& GetAvoidList() const { return m_plan.avoid; }
    uint32_t GetRerouteMode() const;
    // Special-layer flag kind of leg 0; the leg argument is not used.
    uint32_t GetRouteRstAvoidStatus(int leg, unsigned char kind) const;
    void GetParticularLayerStatus(SRoutingPath* leg);
    // Builds the turn instructions of leg idx (every leg for -1) and resets the watch.
    void GetPathDirection(int idx);

    // Whether a road belongs to the route ahead.
    void SortRoutPathID(const SRoutingPath* legs, int n, const uint32_t* fromRoad);
    int IsPathIDInArray(uint32_t road, int rebuild, const uint32_t* fromRoad);

    // kind 0: 0 when the start node lies nearer than dist metres to point, else -1; other kinds:
    // the first target nearer than dist, else -1.
    int GetRouteNodeIndexByDist(unsigned char kind, const tagPOINT& point, uint32_t dist) const;
    // The heading of travel at shape vertex of road in path; defaultHeading when unknown.
    int GetPerfectForwardAngle(const SRoutingPath* path, uint32_t road, int vertex, int defaultHeading) const;

    // Shared with route following.
    void SetCarPosition(const tagPOINT& p);
    tagPOINT GetCarPosition() const;
    void SetGpsPosition(const tagPOINT& p);
    tagPOINT GetGpsPosition() const;
    // Planning resets the watch when it ends; its readers and writers hold LockPlan().
    SRouteWatch& Watch() { return m_watch; }

private:
    struct SRerouteState {
        uint32_t mode = 0;
        uint8_t counter = 0;
        uint32_t firstTime = 0;
    };
    struct SDraft;

    // Saves the plan into the route node file; false when it could not be written (the old file
    // stays). True without a file name.
    bool Save();
    void PlanEdited();
    void ResetWatch();
    void BuildGuidance(SRoutingPath* leg);
    // Hands status to the one-shot status callback (then 1), or returns withoutCallback.
    int ReportStatus(int status, int withoutCallback);
    void MergeAvoidPath(const CAvoidList& avoid);
    int PlanLegs(SDraft& draft, RouteFunction routeFn, long context, RoutingProgressCallback progress,
                 int deleteFailedTarget);
    bool ChooseStart(SDraft& draft);
    void ApplyRerouteRule(SDraft& draft);
    int SearchLeg(const SRoutingPoint& from, SRoutingPoint to, SRoutingPath* leg);
    void PutRoutingPath(const SRoutingResult* result, SRoutingPath* leg);
    void CommitDraft(SDraft& draft);

    IRoutePlanningMap* m_map = nullptr;
    mutable std::recursive_mutex m_lock;

    SRouteWatch m_watch;
    tagPOINT m_carPosition{};
    tagPOINT m_gpsPosition{};
    SRoutePlan m_plan;
    uint64_t m_planVersion = 0;  // grows with every edit of nodes or legs
    std::vector<unsigned short> m_filePath;

    std::unique_ptr<CRouteRst> m_routeRst;
    std::unique_ptr<CRouteRstChina> m_routeRstChina;
    uint32_t m_china;

    SRerouteState m_reroute;
    SRoutingWeightSet m_weights;
    SSpecialLayerGroup m_specialGroups[SRoutingPath::kSpecialLayerGroups];
    SRoutingWeightSet m_presets[kPresets];
    uint32_t m_presetCount = kPresets;

    // Search options and the merged avoid array, used by planning only.
    SRtParamIn m_searchOptions{};
    uint32_t m_headingNode = SRtParamIn::kNoHeadingNode;
    std::vector<uint32_t> m_mergedAvoid;
    uint32_t m_tmcFlag = 0;
    CAvoidList m_tmcAvoid;
    std::vector<uint32_t> m_sortedRoads;  // count + 1 entries once built

    uint8_t m_alternativeModes[4] = {};
    SRoutingPath m_alternatives[kAlternatives];

    StatusCallback m_statusCallback = nullptr;
    uint32_t m_statusContext = 0;
};

// Ascending order of unsigned 32-bit values, for qsort.
int pathid_compare(const void* a, const void* b);
