// The engine block and the application's facade: opening the parts in order with their failure
// codes, the version record, the per-layer view tables, the nearby point-of-interest search, the
// find result callback with its duplicate filter, and topology nodes as guidance reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "guidance/route_geometry.h"
#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/map_engine.h"
#include "tests/fixtures/map_breakage.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;
using fixtures::WideText;

// Longitude and latitude in micro-degrees, so 116.4 and 39.9 degrees. Every position in the scene
// is an offset from here, which lets the tests check distances by hand.
constexpr tagPOINT kCentre{116400000, 39900000};
constexpr int kSpokes = 15;  // the most links a node can store
// Leaving one of the fifteen spokes restricted gives 14 usable links at the centre. That is still
// one more than a guidance node keeps, so the node test sees both the skipping and the cut-off.
constexpr int kRestrictedSpoke = 2;
const SScreenCfg kScreen{800, 480, 400, 240};

tagPOINT Offset(int dx, int dy) {
    return {kCentre.x + dx, kCentre.y + dy};
}

// Fifteen roads meeting at the centre (one of them restricted), cafes of layer 0 at growing
// distances east of it and a nearer fuel station of layer 1, a park, one city.
fixtures::MapScene StarScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 1}};
    s.lineLayers = {{"Road", 1, 0}};
    s.polygonLayers = {{"Park", 1, 0}};
    s.cities = {{"Beijing", kCentre, {{"Haidian", Offset(-500, 0)}}}};
    for (int i = 0; i < 8; ++i) {
        // Stored order runs against distance: CAFE0 lies 800 east of the centre and CAFE7 only
        // 100. A search that just kept the first objects it met would therefore return the wrong
        // cafes.
        s.pois.push_back({0, "CAFE" + std::to_string(i), Offset(100 * (8 - i), 50)});
    }
    // The ninth point pushed, hence layout.poiIds[8] in the nearby test. It is closer to the
    // centre than any cafe, so it would come first in a layer 0 search that ignored the layer.
    s.pois.push_back({1, "FUEL", Offset(10, 10)});
    for (int i = 0; i < kSpokes; ++i) {
        // The spokes are 24 degrees apart and 3000 units long, so each has an end node of its own.
        // Spoke 1, for example, ends at offset (2741, 1220) after rounding.
        const double angle = i * 2 * M_PI / kSpokes;
        fixtures::MapRoad road;
        road.name = "SPOKE" + std::to_string(i);
        road.points = {kCentre, Offset(static_cast<int>(std::lround(3000 * std::cos(angle))),
                                       static_cast<int>(std::lround(3000 * std::sin(angle))))};
        road.restricted = i == kRestrictedSpoke;
        s.roads.push_back(road);
    }
    s.polygons = {{0, "PARK", {Offset(-900, -900), Offset(-600, -900), Offset(-600, -600)}}};
    s.flaggedNodes = {kCentre};
    return s;
}

// The map folder, scene and layout are static and written once for the suite, so tests must leave
// them unchanged. GoogleTest builds a new fixture object for each test, which gives each one its
// own engine.
class MapEngineTest : public ::testing::Test {
protected:
    // Order matters here. The keys are set before anything is written or opened, and the tries
    // come after the map folder because their entries refer to the ids that WriteMapFolder returns
    // in layout.
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        dir = new fixtures::ScratchDir;
        scene = new fixtures::MapScene(StarScene());
        layout = fixtures::WriteMapFolder(*scene, Folder(), fixtures::kMapTestKeys);
        fixtures::KeywordTries tries = fixtures::KeywordTriesFromScene(*scene, layout);
        tries.poi.push_back({u"CAFE0X", layout.poiIds[0], 0});  // CAFE0 once more under a longer key
        tries.doorplates.push_back({u"CAFE", layout.poiIds[1], 0});
        fixtures::WriteKeywordTries(Folder(), "", tries);
    }
    static void TearDownTestSuite() {
        delete scene;
        delete dir;
    }
    static std::string Folder() { return dir->File("map"); }

    // Not part of SetUp, because the opening tests need the engine still closed or use a block of
    // their own.
    void OpenEngine() { ASSERT_EQ(engine.Open(Folder().c_str(), "", nullptr, &kScreen, nullptr), 1); }
    // Also runs when the test has closed the engine itself or never opened it, so Close has to
    // accept an engine that is not open.
    void TearDown() override { engine.Close(); }

    static fixtures::ScratchDir* dir;
    static fixtures::MapScene* scene;
    static fixtures::MapLayout layout;
    CMapEngine engine;
};

fixtures::ScratchDir* MapEngineTest::dir = nullptr;
fixtures::MapScene* MapEngineTest::scene = nullptr;
fixtures::MapLayout MapEngineTest::layout;

// ---------------------------------------------------------------------------------------------
// Opening

// Opens the real parts except the one told to fail, noting the order it was asked in.
class PartFailingEngine : public IMapEngine {
public:
    explicit PartFailingEngine(int failing) : m_failing(failing) {}
    std::vector<int> asked;

protected:
    // The part is noted before the decision, so the failing one is the last entry in asked. It is
    // never really opened. The part values double as Open's failure codes, and a failing value of
    // 0 matches no part, so everything opens.
    int OpenPart(EPart part, const char* folder, const char* prefix, const SScreenCfg* screen) override {
        asked.push_back(part);
        return part == m_failing ? 0 : IMapEngine::OpenPart(part, folder, prefix, screen);
    }

private:
    int m_failing;
};

TEST_F(MapEngineTest, OpenReportsTheFirstPartThatFailsAndKeepsTheOnesBeforeOpen) {
    const std::vector<int> order = {-1, -2, -5, -3, -6};
    for (int failing : {0, -1, -2, -5, -3, -6}) {
        SCOPED_TRACE(failing);
        PartFailingEngine block(failing);
        EXPECT_EQ(block.Open(Folder().c_str(), "", nullptr, &kScreen, nullptr), failing ? failing : 1);
        // The expected list is cut just after the failing part: for -5 it becomes -1, -2, -5. For
        // 0 nothing matches and all five parts remain.
        std::vector<int> expected = order;
        for (size_t i = 0; i < order.size(); ++i) {
            if (order[i] == failing) {
                expected.resize(i + 1);
            }
        }
        EXPECT_EQ(block.asked, expected);
        // The browser is the second part, so it works unless -1 or -2 failed. With -5, -3 or -6
        // Open reports failure, yet the core and browser opened earlier still answer until Close.
        const bool browserOpen = failing != -1 && failing != -2;
        EXPECT_EQ(block.GetCore().GetTotalLyrNum(kCategoryLine) > 0, failing != -1);
        SMapViewParam view{kCentre.x, kCentre.y, 4000, 4000, 0, {}, {}, {}};
        EXPECT_EQ(block.GetBrowse().GetMapViewElements(&view, false), browserOpen ? 1 : 0);
        block.Close();
        EXPECT_EQ(block.GetCore().GetTotalLyrNum(kCategoryLine), 0u);
    }
}

TEST_F(MapEngineTest, ABrokenFolderFailsAsTheDatabaseAndStaysMarkedOpenUntilClose) {
    struct Case {
        const char* what;
        fixtures::MapBreakage breakage;
        uint32_t validity;
        const SScreenCfg* screen;
        int result;
    };
    const Case cases[] = {
        {"intact", {}, 1, &kScreen, 1},
        {"no header", {{"SSC.hdr"}, {}, {}}, 1, &kScreen, -1},
        {"header not valid", {}, 0, &kScreen, -1},
        {"no road topology", {{"SSC.rtb"}, {}, {}}, 1, &kScreen, -1},
        {"layers cut short", {{}, {}, {{"SSC.sbs", 12}}}, 1, &kScreen, -1},
        {"line points missing", {{"SSC.ptl"}, {}, {}}, 1, &kScreen, -1},
        {"no screen for the browser", {}, 1, nullptr, -2},
    };
    int folders = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, since changing the header of the shared scene would spoil later tests.
        // Each case also gets a numbered folder of its own, so no files are left over from the
        // case before.
        fixtures::MapScene broken = *scene;
        broken.header.validity = c.validity;
        const std::string folder = dir->File("broken" + std::to_string(++folders));
        fixtures::WriteBrokenMapFolder(broken, folder, c.breakage);
        EXPECT_EQ(engine.Open(folder.c_str(), "", nullptr, c.screen, nullptr), c.result);
        // Even a failed Open leaves the engine marked open, so Close is needed before the next
        // case can start. The layer tables, by contrast, exist only after a full success; a
        // browser failure (-2) leaves none.
        EXPECT_TRUE(engine.IsOpen());
        EXPECT_EQ(engine.GetLayerEnable(kCategoryPoi) != nullptr, c.result == 1);
        engine.Close();
        EXPECT_FALSE(engine.IsOpen());
    }
}

TEST_F(MapEngineTest, OpenGivesTheViewZeroedTablesForEveryLayer) {
    OpenEngine();
    SMapViewParam* view = engine.GetMapViewParam();
    for (unsigned int category : {kCategoryPoi, kCategoryLine, kCategoryPolygon}) {
        SCOPED_TRACE(category);
        const uint32_t layers = engine.GetLayerNum(category);
        ASSERT_GT(layers, 0u);
        uint32_t* enable = engine.GetLayerEnable(category);
        uint32_t* values = engine.GetLayerValues(category);
        ASSERT_NE(enable, nullptr);
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(view->enable[category], enable);
        EXPECT_EQ(view->values[category], values);
        // Looks at the last layer's entry, which shows that the tables reach the full layer count
        // and start at zero there.
        EXPECT_EQ(enable[layers - 1] + values[layers - 1], 0u);
    }
    EXPECT_EQ(engine.GetLayerEnable(3), nullptr);
    engine.Close();
    EXPECT_EQ(engine.GetLayerEnable(kCategoryPoi), nullptr);
    // The view was fetched before Close and is still readable. Close must clear its table pointers
    // too, or the view would go on pointing at tables the engine has given up.
    EXPECT_EQ(view->enable[kCategoryPoi], nullptr);
}

TEST(EngineVersion, FillsTheFourZeroPaddedTexts) {
    SEngineVer version;
    // Filling with a non-zero byte first means a zero found at the end of a field was written by
    // the call. The string comparisons stop at the first terminator and would not notice missing
    // padding.
    std::memset(&version, 0x55, sizeof version);
    ASSERT_EQ(IMapEngine::GetEngineVersion(&version), 1);
    EXPECT_STREQ(version.name, "Q5");
    EXPECT_STREQ(version.major, "0");
    EXPECT_STREQ(version.build, "0015");
    EXPECT_STREQ(version.buildDate, "2007/04/14-13:47");
    EXPECT_EQ(version.buildDate[31], 0);
    EXPECT_EQ(version.name[15], 0);
    EXPECT_EQ(IMapEngine::GetEngineVersion(nullptr), 0);
}

TEST_F(MapEngineTest, ReadsAnotherFoldersHeaderWithoutTouchingTheOpenOne) {
    OpenEngine();
    const SMmfFileHead* open = engine.GetMmfHead();
    ASSERT_NE(open, nullptr);
    SMmfFileHead other;
    EXPECT_EQ(IMapEngine::GetMapHrdaya_Offline(&other, Folder().c_str(), ""), 1);
    EXPECT_EQ(other.Validity(), 1u);
    EXPECT_EQ(IMapEngine::GetMapHrdaya_Offline(&other, dir->File("nowhere").c_str(), ""), 0);
    EXPECT_EQ(engine.GetMmfHead(), open);
}

// ---------------------------------------------------------------------------------------------
// Nearby points of interest

TEST_F(MapEngineTest, FindNearbyPOIKeepsTheFiveNearestOfTheLayer) {
    OpenEngine();
    // Eight cafes exist but the result holds five, so CAFE7 to CAFE3 remain. The 200 is not a
    // distance in map units, since CAFE3 is found 500 units east.
    SFindResult* found = engine.FindNearbyPOI(kCentre, 200, 0);
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->count, 5);
    EXPECT_EQ(found->capacity, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Narrow(found->objects[i].name), "CAFE" + std::to_string(7 - i));  // nearest first
        EXPECT_EQ(found->objects[i].layer, 0);
    }
    EXPECT_EQ(engine.FindNearbyPOI(kCentre, 200, 1)->objects[0].uid, layout.poiIds[8]);
    EXPECT_EQ(engine.FindNearbyPOI(Offset(50000, 50000), 200, 0), nullptr);
    EXPECT_EQ(engine.FindNearbyPOI(kCentre, 200, 256), nullptr);
}

TEST_F(MapEngineTest, FindNearbyPOIRunsAFindUpToLayer255Only) {
    OpenEngine();
    SGisObject objects[2];
    struct Case {
        unsigned int layer;
        int result;
        uint16_t count;  // 7 stays when no find ran
    };
    // The array has room for two, so layer 0 reports 2 of its eight cafes. Layer 255 is searched,
    // finds nothing and resets the count to 0. Layer 256 is refused before the count is touched;
    // cut to eight bits it would become 0 and wrongly find cafes.
    for (const Case& c : {Case{0, 1, 2}, Case{255, 0, 0}, Case{256, 0, 7}, Case{1000, 0, 7}}) {
        SFindResult result{objects, 2, 7};
        EXPECT_EQ(engine.FindNearbyPOI(kCentre, 200, c.layer, &result), c.result) << c.layer;
        EXPECT_EQ(result.count, c.count) << c.layer;
    }
}

// ---------------------------------------------------------------------------------------------
// Find result callback

struct Reported {
    std::vector<std::string> names;
    std::vector<uint32_t> categories;
    int answer = 1;
};

// The name is copied out during the call, so nothing refers to the object afterwards. The returned
// answer steers the find: 1 lets it go on, 0 stops it. The Reported behind user must outlive the
// finds made with it.
int Collect(SGisObject* object, void* user) {
    Reported* reported = static_cast<Reported*>(user);
    reported->names.push_back(Narrow(object->name));
    reported->categories.push_back(object->category);
    return reported->answer;
}

TEST_F(MapEngineTest, KeywordResultsAreFilledByKindAndPassedOnOncePerId) {
    OpenEngine();
    struct Case {
        int kind;
        const char* keyword;
        std::vector<std::string> names;
        uint32_t category;
    };
    // Keywords are lower case and the stored names upper case, so matching ignores case. It also
    // works by prefix: "spoke1" reaches SPOKE1 and SPOKE10 to SPOKE14, six roads.
    const Case cases[] = {
        {kFindKWPois, "cafe0", {"CAFE0"}, kCategoryPoi},  // CAFE0 and CAFE0X hold the same object
        {kFindKWRoads,
         "spoke1",
         {"SPOKE1", "SPOKE10", "SPOKE11", "SPOKE12", "SPOKE13", "SPOKE14"},
         kCategoryLine},
        {kFindKWDoorplateNames, "cafe", {"CAFE1"}, kCategoryPoi},
        {kFindKWDoorplates, "cafe", {}, kCategoryPoi},  // reports nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        Reported reported;
        engine.SetFindResultCallback(c.kind, Collect, &reported);
        EXPECT_EQ(engine.FindKW(c.kind, WideText(c.keyword), nullptr, nullptr), 1);
        EXPECT_EQ(reported.names, c.names);
        EXPECT_EQ(reported.categories, std::vector<uint32_t>(c.names.size(), c.category));

        // Empties the record in place, so the installed user pointer stays valid. The repeated
        // find reports nothing because the duplicate set lasts from one find to the next; only
        // installing the callback again starts a new one.
        reported = {};
        engine.FindKW(c.kind, WideText(c.keyword), nullptr, nullptr);
        EXPECT_TRUE(reported.names.empty()) << "every id was reported already";
        engine.SetFindResultCallback(c.kind, Collect, &reported);
        engine.FindKW(c.kind, WideText(c.keyword), nullptr, nullptr);
        EXPECT_EQ(reported.names, c.names) << "a fresh duplicate set";
    }
}

TEST_F(MapEngineTest, AUserAnswerOfZeroStopsTheKeywordFind) {
    OpenEngine();
    Reported reported;
    reported.answer = 0;
    engine.SetFindResultCallback(kFindKWRoads, Collect, &reported);
    engine.FindKW(kFindKWRoads, WideText("spoke1"), nullptr, nullptr);
    // The first road is recorded before the 0 is returned, so exactly one of the six matches
    // arrives.
    EXPECT_EQ(reported.names, std::vector<std::string>{"SPOKE1"});
}

TEST_F(MapEngineTest, PositionResultsArePassedOnceAndOnlyWhileTheCallbackIsOfKind4) {
    OpenEngine();
    Reported reported;
    engine.SetFindResultCallback(kFindKWByPosition, Collect, &reported);
    // Within 9 x 12 micro-degrees of CAFE1: CAFE0, CAFE1 and CAFE2.
    engine.FindPOIPos(Offset(700, 50), 12, nullptr);
    // The reach is 108 units around x offset 700: CAFE0 at 800 and CAFE2 at 600 are 100 away,
    // while CAFE3 at 500 is 200 away. This second call must add nothing, as the three ids were
    // already reported.
    engine.FindPOIPos(Offset(700, 50), 12, nullptr);
    // Sorted because the test does not rely on the order in which a position find reports.
    std::sort(reported.names.begin(), reported.names.end());
    EXPECT_EQ(reported.names, (std::vector<std::string>{"CAFE0", "CAFE1", "CAFE2"}));
    EXPECT_EQ(reported.categories, std::vector<uint32_t>(3, kCategoryPoi));

    Reported keyword;
    engine.SetFindResultCallback(kFindKWPois, Collect, &keyword);  // the position filter stays installed
    engine.FindPOIPos(Offset(700, 50), 12, nullptr);
    EXPECT_TRUE(keyword.names.empty());
}

// ---------------------------------------------------------------------------------------------
// Topology nodes for guidance

TEST_F(MapEngineTest, NodesKeepTheirFirstThirteenUsableLinksAndThePlainPosition) {
    OpenEngine();
    const uint32_t centre = layout.NodeAt(kCentre);
    SNodeFRT raw;
    ASSERT_EQ(engine.GetSNodeInfo_BySNodeID(centre, &raw), 1);
    ASSERT_EQ(raw.linkCount, kSpokes);
    EXPECT_NE(raw.xWord, static_cast<uint32_t>(kCentre.x)) << "the stored position carries flag bits";
    std::vector<uint32_t> usable;
    for (int i = 0; i < raw.linkCount; ++i) {
        // The top bit of the road word marks a link that guidance may not use. Here only the
        // restricted spoke has it.
        if (!(raw.links[i].road & 0x80000000u)) {
            usable.push_back(raw.links[i].road);
        }
    }
    ASSERT_EQ(usable.size(), kSpokes - 1u);

    S_NWNode node;
    for (int read = 0; read < 2; ++read) {  // a record read again releases its old links
        ASSERT_EQ(engine.GetSNodeInfo_ByID(centre, &node), 1);
        ASSERT_EQ(node.linkCount, S_NWNode::kMaxLinks);
        for (uint32_t i = 0; i < node.linkCount; ++i) {
            // The kept links are the first thirteen usable ones in stored order; the fourteenth is
            // dropped.
            EXPECT_EQ(node.links[i]->road, usable[i]) << i;
        }
        EXPECT_EQ(node.x, kCentre.x);
        EXPECT_EQ(node.y, kCentre.y);
    }

    // The outer end of SPOKE0, where no other road arrives, so it has a single link. The road id
    // sits in the low 24 bits of the word and must be masked out before comparing.
    const uint32_t end = layout.roadToNode[0];
    ASSERT_EQ(engine.GetSNodeInfo_ByID(end, &node), 1);
    EXPECT_EQ(node.linkCount, 1u);
    EXPECT_EQ(node.links[0]->road & 0xFFFFFFu, layout.roadIds[0]);

    // Node ids start at 0, so nodeCount is the first one out of range. The failed read must also
    // empty the record, which still held the link of the node read before.
    EXPECT_EQ(engine.GetSNodeInfo_ByID(layout.nodeCount, &node), 0);
    EXPECT_EQ(node.linkCount, 0u);
    EXPECT_EQ(node.node.links, nullptr);
}

}  // namespace
