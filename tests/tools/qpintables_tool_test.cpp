// The pinyin table tool run as a program over a small map of Chinese names with the installed
// character readings and phrase table: the words its names give (polyphonic characters read by
// their phrase), grouped by city and town as the engine finds them, the tables of cities the map
// no longer has removed, and its command-line and failure lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_key_file_writer.h"
#include "platform/services/speech/pinyin_phrases.h"
#include "platform/services/speech/unihan_readings.h"
#include "screens/input/qpin_table.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/service/program_runner.h"
#include "tests/fixtures/required.h"

namespace {

namespace fs = std::filesystem;
using service_tests::ProgramResult;
using Words = std::vector<std::u16string>;

ProgramResult RunTool(const std::vector<std::string>& args) {
    return service_tests::RunProgram(QPINTABLES_TOOL_PATH, args);
}

// The installed readings and phrases, which CI must have.
fixtures::MapRoad Road(const std::string& name, uint16_t city, uint16_t town, int32_t x) {
    // A straight road of two points, 500 units eastward along latitude 30000000. Moving x is
    // enough to place it beside the city or town it is meant for.
    fixtures::MapRoad road;
    road.name = name;
    road.city = city;
    road.town = town;
    road.points = {{x, 30000000}, {x + 500, 30000000}};
    return road;
}

// Two cities: roads of two towns in the first, one in the second, and one point of interest.
fixtures::MapScene ChineseScene() {
    fixtures::MapScene scene;
    scene.lineLayers = {{"道路"}};
    scene.poiLayers = {{"饭店"}};
    // Cities and towns are referred to by their position here: city 0 has towns 0 and 1, city 1
    // has only town 0. The city and town passed to Road and Find, and the number in each table's
    // file name, follow this order.
    scene.cities = {{"城一", {110000000, 30000000}, {{"一镇", {110000000, 30000000}}, {"二镇", {110001000, 30000000}}}},
                    {"城二", {110100000, 30000000}, {{"三镇", {110100000, 30000000}}}}};
    scene.roads = {Road("重庆路", 0, 0, 110000000), Road("银行街|Bank Street", 0, 1, 110001000),
                   Road("Landstrasse", 0, 0, 110002000), Road("12号路", 0, 0, 110003000),
                   Road("长安街", 1, 0, 110100000)};
    fixtures::MapPoi poi;
    poi.name = "北京饭店";
    // The point is given no city here. It lies 500 units east of the first city's position, and
    // the tests look for it under city 0 and expect nothing under city 1.
    poi.position = {110000500, 30000100};
    scene.pois = {poi};
    return scene;
}

// SetUp writes the map and its key file before each test, but not the QPin folder, so a test that
// finds QPin without having made it knows the tool did.
class QPinTablesToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        MFileSystemInit(0xA00000);
        // The map and the key file must get the same key set, or the tool could not open the map
        // with the keys it is given.
        fixtures::WriteMapFolder(ChineseScene(), dir.File("map"), fixtures::kMapTestKeys);
        fixtures::WriteMapKeyFile(dir.File("map.keys"), fixtures::kMapTestKeys);
    }
    std::vector<std::string> Args() const {
        return {"--map", dir.File("map"), "--key-file", dir.File("map.keys"), "--out", dir.File("QPin")};
    }
    // Reads the tables back through the engine's own class rather than parsing the files. Town -1
    // searches the whole city, and an empty result means no word matched.
    Words Find(EQPIN_MODE mode, short city, short town, const char* letters) const {
        const std::string folder = dir.File("QPin");
        // Each byte becomes one 16-bit unit, which is right only for an ASCII path. The zero is
        // added because the constructor gets a bare pointer, and units is declared before table so
        // that it outlives it.
        std::vector<unsigned short> units(folder.begin(), folder.end());
        units.push_back(0);
        CQPinTable table(units.data());
        table.OpenTable(city, town, mode);
        CQPinTable::WordList found;
        table.FindQPin(letters, found, -1);
        Words texts;
        for (const CQPinTable::WideString& word : found) {
            texts.emplace_back(reinterpret_cast<const char16_t*>(word.c_str()));
        }
        return texts;
    }

    fixtures::ScratchDir dir;
};

TEST_F(QPinTablesToolTest, WritesTheWordsOfEachCityAndTown) {
    REQUIRE_FILES(kUnihanReadingsPath, kPhraseTablePath);
    const ProgramResult result = RunTool(Args());
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The scene has five roads but four names count. The other four are found by the searches
    // below, so the one left out is 12号路.
    EXPECT_NE(result.out.find("4 road names and 1 point-of-interest names in the tables of 2 cities"), std::string::npos)
        << result.out;
    // City 1 has no point of interest, yet its POI table is written too.
    for (const char* name : {"Road_Table0.qpt", "POI_Table0.qpt", "Road_Table1.qpt", "POI_Table1.qpt"}) {
        EXPECT_TRUE(fs::exists(dir.File("QPin/") + name)) << name;
    }
    // 重 alone reads zhòng, 行 xíng and 长 zhǎng: their phrases read chóng qìng, yín háng, cháng ān.
    EXPECT_EQ(Find(QPIN_MODE_ROAD, 0, -1, "cql"), Words{u"重庆路"});
    // The phrase reading replaces the single-character one: zhòng for 重 would have matched here.
    EXPECT_EQ(Find(QPIN_MODE_ROAD, 0, -1, "zql"), Words{});
    EXPECT_EQ(Find(QPIN_MODE_ROAD, 0, -1, "yhj"), Words{u"银行街"});
    EXPECT_EQ(Find(QPIN_MODE_ROAD, 0, 0, "yhj"), Words{});  // another town
    // The word is as long as the letters typed: two letters give 银行, three give 银行街.
    EXPECT_EQ(Find(QPIN_MODE_ROAD, 0, 1, "yh"), Words{u"银行"});
    EXPECT_EQ(Find(QPIN_MODE_ROAD, 1, -1, "caj"), Words{u"长安街"});
    // Asked again after city 1's table was opened, city 0 must give the same answer.
    EXPECT_EQ(Find(QPIN_MODE_ROAD, 0, -1, "cql"), Words{u"重庆路"});
    // Latin letters stand for themselves, six at most.
    EXPECT_EQ(Find(QPIN_MODE_ROAD, 0, -1, "landst"), Words{u"Landst"});
    EXPECT_EQ(Find(QPIN_MODE_POI, 0, -1, "bjfd"), Words{u"北京饭店"});
    EXPECT_EQ(Find(QPIN_MODE_POI, 1, -1, "bj"), Words{});
}

TEST_F(QPinTablesToolTest, RemovesTheTablesOfCitiesNoLongerThereAndNothingElse) {
    REQUIRE_FILES(kUnihanReadingsPath, kPhraseTablePath);
    fs::create_directories(dir.File("QPin"));
    // The map has cities 0 and 1 only, so tables 77 and -3 belong to no city. The negative number
    // must be recognised as a table name as well.
    dir.Write("QPin/Road_Table77.qpt", "old");
    dir.Write("QPin/POI_Table-3.qpt", "old");
    dir.Write("QPin/notes.txt", "mine");
    const ProgramResult result = RunTool(Args());
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_FALSE(fs::exists(dir.File("QPin/Road_Table77.qpt")));
    EXPECT_FALSE(fs::exists(dir.File("QPin/POI_Table-3.qpt")));
    EXPECT_TRUE(fs::exists(dir.File("QPin/notes.txt")));
    // The clean-up must spare the tables of cities that are in the map.
    EXPECT_TRUE(fs::exists(dir.File("QPin/Road_Table1.qpt")));
}

// The name also becomes the end of the test's name, so it must be unique and made of characters
// gtest accepts there. Status 2 stands for a command line that cannot be used, 1 for a run that
// fails.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;  // "%" stands for the scratch folder
    int exitStatus;
    const char* firstLine;  // how standard error begins
};

class QPinTablesToolFailure : public QPinTablesToolTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(QPinTablesToolFailure, SaysWhatInOneLine) {
    std::vector<std::string> args;
    for (std::string arg : GetParam().args) {
        const size_t mark = arg.find('%');
        if (mark != std::string::npos) {
            // File("") ends in a separator, so "%map" becomes the map folder SetUp wrote. Only the
            // first mark of an argument is replaced.
            arg.replace(mark, 1, dir.File(""));
        }
        args.push_back(arg);
    }
    const ProgramResult result = RunTool(args);
    EXPECT_EQ(result.exitStatus, GetParam().exitStatus);
    EXPECT_EQ(result.err.rfind(GetParam().firstLine, 0), 0u) << result.err;
    // Only status 1 is held to a single line. With empty output both sides would be npos and
    // equal, but the check of the first line fails then.
    if (GetParam().exitStatus == 1) {
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1);
        EXPECT_FALSE(fs::exists(dir.File("QPin")));
    }
}

// In the cases with status 1 a single argument is bad and the others point to what SetUp wrote, so
// the message can only come from that argument.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, QPinTablesToolFailure,
    ::testing::Values(
        FailureCase{"NoMap", {"--out", "%QPin"}, 2, "qpintables: --map, --key-file and --out are needed"},
        FailureCase{"UnknownOption", {"--colour", "red"}, 2, "qpintables: unknown option --colour"},
        FailureCase{"OptionWithoutValue", {"--map"}, 2, "qpintables: --map needs a value"},
        FailureCase{"NoKeyFile",
                    {"--map", "%map", "--key-file", "%nokeys", "--out", "%QPin"},
                    1,
                    "qpintables: cannot read the map keys from "},
        FailureCase{"NotAMap",
                    {"--map", "%nomap", "--key-file", "%map.keys", "--out", "%QPin"},
                    1,
                    "qpintables: cannot open the map in "},
        FailureCase{"NoReadings",
                    {"--map", "%map", "--key-file", "%map.keys", "--readings", "%none.bz2", "--out", "%QPin"},
                    1,
                    "qpintables: cannot open "}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Needs no map, so it does without the fixture. Help that was asked for goes to standard output
// with status 0, unlike the failures above.
TEST(QPinTablesTool, HelpTellsTheUsage) {
    const ProgramResult result = service_tests::RunProgram(QPINTABLES_TOOL_PATH, {"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out.rfind("Usage:\n  qpintables --map MAP_FOLDER", 0), 0u) << result.out;
}

}  // namespace
