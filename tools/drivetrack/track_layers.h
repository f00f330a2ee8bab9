#pragma once
// The line layer of the road under each stretch of a route's simulation track, found among the
// roads of the route by the middle of the stretch. Header-only, like the dense track, so that
// tests over the shared library can use it too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/gps_records.h"
#include "guidance/route_geometry.h"
#include "guidance/route_plan.h"
#include "mapengine/database/gis_object.h"

namespace drivetrack_tool {

// The layer of a stretch on none of the route's roads (they could not be read).
constexpr uint8_t kUnknownLayer = 0xFF;

namespace track_layers {

struct RouteRoad {
    std::vector<tagPOINT> points;
    uint8_t layer = kUnknownLayer;
};

// Every road of the leg once, with its shape and layer.
inline std::vector<RouteRoad> RoadsOf(const SRoutingPath& leg, IGuidanceMap& map) {
    std::vector<uint32_t> ids{leg.start.road, leg.end.road};
    for (const SRoutingResultRec& record : leg.records) {
        ids.push_back(record.road);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<RouteRoad> roads;
    for (const uint32_t id : ids) {
        unsigned short count = 0;
        const tagPOINT* points = id == kNoTopologyId ? nullptr : map.GetSLineByID_StaticBuffer(id, &count);
        if (points == nullptr || count < 2) {
            continue;
        }
        RouteRoad road;
        road.points.assign(points, points + count);  // the buffer is the next read's
        SGisObject object{};
        if (map.GetSLineObjectByID(id, &object)) {
            road.layer = object.layer;
            roads.push_back(std::move(road));
        }
    }
    return roads;
}

// The squared flat distance from p to the segment a-b, east distances shrunk by east.
inline double SquaredDistance(double px, double py, const tagPOINT& a, const tagPOINT& b, double east) {
    const double ax = a.x * east;
    const double bx = b.x * east;
    const double dx = bx - ax;
    const double dy = static_cast<double>(b.y) - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((px - ax) * dx + (py - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    const double ex = ax + t * dx - px;
    const double ey = a.y + t * dy - py;
    return ex * ex + ey * ey;
}

inline uint8_t LayerNearest(const std::vector<RouteRoad>& roads, const SCPS_BASE_RIPINFO& a,
                            const SCPS_BASE_RIPINFO& b) {
    const double east =
        std::cos((static_cast<double>(a.y) + b.y) / 2 * 1e-6 * 3.14159265358979323846 / 180.0);
    const double px = (static_cast<double>(a.x) + b.x) / 2 * east;
    const double py = (static_cast<double>(a.y) + b.y) / 2;
    double best = std::numeric_limits<double>::max();
    uint8_t layer = kUnknownLayer;
    for (const RouteRoad& road : roads) {
        for (std::size_t k = 1; k < road.points.size(); ++k) {
            const double d = SquaredDistance(px, py, road.points[k - 1], road.points[k], east);
            if (d < best) {
                best = d;
                layer = road.layer;
            }
        }
    }
    return layer;
}

}  // namespace track_layers

// layers[i]: the layer of the road from record i - 1 to record i of the leg's track; layers[0]
// that of the first stretch.
inline std::vector<uint8_t> TrackLayers(const std::vector<SCPS_BASE_RIPINFO>& track, const SRoutingPath& leg,
                                        IGuidanceMap& map) {
    const std::vector<track_layers::RouteRoad> roads = track_layers::RoadsOf(leg, map);
    std::vector<uint8_t> layers(track.size(), kUnknownLayer);
    for (std::size_t i = 1; i < track.size(); ++i) {
        layers[i] = track_layers::LayerNearest(roads, track[i - 1], track[i]);
    }
    if (layers.size() > 1) {
        layers[0] = layers[1];
    }
    return layers;
}

}  // namespace drivetrack_tool
