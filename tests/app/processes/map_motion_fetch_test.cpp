// The map fetch over a small built map: when it fetches, the camera it sets up on the core data's
// line intersection, the view query and the layer tables it gives the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/processes/map_fetch_process.h"
#include "app/processes/map_motion_layer_masks.h"
#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/map_sub.h"
#include "mapengine/database/rijndael.h"
#include "tests/app/app_scene_session.h"
#include "tests/fixtures/map_test_keys.h"

namespace {

// Runs the map fetch process on a map written to a scratch folder, and compares its fetch count,
// camera, view query and layer tables with values worked out by hand. SetUp opens the map, fills
// the scale profile, connects zoom control and engine to the fetch, and inserts the process on its
// target. Opening the atlas scene and running frames then makes it fetch. Tests change the zoom
// control before a frame and read the core data after it, while the mask tests call SetMaskArray
// directly and need no frame.
constexpr int32_t kX = 116400000;
constexpr int32_t kY = 39900000;
constexpr unsigned kWidth = 800;
constexpr unsigned kHeight = 480;
constexpr unsigned kScales[] = {50, 100, 200};
constexpr unsigned kBasePixel = 100;

fixtures::MapScene FetchScene() {
    fixtures::MapScene s;
    // The order of the layers gives the numbers used below: Food and Fuel are POI layers 0 and 1,
    // Park and Building polygon layers 0 and 1.
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 1}};
    s.lineLayers = {{"Road", 1, 0}};
    s.polygonLayers = {{"Park", 1, 0}, {"Building", 1, 0}};
    fixtures::MapRoad road;
    road.name = "MAIN ROAD";
    road.points = {{kX - 2000, kY}, {kX + 2000, kY}};
    s.roads.push_back(road);
    fixtures::MapPoi poi;
    poi.layer = 0;
    poi.name = "CAFE";
    poi.position = {kX + 100, kY + 100};
    s.pois.push_back(poi);
    return s;
}

class MapFetchTest : public app_scenes::AppSceneSession {
protected:
    static void SetUpTestSuite() {
        s_dir = new fixtures::ScratchDir;
        // The map is written once for the whole suite; each test only opens and closes it.
        fixtures::WriteMapFolder(FetchScene(), s_dir->File("map"), fixtures::kMapTestKeys);
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override {
        AppSceneSession::SetUp();
        MMathInit();
        MFileSystemInit(0xA00000);
        // These are the keys the map was written with, and they have to be set before Open reads
        // it.
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        // Static, so the pointer handed to the engine stays valid after SetUp returns.
        static const SScreenCfg kScreen{kWidth, kHeight, kWidth / 2, kHeight / 2};
        ASSERT_EQ(Data().m_MapEngine.Open(s_dir->File("map").c_str(), "", nullptr, &kScreen, nullptr), 1);
        m_profile->ScaleLayerNum = 3;
        // Index 1 selects the scale of 100, on which the expected map width and the detail value
        // below depend.
        m_profile->StartScale = 1;
        m_profile->ScaleBasePixel = kBasePixel;
        for (unsigned i = 0; i < 3; ++i) {
            m_profile->ScaleArray[i] = kScales[i];
        }
        CZoomCtrl& zoom = Data().m_ZoomCtrl;
        zoom.SetScreenSize(kWidth, kHeight);
        zoom.SetProfile(m_profile.get());
        zoom.m_ptHeart = {kX, kY, 0};
        Data().m_MapFetch.zoomCtrl = &zoom;
        Data().m_MapFetch.mapEngine = &Data().m_MapEngine;
        CProcessTarget* target = Data().GetProcessTarget(TARGET_MAP_FETCH);
        target->SetData(g_pCoreData, 0);
        ASSERT_NE(g_obProcessFunctionApp.InsertStdTargetProcess(target, APP_PROCESS_MAP_FETCH,
                                                                PROCESS_PRIORITY_LOWEST),
                  nullptr);
        Register({SCENE_MAP_ATLAS});
    }
    void TearDown() override {
        // The engine is reached through g_pCoreData, so it is closed before the base class tears
        // the session down.
        Data().m_MapEngine.Close();
        AppSceneSession::TearDown();
    }

    static CWendaxCoreData& Data() { return *g_pCoreData; }
    static CZoomCtrl& Zoom() { return Data().m_ZoomCtrl; }
    CSceneBase* OpenMapScene() {
        return g_obSceneFunctionApp.OpenScene(SCENE_MAP_ATLAS, 1, SCENE_ROOT, 1, 1, 1, 1);
    }
    // Fetches during one frame.
    uint32_t FetchesIn(int frames) {
        // The counter is global and not reset between tests, so only the difference is used.
        const uint32_t before = g_nFetchMapCount;
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
        return g_nFetchMapCount - before;
    }

    static fixtures::ScratchDir* s_dir;
    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> m_profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
};

fixtures::ScratchDir* MapFetchTest::s_dir = nullptr;

TEST_F(MapFetchTest, FetchesOnlyWhileTheMapSceneIsOpen) {
    EXPECT_EQ(FetchesIn(2), 0u);
    CSceneBase* scene = OpenMapScene();
    ASSERT_NE(scene, nullptr);
    // Rendering is switched off first to show that a fetch switches it on again.
    scene->EnableRender(0, 0);
    EXPECT_EQ(FetchesIn(1), 1u);
    EXPECT_EQ(scene->IsRenderEnabled(), 1);
}

TEST_F(MapFetchTest, UnchangedViewPerformsNoQuery) {
    ASSERT_NE(OpenMapScene(), nullptr);
    EXPECT_EQ(FetchesIn(1), 1u);
    // The view is the one just fetched, so three more frames must add no query.
    EXPECT_EQ(FetchesIn(3), 0u);
    // A request forces one fetch of an unchanged view and is cleared by it; left set, it would
    // cause a second fetch in the next frame.
    Data().m_MapFetch.refetchRequest = 1;
    EXPECT_EQ(FetchesIn(2), 1u);
    EXPECT_EQ(Data().m_MapFetch.refetchRequest, 0);
    // Each part of the view counts as a change.
    Zoom().ShiftHeart(10, 0);
    // Two frames with one fetch show both halves of the rule: the change is noticed, and the new
    // view is then remembered.
    EXPECT_EQ(FetchesIn(2), 1u);
    Zoom().SetNorthAngle(30);
    EXPECT_EQ(FetchesIn(2), 1u);
    Zoom().SetScaleIndex(2);
    EXPECT_EQ(FetchesIn(2), 1u);
    Zoom().m_nPitch = 20;
    EXPECT_EQ(FetchesIn(2), 1u);
    Zoom().m_fDistanceInv = 3.0f;
    EXPECT_EQ(FetchesIn(2), 1u);
}

TEST_F(MapFetchTest, SetsUpTheCameraOfTheLineIntersection) {
    // The view is set before the scene opens, so the first fetch already uses it.
    Zoom().SetNorthAngle(30);
    Zoom().m_nPitch = 40;
    Zoom().m_fDistanceInv = 2.0f;
    ASSERT_NE(OpenMapScene(), nullptr);
    ASSERT_EQ(FetchesIn(1), 1u);
    const CLineIntersection& view = Data().m_LineIntersection;
    // 100 x 800 / 100 x 10 gives 8000 map units across the screen. The inverse distance of 2 then
    // puts the camera 4000 away.
    const double mapWidth = 100.0 * kWidth / kBasePixel * 10;  // scale 100, map units
    const double distance = mapWidth / 2.0;
    EXPECT_EQ(view.m_nOriginX, kX);
    EXPECT_EQ(view.m_nOriginY, kY);
    // The zoom control holds degrees and the camera radians, with the pitch in element 1 and the
    // north angle in element 2.
    EXPECT_NEAR(view.m_fRotateView[1], 40 * 3.14159265358979 / 180, 1e-6);
    EXPECT_NEAR(view.m_fRotateView[2], 30 * 3.14159265358979 / 180, 1e-6);
    EXPECT_FLOAT_EQ(view.m_fFov, 0.7853982f);
    const double ratio = Data().m_MapEngine.GetEarthRatio({kX, kY});
    // The aspect is the screen's 800 / 480 stretched by the engine's earth ratio at the map
    // centre, so it depends on the latitude.
    EXPECT_NEAR(view.m_fAspect, ratio * kWidth / kHeight, 1e-5);
    EXPECT_FLOAT_EQ(view.m_fNear, 1.0f);
    EXPECT_FLOAT_EQ(view.m_fFar, 10000.0f);
    EXPECT_NEAR(view.m_fDistanceView, distance, 1e-3);
    EXPECT_EQ(view.m_Viewport.Width, kWidth);
    EXPECT_EQ(view.m_Viewport.Height, kHeight);
    // The car a quarter of the height above the bottom edge, corrected for the tilt.
    const double shift = 0.5 * std::trunc(distance) * std::tan(3.14159265358979 / 8) -
                         0.5 * std::sin(40 * 3.14159265358979 / 180) * std::trunc(distance * 0.1875);
    // With a distance of 4000 the first term is about 828 and the tilt takes off about 241, which
    // leaves a shift near 587. The tolerance is relative, a thousandth of that.
    EXPECT_NEAR(view.m_vShiftWorld.y, shift, 1e-3 * std::abs(shift));
    EXPECT_NE(view.m_nViewWidth, 0);  // the complete matrix was updated
}

TEST_F(MapFetchTest, HeldViewUsesTheZoomControlsCentreFraction) {
    // While the zoom is held, the centre fraction replaces the quarter-height place of the car. At
    // 0.5 the shift vanishes, where the usual rule would give a clear offset.
    Data().m_pStatus->m_bZoomHeld = 1;
    Zoom().m_fYCenter = 0.5f;  // the middle of the screen: no shift
    ASSERT_NE(OpenMapScene(), nullptr);
    ASSERT_EQ(FetchesIn(1), 1u);
    EXPECT_NEAR(Data().m_LineIntersection.m_vShiftWorld.y, 0.0, 1e-3);
}

TEST_F(MapFetchTest, ViewQueryCoversTheVisibleGround) {
    ASSERT_NE(OpenMapScene(), nullptr);
    ASSERT_EQ(FetchesIn(1), 1u);
    const SMapViewParam& query = *Data().m_MapEngine.GetMapViewParam();
    const tagRECT& ground = Data().m_LineIntersection.m_rcMaxGis;
    EXPECT_GT(query.width, 0);
    EXPECT_GT(query.height, 0);
    EXPECT_EQ(query.width, std::abs(ground.right - ground.left));
    // The ground rectangle may have left and right in either order, so the smaller and larger are
    // picked before comparing.
    EXPECT_GE(kX, std::min(ground.left, ground.right));
    EXPECT_LE(kX, std::max(ground.left, ground.right));
    // r = 8000 map units / 800 pixels = 10.
    EXPECT_EQ(query.application[0], 100u);
}

// The detail value in double precision.
double DetailReference(double r) {
    if (r < 10) {
        return 1;
    }
    if (r < 51) {
        // The curve rises from 100 at 10 to 2500 at 51, where the next range takes over without a
        // jump. That one climbs towards 10000 at 201, and from there the value is a flat 15000.
        return std::floor(100 + 2400 * std::pow((r - 10) / 41, 2));
    }
    if (r < 201) {
        return std::floor(2500 + 7500 * std::pow((r - 51) / 150, 2));
    }
    return 15000;
}

TEST(MapFetchDetail, FollowsTheFourRanges) {
    EXPECT_EQ(MapFetchDetailValue(30.5f), 700);    // 100 + 2400 x 0.5^2
    EXPECT_EQ(MapFetchDetailValue(126.0f), 4375);  // 2500 + 7500 x 0.5^2
    // The samples lie on both sides of each limit, such as 9.99 and 10 or 200.9 and 201, so a
    // comparison that is off at the edge shows up.
    for (float r : {0.0f, 5.0f, 9.99f, 10.0f, 20.0f, 50.9f, 51.0f, 100.0f, 200.0f, 200.9f, 201.0f, 1e6f}) {
        EXPECT_EQ(MapFetchDetailValue(r), static_cast<int32_t>(DetailReference(r))) << r;
    }
}

class MapFetchMaskTest : public MapFetchTest {
protected:
    void SetUp() override {
        MapFetchTest::SetUp();
        SZoomScaleSet& set = *m_set;
        // Every POI layer is switched on in the scale set, so a layer found off later was switched
        // off by the context.
        for (auto& poi : set.POISet) {
            poi = {1, 1, 0, 9};
        }
        set.LineSet[0] = {1, 1, 0, 5, 0, 0};
        set.PolySet[0] = {1, 1, 0, 1, 0, 0, 0, 0};
        set.PolySet[1] = {1, 1, 0, 2, 0, 0, 0, 0};  // a 3-D building layer
        m_context.layout[1] = 1;                    // POIs shown
        m_context.layout[2] = 0;
    }
    // Writes the tables straight into the open engine, without a scene or a fetch.
    void Apply() { SetMaskArray(Data().m_MapEngine, *m_set, m_context); }
    uint32_t Enable(unsigned category, unsigned layer) {
        return Data().m_MapEngine.GetLayerEnable(category)[layer];
    }
    uint32_t Value(unsigned category, unsigned layer) {
        return Data().m_MapEngine.GetLayerValues(category)[layer];
    }

    std::unique_ptr<SZoomScaleSet> m_set = std::make_unique<SZoomScaleSet>();
    SMapFetchContext m_context;
};

TEST_F(MapFetchMaskTest, ScaleSetFlagsWhenPOIsShown) {
    Apply();
    EXPECT_EQ(Enable(kCategoryPoi, 0), 1u);
    EXPECT_EQ(Enable(kCategoryPoi, 1), 1u);
    EXPECT_EQ(Value(kCategoryPoi, 1), 1u);
    EXPECT_EQ(Enable(kCategoryLine, 0), 1u);
    EXPECT_EQ(Enable(kCategoryPolygon, 0), 1u);
}

TEST_F(MapFetchMaskTest, UserChosenLayersReplaceThePOIFlags) {
    // This word hands the choice to the user's list. The scale set has both layers on, so layer 0
    // going off shows that the list replaces its flags.
    m_context.layout[2] = 1;
    m_context.poiLayers[0] = 0;
    m_context.poiLayers[1] = 1;
    Apply();
    EXPECT_EQ(Enable(kCategoryPoi, 0), 0u);
    EXPECT_EQ(Enable(kCategoryPoi, 1), 1u);
}

TEST_F(MapFetchMaskTest, POIsOffClearsEveryPOILayer) {
    // The general POI switch wins over the user's list: layer 0 is chosen there and still ends up
    // off, with its value cleared too.
    m_context.layout[1] = 0;
    m_context.layout[2] = 1;
    m_context.poiLayers[0] = 1;
    Apply();
    for (unsigned layer : {0u, 1u}) {
        EXPECT_EQ(Enable(kCategoryPoi, layer), 0u);
        EXPECT_EQ(Value(kCategoryPoi, layer), 0u);
    }
    EXPECT_EQ(Enable(kCategoryLine, 0), 1u);
}

TEST_F(MapFetchMaskTest, BuildingLayersOnlyWithThe3DBuildingWord) {
    // Both settings run on the same engine, so the second pass also shows that a layer cleared by
    // the first is switched on again. The park in layer 0 stays on throughout.
    for (int32_t building : {0, 1}) {
        m_context.building3D = building;
        Apply();
        EXPECT_EQ(Enable(kCategoryPolygon, 0), 1u) << building;
        EXPECT_EQ(Enable(kCategoryPolygon, 1), static_cast<uint32_t>(building));
        EXPECT_EQ(Value(kCategoryPolygon, 1), static_cast<uint32_t>(building));
    }
}

}  // namespace
