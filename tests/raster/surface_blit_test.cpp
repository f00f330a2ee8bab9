/*
 * Checks the copying of 16-bit surfaces: clipped, upside down and scaled. Make creates a blank
 * destination and a source whose pixels encode their own position, a blit call runs, and
 * ExpectCopied then compares every destination pixel, so both wrong pixels and stray writes are
 * caught. Surfaces are stored bottom row first. MBitBlt positions count picture rows from the top,
 * while the source rows of MBitBltInvert and the rectangles of MBitBlt_Fill count memory rows from
 * the bottom.
 */
#include "raster/surface_blit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The value a new destination is expected to hold. Marker never gives it, as its smallest value is
// 0x101.
constexpr unsigned int kBlank = 0;

// Source pixels carry their picture position: 0x100 × (y + 1) + x + 1.
unsigned int Marker(int x, int y) {
    // Pixel (2, 1) becomes 0x203. Values stay distinct while x is below 255.
    return 0x100 * (y + 1) + x + 1;
}

// Works for 16-bit surfaces only. Picture row y is memory row height - 1 - y; in a 3 x 2 surface
// with 8-byte rows, pixel (1, 0) lies at 8 * 1 + 2 = 10.
unsigned char* PixelAt(const M_DIB& dib, int x, int y) {
    const int64_t stride = MDibRowStride(MDibWidth(&dib), 16);
    return dib.lpBits + stride * (MDibHeight(&dib) - 1 - y) + 2 * x;
}

unsigned int Read(const M_DIB& dib, int x, int y) {
    const unsigned char* p = PixelAt(dib, x, y);
    return p[0] | (p[1] << 8);
}

// Holds one destination and one source for the blit tests. Tests call Make again before each
// further copy, so that ExpectCopied does not see pixels of the copy before.
class SurfaceBlitTest : public ::testing::Test {
protected:
    void TearDown() override {
        MDibRelease(&m_dst);
        MDibRelease(&m_src);
    }
    void Make(int dstWidth, int dstHeight, int srcWidth, int srcHeight, int dstBits = 16, int srcBits = 16) {
        ASSERT_EQ(MDibCreate(&m_dst, dstWidth, dstHeight, dstBits, 0), 1);
        ASSERT_EQ(MDibCreate(&m_src, srcWidth, srcHeight, srcBits, 0), 1);
        // PixelAt assumes two bytes a pixel, so sources of other depths are left without markers.
        if (srcBits != 16) {
            return;
        }
        for (int y = 0; y < srcHeight; ++y) {
            for (int x = 0; x < srcWidth; ++x) {
                unsigned char* p = PixelAt(m_src, x, y);
                p[0] = static_cast<unsigned char>(Marker(x, y));
                p[1] = static_cast<unsigned char>(Marker(x, y) >> 8);
            }
        }
    }
    // The destination holds source pixel source(x, y) inside [left, right) x [top, bottom) and
    // nothing elsewhere.
    void ExpectCopied(int left, int top, int right, int bottom,
                      const std::function<unsigned int(int, int)>& source) {
        // source is given destination coordinates and is called only inside the area, so it need
        // not handle others. An empty area such as 0, 0, 0, 0 checks that the whole destination is
        // still blank.
        for (int y = 0; y < MDibHeight(&m_dst); ++y) {
            for (int x = 0; x < MDibWidth(&m_dst); ++x) {
                const bool inside = x >= left && x < right && y >= top && y < bottom;
                ASSERT_EQ(Read(m_dst, x, y), inside ? source(x, y) : kBlank) << x << "," << y;
            }
        }
    }
    // Source pixel (x - dx + sx, y - dy + sy) for a copy from (sx, sy) to (dx, dy).
    static std::function<unsigned int(int, int)> Shifted(int dx, int dy, int sx, int sy) {
        // Captures by value because the returned function outlives the parameters. For a copy from
        // (2, 1) to (1, 2), destination pixel (1, 2) expects Marker(2, 1).
        return [=](int x, int y) { return Marker(x - dx + sx, y - dy + sy); };
    }
    M_DIB m_dst{nullptr, 255, nullptr, nullptr};
    M_DIB m_src{nullptr, 255, nullptr, nullptr};
};

// One call and its outcome. When nothing is copied the written area is empty, whatever the result.
struct BlitCase {
    const char* what;
    int srcWidth, srcHeight;
    int x, y, width, height, srcX, srcY;
    int result;
    int left, top, right, bottom;  // destination area written
};

// Destination 8 x 8 throughout.
TEST_F(SurfaceBlitTest, SizeFirstFormClipsToTheSourceAndTheDestination) {
    // A negative source start is raised to 0 without shrinking the area: from -1 at (5, 5) with
    // size 4 x 4, the copy still starts at source column 0 and only the destination edge cuts it,
    // to 5..8. A negative destination start skips source pixels instead: x = -1 with width 4 shows
    // source columns 1 to 3. A zero size returns 0.
    const BlitCase cases[] = {
        {"small source into a larger area", 2, 2, 0, 0, 8, 8, 0, 0, 1, 0, 0, 2, 2},
        {"left of the destination", 4, 1, -1, 0, 4, 1, 0, 0, 1, 0, 0, 3, 1},
        {"negative source start keeps the destination", 4, 4, 5, 5, 4, 4, -1, 0, 1, 5, 5, 8, 8},
        {"requested area smaller than the source", 6, 6, 1, 2, 3, 2, 2, 1, 1, 1, 2, 4, 4},
        {"above and cut at the bottom", 3, 5, 6, -2, 3, 12, 0, 0, 1, 6, 0, 8, 3},
        {"zero width", 4, 4, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0},
        {"zero height", 4, 4, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0},
        {"source start past its end", 4, 4, 0, 0, 4, 4, 4, 0, 0, 0, 0, 0, 0},
        {"right of the destination", 4, 4, 8, 0, 4, 4, 0, 0, 0, 0, 0, 0, 0},
        {"left of the destination entirely", 4, 4, -4, 0, 4, 4, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Make(8, 8, c.srcWidth, c.srcHeight);
        EXPECT_EQ(MBitBlt(&m_dst, c.x, c.y, c.width, c.height, &m_src, c.srcX, c.srcY), c.result);
        // The first source pixel of the copy lands on the first destination pixel of the copy.
        const int firstSrcX = std::max(c.srcX, 0) + (c.x < 0 ? -c.x : 0);
        // Both effects add up: the raised source start, plus the rows that fall above the
        // destination.
        const int firstSrcY = std::max(c.srcY, 0) + (c.y < 0 ? -c.y : 0);
        ExpectCopied(c.left, c.top, c.right, c.bottom, Shifted(c.left, c.top, firstSrcX, firstSrcY));
    }
}

TEST_F(SurfaceBlitTest, SourceFirstFormCutsTheGivenSize) {
    // Here a negative source start does shrink the size: 3 x 3 from (-1, -1) leaves 2 x 2 at the
    // destination start, and 2 x 2 from column -2 leaves no width and returns 0. A size passed in
    // as zero returns 1 although nothing is copied, unlike in the size-first form.
    const BlitCase cases[] = {
        {"plain", 4, 4, 2, 3, 2, 2, 1, 1, 1, 2, 3, 4, 5},
        {"negative source start", 4, 4, 0, 0, 3, 3, -1, -1, 1, 0, 0, 2, 2},
        {"cut to the source", 4, 4, 0, 0, 9, 9, 2, 0, 1, 0, 0, 2, 4},
        {"left of and below the destination", 4, 4, -1, 6, 4, 4, 0, 0, 1, 0, 6, 3, 8},
        {"zero height untouched copies nothing", 4, 4, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0},
        {"zero width untouched copies nothing", 4, 4, 0, 0, 0, 4, 0, 0, 1, 0, 0, 0, 0},
        {"negative source start eats the size", 4, 4, 0, 0, 2, 2, -2, 0, 0, 0, 0, 0, 0},
        {"past the destination", 4, 4, 8, 8, 2, 2, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Make(8, 8, c.srcWidth, c.srcHeight);
        EXPECT_EQ(MBitBlt(&m_dst, c.x, c.y, &m_src, c.srcX, c.srcY, c.width, c.height), c.result);
        const int firstSrcX = std::max(c.srcX, 0) + (c.x < 0 ? -c.x : 0);
        const int firstSrcY = std::max(c.srcY, 0) + (c.y < 0 ? -c.y : 0);
        ExpectCopied(c.left, c.top, c.right, c.bottom, Shifted(c.left, c.top, firstSrcX, firstSrcY));
    }
}

TEST_F(SurfaceBlitTest, ShortFormsCopyTheWholeSource) {
    Make(8, 8, 3, 2);
    EXPECT_EQ(MBitBlt(&m_dst, &m_src), 1);
    ExpectCopied(0, 0, 3, 2, Shifted(0, 0, 0, 0));
    Make(8, 8, 3, 2);
    // At (6, 7) only 2 x 1 of the 3 x 2 source fits into the 8 x 8 destination.
    EXPECT_EQ(MBitBlt(&m_dst, 6, 7, &m_src), 1);
    ExpectCopied(6, 7, 8, 8, Shifted(6, 7, 0, 0));
    Make(8, 8, 3, 2);
    // The area is 2 x 5, so the width is cut to 2 by the area and the height to 2 by the source.
    EXPECT_EQ(MBitBlt(&m_dst, 1, 1, 2, 5, &m_src), 1);
    ExpectCopied(1, 1, 3, 3, Shifted(1, 1, 0, 0));
}

// Source rows are taken from the bottom of the picture upwards while destination rows run
// downwards, so the copy comes out upside down. The source row argument counts memory rows too: in
// a source 3 high, row 1 is picture row 1 and row 2 is picture row 0.
TEST_F(SurfaceBlitTest, InvertTakesSourceRowsInMemoryOrder) {
    Make(4, 4, 1, 2);
    EXPECT_EQ(MBitBltInvert(&m_dst, 0, 0, 4, 4, &m_src, 0, 0), 1);
    EXPECT_EQ(Read(m_dst, 0, 0), Marker(0, 1));  // the source's bottom row
    EXPECT_EQ(Read(m_dst, 0, 1), Marker(0, 0));
    Make(4, 4, 2, 3);
    EXPECT_EQ(MBitBltInvert(&m_dst, 1, 1, &m_src, 1, 1, 1, 2), 1);
    EXPECT_EQ(Read(m_dst, 1, 1), Marker(1, 1));  // memory row 1 of 3 is picture row 1
    EXPECT_EQ(Read(m_dst, 1, 2), Marker(1, 0));  // memory row 2 is picture row 0
    Make(4, 4, 2, 2);
    EXPECT_EQ(MBitBltInvert(&m_dst, &m_src), 1);
    ExpectCopied(0, 0, 2, 2, [](int x, int y) { return Marker(x, 1 - y); });
    Make(4, 4, 2, 2);
    EXPECT_EQ(MBitBltInvert(&m_dst, 2, 2, 2, 2, &m_src), 1);
    ExpectCopied(2, 2, 4, 4, [](int x, int y) { return Marker(x - 2, 3 - y); });
    Make(4, 4, 2, 2);
    EXPECT_EQ(MBitBltInvert(&m_dst, 0, 2, &m_src), 1);
    ExpectCopied(0, 2, 2, 4, [](int x, int y) { return Marker(x, 3 - y); });
}

// Both lists are indexed by destination position and must have as many entries as the destination
// has columns and rows.
struct ScaleCase {
    const char* what;
    int srcWidth, srcHeight, dstWidth, dstHeight;
    std::vector<int> columns;  // source column of each destination column
    std::vector<int> rows;     // source memory row of each destination memory row
};

TEST_F(SurfaceBlitTest, ScaledCopyIsNearestNeighbourByTruncation) {
    // The source index is destination index * source size / destination size, rounded down. Three
    // columns onto two give 0 and 3 / 2 = 1, so the last column is dropped.
    const ScaleCase cases[] = {
        {"enlarge 2 x 2 to 4 x 4", 2, 2, 4, 4, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {"shrink 4 x 4 to 2 x 2", 4, 4, 2, 2, {0, 2}, {0, 2}},
        {"three columns onto two", 3, 1, 2, 1, {0, 1}, {0}},
        {"same size", 3, 2, 3, 2, {0, 1, 2}, {0, 1}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.dstWidth, c.dstHeight, c.srcWidth, c.srcHeight);
        EXPECT_EQ(MBitBlt_Fill(&m_dst, &m_src), 1);
        // Memory row r of a bottom-up image is picture row height - 1 - r.
        ExpectCopied(0, 0, c.dstWidth, c.dstHeight, [&](int x, int y) {
            // Rounding works on memory rows, so it favours the bottom of the picture. Shrinking 4
            // rows to 2 takes memory rows 0 and 2, which are picture rows 3 and 1; the top row is
            // lost.
            const int memoryRow = c.dstHeight - 1 - y;
            return Marker(c.columns[x], c.srcHeight - 1 - c.rows[memoryRow]);
        });
    }
}

TEST_F(SurfaceBlitTest, ScaledCopyBetweenRectangles) {
    Make(6, 6, 4, 4);
    // top and bottom count memory rows, so in a surface 6 high this covers picture rows 2 and 3.
    tagRECT dstRect{1, 2, 5, 4};  // 4 x 2, memory rows 2 and 3
    tagRECT srcRect{2, 0, 4, 4};  // 2 x 4
    EXPECT_EQ(MBitBlt_Fill(&m_dst, &dstRect, &m_src, &srcRect), 1);
    // Destination memory rows 2, 3 are picture rows 3, 2; source memory rows 0, 2 are picture rows 3, 1.
    ExpectCopied(1, 2, 5, 4, [](int x, int y) { return Marker(2 + (x - 1) / 2, y == 3 ? 3 : 1); });

    Make(4, 4, 2, 2);
    EXPECT_EQ(MBitBlt_Fill(&m_dst, &dstRect, &m_src), 0);  // reaches past the destination
    // Memory row 0 is the bottom picture row, 3, and it receives the source's memory row 0, which
    // is picture row 1.
    tagRECT inside{0, 0, 2, 1};
    EXPECT_EQ(MBitBlt_Fill(&m_dst, &inside, &m_src), 1);
    ExpectCopied(0, 3, 2, 4, [](int x, int) { return Marker(x, 1); });
    Make(4, 4, 4, 4);
    // Memory rows 2 and 3 of the source are picture rows 1 and 0, so its upper right quarter is
    // enlarged to fill the destination.
    tagRECT part{2, 2, 4, 4};
    EXPECT_EQ(MBitBlt_Fill(&m_dst, &m_src, &part), 1);
    ExpectCopied(0, 0, 4, 4, [](int x, int y) { return Marker(2 + x / 2, 1 - (3 - y) / 2); });
}

TEST_F(SurfaceBlitTest, ScaledCopyRefusesBadRectangles) {
    const tagRECT bad[] = {
        {0, 0, 5, 2},   // past the right edge
        {0, 0, 2, 5},   // past the bottom
        {1, 0, 1, 2},   // left = right
        {0, 2, 2, 2},   // top = bottom
        {-1, 0, 2, 2},  // negative left
        {0, -1, 2, 2},  // negative top
    };
    // Each rectangle is tried once on either side with a valid one opposite, so the refusal can
    // only come from it. Scaling does not clip: a rectangle one pixel too large stops the whole
    // copy.
    for (const tagRECT& rect : bad) {
        SCOPED_TRACE(testing::Message()
                     << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom);
        Make(4, 4, 4, 4);
        tagRECT dstRect = rect;
        tagRECT srcRect = rect;
        tagRECT whole{0, 0, 4, 4};
        EXPECT_EQ(MBitBlt_Fill(&m_dst, &dstRect, &m_src, &whole), 0);
        EXPECT_EQ(MBitBlt_Fill(&m_dst, &whole, &m_src, &srcRect), 0);
        ExpectCopied(0, 0, 0, 0, Shifted(0, 0, 0, 0));
    }
    EXPECT_EQ(MBitBlt_Fill(&m_dst, nullptr, &m_src, nullptr), 0);
}

// Every family moves two bytes a pixel, so only 16-bit surfaces on both sides are accepted.
TEST_F(SurfaceBlitTest, EveryFamilyRefusesOtherDepthsAndMissingSurfaces) {
    // The pair 32 and 32 shows that equal depths are not enough.
    const struct {
        int dstBits, srcBits;
    } depths[] = {{8, 16}, {16, 8}, {24, 16}, {16, 24}, {1, 16}, {32, 32}};
    const std::function<int(M_DIB*, M_DIB*)> calls[] = {
        [](M_DIB* d, M_DIB* s) { return MBitBlt(d, 0, 0, 4, 4, s, 0, 0); },
        [](M_DIB* d, M_DIB* s) { return MBitBlt(d, 0, 0, s, 0, 0, 4, 4); },
        [](M_DIB* d, M_DIB* s) { return MBitBlt(d, s); },
        [](M_DIB* d, M_DIB* s) { return MBitBltInvert(d, 0, 0, 4, 4, s, 0, 0); },
        [](M_DIB* d, M_DIB* s) { return MBitBltInvert(d, s); },
        [](M_DIB* d, M_DIB* s) { return MBitBlt_Fill(d, s); },
    };
    for (const auto& depth : depths) {
        SCOPED_TRACE(testing::Message() << depth.dstBits << " <- " << depth.srcBits);
        Make(4, 4, 4, 4, depth.dstBits, depth.srcBits);
        // Compares raw bytes over biSizeImage, because Read and ExpectCopied understand only
        // 16-bit pixels.
        std::vector<unsigned char> before(m_dst.lpBits, m_dst.lpBits + m_dst.lpbi->bmiHeader.biSizeImage);
        for (const auto& call : calls) {
            EXPECT_EQ(call(&m_dst, &m_src), 0);
        }
        EXPECT_EQ(std::vector<unsigned char>(m_dst.lpBits, m_dst.lpBits + m_dst.lpbi->bmiHeader.biSizeImage),
                  before);
    }
    // Both surfaces are 16-bit again, so the calls below can fail only because a surface is empty
    // or null.
    Make(4, 4, 4, 4);
    M_DIB empty{nullptr, 255, nullptr, nullptr};
    for (const auto& call : calls) {
        EXPECT_EQ(call(&m_dst, &empty), 0);
        EXPECT_EQ(call(&empty, &m_src), 0);
        EXPECT_EQ(call(nullptr, &m_src), 0);
    }
}

}  // namespace
