// The atlas painter's area, road and one-way passes over hand-made gatherings: which elements
// are drawn, in which colours and textures, which roads wait for the elevated-road batch, and
// where the one-way arrows point.
#include "mapview/painters/map_paint_atlas.h"

#include <gtest/gtest.h>

#include <string>

#include "databuilder/packed_record_writer.h"
#include "mapview/stores/poly_texture_index_bitmaps.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/imagekit/bmp_file.h"
#include "tests/mapview/atlas_painter_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::AtlasPainterTest;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;
using mapview_test::PixelsOf;
using mapview_test::SetOneWay;
using mapview_test::SquareAt;
using mapview_test::TestLine;

// Pixel assertions read this point, and the arrow test uses the same column to split the picture
// into a west and an east half.
constexpr int kCentreX = kWidth / 2;
constexpr int kCentreY = kHeight / 2;

// Areas.

constexpr unsigned kTextureNumber = 7;
// The texel of the texture pack's only texture, and that texture's record id.
constexpr unsigned int kTexel = MRGB(200, 90, 30);
// The pack's record id is the palette's texture number plus 100, so number 7 is found as record
// 107. The missing-texture case asks for number 8, whose record 108 is not in the pack.
constexpr uint32_t kTextureRecord = kTextureNumber + 100;

// Gives the painter a texture store read from a real pack file with one record. Both rows of the 2
// by 2 picture hold the same colour in every texel, so a textured pixel equals kTexel wherever the
// pattern happens to start.
class AtlasAreaTest : public AtlasPainterTest {
protected:
    void SetUp() override {
        AtlasPainterTest::SetUp();
        // One row of two pixels, three bytes each, in the blue, green, red order that 24-bit
        // bitmaps use. Swapping the order would turn kTexel into another colour and fail the
        // textured case.
        const std::string row = {static_cast<char>(MGetBlue(kTexel)),  static_cast<char>(MGetGreen(kTexel)),
                                 static_cast<char>(MGetRed(kTexel)),   static_cast<char>(MGetBlue(kTexel)),
                                 static_cast<char>(MGetGreen(kTexel)), static_cast<char>(MGetRed(kTexel))};
        const std::string bmp = imagekit_test::BuildBmp({2, 2, 24, 0, 40, {}, {}, {row, row}});
        const std::string path =
            m_dir.Write("textures.pak", fixtures::BuildPackedRecordContainer({{kTextureRecord, 1, 0, bmp}}));
        // Stops here if the pack does not open; otherwise the textured case would fail later with
        // a plain fill and point at the painter.
        ASSERT_EQ(1, m_textures.OpenPackImageFile(fixtures::WideText(path.c_str())));
        // The painter gets a bare pointer, so the store has to stay alive for as long as the test
        // paints.
        m_painter.m_pPolyTextures = &m_textures;
    }

    // Declared before the store on purpose to keep: members are destroyed in reverse order, so the
    // store goes first and the directory with its pack file after it.
    fixtures::ScratchDir m_dir;
    CPolyTextureIndexBitmaps m_textures;
};

// One style setting and the result it must give. When expectDrawn is false the background is
// expected and expectTexel no longer matters.
struct AreaCase {
    const char* name;
    unsigned areaClass;
    unsigned shown;
    unsigned char kind;  // 0 flat, 1 landmark, 2 building
    unsigned textured;
    unsigned textureNumber;
    bool expectTexel;
    bool expectDrawn;
};

// Runs each style through a full gather and paint on a fresh surface and judges it by the centre
// pixel. A missing texture record still has to give the flat fill, while landmark and building
// kinds leave the background alone.
TEST_F(AtlasAreaTest, AreaClassStyleDecidesWhetherAndHowAPolygonIsFilled) {
    // The last row uses class 32, one past the 32 classes styled below, so it must be rejected by
    // its number and not by a style.
    const AreaCase cases[] = {
        {"plain", 3, 1, 0, 0, kTextureNumber, false, true},
        {"textured", 3, 1, 0, 1, kTextureNumber, true, true},
        {"texture record missing", 3, 1, 0, 1, kTextureNumber + 1, false, true},
        {"not shown", 3, 0, 0, 0, kTextureNumber, false, false},
        {"landmark", 3, 1, 1, 0, kTextureNumber, false, false},
        {"building", 3, 1, 2, 0, kTextureNumber, false, false},
        {"class above the area classes", 32, 1, 0, 0, kTextureNumber, false, false},
    };
    constexpr unsigned int kFill = MRGB(40, 160, 60);
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All 32 classes are written anew for each case, so no style, brush or texture number is
        // carried over from the case before.
        for (unsigned cls = 0; cls < 32; ++cls) {
            AreaStyle(cls) = MM4_PROFILE_POLYGON_SET{c.shown, 0, c.textured, c.kind, 0, 0, 0, 0};
            Palette().PolyRGBBrush[cls] = kFill;
            Palette().PolyTextureIndex[cls] = c.textureNumber;
        }
        // The area is handed over by address and must outlive the paint call below.
        TestLine area(SquareAt(0, 0, 300), c.areaClass);
        Gather({}, {&area});
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        m_painter.GisDrawAAPolygon_2D();
        // For the textured case this gives kTexel; with number 8 and the same style it gives
        // kFill; for the case that is not shown it gives kBackground.
        const unsigned int expected = !c.expectDrawn ? kBackground : (c.expectTexel ? kTexel : kFill);
        EXPECT_EQ(expected, surface.Pixel(kCentreX, kCentreY));
        // An untextured area leaves no texel anywhere.
        if (!c.expectTexel) {
            EXPECT_EQ(0, PixelsOf(surface, kTexel));
        }
    }
}

// Gathering order is also stacking order, with the first element on top. The two near squares have
// different classes so that their colours tell which one covers the centre.
TEST_F(AtlasAreaTest, EarlierPolygonsCoverLaterOnesAndOffViewPolygonsAreSkipped) {
    constexpr unsigned int kFirst = MRGB(200, 40, 40);
    constexpr unsigned int kSecond = MRGB(40, 40, 200);
    for (unsigned cls : {1u, 2u}) {
        AreaStyle(cls) = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
    }
    Palette().PolyRGBBrush[1] = kFirst;
    Palette().PolyRGBBrush[2] = kSecond;
    TestLine first(SquareAt(0, 0, 200), 1);
    TestLine second(SquareAt(150, 0, 250), 2);
    // Placed 500000 units east of the centre, far beyond the picture, to put a polygon through the
    // pass that has nothing to show.
    TestLine farAway(SquareAt(500000, 0, 300), 1);
    Gather({}, {&first, &second, &farAway});
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawAAPolygon_2D();
    // Drawn last to first: the first polygon lies on top where the two overlap.
    EXPECT_EQ(kFirst, surface.Pixel(kCentreX, kCentreY));
    // The second polygon must still be visible beside the first. Without this check the test would
    // also pass if only the first were drawn at all.
    EXPECT_GT(PixelsOf(surface, kSecond), 0);
}

// Roads.

constexpr unsigned kRoadClass = 5;
// Odd channels, so that halving the colour word as a whole would differ from halving each channel.
constexpr unsigned int kRoadFill = MRGB(201, 151, 101);
// Differs from the fill and from its halved form, so counting fill pixels never picks up the
// road's edge.
constexpr unsigned int kRoadBorder = MRGB(91, 71, 51);

// Sets up a single road class with a width and two colours. The tests below find these same values
// again, on the surface or in the batch record.
class AtlasRoadTest : public AtlasPainterTest {
protected:
    void SetUp() override {
        AtlasPainterTest::SetUp();
        LineStyle(kRoadClass).Width = 8;
        Palette().LineRGBInner[kRoadClass] = kRoadFill;
        Palette().LineRGB[kRoadClass] = kRoadBorder;
    }
};

// The view, the road's level at each of its two ends, and where the road must end up: on the
// surface at once or in the batch.
struct RoadCase {
    const char* name;
    bool tilted;
    int startLevel;
    int endLevel;
    int batched;            // records the line leaves in the elevated-road batch
    unsigned int drawnNow;  // the fill colour drawn at once, or kBackground for nothing
};

// In the tilted view one raised end is enough to hold a road back, as the ramp from 0 to 1 shows,
// and a start at -1 darkens the fill. The flat view paints the same levels at once in the normal
// colour.
TEST_F(AtlasRoadTest, RoadLevelsChooseFlatBelowGroundOrBatchedDrawing) {
    // Each channel halved on its own.
    constexpr unsigned int kDarkFill = MRGB(100, 75, 50);
    const RoadCase cases[] = {
        {"tilted, on the ground", true, 0, 0, 0, kRoadFill},
        {"tilted, going below ground", true, -1, 0, 0, kDarkFill},
        {"tilted, raised", true, 1, 1, 1, kBackground},
        {"tilted, a ramp", true, 0, 1, 1, kBackground},
        {"flat view ignores levels below ground", false, -1, 0, 0, kRoadFill},
        {"flat view ignores raised levels", false, 1, 1, 0, kRoadFill},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tilted) {
            UseTiltedView();
        } else {
            UseFlatView();
        }
        // The batch is opened and freed within each case, so its count starts again at zero. The
        // ramp case relies on this: it expects 1 although the raised case before it also left 1.
        m_painter.InitBatchElevator();
        TestLine road({AtCentre(-400, 0), AtCentre(400, 0)}, kRoadClass, c.startLevel, c.endLevel);
        Gather({&road}, {});
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        m_painter.GisDrawAALine_2D();
        EXPECT_EQ(c.batched, m_painter.BatchElevatorCount());
        // For a batched road the whole surface must be untouched, which rules out a stray border
        // as well as a fill.
        if (c.drawnNow == kBackground) {
            EXPECT_EQ(kWidth * kHeight, PixelsOf(surface, kBackground));
        } else {
            EXPECT_GT(PixelsOf(surface, c.drawnNow), 0);
        }
        // A darkened road must not also show its full colour, and neither must one that is still
        // waiting in the batch.
        if (c.drawnNow != kRoadFill) {
            EXPECT_EQ(0, PixelsOf(surface, kRoadFill));
        }
        m_painter.FreeBatchElevator();
    }
}

// Looks inside the record that a raised road leaves. Level 1 at both ends gives a height of 60 at
// both, and the colours and width are those of the class style, not the darkened ones used below
// ground.
TEST_F(AtlasRoadTest, RaisedRoadWaitsInTheBatchAtItsLevelHeight) {
    UseTiltedView();
    m_painter.InitBatchElevator();
    TestLine raised({AtCentre(-400, 0), AtCentre(400, 0)}, kRoadClass, 1, 1);
    Gather({&raised}, {});
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawAALine_2D();
    // Checked with ASSERT because the next lines read record 0.
    ASSERT_EQ(1, m_painter.BatchElevatorCount());
    const CMapPaintGround::SLineD3Attr* record = m_painter.BatchElevatorRecord(0);
    ASSERT_NE(nullptr, record);
    EXPECT_FLOAT_EQ(60.0f, record->m_fTopHeight);
    EXPECT_FLOAT_EQ(60.0f, record->m_fBottomHeight);
    EXPECT_EQ(kRoadFill, record->m_nFill);
    EXPECT_EQ(kRoadBorder, record->m_nBorder);
    EXPECT_EQ(8, record->m_nWidth);
    // The frame draws the batch later, in the road's own colours.
    m_painter.RenderBatchElevator(kElevatorRaised, 0);
    EXPECT_GT(PixelsOf(surface, kRoadFill), 0);
}

// All the calls paint on one surface that is checked once at the end, so a single pixel from any
// of them fails the test. kRoadClassCount itself serves as the first number that is no road class.
TEST_F(AtlasRoadTest, LinesOfNoRoadClassAndMissingGatheringsDrawNothing) {
    TestLine notARoad({AtCentre(-400, 0), AtCentre(400, 0)}, kRoadClassCount);
    Gather({&notARoad}, {});
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawAALine_2D();
    // No gathering and no map engine: the map is not open.
    m_painter.m_pViewElements = nullptr;
    m_painter.GisDrawAALine_2D();
    m_painter.GisDrawAAPolygon_2D();
    m_painter.GisDrawLine_OneWay_2D();
    // A profile without palette: nothing to colour with.
    m_painter.m_pViewElements = &m_elements;
    // The gathering is put back first, so that the profile is the only thing lacking in the call
    // that follows.
    m_zoom.m_pProfile = nullptr;
    m_painter.GisDrawAALine_2D();
    EXPECT_EQ(kWidth * kHeight, PixelsOf(surface, kBackground));
}

// One-way arrows.

constexpr unsigned int kArrowFill = MRGB(250, 60, 200);
// Kept apart from the fill colour; the arrow shape is measured from both colours, while the test
// for the presence of arrows counts the fill alone.
constexpr unsigned int kArrowBorder = MRGB(20, 20, 120);

// Switches arrows on in the scale settings, colours them and lends the painter a label table that
// the tests can inspect after the pass.
class AtlasOneWayTest : public AtlasPainterTest {
protected:
    void SetUp() override {
        AtlasPainterTest::SetUp();
        m_zoom.m_ScaleSet.OneWayArrow = MMF_PROFILE_ARROWDRAW_SETV4{14, 5, 0};
        Palette().OneWayArrowRGB = kArrowFill;
        Palette().OneWayLineRGB = kArrowBorder;
        m_painter.m_pRectLmtCtrl = &m_labels;
    }

    // Columns of the surface that hold arrow pixels, with their counts.
    static std::vector<int> ArrowColumns(DrawingSurface& surface) {
        std::vector<int> columns(kWidth, 0);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const unsigned int p = surface.Pixel(x, y);
                // Fill and border both count, so the outline belongs to the arrow and a column
                // without any arrow stays at zero.
                columns[x] += (p == kArrowFill || p == kArrowBorder) ? 1 : 0;
            }
        }
        return columns;
    }

    // Owned by the fixture and only pointed to by the painter, so its count can still be read once
    // the pass is over.
    CRectLmtCtrl m_labels;
};

// arrowLength goes into the scale's Size0, where 0 means that the scale shows no arrows.
struct OneWayCase {
    const char* name;
    unsigned lineClass;
    uint8_t oneWay;
    unsigned char arrowLength;
    bool expectArrows;
};

// Values 1 and 2 are the two one-way directions; 0 and the unknown 3 give no arrow. Classes 0 to 2
// are left out even when the road is one-way, matching the exclusion list that a new painter
// starts with.
TEST_F(AtlasOneWayTest, OnlyOneWayRoadsOfArrowClassesGetArrows) {
    const OneWayCase cases[] = {
        {"one-way class 5", 5, 1, 14, true},
        {"against the digitised way", 5, 2, 14, true},
        {"class 0", 0, 1, 14, false},
        {"class 1", 1, 1, 14, false},
        {"class 2", 2, 2, 14, false},
        {"two-way road", 5, 0, 14, false},
        {"unknown one-way value", 5, 3, 14, false},
        {"no arrows at this scale", 5, 1, 0, false},
    };
    for (const OneWayCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_zoom.m_ScaleSet.OneWayArrow.Size0 = c.arrowLength;
        TestLine road({AtCentre(-400, 0), AtCentre(400, 0)}, c.lineClass);
        SetOneWay(road, c.oneWay);
        Gather({&road}, {});
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        m_painter.GisDrawLine_OneWay_2D();
        EXPECT_EQ(c.expectArrows, PixelsOf(surface, kArrowFill) > 0);
    }
}

// The arrow's tip is its narrow end: the column of the arrow's bounding box nearest the tip holds
// fewer pixels than the one at the base.
TEST_F(AtlasOneWayTest, ArrowsPointTheWayTrafficRunsOnEverySegment) {
    for (uint8_t oneWay : {uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(static_cast<int>(oneWay));
        // Digitised west to east, in two segments, one on each side of the centre.
        TestLine road({AtCentre(-1000, 0), AtCentre(0, 0), AtCentre(1000, 0)}, 5);
        SetOneWay(road, oneWay);
        Gather({&road}, {});
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        m_painter.GisDrawLine_OneWay_2D();
        const std::vector<int> columns = ArrowColumns(surface);
        // One arrow in each half of the picture.
        for (int half = 0; half < 2; ++half) {
            // -1 marks a half without arrow pixels, since 0 is a valid column.
            int first = -1, last = -1;
            for (int x = half * kCentreX; x < (half + 1) * kCentreX; ++x) {
                if (columns[x] > 0) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
            ASSERT_GE(first, 0) << "half " << half;
            // The arrow must span at least six columns, so that the two end columns compared next
            // really are its tip and its base.
            ASSERT_GT(last, first + 4);
            // If the westmost column holds nine pixels and the eastmost two, the narrow end is
            // east. That is right for value 1 on a road digitised eastwards and wrong for value 2.
            const bool tipEast = columns[last] < columns[first];
            EXPECT_EQ(oneWay == 1, tipEast) << "half " << half;
        }
    }
}

// Fills the table with one label before the pass, so that a count of zero afterwards shows a real
// clearing and not a table that was empty all along.
TEST_F(AtlasOneWayTest, LabelTableIsEmptiedAroundThePass) {
    const tagRECT boundary{0, 0, kWidth, kHeight};
    m_labels.SetBoundary(&boundary);
    const tagRECT label{10, 10, 40, 20};
    // The check also records the rectangle when it accepts it, which the count on the next line
    // confirms.
    ASSERT_EQ(1, m_labels.CheckPointItemExists(&label));
    ASSERT_GT(m_labels.GetCount(), 0);
    TestLine road({AtCentre(-400, 0), AtCentre(400, 0)}, 5);
    SetOneWay(road, 1);
    // A line of fewer than two points is skipped.
    TestLine single({AtCentre(0, 100)}, 5);
    SetOneWay(single, 1);
    Gather({&road, &single}, {});
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawLine_OneWay_2D();
    EXPECT_EQ(0, m_labels.GetCount());
}

// Lifecycle: the painter owns its batch, building list and plate bitmap (the leak checker of the
// sanitised build catches what the destructor would leave).
TEST_F(AtlasPainterTest, NewPainterHasDefaultsAndFreesWhatItHolds) {
    // A painter of the test's own, because it has to be destroyed inside the test with its batch
    // and bitmap still in place.
    auto painter = std::make_unique<CMapPaintAtlas>();
    painter->m_pLineIntersection = &m_view;
    painter->m_pZoomCtrl = &m_zoom;
    painter->m_pNaviState = &m_navi;
    // The three entries are line classes 0, 1 and 2, which get no one-way arrows.
    EXPECT_EQ(0, painter->m_nOneWayExcluded[0]);
    EXPECT_EQ(1, painter->m_nOneWayExcluded[1]);
    EXPECT_EQ(2, painter->m_nOneWayExcluded[2]);
    EXPECT_EQ(0, painter->m_BuildingPass.BuildingList().Count());
    EXPECT_FALSE(painter->m_BuildingPass.BuildingList().IsFull());
    EXPECT_EQ(nullptr, painter->m_pPlateBitmap);
    // Opened before the insert, and left open so that the destructor has a filled batch to
    // release.
    painter->InitBatchElevator();
    TestLine raised({AtCentre(-400, 0), AtCentre(400, 0)}, 5, 1, 1);
    ASSERT_EQ(1, painter->InsertBatchElevator(raised.Line(), 8, 1, 2, 0));
    // Ownership passes to the painter with this assignment; the test must not delete the bitmap
    // itself.
    painter->m_pPlateBitmap = new M_DIB;
    MDibInit(painter->m_pPlateBitmap);
    ASSERT_EQ(1, MDibCreate(painter->m_pPlateBitmap, 16, 16, 24, 0));
    // Destroys the painter now, while the view, zoom and navigation objects it points to still
    // exist.
    painter.reset();
}

}  // namespace
