// Labels of points of interest and of areas: where they stand, which points and areas get one,
// the limits per frame, and their place among the icons and labels placed before them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/atlas_icon_fixture.h"
#include "tests/mapview/painters/atlas_plate_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using fixtures::Wide;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;
using mapview_test::TestLine;

// The tests measure with this size: an icon reaches 8 pixels to each side of its point, and a
// label's centre stands 16 pixels above that point.
constexpr unsigned char kIconSize = 16;
// The near-black text and the yellow border lie far apart in green (10 against 255), which lets
// TextAbove and BorderPixels tell them apart by simple thresholds.
constexpr unsigned kLabelColour = MRGB(10, 10, 10);
constexpr unsigned kBorderColour = MRGB(255, 255, 0);

// The bounding box of the pixels near a colour.
struct Box {
    // The bounds start inverted so that the first pixel found replaces them all. With no pixel
    // found they mean nothing, so count is what tells an empty box.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int count = 0;
};

// Sets up icons, label fonts and styles so that, by default, a named point or area gets a label;
// each test then takes one condition away. Points and areas are added first, the label passes draw
// into m_surface, and the result is read back either from the pixels or from m_rects, whose count
// is the number of labels once the icons' places have been emptied.
class AtlasLabelTest : public mapview_test::AtlasPlateTest {
protected:
    void SetUp() override {
        AtlasPlateTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for here
        // before fonts and painter are used.
        if (IsSkipped()) {
            return;
        }
        fixtures::WideText path(m_dir.Write("poi.psu", mapview_test::IconPackageBytes()).c_str());
        ASSERT_EQ(m_icons.OpenPSU_POI(path), 1);
        m_painter.m_pAniPOIBitmaps = &m_icons;
        // Icons may stand anywhere in the view, while labels are held below kLabelTop by m_rects.
        // The test at the top edge relies on this difference.
        m_zoom.m_rcValid = tagRECT{0, 0, kWidth, kHeight};
        SZoomScaleSet& set = m_zoom.m_ScaleSet;
        for (unsigned c = 0; c < 4; ++c) {
            set.POISet[c] = MMF_PROFILE_POI_SETV4{1, 1, static_cast<unsigned char>(c), kIconSize};
        }
        set.MaxDrawPOIObj = 20;
        set.MaxTextPOIObj = 20;
        // The third value separates the two label fonts: 1 here gives bordered text, 0 in
        // PolygonFont below gives plain text.
        set.POIFont = MM4_PROFILE_FONT_SET{1, 0, 1, 13};
        Palette().POIRGBFont = kLabelColour;
        Palette().POIRGBFontFrame = kBorderColour;
        set.MaxTextPolygonObj = 20;
        set.PolygonFont = MM4_PROFILE_FONT_SET{1, 0, 0, 13};
        Palette().PolyRGBFont = kLabelColour;
        // Classes 0 to 31 get a style that shows names. AreaLabelCase uses class 40 as one beyond
        // them.
        for (unsigned c = 0; c < 32; ++c) {
            AreaStyle(c) = MM4_PROFILE_POLYGON_SET{1, 1, 0, 0, 0, 0, 0, 0};
        }
        m_surface = std::make_unique<DrawingSurface>(kWidth, kHeight, 24, kBackground);
    }
    void TearDown() override {
        // The surface goes before the base TearDown shuts down the font library. After a skipped
        // SetUp it is null and the reset does nothing.
        m_surface.reset();
        AtlasPlateTest::TearDown();
    }

    void AddPOI(const std::u16string& name, tagPOINT at, uint8_t layer = 0) {
        // The elements keep bare pointers into these buffers. When m_names grows, the inner
        // vectors are moved and their buffers stay where they are, so earlier names remain valid.
        m_names.push_back(Wide(name));
        SViewPoiElement poi{};
        poi.position = at;
        poi.layer = layer;
        poi.name = m_names.back().data();
        m_pois.push_back(poi);
        // The push may have moved the array, so the pointer is set again after each point.
        m_elements.pois = m_pois.data();
        m_elements.poiCount = static_cast<uint32_t>(m_pois.size());
    }
    void AddArea(const std::u16string& name, unsigned areaClass, int dx, int dy) {
        m_names.push_back(Wide(name));
        m_areas.push_back(std::make_unique<TestLine>(mapview_test::SquareAt(dx, dy, 100), areaClass));
        m_areas.back()->Line()->name = m_names.back().data();
        // Gather is given the full list each time, the new area last, so areas from earlier calls
        // stay in the view.
        std::vector<TestLine*> areas;
        for (auto& area : m_areas) {
            areas.push_back(area.get());
        }
        Gather({}, areas);
    }

    // Icons, the overlap control emptied as the frame does, then the labels.
    void DrawPOIsAndLabels() {
        // The icons must come first, because a point whose icon was not drawn gets no label.
        // Emptying the control afterwards keeps an icon from blocking its own label and leaves
        // GetCount counting labels alone.
        m_painter.GisDrawPOI_2D();
        m_rects.ResetObjects();
        m_painter.GisDrawText_Point();
    }

    tagPOINT Screen(tagPOINT gis) { return m_view.ProjectGis(gis.x, gis.y, 0); }

    // The box of the label's dark text pixels in the rows above y.
    Box TextAbove(int y) {
        Box box;
        // Row y itself is left out, so a caller can pass an icon's top edge to keep the icon's
        // pixels out of the box, or kHeight to search the whole picture.
        for (int row = 0; row < y; ++row) {
            for (int x = 0; x < kWidth; ++x) {
                // The text's green is 10 and the border's 255; the limit of 60 also takes in text
                // pixels slightly blended at their edges.
                if (MGetGreen(m_surface->Pixel(x, row)) < 60) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, row);
                    box.bottom = std::max(box.bottom, row);
                    ++box.count;
                }
            }
        }
        return box;
    }
    // Pixels of the yellow of the labels' border.
    int BorderPixels() {
        int count = 0;
        for (unsigned pixel : m_surface->Pixels()) {
            count += MGetRed(pixel) > 200 && MGetGreen(pixel) > 200 && MGetBlue(pixel) < 80 ? 1 : 0;
        }
        return count;
    }

    fixtures::ScratchDir m_dir;
    CAniPOIShareBitmaps m_icons;
    std::unique_ptr<DrawingSurface> m_surface;
    std::vector<std::vector<unsigned short>> m_names;
    std::vector<SViewPoiElement> m_pois;
    std::vector<std::unique_ptr<TestLine>> m_areas;
};

TEST_F(AtlasLabelTest, APOILabelStandsCentredAboveItsIconBordered) {
    AddPOI(u"Post|Postplatz 1", AtCentre(0, 0));
    DrawPOIsAndLabels();
    const tagPOINT at = Screen(AtCentre(0, 0));
    // Searches above the icon's top edge. For a point at y = 120 that is rows 0 to 111, with the
    // label expected around row 104.
    const Box text = TextAbove(at.y - kIconSize / 2);
    ASSERT_GT(text.count, 10);
    EXPECT_NEAR((text.left + text.right) / 2.0, at.x, 2.0);
    EXPECT_NEAR((text.top + text.bottom) / 2.0, at.y - kIconSize, 3.0) << "raised by the icon size";
    EXPECT_GT(BorderPixels(), 20) << "the label font of the 3-D kind is bordered";
    EXPECT_EQ(m_rects.GetCount(), 1);
}

// The steps are written out instead of calling DrawPOIsAndLabels, since the blocking rectangle has
// to go in between the emptying and the labels.
TEST_F(AtlasLabelTest, APOILabelOverlappingAPlacedIconIsNotDrawn) {
    AddPOI(u"Post", AtCentre(0, 0));
    m_painter.GisDrawPOI_2D();
    m_rects.ResetObjects();
    // Another icon placed after the emptying, where the label would stand.
    const tagPOINT at = Screen(AtCentre(0, 0));
    // A 16 pixel square around the label's expected centre: for a point at y = 120 it spans 96 to
    // 112.
    const tagRECT icon{at.x - 8, at.y - kIconSize - 8, at.x + 8, at.y - kIconSize + 8};
    ASSERT_EQ(m_rects.CheckPointItemExists(&icon), 1);
    m_painter.GisDrawText_Point();
    // The one entry is the blocking rectangle itself; a drawn label would make it two.
    EXPECT_EQ(m_rects.GetCount(), 1);
    EXPECT_EQ(TextAbove(at.y - kIconSize / 2).count, 0);
}

struct POILabelCase {
    const char* what;
    std::vector<std::pair<std::u16string, tagPOINT>> pois;  // name, GIS point
    unsigned labelLimit;
    // Goes into ShowText of layer 0, the layer AddPOI uses when none is given.
    unsigned labelFlag;
    unsigned char fontSize;
    int expectedLabels;
};

class POILabelCaseTest : public AtlasLabelTest, public ::testing::WithParamInterface<POILabelCase> {};

TEST_P(POILabelCaseTest, LabelsThePOIsThatQualify) {
    const POILabelCase& c = GetParam();
    for (const auto& [name, at] : c.pois) {
        AddPOI(name, at);
    }
    m_zoom.m_ScaleSet.MaxTextPOIObj = static_cast<uint8_t>(c.labelLimit);
    m_zoom.m_ScaleSet.POISet[0].ShowText = c.labelFlag;
    m_zoom.m_ScaleSet.POIFont.Size = c.fontSize;
    DrawPOIsAndLabels();
    EXPECT_EQ(m_rects.GetCount(), c.expectedLabels);
}

// About 86 pixels apart.
const tagPOINT kLeft = AtCentre(-300, 0);
const tagPOINT kMiddle = AtCentre(0, 0);
const tagPOINT kRight = AtCentre(300, 0);

// The last case puts its point about 143 pixels right of the centre, some 17 pixels from the edge:
// room for the icon, but not for half of the long name. In "|Bank" nothing stands before the bar,
// so there is no name to draw. The case names become part of the test names and must therefore be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    POIs, POILabelCaseTest,
    ::testing::Values(
        POILabelCase{"EveryNamedPOI", {{u"Post", kLeft}, {u"Bank", kMiddle}, {u"Zoll", kRight}}, 20, 1, 13, 3},
        POILabelCase{"UpToTheLimit", {{u"Post", kLeft}, {u"Bank", kMiddle}, {u"Zoll", kRight}}, 2, 1, 13, 2},
        POILabelCase{"NotWithoutAName", {{u"", kLeft}, {u"|Bank", kMiddle}}, 20, 1, 13, 0},
        POILabelCase{"NotWithoutTheLabelFlag", {{u"Post", kLeft}}, 20, 0, 13, 0},
        POILabelCase{"NotWithoutAFontSize", {{u"Post", kLeft}}, 20, 1, 0, 0},
        // The second icon would overlap the first and is left out; so is its label.
        POILabelCase{"NotWithoutItsIcon", {{u"Post", kMiddle}, {u"Bank", AtCentre(60, 0)}}, 20, 1, 13, 1},
        POILabelCase{"NotCutAtTheEdge", {{u"Raiffeisenbank", AtCentre(500, 0)}}, 20, 1, 13, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AtlasLabelTest, ALabelReachingAboveTheLabelAreaIsNotDrawn) {
    const tagPOINT nearTop = AtCentre(0, 260);
    // Guards the geometry: the label's centre is less than 4 pixels below the label area's top, so
    // a font of size 13 has to reach above it.
    ASSERT_LT(Screen(nearTop).y - kIconSize, mapview_test::kLabelTop + 4);
    AddPOI(u"Post", nearTop);
    DrawPOIsAndLabels();
    // Shows that the label is missing because of its place and not for want of an icon.
    EXPECT_TRUE(m_painter.m_IconPass.DrewIcon(&m_elements, 0));
    EXPECT_EQ(m_rects.GetCount(), 0);
}

// ---------------------------------------------------------------------------------------------
// Area labels.

TEST_F(AtlasLabelTest, AnAreaLabelIsCentredBetweenPointZeroAndTheMiddlePoint) {
    AddArea(u"Rhein|Rhine", 1, 0, 0);
    m_painter.GisDrawText_Polygon(0);
    ASSERT_EQ(m_rects.GetCount(), 1);
    // SquareAt's points 0 and 2 are opposite corners: the anchor is the square's centre.
    const tagPOINT centre = Screen(AtCentre(0, 0));
    // No icons are drawn here, so the whole picture can be searched.
    const Box text = TextAbove(kHeight);
    EXPECT_NEAR((text.left + text.right) / 2.0, centre.x, 2.0);
    EXPECT_NEAR((text.top + text.bottom) / 2.0, centre.y, 3.0);
    EXPECT_EQ(BorderPixels(), 0) << "a plain label font draws no border";
}

struct AreaLabelCase {
    const char* what;
    unsigned areaClass;
    unsigned char kind;      // of the class
    unsigned labelFlag;      // of the class
    // Matched against the kind of the class: a class of kind 2 is labelled when 2 is asked for and
    // passed over when 0 is.
    int askedKind;           // of the pass
    std::u16string name;
    int expectedLabels;
};

class AreaLabelCaseTest : public AtlasLabelTest, public ::testing::WithParamInterface<AreaLabelCase> {};

TEST_P(AreaLabelCaseTest, LabelsTheAreasThatQualify) {
    const AreaLabelCase& c = GetParam();
    // Class 40 has no entry among the 32 styles, so there is none to change.
    if (c.areaClass < 32) {
        AreaStyle(c.areaClass).LayerType = c.kind;
        AreaStyle(c.areaClass).ShowText = c.labelFlag;
    }
    AddArea(c.name, c.areaClass, 0, 0);
    m_painter.GisDrawText_Polygon(c.askedKind);
    EXPECT_EQ(m_rects.GetCount(), c.expectedLabels);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AreaLabelCaseTest,
    ::testing::Values(AreaLabelCase{"AFlatArea", 0, 0, 1, 0, u"Wald", 1},
                      AreaLabelCase{"ABuildingNotAmongTheFlatAreas", 2, 2, 1, 0, u"12", 0},
                      AreaLabelCase{"ABuildingWhenBuildingsAreAsked", 2, 2, 1, 2, u"12", 1},
                      AreaLabelCase{"NotWhereTheStyleShowsNoNames", 0, 0, 0, 0, u"Wald", 0},
                      AreaLabelCase{"NotOfAClassWithoutAStyle", 40, 0, 1, 0, u"Wald", 0},
                      AreaLabelCase{"NotWithoutAName", 0, 0, 1, 0, u"|Forest", 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AtlasLabelTest, AreaLabelsStopAtTheLimit) {
    AddArea(u"Wald", 0, -300, 0);
    AddArea(u"Ried", 0, 0, 0);
    AddArea(u"Au", 0, 300, 0);
    // Three areas qualify and do not overlap, so the count of 2 comes from the limit.
    m_zoom.m_ScaleSet.MaxTextPolygonObj = 2;
    m_painter.GisDrawText_Polygon(0);
    EXPECT_EQ(m_rects.GetCount(), 2);
}

TEST_F(AtlasLabelTest, TheTextStateIsRestored) {
    AddPOI(u"Post", kMiddle);
    AddArea(u"Wald", 0, -300, 0);
    m_painter.GisDrawPOI_2D();
    m_rects.ResetObjects();
    void* font = MGetCurrentFont();
    // The setters return the value they replace. These colours differ from the label colours, so a
    // pass that left its own behind would show.
    const unsigned text = MSetTextColor(MRGB(1, 2, 3));
    const unsigned border = MSetTextBorderColor(MRGB(4, 5, 6));
    const TEXT_STYLE style = MSetTextStyle(TEXT_STYLE_PLATE);
    m_painter.GisDrawText_Point();
    m_painter.GisDrawText_Polygon(0);
    // Both passes must really have drawn a label, or an unchanged text state would prove nothing.
    EXPECT_EQ(m_rects.GetCount(), 2);
    EXPECT_EQ(MGetCurrentFont(), font);
    // One call does two things: it reads what the passes left and puts back the value from before
    // the test.
    EXPECT_EQ(MSetTextColor(text), MRGB(1, 2, 3));
    EXPECT_EQ(MSetTextBorderColor(border), MRGB(4, 5, 6));
    EXPECT_EQ(MSetTextStyle(style), TEXT_STYLE_PLATE);
}

}  // namespace
