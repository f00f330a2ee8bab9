// Road names on plates over maps: the real Liechtenstein extract around Schaan (Latin names), a
// small map of Chinese and Latin names made by hand, and the plates of the roads that meet at the
// node ahead of the car.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/search/find_road_names.h"
#include "tests/mapview/painters/atlas_plate_fixture.h"
#include "mapengine/database/node_path.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/extract_map.h"
#include "tests/mapview/extract_road_styles.h"

namespace {

using drawing_test::DrawingSurface;
using fixtures::Wide;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;
using mapview_test::TestLine;

constexpr unsigned kRoadClasses = mapview_test::kExtractRoadClasses;
constexpr unsigned kTextColour = MRGB(30, 30, 30);

// The plates of the road classes (0 motorway .. 9 service): warm colours for the main roads,
// white for the streets.
struct PlateStyle {
    unsigned plate;
    unsigned char fontSize;
    bool bold;
};
// Indexed by road class, so the order of the rows matters. A missing row would be filled with
// zeros, which means font size 0.
const PlateStyle kPlateStyles[kRoadClasses] = {
    {MRGB(250, 200, 120), 13, true},  {MRGB(250, 200, 120), 13, true},  {MRGB(255, 230, 150), 13, true},
    {MRGB(255, 240, 170), 12, false}, {MRGB(255, 255, 255), 12, false}, {MRGB(255, 255, 255), 12, false},
    {MRGB(255, 255, 255), 12, false}, {MRGB(255, 255, 255), 12, false}, {MRGB(255, 255, 255), 12, false},
    {MRGB(255, 255, 255), 12, false},
};

// Gives each road class its line style and its plate style, so that the tests can draw the roads
// and then their names over them. The derived fixture adds the real map, while the test with
// Chinese names uses this one with roads made by hand. Plates are counted through m_rects and
// their look is compared with golden pictures.
class PlateGoldenTest : public mapview_test::AtlasPlateTest {
protected:
    void SetUp() override {
        AtlasPlateTest::SetUp();
        // Neither a skip nor a failed assertion in the base SetUp stops this function by itself.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (unsigned c = 0; c < kRoadClasses; ++c) {
            const mapview_test::ExtractRoadStyle& road = mapview_test::kExtractRoadStyles[c];
            const PlateStyle& plate = kPlateStyles[c];
            // Assigns the whole record, so it must come before StylePlates, which sets the label
            // flag in the same record.
            LineStyle(c) = MM4_PROFILE_LINE_SET{1, 1, 0, road.width, 0, 0};
            Palette().LineRGBInner[c] = road.fill;
            Palette().LineRGB[c] = road.border;
            StylePlates(c, plate.fontSize, kTextColour, plate.plate, plate.bold);
        }
        // Replaces the limit of 20 from the base fixture, so it has to follow the base SetUp.
        m_zoom.m_ScaleSet.MaxTextRoadObj = 12;
    }
};

// ---------------------------------------------------------------------------------------------
// The real extract.

// The centre of Schaan, where the main road and the streets of the centre meet, placed so that
// every plate lies wholly on the screen.
constexpr tagPOINT kSchaanCentre{9508700, 47167300};
constexpr float kViewDistance = 3600;

class ExtractPlateTest : public PlateGoldenTest {
protected:
    // The map folder is shared by the tests of the suite and released once after the last of them;
    // m_map only borrows it.
    static void TearDownTestSuite() { mapview_test::ExtractMap::Release(); }

    void SetUp() override {
        PlateGoldenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        REQUIRE_SHARED_DATA(fixtures::kLiechtensteinExtract);
        m_map = mapview_test::ExtractMap::Folder();
        ASSERT_NE(m_map, nullptr) << "the map written from the extract does not open";
        Palette().PolyRGBBrush[0] = MRGB(200, 226, 180);
        Palette().PolyRGBBrush[1] = MRGB(160, 200, 235);
        AreaStyle(0) = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
        AreaStyle(1) = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
        // With no elements set by hand, ViewElements() yields those the engine gathers below.
        m_painter.m_pViewElements = nullptr;
        m_painter.m_pMapEngine = &m_map->engine;
        // Camera and gathering use the same centre, so the gathered roads are the ones in view.
        threed_test::UseTiltedCamera(m_view, kSchaanCentre, 0.0f, 0.0f, kViewDistance);
        mapview_test::ExtractMap::GatherAround(kSchaanCentre, mapview_test::kExtractGatherSpan, true);
        ASSERT_GT(m_painter.ViewElements()->lineCount, 0u);
    }

    fixtures::EngineMapFolder* m_map = nullptr;
};

TEST_F(ExtractPlateTest, SchaanRoadNamesOnPlates) {
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawAAPolygon_2D();
    m_painter.GisDrawAALine_2D();
    m_painter.GisDrawText_Road(nullptr);
    // A loose lower bound that fails with a clear number; the golden picture checks the exact
    // result.
    EXPECT_GT(m_rects.GetCount(), 3);
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "road_plates_schaan"), "");
}

// The first node of the view's named roads at which another named road of another name meets it.
bool FindJunctionAhead(CMapEngine& engine, CMapPaintAtlas& painter, SWendaxNaviState* navi) {
    const SMapViewElements& view = *painter.ViewElements();
    // The visible part in map coordinates. A junction whose other road has no point inside it is
    // passed over, since that road might get no plate.
    const tagRECT& visible = painter.m_pLineIntersection->m_rcMaxGis;
    for (uint32_t i = 0; i < view.lineCount; ++i) {
        const SLine& road = view.lines[i];
        SGisObject object{};
        SNodeFRT from;
        SNodeFRT to;
        // The order counts: the first lookup fills the object that the second one reads.
        if (road.name[0] == 0 || !engine.GetSLineObjectByID(road.uid, &object) ||
            !engine.GetSNodeInfo_BySPathID_SGisObject(&object, &from, &to)) {
            continue;
        }
        // Looks at the links of the road's end node alone; that node then serves as the one ahead
        // of the car.
        for (uint8_t k = 0; k < to.linkCount; ++k) {
            // The low 24 bits of the link are the road's id: 0x02000123 gives 0x000123. The result
            // is null for a road that is not among the gathered ones.
            const SLine* other = painter.GetSlineObjectInArray(to.links[k].road & 0xFFFFFF);
            if (other != nullptr && other->name[0] != 0 && !IsTheSameRoad(other->name, road.name) &&
                CMapPaintAtlas::FindPointInsideRect(&visible, other->points, other->pointCount) >= 0) {
                // Written only once a junction is found, so a false return leaves the navigation
                // state as it was.
                navi->m_nMatchedLineId = static_cast<int32_t>(road.uid);
                navi->m_nAheadNodeId = static_cast<int32_t>(to.id);
                return true;
            }
        }
    }
    return false;
}

TEST_F(ExtractPlateTest, TheRoadsAtTheNodeAheadGetPlatesButNotTheCarsRoad) {
    ASSERT_TRUE(FindJunctionAhead(m_map->engine, m_painter, &m_navi));
    const SLine* current = m_painter.GetSlineObjectInArray(static_cast<uint32_t>(m_navi.m_nMatchedLineId));
    ASSERT_NE(current, nullptr);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    EXPECT_EQ(m_painter.GisDrawText_NearbyRoad(), 1);
    EXPECT_GT(m_rects.GetCount(), 0);
    // The car's road is named too, as the search requires, so its missing plate is not for want of
    // a name.
    EXPECT_EQ(m_rects.DetectText(current->name), 0);

    // The plates of the first call are still in m_rects, so this step checks the return value and
    // not the count.
    m_navi.m_nAheadNodeId = -1;
    EXPECT_EQ(m_painter.GisDrawText_NearbyRoad(), 0) << "no node ahead";
}

// ---------------------------------------------------------------------------------------------
// Chinese and Latin names.

TEST_F(PlateGoldenTest, ChineseAndLatinNamesOnPlates) {
    struct Road {
        std::u16string name;
        unsigned lineClass;
        std::vector<tagPOINT> points;
    };
    // Two roads run across and two run down, so each crosses both of the other direction. The
    // names cover a bracketed part, a second name after a bar, a semicolon, and digits mixed with
    // Chinese. Class 2 uses the bold font of size 13, the others the plain one of size 12.
    const std::vector<Road> roads = {
        {u"长安街(东段)|Chang'an Jie", 2, {AtCentre(-560, 60), AtCentre(0, 60), AtCentre(560, 60)}},
        {u"G4京港澳高速|Jing-Gang-Ao", 8, {AtCentre(-400, -420), AtCentre(-400, -60), AtCentre(-400, 420)}},
        {u"Landstrasse;Vaduz", 3, {AtCentre(-560, -250), AtCentre(200, -250), AtCentre(560, -250)}},
        {u"王府井大街", 5, {AtCentre(300, 420), AtCentre(300, 200), AtCentre(300, -420)}},
    };
    // These two own what the gathered elements point to, so they must live until the drawing is
    // done.
    std::vector<std::vector<unsigned short>> names;
    std::vector<std::unique_ptr<TestLine>> lines;
    std::vector<TestLine*> gathered;
    for (const Road& road : roads) {
        names.push_back(Wide(road.name));
        // The id is taken before the line is added, which numbers the roads 1 to 4.
        lines.push_back(std::make_unique<TestLine>(road.points, road.lineClass, 0, 0,
                                                   static_cast<uint32_t>(lines.size() + 1)));
        lines.back()->Line()->name = names.back().data();
        gathered.push_back(lines.back().get());
    }
    Gather(gathered, {});
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    // Roads first, so that the plates lie over them.
    m_painter.GisDrawAALine_2D();
    m_painter.GisDrawText_Road(nullptr);
    // One plate for each road.
    EXPECT_EQ(m_rects.GetCount(), 4);
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "road_plates_cjk"), "");
}

}  // namespace
