/*
 * Turns the shapes of the roads meeting at a node into a turn kind: none, straight, or a keep or
 * turn to one side. Ids are resolved through the map into points near the node, and the angles
 * between those points are measured and sorted into bands of heading change. The node queries
 * first choose a rule by the number of links and by whether the incoming road is listed among
 * them. Narrow forks are settled by the side on which the other branch lies, because the bands
 * alone would often call both branches straight. Without a map no node can be read, and the
 * decisions by id give none.
 */
#include "guidance/turn_direction.h"

#include <cstdlib>

#include "foundation/mstring.h"
#include "guidance/guidance_records.h"
#include "guidance/lanes.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/routing/route_search.h"

namespace {

// Shape point indices counted from the node: the general rules look two points along a road,
// the freeway and motorway rules one.
constexpr int kFar = 2;
constexpr int kNear = 1;
constexpr int kCompareNameUnits = 50;
constexpr int kSideRight = 1;
// Inner limits of the keep bands: heading changes below them go straight on.
constexpr int kOrdinaryKeepLimit = 30;
constexpr int kFreewayKeepLimit = 10;

// One band of heading changes (both signed ranges inclusive) and the kind it gives.
struct SHeadingBand {
    int lo1, hi1, lo2, hi2;
    uint8_t kind;
};

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The kind of a heading change d (positive to the left); keepLimit is the inner limit of the
// keep bands (30 ordinary, 10 freeway). The first band that lists d decides.
uint8_t KindOfHeadingChange(int d, int keepLimit) {
    // Each kind has two ranges because the difference of two headings is not reduced to one
    // circle: from 350 to 20 it is -330, which means the same as +30 and lands in the keep-left
    // row. The limits 45 and 315 stand in two rows, so each keep row must stay before its turn row
    // for them to remain keeps.
    const SHeadingBand bands[] = {
        {-45, -keepLimit, 315, 360 - keepLimit, kTurnKeepRight},
        {-170, -45, 190, 315, kTurnRight},
        {-(360 - keepLimit), -315, keepLimit, 45, kTurnKeepLeft},
        {-315, -190, 45, 170, kTurnLeft},
    };
    for (const SHeadingBand& band : bands) {
        if (InRange(d, band.lo1, band.hi1) || InRange(d, band.lo2, band.hi2)) {
            return band.kind;
        }
    }
    // Besides small bends, a near reversal (171 to 189 in either sign) matches no band and ends
    // here, so the bands do not report turning back as a turn.
    return kTurnStraight;
}

uint8_t PromoteKeepToTurn(uint8_t kind) {
    if (kind == kTurnKeepLeft) {
        return kTurnLeft;
    }
    return kind == kTurnKeepRight ? kTurnRight : kind;
}

// The side test of a fork: the other branch at px right of the route's branch p -> pb means the
// route keeps left.
uint8_t KeepBySide(const tagPOINT& p, const tagPOINT& pb, const tagPOINT& px) {
    return GetSubDirection(p, pb, px) == kSideRight ? kTurnKeepLeft : kTurnKeepRight;
}

bool HasLink(const S_NWNode& node, uint32_t road) {
    for (uint32_t i = 0; i < node.linkCount; ++i) {
        if (node.LinkRoad(i) == road) {
            return true;
        }
    }
    return false;
}

// The first usable link whose road is neither of the two; kNoTopologyId for none.
uint32_t OtherLink(const S_NWNode& node, uint32_t a, uint32_t b) {
    for (uint32_t i = 0; i < node.linkCount; ++i) {
        const uint32_t road = node.LinkRoad(i);
        if (road != a && road != b) {
            return road;
        }
    }
    return kNoTopologyId;
}

}  // namespace

// The smaller angle between two headings, 0 to 180: for 350 and 10 the raw difference 340 is
// folded to 20.
uint16_t GetAngleDifference(uint16_t a, uint16_t b) {
    const int d = std::abs(static_cast<int>(a) - static_cast<int>(b)) % 360;
    return static_cast<uint16_t>(d > 180 ? 360 - d : d);
}

// What the node decision reads once: the node, its position and which rule family applies.
struct CTurnDirection::SNodeView {
    S_NWNode node;
    tagPOINT p{};
    uint32_t a = kNoTopologyId;
    uint32_t b = kNoTopologyId;
    // Whether the node's own link list contains A. It decides how linkCount is read: with A
    // listed, one link is the way in; without it, the links are roads other than A.
    bool aUsable = false;
};

// Both pointers are kept as they are and the point is not copied, so they must stay valid for as
// long as directions are asked for.
void CTurnDirection::SetOwner(CRouteBase* owner, const tagPOINT* referencePoint) {
    m_owner = owner;
    m_referencePoint = referencePoint;
}

const CRouteBase& CTurnDirection::Base() const {
    static const CRouteBase withoutMap;
    return m_owner ? *m_owner : withoutMap;
}

int CTurnDirection::GetAngle(const tagPOINT& a, const tagPOINT& b) const {
    return Base().GetAngle(a, b);
}

int CTurnDirection::GetAngleS(const tagPOINT& a, const tagPOINT& b, const tagPOINT& c) const {
    // Without a reference point the middle point b takes its place.
    return Base().GetAngleS(m_referencePoint ? *m_referencePoint : b, a, b, c);
}

// Gives the i-th shape point of the road counted from the end at p, whichever way the shape is
// stored. With 5 points and p at the last one, i = 2 yields points[2] and i = 1 yields points[3].
// On failure it returns 0 and leaves *out untouched.
int CTurnDirection::GetNextNode(uint32_t road, const tagPOINT* p, tagPOINT* out, int i) const {
    IGuidanceMap* map = Map();
    unsigned short n = 0;
    const tagPOINT* points =
        map && p && road != kNoTopologyId ? map->GetSLineByID_StaticBuffer(road, &n) : nullptr;
    if (!points || n < 2) {
        return 0;
    }
    // An index beyond the shape falls back to the neighbouring point, so a road of two points
    // still answers a request for its second one with its far end.
    if (i < 0 || i >= n) {
        i = 1;
    }
    // The match is exact, and a p that is not the first point is taken to be the last one. Callers
    // therefore pass the node's own position.
    const bool fromFirst = points[0].x == p->x && points[0].y == p->y;
    *out = points[fromFirst ? i : n - 1 - i];
    return 1;
}

uint8_t CTurnDirection::GetTurnInstruction(const tagPOINT&, const tagPOINT& p2, const tagPOINT& p3,
                                           const tagPOINT& p4, uint8_t freeway) const {
    // Heading of p3 to p4 minus heading of p2 to p3. Both calls name the later point first, which
    // keeps the sign meaningful; swapping the arguments in one of them would shift the result by
    // half a circle.
    const int d = GetAngle(p4, p3) - GetAngle(p3, p2);
    return KindOfHeadingChange(d, freeway ? kFreewayKeepLimit : kOrdinaryKeepLimit);
}

uint8_t CTurnDirection::GetDirection(const tagPOINT& a, const tagPOINT& b, const tagPOINT& c) const {
    return GetTurnInstruction(OwnerPoint(), a, b, c, 0);
}

uint8_t CTurnDirection::GetInterFreewayDirection(const tagPOINT& a, const tagPOINT& b,
                                                 const tagPOINT& c) const {
    return GetTurnInstruction(OwnerPoint(), a, b, c, 1);
}

tagPOINT CTurnDirection::OwnerPoint() const {
    return m_referencePoint ? *m_referencePoint : tagPOINT{0, 0};
}

bool CTurnDirection::ReadNode(uint32_t node, S_NWNode* out) const {
    IGuidanceMap* map = Map();
    return map && node != kNoTopologyId && map->GetSNodeInfo_ByID(node, out);
}

bool CTurnDirection::PointOf(uint32_t road, const tagPOINT& p, int index, tagPOINT* out) const {
    return GetNextNode(road, &p, out, index) == 1;
}

// The plain band decision without a look at other branches, used wherever a special rule lacks
// data or does not apply. An unreadable shape of A or B gives none.
uint8_t CTurnDirection::DefaultDecision(const SNodeView& view, int index, int freeway) const {
    tagPOINT pa, pb;
    if (!PointOf(view.a, view.p, index, &pa) || !PointOf(view.b, view.p, index, &pb)) {
        return kTurnNone;
    }
    return freeway ? GetInterFreewayDirection(pa, view.p, pb) : GetDirection(pa, view.p, pb);
}

uint8_t CTurnDirection::GetDirection(uint32_t node, uint32_t a, uint32_t b, int freeway) const {
    SNodeView view;
    if (!ReadNode(node, &view.node)) {
        return kTurnNone;
    }
    view.p = view.node.Position();
    view.a = a;
    view.b = b;
    view.aUsable = HasLink(view.node, a);
    return freeway ? FreewayNodeDecision(view) : OrdinaryNodeDecision(view);
}

uint8_t CTurnDirection::OrdinaryNodeDecision(const SNodeView& view) const {
    const uint32_t n = view.node.linkCount;
    if (n == 1) {
        return kTurnNone;
    }
    if (n == 2 && view.aUsable) {
        return PlainJointDecision(view);
    }
    // Two links without A, or three with A, both leave two ways on: B and one other road.
    if ((n == 2 && !view.aUsable) || (n == 3 && view.aUsable)) {
        return OrdinarySplitDecision(view);
    }
    return CrossingDecision(view);
}

// Two roads joined end to end: only a real bend onto an ordinary road is a turn.
uint8_t CTurnDirection::PlainJointDecision(const SNodeView& view) const {
    const SRoadClass classB = ReadRoadClass(Map(), view.b);
    tagPOINT pa, pb;
    if (!classB.readable || classB.layer <= kLayerRamp || !PointOf(view.a, view.p, kFar, &pa) ||
        !PointOf(view.b, view.p, kFar, &pb)) {
        return kTurnNone;
    }
    const int s = GetAngleS(pb, view.p, pa);
    // An angle near 180 is a straight run and one up to 30 a fold back; neither is announced at a
    // joint.
    if (InRange(s, 145, 180) || s <= 30) {
        return kTurnNone;
    }
    // With no second branch to keep away from, a keep makes no sense here: a heading change of 40,
    // a keep by the bands, becomes a turn.
    return PromoteKeepToTurn(GetDirection(pa, view.p, pb));
}

// The road splits into B and one other road X.
uint8_t CTurnDirection::OrdinarySplitDecision(const SNodeView& view) const {
    IGuidanceMap* map = Map();
    const uint32_t x = OtherLink(view.node, view.a, view.b);
    const SRoadClass classB = ReadRoadClass(map, view.b);
    const SRoadClass classX = ReadRoadClass(map, x);
    if (!classB.readable || !classX.readable || classB.layer >= kLayerMinor || classX.layer >= kLayerMinor) {
        return classB.layer <= kLayerRamp ? kTurnNone : DefaultDecision(view, kFar, 0);
    }
    tagPOINT pa, pb, px;
    if (!PointOf(view.a, view.p, kFar, &pa) || !PointOf(view.b, view.p, kFar, &pb) ||
        !PointOf(x, view.p, kFar, &px)) {
        return kTurnNone;
    }
    const int s1 = GetAngleS(pa, view.p, pb);
    // Must precede the next test, whose range includes this one: the same name straight ahead
    // needs no instruction even if the other branch also runs nearly straight.
    if (InRange(s1, 171, 180) && SameRoadName(view.a, view.b)) {
        return kTurnNone;
    }
    if (InRange(s1, 151, 180)) {
        // B is nearly straight, so the driver needs help only if X is too. With B at 165 and X at
        // 160 the bands would say straight for both, while the side test tells them apart.
        return InRange(GetAngleS(pa, view.p, px), 151, 180) ? KeepBySide(view.p, pb, px) : kTurnNone;
    }
    // B bends moderately and X lies close beside it, so the side relative to X decides instead of
    // the sign of the bend.
    if (InRange(s1, 136, 150) && InRange(GetAngleS(pb, view.p, px), 1, 109)) {
        return KeepBySide(view.p, pb, px);
    }
    return GetDirection(pa, view.p, pb);
}

// A crossing: a slight bend off a road that another link continues almost straight is a keep.
uint8_t CTurnDirection::CrossingDecision(const SNodeView& view) const {
    tagPOINT pa, pb;
    if (!PointOf(view.a, view.p, kFar, &pa) || !PointOf(view.b, view.p, kFar, &pb)) {
        return kTurnNone;
    }
    const int s = GetAngleS(pa, view.p, pb);
    if (s <= 164) {
        for (uint32_t i = 0; i < view.node.linkCount; ++i) {
            const uint32_t x = view.node.LinkRoad(i);
            tagPOINT px;
            // The first link that continues A almost straight decides; links with unreadable
            // shapes are passed over.
            if (x == view.a || x == view.b || !PointOf(x, view.p, kFar, &px) ||
                !InRange(GetAngleS(pa, view.p, px), 165, 180)) {
                continue;
            }
            // At 161 to 164 the route barely leaves the straight road and gets a keep; at 140 it
            // gets a full turn, although the bands alone would make a heading change of 40 a keep.
            const bool slight = InRange(s, 161, 164);
            if (GetSubDirection(view.p, pb, px) == kSideRight) {
                return slight ? kTurnKeepLeft : kTurnLeft;
            }
            return slight ? kTurnKeepRight : kTurnRight;
        }
    }
    return GetDirection(pa, view.p, pb);
}

uint8_t CTurnDirection::FreewayNodeDecision(const SNodeView& view) const {
    const uint32_t n = view.node.linkCount;
    if (n == 1) {
        return DefaultDecision(view, kNear, 1);
    }
    if (n == 2 && view.aUsable) {
        return kTurnStraight;
    }
    if ((n == 2 && !view.aUsable) || (n == 3 && view.aUsable)) {
        return FreewaySplitDecision(view);
    }
    return DefaultDecision(view, kFar, 1);
}

// A freeway road splits into B and X: which branch the route keeps to.
uint8_t CTurnDirection::FreewaySplitDecision(const SNodeView& view) const {
    IGuidanceMap* map = Map();
    const uint32_t x = OtherLink(view.node, view.a, view.b);
    const SRoadClass classB = ReadRoadClass(map, view.b);
    const SRoadClass classX = ReadRoadClass(map, x);
    tagPOINT pb, px;
    if (!classB.readable || !classX.readable || classB.layer >= kLayerMinor ||
        !PointOf(view.b, view.p, kNear, &pb) || !PointOf(x, view.p, kNear, &px)) {
        return DefaultDecision(view, kNear, 1);
    }
    const int lb = classB.layer;
    if (classX.layer >= kLayerMinor || (lb != kLayerRamp && lb < classX.layer)) {
        return lb >= kLayerRamp ? DefaultDecision(view, kNear, 1) : GetInterFreewayDirection(pb, view.p, px);
    }
    // Branches more than 55 apart are told apart well enough by heading. Closer ones go by side,
    // since a branch bending by only 5 would count as straight in the bands.
    if (GetAngleS(pb, view.p, px) > 55) {
        return DefaultDecision(view, kNear, 1);
    }
    tagPOINT pa;
    // A serves only the straight-ahead test below, so an unreadable A still leaves the side of the
    // fork to answer with.
    if (!PointOf(view.a, view.p, kNear, &pa)) {
        return KeepBySide(view.p, pb, px);
    }
    if (GetAngleS(pb, view.p, pa) > 170 && lb > kLayerRamp) {
        // Two links here mean that A is not listed and both are branches. If X runs as straight as
        // B, "straight" would be ambiguous and the side test has to decide.
        const bool otherStraight = view.node.linkCount == 2 && InRange(GetAngleS(px, view.p, pa), 171, 180);
        if (!otherStraight) {
            return kTurnStraight;
        }
    }
    return KeepBySide(view.p, pb, px);
}

// Uses the map without a null check: call it only after a shape or node has been read through that
// map, as the split rule does. Names that agree in their first 50 units count as equal.
bool CTurnDirection::SameRoadName(uint32_t a, uint32_t b) const {
    IGuidanceMap* map = Map();
    SGisObject objectA{};
    SGisObject objectB{};
    map->GetSLineObjectByID(a, &objectA);
    map->GetSLineObjectByID(b, &objectB);
    return MStrNCmp(objectA.name, objectB.name, kCompareNameUnits) == 0;
}

uint8_t CTurnDirection::GetDirectionByMotorway(uint32_t node, uint32_t a, uint32_t b, int lane) const {
    S_NWNode view;
    // A node that lists A is refused, so the helpers below can take two links as exactly the two
    // branches.
    if (!ReadNode(node, &view) || HasLink(view, a)) {
        return kTurnNone;
    }
    if (lane == 0) {
        return MotorwayJunctionKind(view, a, b);
    }
    return lane == 1 ? MotorwayLaneHint(view, a, b) : kTurnNone;
}

// A split of a motorway or expressway into two roads of that same class is a junction.
uint8_t CTurnDirection::MotorwayJunctionKind(const S_NWNode& view, uint32_t a, uint32_t b) const {
    const uint32_t x = OtherLink(view, a, b);
    if (view.linkCount != 2 || x == kNoTopologyId) {
        return kTurnNone;
    }
    const int lb = ReadRoadClass(Map(), b).layer;
    const int lx = ReadRoadClass(Map(), x).layer;
    const tagPOINT p = view.Position();
    tagPOINT qa, qb;
    if (lb != lx || (lb != kLayerMotorway && lb != kLayerExpressway) || !PointOf(b, p, kNear, &qb) ||
        !PointOf(a, p, kNear, &qa)) {
        return kTurnNone;
    }
    // The side comes from B's bend against the arriving direction; X matters only through its
    // class.
    return GetSubDirection(qa, p, qb) == kSideRight ? kTurnKeepRight : kTurnKeepLeft;
}

// Which lane the route keeps to where the road splits without a junction.
uint8_t CTurnDirection::MotorwayLaneHint(const S_NWNode& view, uint32_t a, uint32_t b) const {
    if (view.linkCount == 3) {
        return kTurnStraight;
    }
    const uint32_t x = OtherLink(view, a, b);
    const tagPOINT p = view.Position();
    tagPOINT qb, qx;
    if (view.linkCount != 2 || x == kNoTopologyId || !PointOf(b, p, kNear, &qb) ||
        !PointOf(x, p, kNear, &qx)) {
        return kTurnNone;
    }
    // The line runs from B back to the node, opposite to the one in KeepBySide, so right and left
    // swap: X on the right of it lies left of the route, which keeps right.
    return GetSubDirection(qb, p, qx) == kSideRight ? kTurnKeepRight : kTurnKeepLeft;
}

// Returns 1 when no readable link other than a leaves within 60 degrees of the arriving heading.
// Arriving at 90, a link leaving at 140 gives 0, while one at 160 does not count as a
// continuation. A node with fewer than two links, or an unreadable a, gives 0.
int CTurnDirection::GetRoadShape(uint32_t node, uint32_t a) const {
    S_NWNode view;
    if (!ReadNode(node, &view) || view.linkCount <= 1) {
        return 0;
    }
    const tagPOINT p = view.Position();
    tagPOINT qa;
    if (!PointOf(a, p, kNear, &qa)) {
        return 0;
    }
    const uint16_t arriving = static_cast<uint16_t>(GetAngle(p, qa));
    for (uint32_t i = 0; i < view.linkCount; ++i) {
        const uint32_t x = view.LinkRoad(i);
        tagPOINT qx;
        if (x == a || !PointOf(x, p, kNear, &qx)) {
            continue;
        }
        if (GetAngleDifference(arriving, static_cast<uint16_t>(GetAngle(qx, p))) < 60) {
            return 0;
        }
    }
    return 1;
}

// Fills a with the node's position, b with the next point on the route's following road and c with
// the next point on the other branch. If the incoming road is one of the two links, c stays unset
// and the result is 0. After a 0 the outputs may be partly filled.
int CTurnDirection::GetSubNodeABC(const SRoutingResultRec* steps, int32_t count, int k, tagPOINT* a,
                                  tagPOINT* b, tagPOINT* c) const {
    *a = *b = *c = {-1, -1};
    S_NWNode view;
    if (!steps || k < 0 || k + 1 >= count || !ReadNode(steps[k].node, &view) || view.linkCount != 2) {
        return 0;
    }
    *a = view.Position();
    for (uint32_t i = 0; i < view.linkCount; ++i) {
        const uint32_t road = view.LinkRoad(i);
        if (road == steps[k + 1].road) {
            PointOf(road, *a, kNear, b);
        } else if (road != steps[k].road) {
            PointOf(road, *a, kNear, c);
        }
    }
    // -1 marks a point that was not found, so a coordinate of exactly -1 also counts as missing.
    const auto found = [](const tagPOINT& q) { return q.x != -1 && q.y != -1; };
    return found(*a) && found(*b) && found(*c) ? 1 : 0;
}

// Only the first link other than road is tried, and a failed lookup there ends with 0. The result
// is 1 with an empty name when every link is the given road.
int CTurnDirection::GetTheOtherRoadName(const S_NWNode* node, uint32_t road, unsigned short* name,
                                        int n) const {
    if (!name) {
        return 0;
    }
    if (n < 0) {
        n = 0;
    }
    // Written even for n = 0, and a second unit for n of 1 or more, so the buffer needs room for
    // one or two units respectively.
    name[0] = 0;
    if (n >= 1) {
        name[1] = 0;
    }
    if (!node || node->linkCount < 2) {
        return 0;
    }
    for (uint32_t i = 0; i < node->linkCount; ++i) {
        const uint32_t other = node->LinkRoad(i);
        if (other == road) {
            continue;
        }
        SGisObject object{};
        IGuidanceMap* map = Map();
        if (!map || !map->GetSLineObjectByID(other, &object)) {
            return 0;
        }
        MStrNCpy(name, object.name, n);
        return 1;
    }
    return 1;
}

// Applies the ordinary bands two points out at nodes of one to three links, skipping the fork,
// class and name rules; aUsable stays unset because the band decision does not read it.
uint8_t CTurnDirection::GetDirectionBySlowAndFast(uint32_t node, uint32_t a, uint32_t b) const {
    SNodeView view;
    if (!ReadNode(node, &view.node) || view.node.linkCount < 1 || view.node.linkCount > 3) {
        return kTurnNone;
    }
    view.p = view.node.Position();
    view.a = a;
    view.b = b;
    return DefaultDecision(view, kFar, 0);
}
