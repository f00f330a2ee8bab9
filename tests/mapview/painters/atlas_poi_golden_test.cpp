// Point-of-interest icons on the tilted map, sized by perspective and kept apart by the label
// overlap control, with favourite places drawn over them, compared with a golden picture.
#include <gtest/gtest.h>

#include "tests/drawing/drawing_surface.h"
#include "tests/fixtures/png_writer.h"
#include "tests/mapview/atlas_icon_fixture.h"

namespace {

using mapview_test::AtCentre;

class AtlasPOIGoldenTest : public mapview_test::AtlasIconTest {};

TEST_F(AtlasPOIGoldenTest, POIIconsWithoutOverlapAndFavouritePlaces) {
    UseTiltedView(0.9f, 0.0f, 1000);
    m_zoom.m_ScaleSet.MaxDrawPOIObj = 40;
    m_zoom.m_ScaleSet.MyPOISet.Size = 22;
    drawing_test::DrawingSurface target(mapview_test::kWidth, mapview_test::kHeight, 16,
                                        mapview_test::kBackground, false);
    // A grid of POIs, near rows larger than far ones. The rows lie closer on the screen than the
    // icons are tall, so each row that would overlap the one drawn before it is left out; the
    // shifted third row as well.
    std::vector<std::pair<int, tagPOINT>> pois;
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const int shift = row % 3 == 2 ? 60 : 0;
            pois.push_back({(row * 7 + col) % 8, AtCentre(-450 + 150 * col + shift, -150 + 75 * row)});
        }
    }
    DrawPOIs(pois);
    mapview_test::FakeMyPOIStore store;
    store.ShowLayer(3, 1, true);
    store.ShowLayer(4, 0, true);
    store.ShowLayer(5, 1, false);
    store.Add(AtCentre(-150, 0), 3);  // over a POI icon
    store.Add(AtCentre(220, -110), 4);
    store.Add(AtCentre(0, 75), 5);  // hidden layer
    m_pass.GisDrawMyPOI_2D(&store);
    EXPECT_EQ(fixtures::CompareWithGolden(target.Dib(), "mapview", "atlas_poi_icons"), "");
}

}  // namespace
