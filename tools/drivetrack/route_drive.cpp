/*
 * Plans one route on a map folder and gathers what the drive along it needs. PlanRoute finds the
 * map's prefix, opens the engine, adds the snapped destination, plans from the car's position and
 * then has the simulation track made; each step builds on the one before. Everything returned is
 * copied into PlannedRoute, because the planner and its buffers end with the call. A step that
 * fails throws DriveError, and unwinding closes the engine.
 */
#include "tools/drivetrack/route_drive.h"

#include <filesystem>
#include <memory>

#include "foundation/geodesic.h"
#include "guidance/engine_map.h"
#include "guidance/route_ctrl.h"
#include "guidance/route_simulate.h"
#include "mapengine/map_engine.h"
#include "tools/drivetrack/track_layers.h"

namespace drivetrack_tool {

namespace {

namespace fs = std::filesystem;

constexpr char kHeaderSuffix[] = "SSC.hdr";
// The screen the application opens its map engine with; the drive draws nothing.
const SScreenCfg kEngineScreen{10, 10, 0, 0};

std::string PointText(tagPOINT p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// The map engine, its facade for guidance and the route control over it, kept together because
// each refers to the one before.
struct SPlanner {
    // Members are built in this order and destroyed in reverse, so each finds the one it refers to
    // alive; changing the order would break that.
    CMapEngine engine;
    CEngineMap map{engine};
    CRouteCtrl route{1};
    CRouteSimulate track{&route};

    SPlanner() { route.SetMapEngine(&map); }
    // The body runs before any member is destroyed, so the track and the engine are still whole
    // here. It also runs when OpenMap or a later step throws, as the planner is complete by then.
    ~SPlanner() {
        track.ReleaseBuffer();
        engine.Close();
    }
};

void OpenMap(SPlanner& planner, const std::string& folder) {
    const std::string prefix = MapPrefix(folder);
    if (planner.engine.Open(folder.c_str(), prefix.c_str(), "", &kEngineScreen, nullptr) != 1) {
        throw DriveError("the map in " + folder + " does not open (wrong keys or damaged files)");
    }
}

// The destination as a target of the plan, snapped onto its road as an added route node is; the
// snapped point.
tagPOINT AddDestination(SPlanner& planner, tagPOINT to) {
    SROUTINGNODE_DATA node{};
    if (!planner.engine.GetRoutingPoint(to, tagPOINT{0, 0}, &node.point)) {
        throw DriveError("the destination " + PointText(to) + " lies on no road of the map");
    }
    planner.route.AddRouteNode(-1, &node);
    return node.point.snapped;
}

// Plans from the car's position, which route control snaps onto its road as the start.
void PlanFromCar(SPlanner& planner, tagPOINT from, tagPOINT to) {
    planner.route.SetCarPosition(from);
    const int result = planner.route.MakeRouting(nullptr, 0, nullptr, 0);
    if (result == -3) {
        throw DriveError("the start " + PointText(from) + " lies on no road of the map");
    }
    // Besides the result 1, the first leg must exist, since PlanRoute dereferences it without a
    // further check.
    if (result != 1 || planner.route.GetNavigatorResult(0) == nullptr) {
        throw DriveError("no route from " + PointText(from) + " to " + PointText(to));
    }
}

// Walks the track's own cursor, which MoveFirst rewinds, and copies each record so that the list
// outlives the track's buffer.
std::vector<SCPS_BASE_RIPINFO> RecordsOf(CRouteSimulate& track) {
    std::vector<SCPS_BASE_RIPINFO> records;
    track.MoveFirst();
    for (uint32_t i = 0; i < track.GetRecordCount(); ++i, track.MoveNext()) {
        records.push_back(*track.GetRecord());
    }
    return records;
}

}  // namespace

std::string MapPrefix(const std::string& folder) {
    std::error_code error;
    // With the error code given, an unreadable folder does not throw a filesystem error here but
    // becomes a DriveError below.
    fs::directory_iterator files(folder, error);
    if (error) {
        throw DriveError("cannot read the map folder " + folder + ": " + error.message());
    }
    std::vector<std::string> prefixes;
    const std::string suffix = kHeaderSuffix;
    for (const fs::directory_entry& file : files) {
        const std::string name = file.path().filename().string();
        // "townSSC.hdr" gives the prefix "town"; a file named just "SSC.hdr" counts too, with an
        // empty prefix. The comparison minds letter case.
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            prefixes.push_back(name.substr(0, name.size() - suffix.size()));
        }
    }
    if (prefixes.size() != 1) {
        throw DriveError(folder +
                         (prefixes.empty() ? " holds no map (no *SSC.hdr)" : " holds more than one map"));
    }
    return prefixes[0];
}

PlannedRoute PlanRoute(const std::string& folder, tagPOINT from, tagPOINT to) {
    auto planner = std::make_unique<SPlanner>();
    OpenMap(*planner, folder);
    PlannedRoute route;
    route.destination = AddDestination(*planner, to);
    PlanFromCar(*planner, from, to);
    planner->track.MakeSimulateResult();
    if (planner->track.GetRecordCount() == 0) {
        throw DriveError("the route from " + PointText(from) + " to " + PointText(to) + " has no track");
    }
    route.track = RecordsOf(planner->track);
    const SRoutingPath& leg = *planner->route.GetNavigatorResult(0);
    // Reads the shapes of the leg's roads through the map, so it must come while the planner is
    // alive and the engine open.
    route.layers = TrackLayers(route.track, leg, planner->map);
    route.end = leg.end.snapped;
    // Sums the stretches between neighbouring records; a track of one record keeps 0 metres.
    for (std::size_t i = 1; i < route.track.size(); ++i) {
        route.metres += DistLoLa_WGS84_Haversine({route.track[i - 1].x, route.track[i - 1].y},
                                                 {route.track[i].x, route.track[i].y});
    }
    // Measured in a straight line to the snapped destination, not to the point asked for, so a
    // point well off its road does not count as a shortfall. With the limit of 5 m, 3 m is reached
    // and 12 m is not.
    route.metresShort = DistLoLa_WGS84_Haversine(route.end, route.destination);
    return route;
}

}  // namespace drivetrack_tool
