// Worked pixels of the icon routines (blends, brightness, key tests), the walking order of packed
// rows, when a brightness takes effect, and an image brightened onto itself.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "raster/icon_pixels.h"
#include "tests/raster/icon_test_support.h"

namespace {

using icon_test::IconTest;
using icon_test::Mode;
using icon_test::OwnedDib;

// Lies outside the range of a mask byte, so a case without a mask plane stays distinct from a mask
// byte of 0, which has cases of its own.
constexpr int kNoMask = -1;
constexpr uint32_t kRampKey = 0x00FF20FF;                      // the navigation panel's key
// 0xF8 >> 3 and 0xFF >> 3 are both 31, and 0x23 >> 2 and 0x20 >> 2 are both 8, so this colour and
// the key both become 0xF91F in RGB565 although their bytes differ.
constexpr uint32_t kNearRamp = 0xF8 | 0x23 << 8 | 0xF8 << 16;  // 24-bit bytes in the key's 5-6-5 cell

// One icon pixel drawn over one target pixel. Pixels are the RGB565 word or the bytes blue,
// green, red as blue | green << 8 | red << 16; an 8-bit icon holds the colour in palette entry 0.
struct PixelCase {
    const char* what;
    // Never called directly: the test requires that the Begin call has put exactly this routine
    // into MDibBitBlt, so a row checks the selection as well as the arithmetic.
    IconBlitFn routine;
    Mode mode;
    int iconDepth;
    uint32_t iconPixel;
    // The icon's single mask byte, or kNoMask for an icon created without a mask plane. The
    // plane's presence alone moves the selection to a Mask routine, even when the byte is 255.
    int mask;
    int target;
    uint32_t targetPixel;
    // Reaches the Begin call only in the two opacity modes; BeginAs drops it for the others. It
    // has to stay below 255 where an Opacity routine is expected, because 255 selects the opaque
    // one.
    int opacity;
    // Any value other than 0 selects a Bright routine. It acts on 8-bit channels before the
    // opacity blend: the near key's green 0x23 with brightness 1 is 36, and 36 * 128 / 255 gives
    // 18, the 0x12 in 0x7C127C.
    int brightness;
    // Holds red in the lowest byte, the reverse of the pixel fields, which hold blue there. A
    // palette colour of blue 10, green 20, red 30 is therefore matched by 30 | 20 << 8 | 10 << 16.
    uint32_t key;
    // In the target's format, not the icon's. A pixel that the key or a zero mask skips has
    // targetPixel here.
    uint32_t expected;
};

// Expects the 1x1 icon of the test, since it writes only the first pixel of the top row. An 8-bit
// icon needs both a palette entry and an index; deeper icons take the value directly.
void PutIconPixel(OwnedDib& icon, uint32_t pixel) {
    if (icon.bitCount() == 8) {
        icon.palette()[0] = tagRGBQUAD{static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8),
                                       static_cast<uint8_t>(pixel >> 16), 0};
        // Written explicitly so that the pixel refers to the entry just set, whatever the new
        // surface holds.
        icon.row(0)[0] = 0;
        return;
    }
    // Low byte first, as a DIB stores its pixels: the word 0xF91F becomes the bytes 0x1F, 0xF9.
    for (int i = 0; i < icon.bitCount() / 8; ++i) {
        icon.row(0)[i] = static_cast<unsigned char>(pixel >> (8 * i));
    }
}

// Each product is truncated separately before the sum. White over black at opacity 128 gives 31 *
// 128 / 255 = 15 and 63 * 128 / 255 = 31 in 5-6-5 fields, hence 0x7BEF. Opacity 200 with mask 100,
// 255 over 40, can be traced as 200 + 8 = 208, then 208 * 100 / 255 + 40 * 155 / 255 = 81 + 24 =
// 105, or 0x69. A 16-bit field is widened with zero low bits, so brightness -8 turns 0xFFFF into
// 240, 244, 240 and then 0xF7BE.
const PixelCase kPixelCases[] = {
    // Opacity blends: two truncating table lookups per channel.
    {"opacity 128, white over black", IconBlt_Opacity_16, Mode::kOpacity, 24, 0xFFFFFF, kNoMask, 16, 0, 128,
     0, 0, 0x7BEF},
    {"opacity 128, white over black", IconBlt_Opacity_24, Mode::kOpacity, 24, 0xFFFFFF, kNoMask, 24, 0, 128,
     0, 0, 0x808080},
    {"opacity 128, black over white", IconBlt_Opacity_24, Mode::kOpacity, 24, 0, kNoMask, 24, 0xFFFFFF, 128,
     0, 0, 0x7F7F7F},
    {"key opacity 128, 255 over 0", IconBlt_ColorKeyOpacity_24, Mode::kColourKeyOpacity, 24, 0xFFFFFF,
     kNoMask, 24, 0, 128, 0, kRampKey, 0x808080},
    // Brightness: added to the 8-bit channels and clamped.
    {"brightness 20", IconBlt_PlainBright_24, Mode::kPlain, 24, 250 | 10 << 8, kNoMask, 24, 0, 255, 20, 0,
     255 | 30 << 8 | 20 << 16},
    {"brightness -200", IconBlt_PlainBright_24, Mode::kPlain, 24, 100 | 150 << 8 | 250 << 16, kNoMask, 24, 0,
     255, -200, 0, 50 << 16},
    {"brightness -8 of a widened 16-bit pixel", IconBlt_PlainBright_16, Mode::kPlain, 16, 0xFFFF, kNoMask, 16,
     0, 255, -8, 0, 0xF7BE},
    {"brightness 20 saturates 250", IconBlt_ColorKeyBright_24, Mode::kColourKey, 24, 0xFAFAFA, kNoMask, 24, 0,
     255, 20, kRampKey, 0xFFFFFF},
    {"brightness -160 empties 100", IconBlt_ColorKeyBright_24, Mode::kColourKey, 24, 0x646464, kNoMask, 24,
     0x123456, 255, -160, kRampKey, 0},
    // The key 0x00FF20FF against a 24-bit pixel of its 5-6-5 cell: RGB565 test in three
    // 16-bit-target routines, exact everywhere else.
    {"near key, 565 test", IconBlt_ColorKey_16, Mode::kColourKey, 24, kNearRamp, kNoMask, 16, 0x1234, 255, 0,
     kRampKey, 0x1234},
    {"near key, 565 test", IconBlt_ColorKeyOpacity_16, Mode::kColourKeyOpacity, 24, kNearRamp, kNoMask, 16,
     0x1234, 128, 0, kRampKey, 0x1234},
    {"near key, 565 test", IconBlt_ColorKeyOpacityBright_16, Mode::kColourKeyOpacity, 24, kNearRamp, kNoMask,
     16, 0x1234, 128, 20, kRampKey, 0x1234},
    {"near key, exact test", IconBlt_ColorKeyBright_16, Mode::kColourKey, 24, kNearRamp, kNoMask, 16, 0x1234,
     255, 1, kRampKey, 0xF93F},
    {"near key, exact test", IconBlt_ColorKey_24, Mode::kColourKey, 24, kNearRamp, kNoMask, 24, 0, 255, 0,
     kRampKey, kNearRamp},
    {"near key, exact test", IconBlt_ColorKeyBright_24, Mode::kColourKey, 24, kNearRamp, kNoMask, 24, 0, 255,
     1, kRampKey, 0xF924F9},
    {"near key, exact test", IconBlt_ColorKeyOpacity_24, Mode::kColourKeyOpacity, 24, kNearRamp, kNoMask, 24,
     0, 128, 0, kRampKey, 0x7C117C},
    {"near key, exact test", IconBlt_ColorKeyOpacityBright_24, Mode::kColourKeyOpacity, 24, kNearRamp,
     kNoMask, 24, 0, 128, 1, kRampKey, 0x7C127C},
    {"near key, exact test", IconBlt_ColorKeyOpacityMask_16, Mode::kColourKeyOpacity, 24, kNearRamp, 255, 16,
     0, 128, 0, kRampKey, 0x788F},
    // 16-bit icons match the key's RGB565 form in every routine, whatever the key's top byte.
    {"16-bit key pixel", IconBlt_ColorKey_16, Mode::kColourKey, 16, 0xF91F, kNoMask, 16, 0x1111, 255, 0,
     kRampKey, 0x1111},
    {"16-bit key pixel", IconBlt_ColorKeyBright_16, Mode::kColourKey, 16, 0xF91F, kNoMask, 16, 0x1111, 255, 5,
     kRampKey, 0x1111},
    {"16-bit key pixel", IconBlt_ColorKeyOpacity_24, Mode::kColourKeyOpacity, 16, 0xF91F, kNoMask, 24,
     0x111111, 9, 0, kRampKey, 0x111111},
    {"16-bit key pixel", IconBlt_ColorKeyMask_16, Mode::kColourKey, 16, 0xF91F, 200, 16, 0x1111, 255, 0,
     kRampKey, 0x1111},
    {"16-bit key pixel", IconBlt_ColorKeyOpacityMaskBright_24, Mode::kColourKeyOpacity, 16, 0xF91F, 255, 24,
     0x111111, 60, -9, kRampKey, 0x111111},
    {"16-bit pixel, key with a top byte", IconBlt_ColorKey_24, Mode::kColourKey, 16, 0xF91F, kNoMask, 24,
     0x111111, 255, 0, 0x01FF20FF, 0x111111},
    {"16-bit 0xF81F, key 255/3/255", IconBlt_ColorKeyMask_16, Mode::kColourKey, 16, 0xF81F, 255, 16, 0x1111,
     255, 0, 0x00FF03FF, 0x1111},
    // Palette and 24-bit colours match the whole key.
    {"palette entry equal to the key", IconBlt_ColorKey_16, Mode::kColourKey, 8, 0xFF20FF, kNoMask, 16,
     0x1111, 255, 0, kRampKey, 0x1111},
    {"palette entry one low bit off", IconBlt_ColorKey_16, Mode::kColourKey, 8, 0xFE20FF, kNoMask, 16, 0x1111,
     255, 0, kRampKey, 0xF91F},
    {"palette entry, key with a top byte", IconBlt_ColorKey_24, Mode::kColourKey, 8, 0xFF20FF, kNoMask, 24, 0,
     255, 0, 0x01FF20FF, 0xFF20FF},
    {"palette 10/20/30 with key 30/20/10", IconBlt_ColorKeyMask_24, Mode::kColourKey, 8,
     10 | 20 << 8 | 30 << 16, 255, 24, 0x111111, 255, 0, 30 | 20 << 8 | 10 << 16, 0x111111},
    {"24-bit 255/0/255, key 255/3/255", IconBlt_ColorKeyMask_16, Mode::kColourKey, 24, 0xFF00FF, 255, 16,
     0x1111, 255, 0, 0x00FF03FF, 0xF81F},
    {"24-bit 255/0/255, key 255/0/255", IconBlt_ColorKeyMask_16, Mode::kColourKey, 24, 0xFF00FF, 255, 16,
     0x1111, 255, 0, 0x00FF00FF, 0x1111},
    {"24-bit 255/0/255, key with bit 24", IconBlt_ColorKeyMask_16, Mode::kColourKey, 24, 0xFF00FF, 255, 16,
     0x1111, 255, 0, 0x01FF00FF, 0xF81F},
    {"key pixel under mask 255", IconBlt_ColorKeyOpacityMask_24, Mode::kColourKeyOpacity, 24, 0xFF20FF, 255,
     24, 0x111111, 128, 0, kRampKey, 0x111111},
    // Mask blends.
    {"mask 128, white over black", IconBlt_PlainMask_24, Mode::kPlain, 24, 0xFFFFFF, 128, 24, 0, 255, 0, 0,
     0x808080},
    {"mask 1, white over black", IconBlt_PlainMask_24, Mode::kPlain, 24, 0xFFFFFF, 1, 24, 0, 255, 0, 0,
     0x010101},
    {"mask 0 leaves the target", IconBlt_PlainMask_24, Mode::kPlain, 24, 0xFFFFFF, 0, 24, 0, 255, 0, 0, 0},
    {"mask 0 leaves the target", IconBlt_ColorKeyOpacityMaskBright_16, Mode::kColourKeyOpacity, 16, 0x1234, 0,
     16, 0x4321, 99, 40, kRampKey, 0x4321},
    {"mask 128 of 0xFFFF over 0", IconBlt_PlainMask_16, Mode::kPlain, 16, 0xFFFF, 128, 16, 0, 255, 0, 0,
     0x7BEF},
    {"16-bit 0xF800 onto 24 bits", IconBlt_PlainMask_24, Mode::kPlain, 16, 0xF800, 255, 24, 0, 255, 0, 0,
     0xF80000},
    {"opacity 128, mask 128", IconBlt_OpacityMask_24, Mode::kOpacity, 24, 0xFFFFFF, 128, 24, 0, 128, 0, 0,
     0x404040},
    {"opacity 128, mask 255", IconBlt_OpacityMask_24, Mode::kOpacity, 24, 0xFFFFFF, 255, 24, 0, 128, 0, 0,
     0x808080},
    {"opacity 200, mask 100, 255 over 40", IconBlt_OpacityMask_24, Mode::kOpacity, 24, 0xFFFFFF, 100, 24,
     0x282828, 200, 0, 0, 0x696969},
    {"key opacity 128, mask 128, 255 over 0", IconBlt_ColorKeyOpacityMask_24, Mode::kColourKeyOpacity, 24,
     0xFFFFFF, 128, 24, 0, 128, 0, kRampKey, 0x404040},
    {"brightness -160 under mask 255", IconBlt_PlainMaskBright_24, Mode::kPlain, 24,
     50 | 100 << 8 | 200 << 16, 255, 24, 0x777777, 255, -160, 0, 40 << 16},
    {"brightness 100 of 0xF800 under mask 255", IconBlt_PlainMaskBright_16, Mode::kPlain, 16, 0xF800, 255, 16,
     0, 255, 100, 0, 0xFB2C},
};

// Takes the global resets from IconTest, so that a brightness or an active icon left by one row
// can't change the routine chosen for the next.
class IconPixelRule : public IconTest, public ::testing::WithParamInterface<PixelCase> {};

// Runs one row through the public path: seed both surfaces, open the batch, set the brightness,
// begin the icon, then blit through MDibBitBlt. The order matters, because Begin reads the target
// depth and the brightness when it picks the routine.
TEST_P(IconPixelRule, GivesTheWorkedPixel) {
    const PixelCase& c = GetParam();
    OwnedDib icon(1, 1, c.iconDepth, c.mask != kNoMask);
    PutIconPixel(icon, c.iconPixel);
    if (c.mask != kNoMask) {
        icon.maskRow(0)[0] = static_cast<unsigned char>(c.mask);
    }
    OwnedDib target(1, 1, c.target, false);
    // Seeded before drawing because blends read it and skipped pixels must leave it as it is.
    icon_test::SetTargetPixel(target, 0, 0, c.targetPixel);
    // Has to precede the Begin call, which returns 0 without an open batch at these opacities. The
    // depth of this target decides between the _16 and the _24 routines.
    ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
    // Set before Begin; a brightness that arrives later doesn't bring in a Bright routine.
    MDibIconSetBrightness(c.brightness);
    ASSERT_EQ(icon_test::BeginAs(c.mode, icon.get(), c.opacity, c.key), 1);
    // Stops the case on a wrong selection, since the worked pixel holds for this routine only. The
    // near key shows why: the RGB565 test skips it where the exact test draws it.
    ASSERT_EQ(MDibBitBlt, c.routine);
    EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 1, 1), 1);
    // The message repeats the expected pixel in hexadecimal to match the table, as the comparison
    // itself prints decimal numbers.
    EXPECT_EQ(icon_test::TargetPixel(target, 0, 0), c.expected) << std::hex << c.expected;
}

INSTANTIATE_TEST_SUITE_P(WorkedPixels, IconPixelRule, ::testing::ValuesIn(kPixelCases),
                         [](const ::testing::TestParamInfo<PixelCase>& info) {
                             // The index keeps names unique, since several rows share one
                             // description, such as "near key, 565 test".
                             std::string name = std::to_string(info.index) + "_" + info.param.what;
                             // GoogleTest takes only letters, digits and underscores in parameter
                             // names, so "5_brightness -200" becomes "5_brightness__200".
                             std::replace_if(
                                 name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });

// Packed rows: which palette entries a part of a row shows. Entry i is blue 40 i, so the target
// row reads back the indices; untouched pixels keep 0xEE.
struct PackedCase {
    int depth;
    int width;
    // Packed bytes, leftmost pixel in the highest bits: 0x12 at depth 4 is index 1 followed by
    // index 2.
    std::vector<unsigned char> row;
    // An odd start at depth 4, or one that is no multiple of 8 at depth 1, makes the walk begin
    // inside a byte.
    int srcX;
    int count;
    // 0xEE is no index here but marks a column that must stay untouched, which catches a routine
    // that runs past count.
    std::vector<int> indices;  // what target columns 0.. show
};

// With srcX 1, the bytes 0x12, 0x34 give the low half of the first byte and then the high half of
// the second: 2, 3. In the last row 0x18 has ones at pixels 3 and 4 only; a walk that went on to
// pixel 5 would draw blue 0 over the 0xEE in column 2.
const PackedCase kPackedCases[] = {
    {4, 3, {0x12, 0x34}, 0, 3, {1, 2, 3, 0xEE}},
    {4, 3, {0x12, 0x34}, 1, 2, {2, 3, 0xEE}},
    {4, 5, {0x12, 0x34, 0x56}, 0, 5, {1, 2, 3, 4, 5, 0xEE}},
    {4, 5, {0x12, 0x34, 0x56}, 1, 4, {2, 3, 4, 5, 0xEE}},
    {1, 16, {0x15, 0x80}, 3, 6, {1, 0, 1, 0, 1, 1, 0xEE}},  // bits 4..0 of byte 0, then bit 7 of byte 1
    {1, 16, {0x18, 0xFF}, 3, 2, {1, 1, 0xEE, 0xEE}},
};

// Runs the same rows through a key, a mask and a combined routine, because the source walk has to
// give the same indices whatever is done with the colours afterwards.
TEST_F(IconTest, PackedRowsAreWalkedInPixelOrder) {
    const struct {
        IconBlitFn routine;
        Mode mode;
        bool mask;
    } routines[] = {{IconBlt_ColorKey_24, Mode::kColourKey, false},
                    {IconBlt_PlainMask_24, Mode::kPlain, true},
                    {IconBlt_ColorKeyOpacityMaskBright_24, Mode::kColourKeyOpacity, true}};
    for (const auto& r : routines) {
        for (const PackedCase& c : kPackedCases) {
            SCOPED_TRACE(::testing::Message()
                         << "depth " << c.depth << " srcX " << c.srcX << " count " << c.count);
            // The mask plane isn't filled here, so the expected values for the masked routines
            // count on a new plane that lets the icon through completely.
            OwnedDib icon(c.width, 1, c.depth, r.mask);
            for (int i = 0; i < MDibPaletteSize(c.depth); ++i) {
                // The blue byte holds 40 i only up to index 6, which gives 240; index 7 would wrap
                // to 24. Rows added to kPackedCases must keep to indices 0 to 6.
                icon.palette()[i] = tagRGBQUAD{static_cast<uint8_t>(40 * i), 0, 0, 0};
            }
            std::copy(c.row.begin(), c.row.end(), icon.row(0));
            OwnedDib target(8, 1, 24, false);
            // Covers all 8 pixels of 3 bytes. 0xEE is 238, which none of the drawn values equals,
            // so an untouched column can't be mistaken for a drawn one.
            std::fill(target.row(0), target.row(0) + 24, 0xEE);
            ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
            // The 1 serves only to make Begin choose the Bright routine.
            MDibIconSetBrightness(r.routine == IconBlt_ColorKeyOpacityMaskBright_24 ? 1 : 0);
            // Opacity 254 is the highest that still selects a blending routine. The key is white,
            // which no palette entry equals because their green and red are 0, so no pixel is
            // skipped.
            ASSERT_EQ(icon_test::BeginAs(r.mode, icon.get(), 254, 0xFFFFFF), 1);
            ASSERT_EQ(MDibBitBlt, r.routine);
            // The chosen Bright routine stays in place but now adds 0, so the expected values need
            // no brightness term.
            MDibIconSetBrightness(0);
            ASSERT_EQ(MDibBitBlt(0, 0, c.srcX, 0, c.count, 1), 1);
            for (size_t i = 0; i < c.indices.size(); ++i) {
                const int blue = target.row(0)[3 * i];
                const int drawn = 40 * c.indices[i];
                // The marker is tested first, as it isn't an index to multiply. At opacity 254,
                // index 1 gives 40 * 254 / 255 = 39, and the background adds 0xEE * 1 / 255 = 0.
                const int expected = c.indices[i] == 0xEE                ? 0xEE
                                     : r.mode == Mode::kColourKeyOpacity ? drawn * 254 / 255 + 0xEE * 1 / 255
                                                                         : drawn;
                EXPECT_EQ(blue, expected) << "column " << i;
            }
            // Closes the batch before this round's target is released and the next round opens one
            // on a new surface.
            MEndBatchDraw();
        }
    }
}

// A brightness set after a Begin that chose no Bright routine is not used; one changed after a
// Bright routine was chosen is used from the next blit on.
TEST_F(IconTest, BrightnessCountsFromTheBeginOnlyForBrightRoutines) {
    // Has a mask plane, so the routines chosen below are Mask ones. The plane is left as created,
    // and the full colours expected below depend on it being opaque.
    OwnedDib icon(1, 1, 24, true);
    PutIconPixel(icon, 0x646464);
    OwnedDib target(1, 1, 24, false);
    ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
    ASSERT_EQ(MDibBeginIcon(icon.get()), 1);
    // Comes after Begin has chosen a routine without brightness, so the pixel below stays 0x64 in
    // each channel.
    MDibIconSetBrightness(40);
    ASSERT_EQ(MDibBitBlt(0, 0, 0, 0, 1, 1), 1);
    EXPECT_EQ(icon_test::TargetPixel(target, 0, 0), 0x646464u);
    MDibIconSetBrightness(20);
    ASSERT_EQ(MDibBeginIcon(icon.get()), 1);
    ASSERT_EQ(MDibBitBlt, IconBlt_PlainMaskBright_24);
    // Replaces the 20 that selected the routine. The blit must give 100 + 40 = 140, or 0x8C; using
    // the value from Begin would give 120.
    MDibIconSetBrightness(40);
    ASSERT_EQ(MDibBitBlt(0, 0, 0, 0, 1, 1), 1);
    EXPECT_EQ(icon_test::TargetPixel(target, 0, 0), 0x8C8C8Cu);
}

// A dialog dims its own back buffer by drawing it onto itself: every pixel changes exactly once.
TEST_F(IconTest, ImageBrightenedOntoItselfChangesEveryPixelOnce) {
    for (const int depth : {16, 24}) {
        // One value drives channels into the clamp at 0 and the other into the clamp at 255.
        for (const int brightness : {-160, 20}) {
            SCOPED_TRACE(::testing::Message() << "depth " << depth << " brightness " << brightness);
            // An odd width leaves padding at the row ends: 74 bytes in a stride of 76 at 16 bits,
            // 111 in 112 at 24 bits.
            OwnedDib surface(37, 9, depth, false);
            icon_test::FillNoise(surface, 11);
            OwnedDib expected(37, 9, depth, false);
            // Copies the padding too, which holds noise. The per-pixel loop below doesn't touch
            // it, so the final comparison also shows that the blit leaves it alone.
            std::memcpy(expected.get()->lpBits, surface.get()->lpBits, surface.bitsSize());
            for (int y = 0; y < 9; ++y) {
                for (int x = 0; x < 37; ++x) {
                    const uint32_t p = icon_test::TargetPixel(surface, x, y);
                    const auto bright = [&](unsigned c) {
                        return std::clamp(static_cast<int>(c) + brightness, 0, 255);
                    };
                    if (depth == 16) {
                        // The shifts widen each field to 8 bits with zero low bits, and the result
                        // is cut back after clamping. A red field of 10 is 80; with brightness 20
                        // it is 100, which goes back as 12.
                        const int r = bright((p & 0xF800) >> 8), g = bright((p & 0x07E0) >> 3),
                                  b = bright((p & 31) << 3);
                        icon_test::SetTargetPixel(expected, x, y, (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
                    } else {
                        icon_test::SetTargetPixel(
                            expected, x, y,
                            bright(p & 0xFF) | bright((p >> 8) & 0xFF) << 8 | bright(p >> 16) << 16);
                    }
                }
            }
            M_DIB alias{};
            // Shares the header and the pixel bits of the surface, so the blit reads and writes
            // the same memory. A pixel processed twice would have the brightness added twice.
            MDibLinkEx(&alias, surface.get()->lpbi, surface.get()->lpBits, nullptr);
            ASSERT_EQ(MBeginBatchDraw(surface.get()), 1);
            MDibIconSetBrightness(brightness);
            ASSERT_EQ(MDibBeginIcon(&alias), 1);
            ASSERT_EQ(MDibBitBlt(0, 0, 0, 0, 37, 9), 1);
            EXPECT_EQ(surface.bitsCopy(), expected.bitsCopy());
            // Detaches the alias rather than releasing it, because the surface still owns the
            // storage and frees it in its destructor.
            MDibDelink(&alias);
            MEndBatchDraw();
        }
    }
}

// The 16-bit opacity rows compute their blend instead of looking it up: every product of an
// opacity and a 16-bit pixel's field that the blend table holds comes out the same.
TEST_F(IconTest, ComputedBlendEqualsTheBlendTableEverywhere) {
    for (unsigned a = 0; a < 256; ++a) {
        const unsigned char* row = MGetAlphaTable(static_cast<unsigned char>(a));
        // 63 is the largest value of the 6-bit green field, so 64 steps cover the 5-bit fields as
        // well.
        for (unsigned v = 0; v < 64; ++v) {
            // The function takes the field already doubled, hence 2 * v, while the table row is
            // indexed by the plain field. For a = 128 and v = 31 both must give 15. ASSERT ends
            // the test at the first of the 16384 pairs that differs.
            ASSERT_EQ(icon_pixels::ScaleDoubledField(static_cast<uint16_t>(2 * v),
                                                     icon_pixels::kFieldFactors.of[a]),
                      row[v])
                << a << " x " << v;
        }
    }
}

// At opacity 128 whole pixels blend at once: every pair of field values gives the table's sum.
TEST_F(IconTest, HalfOpacityBlendEqualsTheBlendTableForEveryFieldPair) {
    // The rows for 128 and 127 belong together because the icon and target weights add up to 255,
    // as in the rows a Begin call stores.
    const unsigned char* over = MGetAlphaTable(128);
    const unsigned char* under = MGetAlphaTable(127);
    // v in all three fields at once (red and blue take its low 5 bits).
    const auto pixel = [](unsigned v) { return static_cast<uint16_t>((v & 31u) << 11 | v << 5 | (v & 31u)); };
    // The 64 by 64 pairs cover green once and the 5-bit fields repeatedly. Checking each field
    // separately also catches a carry from one field into its neighbour.
    for (unsigned s = 0; s < 64; ++s) {
        for (unsigned d = 0; d < 64; ++d) {
            // The icon pixel comes first, the target pixel second. White over white isn't white
            // again: truncation gives 15 + 15 = 30 in red and blue and 31 + 31 = 62 in green.
            const unsigned out = icon_pixels::BlendAtHalf(pixel(s), pixel(d));
            ASSERT_EQ(out >> 11, over[s & 31u] + under[d & 31u]) << s << " over " << d;
            ASSERT_EQ((out >> 5) & 63u, over[s] + under[d]) << s << " over " << d;
            ASSERT_EQ(out & 31u, over[s & 31u] + under[d & 31u]) << s << " over " << d;
        }
    }
}

}  // namespace
