// The Begin calls: how the global and the given opacity settle the mode, what the icon state holds
// afterwards, and which failures leave the state alone and which end the icon.
#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/raster/icon_test_support.h"

namespace {

using icon_test::IconTest;
using icon_test::OwnedDib;

constexpr unsigned int kKey = 0x00FF20FF;

// Supplies a 16-bit target, so expected routines end in _16, and an 8-bit icon without a mask. The
// batch isn't opened here because some tests need a Begin call without one. Both surfaces outlive
// TearDown, so the reset there runs while the globals may still refer to them.
class IconSelect : public IconTest {
protected:
    IconSelect() : m_target(16, 8, 16, false), m_icon(6, 5, 8, false) {}
    // A failing ASSERT leaves only this helper; the test records the failure but its body carries
    // on.
    void BeginBatch() { ASSERT_EQ(MBeginBatchDraw(m_target.get()), 1); }

    OwnedDib m_target;
    OwnedDib m_icon;
};

// One Begin call under one global icon opacity and what it must leave behind.
struct OpacityCase {
    const char* what;
    int globalOpacity;
    // Wraps each call in a lambda so that the overloads with a colour key, a pixel position or no
    // key fit one table.
    std::function<int(M_DIB*)> begin;
    // 1 in every row, including those that end the icon: an opacity of 0 counts as success with
    // nothing to draw.
    int result;
    IconBlitFn routine;  // null: icon drawing is ended
    // 0 means that the alpha rows aren't compared, since the routine doesn't blend or the icon has
    // ended.
    int opacity;         // the alpha row stored, for the blending modes
};

// The global opacity is settled first. At 0 the icon ends, whatever was given. Between the ends it
// replaces the given opacity, so a given 0 or 40 under global 128 still draws at 128. Only at 255
// does the given value count: 0 ends the icon, 255 falls back to the opaque routine, and 77 blends
// at 77.
TEST_F(IconSelect, GlobalAndGivenOpacitySettleTheMode) {
    const OpacityCase cases[] = {
        {"plain, global 0", 0, [](M_DIB* i) { return MDibBeginIcon(i); }, 1, nullptr, 0},
        {"opacity, global 0", 0, [](M_DIB* i) { return MDibBeginIconOpacity(i, 200); }, 1, nullptr, 0},
        {"key, global 0", 0, [](M_DIB* i) { return MDibBeginIconColorKey(i, kKey); }, 1, nullptr, 0},
        {"pixel key, global 0", 0, [](M_DIB* i) { return MDibBeginIconColorKey(i, 0, 0); }, 1, nullptr, 0},
        {"key opacity, global 0", 0, [](M_DIB* i) { return MDibBeginIconColorKeyOpacity(i, kKey, 9); }, 1,
         nullptr, 0},
        {"plain, global 128", 128, [](M_DIB* i) { return MDibBeginIcon(i); }, 1, IconBlt_Opacity_16, 128},
        {"opacity 0, global 128", 128, [](M_DIB* i) { return MDibBeginIconOpacity(i, 0); }, 1,
         IconBlt_Opacity_16, 128},
        {"opacity 255, global 128", 128, [](M_DIB* i) { return MDibBeginIconOpacity(i, 255); }, 1,
         IconBlt_Opacity_16, 128},
        {"key, global 128", 128, [](M_DIB* i) { return MDibBeginIconColorKey(i, kKey); }, 1,
         IconBlt_ColorKeyOpacity_16, 128},
        {"pixel key, global 128", 128, [](M_DIB* i) { return MDibBeginIconColorKey(i, 1, 1); }, 1,
         IconBlt_ColorKeyOpacity_16, 128},
        {"key opacity 40, global 128", 128,
         [](M_DIB* i) { return MDibBeginIconColorKeyOpacity(i, kKey, 40); }, 1, IconBlt_ColorKeyOpacity_16,
         128},
        {"opacity 0, global 255", 255, [](M_DIB* i) { return MDibBeginIconOpacity(i, 0); }, 1, nullptr, 0},
        {"opacity 255, global 255", 255, [](M_DIB* i) { return MDibBeginIconOpacity(i, 255); }, 1,
         IconBlt_Plain_16, 0},
        {"opacity 77, global 255", 255, [](M_DIB* i) { return MDibBeginIconOpacity(i, 77); }, 1,
         IconBlt_Opacity_16, 77},
        {"key opacity 255, global 255", 255,
         [](M_DIB* i) { return MDibBeginIconColorKeyOpacity(i, kKey, 255); }, 1, IconBlt_ColorKey_16, 0},
        {"pixel key opacity 0, global 255", 255,
         [](M_DIB* i) { return MDibBeginIconColorKeyOpacity(i, 0, 0, 0); }, 1, nullptr, 0},
        {"pixel key opacity 3, global 255", 255,
         [](M_DIB* i) { return MDibBeginIconColorKeyOpacity(i, 2, 2, 3); }, 1, IconBlt_ColorKeyOpacity_16, 3},
    };
    BeginBatch();
    for (const OpacityCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous row's global opacity; a leftover 0 would end the icon that the next
        // call has to make active.
        MDibIconSetOpacity(255);
        ASSERT_EQ(MDibBeginIcon(m_icon.get()), 1);  // an icon already active, to be replaced or ended
        MDibIconSetOpacity(c.globalOpacity);
        EXPECT_EQ(c.begin(m_icon.get()), c.result);
        EXPECT_EQ(g_icon_state.active, c.routine != nullptr ? 1 : 0);
        if (c.routine == nullptr) {
            // The batch is open, so the 0 returned here comes from the ended icon.
            EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 6, 5), 0);
            continue;
        }
        EXPECT_EQ(MDibBitBlt, c.routine);
        if (c.opacity != 0) {
            // Compares pointers: the state must refer to the table's own rows. For opacity 77
            // these are rows 77 and 178.
            EXPECT_EQ(g_icon_state.alpha_row, MGetAlphaTable(static_cast<unsigned char>(c.opacity)));
            EXPECT_EQ(g_icon_state.inverse_alpha_row,
                      MGetAlphaTable(static_cast<unsigned char>(255 - c.opacity)));
        }
    }
}

TEST_F(IconSelect, GlobalOpacityZeroBeginsWithoutBatchAndDrawsNothing) {
    MDibIconSetOpacity(0);
    // Returns 1 with no batch open, although Begin fails without one at other opacities: a global
    // 0 is settled before the batch is looked at.
    EXPECT_EQ(MDibBeginIcon(m_icon.get()), 1);
    // Opened only now, so that the blit below can't be refused for lack of a batch.
    BeginBatch();
    const std::vector<unsigned char> before = m_target.bitsCopy();
    EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 6, 5), 0);
    EXPECT_EQ(m_target.bitsCopy(), before);
}

TEST_F(IconSelect, SettersClampOpacityAndReturnThePreviousValues) {
    EXPECT_EQ(MDibIconSetOpacity(300), 255);
    EXPECT_EQ(g_icon_opacity, 255);
    // The previous value comes back as stored: the 300 set before was clamped to 255.
    EXPECT_EQ(MDibIconSetOpacity(-5), 255);
    EXPECT_EQ(g_icon_opacity, 0);
    EXPECT_EQ(MDibIconSetOpacity(128), 0);
    EXPECT_EQ(MDibIconSetBrightness(-160), 0);
    EXPECT_EQ(MDibIconSetBrightness(20), -160);
    EXPECT_EQ(g_icon_state.brightness, 20);
}

TEST_F(IconSelect, StoresTheIconGeometry) {
    OwnedDib icon(5, 3, 4, true);
    BeginBatch();
    ASSERT_EQ(MDibBeginIconColorKey(icon.get(), 0x123456u), 1);
    EXPECT_EQ(g_icon_state.active, 1);
    EXPECT_EQ(g_icon_state.width, 5);
    EXPECT_EQ(g_icon_state.height, 3);
    EXPECT_EQ(g_icon_state.height_minus_one, 2);
    // Five 4-bit pixels take 20 bits, or 3 bytes, and rows are padded to a multiple of 4.
    EXPECT_EQ(g_icon_state.stride, 4);
    EXPECT_EQ(g_icon_state.bit_count, 4);
    // The state keeps pointers into the icon rather than a copy, so the icon's storage must last
    // as long as it is drawn.
    EXPECT_EQ(g_icon_state.bits, icon.get()->lpBits);
    // The palette directly follows the 40-byte BITMAPINFOHEADER.
    EXPECT_EQ(g_icon_state.palette, reinterpret_cast<unsigned char*>(icon.get()->lpbi) + 40);
    EXPECT_EQ(g_icon_state.mask, icon.get()->lpMask);
    // One byte per pixel makes 5, padded to 8; the mask stride is thus independent of the pixel
    // stride of 4.
    EXPECT_EQ(g_icon_state.mask_stride, 8);
    EXPECT_EQ(g_icon_state.key, 0x123456u);
    EXPECT_EQ(MDibBitBlt, IconBlt_ColorKeyMask_16);
}

TEST_F(IconSelect, WithoutBatchOrUsableIconNothingChanges) {
    BeginBatch();
    ASSERT_EQ(MDibBeginIconOpacity(m_icon.get(), 90), 1);
    M_DIB noInfo{};
    // Differs from the active icon in depth, mask and storage, so a Begin that changed the state
    // before failing would show in the bits pointer or the routine.
    OwnedDib other(4, 4, 24, true);
    for (M_DIB* rejected : {static_cast<M_DIB*>(nullptr), &noInfo}) {
        EXPECT_EQ(MDibBeginIconColorKey(rejected, kKey), 0);
        EXPECT_EQ(MDibBeginIcon(rejected), 0);
    }
    MSetBatchDrawOpacity(0);  // target kept, drawing off
    EXPECT_EQ(MDibBeginIcon(other.get()), 0);
    EXPECT_EQ(g_icon_state.active, 1);
    EXPECT_EQ(g_icon_state.bits, m_icon.get()->lpBits);
    EXPECT_EQ(MDibBitBlt, IconBlt_Opacity_16);
    EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 6, 5), 0);  // batch drawing is off
    // The earlier icon draws again without a new Begin call, which shows that switching the batch
    // off only suspended it.
    MSetBatchDrawOpacity(255);
    EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 6, 5), 1);
    MEndBatchDraw();
    EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 6, 5), 0);
}

TEST_F(IconSelect, AfterAFailedBatchOnA32BitSurfaceBeginFails) {
    OwnedDib deep(4, 4, 32, false);
    // The batch refuses a 32-bit surface and leaves no target behind, so the Begin call after it
    // has nothing to draw on.
    EXPECT_EQ(MBeginBatchDraw(deep.get()), 0);
    EXPECT_EQ(MDibBeginIcon(m_icon.get()), 0);
}

TEST_F(IconSelect, ATargetOfAnotherDepthEndsTheIconAndKeepsTheRoutine) {
    BeginBatch();
    ASSERT_EQ(MDibBeginIcon(m_icon.get()), 1);
    // Written directly, because the batch call can't produce this state. Unlike a missing batch, a
    // depth without routines ends the icon that was active.
    g_biBitCount = 8;  // a target that MBeginBatchDraw would not take
    EXPECT_EQ(MDibBeginIconOpacity(m_icon.get(), 50), 0);
    EXPECT_EQ(g_icon_state.active, 0);
    // The old routine remains set after the failure, so only the active flag tells whether an icon
    // can be drawn.
    EXPECT_EQ(MDibBitBlt, IconBlt_Plain_16);
}

TEST_F(IconSelect, ADegenerateIconEndsDrawingButKeepsTheNewRoutine) {
    OwnedDib huge(4, 4, 24, false);
    huge.get()->lpbi->bmiHeader.biWidth = INT_MAX;  // its row stride does not fit 32 bits
    BeginBatch();
    ASSERT_EQ(MDibBeginIcon(m_icon.get()), 1);
    EXPECT_EQ(MDibBeginIconColorKey(huge.get(), kKey), 0);
    EXPECT_EQ(g_icon_state.active, 0);
    // The routine is stored before the geometry is checked, so it is already the new one although
    // Begin has failed.
    EXPECT_EQ(MDibBitBlt, IconBlt_ColorKey_16);
    EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 4, 4), 0);
    // Restored before the destructor releases the surface, so that the header again describes what
    // was allocated.
    huge.get()->lpbi->bmiHeader.biWidth = 4;
}

TEST_F(IconSelect, IconsOfTwoAnd32BitsBeginWithAGivenKeyAndDrawNothing) {
    BeginBatch();
    // Noise in both surfaces makes a stray write visible, which equal blank contents could hide.
    icon_test::FillNoise(m_target, 3);
    const std::vector<unsigned char> before = m_target.bitsCopy();
    for (const int depth : {2, 32}) {
        SCOPED_TRACE(depth);
        OwnedDib icon(5, 5, depth, false);
        icon_test::FillNoise(icon, 4);
        EXPECT_EQ(MDibBeginIcon(icon.get()), 1);
        // 1 says that the blit was accepted, not that pixels changed: no routine draws these two
        // depths.
        EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 5, 5), 1);
        EXPECT_EQ(MDibBeginIconColorKeyOpacity(icon.get(), kKey, 100), 1);
        EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 5, 5), 1);
        EXPECT_EQ(m_target.bitsCopy(), before);
        // A pixel key needs the colour of an icon pixel, which can't be read at these depths, so
        // this form fails and ends the icon where the given key succeeded.
        EXPECT_EQ(MDibBeginIconColorKey(icon.get(), 0, 0), 0);
        EXPECT_EQ(g_icon_state.active, 0);
    }
}

TEST_F(IconSelect, PixelKeyOutsideTheIconEndsDrawing) {
    BeginBatch();
    // The icon is 6 by 5, so x = 6 and y = 5 are the first positions past it. The extreme pair
    // checks that large values are rejected before they enter an address.
    const struct { int x, y; } outside[] = {{6, 0}, {0, -1}, {-1, 0}, {0, 5}, {INT_MIN, INT_MAX}};
    for (const auto& p : outside) {
        // Each failing call ends the icon, so every round starts a new one for it to end.
        ASSERT_EQ(MDibBeginIcon(m_icon.get()), 1);
        EXPECT_EQ(MDibBeginIconColorKeyOpacity(m_icon.get(), p.x, p.y, 100), 0);
        EXPECT_EQ(g_icon_state.active, 0);
        // Fails in the same way when no icon is active any more.
        EXPECT_EQ(MDibBeginIconColorKey(m_icon.get(), p.x, p.y), 0);
    }
}

// The key of a pixel-key Begin, counted in stored rows: (x, 0) lies in the bottom row of the picture.
TEST_F(IconSelect, PixelKeyIsTheColourOfTheStoredPixel) {
    struct KeyCase {
        int depth;
        int x;
        std::vector<unsigned char> storedRow0;  // first bytes of stored row 0
        // Red is in the lowest byte: the stored bytes 0x11, 0x22, 0x33 are blue, green, red and
        // give 0x00112233.
        uint32_t key;
    };
    // Palette entry i is blue i, green 2i, red 3i: colour 3i | 2i << 8 | i << 16.
    const auto paletteColour = [](uint32_t i) { return 3 * i | (2 * i) << 8 | i << 16; };
    // In 1-bit rows the leftmost pixel is the highest bit, so 0x10 sets pixel 3 and leaves pixel 4
    // at 0. A 16-bit pixel is widened with zero low bits: 0xF91F has fields 31, 8, 31 and gives
    // 0xF8, 0x20, 0xF8, while 0xFFFF gives 0xF8, 0xFC, 0xF8 rather than full white.
    const KeyCase cases[] = {
        {1, 0, {0x80}, paletteColour(1)},
        {1, 3, {0x10}, paletteColour(1)},
        {1, 4, {0x10}, paletteColour(0)},
        {4, 0, {0x5A}, paletteColour(5)},
        {4, 1, {0x5A}, paletteColour(10)},
        {8, 2, {1, 2, 77}, paletteColour(77)},
        {16, 1, {0, 0, 0x1F, 0xF9}, 0x00F820F8u},
        {16, 0, {0xFF, 0xFF}, 0x00F8FCF8u},
        {24, 1, {0, 0, 0, 0x11, 0x22, 0x33}, 0x00112233u},
    };
    BeginBatch();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "depth " << c.depth << " x " << c.x);
        OwnedDib icon(6, 3, c.depth, false);
        for (int i = 0; i < MDibPaletteSize(c.depth); ++i) {
            // Red 3 i fits a byte only up to entry 85. Beyond that it wraps here but not in
            // paletteColour, so the cases must use lower indices, such as 77 with red 231.
            icon.palette()[i] = tagRGBQUAD{static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i),
                                           static_cast<uint8_t>(3 * i), 0};
        }
        // Writes to the start of the bits, which is the bottom row of the picture; row(0) would be
        // the top row and the key call with y = 0 would miss it.
        std::memcpy(icon.get()->lpBits, c.storedRow0.data(), c.storedRow0.size());
        ASSERT_EQ(MDibBeginIconColorKey(icon.get(), c.x, 0), 1);
        EXPECT_EQ(g_icon_state.key, c.key);
    }
}

}  // namespace
