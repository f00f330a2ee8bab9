// Nearest points of roads: the nearest point of one line, the nearest road to a point and the
// position correction walk of the road snapping.
#include <algorithm>

#include "foundation/geodesic.h"
#include "foundation/geometry.h"
#include "foundation/mstring.h"
#include "mapengine/database/int32_clamp.h"
#include "mapengine/database/ss_core.h"

namespace {

// Distance that every real candidate beats (micro-degrees).
constexpr float kFarDistance = 9999999.0f;
// Half the side of the nearest-road query box (micro-degrees).
constexpr int64_t kNearestRoadReach = 10000;

tagXYZ ToXYZ(const tagPOINT& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), 0.0f};
}

// Truncation toward zero, held inside the 32-bit range.
int32_t TruncateToInt32(float value) {
    if (!(value > -2147483648.0f)) {
        return value != value ? 0 : INT32_MIN;
    }
    return value >= 2147483648.0f ? INT32_MAX : static_cast<int32_t>(value);
}

bool AxisMeets(int32_t value, int32_t low, int32_t high) {
    return low <= value && value <= high;
}

// Whether a line whose box lies off both axes of the query can still beat the best distance.
bool BoxCanBeatBest(const tagSBndBox& box, const tagPOINT& query, float best) {
    if (AxisMeets(query.x, box.left, box.right) || AxisMeets(query.y, box.top, box.bottom)) {
        return true;
    }
    const tagPOINT corners[4] = {
        {box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
    return std::any_of(std::begin(corners), std::end(corners),
                       [&](const tagPOINT& corner) { return Dist_2D(query, corner) <= best; });
}

// One-way roads are taken only in their direction: the query must lie beyond the other point as
// seen from the road's first point (code 1), or before it (code 2).
bool OneWayAllows(uint8_t code, const tagPOINT& first, const tagPOINT& query, const tagPOINT& other) {
    if (code == 0 || other.x == 0 || other.x == query.x) {
        return true;
    }
    const float queryToFirst = Dist_2D(query, first);
    const float otherToFirst = Dist_2D(other, first);
    if (code == 1) {
        return !(queryToFirst < otherToFirst);
    }
    if (code == 2) {
        return !(queryToFirst > otherToFirst);
    }
    return true;
}

// The smallest segment distance from query to the polyline (first segment wins ties); false for
// fewer than 2 points.
bool NearestSegment(const tagPOINT* points, unsigned int count, const tagPOINT& query, float* distance,
                    tagPOINT* nearest, uint32_t* segment) {
    const tagXYZ q = ToXYZ(query);
    bool found = false;
    for (unsigned int i = 0; i + 1 < count; ++i) {
        const tagXYZ a = ToXYZ(points[i]);
        const tagXYZ b = ToXYZ(points[i + 1]);
        float d = 0;
        tagXYZ foot{};
        Dist_PointToLine(&q, &a, &b, &d, &foot);
        if (!found || d < *distance) {
            found = true;
            *distance = d;
            *nearest = {TruncateToInt32(foot.x), TruncateToInt32(foot.y)};
            *segment = i;
        }
    }
    return found;
}

}  // namespace

int CSSCore::IsPntWithinLineSeg(const tagPOINT& p, const tagPOINT& a, const tagPOINT& b) {
    const float d = DistancePointLine_nosqrt(p.x, p.y, a.x, a.y, b.x, b.y);
    return d >= 0.0f && d <= 1.0f ? 1 : 0;
}

int CSSCore::GetNearestSLineSeg_ByID(const tagSLineElemHdr* hdr, const tagPOINT& point, tagPOINT* nearest,
                                     uint32_t* segment) {
    if (hdr->layer >= m_spatial[kCategoryLine].GetLayerCount()) {
        return 0;
    }
    unsigned short count = 0;
    const tagPOINT* points = StaticBuf_GetPntFromHdr_SLine(hdr, &count);
    const tagXYZ q = ToXYZ(point);
    float best = kFarDistance;
    tagXYZ bestPoint{};
    bool found = false;
    auto consider = [&](float d, const tagXYZ& candidate, uint32_t i) {
        if (d < best) {
            best = d;
            bestPoint = candidate;
            *segment = i;
            found = true;
        }
    };
    for (unsigned int i = 0; i + 1 < count; ++i) {
        const tagXYZ a = ToXYZ(points[i]);
        const tagXYZ b = ToXYZ(points[i + 1]);
        float d = 0;
        tagXYZ foot{};
        Dist_PointToLine(&q, &a, &b, &d, &foot);
        consider(d, foot, i);
        consider(Dist_3D(q, a), a, i);
        consider(Dist_3D(q, b), b, i);
    }
    if (found) {
        *nearest = {TruncateToInt32(bestPoint.x), TruncateToInt32(bestPoint.y)};
    }
    return found ? 1 : 0;
}

int CSSCore::GetNearestGisRoutableSLine_FromDB_ByGisXY(const tagPOINT& point, const tagPOINT& other,
                                                       SGisObject* obj, int highestLayer) {
    SNearestRoadContext context{};
    context.query = point;
    context.other = other;
    context.highestLayer = highestLayer;
    context.bestDistance = kFarDistance;
    CSSCoreAux walker(ICBTravHitOP::kNearestLine, &context, this);
    SSCSQUAREParam param{
        0,
        kCategoryLine,
        {ClampToInt32(point.x - kNearestRoadReach), ClampToInt32(point.y - kNearestRoadReach),
         ClampToInt32(point.x + kNearestRoadReach), ClampToInt32(point.y + kNearestRoadReach)},
        &walker};
    // Layers beyond the index hold nothing, so the walk stops at its last layer.
    const int64_t lastLayer =
        std::min<int64_t>({highestLayer, int64_t{GetTotalLyrNum(kCategoryLine)} - 1, UINT16_MAX});
    for (int64_t layer = 0; layer <= lastLayer; ++layer) {
        param.layer = static_cast<uint16_t>(layer);
        if (GetMapElementSquare(&param) != 1) {
            break;
        }
    }
    if (!context.found) {
        return 0;
    }
    const tagSLineElemHdr& road = context.best;
    obj->category = kCategoryLine;
    obj->uid = road.uid;
    obj->layer = road.layer;
    obj->layerPad = 0;
    obj->city = road.city;
    obj->town = road.town;
    obj->attributes[0] = 0;
    obj->attributes[1] = OneWayCode(road.attributes);
    obj->pointCount = context.pointCount;
    obj->box = road.box;
    obj->x = point.x;
    obj->y = point.y;
    obj->snappedX = context.nearest.x;
    obj->snappedY = context.nearest.y;
    obj->segment = context.segment;
    obj->distance = TruncateToInt32(context.bestDistance);
    return 1;
}

int CSSCore::GetNearestGisHighWay_FromDB_ByGisXY(const tagPOINT&, const tagPOINT&, SGisObject*, int) {
    return 0;
}

int CSSCoreAux::_cbfSLineNearestRetrieve(tagSLineElemHdr* hdr, void* context) {
    SNearestRoadContext& ctx = *static_cast<SNearestRoadContext*>(context);
    if (!BoxCanBeatBest(hdr->box, ctx.query, ctx.bestDistance)) {
        return 1;
    }
    unsigned short count = 0;
    const tagPOINT* points = m_core->StaticBuf_GetPntFromHdr_SLine(hdr, &count);
    if (count == 0 || !OneWayAllows(OneWayCode(hdr->attributes), points[0], ctx.query, ctx.other)) {
        return 1;
    }
    float distance = 0;
    tagPOINT nearest{};
    uint32_t segment = 0;
    if (NearestSegment(points, count, ctx.query, &distance, &nearest, &segment) &&
        !(distance > ctx.bestDistance)) {
        ctx.found = 1;
        ctx.bestDistance = distance;
        ctx.best = *hdr;
        ctx.nearest = nearest;
        ctx.segment = segment;
        ctx.pointCount = count;
    }
    return 1;
}

bool CSSCoreAux::PassesOneWayHeading(const tagSLineElemHdr& hdr, const SRoadCorrectionContext& ctx,
                                     uint32_t segment) {
    const uint8_t code = OneWayCode(hdr.attributes);
    if (!m_navi || !ctx.switches || !ctx.switches[0] || !ctx.switches[1] || code == 0 ||
        ctx.heading == SRoadCorrectionContext::kNoHeading) {
        return true;
    }
    const int angle =
        m_navi->GetAngle_WithModifyEarthRatio(m_core->GetSLine_SinglePoint_ByID(&hdr, segment + 1),
                                              m_core->GetSLine_SinglePoint_ByID(&hdr, segment));
    return m_navi->CheckOneway2(code, angle, static_cast<int>(ctx.heading)) != 0;
}

void CSSCoreAux::TakeCorrection(const tagSLineElemHdr& hdr, float distance, const tagPOINT& nearest,
                                uint32_t segment, SRoadCorrectionBest& best) {
    best.distance = distance;
    best.nearest = nearest;
    best.segment = segment;
    best.road = {};
    CSSCore::FillLineFields(hdr, &best.road);
    best.road.distance = TruncateToInt32(distance);
    best.road.segment = segment;
}

int CSSCoreAux::_cbfNoRouteGPSCorrection(tagSLineElemHdr* hdr, void* context) {
    SRoadCorrectionContext& ctx = *static_cast<SRoadCorrectionContext*>(context);
    tagPOINT nearest{};
    uint32_t segment = 0;
    if (!m_core->GetNearestSLineSeg_ByID(hdr, ctx.query, &nearest, &segment)) {
        return 1;
    }
    const float distance = DistLoLa_WGS84_Haversine(ctx.query, nearest);
    if (distance > ctx.maxDistance || !PassesOneWayHeading(*hdr, ctx, segment)) {
        return 1;
    }
    ctx.found = 1;
    if (distance < ctx.nearest.distance) {
        TakeCorrection(*hdr, distance, nearest, segment, ctx.nearest);
    }
    if (ctx.preferredName && ctx.preferredName[0] && distance < ctx.named.distance) {
        const unsigned short* name = m_core->StaticStr_LineName(hdr->nameOffset);
        if (name && MStrNCmp(name, ctx.preferredName, 2) == 0) {
            TakeCorrection(*hdr, distance, nearest, segment, ctx.named);
        }
    }
    return 1;
}
