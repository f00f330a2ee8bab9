// Planning on the routing thread: the legs without a result are searched on a copy of the plan
// and swapped in when planning ends; the alternatives of the first leg likewise.
#include <algorithm>

#include "foundation/geodesic.h"
#include "foundation/tick_clock.h"
#include "guidance/route_ctrl.h"
#include "guidance/situation_rules.h"
#include "guidance/turn_instruction.h"
#include "mapengine/database/gis_object.h"

namespace {

// A coordinate of exactly 0 counts as unset, so a point on the equator or the zero meridian is
// taken as missing as well: {0, 51000000} fails the test.
bool BothNonZero(const tagPOINT& p) {
    return p.x != 0 && p.y != 0;
}

uint32_t WholeMetres(const tagPOINT& a, const tagPOINT& b) {
    return static_cast<uint32_t>(DistLoLa_WGS84_Haversine(a, b));
}

}  // namespace

// --- Planning -------------------------------------------------------------------------------------

struct CRouteCtrl::SDraft {
    SRoutePlan plan;
    // The value of m_planVersion when the plan was copied; CommitDraft swaps the results in only
    // if it has not changed since.
    uint64_t version = 0;
    tagPOINT car{};
    tagPOINT gps{};
    SRerouteState reroute;
};

namespace {
constexpr int kStartNotSnapped = -3;
constexpr uint32_t kLongLegMetres = 5000;
// One less than ten minutes in milliseconds, because the test is "greater than": 600000 ms after
// the first reroute is already outside the window.
constexpr uint32_t kRerouteWindowMs = 599999;
constexpr int32_t kLimitedSearchCost = 500;
}  // namespace

// A callback serves one report: ReportStatus clears it, so it has to be set again for the next
// planning that is to be reported.
void CRouteCtrl::SetStatusCallback(StatusCallback callback, uint32_t context) {
    auto lock = LockPlan();
    m_statusCallback = callback;
    m_statusContext = context;
}

// Takes the callback out under the lock and calls it after the release, so a callback that sets a
// next one does not see it wiped. Returns 1 once a callback was called, whatever the status, and
// withoutCallback otherwise.
int CRouteCtrl::ReportStatus(int status, int withoutCallback) {
    StatusCallback callback;
    uint32_t context;
    {
        auto lock = LockPlan();
        callback = m_statusCallback;
        context = m_statusContext;
        m_statusCallback = nullptr;
        m_statusContext = 0;
    }
    if (!callback) {
        return withoutCallback;
    }
    callback(status, context);
    return 1;
}

void CRouteCtrl::ResetWatch() {
    m_watch = SRouteWatch();
}

// Copies the plan under the lock, searches and builds guidance on the copy without it, then
// commits under the lock again. A failing leg does not discard the earlier ones: with legs 0 and 1
// found and leg 2 failing, both are committed and the failing result is reported.
int CRouteCtrl::MakeRouting(RouteFunction routeFn, long context, RoutingProgressCallback progress,
                            int deleteFailedTarget) {
    SDraft draft;
    {
        auto lock = LockPlan();
        ResetWatch();
        if (!m_map || m_plan.targetCount == 0) {
            // ReportStatus takes the lock itself and runs the callback unlocked, so this one is
            // given up first.
            lock.unlock();
            return ReportStatus(-1, -1);
        }
        draft.plan = m_plan;
        draft.version = m_planVersion;
        draft.car = m_carPosition;
        draft.gps = m_gpsPosition;
        draft.reroute = m_reroute;
        MergeAvoidPath(m_plan.avoid);
    }
    m_searchOptions.headingNode = m_headingNode;
    const int result = PlanLegs(draft, routeFn, context, progress, deleteFailedTarget);
    // The avoid list holds for this planning; it is taken out before either return below, so that
    // no later search finds the old pointer.
    m_searchOptions.avoidRoads = nullptr;
    m_searchOptions.avoidCount = 0;
    if (result == kStartNotSnapped) {
        return ReportStatus(kStartNotSnapped, -1);
    }
    for (SRoutingPath& leg : draft.plan.legs) {
        if (leg.HoldsResult()) {
            BuildGuidance(&leg);
        }
    }
    CommitDraft(draft);
    return ReportStatus(result, result);
}

// Searches the legs in order and stops at the first failure. Returns the last search's result, or
// -1 when no leg needed a search.
int CRouteCtrl::PlanLegs(SDraft& draft, RouteFunction routeFn, long context, RoutingProgressCallback progress,
                         int deleteFailedTarget) {
    int result = -1;
    for (int i = 0; i < draft.plan.targetCount; ++i) {
        SRoutingPath& leg = draft.plan.legs[i];
        if (leg.HoldsResult()) {
            continue;
        }
        // A leg 0 that already has a result keeps the start it was planned from.
        if (i == 0 && !ChooseStart(draft)) {
            return kStartNotSnapped;
        }
        SetRoutingWeight(&draft.plan.param);
        SRoutingPoint& from = i == 0 ? draft.plan.start.point : draft.plan.targets[i - 1].point;
        SRoutingPoint& to = draft.plan.targets[i].point;
        const uint32_t metres = WholeMetres(from.snapped, to.snapped);
        // Reset for each leg, so that a limit set for leg 0 does not carry over to the later ones.
        m_searchOptions.join = 0;
        m_searchOptions.joinCostLimit = 0;
        if (i == 0 && draft.reroute.mode == 1 && metres >= kLongLegMetres) {
            ApplyRerouteRule(draft);
        }
        // A leg of exactly 5000 m still goes to the map's own search. Either way the path is
        // fetched from m_map below, so routeFn has to leave its result there.
        if (routeFn && metres > kLongLegMetres) {
            result = routeFn(&from, &to, &m_searchOptions, context);
        } else {
            result = m_map->Dijkstra_Global(from, to, &m_searchOptions, progress);
        }
        if (result != 1) {
            if (deleteFailedTarget) {
                draft.plan.DeleteTarget(i);
            }
            break;
        }
        PutRoutingPath(m_map->GetRoutingResult(), &leg);
    }
    return result;
}

bool CRouteCtrl::ChooseStart(SDraft& draft) {
    SRoutingPoint& start = draft.plan.start.point;
    if (draft.plan.startFlag == 1 && BothNonZero(start.snapped)) {
        return true;
    }
    // Without a usable start set by flag, the car position goes before the GPS position; with
    // neither, GetRoutingPoint decides on {0, 0} whether planning can go on.
    const tagPOINT position = BothNonZero(draft.car)   ? draft.car
                              : BothNonZero(draft.gps) ? draft.gps
                                                       : tagPOINT{0, 0};
    SRoutingPoint snapped{};
    if (!m_map->GetRoutingPoint(position, tagPOINT{0, 0}, &snapped)) {
        return false;
    }
    start = snapped;
    return true;
}

// Within ten minutes of a first long reroute the next one is searched limited too; the one after
// that runs without limit and starts the count again.
void CRouteCtrl::ApplyRerouteRule(SDraft& draft) {
    // The first call stores the time and sets the counter to 1, a second within the window sets it
    // to 2, both limited. A third finds 2, resets and returns before the limit is set, so a fourth
    // acts as a first. The unsigned difference stays right when the tick count wraps.
    SRerouteState& reroute = draft.reroute;
    const uint32_t now = MGetTickCount();
    if (reroute.counter == 0) {
        reroute.firstTime = now;
    } else if (now - reroute.firstTime > kRerouteWindowMs || reroute.counter > 1) {
        reroute.counter = 0;
        reroute.firstTime = 0;
        return;
    }
    m_searchOptions.join = 1;
    m_searchOptions.joinCostLimit = kLimitedSearchCost;
    ++reroute.counter;
}

// Copies the search result into leg. The first record's value is 0; the second's becomes the
// distance from the start point to the first crossing and the last's that from the last crossing
// to the end point (for two records: between the two points along their road).
void CRouteCtrl::PutRoutingPath(const SRoutingResult* result, SRoutingPath* leg) {
    // Cleared before the checks, so that a missing result leaves the leg empty rather than with
    // its old path.
    leg->Clear();
    if (!result || !result->records || result->count <= 0) {
        return;
    }
    const int32_t n = result->count;
    leg->records.assign(result->records, result->records + n);
    leg->start = result->start;
    leg->end = result->end;
    leg->searchOptions = result->params;
    // The list belongs to the search that has just ended, while the leg is kept longer, so the leg
    // must not hold on to the pointer.
    leg->searchOptions.avoidRoads = nullptr;
    // One entry per record: navInfo[k] describes records[k], which the route lists rely on.
    leg->navInfo.assign(n, SRtPathNavInfo{});
    std::vector<SRoutingResultRec>& records = leg->records;
    records[0].length = 0;
    if (n < 2) {
        return;
    }
    records[1].length = 0;
    tagPOINT node{};
    if (n == 2) {
        if (ReadNodePosition(m_map, records[1].node, &node)) {
            records[1].length = GetDistanceInSamePath(m_map, records[1].road, node, leg->start.snapped,
                                                      leg->end.snapped, static_cast<int>(leg->start.segment),
                                                      static_cast<int>(leg->end.segment));
        }
        return;
    }
    // A record's node is where its road is left, so the last road is entered at the node of record
    // n - 2. With four records, records 1 and 3 are measured here and record 2 keeps the length
    // from the search.
    if (ReadNodePosition(m_map, records[1].node, &node)) {
        records[1].length = GetDistanceNextCrossing(leg->start.snapped, records[1].road, node,
                                                    static_cast<int>(leg->start.segment), m_map);
    }
    records[n - 1].length = 0;
    if (ReadNodePosition(m_map, records[n - 2].node, &node)) {
        records[n - 1].length = GetDistanceNextCrossing(leg->end.snapped, records[n - 1].road, node,
                                                        static_cast<int>(leg->end.segment), m_map);
    }
}

void CRouteCtrl::CommitDraft(SDraft& draft) {
    auto lock = LockPlan();
    // The counters are kept even if the draft is dropped, since the search did take place. The
    // mode is reset just on a commit, so a dropped reroute still counts as one when it is planned
    // again.
    m_reroute.counter = draft.reroute.counter;
    m_reroute.firstTime = draft.reroute.firstTime;
    if (draft.version != m_planVersion) {
        return;  // the plan was edited meanwhile: that edit wins and the plan is planned again
    }
    m_plan.start = draft.plan.start;
    m_plan.targetCount = draft.plan.targetCount;
    std::copy(std::begin(draft.plan.targets), std::end(draft.plan.targets), std::begin(m_plan.targets));
    m_plan.legs = std::move(draft.plan.legs);
    PlanEdited();
    ResetWatch();
    m_reroute.mode = 0;
    Save();
}

void CRouteCtrl::BuildGuidance(SRoutingPath* leg) {
    if (m_china) {
        m_routeRstChina->GetPathDirection(leg);
    } else {
        m_routeRst->GetPathDirection(leg);
    }
    GetParticularLayerStatus(leg);
}

// An idx of -1 rebuilds each leg that has a result. This works on the plan itself and so holds the
// lock throughout, whereas MakeRouting builds on its draft.
void CRouteCtrl::GetPathDirection(int idx) {
    auto lock = LockPlan();
    ResetWatch();
    for (int i = 0; i < kMaxRouteTargets; ++i) {
        if ((idx == -1 || idx == i) && m_plan.legs[i].HoldsResult()) {
            BuildGuidance(&m_plan.legs[i]);
        }
    }
}

void CRouteCtrl::GetParticularLayerStatus(SRoutingPath* leg) {
    if (!m_map) {
        return;
    }
    SGisObject road;
    for (const SRoutingResultRec& rec : leg->records) {
        if (!m_map->GetSLineObjectByID(rec.road, &road)) {
            continue;
        }
        for (int k = 0; k < SRoutingPath::kSpecialLayerGroups; ++k) {
            const uint8_t* layers = m_specialGroups[k].layers;
            // The second test keeps a road whose layer is kNoLayer from matching a group slot that
            // holds the same value.
            if (std::find(layers, layers + 4, road.layer) != layers + 4 &&
                road.layer != SSpecialLayerGroup::kNoLayer) {
                leg->specialLayers[k] = 1;
            }
        }
    }
}

// --- Alternatives ---------------------------------------------------------------------------------

int CRouteCtrl::SupersedeRouting(const uint8_t* modes, int n) {
    if (!m_map) {
        return -1;
    }
    SRoutingPoint start;
    SRoutingPoint end;
    uint64_t version;
    {
        auto lock = LockPlan();
        ClearSupersedePath();
        std::fill(std::begin(m_alternativeModes), std::end(m_alternativeModes), 0);
        // Keeps the first modes that differ from the current preset, in the caller's order: with
        // preset 2 and room for two, {1, 2, 3} becomes 1 and 3.
        for (int i = 0, kept = 0; i < n && kept < kAlternatives; ++i) {
            if (modes[i] != m_plan.param.presetIndex) {
                m_alternativeModes[kept++] = modes[i];
            }
        }
        if (m_plan.legs[0].Count() == 0) {
            return -1;
        }
        version = m_planVersion;
        start = m_plan.legs[0].start;
        end = m_plan.legs[0].end;
        MergeAvoidPath(m_plan.avoid);
    }
    m_searchOptions.reserved = 0;
    m_searchOptions.join = 0;
    m_searchOptions.joinCostLimit = 0;
    // Filled while the plan is unlocked; m_alternatives is touched again only under the second
    // lock.
    SRoutingPath found[kAlternatives];
    int result = -1;
    for (int k = 0; k < kAlternatives; ++k) {
        SRoutingParam param{};
        param.presetIndex = m_alternativeModes[k];
        SetRoutingWeight(&param);
        SRoutingPoint to = end;
        result = m_map->Dijkstra_Global(start, to, &m_searchOptions, nullptr);
        if (result == 1) {
            PutRoutingPath(m_map->GetRoutingResult(), &found[k]);
            if (found[k].HoldsResult()) {
                BuildGuidance(&found[k]);
            }
        }
    }
    m_searchOptions.avoidRoads = nullptr;
    m_searchOptions.avoidCount = 0;
    auto lock = LockPlan();
    if (version == m_planVersion) {  // alternatives of a leg 0 that has since changed are dropped
        std::move(std::begin(found), std::end(found), std::begin(m_alternatives));
    }
    return result;
}

int CRouteCtrl::PickupSepersedePath(int k) {
    auto lock = LockPlan();
    if (k < 0 || k >= kAlternatives || m_alternatives[k].Count() == 0) {
        return 0;
    }
    // Copied, not moved, so the alternative can still be read or picked again.
    m_plan.legs[0] = m_alternatives[k];
    std::fill(std::begin(m_plan.legs[0].specialLayers), std::end(m_plan.legs[0].specialLayers), 0);
    // The preset changes along with the leg, so that the plan names the mode its first leg was
    // searched with.
    m_plan.param.presetIndex = m_alternativeModes[k];
    std::fill(std::begin(m_plan.param.avoid), std::end(m_plan.param.avoid), 0);
    PlanEdited();
    Save();
    return 1;
}

// The pointer leads into m_alternatives and is handed out without the lock; the next
// SupersedeRouting changes what it shows.
const SRoutingPath* CRouteCtrl::GetSupersedePath(int k) const {
    return k >= 0 && k < kAlternatives ? &m_alternatives[k] : nullptr;
}

uint8_t CRouteCtrl::GetSupersedeMode(int k) const {
    return k >= 0 && k < kAlternatives ? m_alternativeModes[k] : 0;
}
