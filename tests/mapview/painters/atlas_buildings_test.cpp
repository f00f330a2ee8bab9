// The building pass: which polygons each pass collects, in which order it draws them, how many
// landmarks it draws and which model a landmark's name addresses, the colours of the walls and
// the light that follows the view's rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/drawing/drawing_surface.h"
#include "tests/mapview/painters/atlas_building_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::kBuildingClass;
using mapview_test::kLandmarkClass;
using mapview_test::NamedPolygon;
using mapview_test::PixelsOf;
using mapview_test::Square;

constexpr int kLandmarkGroup = C3DLMDBManager::kLandmarkGroup;
constexpr unsigned kRoof = MRGB(214, 200, 170);

DrawingSurface NewSurface() {
    return DrawingSurface(mapview_test::kWidth, mapview_test::kHeight, 24, mapview_test::kBackground, false);
}

class AtlasBuildingsTest : public mapview_test::AtlasBuildingTest {};

TEST_F(AtlasBuildingsTest, SevenVisibleLandmarksDrawOnlyTheFiveNearest) {
    // Model k + 1 at GIS y -480 + 110 k: the camera looks north, so the first ones are the nearest.
    std::vector<std::unique_ptr<NamedPolygon>> landmarks;
    std::vector<NamedPolygon*> view;
    for (int k = 0; k < 7; ++k) {
        const std::string name = "L|8560|" + std::to_string(k + 1);
        landmarks.push_back(std::make_unique<NamedPolygon>(
            Square(AtCentre(k % 2 ? 150 : -150, -480 + 110 * k), 30), kLandmarkClass, name.c_str()));
        view.push_back(landmarks.back().get());
    }
    DrawingSurface surface = NewSurface();
    RunPass(view, CAtlasBuildingPass::kLandmarkPass);
    ASSERT_EQ(m_pass.BuildingList().Count(), 7);
    const std::set<std::pair<int, int>> nearest = {{kLandmarkGroup, 1},
                                                   {kLandmarkGroup, 2},
                                                   {kLandmarkGroup, 3},
                                                   {kLandmarkGroup, 4},
                                                   {kLandmarkGroup, 5}};
    EXPECT_EQ(CachedModels(), nearest);
    // The chain runs far to near: the most northern polygon first, keys never falling.
    const SAtlasBuildingEntry* first = m_pass.BuildingList().First();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_pPolygon->box.bottom, AtCentre(0, -480 + 110 * 6 + 30).y);
    for (const SAtlasBuildingEntry* e = first; e->m_pNext; e = e->m_pNext) {
        EXPECT_LE(e->m_nKey, e->m_pNext->m_nKey);
    }
}

TEST_F(AtlasBuildingsTest, LandmarkNameFieldsAddressTheirModel) {
    struct Case {
        const char* name;
        int group, model;  // the model drawn; group 0: none
    } cases[] = {
        {"A|8500|1003", 8500, 3},         // ids from 1000 on count from 1000
        {"A|1004|0", kLandmarkGroup, 4},  // a single id: that model of the landmark group
        {"A|6|0", kLandmarkGroup, 6},     // the same below 1000
        {"A|8500|2", 8500, 2},            //
        {"A|0|3", 0, 0},                  // group field 0: never drawn
        {"A", 0, 0},                      // no fields
        {"A|8500|9", 0, 0},               // beyond the group's models
        {"A|8501|1", 0, 0},               // a group the database lacks
        {"A|70000|1", 0, 0},              // not a group id
        {"A|123456789|1", 0, 0},          // fields are read up to 8 characters: 12345678
    };
    for (const Case& c : cases) {
        m_db.RemoveAllBuilding();
        NamedPolygon landmark(Square(AtCentre(0, 0), 30), kLandmarkClass, c.name);
        DrawingSurface surface = NewSurface();
        RunPass({&landmark}, CAtlasBuildingPass::kLandmarkPass);
        const std::set<std::pair<int, int>> expected =
            c.group ? std::set<std::pair<int, int>>{{c.group, c.model}} : std::set<std::pair<int, int>>{};
        EXPECT_EQ(CachedModels(), expected) << c.name;
    }
}

TEST_F(AtlasBuildingsTest, EachPassDrawsOnlyItsOwnKind) {
    NamedPolygon building(Square(AtCentre(-150, 0), 100), kBuildingClass, "12");
    NamedPolygon landmark(Square(AtCentre(200, 100), 30), kLandmarkClass, "L|8560|2");
    NamedPolygon flat(Square(AtCentre(0, 300), 100), 7, "1");  // class 7 has kind 0
    {
        DrawingSurface surface = NewSurface();
        RunPass({&building, &landmark, &flat}, CAtlasBuildingPass::kBuildingPass);
        EXPECT_EQ(m_pass.BuildingList().Count(), 1);
        EXPECT_GT(PixelsOf(surface, kRoof), 100);
        EXPECT_TRUE(CachedModels().empty());
        EXPECT_EQ(m_elements[0].attributes[1], 12);  // the building's number in its spare byte
    }
    DrawingSurface surface = NewSurface();
    RunPass({&building, &landmark, &flat}, CAtlasBuildingPass::kLandmarkPass);
    EXPECT_EQ(m_pass.BuildingList().Count(), 1);
    EXPECT_EQ(PixelsOf(surface, kRoof), 0);
    EXPECT_EQ(CachedModels(), (std::set<std::pair<int, int>>{{kLandmarkGroup, 2}}));
}

TEST_F(AtlasBuildingsTest, BuildingsCutByTheBottomOfTheViewAreLeftOut) {
    // A footprint reaching across the near edge, one across the far edge, one wholly out, one in.
    const tagPOINT nearEdge = m_view.m_ptBuildingVisible[2];
    const tagPOINT farEdge = m_view.m_ptBuildingVisible[1];
    NamedPolygon acrossNear(Square({(nearEdge.x + m_view.m_ptBuildingVisible[3].x) / 2, nearEdge.y}, 40),
                            kBuildingClass, "1");
    NamedPolygon acrossFar(Square({(farEdge.x + m_view.m_ptBuildingVisible[0].x) / 2, farEdge.y}, 40),
                           kBuildingClass, "2");
    NamedPolygon outside(Square({nearEdge.x, nearEdge.y - 2000}, 40), kBuildingClass, "3");
    NamedPolygon inside(Square(AtCentre(0, 0), 40), kBuildingClass, "4");
    DrawingSurface surface = NewSurface();
    RunPass({&acrossNear, &acrossFar, &outside, &inside}, CAtlasBuildingPass::kBuildingPass);
    std::set<int> collected;
    for (const SAtlasBuildingEntry* e = m_pass.BuildingList().First(); e; e = e->m_pNext) {
        collected.insert(e->m_pPolygon->attributes[1]);
    }
    EXPECT_EQ(collected, (std::set<int>{2, 4}));
}

TEST_F(AtlasBuildingsTest, AtMostAHundredPolygonsAreCollectedFromTheLastOne) {
    std::vector<std::unique_ptr<NamedPolygon>> buildings;
    std::vector<NamedPolygon*> view;
    for (int k = 0; k < 120; ++k) {
        const std::string name = std::to_string(k);
        buildings.push_back(std::make_unique<NamedPolygon>(Square(AtCentre(-300 + 5 * k, 0), 2),
                                                           kBuildingClass, name.c_str()));
        view.push_back(buildings.back().get());
    }
    DrawingSurface surface = NewSurface();
    RunPass(view, CAtlasBuildingPass::kBuildingPass);
    EXPECT_EQ(m_pass.BuildingList().Count(), CAtlasBuildingList::kCapacity);
    int smallest = 1000;
    for (const SAtlasBuildingEntry* e = m_pass.BuildingList().First(); e; e = e->m_pNext) {
        smallest = std::min<int>(smallest, e->m_pPolygon->attributes[1]);
    }
    EXPECT_EQ(smallest, 20);  // the first 20 of the view were never examined
}

TEST_F(AtlasBuildingsTest, DarkWallsHalveEachChannelOfTheWallColour) {
    UseTiltedView(0.8f, 0.8f, 2000);  // one lit wall and one dark wall face the camera
    struct Case {
        unsigned walls, dark;
    } cases[] = {
        {MRGB(254, 254, 254), MRGB(127, 127, 127)},
        {MRGB(255, 1, 3), MRGB(127, 0, 1)},  // no bit moves into the neighbouring channel
    };
    for (const Case& c : cases) {
        m_profile->ColorPalette[0].PolyRGBFrame[kBuildingClass] = c.walls;
        NamedPolygon building(Square(AtCentre(0, 0), 150), kBuildingClass, "1");
        DrawingSurface surface = NewSurface();
        RunPass({&building}, CAtlasBuildingPass::kBuildingPass);
        EXPECT_GT(PixelsOf(surface, c.dark), 20) << std::hex << c.walls;
        EXPECT_GT(PixelsOf(surface, c.walls), 20) << std::hex << c.walls;
        EXPECT_EQ(DarkenChannels(c.walls), c.dark);
    }
}

TEST_F(AtlasBuildingsTest, TheLightTurnsWithTheView) {
    for (float rotation : {0.0f, 0.35f, 2.0f, -1.0f}) {
        UseTiltedView(0.8f, rotation, 2000);
        g_vLight = _D3DVECTOR{0, 0, 0};
        SMapViewElements empty{};
        m_pass.GisDrawPolygon_3DBuilding(&empty, nullptr, CAtlasBuildingPass::kBuildingPass);
        // (-1, 1, 0) turned by the rotation about z (row vector times the rotation matrix).
        const double c = std::cos(rotation), s = std::sin(rotation);
        const double x = -c - s, y = c - s, n = std::hypot(x, y);
        EXPECT_NEAR(g_vLight.x, x / n, 0.01) << rotation;
        EXPECT_NEAR(g_vLight.y, y / n, 0.01) << rotation;
        EXPECT_EQ(g_vLight.z, 0.0f);
    }
}

TEST_F(AtlasBuildingsTest, MissingPartsDrawNothing) {
    NamedPolygon landmark(Square(AtCentre(0, 0), 30), kLandmarkClass, "L|8560|1");
    NamedPolygon odd(Square(AtCentre(0, 0), 30), 40, "L|8560|2");  // beyond the 32 area classes
    DrawingSurface surface = NewSurface();
    m_pass.GisDrawPolygon_3DBuilding(nullptr, nullptr, CAtlasBuildingPass::kLandmarkPass);
    SMapViewElements counted{};
    counted.polygonCount = 5;  // a count without an array
    m_pass.GisDrawPolygon_3DBuilding(&counted, nullptr, CAtlasBuildingPass::kLandmarkPass);
    RunPass({&landmark, &odd}, 7);  // no such pass
    EXPECT_EQ(m_pass.BuildingList().Count(), 0);
    RunPass({&odd}, CAtlasBuildingPass::kLandmarkPass);
    EXPECT_EQ(m_pass.BuildingList().Count(), 0);
    C3DLMDBManager closed;
    m_painter.m_p3DLMDBManager = &closed;
    RunPass({&landmark}, CAtlasBuildingPass::kLandmarkPass);
    m_painter.m_p3DLMDBManager = nullptr;
    RunPass({&landmark}, CAtlasBuildingPass::kLandmarkPass);
    m_zoom.m_pProfile = nullptr;  // no palette
    m_painter.m_p3DLMDBManager = &m_db;
    RunPass({&landmark}, CAtlasBuildingPass::kLandmarkPass);
    EXPECT_TRUE(CachedModels().empty());
    EXPECT_EQ(PixelsOf(surface, mapview_test::kBackground), mapview_test::kWidth * mapview_test::kHeight);
}

}  // namespace
