// The area, road and one-way passes of the atlas painter over a view of the real Liechtenstein
// map, gathered by the map engine from the folder the map builder writes: woods and meadows in a
// texture, water in plain blue, roads in the width and colours of their class, and one-way arrows.
#include <gtest/gtest.h>

#include "tests/mapview/atlas_extract_fixture.h"
#include "tests/fixtures/png_writer.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kSchaan;
using mapview_test::kWidth;

constexpr float kViewDistance = 3600;

class AtlasGoldenTest : public mapview_test::ExtractAtlasTest {};

TEST_F(AtlasGoldenTest, SchaanAreasRoadsAndOneWayArrows) {
    threed_test::UseTiltedCamera(m_view, kSchaan, 0.0f, 0.0f, kViewDistance);
    const SMapViewElements* elements = GatherAround(kSchaan);
    ASSERT_NE(nullptr, elements);
    ASSERT_GT(elements->lineCount, 0u);
    ASSERT_GT(elements->polygonCount, 0u);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawAAPolygon_2D();
    m_painter.GisDrawAALine_2D();
    m_painter.GisDrawLine_OneWay_2D();
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "atlas_schaan"), "");
}

}  // namespace
