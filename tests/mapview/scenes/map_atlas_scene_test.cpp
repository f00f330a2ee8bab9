// The map frame over the real Liechtenstein map: what the flat and the tilted frame draw, when the
// landmarks join, when the root's spare surface is used for the raised roads' shadow, what a
// route adds and that only its first leg gets arrows; and the pulse of the arrow colours.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/core/scene_classes.h"
#include "tests/mapview/scenes/atlas_scene_fixture.h"
#include "mapview/scenes/map_atlas_scene_classes.h"
#include "raster/dib_fill.h"

namespace {

using mapview_test::AtlasSceneTest;
using mapview_test::kBendern;
using mapview_test::kGround;
using mapview_test::kHorizon;
using mapview_test::kSchaan;
using mapview_test::kSkyTop;

// Far from the extract: the engine gathers nothing there.
constexpr tagPOINT kNoMap{9300000, 47500000};
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr float kFlatDistance = 8000;
constexpr int32_t kSpan = 12000;
constexpr int32_t kTiltedSpan = 20000;
constexpr unsigned kMarker = MRGB(255, 0, 255);

tagPOINT Offset(tagPOINT p, int dx, int dy) {
    return tagPOINT{p.x + dx, p.y + dy};
}

TEST_F(AtlasSceneTest, FlatFrameWithoutMapIsPalette358Only) {
    OpenScreen(kWidth, kHeight, 24);
    LookAt(kNoMap, 0, kFlatDistance, kSpan);
    m_scene->Render();
    EXPECT_EQ(PixelsNear(Back(), kGround, 0), kWidth * kHeight);
}

TEST_F(AtlasSceneTest, FlatFramesNeverRunTheBuildingPasses) {
    OpenScreen(kWidth, kHeight, 24);
    LookAt(kSchaan, 0, kFlatDistance, kSpan);
    m_scene->Render();
    m_scene->Render();
    EXPECT_EQ(m_scene->m_BuildingPass.BuildingList().Count(), 0);
    EXPECT_EQ(m_scene->IsSecondBuildingPassEnabled(), 0u);
    EXPECT_EQ(PixelsNear(Back(), kSkyTop, 2) + PixelsNear(Back(), kHorizon, 2), 0);
    EXPECT_GT(PixelsNear(Back(), kGround, 0), 0);
}

// The building list holds what the last pass collected: the buildings of pass 0, or the
// landmarks of pass 1, of which Schaan has none.
TEST_F(AtlasSceneTest, LandmarkPassJoinsFromTheSecondTiltedFrame) {
    OpenScreen(kWidth, kHeight, 24);
    LookAt(kSchaan, 50, 3000, kTiltedSpan);
    m_scene->Render();
    EXPECT_GT(m_scene->m_BuildingPass.BuildingList().Count(), 0);
    EXPECT_EQ(m_scene->IsSecondBuildingPassEnabled(), 1u);
    m_scene->Render();
    EXPECT_EQ(m_scene->m_BuildingPass.BuildingList().Count(), 0);
}

TEST_F(AtlasSceneTest, TiltedBackgroundRunsFromSkyToGround) {
    OpenScreen(kWidth, kHeight, 24);
    LookAt(kNoMap, 50, kFlatDistance, kSpan);
    m_zoom.m_rcValid = tagRECT{0, 80, kWidth, kHeight};
    m_scene->Render();
    // Row y of a gradient over rows [top, top + h) is about (y - top) / (h - 1) of the way.
    auto mix = [](unsigned a, unsigned b, double t) {
        auto channel = [t](unsigned x, unsigned y) {
            return static_cast<unsigned>(std::lround(x + (y - x * 1.0) * t));
        };
        return MRGB(channel(MGetRed(a), MGetRed(b)), channel(MGetGreen(a), MGetGreen(b)),
                    channel(MGetBlue(a), MGetBlue(b)));
    };
    const struct {
        int y;
        unsigned expected;
    } rows[] = {{0, kSkyTop},   {40, mix(kSkyTop, kHorizon, 40.0 / 79)},   {79, kHorizon},
                {80, kHorizon}, {160, mix(kHorizon, kGround, 80.0 / 159)}, {239, kGround}};
    for (const auto& row : rows) {
        unsigned c = 0;
        MDibGetPixel(Back(), 5, row.y, &c, nullptr);
        SCOPED_TRACE(row.y);
        EXPECT_NEAR(MGetRed(c), MGetRed(row.expected), 2.0);
        EXPECT_NEAR(MGetGreen(c), MGetGreen(row.expected), 2.0);
        EXPECT_NEAR(MGetBlue(c), MGetBlue(row.expected), 2.0);
    }
}

TEST_F(AtlasSceneTest, SpareSurfaceIsUntouchedWithoutRaisedRoads) {
    OpenScreen(kWidth, kHeight, 24);
    MDibFillRect(m_root->GetFlipRecord(), 0, 0, kWidth, kHeight, kMarker);
    LookAt(kSchaan, 0, kFlatDistance, kSpan);
    m_scene->Render();
    EXPECT_EQ(PixelsNear(m_root->GetFlipRecord(), kMarker, 0), kWidth * kHeight);
}

// The Rhine bridge of Bendern is raised: its shadow is drawn through the root's spare surface,
// which stays the root's; without one the bridge is drawn flat and the frame has no shadow.
TEST_F(AtlasSceneTest, RaisedRoadsBorrowTheSpareSurfaceOrFallBackToFlat) {
    std::vector<unsigned> shadowed;
    for (bool spare : {true, false}) {
        SCOPED_TRACE(spare);
        OpenScreen(kWidth, kHeight, 24, spare);
        if (spare) {
            MDibFillRect(m_root->GetFlipRecord(), 0, 0, kWidth, kHeight, kMarker);
        }
        LookAt(kBendern, 52, 6000, kTiltedSpan);
        m_scene->Render();
        EXPECT_EQ(MDibIsExist(m_scene->GetFlipRecord()), 0);
        EXPECT_EQ(MDibIsExist(m_root->GetFlipRecord()), spare ? 1 : 0);
        std::vector<unsigned> pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                unsigned c = 0;
                MDibGetPixel(Back(), x, y, &c, nullptr);
                pixels.push_back(c);
            }
        }
        if (spare) {
            // The shadows were drawn there over the frame's pixels.
            EXPECT_LT(PixelsNear(m_root->GetFlipRecord(), kMarker, 0), kWidth * kHeight);
            shadowed = pixels;
        } else {
            EXPECT_NE(pixels, shadowed);
        }
    }
}

// The shadow pass changes only the pixels of the shadows' box, the part of the spare surface it
// copies the frame into: everywhere else the frame is the one drawn without the pass, whose
// bridges lie flat inside that box. A whole-frame blend would lower every pixel by one level.
TEST_F(AtlasSceneTest, TheShadowPassLeavesThePixelsOutsideTheShadowsAlone) {
    for (const int depth : {16, 24}) {
        SCOPED_TRACE(depth);
        std::vector<unsigned> frames[2];
        std::vector<bool> copied;
        for (const bool spare : {true, false}) {
            OpenScreen(kWidth, kHeight, depth, spare);
            unsigned marker = 0;
            if (spare) {
                MDibFillRect(m_root->GetFlipRecord(), 0, 0, kWidth, kHeight, kMarker);
                MDibGetPixel(m_root->GetFlipRecord(), 0, 0, &marker, nullptr);
            }
            LookAt(kBendern, 52, 6000, kTiltedSpan);
            m_scene->Render();
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    unsigned c = 0;
                    MDibGetPixel(Back(), x, y, &c, nullptr);
                    frames[spare ? 0 : 1].push_back(c);
                    if (spare) {
                        MDibGetPixel(m_root->GetFlipRecord(), x, y, &c, nullptr);
                        copied.push_back(c != marker);
                    }
                }
            }
        }
        int outside = 0;
        int changedInside = 0;
        for (size_t i = 0; i < copied.size(); ++i) {
            if (!copied[i]) {
                ++outside;
                ASSERT_EQ(frames[0][i], frames[1][i]) << i % kWidth << "," << i / kWidth;
            } else if (frames[0][i] != frames[1][i]) {
                ++changedInside;
            }
        }
        EXPECT_GT(outside, kWidth * kHeight / 2);
        EXPECT_GT(changedInside, 0);
    }
}

TEST_F(AtlasSceneTest, RouteLinesAndArrowsOnlyWithARoute) {
    OpenScreen(kWidth, kHeight, 24);
    LookAt(kSchaan, 0, kFlatDistance, kSpan);
    m_scene->Render();
    EXPECT_EQ(PixelsNear(Back(), mapview_test::kRouteColour, 6), 0);
    EXPECT_EQ(PixelsNear(Back(), mapview_test::kTurnArrowColour, 6), 0);
    EXPECT_EQ(PixelsNear(Back(), mapview_test::kArrowBorder, 6), 0);

    PlanRoute({Offset(kSchaan, -2200, -1600), Offset(kSchaan, 2200, 1600)});
    m_scene->Render();
    s_now += 375;  // the pulse at its middle: the arrows in their palette colours
    m_scene->Render();
    EXPECT_GT(PixelsNear(Back(), mapview_test::kRouteColour, 6), 0);
    EXPECT_GT(PixelsNear(Back(), mapview_test::kTurnArrowColour, 6), 0);
    EXPECT_GT(PixelsNear(Back(), mapview_test::kArrowBorder, 6), 0);
}

// Leg 0 runs from the west to Schaan, leg 1 on to the east: right of the leg's end there is
// route, but neither direction arrow nor turn arrow.
TEST_F(AtlasSceneTest, OnlyTheFirstLegGetsArrows) {
    constexpr unsigned kHead = MRGB(250, 0, 250);
    constexpr int kMargin = 20;
    Palette().RouteArrowRGB = kHead;
    OpenScreen(kWidth, kHeight, 24);
    LookAt(kSchaan, 0, kFlatDistance, kSpan);
    const tagPOINT middle = Snapped(kSchaan).point.snapped;
    PlanRoute({Offset(kSchaan, -2200, -1600), kSchaan, Offset(kSchaan, 2200, 1600)});
    ASSERT_NE(m_route.ctrl.GetNavigatorResult(1), nullptr);
    m_scene->Render();
    s_now += 375;
    m_scene->Render();
    const int split = m_view.ProjectGis(middle.x, middle.y, 0).x + kMargin;
    EXPECT_GT(PixelsNear(Back(), mapview_test::kTurnArrowColour, 6, 0, split), 0);
    EXPECT_EQ(PixelsNear(Back(), kHead, 6, split), 0);
    EXPECT_EQ(PixelsNear(Back(), mapview_test::kTurnArrowColour, 6, split), 0);
    EXPECT_GT(PixelsNear(Back(), mapview_test::kRouteColour, 6, split), 0);
}

// The route line runs from the car, flat and tilted as in navigation: planned from the hillside
// above Vaduz, whose few winding roads carry many shape points per step, as from the old town.
TEST_F(AtlasSceneTest, RouteLineIsDrawnAtTheCar) {
    constexpr tagPOINT kHotel{9545078, 47117819};
    constexpr tagPOINT kStarts[] = {{9538000, 47125000}, {9521500, 47139500}};
    constexpr struct {
        int pitchDegrees;
        int32_t span;
    } kViews[] = {{0, kSpan}, {50, kTiltedSpan}};
    constexpr int kAround = 40;
    OpenScreen(kWidth, kHeight, 24);
    for (const tagPOINT& start : kStarts) {
        m_route.ctrl.ClearResultPath();
        m_route.ctrl.ClearAllNodes();
        PlanRoute({start, kHotel});
        const tagPOINT car = Snapped(start).point.snapped;
        for (const auto& view : kViews) {
            SCOPED_TRACE(testing::Message() << "from " << start.x << "," << start.y << ", pitch " << view.pitchDegrees);
            LookAt(car, view.pitchDegrees, kFlatDistance, view.span);
            m_scene->Render();
            const tagPOINT onScreen = m_view.ProjectGis(car.x, car.y, 0);
            EXPECT_GT(PixelsNear(Back(), mapview_test::kRouteColour, 6, onScreen.x - kAround, onScreen.x + kAround,
                                 onScreen.y - kAround, onScreen.y + kAround),
                      0);
        }
    }
}

// The arrow pulse needs no map: a fixture of the frame clock alone.
class AtlasScenePulseTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_now = 5000;
        MSetTickSource(Clock);
    }
    void TearDown() override { MSetTickSource(nullptr); }
    static unsigned int Clock() { return s_now; }

    inline static unsigned int s_now = 5000;
};

TEST_F(AtlasScenePulseTest, PulseRunsThereAndBackEveryOneAndAHalfSeconds) {
    // The value after t seconds of a run from -255 to 255 in 0.75 s and back in as long.
    auto expected = [](double t) {
        const double phase = std::fmod(t, 1.5);
        return phase < 0.75 ? -255.0 + 510.0 * phase / 0.75 : 255.0 - 510.0 * (phase - 0.75) / 0.75;
    };
    ResetRouteArrowPulse();
    EXPECT_EQ(AdvanceRouteArrowPulse(), -255);
    int elapsed = 0;
    for (int step : {375, 375, 200, 175, 375, 375, 375}) {
        s_now += static_cast<unsigned>(step);
        elapsed += step;
        SCOPED_TRACE(elapsed);
        // Truncated to an integer from a float: within one and a half of the exact value.
        EXPECT_NEAR(AdvanceRouteArrowPulse(), expected(elapsed / 1000.0), 1.5);
    }
}

TEST(RouteArrowPulseColour, AddsToEachChannelClipped) {
    const unsigned base = MRGB(100, 150, 200);
    const struct {
        int d;
        unsigned expected;
    } cases[] = {{0, base},
                 {255, MRGB(255, 255, 255)},
                 {-255, MRGB(0, 0, 0)},
                 {80, MRGB(180, 230, 255)},
                 {-120, MRGB(0, 30, 80)}};
    for (const auto& c : cases) {
        EXPECT_EQ(PulseColour(base, c.d), c.expected) << c.d;
    }
}

TEST(MapAtlasSceneClass, RegisteredMakerMakesTheMapScene) {
    CScreenScene root(nullptr, CScreenScene::kSceneID, 1);
    ASSERT_EQ(RegisterMapAtlasScenes(), 1);
    std::unique_ptr<CSceneBase> made(MakeSceneOfClass(SCENE_MAP_ATLAS, &root));
    EXPECT_NE(dynamic_cast<CMapAtlasScene*>(made.get()), nullptr);
    EXPECT_EQ(made->GetParent(), &root);
    RegisterSceneClass(SCENE_MAP_ATLAS, nullptr);
}

}  // namespace
