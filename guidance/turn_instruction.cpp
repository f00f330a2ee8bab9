/*
 * Adapts the shared leg guidance to maps that mark slow side carriageways by road form. The
 * constructor gives the base class a table of road forms and an inner route base whose map is a
 * wrapper. The inherited node decisions read roads through that wrapper, which fetches them from
 * the real owner's map and rebuilds them from their ends and look-ahead points. The overrides at
 * the end add the slow-carriageway rules and write into the guidance record.
 */
#include "guidance/turn_instruction.h"

#include <cmath>
#include <vector>

#include "guidance/route_plan.h"

namespace {

constexpr uint8_t kWholeFormElevated = 4;
constexpr uint8_t kWholeFormBridge = 5;
constexpr uint8_t kWholeFormTunnel = 6;
constexpr uint8_t kWholeFormRoundabout = 7;
constexpr uint8_t kWholeFormSurface = 8;
constexpr uint8_t kWholeFormTunnelRoad = 9;
constexpr uint8_t kWholeFormSlow = 18;
constexpr uint8_t kWholeFormRoundabout2 = 23;

constexpr int64_t kLookAhead = 450;  // planar micro-degree units along a road
constexpr uint32_t kShortAfterSlowMetres = 30;
constexpr int kLastSlowLayer = 7;

// entrySituation is indexed by the road form itself, and entryFirst to entryLast bound the forms 4
// to 9 that have an entry; 18 and 23 lie outside. Slots not set here stay zero.
SLegVocabulary GenericVocabulary() {
    SLegVocabulary v{};
    v.wholeFormByte = true;
    v.roundaboutForm = kWholeFormRoundabout;
    v.secondRoundaboutForm = kWholeFormRoundabout2;
    v.tunnelForm = kWholeFormTunnelRoad;
    v.entryFirst = kWholeFormElevated;
    v.entryLast = kWholeFormTunnelRoad;
    v.entrySituation[kWholeFormElevated] = kSituationElevated;
    v.entrySituation[kWholeFormBridge] = kSituationBridge;
    v.entrySituation[kWholeFormTunnel] = kSituationTunnelEntry;
    v.entrySituation[kWholeFormRoundabout] = kSituationEnterRoundabout;
    v.entrySituation[kWholeFormSurface] = kSituationSurface;
    v.entrySituation[kWholeFormTunnelRoad] = kSituationTunnel;
    v.doubleTurnMaxMetres = 200;
    v.doubleTurnNeedsSameName = true;
    v.mergeSameNameUTurns = false;
    v.dropShortConnectors = false;
    return v;
}

// Tests the layer only, both limits included; whether a road is the slow carriageway is decided by
// its form.
bool IsSlowLayer(int layer) {
    return layer >= kLayerOrdinaryFirst && layer <= kLastSlowLayer;
}

// The point kLookAhead units along the shape from its first point (points in walking order);
// the neighbouring point when the shape is shorter or has only two points.
tagPOINT PointAlong(const std::vector<tagPOINT>& points) {
    // Needs at least two points. Example: (0,0), (300,0), (300,400) walks 300 on the first
    // segment; the second, 400 long, passes 450, so rest is 150 and the result is (300,150).
    if (points.size() > 2) {
        int64_t walked = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const int64_t dx = static_cast<int64_t>(points[i + 1].x) - points[i].x;
            const int64_t dy = static_cast<int64_t>(points[i + 1].y) - points[i].y;
            const int64_t segment = static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
            if (segment > 0 && walked + segment >= kLookAhead) {
                const int64_t rest = kLookAhead - walked;
                return {static_cast<int32_t>(points[i].x + dx * rest / segment),
                        static_cast<int32_t>(points[i].y + dy * rest / segment)};
            }
            walked += segment;
        }
    }
    return points[1];
}

// The road seen from either end: end, its look-ahead point twice, the other end's look-ahead
// point twice, other end; shape points 1 and 2 counted from an end are then its look-ahead point.
std::vector<tagPOINT> SampledShape(const tagPOINT* points, unsigned short n) {
    std::vector<tagPOINT> shape(points, points + n);
    if (n <= 2) {
        return shape;
    }
    // Each point is found on the full shape, walking inwards from its own end. On a straight road
    // of 600 units they lie at 450 and 150, so they pass each other: the result serves for looking
    // from an end, not for measuring the road.
    const tagPOINT fromFirst = PointAlong(shape);
    const std::vector<tagPOINT> reversed(shape.rbegin(), shape.rend());
    const tagPOINT fromLast = PointAlong(reversed);
    return {shape.front(), fromFirst, fromFirst, fromLast, fromLast, shape.back()};
}

}  // namespace

// Forwards to the owner's map, handing out sampled road shapes.
class CRouteRst::CSampledRoadMap : public IGuidanceMap {
public:
    explicit CSampledRoadMap(const CRouteRst& generator) : m_generator(generator) {}

    // The result points into m_shape, so it holds only until the next call, which overwrites it.
    const tagPOINT* GetSLineByID_StaticBuffer(uint32_t road, unsigned short* count) override {
        IGuidanceMap* map = Owner();
        const tagPOINT* points = map ? map->GetSLineByID_StaticBuffer(road, count) : nullptr;
        if (!points || *count == 0) {
            *count = 0;
            return nullptr;
        }
        m_shape = SampledShape(points, *count);
        *count = static_cast<unsigned short>(m_shape.size());
        return m_shape.data();
    }
    int GetSLineObjectByID(uint32_t road, SGisObject* obj) override {
        IGuidanceMap* map = Owner();
        return map ? map->GetSLineObjectByID(road, obj) : 0;
    }
    int GetSNodeInfo_ByID(uint32_t node, S_NWNode* out) override {
        IGuidanceMap* map = Owner();
        return map ? map->GetSNodeInfo_ByID(node, out) : 0;
    }
    float GetEarthRatio(const tagPOINT& p) override {
        IGuidanceMap* map = Owner();
        return map ? map->GetEarthRatio(p) : 1.0f;
    }

private:
    IGuidanceMap* Owner() const {
        return m_generator.GetOwner() ? m_generator.GetOwner()->GetMapEngine() : nullptr;
    }

    // The type matters: GetOwner is not virtual, and through CRouteRst it gives the real owner.
    // Through CTurnDirection it would give the sampled view, and map reads would come back to this
    // wrapper without end.
    const CRouteRst& m_generator;
    std::vector<tagPOINT> m_shape;
};

CRouteRst::CRouteRst()
    : CLegGuidance(GenericVocabulary()), m_sampledMap(std::make_unique<CSampledRoadMap>(*this)) {
    // CTurnDirection gets the inner view as its owner, so its map reads arrive at the wrapper,
    // which asks for the real owner at each read.
    m_sampledView.SetMapEngine(m_sampledMap.get());
    CTurnDirection::SetOwner(&m_sampledView);
}

// Defined here because the unique_ptr needs the complete CSampledRoadMap to delete it.
CRouteRst::~CRouteRst() = default;

void CRouteRst::SetOwner(CRouteBase* owner, const tagPOINT* referencePoint) {
    m_owner = owner;
    CTurnDirection::SetOwner(&m_sampledView, referencePoint);
}

int CRouteRst::GetNextNode(uint32_t road, const tagPOINT* p, tagPOINT* out) const {
    // Point 1 of the sampled shape counted from p is its look-ahead point.
    return CTurnDirection::GetNextNode(road, p, out, 1);
}

uint8_t CRouteRst::GetDirection(uint32_t node, uint32_t a, uint32_t b, int freeway) const {
    S_NWNode view;
    IGuidanceMap* map = LegMap();
    if (freeway || !map || node == kNoTopologyId || !map->GetSNodeInfo_ByID(node, &view) ||
        view.linkCount != 1) {
        return CTurnDirection::GetDirection(node, a, b, freeway);
    }
    const tagPOINT p = view.Position();
    tagPOINT pa, pb;
    if (!GetNextNode(a, &p, &pa) || !GetNextNode(b, &p, &pb)) {
        return kTurnNone;
    }
    // The angle lies between the two roads, so 180 is straight on: 150 is a bend of 30 degrees and
    // gives no kind, while 100 goes to the three-point decision.
    const int s = GetAngleS(pa, p, pb);
    return s >= 110 && s <= 180 ? kTurnNone : GetDirection(pa, p, pb);
}

uint8_t CRouteRst::TurnKind(const SNodeRoads& roads, int freeway) const {
    return GetDirection(roads.node, roads.a, roads.b, freeway);
}

// Folds a full turn into keeping to the same side; every other result, 0 included, becomes
// straight ahead.
uint8_t CRouteRst::SlowCarriagewayKind(const SNodeRoads& roads) const {
    const uint8_t kind = GetDirectionBySlowAndFast(roads.node, roads.a, roads.b);
    if (kind == kTurnLeft || kind == kTurnKeepLeft) {
        return kTurnKeepLeft;
    }
    return kind == kTurnRight || kind == kTurnKeepRight ? kTurnKeepRight : kTurnStraight;
}

// Between a main carriageway and the slow carriageway beside it on the same ordinary layer.
bool CRouteRst::ApplyDataRules(const SRoutingPath& leg, const SNodeRoads& roads,
                               SRtPathNavInfo& record) const {
    const SRoadClass& a = roads.classA;
    const SRoadClass& b = roads.classB;
    const bool sameSlowLayer = IsSlowLayer(a.layer) && a.layer == b.layer;
    // Reads the situation of the step before, so that step must already be worked out; step 0 has
    // none.
    const bool justBackOnMain = roads.k >= 1 && leg.navInfo[roads.k - 1].situation == kSituationSlowToMain &&
                                leg.records[roads.k].length < kShortAfterSlowMetres;
    // Settled with the record left untouched. The first case needs a length below 30 metres: 29
    // qualifies, 30 does not.
    if ((sameSlowLayer && justBackOnMain) ||
        (sameSlowLayer && a.form == kWholeFormSlow && b.form == kWholeFormSlow)) {
        return true;
    }
    if (!sameSlowLayer || (a.form == kWholeFormSlow) == (b.form == kWholeFormSlow)) {
        return false;
    }
    const bool sameName = SameNameStart(roads.a, roads.b, false);
    // With different names, main to slow is handled as an ordinary turn, while slow to main
    // returns false below and stays undecided here.
    if (b.form == kWholeFormSlow && !sameName) {
        OrdinaryTurn(roads, record);
        return true;
    }
    if (!sameName) {
        return false;
    }
    record.situation = b.form == kWholeFormSlow ? kSituationMainToSlow : kSituationSlowToMain;
    record.guidance = SlowCarriagewayKind(roads);
    return true;
}

// A turn onto a slow carriageway is announced as keeping to that side onto it.
void CRouteRst::RefineOrdinaryTurn(const SNodeRoads& roads, SRtPathNavInfo& record) const {
    if (roads.classB.form != kWholeFormSlow || !IsSlowLayer(roads.classB.layer)) {
        return;
    }
    // The mask serves the comparison only: the assignments below replace the whole guidance value,
    // bits outside the mask included. Other kinds leave the record as it was.
    const uint8_t kind = record.guidance & kTurnKindMask;
    if (kind == kTurnLeft || kind == kTurnKeepLeft) {
        record.situation = kSituationMainToSlow;
        record.guidance = kTurnKeepLeft;
    } else if (kind == kTurnRight || kind == kTurnKeepRight) {
        record.situation = kSituationMainToSlow;
        record.guidance = kTurnKeepRight;
    }
}
