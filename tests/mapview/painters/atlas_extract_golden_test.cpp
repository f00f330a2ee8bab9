// The tilted map of the real Liechtenstein extract as the map frame paints it: flat areas, the
// extruded buildings (building pass 0), the roads with the bridges raised in the elevated-road
// batch over their soft shadow, the point-of-interest icons kept apart by the label overlap
// control, and the landmarks (building pass 1) over everything. Three places: the Rhine bridge of
// Bendern, Balzers below Gutenberg castle, and the shops and restaurants of Vaduz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mapview/atlas_extract_fixture.h"
#include "tests/fixtures/png_writer.h"
#include "tests/mapview/painters/atlas_building_fixture.h"
#include "tests/mapview/atlas_icon_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::kBackground;
using mapview_test::kBendern;
using mapview_test::kHeight;
using mapview_test::kWidth;

// The village of Balzers below Gutenberg castle on its hill.
constexpr tagPOINT kBalzers{9498900, 47063700};
// The castle's hall, and its keep inside the walls to the north-east.
constexpr tagSBndBox kCastleHall{9500080, 47065100, 9500550, 47065400};
constexpr tagSBndBox kCastleKeep{9500600, 47065430, 9500800, 47065630};
// The main street of Vaduz with its shops, restaurants, museums and offices.
constexpr tagPOINT kStaedtle{9521800, 47139300};
// Half the largest icon the view draws, in pixels.
constexpr int kIconMargin = 16;
// The gathered square, in micro-degrees, larger than the tilted view reaches.
constexpr int32_t kGatherSpan = 20000;

// The landmark models of the castle: group 0x2170, the hall as model 0 and the keep as model 1.
constexpr const char kHallName[] = "Schloss Gutenberg|8560|1000";
constexpr const char kKeepName[] = "Bergfried|8560|1001";

std::vector<tagPOINT> Corners(const tagSBndBox& box) {
    return {{box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}};
}

class AtlasExtractGoldenTest : public mapview_test::ExtractAtlasTest {
protected:
    void SetUp() override {
        ExtractAtlasTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        StyleIcons();
        OpenLandmarks();
    }

    // Amenities in red, shops in blue, tourism in green, each 20 pixels from its centre to the edge
    // of the space it keeps where the view is at scale 1, at most 40 of them.
    void StyleIcons() {
        fixtures::WideText path(m_map->dir.Write("poi.psu", mapview_test::DiscIconPackage()).c_str());
        ASSERT_EQ(m_icons.OpenPSU_POI(path), 1);
        const tagRECT screen{0, 0, kWidth, kHeight};
        m_placed.SetBoundary(&screen);
        // Icons are placed only where the largest of them stays whole on the screen.
        m_zoom.m_rcValid = tagRECT{kIconMargin, kIconMargin, kWidth - kIconMargin, kHeight - kIconMargin};
        for (unsigned c = 0; c < 3; ++c) {
            m_zoom.m_ScaleSet.POISet[c].Icon = static_cast<unsigned char>(c);
            m_zoom.m_ScaleSet.POISet[c].Size = 20;
        }
        m_zoom.m_ScaleSet.MaxDrawPOIObj = 40;
        m_painter.m_pAniPOIBitmaps = &m_icons;
        m_painter.m_pRectLmtCtrl = &m_placed;
    }

    void OpenLandmarks() {
        AreaStyle(mapview_test::kLandmarkClass) = MM4_PROFILE_POLYGON_SET{1, 0, 0, kAreaLandmark, 0, 0, 0, 0};
        landmarkbuilder::LandmarkDatabase database;
        database.name = "LIECHTENSTEIN";
        database.groups.resize(1);
        database.groups[0].id = C3DLMDBManager::kLandmarkGroup;
        database.groups[0].models.emplace_back(landmarkbuilder::MakeBoxBuilding("Hall", 440, 280, 160));
        database.groups[0].models.emplace_back(landmarkbuilder::MakeTower("Keep", 12, 80, 380));
        const std::string path = m_map->dir.File("landmarks.dbp");
        ASSERT_TRUE(landmarkbuilder::WriteLandmarkDatabase(database, path, nullptr));
        m_landmarks.OpenDBFile(fixtures::Wide(std::u16string(path.begin(), path.end())).data());
        m_painter.m_p3DLMDBManager = &m_landmarks;
    }

    // The tilted camera over the centre, and the view's elements gathered by the engine with the
    // landmark polygons after the map's own.
    void LookAt(tagPOINT centre, float pitch, float rotation, float distance,
                const std::vector<mapview_test::NamedPolygon*>& landmarks = {}) {
        threed_test::UseTiltedCamera(m_view, centre, pitch, rotation, distance);
        g_mapViewState.m_n3DView = 1;
        const SMapViewElements* gathered = GatherAround(centre, kGatherSpan);
        ASSERT_NE(nullptr, gathered);
        ASSERT_GT(gathered->lineCount, 0u);
        m_elements = *gathered;
        m_polygons.assign(gathered->polygons, gathered->polygons + gathered->polygonCount);
        for (mapview_test::NamedPolygon* landmark : landmarks) {
            m_polygons.push_back(*landmark->line.Line());
        }
        m_elements.polygons = m_polygons.data();
        m_elements.polygonCount = static_cast<uint32_t>(m_polygons.size());
        m_painter.m_pViewElements = &m_elements;
    }

    // The frame's passes up to the icons: areas, buildings, ground roads, the soft shadow of the
    // raised roads (drawn in black into a copy of the picture and laid back at half opacity) and
    // the raised roads in height order. The number of raised roads.
    int DrawMap(DrawingSurface& back) {
        m_painter.GisDrawAAPolygon_2D();
        m_painter.GisDrawPolygon_3DBuilding(nullptr, CAtlasBuildingPass::kBuildingPass);
        m_painter.InitBatchElevator();
        m_painter.GisDrawAALine_2D();
        {
            DrawingSurface flip(kWidth, kHeight, 16, kBackground, false);
            MDibCopy(&flip.Dib(), &back.Dib());
            flip.Begin();
            m_painter.RenderBatchElevator(kElevatorShadow, 0);
            mapview_test::BlendHalf(&back.Dib(), &flip.Dib());
        }  // the copy's end ends its drawing
        back.Begin();
        m_painter.RenderBatchElevator(kElevatorRaised, 0);
        const int raised = m_painter.BatchElevatorCount();
        m_painter.FreeBatchElevator();
        return raised;
    }

    CAniPOIShareBitmaps m_icons;
    CRectLmtCtrl m_placed;
    C3DLMDBManager m_landmarks;
};

TEST_F(AtlasExtractGoldenTest, BendernRhineBridgeRaisedOverItsShadow) {
    LookAt(kBendern, 0.9f, 0.3f, 6000);
    // A mask plane, as the screen surface has one: fills stay above borders.
    DrawingSurface back(kWidth, kHeight, 16, kBackground);
    EXPECT_GT(DrawMap(back), 0);
    EXPECT_EQ(fixtures::CompareWithGolden(back.Dib(), "mapview", "extract_bendern_bridge"), "");
}

TEST_F(AtlasExtractGoldenTest, BalzersBuildingsAndGutenbergCastleAsALandmark) {
    mapview_test::NamedPolygon hall(Corners(kCastleHall), mapview_test::kLandmarkClass, kHallName);
    mapview_test::NamedPolygon keep(Corners(kCastleKeep), mapview_test::kLandmarkClass, kKeepName);
    LookAt(kBalzers, 0.9f, -0.6f, 3800, {&hall, &keep});
    DrawingSurface back(kWidth, kHeight, 16, kBackground);
    DrawMap(back);
    m_painter.GisDrawPolygon_3DBuilding(nullptr, CAtlasBuildingPass::kLandmarkPass);
    EXPECT_EQ(m_painter.m_BuildingPass.BuildingList().Count(), 2);
    EXPECT_EQ(fixtures::CompareWithGolden(back.Dib(), "mapview", "extract_balzers_castle"), "");
}

TEST_F(AtlasExtractGoldenTest, VaduzPointsOfInterestWithoutOverlap) {
    LookAt(kStaedtle, 0.9f, 0.0f, 2600);
    ASSERT_GT(m_elements.poiCount, 0u);
    DrawingSurface back(kWidth, kHeight, 16, kBackground, false);
    DrawMap(back);
    m_painter.GisDrawPOI_2D();
    EXPECT_EQ(fixtures::CompareWithGolden(back.Dib(), "mapview", "extract_vaduz_pois"), "");
}

}  // namespace
