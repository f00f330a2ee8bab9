// The snapping entry of the road snapping: a position put onto the stored route near where the
// last snapping along it left off, or onto the nearest road around it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/geodesic.h"
#include "foundation/geometry.h"
#include "foundation/mstring.h"
#include "mapengine/database/int32_clamp.h"
#include "mapengine/database/map_header.h"
#include "mapengine/routing/road_snapping.h"

namespace {

// Route records looked at on either side of the one where snapping along the route left off.
constexpr int kRouteWindow = 10;
// Planar distance (micro-degrees) that every route road point nearer than it beats.
constexpr float kFarFromRoute = 999999.0f;
// From this speed (km/h) on, a heading is trusted to pass over one-way roads against it.
constexpr int kHeadingSpeed = 11;
// A route match is taken only within this share of the tolerance.
constexpr float kRouteShare = 0.9f;
// Micro-degrees of latitude per metre, on the sphere of the haversine distances.
constexpr double kMicroDegreesPerMetre = 180e6 / (3.14159265358979 * 6367000.0);
// Distance every road within the tolerance beats.
constexpr float kNoCorrection = std::numeric_limits<float>::max();

bool IsKnownHeading(int heading) {
    return 0 <= heading && heading < 360;
}

bool BoxHolds(const tagSBndBox& box, const tagPOINT& p) {
    return box.left <= p.x && p.x <= box.right && box.top <= p.y && p.y <= box.bottom;
}

// The route records to look at: ten on either side of the record where snapping left off, the
// whole route (but its first record, which is reached by no road) when it has not started.
void RouteWindow(const SRoutingResult& route, int* first, int* last) {
    const int resumeAt = gLastRedoRet;
    if (resumeAt <= 0) {
        *first = 1;
        *last = route.count - 1;
        return;
    }
    *first = std::max(1, resumeAt - kRouteWindow);
    *last = static_cast<int>(std::min<int64_t>(int64_t{resumeAt} + kRouteWindow, route.count)) - 1;
}

}  // namespace

tagSBndBox CNavi::BoxAround(const tagPOINT& a, const tagPOINT& b, float metres) {
    const double dy = std::max(0.0, static_cast<double>(metres)) * kMicroDegreesPerMetre;
    const double ratio = EarthRatioAt(a);
    // A micro-degree of longitude spans less ground than one of latitude away from the equator.
    const double dx = std::isfinite(ratio) && ratio > 1.0 ? dy * ratio : dy;
    // Past 2^32 micro-degrees every coordinate is covered; the sum then stays in 64 bits.
    const auto widen = [](int32_t value, double by) {
        return ClampToInt32(static_cast<int64_t>(value + std::clamp(by, -4.3e9, 4.3e9)));
    };
    return {widen(std::min(a.x, b.x), -dx), widen(std::min(a.y, b.y), -dy), widen(std::max(a.x, b.x), dx),
            widen(std::max(a.y, b.y), dy)};
}

int CNavi::SegmentHeading(const tagSLineElemHdr& hdr, uint32_t segment) {
    return GetAngle_WithModifyEarthRatio(m_core->GetSLine_SinglePoint_ByID(&hdr, segment + 1),
                                         m_core->GetSLine_SinglePoint_ByID(&hdr, segment));
}

bool CNavi::NearestOnRoute(const tagPOINT& p, const SRoutingResult& route, int heading, SRoadMatch* match) {
    if (!route.records) {
        return false;
    }
    int first = 0;
    int last = 0;
    RouteWindow(route, &first, &last);
    float best = kFarFromRoute;
    SRoadMatch candidate{};
    for (int i = first; i <= last; ++i) {
        candidate.record = i;
        if (!m_core->GetHdrByUID_SLine(route.records[i].road, &candidate.hdr) ||
            !m_core->GetNearestSLineSeg_ByID(&candidate.hdr, p, &candidate.point, &candidate.segment)) {
            continue;
        }
        const float distance = Dist_2D(p, candidate.point);
        if (!(distance < best)) {
            continue;
        }
        const uint8_t oneWay = OneWayCode(candidate.hdr.attributes);
        if (heading != SStickyRoadStut_V7::kNoHeading && oneWay != 0 &&
            !CheckOneway2(oneWay, SegmentHeading(candidate.hdr, candidate.segment), heading)) {
            continue;
        }
        best = distance;
        *match = candidate;
    }
    if (!(best < kFarFromRoute)) {
        return false;
    }
    gLastRedoRet = match->record;
    return true;
}

float CNavi::DistToRoutingPath(tagPOINT p, SRoutingResult* route) {
    SRoadMatch match{};
    if (!m_core || !route || !NearestOnRoute(p, *route, SStickyRoadStut_V7::kNoHeading, &match)) {
        return 0;
    }
    return DistLoLa_WGS84_Haversine(p, match.point);
}

bool CNavi::StickyRoad_V7_RoutingPath(const SStickyRoadStut_V7& request, SRoadMatch* match) {
    const bool trustHeading = request.speed >= kHeadingSpeed && IsKnownHeading(request.heading);
    return request.route &&
           NearestOnRoute(request.position, *request.route,
                          trustHeading ? request.heading : SStickyRoadStut_V7::kNoHeading, match) &&
           DistLoLa_WGS84_Haversine(request.position, match->point) < kRouteShare * request.tolerance;
}

bool CNavi::KeepsRouteMatch(const SStickyRoadStut_V7& request, const SRoadMatch& match) {
    if (IsKnownHeading(request.heading) &&
        !CheckLineAngle(SegmentHeading(match.hdr, match.segment), request.heading)) {
        return false;
    }
    const bool jumped =
        m_matches == 2 &&
        !BoxHolds(BoxAround(m_lastPoints[0], m_lastPoints[1], request.tolerance), match.point);
    m_repeat = jumped ? m_repeat + 1 : 0;
    return m_repeat <= 1;
}

bool CNavi::StickyRoad_V7_No_Routing(const SStickyRoadStut_V7& request, SRoadMatch* match) {
    const uint8_t switches[2] = {1, request.speed >= kHeadingSpeed};
    SRoadCorrectionContext context{};
    context.preferredName = m_name;
    context.switches = switches;
    context.query = request.position;
    context.heading = IsKnownHeading(request.heading) ? static_cast<uint32_t>(request.heading)
                                                      : SRoadCorrectionContext::kNoHeading;
    context.maxDistance = request.tolerance;
    context.nearest.distance = kNoCorrection;
    context.named.distance = kNoCorrection;
    CSSCoreAux walker(ICBTravHitOP::kNoRouteCorrection, &context, m_core, this);
    SSCSQUAREParam param{0, kCategoryLine, BoxAround(request.position, request.position, request.tolerance),
                         &walker};
    const SMmfFileHead* header = CMapHrdaya::m_psMapHrdaya;
    const int64_t highestRoadLayer = header ? static_cast<uint16_t>(header->HighestRoadLayer()) : 0;
    const int64_t lastLayer = std::min(highestRoadLayer, int64_t{m_core->GetTotalLyrNum(kCategoryLine)} - 1);
    for (int64_t layer = 0; layer <= lastLayer; ++layer) {
        param.layer = static_cast<uint16_t>(layer);
        if (m_core->GetMapElementSquare(&param) != 1) {
            break;
        }
    }
    if (!context.found) {
        return false;
    }
    const SRoadCorrectionBest& best =
        context.named.distance < kNoCorrection ? context.named : context.nearest;
    match->record = -1;
    match->hdr = {};
    SubsetSgo2Hdr_SLine(&match->hdr, &best.road);
    match->point = best.nearest;
    match->segment = best.segment;
    return true;
}

void CNavi::TakeMatch(const SRoadMatch& match, SStickyRoadStut_V7* request) {
    m_lastRoad = match.hdr.uid;
    m_lastPoints[1] = m_lastPoints[0];
    m_lastPoints[0] = match.point;
    m_matches = std::min(m_matches + 1, 2);
    const unsigned short* name = m_core->StaticStr_GetNameByUID_SLine(m_lastRoad);
    if (name) {
        MStrNCpy(m_name, name, kNameUnits - 1);
    } else {
        m_name[0] = 0;
    }
    request->road = m_lastRoad;
    request->matched = match.point;
    request->segment = match.segment;
    request->distance = DistLoLa_WGS84_Haversine(request->position, match.point);
    request->onRoute = match.record >= 0 ? 1 : 0;
}

int CNavi::StickyRoad_V7(SStickyRoadStut_V7* request) {
    if (!m_core || !request) {
        return 0;
    }
    SRoadMatch match{};
    const bool onRoute = StickyRoad_V7_RoutingPath(*request, &match) && KeepsRouteMatch(*request, match);
    if (!onRoute && !StickyRoad_V7_No_Routing(*request, &match)) {
        return 0;
    }
    TakeMatch(match, request);
    return 1;
}
