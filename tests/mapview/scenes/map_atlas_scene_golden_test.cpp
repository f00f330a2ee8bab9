// Whole map frames of the real Liechtenstein map with a route planned through Schaan, as the map
// scene paints them into a 16-bit screen in landscape and portrait, flat and tilted: meadows,
// water and houses, the roads by class, the route with its direction arrows and turn arrow,
// point-of-interest icons, the main roads' names on plates and the streets' names along them, the
// start and target pins and the dashed straight line to the target; tilted, the sky above the
// ground and the houses extruded.
#include <gtest/gtest.h>

#include <string>

#include "tests/mapview/scenes/atlas_scene_fixture.h"
#include "tests/fixtures/png_writer.h"

namespace {

using mapview_test::kSchaan;

struct FrameCase {
    const char* golden;
    int width;
    int height;
    int pitchDegrees;
    float distance;
};

constexpr FrameCase kFrames[] = {
    {"atlas_frame_flat_800x480", 800, 480, 0, 8000},
    {"atlas_frame_tilted_800x480", 800, 480, 50, 5000},
    {"atlas_frame_flat_480x800", 480, 800, 0, 9500},
    {"atlas_frame_tilted_480x800", 480, 800, 50, 9500},
};

using MapFrameGoldenTest = mapview_test::AtlasSceneTest;

TEST_F(MapFrameGoldenTest, RouteThroughSchaan) {
    REQUIRE_GOLDEN_FONTS();
    m_option.SetByte(SWendaxCfg_Option::kDisplayStraight, 1);
    PlanRoute({{kSchaan.x - 2200, kSchaan.y - 1600}, {kSchaan.x + 2200, kSchaan.y + 1600}});
    for (const FrameCase& frame : kFrames) {
        SCOPED_TRACE(frame.golden);
        OpenScreen(frame.width, frame.height, 16);
        StyleRoadNames();
        LookAt(kSchaan, frame.pitchDegrees, frame.distance, 20000);
        // The second frame, with the landmark pass on and the arrows at their palette colours.
        m_scene->Render();
        s_now += 375;
        m_scene->Render();
        EXPECT_EQ(fixtures::CompareWithGolden(*Back(), "mapview", frame.golden), "");
    }
}

}  // namespace
