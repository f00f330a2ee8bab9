// The road-sign painter over hand-made roads: which roads get a sign, where it stands, how big its
// board is, and that a number is signed once per frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawing/text/font_lib.h"
#include "drawing/text/text_state.h"
#include "tests/mapview/ground_painter_fixture.h"
#include "mapview/painters/map_paint_roadsign.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "mapview/stores/share_gdi_res.h"
#include "tests/mapview/painters/roadsign_fixture.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;
using mapview_test::TestLine;

// SetUp gives this class and the one two above it a sign style; the class between them keeps none.
constexpr unsigned kSignedClass = 2;
constexpr unsigned kUnsignedClass = 3;

// A road of the view with its second name.
struct Road {
    std::vector<tagPOINT> points;
    unsigned lineClass;
    // The number to be signed is the part before the bar; a name without a bar is taken whole.
    std::u16string secondName;
};

class RoadsignPainterTest : public mapview_test::GroundPainterTest {
protected:
    void SetUp() override {
        GroundPainterTest::SetUp();
        fixtures::WideText path(m_dir.Write("poi.psu", mapview_test::SignPackageBytes()).c_str());
        ASSERT_EQ(m_icons.OpenPSU_POI(path), 1);
        const tagRECT screen{0, 0, kWidth, kHeight};
        m_placed->SetBoundary(&screen);
        // The style is the board number plus one, which leaves zero to mean that the class has no
        // sign.
        m_zoom.m_ScaleSet.LineSet[kSignedClass].RoadSign = 1;      // board 0
        m_zoom.m_ScaleSet.LineSet[kSignedClass + 2].RoadSign = 2;  // board 1
        m_signs.m_pLineIntersection = &m_view;
        m_signs.m_pZoomCtrl = &m_zoom;
        m_signs.m_pAniPOIBitmaps = &m_icons;
        m_signs.m_pRectLmtCtrl = m_placed.get();
        m_signs.m_pViewElements = &m_elements;
    }

    // Builds the lines of one frame from the roads and runs the painter once. The storage lives in
    // members, because the lines handed to the painter only point into it.
    void Draw(const std::vector<Road>& roads) {
        m_names.clear();
        m_testLines.clear();
        m_lines.clear();
        for (const Road& road : roads) {
            m_names.push_back(fixtures::Wide(road.secondName));
            m_testLines.push_back(std::make_unique<TestLine>(road.points, road.lineClass));
        }
        for (size_t i = 0; i < roads.size(); ++i) {
            // A copy of the line record is changed, so the test line keeps its own; what the copy
            // points to is still owned by m_testLines.
            SLine line = *m_testLines[i]->Line();
            line.subName = m_names[i].data();
            m_lines.push_back(line);
        }
        // The address is taken only after the last push_back, since a growing vector moves its
        // contents and would leave the painter with a stale pointer.
        m_elements.lines = m_lines.data();
        m_elements.lineCount = static_cast<uint32_t>(m_lines.size());
        m_signs.GisDrawLineLoadSign(nullptr);
    }

    tagPOINT Screen(tagPOINT gis) { return m_view.ProjectGis(gis.x, gis.y, 0); }
    // The screen middle of a segment, as the sign centres on it.
    tagPOINT ScreenMiddle(tagPOINT a, tagPOINT b) {
        const tagPOINT s = Screen(a), t = Screen(b);
        return {(s.x + t.x) / 2, (s.y + t.y) / 2};
    }
    // The fill of the board centred at p, read inside the rim beside the text frame.
    unsigned BoardFillAt(DrawingSurface& surface, tagPOINT p, int boardWidth) {
        return surface.Pixel(p.x - boardWidth / 2 + 1, p.y);
    }

    fixtures::ScratchDir m_dir;
    CAniPOIShareBitmaps m_icons;
    std::unique_ptr<CRectLmtCtrl> m_placed = std::make_unique<CRectLmtCtrl>();
    SMapViewElements m_elements{};
    std::vector<std::vector<unsigned short>> m_names;
    std::vector<std::unique_ptr<TestLine>> m_testLines;
    std::vector<SLine> m_lines;
    // Declared last and therefore destroyed first, while the objects behind its raw pointers still
    // exist.
    CMapPaintRoadsign m_signs;
};

// In the flat view the perspective factor is 1: level 32, the largest board.
const mapview_test::SignBoardSize kFlatBoard = mapview_test::BoardOfClass(4);

struct SignCase {
    const char* name;
    Road road;
    // The segment whose middle carries the sign; no sign when from == to.
    int from;
    int to;
};

class RoadSignCaseTest : public RoadsignPainterTest, public ::testing::WithParamInterface<SignCase> {};

// The first point of the segment is the point count halved: five points and four points both give
// 2, the segment from 2 to 3. Two points have a single segment, so there it is 0 to 1.
TEST_P(RoadSignCaseTest, TheSignStandsOnTheSegmentAfterTheMiddlePoint) {
    const SignCase& c = GetParam();
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    Draw({c.road});
    const std::vector<unsigned> pixels = surface.Pixels();
    // A case without a sign requires the whole surface to be untouched, which also catches a
    // number drawn without its board.
    const bool anything =
        std::any_of(pixels.begin(), pixels.end(), [](unsigned p) { return p != kBackground; });
    if (c.from == c.to) {
        EXPECT_FALSE(anything);
        return;
    }
    const tagPOINT at =
        ScreenMiddle(c.road.points[static_cast<size_t>(c.from)], c.road.points[static_cast<size_t>(c.to)]);
    EXPECT_EQ(mapview_test::SignFill(0), BoardFillAt(surface, at, kFlatBoard.width));
    EXPECT_EQ(mapview_test::kSignRim, surface.Pixel(at.x - kFlatBoard.width / 2, at.y));
    // The left rim confirms the width of the board and this upper one its height, both measured
    // from the centre.
    EXPECT_EQ(mapview_test::kSignRim, surface.Pixel(at.x, at.y - kFlatBoard.height / 2));
    EXPECT_EQ(1, m_placed->GetCount());
}

// The rows without a sign each break one condition and keep the others valid, so a failure points
// to a single check. The case name becomes part of the test name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Roads, RoadSignCaseTest,
    ::testing::Values(
        SignCase{"FivePoints",
                 {{AtCentre(-300, -200), AtCentre(-150, -100), AtCentre(0, 0), AtCentre(150, 0),
                   AtCentre(300, 100)},
                  kSignedClass,
                  u"G4|Jingzhu"},
                 2,
                 3},
        SignCase{"FourPoints",
                 {{AtCentre(-300, 0), AtCentre(-100, 0), AtCentre(0, -100), AtCentre(200, -100)},
                  kSignedClass,
                  u"S12"},
                 2,
                 3},
        SignCase{"TwoPoints", {{AtCentre(-100, 50), AtCentre(100, 50)}, kSignedClass, u"G4"}, 0, 1},
        SignCase{
            "TwoPointsShorterThan12Pixels", {{AtCentre(0, 0), AtCentre(25, 0)}, kSignedClass, u"G4"}, 0, 0},
        SignCase{
            "ClassWithoutSignStyle", {{AtCentre(-100, 0), AtCentre(100, 0)}, kUnsignedClass, u"G4"}, 0, 0},
        SignCase{
            "NoNumberBeforeTheBar", {{AtCentre(-100, 0), AtCentre(100, 0)}, kSignedClass, u"|Jingzhu"}, 0, 0},
        SignCase{"NoSecondName", {{AtCentre(-100, 0), AtCentre(100, 0)}, kSignedClass, u""}, 0, 0},
        SignCase{"OnePoint", {{AtCentre(0, 0)}, kSignedClass, u"G4"}, 0, 0},
        SignCase{
            "MiddleOffTheView", {{AtCentre(-100, 3000), AtCentre(100, 3000)}, kSignedClass, u"G4"}, 0, 0},
        SignCase{"ClassBeyondTheStyles", {{AtCentre(-100, 0), AtCentre(100, 0)}, 200, u"G4"}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadsignPainterTest, ANumberIsSignedOncePerFrame) {
    const Road first{{AtCentre(-300, 150), AtCentre(-100, 150)}, kSignedClass, u"G4|Jingzhu"};
    // Stands on the same height but well to the right, with middles at -200 and 200, so it is
    // refused for its number and not for lack of room.
    const Road again{{AtCentre(100, 150), AtCentre(300, 150)}, kSignedClass, u"G4|Jingzhu"};
    const Road other{{AtCentre(-100, -150), AtCentre(100, -150)}, kSignedClass + 2, u"G5"};
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    Draw({first, again, other});
    const int w = kFlatBoard.width;
    EXPECT_EQ(mapview_test::SignFill(0),
              BoardFillAt(surface, ScreenMiddle(first.points[0], first.points[1]), w));
    // The road listed first gets the sign; the later one with the same number stays bare.
    EXPECT_EQ(kBackground, BoardFillAt(surface, ScreenMiddle(again.points[0], again.points[1]), w));
    EXPECT_EQ(mapview_test::SignFill(1),
              BoardFillAt(surface, ScreenMiddle(other.points[0], other.points[1]), w));
}

TEST_F(RoadsignPainterTest, SignsDoNotOverlap) {
    const Road first{{AtCentre(-100, 0), AtCentre(100, 0)}, kSignedClass, u"G4"};
    // Both middles fall on the centre while the numbers differ, so only the rectangle already
    // taken can keep the second sign away.
    const Road crossing{{AtCentre(0, -100), AtCentre(0, 100)}, kSignedClass, u"G5"};
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    Draw({first, crossing});
    EXPECT_EQ(1, m_placed->GetCount());
}

// In the tilted view the board shrinks with distance; where the level falls below 12 the icon set
// has no board and the road no sign.
TEST_F(RoadsignPainterTest, TheBoardFollowsPerspective) {
    UseTiltedView(1.1f);
    std::vector<Road> roads;
    std::vector<tagPOINT> middles;
    std::vector<double> scales;
    // From the bottom of the view to the top, that is from near to far. The digits of the row make
    // the number, units first: 215 gives G51, 150 G05, 80 G08 and 8 G80. They have to differ, or
    // the rule of one sign per number would drop a road.
    for (int row : {215, 150, 80, 8}) {
        tagPOINT left{}, right{};
        ASSERT_TRUE(m_view.TransToGis(100, row, &left) && m_view.TransToGis(220, row, &right));
        roads.push_back({{left, right},
                         kSignedClass,
                         u"G" + std::u16string(1, char16_t(u'0' + row % 10)) +
                             std::u16string(1, char16_t(u'0' + row / 10 % 10))});
        // The sum is formed in 64 bits, because two map coordinates together can exceed 32 bits
        // before they are halved.
        const tagPOINT m{static_cast<int32_t>((int64_t{left.x} + right.x) / 2),
                         static_cast<int32_t>((int64_t{left.y} + right.y) / 2)};
        middles.push_back(m);
        scales.push_back(m_view.GisScale(m.x, m.y, 0));
    }
    ASSERT_LT(32.0 * scales.back(), 12.0) << "the far row must lie below the smallest board's level";
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    Draw(roads);
    for (size_t i = 0; i < roads.size(); ++i) {
        const tagPOINT at = ScreenMiddle(roads[i].points[0], roads[i].points[1]);
        // The level is cut to a whole number before the size class is chosen: a scale of 0.6 gives
        // 19.2 and so level 19.
        const int sizeClass = mapview_test::SignClassOf(static_cast<int>(std::trunc(32.0 * scales[i])));
        if (sizeClass < 0) {
            EXPECT_NE(mapview_test::SignFill(0), surface.Pixel(at.x, at.y)) << i;
            continue;
        }
        // Three neighbouring pixels pin the left edge: fill inside, rim on the edge, no rim
        // outside. A board of another size class would shift them.
        const int w = mapview_test::BoardOfClass(sizeClass).width;
        EXPECT_EQ(mapview_test::kSignRim, surface.Pixel(at.x - w / 2, at.y)) << i;
        EXPECT_EQ(mapview_test::SignFill(0), surface.Pixel(at.x - w / 2 + 1, at.y)) << i;
        EXPECT_NE(mapview_test::kSignRim, surface.Pixel(at.x - w / 2 - 1, at.y)) << i;
    }
    // Four roads were drawn; the far one has no board and must not reserve a place either.
    EXPECT_EQ(3, m_placed->GetCount());
}

TEST_F(RoadsignPainterTest, TheFontAndTextStyleAreRestored) {
    CShareGDIRes fonts(nullptr);
    m_signs.m_pLabelGDIRes = &fonts;
    void* before = MGetCurrentFont();
    // A style is set on purpose before drawing, so the check below proves that the caller's style
    // comes back and not merely some default. The returned previous style is put back at the end
    // for the tests that follow.
    const TEXT_STYLE style = MSetTextStyle(TEXT_STYLE_BORDERED);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    Draw({{{AtCentre(-100, 0), AtCentre(100, 0)}, kSignedClass, u"G4"}});
    EXPECT_EQ(before, MGetCurrentFont());
    EXPECT_EQ(TEXT_STYLE_BORDERED, MGetTextStyle());
    MSetTextStyle(style);
    // Released only after the check that the current font is again the earlier one, so no font of
    // this set is still selected.
    fonts.Cleanup();
}

}  // namespace
