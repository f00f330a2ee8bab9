// Road-name plates: the shown name, the anchor point, which lines get a plate in a frame, the
// plate's look, the plate bitmap and the single-line forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/mapview/painters/atlas_plate_fixture.h"
#include "drawing/text/text_draw.h"
#include "tests/fixtures/wide_text.h"

namespace {

using drawing_test::DrawingSurface;
using fixtures::Text;
using fixtures::Wide;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;
using mapview_test::TestLine;

// Checks what the painter does with road names: static helpers that cut a name or pick an anchor
// are fed tables of input, and the drawing calls are judged by the pixels and placed rectangles
// they leave behind. In the frame tests AddLine builds lines with their name buffers, GatherAll
// hands them to the fixture, and a call on m_painter paints into m_surface. Lines that are to
// receive a plate must be added before GatherAll, while scale settings may still change up to the
// drawing call. ExpectedPlate and ShareNear then work out where a plate lies and how much of it
// has the expected colour.
constexpr unsigned kRoadClass = 2;
constexpr unsigned char kFontSize = 14;
constexpr unsigned kTextColour = MRGB(40, 40, 40);
// Both colours survive the plate bitmap's 16 bits unchanged.
constexpr unsigned kPlateColour = MRGB(248, 240, 160);
constexpr unsigned kFrameColour = MRGB(248, 200, 80);

// Channels of a colour 0x00BBGGRR.
struct Rgb {
    double r, g, b;
};
// Red sits in the low byte, so 0x0050C8F8 gives r 248, g 200 and b 80.
Rgb Channels(unsigned c) {
    return Rgb{double(c & 0xFF), double((c >> 8) & 0xFF), double((c >> 16) & 0xFF)};
}
// The colour drawn at opacity 128 of 255 over the background.
Rgb HalfOver(unsigned colour, unsigned background) {
    const Rgb c = Channels(colour);
    const Rgb b = Channels(background);
    // The weights add up to 255, so a channel equal in both colours stays unchanged. A channel of
    // 248 over 0 gives about 124.5; callers compare with a tolerance because a pixel holds whole
    // numbers.
    auto mix = [](double top, double under) { return (top * 128.0 + under * 127.0) / 255.0; };
    return Rgb{mix(c.r, b.r), mix(c.g, b.g), mix(c.b, b.b)};
}
// The bound is inclusive and applies to each channel by itself: at tolerance 3 a pixel off by 3
// everywhere passes, one off by 4 in a single channel fails.
bool Near(unsigned pixel, Rgb expected, double tolerance) {
    const Rgb p = Channels(pixel);
    return std::fabs(p.r - expected.r) <= tolerance && std::fabs(p.g - expected.g) <= tolerance &&
           std::fabs(p.b - expected.b) <= tolerance;
}

// ---------------------------------------------------------------------------------------------
// Shown names.

enum class NameForm { kRoadName, kRoadNumber };

struct NameCase {
    const char* what;
    NameForm form;
    std::u16string name;
    // Capacity of the output in 16-bit units, terminator included: 5 leaves room for the four
    // letters of "Land".
    uint32_t size;
    std::u16string shown;
};

class PlateNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlateNameTest, ShowsTheRightPartOfTheName) {
    const NameCase& c = GetParam();
    std::vector<unsigned short> name = Wide(c.name);
    // One unit more than the capacity passed on, filled with a marker: the last unit must still
    // hold 0xEEEE afterwards, which catches a terminator written one place too far.
    std::vector<unsigned short> out(c.size + 1, 0xEEEE);
    if (c.form == NameForm::kRoadName) {
        CMapPaintAtlas::SetRoadName(name.data(), out.data(), c.size);
    } else {
        CMapPaintAtlas::FindToken_RoadDetailOnly(name.data(), out.data(), c.size);
    }
    EXPECT_EQ(Text(out.data()), c.shown);
    EXPECT_EQ(out[c.size], 0xEEEE) << "wrote beyond the capacity";
}

// The first 31 units hold no digit, so a search that stops there falls back to the whole field,
// itself cut at 31 units with both trailing spaces kept.
const std::u16string kLongField = u"Landstrasse Vaduz Schaan Nord  12";  // the digits at units 31, 32

// A road name ends at whichever of '(', ';' and '|' comes first. The number form starts at a digit
// instead: "G105国道" starts at the 1, and capacity 3 leaves "10". The character 丰 is U+4E30, whose
// low byte equals '0', so a test of the low byte alone would wrongly start there.
INSTANTIATE_TEST_SUITE_P(
    Names, PlateNameTest,
    ::testing::Values(
        NameCase{"bracket before semicolon", NameForm::kRoadName, u"Main St(East);Alt|Other", 64, u"Main St"},
        NameCase{"semicolon before bracket", NameForm::kRoadName, u"Ring;Nord(x)|y", 64, u"Ring"},
        NameCase{"later fields never show", NameForm::kRoadName, u"Ring|Main(x)", 64, u"Ring"},
        NameCase{"cut to the capacity", NameForm::kRoadName, u"Landstrasse", 5, u"Land"},
        NameCase{"letter digit Chinese", NameForm::kRoadNumber, u"G4京港澳高速|Beijing", 64, u"4京港澳高速"},
        NameCase{"CJK unit with a digit's low byte", NameForm::kRoadNumber, u"G丰5线", 64, u"5线"},
        NameCase{"digit before U+AC71 skipped", NameForm::kRoadNumber, u"S1걱2号", 64, u"2号"},
        NameCase{"no digit: the whole field", NameForm::kRoadNumber, u"京港澳|G4", 64, u"京港澳"},
        NameCase{"only the first 31 units", NameForm::kRoadNumber, kLongField, 64, kLongField.substr(0, 31)},
        NameCase{"number cut to the capacity", NameForm::kRoadNumber, u"G105国道", 3, u"10"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            // Test names in googletest may hold only letters, digits and underscores and must be
            // unique within the suite, so two descriptions must not differ in punctuation alone.
            // The cast keeps a negative char away from isalnum, where it would be undefined.
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST(PlateNameNullTest, NullNameGivesAnEmptyText) {
    unsigned short out[4] = {'x', 'x', 'x', 0};
    CMapPaintAtlas::SetRoadName(nullptr, out, 4);
    EXPECT_EQ(out[0], 0);
    // Marked again so that the second call has to write the terminator itself and cannot pass on
    // the first call's result.
    out[0] = 'x';
    CMapPaintAtlas::FindToken_RoadDetailOnly(nullptr, out, 4);
    EXPECT_EQ(out[0], 0);
}

// ---------------------------------------------------------------------------------------------
// The anchor point: which point of a line is tested first.

struct InsideCase {
    const char* inside;  // 'x' for a point inside the rectangle, '.' for one outside
    int expected;
};

// The search starts at index count / 2, goes down to 1, then up from the middle. For "...xx" it
// tries 2 and 1, then finds 3. Index 0 is reached only when it is the middle itself: "x" gives 0,
// but "x...." and "x." give -1.
TEST(FindPointInsideRectTest, TestsFromTheMiddleDownThenUp) {
    const InsideCase cases[] = {
        {"..x.x", 2}, {".x.x.", 1}, {"...xx", 3}, {"....x", 4}, {"x....", -1},
        {"x", 0},     {"x.", -1},   {".x", 1},    {"", -1},
    };
    const tagRECT r{0, 0, 10, 10};
    for (const InsideCase& c : cases) {
        std::vector<tagPOINT> points;
        for (const char* p = c.inside; *p; ++p) {
            // The outside point lies exactly on the right edge, x = 10, so these cases also fix
            // that the right edge does not belong to the rectangle.
            points.push_back(*p == 'x' ? tagPOINT{5, 5} : tagPOINT{10, 5});
        }
        EXPECT_EQ(CMapPaintAtlas::FindPointInsideRect(&r, points.data(), static_cast<int>(points.size())),
                  c.expected)
            << c.inside;
    }
    // A null rectangle and null points must be refused before the count of 3 is used to read
    // anything.
    EXPECT_EQ(CMapPaintAtlas::FindPointInsideRect(nullptr, nullptr, 3), -1);
}

// ---------------------------------------------------------------------------------------------
// Plates in a frame.

class PlatePassTest : public mapview_test::AtlasPlateTest {
protected:
    void SetUp() override {
        AtlasPlateTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so it has
        // to be asked for here; going on would style and draw with a half-built fixture.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        StylePlates(kRoadClass, kFontSize, kTextColour, kPlateColour);
        m_surface = std::make_unique<DrawingSurface>(kWidth, kHeight, 24, kBackground);
    }
    void TearDown() override {
        // Released while the fixture beneath still stands, the reverse of the order in SetUp.
        m_surface.reset();
        AtlasPlateTest::TearDown();
    }

    // Line k runs west to east through its anchor, the lines stepping down and to the right, far
    // enough apart that their plates never meet.
    static tagPOINT AnchorGis(int k) { return AtCentre(-380 + 260 * k, 130 - 87 * k); }
    // Without k the line takes the next free anchor; an explicit k puts several lines on the same
    // one. The anchor is the middle of three points, index 3 / 2 = 1, so it is the first one
    // tested for the plate. Ids count from 1 in the order of adding.
    TestLine& AddLine(const std::u16string& name, unsigned lineClass = kRoadClass, int k = -1) {
        const int at = k >= 0 ? k : static_cast<int>(m_testLines.size());
        const tagPOINT a = AnchorGis(at);
        // The line keeps a bare pointer to these units, so the buffer has to live as long as the
        // line. Growth of m_names moves the inner vectors without moving their contents, and
        // earlier pointers stay valid.
        m_names.push_back(Wide(name));
        m_testLines.push_back(
            std::make_unique<TestLine>(std::vector<tagPOINT>{{a.x - 60, a.y}, a, {a.x + 60, a.y}}, lineClass,
                                       0, 0, static_cast<uint32_t>(m_testLines.size() + 1)));
        m_testLines.back()->Line()->name = m_names.back().data();
        return *m_testLines.back();
    }
    // Passes bare pointers; m_testLines stays the owner. A line added later is not among the
    // gathered ones, which the single-line test uses to pass in a line of its own.
    void GatherAll() {
        std::vector<TestLine*> lines;
        for (auto& line : m_testLines) {
            lines.push_back(line.get());
        }
        Gather(lines, {});
    }
    tagPOINT AnchorScreen(int k) {
        const tagPOINT a = AnchorGis(k);
        return m_view.ProjectGis(a.x, a.y, 0);
    }
    // The plate rectangle for the text at line k's anchor, measured in the class's font.
    tagRECT ExpectedPlate(int k, const std::u16string& text) {
        // The text must be measured in the font the plate is drawn with, and the font selected
        // before is put back so that measuring does not affect later drawing.
        void* previous = MSetFont(m_fonts.GetFont(kFontSize, 400, nullptr));
        tagSIZE size{};
        const std::vector<unsigned short> units = Wide(text);
        MGetTextSize(units.data(), &size);
        MSetFont(previous);
        const tagPOINT p = AnchorScreen(k);
        // The plate is 4 pixels wider and 2 taller than the text and leaves 9 pixels above the
        // road for the pointer. With an anchor at (100, 83) and a text of 30 x 14 it is {88, 58,
        // 122, 74}.
        return tagRECT{p.x - 12, p.y - 11 - size.cy, p.x + size.cx - 8, p.y - 9};
    }
    // The share of the plate's inner pixels (border excluded) near the colour, and how many are
    // dark text pixels.
    double ShareNear(const tagRECT& plate, Rgb colour, int* darkPixels = nullptr) {
        int near = 0;
        int all = 0;
        int dark = 0;
        for (int y = plate.top + 1; y < plate.bottom; ++y) {
            for (int x = plate.left + 1; x < plate.right; ++x) {
                const unsigned pixel = m_surface->Pixel(x, y);
                near += Near(pixel, colour, 3) ? 1 : 0;
                // The text's green is 40, while the plate's 240 at half opacity still gives at
                // least 120 over any background, so a plate pixel without text does not count as
                // dark.
                dark += Channels(pixel).g < 120 ? 1 : 0;
                ++all;
            }
        }
        if (darkPixels) {
            *darkPixels = dark;
        }
        // An empty rectangle gives 0 instead of a division by zero, so a share expected above 0.6
        // fails.
        return all > 0 ? double(near) / all : 0;
    }

    std::unique_ptr<DrawingSurface> m_surface;
    std::vector<std::vector<unsigned short>> m_names;
    std::vector<std::unique_ptr<TestLine>> m_testLines;
};

TEST_F(PlatePassTest, APlateIsHalfTransparentWithBorderPointerAndName) {
    AddLine(u"Ring(Nord)|Umfahrung");
    GatherAll();
    m_painter.GisDrawText_Road(nullptr);

    ASSERT_EQ(m_rects.GetCount(), 1);
    const tagRECT plate = ExpectedPlate(0, u"Ring");
    int dark = 0;
    // The letters cover part of the plate, so a clear majority of plate-coloured pixels is asked
    // for, not all of them.
    EXPECT_GT(ShareNear(plate, HalfOver(kPlateColour, kBackground), &dark), 0.6);
    EXPECT_GT(dark, 10) << "the name is drawn in the text colour";
    const int middle = (plate.top + plate.bottom) / 2;
    EXPECT_TRUE(Near(m_surface->Pixel(plate.left, middle), Channels(MRGB(143, 0, 0)), 30));
    EXPECT_EQ(m_surface->Pixel(plate.left - 2, middle), kBackground);
    const tagPOINT tip = AnchorScreen(0);
    // Six pixels above the anchor is below the plate's bottom edge at 9 above, so this pixel can
    // belong only to the pointer.
    EXPECT_TRUE(Near(m_surface->Pixel(tip.x, tip.y - 6), Channels(MRGB(255, 0, 0)), 30));
    EXPECT_EQ(m_surface->Pixel(tip.x, tip.y + 2), kBackground) << "the pointer ends at the road";
}

struct PlacementCase {
    const char* what;
    std::vector<std::u16string> names;
    unsigned plateLimit;
    // Counted on the shown part: "Abcde(Nord)" passes a limit of 5 because "(Nord)" is dropped
    // first.
    unsigned nameLimit;
    int currentRoad;  // index of the car's road line, -1 none
    int labelTop;
    unsigned labelFlag;
    unsigned char fontSize;
    int expectedPlates;
};

class PlacementTest : public PlatePassTest, public ::testing::WithParamInterface<PlacementCase> {};

// Each row changes one condition against the plain "one road" case. The settings are written after
// GatherAll and before the drawing call, so they must take effect when plates are drawn, not when
// lines are gathered.
TEST_P(PlacementTest, PlatesTheLinesThatQualify) {
    const PlacementCase& c = GetParam();
    for (const std::u16string& name : c.names) {
        AddLine(name);
    }
    GatherAll();
    m_zoom.m_ScaleSet.MaxTextRoadObj = static_cast<uint8_t>(c.plateLimit);
    m_zoom.m_ScaleSet.MaxTextRoadLen = static_cast<uint8_t>(c.nameLimit);
    LineStyle(kRoadClass).ShowText = c.labelFlag;
    m_zoom.m_ScaleSet.LineFont[kRoadClass].Size = c.fontSize;
    const tagRECT labels{0, c.labelTop, kWidth, kHeight};
    m_rects.SetBoundary(&labels);
    if (c.currentRoad >= 0) {
        // The id is read from the gathered line, so GatherAll must have run before this.
        m_navi.m_nMatchedLineId = static_cast<int32_t>(m_lines[c.currentRoad].uid);
    }
    m_painter.GisDrawText_Road(nullptr);
    EXPECT_EQ(m_rects.GetCount(), c.expectedPlates);
}

// The first line's anchor lies near y = 83, its test rectangle ends 5 pixels lower.
constexpr int kBelowFirstPlate = 100;

// Repeated roads are told by the shown name: "Ring" and "Ring;2" both show "Ring". With the car on
// the first, its twin loses its plate too and only "Main" is left, hence 1.
INSTANTIATE_TEST_SUITE_P(
    Frames, PlacementTest,
    ::testing::Values(
        PlacementCase{"one road", {u"Ring"}, 20, 30, -1, 30, 1, kFontSize, 1},
        PlacementCase{"same name twice", {u"Ring", u"Ring"}, 20, 30, -1, 30, 1, kFontSize, 1},
        PlacementCase{"limit three", {u"A1", u"B2", u"C3", u"D4"}, 3, 30, -1, 30, 1, kFontSize, 3},
        PlacementCase{"no plates at limit zero", {u"Ring"}, 0, 30, -1, 30, 1, kFontSize, 0},
        PlacementCase{"name at the limit", {u"Abcde(Nord)"}, 20, 5, -1, 30, 1, kFontSize, 1},
        PlacementCase{"one over the limit", {u"Abcdef"}, 20, 5, -1, 30, 1, kFontSize, 0},
        PlacementCase{"empty name", {u""}, 20, 30, -1, 30, 1, kFontSize, 0},
        PlacementCase{"nothing shown", {u"(Nord)"}, 20, 30, -1, 30, 1, kFontSize, 0},
        PlacementCase{"label flag off", {u"Ring"}, 20, 30, -1, 30, 0, kFontSize, 0},
        PlacementCase{"no font size", {u"Ring"}, 20, 30, -1, 30, 1, 0, 0},
        PlacementCase{
            "car's road and its twin", {u"Ring", u"Ring;2", u"Main"}, 20, 30, 0, 30, 1, kFontSize, 1},
        PlacementCase{"above the label area", {u"Ring"}, 20, 30, -1, kBelowFirstPlate, 1, kFontSize, 0}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST_F(PlatePassTest, ALineWithNoPointInViewGetsNoPlate) {
    TestLine& line = AddLine(u"Ring");
    // The line refers to this array without owning it, so it has to outlive the drawing call.
    // Pointer and count are replaced together, since the old count of 3 would read past the two
    // points.
    std::vector<tagPOINT> far{AtCentre(100000, 100000), AtCentre(100100, 100000)};
    line.Line()->points = far.data();
    line.Line()->pointCount = 2;
    GatherAll();
    m_painter.GisDrawText_Road(nullptr);
    EXPECT_EQ(m_rects.GetCount(), 0);
}

TEST_F(PlatePassTest, ALineOfOnePointIsNamedAtThatPoint) {
    TestLine& line = AddLine(u"Ring");
    line.Line()->pointCount = 1;
    // Leaves the anchor as the line's sole point; index 0 is then the middle and gets tested, so
    // the plate stands where AnchorScreen(0) says.
    line.Line()->points = &line.Points()[1];
    GatherAll();
    m_painter.GisDrawText_Road(nullptr);
    ASSERT_EQ(m_rects.GetCount(), 1);
    const tagPOINT tip = AnchorScreen(0);
    EXPECT_TRUE(Near(m_surface->Pixel(tip.x, tip.y - 6), Channels(MRGB(255, 0, 0)), 30));
}

// ---------------------------------------------------------------------------------------------
// The plate bitmap.

struct FrameCase {
    const char* what;
    std::vector<tagSIZE> plates;  // drawn in turn at (10, 10)
    bool opaque;                  // the last one
    tagSIZE bitmap;               // the plate bitmap afterwards ((0, 0): none)
};

// A bitmap is kept only if it is large enough in width and height. After 100 x 10, a plate of 50 x
// 20 is narrower but taller, so a new bitmap of exactly 50 x 20 replaces it. A side above 512
// gives an opaque plate and leaves no bitmap.
TEST_F(PlatePassTest, ThePlateBitmapIsReusedOnlyWhilePlatesFitBothWays) {
    const FrameCase cases[] = {
        {"smaller plate reuses", {{100, 20}, {50, 10}}, false, {100, 20}},
        {"taller plate remakes", {{100, 10}, {50, 20}}, false, {50, 20}},
        {"600 x 20 is opaque", {{100, 10}, {600, 20}}, true, {0, 0}},
        {"too tall is opaque", {{20, 513}}, true, {0, 0}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const tagRECT tooWide{0, 0, 513, 1};
        m_painter.DrawRoadFrame(&tooWide, kFrameColour);  // releases any bitmap of the case before
        for (const tagSIZE& size : c.plates) {
            // Cleared before each plate, or a half-transparent one would blend with the plate
            // drawn before it and miss the expected colour.
            MDibFillRect(10, 10, kWidth, kHeight, kBackground);
            const tagRECT r{10, 10, 10 + size.cx, 10 + size.cy};
            m_painter.DrawRoadFrame(&r, kFrameColour);
        }
        const tagSIZE last = c.plates.back();
        // The last pixel inside the plate, pulled back onto the surface when the plate runs past
        // its edge.
        const int x = std::min(10 + last.cx, kWidth) - 1;
        const int y = std::min(10 + last.cy, kHeight) - 1;
        const Rgb expected = c.opaque ? Channels(kFrameColour) : HalfOver(kFrameColour, kBackground);
        EXPECT_TRUE(Near(m_surface->Pixel(x, y), expected, 3)) << "far corner";
        EXPECT_TRUE(Near(m_surface->Pixel(10, 10), expected, 3)) << "near corner";
        EXPECT_EQ(MDibWidth(m_painter.m_pPlateBitmap), c.bitmap.cx);
        EXPECT_EQ(MDibHeight(m_painter.m_pPlateBitmap), c.bitmap.cy);
    }
}

// ---------------------------------------------------------------------------------------------
// The single-line forms: opaque plates.

TEST_F(PlatePassTest, ByIdThePlateIsOpaqueAndNotTestedForOverlap) {
    AddLine(u"Ring");
    GatherAll();
    const tagRECT everything{0, 0, kWidth, kHeight};
    // Takes the whole surface, so a plate that was tested for overlap would find no room. The
    // count of 1 at the end shows that the new plate was not entered either.
    ASSERT_EQ(m_rects.CheckPointItemExists(&everything), 1);
    m_painter.GisDrawText_RoadWithFrame(uint32_t{1});
    EXPECT_GT(ShareNear(ExpectedPlate(0, u"Ring"), Channels(kPlateColour), nullptr), 0.6);
    EXPECT_EQ(m_rects.GetCount(), 1);
}

struct OneLineCase {
    const char* what;
    std::u16string name;
    uint32_t uid;
    unsigned lineClass;
    bool nameShownBefore;
    int expected;
};

TEST_F(PlatePassTest, ForALineThePlateGoesToTheSameLineOrRoadOfItsClass) {
    const OneLineCase cases[] = {
        {"same road, other line", u"Ring", 99, kRoadClass, false, 1},
        {"same line, other name", u"Umfahrung", 1, kRoadClass, false, 1},
        {"other road", u"Main", 99, kRoadClass, false, 0},
        {"other class", u"Ring", 99, kRoadClass + 1, false, 0},
        {"name already shown", u"Ring", 99, kRoadClass, true, 0},
    };
    // The neighbouring class gets a full style as well, so that the "other class" case is refused
    // for its class and not for lack of a font or colour.
    StylePlates(kRoadClass + 1, kFontSize, kTextColour, kPlateColour);
    AddLine(u"Ring");
    GatherAll();
    for (const OneLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Names and rectangles of the case before would otherwise count as already shown, and its
        // plate would still be on the surface.
        m_rects.ResetObjects();
        MDibFillRect(0, 0, kWidth, kHeight, kBackground);
        if (c.nameShownBefore) {
            ASSERT_EQ(m_rects.InsertText(m_lines[0].name), 1);
        }
        TestLine& given = AddLine(c.name, c.lineClass, 0);
        // Replaces the fresh id from AddLine: 1 makes it the gathered line itself, 99 matches no
        // gathered line and leaves the name to decide.
        given.Line()->uid = c.uid;
        EXPECT_EQ(m_painter.GisDrawText_RoadWithFrame(given.Line()), c.expected);
        const double opaqueShare = ShareNear(ExpectedPlate(0, c.name), Channels(kPlateColour));
        EXPECT_EQ(opaqueShare > 0.6, c.expected == 1);
    }
}

}  // namespace
