// Icon sheets drawn in every mode and from every icon depth, compared with golden pictures.
#include <cmath>
#include <string>

#include "tests/fixtures/png_writer.h"
#include "tests/raster/icon_test_support.h"

namespace {

using icon_test::IconTest;
using icon_test::Mode;
using icon_test::OwnedDib;

constexpr int kIconSize = 32;
constexpr int kCell = 40;
constexpr uint32_t kKey = 0x00FF20FF;  // red 255, green 32, blue 255

struct Rgb {
    int red, green, blue;
};

bool IsKeyColour(const Rgb& c) {
    return c.red == 255 && c.green == 32 && c.blue == 255;
}

// The design: a shaded disc with a dark diagonal bar, a key-coloured dot in its middle and
// key-coloured corners; the mask fades out over the disc's rim.
Rgb DesignColour(int x, int y) {
    const double r = std::hypot(x - 15.5, y - 15.5);
    if (r > 13 || r < 3) {
        return {255, 32, 255};
    }
    if (std::abs(x - y) < 2) {
        return {20, 20, 20};
    }
    return {40 + 6 * x, 40 + 6 * y, 200 - 4 * x};
}

unsigned char DesignMask(int x, int y) {
    const double r = std::hypot(x - 15.5, y - 15.5);
    return r <= 11 ? 255 : r >= 15 ? 0 : static_cast<unsigned char>(255 * (15 - r) / 4);
}

// Palette of an indexed icon: entry 0 is the key, the rest a colour cube (8 bits), a grey-blue
// ramp (4 bits) or one dark blue (1 bit).
Rgb PaletteColour(int depth, int i) {
    if (i == 0) {
        return {255, 32, 255};
    }
    if (depth == 8) {
        return {(i - 1) / 36 % 6 * 51, (i - 1) / 6 % 6 * 51, (i - 1) % 6 * 51};
    }
    if (depth == 4) {
        return {i * 16, i * 16, 80 + i * 10};
    }
    return {30, 30, 120};
}

int PaletteIndex(int depth, const Rgb& c) {
    if (IsKeyColour(c)) {
        return 0;
    }
    if (depth == 8) {
        return 1 + (c.red * 6 / 256) * 36 + (c.green * 6 / 256) * 6 + c.blue * 6 / 256;
    }
    if (depth == 4) {
        return 1 + (c.red + c.green + c.blue) / 3 * 15 / 256;
    }
    return 1;
}

void PutDesignPixel(OwnedDib& icon, int x, int y, const Rgb& c) {
    unsigned char* row = icon.row(y);
    switch (icon.bitCount()) {
        case 1:
            row[x / 8] |= static_cast<unsigned char>(PaletteIndex(1, c) << (7 - x % 8));
            break;
        case 4:
            row[x / 2] |= static_cast<unsigned char>(PaletteIndex(4, c) << (x % 2 == 0 ? 4 : 0));
            break;
        case 8:
            row[x] = static_cast<unsigned char>(PaletteIndex(8, c));
            break;
        case 16: {
            const unsigned v = (c.red >> 3) << 11 | (c.green >> 2) << 5 | (c.blue >> 3);
            row[2 * x] = static_cast<unsigned char>(v);
            row[2 * x + 1] = static_cast<unsigned char>(v >> 8);
            break;
        }
        default:
            row[3 * x] = static_cast<unsigned char>(c.blue);
            row[3 * x + 1] = static_cast<unsigned char>(c.green);
            row[3 * x + 2] = static_cast<unsigned char>(c.red);
    }
}

void DrawDesign(OwnedDib& icon) {
    for (int i = 0; i < MDibPaletteSize(icon.bitCount()); ++i) {
        const Rgb c = PaletteColour(icon.bitCount(), i);
        icon.palette()[i] = tagRGBQUAD{static_cast<uint8_t>(c.blue), static_cast<uint8_t>(c.green),
                                       static_cast<uint8_t>(c.red), 0};
    }
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            PutDesignPixel(icon, x, y, DesignColour(x, y));
            if (icon.get()->lpMask != nullptr) {
                icon.maskRow(y)[x] = DesignMask(x, y);
            }
        }
    }
}

// Two-tone checks of 8 pixels, so that blends and left-out pixels show.
void DrawChecks(OwnedDib& target) {
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const bool light = (x / 8 + y / 8) % 2 == 0;
            const Rgb c = light ? Rgb{200, 200, 200} : Rgb{90, 120, 160};
            const uint32_t pixel =
                target.bitCount() == 16
                    ? static_cast<uint32_t>((c.red >> 3) << 11 | (c.green >> 2) << 5 | (c.blue >> 3))
                    : static_cast<uint32_t>(c.blue | c.green << 8 | c.red << 16);
            icon_test::SetTargetPixel(target, x, y, pixel);
        }
    }
}

// One icon into cell (column, row) in one mode.
void DrawCell(M_DIB* icon, Mode mode, int brightness, int column, int row) {
    MDibIconSetBrightness(brightness);
    ASSERT_EQ(icon_test::BeginAs(mode, icon, 150, kKey), 1);
    ASSERT_EQ(MDibBitBlt(column * kCell + 4, row * kCell + 4, 0, 0, kIconSize, kIconSize), 1);
    MDibEndIcon();
}

const Mode kModes[] = {Mode::kPlain, Mode::kOpacity, Mode::kColourKey, Mode::kColourKeyOpacity};

// Columns: plain, opacity 150, colour key, colour key with opacity 150. Rows: without the mask
// plane at brightness 0 and 60, with it at brightness 0 and -100: all 16 routines of the depth.
void ExpectModesSheet(int targetDepth, const std::string& name) {
    OwnedDib masked(kIconSize, kIconSize, 24, true);
    DrawDesign(masked);
    M_DIB unmasked{};
    MDibLinkEx(&unmasked, masked.get()->lpbi, masked.get()->lpBits, nullptr);
    OwnedDib target(4 * kCell, 4 * kCell, targetDepth, false);
    DrawChecks(target);
    ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
    const struct {
        M_DIB* icon;
        int brightness;
    } rows[] = {{&unmasked, 0}, {&unmasked, 60}, {masked.get(), 0}, {masked.get(), -100}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            DrawCell(rows[row].icon, kModes[column], rows[row].brightness, column, row);
        }
    }
    MEndBatchDraw();
    MDibDelink(&unmasked);
    EXPECT_EQ(fixtures::CompareWithGolden(target.dib(), "raster", name), "");
}

TEST_F(IconTest, ModesSheetOn16BitTarget) {
    ExpectModesSheet(16, "icon_modes_16");
}

TEST_F(IconTest, ModesSheetOn24BitTarget) {
    ExpectModesSheet(24, "icon_modes_24");
}

// Columns: icons of 1, 4, 8, 16 and 24 bits. Rows: plain, colour key, colour key with opacity
// through the mask plane, plain through the mask plane at brightness -80.
TEST_F(IconTest, DepthsSheetOn16BitTarget) {
    OwnedDib target(5 * kCell, 4 * kCell, 16, false);
    DrawChecks(target);
    ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
    const int depths[] = {1, 4, 8, 16, 24};
    for (int column = 0; column < 5; ++column) {
        OwnedDib icon(kIconSize, kIconSize, depths[column], true);
        DrawDesign(icon);
        M_DIB unmasked{};
        MDibLinkEx(&unmasked, icon.get()->lpbi, icon.get()->lpBits, nullptr);
        DrawCell(&unmasked, Mode::kPlain, 0, column, 0);
        DrawCell(&unmasked, Mode::kColourKey, 0, column, 1);
        DrawCell(icon.get(), Mode::kColourKeyOpacity, 0, column, 2);
        DrawCell(icon.get(), Mode::kPlain, -80, column, 3);
        MDibDelink(&unmasked);
    }
    MEndBatchDraw();
    EXPECT_EQ(fixtures::CompareWithGolden(target.dib(), "raster", "icon_depths_16"), "");
}

}  // namespace
