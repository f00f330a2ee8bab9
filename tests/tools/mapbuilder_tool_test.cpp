// The mapbuilder program run as a program: one-line errors with a non-zero exit, the help text,
// the progress line and --quiet, a failed write that leaves no folder and keeps the previous one,
// the key file of each map's fresh key set, and a small extract that becomes a folder the map
// engine opens with a given key set, with a summary of what was left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "mapbuilder/map_builder_scene_text.h"
#include "mapbuilder/map_key_file_writer.h"
#include "mapengine/database/map_key_file.h"
#include "mapengine/database/rijndael.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/service/program_runner.h"
#include "tests/tools/file_size_limit.h"

namespace {

using service_tests::ProgramResult;

std::string Node(int id, double lon, double lat, const std::string& tags = "") {
    return "<node id=\"" + std::to_string(id) + "\" version=\"1\" lat=\"" + std::to_string(lat) +
           "\" lon=\"" + std::to_string(lon) + "\">" + tags + "</node>\n";
}

std::string Tag(const std::string& k, const std::string& v) {
    return "<tag k=\"" + k + "\" v=\"" + v + "\"/>";
}

std::string Osm(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"test\">\n" + body +
           "</osm>\n";
}

// Two named residential streets meeting at node 2, a cafe beside them and a street closed to
// cars, at longitude lon.
std::string Streets(double lon) {
    std::string body = Node(1, lon, 37.800) + Node(2, lon + 0.001, 37.800) + Node(3, lon + 0.001, 37.801);
    body += Node(4, lon + 0.0005, 37.8002, Tag("amenity", "cafe") + Tag("name", "Corner"));
    body += "<way id=\"10\" version=\"1\"><nd ref=\"1\"/><nd ref=\"2\"/>" + Tag("highway", "residential") +
            Tag("name", "First Street") + "</way>\n";
    body += "<way id=\"11\" version=\"1\"><nd ref=\"2\"/><nd ref=\"3\"/>" + Tag("highway", "residential") +
            Tag("name", "Second Street") + "</way>\n";
    body += Node(5, lon + 0.002, 37.800) + Node(6, lon + 0.002, 37.801);
    body += "<way id=\"12\" version=\"1\"><nd ref=\"5\"/><nd ref=\"6\"/>" + Tag("highway", "residential") +
            Tag("access", "no") + "</way>\n";
    return Osm(body);
}

// West of Greenwich, as the extracts of Oakland are; --offset moves it into the map's range.
constexpr double kWestLongitude = -122.280;
const std::string kOffset = "180000000,0";

// A road of town 64: its map files are written, then its keyword trie, which holds towns up to
// 63, fails half-way through the folder.
const char kUnstorableScene[] =
    "line-layer name=Road\n"
    "city name=C at=116000000,39000000\n"
    "road layer=0 name=Main town=64 points=116000000,39000000;116001000,39000000\n";
const char kGoodScene[] =
    "line-layer name=Road\n"
    "road layer=0 name=Main points=116000000,39000000;116001000,39000000\n";

class MapbuilderTool : public testing::Test {
protected:
    ProgramResult Run(const std::vector<std::string>& args) const {
        return service_tests::RunProgram(MAPBUILDER_TOOL_PATH, args);
    }
    std::string Path(const std::string& name) const { return m_dir.File(name); }
    // The key file the runs that are not about keys write.
    std::string Keys() const { return Path("map.keys"); }
    std::string Dir() const { return std::filesystem::path(Path("")).parent_path().string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        return m_dir.Write(name, bytes);
    }

    // The names in the scratch folder, to see that nothing was left beside a folder.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Every file of a folder with its content.
    static std::map<std::string, std::string> Content(const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            files[entry.path().filename().string()] = fixtures::ScratchDir::Read(entry.path().string());
        }
        return files;
    }

private:
    fixtures::ScratchDir m_dir;
};

struct ErrorCase {
    const char* title;
    std::vector<std::string> args;  // "@" stands for the scratch folder
    int exitStatus;
    std::string message;  // the first line on standard error, "@" for the scratch folder
};

std::string Expand(std::string text, const std::string& dir) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + dir.size())) {
        text.replace(at, 1, dir);
    }
    return text;
}

TEST_F(MapbuilderTool, FailuresAreOneLineWithANonZeroExit) {
    Write("streets.osm", Streets(0.5));
    Write("west.osm", Streets(kWestLongitude));
    Write("notes.osm", "these are not map data\n");
    Write("notes.txt", "these are not map data\n");
    Write("plain-file", "");
    std::filesystem::create_directory(Path("other"));
    Write("other/notes.txt", "keep me");
    const std::string kNotOsm = "mapbuilder: @/notes.osm is not OpenStreetMap data: ";
    const std::string good = Write("good.txt", kGoodScene);
    const std::vector<ErrorCase> cases = {
        {"missing file",
         {"--osm", "@/absent.osm", "--out", "@/map"},
         1,
         "mapbuilder: cannot read @/absent.osm: No such file or directory"},
        {"a folder as file",
         {"--osm", "@/other", "--out", "@/map"},
         1,
         "mapbuilder: cannot read @/other: it is a folder"},
        {"text named .osm", {"--osm", "@/notes.osm", "--out", "@/map"}, 1, kNotOsm},
        {"text of no known format",
         {"--osm", "@/notes.txt", "--out", "@/map"},
         1,
         "mapbuilder: @/notes.txt is not OpenStreetMap data: "},
        {"west of Greenwich without offset",
         {"--osm", "@/west.osm", "--out", "@/map"},
         1,
         "mapbuilder: @/west.osm: node 1 lies outside the map's non-negative 28-bit micro-degrees"},
        {"offset beyond the coordinates",
         {"--osm", "@/streets.osm", "--offset", "0,-90000000", "--out", "@/map"},
         1,
         "mapbuilder: @/streets.osm: node 1 lies outside"},
        {"output below a file",
         {"--osm", "@/streets.osm", "--out", "@/plain-file/map"},
         1,
         "mapbuilder: cannot write @/plain-file/map: "},
        {"output is a folder of other files",
         {"--osm", "@/streets.osm", "--out", "@/other"},
         1,
         "mapbuilder: cannot write @/other: it holds notes.txt, which is not a map file"},
        {"missing scene file",
         {"@/absent.txt", "@/map"},
         1,
         "mapbuilder: cannot read @/absent.txt: No such file"},
        {"offset without comma",
         {"--osm", "@/streets.osm", "--offset", "5", "--out", "@/map"},
         2,
         "mapbuilder: --offset takes DX,DY"},
        {"unknown option", {"--colour", "red", "@/map"}, 2, "mapbuilder: unknown option --colour"},
        {"grid of more roads than a grid holds",
         {"--grid", "4294967295", "@/map"},
         2,
         "mapbuilder: a grid holds at most 1000000 roads"},
        {"grid of more points than a grid holds",
         {"--grid", "4", "--pois", "4294967295", "@/map"},
         2,
         "mapbuilder: a grid holds at most 1000000 points of interest"},
        {"grid streets cut into more segments than wrap",
         {"--grid", "4", "--segments", "4294967295", "@/map"},
         2,
         "mapbuilder: grid segments per edge must be 1 to 1000"},
        {"grid count beyond 32 bits",
         {"--grid", "4294967296", "@/map"},
         2,
         "mapbuilder: not a count: 4294967296"},
        {"no folder", {"--osm", "@/streets.osm"}, 2, "mapbuilder: --grid and --osm take one folder"},
        {"given keys missing",
         {"--keys-from", "@/absent.keys", good, "@/map"},
         1,
         "mapbuilder: cannot read @/absent.keys: No such file"},
        {"given keys malformed",
         {"--keys-from", "@/notes.txt", good, "@/map"},
         1,
         "mapbuilder: cannot read the map keys from @/notes.txt: not three lines of 32 hexadecimal digits"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<std::string> args{"--quiet", "--key-file", Keys()};
        for (const std::string& arg : c.args) {
            args.push_back(Expand(arg, Dir()));
        }
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitStatus, c.exitStatus);
        EXPECT_EQ(result.out, "");
        const std::string firstLine = result.err.substr(0, result.err.find('\n'));
        EXPECT_EQ(firstLine.rfind(Expand(c.message, Dir()), 0), 0u) << result.err;
        if (c.exitStatus == 1) {
            EXPECT_EQ(result.err, firstLine + "\n");  // nothing but the one line
        }
        EXPECT_FALSE(std::filesystem::exists(Path("map")));
        EXPECT_FALSE(std::filesystem::exists(Keys()));
    }
    EXPECT_EQ(Content(Path("other")), (std::map<std::string, std::string>{{"notes.txt", "keep me"}}));
    // A map whose fresh keys would go nowhere is not written.
    const ProgramResult keyless = Run({good, Path("map")});
    EXPECT_EQ(keyless.exitStatus, 2);
    EXPECT_EQ(keyless.err.rfind(
                  "mapbuilder: no --key-file or --keys-from: the map's fresh key set would be lost\n", 0),
              0u)
        << keyless.err;
    EXPECT_FALSE(std::filesystem::exists(Path("map")));
}

TEST_F(MapbuilderTool, HelpDocumentsEveryOptionAndTheSceneFormat) {
    const ProgramResult result = Run({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    for (const char* option :
         {"--out", "--prefix", "--grid", "--segments", "--pois", "--polygons", "--spacing", "--seed", "--osm",
          "--offset", "--quiet", "--key-file", "--keys-from", "--help"}) {
        EXPECT_NE(result.out.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    }
    EXPECT_NE(result.out.find(fixtures::kMapSceneTextFormat), std::string::npos);
}

TEST_F(MapbuilderTool, ProgressIsOneRewrittenLineUnlessQuiet) {
    const std::string extract = Write("streets.osm", Streets(0.5));
    const ProgramResult shown = Run({"--key-file", Keys(), "--osm", extract, "--out", Path("map")});
    ASSERT_EQ(shown.exitStatus, 0) << shown.err;
    ASSERT_FALSE(shown.err.empty());
    EXPECT_EQ(shown.err.front(), '\r');
    EXPECT_EQ(shown.err.find('\n'), shown.err.size() - 1) << shown.err;
    EXPECT_NE(shown.err.find("mapbuilder: writing 100%"), std::string::npos) << shown.err;

    const ProgramResult quiet =
        Run({"--key-file", Keys(), "--quiet", "--osm", extract, "--out", Path("map")});
    ASSERT_EQ(quiet.exitStatus, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, shown.out) << "the summary does not depend on --quiet";
}

// A map whose writing fails half-way, or an extract that cannot be read, after the previous map
// was written: the previous folder and its key file keep every byte, a new folder is not made,
// nothing is left beside them.
TEST_F(MapbuilderTool, AFailedWriteLeavesNoFolderAndKeepsThePreviousOne) {
    const std::string good = Write("good.txt", kGoodScene);
    ASSERT_EQ(Run({"--key-file", Keys(), good, Path("map")}).exitStatus, 0);
    const std::map<std::string, std::string> previous = Content(Path("map"));
    const std::string previousKeys = fixtures::ScratchDir::Read(Keys());
    ASSERT_NE(previous.count("SSC.hdr"), 0u);
    const std::string unstorable = Write("unstorable.txt", kUnstorableScene);
    const std::string notOsm = Write("notes.osm", "not map data");
    const std::vector<std::string> before = Entries();
    const std::vector<std::vector<std::string>> failing = {
        {"--key-file", Keys(), unstorable}, {"--key-file", Keys(), "--quiet", "--osm", notOsm, "--out"}};
    for (const std::vector<std::string>& form : failing) {
        for (const std::string& folder : {Path("map"), Path("fresh")}) {
            SCOPED_TRACE(form.back() + " into " + folder);
            std::vector<std::string> args = form;
            args.push_back(folder);
            const ProgramResult result = Run(args);
            EXPECT_EQ(result.exitStatus, 1);
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
            EXPECT_EQ(Content(Path("map")), previous);
            EXPECT_EQ(fixtures::ScratchDir::Read(Keys()), previousKeys);
            EXPECT_EQ(Entries(), before);
        }
    }
    EXPECT_EQ(Run({"--key-file", Keys(), unstorable, Path("x")})
                  .err.rfind("mapbuilder: the map cannot be stored: ", 0),
              0u);
}

// A disk that fills up half-way through the map (a file size limit): the error names the map's
// file as the user knows it, not the hidden folder it was written in, and the system's reason.
TEST_F(MapbuilderTool, AFullDiskNamesTheFileAndTheReasonAndKeepsThePreviousMap) {
    const std::string good = Write("good.txt", kGoodScene);
    ASSERT_EQ(Run({"--key-file", Keys(), good, Path("map")}).exitStatus, 0);
    const std::map<std::string, std::string> previous = Content(Path("map"));
    const std::string previousKeys = fixtures::ScratchDir::Read(Keys());
    const std::vector<std::string> before = Entries();
    ProgramResult result;
    {
        const tools_tests::FileSizeLimit full(1000);
        result = Run({"--key-file", Keys(), good, Path("map")});
    }
    EXPECT_EQ(result.exitStatus, 1);
    const std::string start = "mapbuilder: cannot write " + Path("map") + "/SSC.";
    const std::string end = ": File too large\n";
    EXPECT_EQ(result.err.rfind(start, 0), 0u) << result.err;
    EXPECT_EQ(result.err.size() - std::min(result.err.size(), end.size()), result.err.rfind(end))
        << result.err;
    EXPECT_EQ(Content(Path("map")), previous);
    EXPECT_EQ(fixtures::ScratchDir::Read(Keys()), previousKeys);
    EXPECT_EQ(Entries(), before);
}

// Whether the map folder opens with the keys of the key file, as the library's key setting
// reads them.
bool OpensWith(const std::string& map, const std::string& keys) {
    fixtures::EngineMapFolder folder;
    std::filesystem::copy(map, folder.Folder());
    const bool opened = LoadMapKeyFile(keys.c_str()) == 1 && folder.Open(fixtures::MapLayout{});
    CRijndael::ClearKeys();
    return opened;
}

// Each map gets a fresh key set, which its key file holds for its owner only: the map opens with
// its own key file, and neither with another map's nor with the tests' fixed keys.
TEST_F(MapbuilderTool, EachMapGetsAFreshKeySetInItsOwnersKeyFile) {
    const std::string scene = Write("good.txt", kGoodScene);
    const std::string testKeys = Path("test.keys");
    fixtures::WriteMapKeyFile(testKeys, fixtures::kMapTestKeys);
    const std::string maps[] = {Path("first"), Path("second")};
    const std::string keys[] = {Path("first.keys"), Path("second.keys")};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(Run({"--key-file", keys[i], scene, maps[i]}).exitStatus, 0);
        EXPECT_EQ(std::filesystem::status(keys[i]).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_NE(fixtures::ScratchDir::Read(keys[0]), fixtures::ScratchDir::Read(keys[1]));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(maps[i]);
        EXPECT_TRUE(OpensWith(maps[i], keys[i]));
        EXPECT_FALSE(OpensWith(maps[i], keys[1 - i]));
        EXPECT_FALSE(OpensWith(maps[i], testKeys));
    }
}

TEST_F(MapbuilderTool, AnExtractBecomesAFolderTheEngineOpens) {
    const std::string extract = Write("west.osm", Streets(kWestLongitude));
    // Given the tests' keys, the map opens with them.
    const std::string testKeys = Path("test.keys");
    fixtures::WriteMapKeyFile(testKeys, fixtures::kMapTestKeys);
    fixtures::EngineMapFolder folder;
    for (int run = 0; run < 2; ++run) {  // the second run replaces the first one's map
        const ProgramResult result = Run({"--quiet", "--keys-from", testKeys, "--osm", extract, "--offset",
                                          kOffset, "--out", folder.Folder()});
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(
            result.out.rfind(folder.Folder() + ": 1 points of interest, 2 roads, 0 polygons, 3 nodes\n", 0),
            0u)
            << result.out;
        EXPECT_NE(result.out.find("\nleft out: 1 "), std::string::npos)
            << "the closed street, " << result.out;
    }
    ASSERT_TRUE(folder.Open(fixtures::MapLayout{}));
    const tagPOINT cafe{static_cast<int32_t>((kWestLongitude + 0.0005) * 1e6 + 180000000 + 0.5), 37800200};
    const SFindResult* found = folder.engine.FindNearbyPOI(cafe, 50, 0);
    ASSERT_NE(found, nullptr);
}

}  // namespace
