// Every icon routine against a plain per-pixel reference: every icon depth, with and without
// mask plane, opacity, brightness and colour key, on 16- and 24-bit targets, clipped at every
// edge. The whole target (padding included) must come out bit for bit as the reference says.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/raster/icon_test_support.h"

namespace {

using icon_test::BeginAs;
using icon_test::HasKey;
using icon_test::HasOpacity;
using icon_test::IconTest;
using icon_test::Mode;
using icon_test::OwnedDib;

// One row of the table the suite is instantiated from. The routine pointer is what choosing an
// icon must select; the other fields tell the reference which steps to apply, so a wrong flag
// shows up as a pixel mismatch.
struct RoutineCase {
    const char* name;
    IconBlitFn routine;
    Mode mode;
    bool mask;
    bool bright;
    int target;
    bool trueColourKeyBy565;  // a 24-bit icon pixel matches the key when their RGB565 forms do
};

// The last flag has to be given per row because it does not follow from the target depth:
// ColorKey_16, ColorKeyOpacity_16 and ColorKeyOpacityBright_16 compare 24-bit pixels in RGB565,
// while ColorKeyBright_16 and the masked 16-bit routines compare all 24 bits.
const RoutineCase kRoutines[] = {
    {"Plain_16", IconBlt_Plain_16, Mode::kPlain, false, false, 16, false},
    {"Plain_24", IconBlt_Plain_24, Mode::kPlain, false, false, 24, false},
    {"PlainBright_16", IconBlt_PlainBright_16, Mode::kPlain, false, true, 16, false},
    {"PlainBright_24", IconBlt_PlainBright_24, Mode::kPlain, false, true, 24, false},
    {"PlainMask_16", IconBlt_PlainMask_16, Mode::kPlain, true, false, 16, false},
    {"PlainMask_24", IconBlt_PlainMask_24, Mode::kPlain, true, false, 24, false},
    {"PlainMaskBright_16", IconBlt_PlainMaskBright_16, Mode::kPlain, true, true, 16, false},
    {"PlainMaskBright_24", IconBlt_PlainMaskBright_24, Mode::kPlain, true, true, 24, false},
    {"Opacity_16", IconBlt_Opacity_16, Mode::kOpacity, false, false, 16, false},
    {"Opacity_24", IconBlt_Opacity_24, Mode::kOpacity, false, false, 24, false},
    {"OpacityBright_16", IconBlt_OpacityBright_16, Mode::kOpacity, false, true, 16, false},
    {"OpacityBright_24", IconBlt_OpacityBright_24, Mode::kOpacity, false, true, 24, false},
    {"OpacityMask_16", IconBlt_OpacityMask_16, Mode::kOpacity, true, false, 16, false},
    {"OpacityMask_24", IconBlt_OpacityMask_24, Mode::kOpacity, true, false, 24, false},
    {"OpacityMaskBright_16", IconBlt_OpacityMaskBright_16, Mode::kOpacity, true, true, 16, false},
    {"OpacityMaskBright_24", IconBlt_OpacityMaskBright_24, Mode::kOpacity, true, true, 24, false},
    {"ColorKey_16", IconBlt_ColorKey_16, Mode::kColourKey, false, false, 16, true},
    {"ColorKey_24", IconBlt_ColorKey_24, Mode::kColourKey, false, false, 24, false},
    {"ColorKeyBright_16", IconBlt_ColorKeyBright_16, Mode::kColourKey, false, true, 16, false},
    {"ColorKeyBright_24", IconBlt_ColorKeyBright_24, Mode::kColourKey, false, true, 24, false},
    {"ColorKeyMask_16", IconBlt_ColorKeyMask_16, Mode::kColourKey, true, false, 16, false},
    {"ColorKeyMask_24", IconBlt_ColorKeyMask_24, Mode::kColourKey, true, false, 24, false},
    {"ColorKeyMaskBright_16", IconBlt_ColorKeyMaskBright_16, Mode::kColourKey, true, true, 16, false},
    {"ColorKeyMaskBright_24", IconBlt_ColorKeyMaskBright_24, Mode::kColourKey, true, true, 24, false},
    {"ColorKeyOpacity_16", IconBlt_ColorKeyOpacity_16, Mode::kColourKeyOpacity, false, false, 16, true},
    {"ColorKeyOpacity_24", IconBlt_ColorKeyOpacity_24, Mode::kColourKeyOpacity, false, false, 24, false},
    {"ColorKeyOpacityBright_16", IconBlt_ColorKeyOpacityBright_16, Mode::kColourKeyOpacity, false, true, 16,
     true},
    {"ColorKeyOpacityBright_24", IconBlt_ColorKeyOpacityBright_24, Mode::kColourKeyOpacity, false, true, 24,
     false},
    {"ColorKeyOpacityMask_16", IconBlt_ColorKeyOpacityMask_16, Mode::kColourKeyOpacity, true, false, 16,
     false},
    {"ColorKeyOpacityMask_24", IconBlt_ColorKeyOpacityMask_24, Mode::kColourKeyOpacity, true, false, 24,
     false},
    {"ColorKeyOpacityMaskBright_16", IconBlt_ColorKeyOpacityMaskBright_16, Mode::kColourKeyOpacity, true,
     true, 16, false},
    {"ColorKeyOpacityMaskBright_24", IconBlt_ColorKeyOpacityMaskBright_24, Mode::kColourKeyOpacity, true,
     true, 24, false},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const RoutineCase& rc, std::ostream* os) {
    *os << rc.name;
}

// What one reference draw uses besides the icon and the target.
struct Settings {
    // Must lie in 0..255, since Mix computes 255 - opacity in unsigned arithmetic.
    int opacity;
    // Red in the low byte, then green, then blue; a 24-bit target pixel has blue lowest instead.
    uint32_t key;
    int brightness;
};

// ---- The reference: one pixel at a time, straight from the pixel formats and rules ----------

struct IconPixel {
    // Channels on a 0..255 scale whatever the icon depth.
    unsigned red, green, blue;
    bool indexed;
    bool is16;
    // The stored RGB565 word, meaningful only when is16 is set.
    unsigned value16;
};

IconPixel ReadIconPixel(OwnedDib& icon, int column, int pictureRow) {
    const unsigned char* row = icon.row(pictureRow);
    int index = -1;
    switch (icon.bitCount()) {
        case 1:
            // The leftmost pixel sits in the highest bit: column 10 is read from byte 1, shifted
            // right by 5.
            index = (row[column / 8] >> (7 - column % 8)) & 1;
            break;
        case 4:
            // Even columns use the high half of the byte, odd columns the low half.
            index = column % 2 == 0 ? row[column / 2] >> 4 : row[column / 2] & 15;
            break;
        case 8:
            index = row[column];
            break;
        case 16: {
            const unsigned v = row[2 * column] | row[2 * column + 1] << 8;
            // The widened channels keep zeros in their low bits, so 0xFFFF becomes 248, 252, 248
            // and not 255 three times. Brightness is added to these values.
            return {(v & 0xF800) >> 8, (v & 0x07E0) >> 3, (v & 0x1F) << 3, false, true, v};
        }
        default:
            // Pixel bytes are stored blue, green, red.
            return {row[3 * column + 2], row[3 * column + 1], row[3 * column], false, false, 0};
    }
    // Only the three palette depths get here, so index has been set and is never -1.
    const tagRGBQUAD& entry = icon.palette()[index];
    return {entry.rgbRed, entry.rgbGreen, entry.rgbBlue, true, false, 0};
}

unsigned Rgb565Of(unsigned red, unsigned green, unsigned blue) {
    return (red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3);
}

// The key test depends on how the icon stores its colours: 16-bit pixels compare their stored
// word, 24-bit pixels compare in RGB565 if the routine does so, and everything else, palette
// colours included, needs all three channels equal.
bool MatchesKey(const RoutineCase& rc, const IconPixel& p, uint32_t key) {
    const unsigned keyRgb565 = Rgb565Of(key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF);
    if (p.is16) {
        return p.value16 == keyRgb565;
    }
    if (!p.indexed && rc.trueColourKeyBy565) {
        return Rgb565Of(p.red, p.green, p.blue) == keyRgb565;
    }
    // The key is compared as a whole, so one with a nonzero top byte matches no pixel on this
    // path.
    return (p.red | p.green << 8 | p.blue << 16) == key;
}

// Rounds down: Times(128, 31) is 3968 / 255 = 15. The reference has to truncate at each product,
// because the comparison is bit for bit.
unsigned Times(unsigned a, unsigned b) {
    return a * b / 255;
}

// The sum is formed as int so that a negative brightness cannot wrap: 100 - 160 clamps to 0, and
// 200 + 300 clamps to 255.
unsigned Brightened(unsigned c, int brightness) {
    return static_cast<unsigned>(std::clamp(static_cast<int>(c) + brightness, 0, 255));
}

// Channel s over channel d, both in target units.
unsigned Mix(const RoutineCase& rc, const Settings& s, unsigned m, unsigned src, unsigned dst) {
    unsigned t = src;
    if (rc.mask) {
        // Both products are truncated separately, so mixing equal values can lose one: m 128 with
        // 31 over 31 gives 15 + 15 = 30. Adding first and dividing once would give 31.
        t = Times(m, src) + Times(255 - m, dst);
    }
    if (HasOpacity(rc.mode)) {
        // Opacity is applied to the already masked value, with a second rounding. Folding mask and
        // opacity into one factor would change the low bits.
        t = Times(s.opacity, t) + Times(255 - s.opacity, dst);
    }
    return t;
}

void ReferencePixel(const RoutineCase& rc, const Settings& s, OwnedDib& icon, int c, int r, OwnedDib& target,
                    int tx, int ty) {
    // A mask value of 0 must skip the pixel and not just blend with weight 0: the opacity step
    // would still round, turning a target value of 31 at opacity 128 into 30.
    const unsigned m = rc.mask ? icon.maskRow(r)[c] : 255;
    if (m == 0) {
        return;
    }
    IconPixel p = ReadIconPixel(icon, c, r);
    // The key is tested on the stored colour, before brightness alters it.
    if (HasKey(rc.mode) && MatchesKey(rc, p, s.key)) {
        return;
    }
    if (rc.bright) {
        p.red = Brightened(p.red, s.brightness);
        p.green = Brightened(p.green, s.brightness);
        p.blue = Brightened(p.blue, s.brightness);
    }
    const uint32_t d = icon_test::TargetPixel(target, tx, ty);
    if (rc.target == 16) {
        // Channels are cut to 5, 6 and 5 bits after brightening but before mixing, so the blend
        // itself runs in target units.
        const unsigned red = Mix(rc, s, m, p.red >> 3, d >> 11);
        const unsigned green = Mix(rc, s, m, p.green >> 2, (d >> 5) & 63);
        const unsigned blue = Mix(rc, s, m, p.blue >> 3, d & 31);
        icon_test::SetTargetPixel(target, tx, ty, red << 11 | green << 5 | blue);
    } else {
        const unsigned blue = Mix(rc, s, m, p.blue, d & 0xFF);
        const unsigned green = Mix(rc, s, m, p.green, (d >> 8) & 0xFF);
        const unsigned red = Mix(rc, s, m, p.red, d >> 16);
        icon_test::SetTargetPixel(target, tx, ty, blue | green << 8 | red << 16);
    }
}

// A negative source start shortens the rectangle without moving it; everything else is the
// plain overlap of icon and target. Returns the number of pixels in that overlap.
int ReferenceBlit(const RoutineCase& rc, const Settings& s, OwnedDib& icon, OwnedDib& target, int x, int y,
                  int srcX, int srcY, int width, int height) {
    // For the rectangle at 3,0 from -2,-1 of size 9x5, this and the next step leave 7x4 pixels
    // from 0,0, still drawn at 3,0.
    if (srcX < 0) {
        width += srcX;
        srcX = 0;
    }
    if (srcY < 0) {
        height += srcY;
        srcY = 0;
    }
    int covered = 0;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const int c = srcX + j, r = srcY + i, tx = x + j, ty = y + i;
            // The source position needs no lower bound here, as negative starts were raised to 0
            // above.
            if (c < icon.width() && r < icon.height() && tx >= 0 && tx < target.width() && ty >= 0 &&
                ty < target.height()) {
                ReferencePixel(rc, s, icon, c, r, target, tx, ty);
                // Counts pixels that the mask or the key left undrawn too, because the routine's
                // result depends on the overlap alone.
                ++covered;
            }
        }
    }
    return covered;
}

// ---- The comparison --------------------------------------------------------------------------

struct BlitArgs {
    int x, y, srcX, srcY, width, height;
};

// Icon 21 x 7 (1-bit rows of three bytes: a leading part, a whole byte, a trailing part) on a
// 24 x 12 target: the whole icon, cut by each target edge and by all at once, parts starting
// inside a byte or at an odd column, negative source starts, one pixel, and nothing on target.
const BlitArgs kRects[] = {
    {2, 2, 0, 0, 21, 7},  {-3, 1, 0, 0, 21, 7},   {10, 3, 0, 0, 21, 7},  {1, -4, 0, 0, 21, 7},
    {0, 8, 0, 0, 21, 7},  {-2, -2, 0, 0, 40, 40}, {5, 2, 3, 1, 15, 4},   {4, 4, 1, 2, 8, 3},
    {3, 0, -2, -1, 9, 5}, {6, 5, 7, 0, 1, 1},     {9, 1, 11, 3, 20, 20}, {24, 0, 0, 0, 5, 5},
};

constexpr int kIconWidth = 21;
constexpr int kIconHeight = 7;
// Position of the icon pixel whose colour serves as the key, so the key always occurs in the icon.
constexpr int kKeyColumn = 5;
constexpr int kKeyRow = 3;

// Copies the key pixel to some places and, in 24-bit icons, a colour of the key's 5-6-5 cell
// that is not the key to others, so that both key tests meet matching and near pixels.
void PlantKeyPixels(OwnedDib& icon) {
    const int bytes = icon.bitCount() / 8;
    // Palette icons give 0 or 1 here and keep their noise; whole-pixel copies only suit 16 and 24
    // bits.
    if (bytes < 2) {
        return;
    }
    const unsigned char* key = icon.row(kKeyRow) + bytes * kKeyColumn;
    for (int r = 0; r < kIconHeight; ++r) {
        for (int c = 0; c < kIconWidth; ++c) {
            unsigned char* p = icon.row(r) + bytes * c;
            // The key pixel is the source of the copies and stays as it is; memcpy must not get
            // overlapping ranges.
            if (p == key) {
                continue;
            }
            if ((c + r) % 5 == 0) {
                std::memcpy(p, key, bytes);
            } else if ((c + r) % 5 == 1 && bytes == 3) {
                std::memcpy(p, key, bytes);
                // Flipping bit 0 of blue, say 0x47 to 0x46, leaves blue >> 3 at 8. Routines that
                // compare in RGB565 skip this pixel, the others draw it.
                p[0] ^= 0x01;  // blue's low bits: same RGB565, another colour
            }
        }
    }
}

// For a 16-bit icon the widened channels convert back to exactly the stored word in MatchesKey, so
// the key pixel matches itself.
uint32_t KeyColourAt(OwnedDib& icon) {
    const IconPixel p = ReadIconPixel(icon, kKeyColumn, kKeyRow);
    return p.red | p.green << 8 | p.blue << 16;
}

class IconRoutineMatchesReference : public IconTest, public ::testing::WithParamInterface<RoutineCase> {};

// Draws each rectangle twice from the same background, once with the chosen routine and once with
// the reference, then compares results and complete surfaces.
TEST_P(IconRoutineMatchesReference, EveryDepthAndClip) {
    const RoutineCase& rc = GetParam();
    // The 255 for modes without opacity only makes the loop run once; Mix ignores it there.
    const std::vector<int> opacities =
        HasOpacity(rc.mode) ? std::vector<int>{128, 1, 254} : std::vector<int>{255};
    // A Bright routine is chosen with brightness 1 and then drawn with each of these, 0 included.
    const std::vector<int> brightnesses =
        rc.bright ? std::vector<int>{37, -160, 300, 0} : std::vector<int>{0};
    for (const int depth : {1, 4, 8, 16, 24}) {
        OwnedDib icon(kIconWidth, kIconHeight, depth, rc.mask);
        icon_test::FillNoise(icon, 1000 + depth);
        PlantKeyPixels(icon);
        OwnedDib target(24, 12, rc.target, false);
        icon_test::FillNoise(target, 7 + depth);
        const std::vector<unsigned char> background = target.bitsCopy();
        ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
        for (const int opacity : opacities) {
            for (const int brightness : brightnesses) {
                const Settings settings{opacity, KeyColourAt(icon), brightness};
                MDibIconSetBrightness(rc.bright ? 1 : 0);
                ASSERT_EQ(BeginAs(rc.mode, icon.get(), opacity, settings.key), 1);
                // The expected routine is the same for all five icon depths, so the choice may
                // depend only on mode, mask, brightness and target depth.
                ASSERT_EQ(MDibBitBlt, rc.routine) << "depth " << depth;
                // Has to follow BeginAs: the brightness in force at that call picks the routine,
                // and this one is what the drawing uses.
                MDibIconSetBrightness(brightness);
                for (const BlitArgs& a : kRects) {
                    SCOPED_TRACE(::testing::Message()
                                 << "depth " << depth << " opacity " << opacity << " brightness "
                                 << brightness << " rect " << a.x << "," << a.y << " from " << a.srcX << ","
                                 << a.srcY << " size " << a.width << "x" << a.height);
                    // Restores the target, as each rectangle must start from the background and
                    // not from the previous drawing.
                    std::memcpy(target.get()->lpBits, background.data(), background.size());
                    OwnedDib expected(24, 12, rc.target, false);
                    std::memcpy(expected.get()->lpBits, background.data(), background.size());
                    const int covered = ReferenceBlit(rc, settings, icon, expected, a.x, a.y, a.srcX, a.srcY,
                                                      a.width, a.height);
                    // An overlap whose pixels are all masked out or keyed still expects 1; the
                    // rectangle at x 24 covers nothing and expects 0.
                    EXPECT_EQ(MDibBitBlt(a.x, a.y, a.srcX, a.srcY, a.width, a.height), covered > 0 ? 1 : 0);
                    ASSERT_EQ(target.bitsCopy(), expected.bitsCopy());
                }
                MDibEndIcon();
            }
        }
        // Ends the batch while target still exists, since the surface is destroyed at the end of
        // this pass.
        MEndBatchDraw();
    }
}

INSTANTIATE_TEST_SUITE_P(AllRoutines, IconRoutineMatchesReference, ::testing::ValuesIn(kRoutines),
                         [](const ::testing::TestParamInfo<RoutineCase>& info) {
                             // Used as part of the test name, so names in kRoutines must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
