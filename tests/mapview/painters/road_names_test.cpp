// Names along roads in the flat view: which roads get a name and where its copy lies, lines of one
// road written as one path, names kept off each other, plates and names sharing the roads, and the
// name records' order and the roads' screen length.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "foundation/geometry.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/painters/atlas_plate_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using fixtures::Wide;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;
using mapview_test::TestLine;

constexpr unsigned kNamedClass = 4;
constexpr unsigned kPlateClass = 1;
constexpr unsigned char kFontSize = 14;
constexpr unsigned kTextColour = MRGB(20, 20, 20);
constexpr unsigned kRoadFill = MRGB(255, 255, 255);
// Where the roads of the cases begin and the row they run along.
constexpr int kRoadLeft = 20;
constexpr int kRoadRow = 150;

// The bounding box of the pixels that differ from the background; empty (right < left) for none.
struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool Empty() const { return right < left; }
    double CentreX() const { return (left + right + 1) / 2.0; }
};

class RoadNamesPassTest : public mapview_test::AtlasPlateTest {
protected:
    void SetUp() override {
        AtlasPlateTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        m_surface = std::make_unique<DrawingSurface>(kWidth, kHeight, 24, kBackground);
        StyleNamesAlong(kNamedClass);
        m_nameWidth = MeasuredWidth(u"Ring");
    }
    void TearDown() override {
        m_surface.reset();
        AtlasPlateTest::TearDown();
    }

    void StyleNamesAlong(unsigned c) {
        StylePlates(c, kFontSize, kTextColour, MRGB(255, 255, 240));
        m_zoom.m_ScaleSet.LineFont[c].Text3D = 1;
        Palette().LineRGBInner[c] = kRoadFill;
    }

    // The width of the name as the pass measures it: the class's font, bordered.
    int MeasuredWidth(const std::u16string& name) {
        void* font = MSetFont(m_fonts.GetFont(kFontSize, 400, nullptr));
        const TEXT_STYLE style = MSetTextStyle(TEXT_STYLE_BORDERED);
        tagSIZE size{};
        MGetTextSize(Wide(name).data(), &size);
        MSetTextStyle(style);
        MSetFont(font);
        return size.cx;
    }

    // A ground point that projects to the pixel exactly: the one under it, moved by a few GIS
    // units where the projection's truncation lands on a neighbour.
    tagPOINT Gis(int x, int y) {
        tagPOINT under{};
        EXPECT_EQ(m_view.TransToGis(x, y, &under), 1);
        for (int dy = -8; dy <= 8; ++dy) {
            for (int dx = -8; dx <= 8; ++dx) {
                const tagPOINT p = m_view.ProjectGis(under.x + dx, under.y + dy, 0);
                if (p.x == x && p.y == y) {
                    return tagPOINT{under.x + dx, under.y + dy};
                }
            }
        }
        ADD_FAILURE() << "no ground point projects to " << x << ", " << y;
        return under;
    }

    // A line through the screen points.
    TestLine& AddRoad(const std::u16string& name, const std::vector<tagPOINT>& screen, unsigned c = kNamedClass,
                      uint8_t oneWay = 0) {
        std::vector<tagPOINT> points;
        for (const tagPOINT& p : screen) {
            points.push_back(Gis(p.x, p.y));
        }
        m_names.push_back(Wide(name));
        m_roads.push_back(
            std::make_unique<TestLine>(points, c, 0, 0, static_cast<uint32_t>(m_roads.size() + 1)));
        m_roads.back()->Line()->name = m_names.back().data();
        m_roads.back()->Line()->attributes[1] = oneWay;
        return *m_roads.back();
    }
    // A road along the row from x0 to x1, in name widths from kRoadLeft plus pixels.
    TestLine& AddRowRoad(const std::u16string& name, double from, double to, int extra = 0) {
        return AddRoad(name, {{RowX(from), kRoadRow}, {RowX(to) + extra, kRoadRow}});
    }
    int RowX(double widths) const { return kRoadLeft + static_cast<int>(widths * m_nameWidth); }

    void GatherRoads() {
        std::vector<TestLine*> lines;
        for (auto& road : m_roads) {
            lines.push_back(road.get());
        }
        Gather(lines, {});
    }

    InkBox Ink() {
        InkBox box;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (m_surface->Pixel(x, y) != kBackground) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
            }
        }
        return box;
    }

    std::unique_ptr<DrawingSurface> m_surface;
    std::vector<std::vector<unsigned short>> m_names;
    std::vector<std::unique_ptr<TestLine>> m_roads;
    int m_nameWidth = 0;
};

// ---------------------------------------------------------------------------------------------
// The edge cases of the layout along one road, and of two lines of one road.

enum class Expect { kNoName, kCentred, kTwoWidthsIn };

struct RoadCase {
    const char* what;
    // Lines along the row as (from, to) in name widths from the road's left end; extra pixels
    // are added to the end of the last line.
    std::vector<std::pair<double, double>> lines;
    int extraPixels;
    bool oneName;  // the lines carry one name; else each a name of its own
    Expect expect;
};

class RoadCaseTest : public RoadNamesPassTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(RoadCaseTest, NamesTheRoadWhereItFits) {
    const RoadCase& c = GetParam();
    double left = 1e9, right = -1e9;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        const auto [from, to] = c.lines[i];
        const std::u16string name = c.oneName ? u"Ring" : i == 0 ? u"Ring" : u"Gnir";
        AddRowRoad(name, from, to, i + 1 == c.lines.size() ? c.extraPixels : 0);
        left = std::min({left, from, to});
        right = std::max({right, from, to});
    }
    GatherRoads();
    m_painter.GisDrawText_LRotateRoad();

    const InkBox ink = Ink();
    const int roadLeft = RowX(left);
    const int roadRight = RowX(right) + c.extraPixels;
    switch (c.expect) {
        case Expect::kNoName:
            EXPECT_TRUE(ink.Empty());
            EXPECT_EQ(m_rects.GetCount(), 0);
            break;
        case Expect::kCentred:
            ASSERT_FALSE(ink.Empty());
            EXPECT_NEAR(ink.CentreX(), (roadLeft + roadRight) / 2.0, 2.5);
            EXPECT_EQ(m_rects.GetCount(), 4) << "one copy, a box per cluster";
            break;
        case Expect::kTwoWidthsIn:
            ASSERT_FALSE(ink.Empty());
            EXPECT_NEAR(ink.left, roadLeft + 2 * m_nameWidth, 3);
            EXPECT_NEAR(ink.right, roadLeft + 3 * m_nameWidth, 3);
            break;
    }
    if (!ink.Empty()) {
        EXPECT_LE(ink.bottom - ink.top, 24) << "one row of upright clusters along the level road";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RoadCaseTest,
    ::testing::Values(
        RoadCase{"ShorterThanTheNamePlus8GetsNone", {{0, 1}}, 8, true, Expect::kNoName},
        RoadCase{"OnePixelLongerGetsItCentred", {{0, 1}}, 9, true, Expect::kCentred},
        RoadCase{"BelowThreeWidthsItIsCentred", {{0, 2.9}}, 0, true, Expect::kCentred},
        RoadCase{"FromThreeWidthsItStartsTwoWidthsIn", {{0, 3.2}}, 0, true, Expect::kTwoWidthsIn},
        RoadCase{"DrawnRightToLeftItIsLaidFromItsLastPoint", {{3.2, 0}}, 0, true, Expect::kTwoWidthsIn},
        RoadCase{"TwoLinesOfOneNameAreOnePath", {{0, 0.7}, {0.7, 1.4}}, 0, true, Expect::kCentred},
        RoadCase{"TwoLinesOfTwoNamesAreTooShortEach", {{0, 0.7}, {0.7, 1.4}}, 0, false, Expect::kNoName}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RoadNamesPassTest, ARoadReadsTheSameWhicheverWayItIsDigitised) {
    AddRowRoad(u"Ring", 0, 3.2);
    GatherRoads();
    m_painter.GisDrawText_LRotateRoad();
    const std::vector<unsigned> forwards = m_surface->Pixels();

    m_roads.clear();
    m_rects.ResetObjects();
    m_surface.reset();  // its end ends the batch draw, which the new surface begins
    m_surface = std::make_unique<DrawingSurface>(kWidth, kHeight, 24, kBackground);
    AddRowRoad(u"Ring", 3.2, 0);
    GatherRoads();
    m_painter.GisDrawText_LRotateRoad();
    EXPECT_EQ(m_surface->Pixels(), forwards);
}

TEST_F(RoadNamesPassTest, OnAMapTurnedHalfRoundTheNameStartsFromTheRoadsLeftEndOnTheScreen) {
    threed_test::UseTiltedCamera(m_view, mapview_test::kCentre, 0.0f, 3.1415927f, 1000);
    // Digitised from west to east, which runs from right to left on the turned map.
    AddRoad(u"Ring", {{RowX(3.2), kRoadRow}, {RowX(0), kRoadRow}});
    ASSERT_GT(m_roads.back()->Points()[1].x, m_roads.back()->Points()[0].x);
    GatherRoads();
    m_painter.GisDrawText_LRotateRoad();
    const InkBox ink = Ink();
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR(ink.left, kRoadLeft + 2 * m_nameWidth, 3);
}

TEST_F(RoadNamesPassTest, LinesOfOneRoadInAnyOrderOfTheViewAreOnePath) {
    // Three pieces of one road listed out of order between pieces of another road of the class.
    AddRowRoad(u"Ring", 0.5, 1.0);
    AddRoad(u"Weg", {{20, 60}, {30, 60}});
    AddRowRoad(u"Ring", 0, 0.5);
    AddRoad(u"Weg", {{30, 60}, {40, 60}});
    AddRowRoad(u"Ring", 1.0, 1.6);
    GatherRoads();
    m_painter.GisDrawText_LRotateRoad();
    const InkBox ink = Ink();
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR(ink.CentreX(), (RowX(0) + RowX(1.6)) / 2.0, 2.5);
    EXPECT_GT(ink.top, 100) << "the 20-pixel Weg is too short for its name";
}

TEST_F(RoadNamesPassTest, NamesKeepOffEachOtherAndOffTheLabelsPlacedBefore) {
    AddRoad(u"Ring", {{20, 100}, {140, 100}});
    AddRoad(u"Ufer", {{20, 104}, {140, 104}});
    AddRoad(u"Damm", {{20, 200}, {140, 200}});
    GatherRoads();
    // A label placed before them over the middle of the third road.
    const tagRECT placed{70, 190, 90, 210};
    ASSERT_EQ(m_rects.CheckPointItemExists(&placed), 1);
    m_painter.GisDrawText_LRotateRoad();
    EXPECT_EQ(m_rects.GetCount(), 1 + 4 + 4) << "Ring (or Ufer) and Damm, one copy each";
    for (int y = 190; y < 210; ++y) {
        for (int x = 70; x < 90; ++x) {
            ASSERT_EQ(m_surface->Pixel(x, y), kBackground) << "the copy slid off the label";
        }
    }
}

TEST_F(RoadNamesPassTest, ACopyIsShownWholeInsideTheLabelArea) {
    // Above the label area but for the last pixels of the road.
    AddRoad(u"Ring", {{20, mapview_test::kLabelTop - 20}, {200, mapview_test::kLabelTop - 20}});
    GatherRoads();
    m_painter.GisDrawText_LRotateRoad();
    EXPECT_TRUE(Ink().Empty());
}

TEST_F(RoadNamesPassTest, PlatesAndNamesAlongTheRoadsShareTheRoadsByClass) {
    StylePlates(kPlateClass, kFontSize, kTextColour, MRGB(255, 255, 240));
    AddRoad(u"Weg", {{20, 200}, {160, 200}}, kPlateClass);
    AddRowRoad(u"Ring", 0, 2.9);
    GatherRoads();
    m_painter.GisDrawText_Road(nullptr);
    EXPECT_EQ(m_rects.GetCount(), 1 + 4) << "a plate for Weg, a copy along Ring";
    EXPECT_EQ(m_rects.DetectText(m_roads[0]->Line()->name), 1) << "plates are placed with their name";
    EXPECT_EQ(m_rects.DetectText(m_roads[1]->Line()->name), 0) << "no plate for a road named along it";
}

TEST_F(RoadNamesPassTest, TheTextStateIsRestored) {
    AddRowRoad(u"Ring", 0, 2.9);
    GatherRoads();
    void* font = MGetCurrentFont();
    const unsigned text = MSetTextColor(MRGB(1, 2, 3));
    const unsigned border = MSetTextBorderColor(MRGB(4, 5, 6));
    const TEXT_STYLE style = MSetTextStyle(TEXT_STYLE_PLATE);
    m_painter.GisDrawText_LRotateRoad();
    EXPECT_EQ(MGetCurrentFont(), font);
    EXPECT_EQ(MSetTextColor(text), MRGB(1, 2, 3));
    EXPECT_EQ(MSetTextBorderColor(border), MRGB(4, 5, 6));
    EXPECT_EQ(MSetTextStyle(style), TEXT_STYLE_PLATE);
    EXPECT_EQ(m_rects.GetCount(), 4);
}

TEST_F(RoadNamesPassTest, AClassWithoutALabelFontOfThe3DKindGetsNoNamesAlongItsRoads) {
    AddRowRoad(u"Ring", 0, 2.9);
    GatherRoads();
    m_zoom.m_ScaleSet.LineFont[kNamedClass].Text3D = 0;
    m_painter.GisDrawText_LRotateRoad();
    EXPECT_EQ(m_rects.GetCount(), 0);
}

// ---------------------------------------------------------------------------------------------
// Name records and screen lengths.

TEST(SortSLinePByNameTest, OrdersNamesDescendingIgnoringCase) {
    const std::vector<std::u16string> names = {u"bahnweg", u"Austrasse", u"CHURER", u"Bahnweg"};
    std::vector<CMapPaintAtlas::SRoadNameRecord> records(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        records[i].line = nullptr;
        const std::vector<unsigned short> units = Wide(names[i]);
        std::copy(units.begin(), units.end(), records[i].name);
    }
    std::qsort(records.data(), records.size(), sizeof(records[0]), CMapPaintAtlas::SortSLineP_ByName);
    EXPECT_EQ(fixtures::Text(records[0].name), u"CHURER");
    EXPECT_EQ(fixtures::Text(records[3].name), u"Austrasse");
    EXPECT_EQ(CMapPaintAtlas::SortSLineP_ByName(&records[1], &records[2]), 0);
}

TEST_F(RoadNamesPassTest, TheScreenLengthSumsTheTruncatedDistancesOfTheProjectedPoints) {
    const tagPOINT a = Gis(100, 100);
    const tagPOINT b = Gis(103, 104);
    const tagPOINT c = Gis(104, 105);
    const std::vector<tagPOINT> points = {a, b, c};
    EXPECT_EQ(m_painter.GetRoadSrnLength(points.data(), 3), 6u) << "5 and the truncated diagonal 1";
    EXPECT_EQ(m_painter.GetRoadSrnLength(points.data(), 1), 0u);
    EXPECT_EQ(m_painter.GetRoadSrnLength(nullptr, 0), 0u);
}

}  // namespace
