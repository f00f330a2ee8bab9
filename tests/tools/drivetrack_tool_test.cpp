// The drivetrack program run as a program on a small map: the fixes follow the planned route from
// the snapped start to the snapped destination, one every half second of a car that drives each
// road at the speed of its class, slows for the corner and stands at both ends, each fix with the
// heading of the way it was reached; a destination the route cannot reach is a failure that says
// how far short the route ends, unless accepted; every failure is one line, exit 1, and leaves the
// output file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/settings/system_param_runtime.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_key_file_writer.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/street_map_scene.h"
#include "tests/service/program_runner.h"
#include "tests/tools/file_size_limit.h"
#include "tools/drivetrack/road_speed_drive.h"

namespace {

using service_tests::ProgramResult;

constexpr int32_t kX = 116300000;
constexpr int32_t kY = 39900000;
constexpr int32_t kBlock = 4000;  // about 440 m north-south, 340 m east-west
constexpr uint8_t kResidentialLayer = 7;
constexpr uint8_t kMainRoadLayer = 3;
constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadiusMetres = 6371000.0;
const std::string kOld = "the track before\n";

tagPOINT At(double blocksEast, double blocksNorth) {
    return {kX + static_cast<int32_t>(blocksEast * kBlock), kY + static_cast<int32_t>(blocksNorth * kBlock)};
}

std::string Text(tagPOINT p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// A residential street two blocks north, a main road two blocks west from its north end, and a
// street two blocks east that joins neither.
fixtures::MapScene Streets() {
    fixtures::MapScene scene = fixtures::StreetMapScene(At(0, 0));
    const struct {
        uint8_t layer;
        std::vector<tagPOINT> shape;
    } roads[] = {
        {kResidentialLayer, {At(0, 0), At(0, 1), At(0, 2)}},
        {kMainRoadLayer, {At(0, 2), At(-1, 2), At(-2, 2)}},
        {kResidentialLayer, {At(2, 0), At(2, 1), At(2, 2)}},
    };
    for (const auto& r : roads) {
        fixtures::MapRoad road;
        road.layer = r.layer;
        road.name = "Street";
        road.points = r.shape;
        scene.roads.push_back(road);
    }
    return scene;
}

struct Fix {
    int32_t x;
    int32_t y;
    int heading;
};

Fix Place(int32_t x, int32_t y) {
    return {x, y, 0};
}

std::vector<Fix> ReadFixes(const std::string& path) {
    std::ifstream in(path);
    std::vector<Fix> fixes;
    Fix fix{};
    while (in >> fix.x >> fix.y >> fix.heading) {
        fixes.push_back(fix);
    }
    return fixes;
}

double Radians(int32_t microDegrees) {
    return microDegrees * 1e-6 * kPi / 180.0;
}

double Metres(const Fix& a, const Fix& b) {
    const double dLat = Radians(b.y - a.y);
    const double dLon = Radians(b.x - a.x);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(Radians(a.y)) *
                                                                   std::cos(Radians(b.y)) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadiusMetres * std::asin(std::sqrt(h));
}

// The direction from a to b in degrees counter-clockwise from north, 0 to 360.
double HeadingCounterClockwise(const Fix& a, const Fix& b) {
    const double east = (b.x - a.x) * std::cos(Radians(a.y));
    const double north = b.y - a.y;
    const double clockwise = std::atan2(east, north) * 180.0 / kPi;
    return std::fmod(720.0 - clockwise, 360.0);
}

double AngleBetween(double a, double b) {
    const double d = std::fabs(std::fmod(a - b + 720.0, 360.0));
    return std::min(d, 360.0 - d);
}

// km/h from fix a to fix b, half a second later, as the desktop host reckons it.
double Kmh(const Fix& a, const Fix& b) {
    return Metres(a, b) / drivetrack_tool::kFixSeconds * 3.6;
}

class DrivetrackTool : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new fixtures::ScratchDir;
        fixtures::WriteMapFolder(Streets(), s_dir->File("map"), fixtures::kMapTestKeys);
        fixtures::WriteMapKeyFile(s_dir->File("map.keys"), fixtures::kMapTestKeys);
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override { m_out = m_scratch.Write("track.txt", kOld); }

    // The program with the map, its keys and the output file; extra after them.
    ProgramResult Run(tagPOINT from, tagPOINT to, const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> args = {"--map",      s_dir->File("map"),
                                         "--key-file", s_dir->File("map.keys"),
                                         "--from",     Text(from),
                                         "--to",       Text(to),
                                         "--out",      m_out};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunProgram(args);
    }
    static ProgramResult RunProgram(const std::vector<std::string>& args) {
        return service_tests::RunProgram(DRIVETRACK_TOOL_PATH, args);
    }

    static fixtures::ScratchDir* s_dir;
    fixtures::ScratchDir m_scratch;
    std::string m_out;
};
fixtures::ScratchDir* DrivetrackTool::s_dir = nullptr;

TEST_F(DrivetrackTool, FixesFollowTheRouteAtTheSpeedsOfItsRoadsFromStandToStand) {
    // A quarter block up the north street, a little east of it, to a point beside the west street.
    const tagPOINT from{At(0, 0.25).x + 20, At(0, 0.25).y};
    const tagPOINT to{At(-1.5, 2).x, At(-1.5, 2).y - 20};
    const ProgramResult result = Run(from, to);
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<Fix> fixes = ReadFixes(m_out);
    ASSERT_GE(fixes.size(), 2u);
    EXPECT_EQ(result.out.rfind(std::to_string(fixes.size()) + " fixes written to " + m_out + ": ", 0), 0u)
        << result.out;

    // The route: 1.75 blocks north to the corner, then 1.5 blocks west.
    const Fix start = Place(kX, from.y);
    const Fix corner = Place(kX, At(0, 2).y);
    const Fix destination = Place(to.x, At(0, 2).y);
    EXPECT_LE(Metres(fixes.front(), start), 1.0) << "the start snapped onto the north street";
    EXPECT_LE(Metres(fixes.back(), destination), 1.0) << "the destination snapped onto the west street";
    EXPECT_LT(Kmh(fixes[0], fixes[1]), 10.0) << "pulling away";
    EXPECT_LT(Kmh(fixes[fixes.size() - 2], fixes.back()), 10.0) << "coming to a stand";
    const double residential = drivetrack_tool::ClassSpeedKmh(kResidentialLayer);
    const double mainRoad = drivetrack_tool::ClassSpeedKmh(kMainRoadLayer);
    ASSERT_LT(residential, mainRoad);
    double fastestNorth = 0;
    double fastestWest = 0;
    double slowestAtTheCorner = mainRoad;
    for (size_t i = 1; i < fixes.size(); ++i) {
        const double kmh = Kmh(fixes[i - 1], fixes[i]);
        const bool north = fixes[i].x == kX && fixes[i - 1].x == kX;
        ASSERT_LE(kmh, (north ? residential : mainRoad) + 1.5) << "fix " << i;
        (north ? fastestNorth : fastestWest) = std::max(north ? fastestNorth : fastestWest, kmh);
        if (Metres(fixes[i], corner) < 10.0) {
            slowestAtTheCorner = std::min(slowestAtTheCorner, kmh);
        }
        const bool west = fixes[i].y == corner.y && fixes[i - 1].y == corner.y;
        if (Metres(fixes[i - 1], fixes[i]) > 1.0 && (north || west)) {  // not across the corner
            EXPECT_LE(AngleBetween(fixes[i].heading, HeadingCounterClockwise(fixes[i - 1], fixes[i])), 1.0)
                << "fix " << i;
        }
    }
    EXPECT_GE(fastestNorth, residential - 1.5);
    EXPECT_GE(fastestWest, mainRoad - 1.5);
    EXPECT_LT(slowestAtTheCorner, 25.0) << "the car slows for the right-angled turn";
}

// The speeds stay below the limits the application's over-speed warning takes by default, so the
// warning fires only where a car is really too fast.
TEST(DrivetrackSpeeds, EveryRoadClassDrivesBelowItsDefaultSpeedLimit) {
    const SWendaxCfg_Runtime defaults;
    for (uint8_t layer = 0; layer < 10; ++layer) {
        SCOPED_TRACE(static_cast<int>(layer));
        const double limit = LayerSpeedLimit(defaults, layer);
        ASSERT_GT(limit, 0);
        EXPECT_LE(drivetrack_tool::ClassSpeedKmh(layer) + 3, limit) << "room for the rounding of positions";
    }
}

// A destination on a street the route cannot reach: the route search ends the route at the
// reached node nearest to it, which is no drive to the destination.
TEST_F(DrivetrackTool, ADestinationTheRouteCannotReachIsRefusedUnlessAccepted) {
    const tagPOINT onTheNorthStreet = At(0, 1);
    const tagPOINT onTheLoneStreet = At(2, 1);
    const std::string refused =
        "drivetrack: the destination " + Text(onTheLoneStreet) + " cannot be reached: the route of ";
    const ProgramResult result = Run(onTheNorthStreet, onTheLoneStreet);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err.rfind(refused, 0), 0u) << result.err;
    EXPECT_NE(result.err.find(" short of it, at "), std::string::npos) << result.err;
    EXPECT_EQ(result.err.substr(result.err.size() - 35), " (--accept-short writes it anyway)\n");
    EXPECT_EQ(fixtures::ScratchDir::Read(m_out), kOld);

    // From the lone street, nothing of the rest is reached either.
    const ProgramResult stuck = Run(onTheLoneStreet, onTheNorthStreet);
    EXPECT_EQ(stuck.exitStatus, 1);
    EXPECT_EQ(
        stuck.err.rfind("drivetrack: the destination " + Text(onTheNorthStreet) + " cannot be reached", 0),
        0u)
        << stuck.err;

    const ProgramResult accepted = Run(onTheNorthStreet, onTheLoneStreet, {"--accept-short"});
    EXPECT_EQ(accepted.exitStatus, 0) << accepted.err;
    EXPECT_EQ(accepted.err.rfind(refused, 0), 0u) << accepted.err;
    EXPECT_EQ(accepted.err.find("--accept-short"), std::string::npos) << accepted.err;
    const std::vector<Fix> fixes = ReadFixes(m_out);
    ASSERT_FALSE(fixes.empty());
    EXPECT_GT(Metres(fixes.back(), Place(onTheLoneStreet.x, onTheLoneStreet.y)), 300.0);
}

TEST_F(DrivetrackTool, AFullDiskNamesTheOutputAndTheReason) {
    ProgramResult result;
    {
        const tools_tests::FileSizeLimit full(100);
        result = Run(At(0, 0.25), At(-1.5, 2));
    }
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "drivetrack: cannot write " + m_out + ": File too large\n");
    EXPECT_EQ(fixtures::ScratchDir::Read(m_out), kOld);
    EXPECT_FALSE(std::filesystem::exists(m_out + ".tmp"));
}

TEST_F(DrivetrackTool, FailuresAreOneLineAndLeaveTheOutputAsItWas) {
    const std::string map = s_dir->File("map");
    const std::string keys = s_dir->File("map.keys");
    const std::string badKeys = m_scratch.Write("bad.keys", "not a key\n");
    std::filesystem::create_directory(m_scratch.File("empty"));
    const std::string empty = m_scratch.File("empty");
    const std::string from = Text(At(0, 0.5));
    const std::vector<std::string> route = {"--from", from, "--to", Text(At(-1, 2)), "--out", m_out};
    auto with = [&](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const struct {
        const char* title;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {"no map", with({"--key-file", keys}, route), "no --map given"},
        {"point without comma", with({"--map", map, "--key-file", keys, "--to", "12"}, route),
         "--to takes X,Y, not 12"},
        {"point not a number",
         with({"--map", map, "--key-file", keys}, {"--from", "1,2x", "--to", "1,2", "--out", m_out}),
         "--from Y is not an integer: 2x"},
        {"unknown option", with({"--map", map, "--key-file", keys, "--speed", "50"}, route),
         "unknown option --speed"},
        {"option without value", with({"--map", map, "--key-file", keys}, {"--out"}), "--out needs a value"},
        {"keys missing", with({"--map", map, "--key-file", keys + ".absent"}, route),
         "cannot read the map keys from " + keys + ".absent"},
        {"keys malformed", with({"--map", map, "--key-file", badKeys}, route),
         "cannot read the map keys from " + badKeys},
        {"no map in the folder", with({"--map", empty, "--key-file", keys}, route),
         empty + " holds no map (no *SSC.hdr)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const ProgramResult result = RunProgram(c.args);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.err, "drivetrack: " + c.message + "\n");
        EXPECT_EQ(fixtures::ScratchDir::Read(m_out), kOld);
    }
}

}  // namespace
