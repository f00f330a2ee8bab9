// The icon pass: which points of interest get an icon (list order, the per-frame limit, the
// perspective size, overlap, the valid rectangle) and which favourite places are drawn.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/drawing/drawing_surface.h"
#include "tests/mapview/atlas_icon_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::MyPOIColour;
using mapview_test::POIColour;

// GIS units of three pixels in the flat view of the fixture.
constexpr int kThreePixels = 10;
// Draws lists of points of interest and favourite places and reads the result back from the
// surface: an icon counts as drawn when the pixel at its projected point has that icon's colour.
// SetUp adds two classes of extreme size to the fixture's style, DrawPOIs sends a list through the
// icon pass, and m_placed holds the rectangles taken so far. That record outlives a single draw,
// so it is reset before a new case reuses the same positions. The surface has to exist before
// anything is drawn.
constexpr int kSmallClass = 20;  // an icon size of 11 pixels
constexpr int kBigClass = 21;    // an icon size of 30 pixels

DrawingSurface NewSurface() {
    return DrawingSurface(mapview_test::kWidth, mapview_test::kHeight, 24, mapview_test::kBackground, false);
}

class AtlasPOITest : public mapview_test::AtlasIconTest {
protected:
    void SetUp() override {
        AtlasIconTest::SetUp();
        // Written after the base set-up, so that the fixture's own style cannot overwrite the two
        // entries.
        m_zoom.m_ScaleSet.POISet[kSmallClass] = {1, 1, 5, 11};
        m_zoom.m_ScaleSet.POISet[kBigClass] = {1, 1, 6, 30};
    }
};

struct POICase {
    const char* what;
    int limit;
    std::vector<std::pair<int, tagPOINT>> pois;
    // One entry per POI at the same index; the number of true entries is also the number of
    // rectangles expected in m_placed.
    std::vector<bool> drawn;
};

// POI i at GIS (dx, dy) pixels from the centre, of class i (its own icon colour).
std::pair<int, tagPOINT> At(int c, int dx, int dy) {
    // Ten GIS units make three pixels. Integer division drops the fraction, so -50 pixels become
    // -166 units instead of -166.7, an error well under one pixel.
    return {c, AtCentre(dx * kThreePixels / 3, dy * kThreePixels / 3)};
}

TEST_F(AtlasPOITest, IconsGoInListOrderUpToTheLimitWithoutOverlap) {
    std::vector<std::pair<int, tagPOINT>> row;
    for (int i = 0; i < 11; ++i) {
        // Six icons in the first row and five in the second, 50 pixels apart both ways, so the
        // eleventh can be missing only because of the limit.
        row.push_back(At(i, -125 + 50 * (i % 6), -25 + 50 * (i / 6)));
    }
    // The skipping cases use a limit of 1 with the skipped POI first: if it used up the limit, the
    // valid one after it would be missing.
    const POICase cases[] = {
        {"an 11-pixel icon draws nothing and does not count",
         1,
         {At(kSmallClass, -50, 0), At(1, 50, 0)},
         {false, true}},
        {"the eleventh icon is past a limit of 10",
         10,
         row,
         {true, true, true, true, true, true, true, true, true, true, false}},
        {"of two overlapping icons the earlier one stays", 10, {At(2, 0, 0), At(3, 10, 6)}, {true, false}},
        {"a big icon keeps a small one out that its own rectangle covers",
         10,
         {At(kBigClass, 0, 0), At(4, 25, 0), At(5, 48, 0)},
         {true, false, true}},
        {"a limit of 0 draws nothing", 0, {At(1, 0, 0)}, {false}},
        {"points at (0, 0) and off the valid rectangle are skipped and do not count",
         1,
         {{1, tagPOINT{0, 0}}, At(2, 0, 200), At(3, 0, 0)},
         {false, false, true}},
    };
    for (const POICase& c : cases) {
        m_zoom.m_ScaleSet.MaxDrawPOIObj = static_cast<uint8_t>(c.limit);
        // Rectangles of the case before would block icons at the same points.
        m_placed->ResetObjects();
        DrawingSurface surface = NewSurface();
        DrawPOIs(c.pois);
        int expectedPlaced = 0;
        for (size_t i = 0; i < c.pois.size(); ++i) {
            const tagPOINT at = Screen(c.pois[i].second);
            const unsigned own = POIColour(m_zoom.m_ScaleSet.POISet[c.pois[i].first].Icon);
            // A point off the surface has no pixel to compare; such a POI is checked through the
            // count alone.
            const bool onScreen = at.x >= 0 && at.x < surface.Width() && at.y >= 0 && at.y < surface.Height();
            if (c.drawn[i]) {
                ++expectedPlaced;
                EXPECT_EQ(surface.Pixel(at.x, at.y), own) << c.what << ", POI " << i;
            } else if (onScreen && c.pois[i].first != kSmallClass) {
                // A refused icon's point may well be covered by the icon that won, as with the one
                // 10 pixels beside the first, so its own colour is ruled out rather than
                // background demanded. The small class gets a stricter check after the loop.
                EXPECT_NE(surface.Pixel(at.x, at.y), own) << c.what << ", POI " << i;
            }
        }
        EXPECT_EQ(m_placed->GetCount(), expectedPlaced) << c.what;
    }
    // The 11-pixel POI left the surface as it was at its point.
    m_zoom.m_ScaleSet.MaxDrawPOIObj = 10;
    m_placed->ResetObjects();
    DrawingSurface surface = NewSurface();
    DrawPOIs({At(kSmallClass, 0, 0)});
    EXPECT_EQ(mapview_test::PixelsOf(surface, mapview_test::kBackground), surface.Width() * surface.Height());
}

TEST_F(AtlasPOITest, IconSizeFollowsPerspective) {
    // Tilted: the far icon shrinks into a smaller size class than the near one.
    UseTiltedView(0.9f, 0.0f, 1000);
    DrawingSurface surface = NewSurface();
    // The view looks north, so the smaller y is the nearer point and has the larger scale.
    const tagPOINT nearPoint = AtCentre(0, -150), farPoint = AtCentre(0, 300);
    DrawPOIs({{1, nearPoint}, {2, farPoint}});
    ASSERT_EQ(m_placed->GetCount(), 2);
    // Walks right from the icon's centre while the colour lasts and returns the number of pixels
    // passed, stopping at the border or the surface's edge.
    auto side = [&](tagPOINT gis, unsigned colour) {
        const tagPOINT at = Screen(gis);
        int x = at.x;
        while (x < surface.Width() && surface.Pixel(x, at.y) == colour) {
            ++x;
        }
        return x - at.x;  // from the centre to the border
    };
    const double nearScale = m_view.GisScale(nearPoint.x, nearPoint.y, 0);
    const double farScale = m_view.GisScale(farPoint.x, farPoint.y, 0);
    ASSERT_GT(nearScale, farScale);
    // Half the side of the class's icon, less the border pixel.
    auto expectedHalf = [](double scale) {
        const int r = static_cast<int>(mapview_test::kIconSize * scale);
        // The scaled size is rounded to one of five sides: 18 falls in 16 to 19 and gives 16, so
        // the walk from the centre passes 16 - 8 - 1 = 7 pixels; 22 gives 20 and 9 pixels.
        const int sideOfClass = r < 16 ? 12 : r < 20 ? 16 : r < 26 ? 20 : r < 32 ? 26 : 32;
        return sideOfClass - sideOfClass / 2 - 1;
    };
    EXPECT_EQ(side(nearPoint, POIColour(1)), expectedHalf(nearScale));
    EXPECT_EQ(side(farPoint, POIColour(2)), expectedHalf(farScale));
    // Guards the test itself: with both points in the same size class the two checks above would
    // hold without any effect of perspective.
    EXPECT_NE(expectedHalf(nearScale), expectedHalf(farScale));
}

TEST_F(AtlasPOITest, FavouritePlacesOfShownLayersAreDrawnOverPOIIcons) {
    struct Case {
        const char* what;
        unsigned char layer;
        bool layerShown;
        unsigned show;  // the style's favourite-place flag
        bool drawn;
    } cases[] = {
        {"a shown layer, over the POI icon", 3, true, 1, true},
        {"a hidden layer", 4, false, 1, false},
        {"layer id 64", 64, true, 1, false},
        {"favourite places not shown at this scale", 3, true, 0, false},
    };
    for (const Case& c : cases) {
        m_placed->ResetObjects();
        m_zoom.m_ScaleSet.MyPOISet.Show = c.show;
        DrawingSurface surface = NewSurface();
        // The POI icon goes first at the same point, so the final colour tells whether the
        // favourite place was painted over it or left out.
        DrawPOIs({At(0, 0, 0)});
        mapview_test::FakeMyPOIStore store;
        store.ShowLayer(c.layer, 1, c.layerShown);
        store.Add(AtCentre(0, 0), c.layer);
        m_pass.GisDrawMyPOI_2D(&store);
        const tagPOINT at = Screen(AtCentre(0, 0));
        EXPECT_EQ(surface.Pixel(at.x, at.y), c.drawn ? MyPOIColour(1) : POIColour(0)) << c.what;
        EXPECT_EQ(m_placed->GetCount(), 1) << c.what;  // favourite places are not placed
    }
}

// All calls share one surface and a single pixel count at the end, so a stray pixel from any of
// them fails the test. The painter's parts are removed step by step and stay removed: first the
// overlap control for the POI call, then the bitmaps for the favourite places.
TEST_F(AtlasPOITest, MissingPartsDrawNothing) {
    DrawingSurface surface = NewSurface();
    m_pass.GisDrawPOI_2D(nullptr);
    SMapViewElements counted{};
    counted.poiCount = 3;  // a count without an array
    m_pass.GisDrawPOI_2D(&counted);
    // The store type has to be spelled out because it cannot be deduced from nullptr.
    m_pass.GisDrawMyPOI_2D<mapview_test::FakeMyPOIStore>(nullptr);
    mapview_test::FakeMyPOIStore empty;
    m_pass.GisDrawMyPOI_2D(&empty);
    m_painter.m_pRectLmtCtrl = nullptr;
    DrawPOIs({At(1, 0, 0)});
    m_painter.m_pAniPOIBitmaps = nullptr;
    mapview_test::FakeMyPOIStore store;
    store.ShowLayer(3, 1, true);
    store.Add(AtCentre(0, 0), 3);
    m_pass.GisDrawMyPOI_2D(&store);
    EXPECT_EQ(mapview_test::PixelsOf(surface, mapview_test::kBackground), surface.Width() * surface.Height());
}

}  // namespace
