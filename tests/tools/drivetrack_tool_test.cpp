// The drivetrack program run as a program on a small map: the fixes follow the planned route from
// the snapped start to the snapped destination, one every spacing along it, each with the heading
// of the street it lies on; every failure is one line, exit 1, and leaves the output
// file as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_key_file_writer.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/street_map_scene.h"
#include "tests/service/program_runner.h"

namespace {

using service_tests::ProgramResult;

constexpr int32_t kX = 116300000;
constexpr int32_t kY = 39900000;
constexpr int32_t kBlock = 4000;  // about 440 m north-south, 340 m east-west
constexpr uint8_t kOrdinaryLayer = 3;
constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadiusMetres = 6371000.0;
const std::string kOld = "the track before\n";

tagPOINT At(double blocksEast, double blocksNorth) {
    return {kX + static_cast<int32_t>(blocksEast * kBlock), kY + static_cast<int32_t>(blocksNorth * kBlock)};
}

std::string Text(tagPOINT p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// A street two blocks north and a street two blocks west from its north end.
fixtures::MapScene Streets() {
    fixtures::MapScene scene = fixtures::StreetMapScene(At(0, 0));
    const std::vector<std::vector<tagPOINT>> shapes = {{At(0, 0), At(0, 1), At(0, 2)},
                                                       {At(0, 2), At(-1, 2), At(-2, 2)}};
    for (const std::vector<tagPOINT>& shape : shapes) {
        fixtures::MapRoad road;
        road.layer = kOrdinaryLayer;
        road.name = "Street";
        road.points = shape;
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

TEST_F(DrivetrackTool, FixesFollowTheRouteOneSpacingApartWithTheHeadingsOfTheirStreets) {
    // A quarter block up the north street, a little east of it, to a point beside the west street.
    const tagPOINT from{At(0, 0.25).x + 20, At(0, 0.25).y};
    const tagPOINT to{At(-1.5, 2).x, At(-1.5, 2).y - 20};
    for (double spacing : {15.0, 40.0}) {
        SCOPED_TRACE(spacing);
        const ProgramResult result = Run(from, to, {"--spacing", std::to_string(spacing)});
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const std::vector<Fix> fixes = ReadFixes(m_out);
        ASSERT_GE(fixes.size(), 2u);
        EXPECT_EQ(result.out, std::to_string(fixes.size()) + " fixes written to " + m_out + "\n");

        // The route: 1.75 blocks north to the corner, then 1.5 blocks west.
        const Fix start = Place(kX, from.y);
        const Fix corner = Place(kX, At(0, 2).y);
        const Fix destination = Place(to.x, At(0, 2).y);
        const double route = Metres(start, corner) + Metres(corner, destination);
        EXPECT_LE(Metres(fixes.front(), start), 1.0) << "the start snapped onto the north street";
        EXPECT_LE(Metres(fixes.back(), destination), 1.0) << "the destination snapped onto the west street";
        EXPECT_NEAR(static_cast<double>(fixes.size()), route / spacing + 1, 1.0);
        // A steady drive: fix i lies i spacings along the route, on the north street heading north
        // or on the west street heading west; the last one at most a spacing after the one before.
        for (size_t i = 0; i + 1 < fixes.size(); ++i) {
            const bool onNorthStreet = fixes[i].x == kX && fixes[i].y < corner.y;
            const double along =
                onNorthStreet ? Metres(start, fixes[i]) : Metres(start, corner) + Metres(corner, fixes[i]);
            // Half a metre, and a thousandth for this test's own earth radius.
            EXPECT_NEAR(along, i * spacing, 0.5 + along / 1000) << "fix " << i;
            EXPECT_EQ(fixes[i].heading, onNorthStreet ? 0 : 90) << "fix " << i;
            if (!onNorthStreet) {
                EXPECT_NEAR(fixes[i].y, corner.y, 1) << "fix " << i;
            }
        }
        EXPECT_LE(Metres(fixes[fixes.size() - 2], fixes.back()), spacing + 0.5);
    }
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
        {"spacing zero", with({"--map", map, "--key-file", keys, "--spacing", "0"}, route),
         "--spacing takes metres from 1 to 1000, not 0"},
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
