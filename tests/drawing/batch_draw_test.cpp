/*
 * Checks how a batch is opened on a surface, the state this publishes in globals, and the drawing
 * slots that work through that state. A test opens a batch with BeginOn or MBeginBatchDraw, calls
 * slots such as g_set_pixel or g_span, and reads the surface back through the raster functions.
 * Span slots take no row, so the cursors must be placed first, and the valid rectangle must be set
 * after the batch begins because beginning resets it to the whole target. Opacity, mask marks and
 * the valid rectangle are tested both for their effect on drawing and for how long they last.
 */
#include "drawing/batch_draw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "drawing/batch_draw_slots.h"
#include "drawing/shape_tables.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"

namespace {

constexpr unsigned int kWhite = 0xFFFFFF;

// Owns the surfaces a test draws on and the shape tables they are used with. Both surfaces start
// without memory, so a test creates just what it needs.
class BatchDrawTest : public ::testing::Test {
protected:
    void SetUp() override { MGraphShapeInit(64, 64); }
    // The batch ends before the surfaces are released, since the globals point into the memory of
    // the target.
    void TearDown() override {
        MEndBatchDraw();
        MDibRelease(&m_dib);
        MDibRelease(&m_other);
        MGraphShapeExit();
    }
    // A target of the given size and depth, black, with a mask plane, as the current batch.
    void BeginOn(int width, int height, int bitCount, unsigned char opacity = 255) {
        ASSERT_EQ(MDibCreate(&m_dib, width, height, bitCount, 1), 1);
        ASSERT_EQ(MBeginBatchDraw(&m_dib, opacity), 1);
    }
    unsigned int Pixel(int x, int y) {
        // A start value that no test expects, so a read that stored nothing would not pass for
        // black.
        unsigned int colour = 0xDEAD;
        MDibGetPixel(&m_dib, x, y, &colour, nullptr);
        return colour;
    }
    // Puts the span cursors on picture row y of the target.
    void CursorOnRow(int y) {
        // Rows are stored bottom-up: with height 4, picture row 1 starts (3 - 1) = 2 lines into
        // the pixels, and the mask uses the same row offset with its own line length.
        g_lpCursor = g_lpBits + g_byte_line * (g_height_minus_one - y);
        g_lpMaskCursor = g_lpMask + g_mask_line * (g_height_minus_one - y);
    }
    std::vector<unsigned int> Row(int y) {
        std::vector<unsigned int> row;
        for (int x = 0; x < MDibWidth(&m_dib); ++x) {
            row.push_back(Pixel(x, y));
        }
        return row;
    }
    M_DIB m_dib{nullptr, 255, nullptr, nullptr};
    M_DIB m_other{nullptr, 255, nullptr, nullptr};
};

TEST_F(BatchDrawTest, BeginDescribesTheTarget) {
    const struct {
        int width, height, bitCount, byteLine, maskLine;
    } cases[] = {{5, 3, 16, 12, 8}, {5, 3, 24, 16, 8}, {8, 2, 16, 16, 8}, {1, 1, 24, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bitCount);
        BeginOn(c.width, c.height, c.bitCount);
        EXPECT_EQ(g_batch_draw_dib, &m_dib);
        EXPECT_EQ(g_begin_batch_draw, 1);
        EXPECT_EQ(g_batch_target_set, 1);
        EXPECT_EQ(g_lpBits, m_dib.lpBits);
        EXPECT_EQ(g_lpMask, m_dib.lpMask);
        EXPECT_EQ(g_width, c.width);
        EXPECT_EQ(g_height, c.height);
        EXPECT_EQ(g_height_minus_one, c.height - 1);
        EXPECT_EQ(g_biBitCount, c.bitCount);
        EXPECT_EQ(g_byte_line, c.byteLine);
        EXPECT_EQ(g_mask_line, c.maskLine);
        EXPECT_EQ(g_left, 0);
        EXPECT_EQ(g_top, 0);
        EXPECT_EQ(g_right, c.width);
        EXPECT_EQ(g_bottom, c.height);
        tagRECT valid{};
        MSetBatchDrawValidRect(nullptr, &valid);
        EXPECT_EQ(valid.right, c.width);
        EXPECT_EQ(valid.bottom, c.height);
        // The next case creates the same surface member with another size, so the batch and its
        // memory are given up first.
        MEndBatchDraw();
        MDibRelease(&m_dib);
    }
}

TEST_F(BatchDrawTest, RefusedTargets) {
    BeginOn(4, 4, 16);
    // A missing surface changes nothing: the previous target stays.
    EXPECT_EQ(MBeginBatchDraw(nullptr), 0);
    M_DIB empty{nullptr, 255, nullptr, nullptr};
    EXPECT_EQ(MBeginBatchDraw(&empty), 0);
    // A linked header claiming more rows than 32-bit offsets reach is refused, not overflowed.
    tagBITMAPINFO huge{m_dib.lpbi->bmiHeader};
    // At 32 bits a single row of this width would already need about 8.6 billion bytes.
    huge.bmiHeader.biWidth = std::numeric_limits<int32_t>::max();
    huge.bmiHeader.biHeight = std::numeric_limits<int32_t>::max();
    huge.bmiHeader.biBitCount = 32;
    M_DIB linked{&huge, 255, m_dib.lpBits, nullptr};
    EXPECT_EQ(MBeginBatchDraw(&linked), 0);
    // Depth 32 on its own would end the batch, as the loop below shows, so a surviving batch means
    // the size was refused before the depth was acted on.
    EXPECT_EQ(g_batch_draw_dib, &m_dib);
    EXPECT_EQ(g_begin_batch_draw, 1);
    // An existing surface of another depth ends the batch.
    for (int bitCount : {32, 8, 1}) {
        SCOPED_TRACE(bitCount);
        // The refusal in the previous pass ended the batch, so it is opened again to show that
        // each depth ends it.
        ASSERT_EQ(MBeginBatchDraw(&m_dib), 1);
        ASSERT_EQ(MDibCreate(&m_other, 4, 4, bitCount, 0), 1);
        EXPECT_EQ(MBeginBatchDraw(&m_other), 0);
        EXPECT_EQ(g_batch_draw_dib, nullptr);
        EXPECT_EQ(g_begin_batch_draw, 0);
        EXPECT_EQ(MSetBatchDrawOpacity(255), 0);
    }
}

TEST_F(BatchDrawTest, OpacityMovesBetweenEnabledAndDisabled) {
    EXPECT_EQ(MSetBatchDrawOpacity(255), 0);  // no target
    BeginOn(4, 4, 24, 0);
    // Opacity 0 attaches the target but disables drawing, so the surface pointer is set while the
    // enabled flag is 0 and pixel writes return 0.
    EXPECT_EQ(g_begin_batch_draw, 0);
    EXPECT_EQ(g_batch_draw_dib, &m_dib);
    EXPECT_EQ(g_set_pixel(1, 1, kWhite), 0);
    EXPECT_EQ(MSetBatchDrawOpacity(255), 1);
    EXPECT_EQ(g_begin_batch_draw, 1);
    EXPECT_EQ(g_set_pixel(1, 1, kWhite), 1);
    EXPECT_EQ(Pixel(1, 1), kWhite);  // opaque write
    // The call succeeds because a target is attached; drawing stops, yet the target stays and a
    // later opacity could enable it again.
    EXPECT_EQ(MSetBatchDrawOpacity(0), 1);
    EXPECT_EQ(g_begin_batch_draw, 0);
    EXPECT_EQ(g_batch_draw_dib, &m_dib);
    MEndBatchDraw();
    EXPECT_EQ(g_batch_draw_dib, nullptr);
    EXPECT_EQ(g_begin_batch_draw, 0);
    // After the end there is no target to apply an opacity to, so the call returns 0 and does not
    // start a batch.
    EXPECT_EQ(MSetBatchDrawOpacity(128), 0);
}

struct BlendCase {
    const char* what;
    int bitCount;
    unsigned char opacity;
    unsigned int old, colour, result;
};

// At opacity 128 white over black gives 128 (0x80) and black over white leaves 127 (0x7F). On 16
// bits the fields themselves are blended: 31 becomes 15, read back as 15 x 8 = 0x78, and 63
// becomes 31, read back as 31 x 4 = 0x7C.
TEST_F(BatchDrawTest, PixelSlotsBlendWithTheBatchOpacity) {
    const BlendCase cases[] = {
        {"white over black at 128, 24 bits", 24, 128, 0, kWhite, 0x808080},
        {"black over white at 128, 24 bits", 24, 128, kWhite, 0, 0x7F7F7F},
        {"opaque", 24, 255, 0x102030, 0x405060, 0x405060},
        {"white over black at 128, 16-bit fields", 16, 128, 0, kWhite, 0x787C78},
        {"white written opaquely on 16 bits", 16, 255, 0, kWhite, 0xF8FCF8},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(MDibCreate(&m_dib, 8, 2, c.bitCount, 0), 1);
        MDibFillRect(&m_dib, 0, 0, 8, 2, c.old);
        // Read back rather than taken from the table, so untouched pixels are compared with what
        // this depth really stores.
        const unsigned int old = Pixel(0, 0);
        ASSERT_EQ(MBeginBatchDraw(&m_dib, c.opacity), 1);
        EXPECT_EQ(g_set_pixel(0, 1, c.colour), 1);
        // Writes (1,0) and leaves the cursor there; the next call steps one pixel right and writes
        // (2,0).
        g_pixel_begin(1, 0, c.colour);
        g_pixel_next(c.colour);
        EXPECT_EQ(Pixel(0, 1), c.result);
        EXPECT_EQ(Pixel(1, 0), c.result);
        EXPECT_EQ(Pixel(2, 0), c.result);
        EXPECT_EQ(Pixel(3, 0), old);
        EXPECT_EQ(Pixel(0, 0), old);
        // A run writes as the cursor writers do and leaves the cursor on its last pixel; an
        // empty run writes nothing.
        g_pixel_run(2, 4, 1, c.colour);
        // The run covered columns 2 to 4, so this lands on column 5. Column 0 of the row was
        // written by g_set_pixel, and column 1 keeps the old colour.
        g_pixel_next(c.colour);
        g_pixel_run(7, 6, 1, c.colour);
        EXPECT_EQ(Row(1), (std::vector<unsigned int>{c.result, old, c.result, c.result, c.result, c.result, old, old}));
    }
}

TEST_F(BatchDrawTest, SixteenBitWhiteIsAllOnesAndReadsBackWithZeroLowBits) {
    BeginOn(2, 2, 16);
    g_pixel_begin(0, 0, kWhite);
    // With two rows stored bottom-up, picture row 0 is the second line in memory. The 16-bit value
    // is put together low byte first.
    const unsigned char* pixel = m_dib.lpBits + g_byte_line * 1;
    EXPECT_EQ(pixel[0] | (pixel[1] << 8), 0xFFFF);
    unsigned int colour = 0;
    int mask = 0;
    EXPECT_EQ(g_get_pixel(0, 0, &colour, &mask), 1);
    EXPECT_EQ(colour, 0xF8FCF8u);
    // No MResetMask ran on this surface, and the mask reads 255 rather than 0.
    EXPECT_EQ(mask, 255);
}

TEST_F(BatchDrawTest, RangeTestedSlotsRefuseOutsidePointsAndDisabledDrawing) {
    BeginOn(4, 3, 24);
    // One step beyond each side of the 4x3 target.
    const struct { int x, y; } outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 3}};
    for (const auto& p : outside) {
        // A refused read must leave the caller's variable alone, so the 7 has to survive.
        unsigned int colour = 7;
        EXPECT_EQ(g_set_pixel(p.x, p.y, kWhite), 0) << p.x << "," << p.y;
        EXPECT_EQ(g_get_pixel_checked(p.x, p.y, &colour, nullptr), 0) << p.x << "," << p.y;
        EXPECT_EQ(colour, 7u);
    }
    unsigned int colour = 0;
    // The last column and last row are still inside.
    EXPECT_EQ(g_set_pixel(3, 2, 0x123456), 1);
    EXPECT_EQ(g_get_pixel_checked(3, 2, &colour, nullptr), 1);
    EXPECT_EQ(colour, 0x123456u);
    MSetBatchDrawOpacity(0);
    // The checked read also depends on drawing being enabled: the same point that was just read is
    // refused at opacity 0.
    EXPECT_EQ(g_get_pixel_checked(3, 2, &colour, nullptr), 0);
}

// One span is given to three slots: aa is the row expected from g_span_aa, aaClip from
// g_span_aa_clip and clipped from g_span_clip. Both ends of the span are inclusive, while the
// right side of the clip rectangle is exclusive. The anti-aliased slots draw nothing when fewer
// than three pixels remain, and an end cut by the clip is solid instead of blended.
struct SpanCase {
    const char* what;
    int x0, x1;
    tagRECT clip;
    // Expected row on a 24-bit target, 8 wide: 'S' solid, 'B' blended at alpha 128, '.' untouched.
    const char* aa;
    const char* aaClip;
    const char* clipped;
};

TEST_F(BatchDrawTest, SpanSlots) {
    const tagRECT whole{0, 0, 8, 1};
    const SpanCase cases[] = {
        {"one apart draws nothing", 2, 3, whole, "........", "........", "..SS...."},
        {"two apart blends both ends", 2, 4, whole, "..BSB...", "..BSB...", "..SSS..."},
        {"left end cut by the clip rectangle", 0, 5, {2, 0, 8, 1}, "BSSSSB..", "..SSSB..", "..SSSS.."},
        {"both ends cut", 0, 7, {1, 0, 5, 1}, "BSSSSSSB", ".SSSS...", ".SSSS..."},
        {"cut to fewer than three pixels", 0, 7, {3, 0, 5, 1}, "BSSSSSSB", "........", "...SS..."},
        {"clip rectangle larger than the target",
         -3,
         12,
         {-10, 0, 100, 1},
         "........",
         "SSSSSSSS",
         "SSSSSSSS"},
        {"span outside the clip rectangle", 0, 1, {4, 0, 8, 1}, "........", "........", "........"},
        {"reversed span", 5, 2, whole, "........", "........", "........"},
    };
    const unsigned int blended = 0x808080;
    const auto expectRow = [&](const char* pattern) {
        for (int x = 0; x < 8; ++x) {
            const unsigned int expected = pattern[x] == 'S' ? kWhite : pattern[x] == 'B' ? blended : 0;
            EXPECT_EQ(Pixel(x, 0), expected) << "pixel " << x << " of " << pattern;
        }
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.what);
        tagRECT clip = c.clip;
        BeginOn(8, 1, 24);
        MSetBatchDrawValidRect(&clip, nullptr);
        CursorOnRow(0);
        // g_span_aa is called only for spans inside the target. When it is skipped the row stays
        // black, which matches the all-dots pattern.
        if (c.x0 >= 0 && c.x1 < 8) {
            g_span_aa(c.x0, c.x1, 128, kWhite);
        }
        expectRow(c.aa);
        // Blended ends depend on what lies beneath them, so the row is made black again before the
        // next slot draws.
        MDibFillRect(&m_dib, 0, 0, 8, 1, 0);
        g_span_aa_clip(c.x0, c.x1, 128, kWhite);
        expectRow(c.aaClip);
        MDibFillRect(&m_dib, 0, 0, 8, 1, 0);
        g_span_clip(c.x0, c.x1, kWhite);
        expectRow(c.clipped);
        // Limiting a span to the target must not alter the stored rectangle: {-10, 0, 100, 1}
        // comes back unchanged although the target is only 8 wide.
        tagRECT stored{};
        MSetBatchDrawValidRect(nullptr, &stored);
        EXPECT_EQ(std::memcmp(&stored, &c.clip, sizeof(stored)), 0);  // kept as given
        MEndBatchDraw();
        MDibRelease(&m_dib);
    }
}

TEST_F(BatchDrawTest, SpanAndRectangleWritersReachTheRightRows) {
    BeginOn(5, 4, 16);
    CursorOnRow(1);
    g_span(1, 3, 0x0000FF);
    // The rectangle takes x, y, width and height and finds its own row, so the cursor left on row
    // 1 does not matter: it fills columns 0 and 1 of row 3.
    g_fill_rect(0, 3, 2, 1, 0x00FF00);
    // Red is the low byte of a colour. Five bits hold 31, read back as 0xF8, and the six green
    // bits hold 63, read back as 0xFC.
    const unsigned int red = 0x0000F8;
    const unsigned int green = 0x00FC00;
    EXPECT_EQ(Row(0), std::vector<unsigned int>(5, 0));
    EXPECT_EQ(Row(1), (std::vector<unsigned int>{0, red, red, red, 0}));
    EXPECT_EQ(Row(3), (std::vector<unsigned int>{green, green, 0, 0, 0}));
}

TEST_F(BatchDrawTest, MaskFamiliesMarkAndRespectCoverage) {
    BeginOn(5, 3, 24);
    MResetMask(&m_dib);
    EXPECT_EQ(MDibGetMaskValue(&m_dib, 4, 2), 0);
    // Under-family writes cover everything on a cleared mask.
    g_fill_rect_under(0, 0, 5, 3, 0x111111);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(Row(y), std::vector<unsigned int>(5, 0x111111)) << y;
    }
    // Marking-family writes set the mask; a later under-family write leaves those pixels alone.
    g_fill_rect_mark(1, 0, 2, 2, 0x222222);
    CursorOnRow(2);
    g_span_mark(3, 4, 0x333333);
    g_fill_rect_under(0, 0, 5, 3, 0x444444);
    EXPECT_EQ(Row(0), (std::vector<unsigned int>{0x444444, 0x222222, 0x222222, 0x444444, 0x444444}));
    EXPECT_EQ(Row(1), (std::vector<unsigned int>{0x444444, 0x222222, 0x222222, 0x444444, 0x444444}));
    EXPECT_EQ(Row(2), (std::vector<unsigned int>{0x444444, 0x444444, 0x444444, 0x333333, 0x333333}));
    // The marks live in the surface's own mask rows of (5 + 3) & ~3 = 8 bytes, bottom-up.
    EXPECT_EQ(m_dib.lpMask[0 * 8 + 3], 255);  // picture row 2
    EXPECT_EQ(m_dib.lpMask[2 * 8 + 1], 255);  // picture row 0
    EXPECT_EQ(m_dib.lpMask[2 * 8 + 3], 0);
    int mask = 0;
    g_get_pixel(1, 1, nullptr, &mask);
    EXPECT_EQ(mask, 255);
    // Marks outlive the batch until the owner resets them.
    MEndBatchDraw();
    EXPECT_EQ(MDibGetMaskValue(&m_dib, 1, 0), 255);
    MResetMask(&m_dib);
    EXPECT_EQ(MDibGetMaskValue(&m_dib, 1, 0), 0);
}

TEST_F(BatchDrawTest, MaskFamiliesOnATargetWithoutMaskPlane) {
    ASSERT_EQ(MDibCreate(&m_dib, 3, 1, 16, 0), 1);
    ASSERT_EQ(MBeginBatchDraw(&m_dib), 1);
    MResetMask(&m_dib);
    // Without a mask plane the marking span has nowhere to record coverage and must still write
    // its colour. The target has one row, so its first byte is also the start of row 0.
    g_lpMaskCursor = nullptr;
    g_lpCursor = g_lpBits;
    g_span_mark(0, 0, kWhite);
    g_fill_rect_mark(1, 0, 1, 1, kWhite);
    g_fill_rect_under(2, 0, 1, 1, kWhite);
    EXPECT_EQ(Row(0), std::vector<unsigned int>(3, 0xF8FCF8));
    int mask = 0;
    g_get_pixel(0, 0, nullptr, &mask);
    // The mask reads 255 here, yet the under-family rectangle still drew column 2, so a missing
    // plane does not count as covered.
    EXPECT_EQ(mask, 255);
}

// Runs without a target, so the rectangle can be set and read outside a batch.
TEST_F(BatchDrawTest, ValidRectangleSetGetAndExchange) {
    tagRECT first{9, 9, 9, 9};
    MSetBatchDrawValidRect(&first, nullptr);
    tagRECT a{1, 2, 3, 4};
    tagRECT old{};
    MSetBatchDrawValidRect(&a, &old);  // saves the old, sets the new
    EXPECT_EQ(old.left, 9);
    EXPECT_EQ(old.bottom, 9);
    tagRECT b{5, 6, 7, 8};
    // Both arguments are the same object, so the new values must be taken before the old ones are
    // stored over them.
    MSetBatchDrawValidRect(&b, &b);  // exchanges
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.bottom, 4);
    tagRECT now{};
    MSetBatchDrawValidRect(nullptr, &now);
    EXPECT_EQ(now.left, 5);
    EXPECT_EQ(now.bottom, 8);
    // With neither a new rectangle nor a place for the old one, the call changes nothing.
    MSetBatchDrawValidRect(nullptr, nullptr);
    MSetBatchDrawValidRect(nullptr, &now);
    EXPECT_EQ(now.left, 5);
}

TEST_F(BatchDrawTest, TwentyFourBitTargetsGetThreeBytePixelWriters) {
    BeginOn(3, 1, 24);
    CursorOnRow(0);
    g_span(1, 2, 0x123456);
    // Three pixels take 9 bytes and the line is padded to 12. A colour is stored high byte first,
    // so 0x123456 becomes 12 34 56, while the untouched first pixel and the padding stay 0.
    const unsigned char expected[] = {0, 0, 0, 0x12, 0x34, 0x56, 0x12, 0x34, 0x56, 0, 0, 0};
    EXPECT_EQ(std::memcmp(m_dib.lpBits, expected, sizeof(expected)), 0);
}

}  // namespace
