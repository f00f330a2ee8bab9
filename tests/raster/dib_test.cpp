/*
 * Checks how a surface gets, shares and gives up its three blocks: info with palette, pixel bits
 * and mask. Creation, copying, flipping and releasing run on surfaces the fixture keeps and frees,
 * while linked surfaces only borrow memory that the test frees itself. Rows are padded to 4 bytes
 * in pixels and mask, and many expected sizes follow from that. A failed creation empties the
 * surface, but a refused copy leaves it as it was.
 */
#include "raster/dib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <limits>

namespace {

// Every surface a test makes is released when the test ends.
class DibTest : public ::testing::Test {
protected:
    // Some tests have already released their surfaces, so releasing an emptied one again has to be
    // harmless.
    void TearDown() override {
        for (M_DIB& dib : m_dibs) {
            MDibRelease(&dib);
        }
    }
    // The reference stays usable while the test asks for more surfaces, as the copy tests do.
    M_DIB& NewDib() { return m_dibs.emplace_back(M_DIB{nullptr, 255, nullptr, nullptr}); }

private:
    // A deque does not move its elements when it grows at the end; a vector would leave the
    // references from NewDib dangling.
    std::deque<M_DIB> m_dibs;
};

// Reads width and depth from the header, so the surface must have its info block.
int64_t Stride(const M_DIB& dib) {
    return MDibRowStride(MDibWidth(&dib), MDibBitCount(&dib));
}

bool AllBytesAre(const unsigned char* bytes, size_t count, unsigned char value) {
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] != value) {
            return false;
        }
    }
    return true;
}

struct CreateCase {
    int width, height, bitCount, withMask;
    uint32_t stride, sizeImage, compression, paletteSize;
};

TEST_F(DibTest, CreateLaysOutHeaderPixelsAndMask) {
    // Strides round up to 4 bytes: 3 pixels of 24 bits take 9, stored as 12, and 9 pixels of 4
    // bits take 5, stored as 8. Compression 3, which is BI_BITFIELDS, is expected at 16 and 32
    // bits.
    const CreateCase cases[] = {
        {3, 2, 24, 1, 12, 24, 0, 0}, {5, 3, 1, 0, 4, 12, 0, 2},  {5, 3, 2, 0, 4, 12, 0, 4},
        {9, 2, 4, 1, 8, 16, 0, 16},  {5, 1, 8, 0, 8, 8, 0, 256}, {3, 3, 16, 0, 8, 24, 3, 0},
        {2, 2, 32, 1, 8, 16, 3, 0},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bitCount);
        M_DIB& dib = NewDib();
        // Set to another value first, so the 255 checked below shows that creation resets it.
        dib.alpha = 7;
        ASSERT_EQ(MDibCreate(&dib, c.width, c.height, c.bitCount, c.withMask), 1);
        const tagBITMAPINFOHEADER& h = dib.lpbi->bmiHeader;
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biWidth, c.width);
        EXPECT_EQ(h.biHeight, c.height);
        EXPECT_EQ(h.biPlanes, 1);
        EXPECT_EQ(h.biBitCount, c.bitCount);
        EXPECT_EQ(h.biCompression, c.compression);
        EXPECT_EQ(h.biSizeImage, c.sizeImage);
        EXPECT_EQ(h.biXPelsPerMeter, 2834);
        EXPECT_EQ(h.biYPelsPerMeter, 2834);
        EXPECT_EQ(h.biClrUsed, c.paletteSize);
        EXPECT_EQ(h.biClrImportant, c.paletteSize);
        EXPECT_EQ(Stride(dib), c.stride);
        EXPECT_EQ(dib.alpha, 255u);
        EXPECT_TRUE(AllBytesAre(dib.lpBits, c.sizeImage, 0));
        if (c.withMask != 0) {
            // The count includes the padding of the mask rows, which starts at 255 as well: two
            // rows of 4 bytes for the picture 3 wide.
            EXPECT_TRUE(AllBytesAre(dib.lpMask, MDibMaskStride(c.width) * c.height, 255));
        } else {
            EXPECT_EQ(dib.lpMask, nullptr);
        }
        MDibRelease(&dib);
    }
}

struct PaletteCase {
    int bitCount;
    int entry;
    tagRGBQUAD expected;
};

TEST_F(DibTest, NewPalettesAreBlackWhiteZeroOrGrey) {
    // The 4-bit greys are 17 times the index, so entry 8 is 136 and entry 15 is 255. At 8 bits the
    // grey is the index itself, and the 2-bit palette stays zero.
    const PaletteCase cases[] = {
        {1, 0, {0, 0, 0, 0}},         {1, 1, {255, 255, 255, 0}}, {2, 0, {0, 0, 0, 0}},
        {2, 3, {0, 0, 0, 0}},         {4, 0, {0, 0, 0, 0}},       {4, 8, {136, 136, 136, 0}},
        {4, 15, {255, 255, 255, 0}},  {8, 0, {0, 0, 0, 0}},       {8, 200, {200, 200, 200, 0}},
        {8, 255, {255, 255, 255, 0}},
    };
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bitCount << " bits, entry " << c.entry);
        tagBITMAPINFO* info = MDibCreateInfo(4, 4, c.bitCount);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(std::memcmp(&MDibPalette(info)[c.entry], &c.expected, 4), 0);
        // The info block is allocated as an array of bytes and belongs to the caller, hence the
        // cast before delete[].
        delete[] reinterpret_cast<unsigned char*>(info);
    }
}

struct BadGeometry {
    int width, height, bitCount;
};

TEST_F(DibTest, BadGeometryCreatesNothingAndEmptiesTheSurface) {
    // The last two are refused for size: 100000x100000 at 24 bits needs about 30 billion bytes,
    // and the largest int in both directions at 32 bits goes beyond a signed 64-bit count.
    const BadGeometry cases[] = {{0, 4, 16},
                                 {4, 0, 16},
                                 {-3, 4, 24},
                                 {4, -1, 8},
                                 {4, 4, 3},
                                 {4, 4, 0},
                                 {4, 4, 64},
                                 {100000, 100000, 24},
                                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 32}};
    for (const BadGeometry& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bitCount);
        EXPECT_EQ(MDibCreateInfo(c.width, c.height, c.bitCount), nullptr);
        EXPECT_EQ(MDibCreateBits(c.width, c.height, c.bitCount), nullptr);
        M_DIB& dib = NewDib();
        // Starts from a good picture, so the null pointers below show that a failed creation also
        // gives up the old one.
        ASSERT_EQ(MDibCreate(&dib, 2, 2, 16, 1), 1);
        EXPECT_EQ(MDibCreate(&dib, c.width, c.height, c.bitCount, 1), 0);
        EXPECT_EQ(dib.lpbi, nullptr);
        EXPECT_EQ(dib.lpBits, nullptr);
        EXPECT_EQ(dib.lpMask, nullptr);
        // The failed call emptied the surface, so it is filled again before the variant without
        // bits is tried.
        ASSERT_EQ(MDibCreate(&dib, 2, 2, 16, 1), 1);
        EXPECT_EQ(MDibCreateNoBits(&dib, c.width, c.height, c.bitCount, 1), 0);
        EXPECT_EQ(dib.lpbi, nullptr);
        EXPECT_EQ(dib.lpMask, nullptr);
    }
    EXPECT_EQ(MDibCreate(nullptr, 2, 2, 16, 0), 0);
}

TEST_F(DibTest, CreateNoBitsLeavesThePixelsToLink) {
    M_DIB& dib = NewDib();
    ASSERT_EQ(MDibCreateNoBits(&dib, 5, 2, 16, 1), 1);
    EXPECT_NE(dib.lpbi, nullptr);
    EXPECT_EQ(dib.lpBits, nullptr);
    // The mask is made even though the bits are not: two rows of 5 pixels, padded to 8 bytes each.
    EXPECT_TRUE(AllBytesAre(dib.lpMask, 16, 255));
    EXPECT_EQ(MDibIsExist(&dib), 0);
    // From here the surface owns these bits, and TearDown frees them with the rest.
    dib.lpBits = MDibCreateBits(5, 2, 16);
    EXPECT_EQ(MDibIsExist(&dib), 1);
}

TEST_F(DibTest, IsExistNeedsInfoBitsSizeAndAcceptedDepth) {
    M_DIB& good = NewDib();
    ASSERT_EQ(MDibCreate(&good, 4, 4, 16, 0), 1);
    EXPECT_EQ(MDibIsExist(&good), 1);
    EXPECT_EQ(MDibIsExist(nullptr), 0);

    struct Spoil {
        const char* what;
        // Gets the surface and its header apart, so a case can clear a pointer or damage a single
        // field.
        void (*apply)(M_DIB&, tagBITMAPINFOHEADER&);
    };
    const Spoil spoils[] = {
        {"no info", [](M_DIB& d, tagBITMAPINFOHEADER&) { d.lpbi = nullptr; }},
        {"no bits", [](M_DIB& d, tagBITMAPINFOHEADER&) { d.lpBits = nullptr; }},
        {"negative height", [](M_DIB&, tagBITMAPINFOHEADER& h) { h.biHeight = -4; }},
        {"zero width", [](M_DIB&, tagBITMAPINFOHEADER& h) { h.biWidth = 0; }},
        {"depth 3", [](M_DIB&, tagBITMAPINFOHEADER& h) { h.biBitCount = 3; }},
    };
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.what);
        // Each case spoils its own header copy on the stack and borrows the good surface's bits.
        // The good surface stays intact, and the copy must not be released.
        tagBITMAPINFOHEADER header = good.lpbi->bmiHeader;
        tagBITMAPINFO info{header};
        M_DIB copy{&info, 255, good.lpBits, nullptr};
        spoil.apply(copy, info.bmiHeader);
        EXPECT_EQ(MDibIsExist(&copy), 0);
    }
}

TEST_F(DibTest, LinkBorrowsAndDelinkForgets) {
    tagBITMAPINFO* info = MDibCreateInfo(2, 2, 16);
    unsigned char* bits = MDibCreateBits(2, 2, 16);
    unsigned char mask[8] = {};
    // Not taken from NewDib, because the fixture would release memory that this surface only
    // borrows.
    M_DIB dib{nullptr, 99, nullptr, nullptr};
    // The result is 0 without bits, yet the other pointers are stored.
    EXPECT_EQ(MDibLinkEx(&dib, info, nullptr, mask), 0);
    EXPECT_EQ(dib.lpbi, info);
    EXPECT_EQ(dib.lpMask, mask);
    EXPECT_EQ(MDibLinkEx(&dib, info, bits, mask), 1);
    EXPECT_EQ(MDibIsExist(&dib), 1);
    EXPECT_EQ(MDibDelink(&dib), 1);
    EXPECT_EQ(dib.lpbi, nullptr);
    EXPECT_EQ(dib.lpBits, nullptr);
    EXPECT_EQ(dib.lpMask, nullptr);
    // Delinking keeps the opacity, unlike MDibRelease, which sets it back to 255.
    EXPECT_EQ(dib.alpha, 99u);
    EXPECT_EQ(MDibDelink(nullptr), 0);
    EXPECT_EQ(MDibInit(nullptr), 0);
    // The surface never owned these blocks, so the test frees them after delinking.
    delete[] reinterpret_cast<unsigned char*>(info);
    delete[] bits;
}

TEST_F(DibTest, ReleaseFreesEachBlockAndResetsAlpha) {
    M_DIB& dib = NewDib();
    ASSERT_EQ(MDibCreate(&dib, 4, 4, 24, 1), 1);
    // The opacity of 10 must outlast the release of each single block; only the full release
    // resets it.
    dib.alpha = 10;
    EXPECT_EQ(MDibReleaseMask(&dib), 1);
    EXPECT_EQ(dib.lpMask, nullptr);
    EXPECT_NE(dib.lpBits, nullptr);
    EXPECT_EQ(MDibReleaseBits(&dib), 1);
    EXPECT_EQ(dib.lpBits, nullptr);
    EXPECT_EQ(MDibReleaseInfo(&dib), 1);
    EXPECT_EQ(dib.lpbi, nullptr);
    EXPECT_EQ(dib.alpha, 10u);
    // The blocks are already gone here, and releasing the empty surface still reports success.
    EXPECT_EQ(MDibRelease(&dib), 1);
    EXPECT_EQ(dib.alpha, 255u);
    EXPECT_EQ(MDibRelease(nullptr), 0);
    EXPECT_EQ(MDibReleaseMask(nullptr), 0);
    EXPECT_EQ(MDibReleaseBits(nullptr), 0);
    EXPECT_EQ(MDibReleaseInfo(nullptr), 0);
}

TEST_F(DibTest, CopyTakesPaletteVisibleRowBytesMaskAndAlpha) {
    M_DIB& src = NewDib();
    ASSERT_EQ(MDibCreate(&src, 5, 3, 8, 1), 1);
    const int64_t stride = Stride(src);  // 8 bytes, 5 of them pixels
    for (int64_t i = 0; i < stride * 3; ++i) {
        // Fills the padding with nonzero bytes too, so a copy that took whole rows would be
        // noticed.
        src.lpBits[i] = static_cast<unsigned char>(i + 1);
    }
    for (int64_t i = 0; i < MDibMaskStride(5) * 3; ++i) {
        // The values run from 100 to 123 and never reach 255, which keeps copied mask bytes apart
        // from fresh ones.
        src.lpMask[i] = static_cast<unsigned char>(100 + i);
    }
    MDibPalette(src.lpbi)[7] = tagRGBQUAD{1, 2, 3, 0};
    src.alpha = 128;

    M_DIB& dst = NewDib();
    // The destination begins with another size and depth, so the copy has to replace its blocks.
    ASSERT_EQ(MDibCreate(&dst, 1, 1, 24, 0), 1);
    ASSERT_EQ(MDibCopy(&dst, &src), 1);
    EXPECT_EQ(dst.alpha, 128u);
    EXPECT_EQ(MDibPalette(dst.lpbi)[7].rgbRed, 3);
    for (int row = 0; row < 3; ++row) {
        for (int byte = 0; byte < stride; ++byte) {
            // Bytes 5 to 7 of a row are padding and keep the zero of a newly created surface; the
            // mask padding below keeps its 255.
            const unsigned char expected = byte < 5 ? src.lpBits[row * stride + byte] : 0;
            EXPECT_EQ(dst.lpBits[row * stride + byte], expected) << row << "," << byte;
        }
        for (int x = 0; x < 8; ++x) {
            const unsigned char expected = x < 5 ? src.lpMask[row * 8 + x] : 255;
            EXPECT_EQ(dst.lpMask[row * 8 + x], expected) << row << "," << x;
        }
    }
}

TEST_F(DibTest, CopyOfTwoBitImageKeepsZeroPalette) {
    M_DIB& src = NewDib();
    ASSERT_EQ(MDibCreate(&src, 4, 1, 2, 0), 1);
    // Changes the source palette so that the zeros expected in the copy cannot have come from it.
    MDibPalette(src.lpbi)[1] = tagRGBQUAD{9, 9, 9, 0};
    M_DIB& dst = NewDib();
    ASSERT_EQ(MDibCopy(&dst, &src), 1);
    // Four entries of 4 bytes each.
    EXPECT_TRUE(AllBytesAre(reinterpret_cast<unsigned char*>(MDibPalette(dst.lpbi)), 16, 0));
}

TEST_F(DibTest, CopyRefusesMissingSourceAndItself) {
    M_DIB& dib = NewDib();
    ASSERT_EQ(MDibCreate(&dib, 2, 2, 16, 0), 1);
    M_DIB empty{nullptr, 255, nullptr, nullptr};
    EXPECT_EQ(MDibCopy(&dib, &empty), 0);
    EXPECT_EQ(MDibCopy(nullptr, &dib), 0);
    EXPECT_EQ(MDibCopy(&dib, nullptr), 0);
    // A copy replaces the destination's blocks, so source and destination must be different
    // surfaces.
    EXPECT_EQ(MDibCopy(&dib, &dib), 0);
    // None of the refused calls has touched the picture.
    EXPECT_EQ(MDibIsExist(&dib), 1);
}

TEST_F(DibTest, FlipReversesRowsAndLeavesMask) {
    // One row has nothing to swap, four rows swap in pairs, and five leave the middle row in
    // place.
    for (int height : {1, 4, 5}) {
        SCOPED_TRACE(height);
        M_DIB& dib = NewDib();
        ASSERT_EQ(MDibCreate(&dib, 2, height, 16, 1), 1);
        const int64_t stride = Stride(dib);
        for (int row = 0; row < height; ++row) {
            // Row r is filled with r + 1, so after the flip it must hold height - r: with five
            // rows, row 0 holds 5 and row 2 still holds 3.
            std::memset(dib.lpBits + row * stride, row + 1, stride);
            dib.lpMask[row * 4] = static_cast<unsigned char>(row);
        }
        ASSERT_EQ(MDibFlipDibBits(&dib), 1);
        for (int row = 0; row < height; ++row) {
            EXPECT_TRUE(AllBytesAre(dib.lpBits + row * stride, stride, height - row));
            // The mask row is 2 pixels padded to 4 bytes, and its mark must stay where it was
            // written.
            EXPECT_EQ(dib.lpMask[row * 4], row);
        }
        MDibRelease(&dib);
    }
    EXPECT_EQ(MDibFlipDibBits(nullptr), 0);
}

}  // namespace
