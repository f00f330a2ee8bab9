// A block of extruded buildings of two classes and a landmark model among them on the tilted map,
// drawn by the building pass (pass 0) and the landmark pass (pass 1) as the map frame calls them,
// compared with a golden picture.
#include <gtest/gtest.h>

#include "tests/drawing/drawing_surface.h"
#include "tests/fixtures/png_writer.h"
#include "tests/mapview/painters/atlas_building_fixture.h"

namespace {

using mapview_test::AtCentre;
using mapview_test::NamedPolygon;
using mapview_test::Square;

class AtlasBuildingsGoldenTest : public mapview_test::AtlasBuildingTest {};

TEST_F(AtlasBuildingsGoldenTest, BuildingsAndALandmarkOnTheTiltedMap) {
    UseTiltedView(0.9f, 0.35f, 1100);
    NamedPolygon west(Square(AtCentre(-320, -60), 90), mapview_test::kBuildingClass, "1");
    NamedPolygon south({AtCentre(-120, -420), AtCentre(-120, -300), AtCentre(60, -300), AtCentre(60, -420)},
                       mapview_test::kTallBuildingClass, "2");
    NamedPolygon north(Square(AtCentre(80, 300), 80), mapview_test::kTallBuildingClass, "3");
    NamedPolygon east({AtCentre(250, -150), AtCentre(200, 0), AtCentre(330, 60), AtCentre(400, -100)},
                      mapview_test::kBuildingClass, "4");
    NamedPolygon tower(Square(AtCentre(0, 0), 40), mapview_test::kLandmarkClass, "tower|8500|1001");
    drawing_test::DrawingSurface target(mapview_test::kWidth, mapview_test::kHeight, 16,
                                        mapview_test::kBackground, false);
    const std::vector<NamedPolygon*> view = {&west, &south, &north, &east, &tower};
    RunPass(view, CAtlasBuildingPass::kBuildingPass);
    RunPass(view, CAtlasBuildingPass::kLandmarkPass);
    EXPECT_EQ(fixtures::CompareWithGolden(target.Dib(), "mapview", "atlas_buildings_and_landmark"), "");
}

}  // namespace
