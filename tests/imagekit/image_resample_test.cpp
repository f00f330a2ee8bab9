/*
 * Checks ResampleImage on buffers filled with known values, and CxImage::Resample on a decoded
 * picture. Direct colour and grey pictures are filled from a formula that can be evaluated at any
 * point, so the expected result of blending is computed instead of stored. Pictures with a colour
 * palette are decoded from small BMP files, copied into a CImageBuffer and compared index by
 * index. The last tests cover refused sizes and what remains after a refusal.
 */
#include "platform/imagekit/image_resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/imagekit/cx_image.h"
#include "platform/imagekit/image_buffer.h"
#include "tests/imagekit/bmp_file.h"

namespace {

// Channel value of a smooth picture at a point in source pixel units (pixel centres at integers).
double Plane(double x, double y, int channel) {
    // The slopes differ for x and y and each channel is 25 apart, so exchanged axes or channels
    // change the value. The highest value is at the corner of the 15 × 9 picture in the fourth
    // channel: 20 + 84 + 32 + 75 = 211.
    return 20.0 + 6.0 * x + 4.0 * y + 25.0 * channel;  // stays below 255 on every picture here
}

void FillPlane(CImageBuffer* image, int channels) {
    for (int y = 0; y < image->Height(); ++y) {
        for (int x = 0; x < image->Width(); ++x) {
            for (int c = 0; c < channels; ++c) {
                image->Row(y)[x * channels + c] = static_cast<uint8_t>(std::lround(Plane(x, y, c)));
            }
        }
    }
}

void FillGreyRamp(CImageBuffer* image) {
    for (int i = 0; i < 256; ++i) {
        // Entry i becomes grey i, the three colour bytes alike and the fourth left alone. Index
        // and brightness are then the same number, so blending the indices makes sense.
        std::fill(image->Palette() + 4 * i, image->Palette() + 4 * i + 3, static_cast<uint8_t>(i));
    }
}

// A plane is reproduced exactly by bilinear blending, so every target pixel must hold the plane's
// value at its centre mapped onto the source (clamped to the outer pixel centres).
TEST(ImageResample, DirectColourAndGreyPicturesAreBlendedBilinearly) {
    const struct {
        const char* name;
        int bpp;
        bool greyRamp;
    } kinds[] = {{"24 bits", 24, false}, {"32 bits", 32, false}, {"8-bit grey", 8, true}};
    const struct {
        int fromW, fromH, toW, toH;
    } sizes[] = {{6, 4, 15, 9}, {15, 9, 6, 4}, {6, 4, 6, 10}, {1, 1, 3, 2}};
    for (const auto& kind : kinds) {
        for (const auto& size : sizes) {
            CImageBuffer source;
            ASSERT_TRUE(source.Allocate(size.fromW, size.fromH, kind.bpp, kind.greyRamp ? 256 : 0));
            if (kind.greyRamp) {
                FillGreyRamp(&source);
            }
            const int channels = kind.bpp / 8;
            FillPlane(&source, channels);
            CImageBuffer target;
            ASSERT_TRUE(ResampleImage(source, size.toW, size.toH, &target)) << kind.name;
            ASSERT_EQ(size.toW, target.Width());
            ASSERT_EQ(size.toH, target.Height());
            ASSERT_EQ(kind.bpp, target.Bpp());
            ASSERT_EQ(source.PaletteSize(), target.PaletteSize());
            for (int y = 0; y < size.toH; ++y) {
                // Pixel centres lie half a pixel in, hence + 0.5 and - 0.5. From 4 rows to 9,
                // target row 4 maps to 4.5 × 4 / 9 - 0.5 = 1.5, midway between source rows 1 and
                // 2; row 0 maps to -0.28 and is clamped to 0.
                const double sy = std::clamp((y + 0.5) * size.fromH / size.toH - 0.5, 0.0, size.fromH - 1.0);
                for (int x = 0; x < size.toW; ++x) {
                    const double sx =
                        std::clamp((x + 0.5) * size.fromW / size.toW - 0.5, 0.0, size.fromW - 1.0);
                    for (int c = 0; c < channels; ++c) {
                        // Source values were rounded to whole levels: half a level each way, then
                        // half a level for the target's own rounding.
                        EXPECT_NEAR(Plane(sx, sy, c), target.Row(y)[x * channels + c], 1.0)
                            << kind.name << " " << size.fromW << "x" << size.fromH << " to " << size.toW
                            << "x" << size.toH << " at " << x << "," << y << " channel " << c;
                    }
                }
            }
        }
    }
}

// Indices into a colour palette are not blended: every pixel takes the nearest source pixel.
TEST(ImageResample, PalettePicturesTakeTheNearestPixel) {
    const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080};
    const struct {
        const char* name;
        imagekit_test::BmpSpec spec;
    } cases[] = {
        {"8 bits", {4, -1, 8, 0, 40, {}, palette, {"\x01\x02\x03\x04"}}},
        {"4 bits", {4, -1, 4, 0, 40, {}, palette, {"\x12\x34"}}},
        {"1 bit", {4, -1, 1, 0, 40, {}, {0x000000, 0xFFFFFF}, {"\x50"}}},  // 0 1 0 1
    };
    for (const auto& c : cases) {
        const std::string bmp = imagekit_test::BuildBmp(c.spec);
        CxImage image;
        ASSERT_TRUE(
            image.Decode(reinterpret_cast<const uint8_t*>(bmp.data()), bmp.size(), CxImage::kTypeBmp));
        CImageBuffer source;
        // GetPaletteSize counts bytes while Allocate takes entries, hence the division by 4.
        ASSERT_TRUE(source.Allocate(4, 1, c.spec.bpp, static_cast<int>(image.GetPaletteSize() / 4)));
        // With a single row the bottom-up order does not matter. The copy includes the padding:
        // four pixels take 4 bytes at each of the three depths.
        std::copy(image.GetBits(), image.GetBits() + image.GetImageSize(), source.Row(0));
        std::copy(image.GetPalette(), image.GetPalette() + image.GetPaletteSize(), source.Palette());
        CImageBuffer wider;
        ASSERT_TRUE(ResampleImage(source, 8, 2, &wider)) << c.name;
        ASSERT_EQ(source.PaletteSize(), wider.PaletteSize());
        EXPECT_TRUE(std::equal(source.Palette(), source.Palette() + source.PaletteSize(), wider.Palette()));
        // Target pixel x covers source pixel x / 2 on both rows.
        const int bpp = c.spec.bpp;
        auto index = [bpp](const uint8_t* row, int x) {
            // Reads an index at any of the three depths. For 4 bits and x = 1 the shift is 8 - 4 -
            // 4 = 0, the low half; for 1 bit and x = 3 it is 8 - 1 - 3 = 4; for 8 bits it is 0
            // with the mask 255.
            return (row[x * bpp / 8] >> (8 - bpp - x * bpp % 8)) & ((1 << bpp) - 1);
        };
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 8; ++x) {
                EXPECT_EQ(index(source.Row(0), x / 2), index(wider.Row(y), x)) << c.name << " at " << x;
            }
        }
    }
}

TEST(ImageResample, SizesThatCannotBeHeldAreRefused) {
    CImageBuffer source;
    ASSERT_TRUE(source.Allocate(4, 4, 24, 0));
    // 1 << 30 is a valid positive int, but the byte count of such a picture, 3 × 2^60, goes far
    // beyond 32 bits, so the size has to be refused before it is computed in a narrow type.
    const struct { int width, height; } sizes[] = {{0, 4}, {4, 0}, {-1, 4}, {1 << 30, 1 << 30}};
    for (const auto& size : sizes) {
        CImageBuffer target;
        EXPECT_FALSE(ResampleImage(source, size.width, size.height, &target))
            << size.width << "x" << size.height;
        EXPECT_TRUE(target.IsEmpty());
    }
    CImageBuffer target;
    // The requested size is fine here; an empty source alone is reason enough to refuse.
    EXPECT_FALSE(ResampleImage(CImageBuffer(), 4, 4, &target));
}

TEST(ImageResample, FailedResampleLeavesThePictureAsItWas) {
    const std::string bmp =
        imagekit_test::BuildBmp({3, 2, 24, 0, 40, {}, {}, {std::string(9, 'a'), std::string(9, 'b')}});
    CxImage image;
    ASSERT_TRUE(image.Decode(reinterpret_cast<const uint8_t*>(bmp.data()), bmp.size(), CxImage::kTypeBmp));
    // Resample replaces the picture in place, so on failure the old size must still stand. The
    // successful call afterwards shows that the picture is still usable.
    EXPECT_FALSE(image.Resample(0, 5));
    EXPECT_EQ(3, image.GetWidth());
    EXPECT_EQ(2, image.GetHeight());
    EXPECT_TRUE(image.Resample(6, 5));
    EXPECT_EQ(6, image.GetWidth());
    EXPECT_EQ(5, image.GetHeight());
}

}  // namespace
