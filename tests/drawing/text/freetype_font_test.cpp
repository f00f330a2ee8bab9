// The font back end on the real FreeType library and the installed Debian fonts.
#include "drawing/text/freetype_font.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "drawing/text/font_host.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/text_cluster.h"
#include "drawing/text/glyph_image.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/wide_text.h"

namespace {

constexpr const char* kDejaVu = kMFTDebianDejaVuFont;
constexpr const char* kDejaVuItalic = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf";
constexpr unsigned short kThaiKoKai = 0x0E01;  // in none of the installed fonts
constexpr unsigned short kZhong = 0x4E2D;      // 中
constexpr unsigned short kACaron = 0x01CE;     // ǎ, a blank glyph in Micro Hei

class FreeTypeFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_FONTS(kMFTDebianDroidFont, kMFTDebianMicroHeiFont, kDejaVu, kDejaVuItalic);
        ASSERT_EQ(MFTInit(), 1);
    }
    void TearDown() override {
        for (MFTFont& font : m_fonts) {
            MFTReleaseFace(&font);
        }
        MFTSetSystemFontPath(nullptr);
        MFTSetFallbackFontPaths(nullptr, 0);
        MFTSetLastResortFontPath(nullptr);
    }
    MFTFont* Open(int size, int weight, const char* path) {
        m_fonts.emplace_back();
        EXPECT_EQ(MFTCreateFace(size, weight, path, &m_fonts.back()), 0) << (path ? path : "(null)");
        return &m_fonts.back();
    }

    std::deque<MFTFont> m_fonts;  // stable addresses
};

TEST_F(FreeTypeFontTest, NullAndEmptyPathsOpenTheConfiguredSystemFont) {
    const struct {
        const char* system;
        const char* family;
    } cases[] = {{kMFTDebianMicroHeiFont, "WenQuanYi Micro Hei"}, {kMFTDebianDroidFont, "Droid Sans Fallback"}};
    for (const auto& c : cases) {
        MFTSetSystemFontPath(c.system);
        EXPECT_STREQ(MFTGetSystemFontPath(), c.system);
        for (const char* path : {static_cast<const char*>(nullptr), ""}) {
            const MFTFont* font = Open(16, 400, path);
            ASSERT_NE(font->face, nullptr);
            EXPECT_STREQ(font->face->family_name, c.family);
        }
    }
    MFTSetSystemFontPath("");
    EXPECT_STREQ(MFTGetSystemFontPath(), kMFTDeviceSystemFont);
}

TEST_F(FreeTypeFontTest, DefaultListTakesLatinFromMicroHeiWhenTheDeviceFontIsMissing) {
    MFTFont* font = Open(16, 400, nullptr);  // the device path does not exist on this machine
    ASSERT_EQ(font->faceCount, 3);
    EXPECT_STREQ(font->face->family_name, "Droid Sans Fallback");
    ASSERT_EQ(MFTRenderChar(font, kZhong), 0);
    EXPECT_STREQ(font->lastFace->family_name, "Droid Sans Fallback");
    ASSERT_EQ(MFTRenderChar(font, 'A'), 0);
    EXPECT_STREQ(font->lastFace->family_name, "WenQuanYi Micro Hei");
    ASSERT_EQ(MFTRenderChar(font, 0x011B), 0);  // ě of pinyin
    EXPECT_STREQ(font->lastFace->family_name, "WenQuanYi Micro Hei");
}

// Micro Hei maps ǎ to a glyph without an outline: the search goes on to the last resort. A space
// has no ink in any face, so it keeps the first face's glyph and advance (4 pixels, not
// DejaVu's 5).
TEST_F(FreeTypeFontTest, BlankGlyphsOfLettersAreTakenFromTheLastResort) {
    const struct {
        unsigned short unit;
        const char* family;
        int width;
    } cases[] = {{kACaron, "DejaVu Sans", 10}, {0x01DC, "DejaVu Sans", 10}, {'a', "WenQuanYi Micro Hei", 9},
                 {' ', "Droid Sans Fallback", 4}};
    MFTFont* font = Open(16, 400, nullptr);
    for (const auto& c : cases) {
        tagSIZE size{};
        ASSERT_EQ(MFTGetCharSize(font, c.unit, &size), 0) << c.unit;
        EXPECT_STREQ(font->lastFace->family_name, c.family) << c.unit;
        EXPECT_EQ(size.cx, c.width) << c.unit;
        ASSERT_EQ(MFTRenderChar(font, c.unit), 0) << c.unit;
        EXPECT_STREQ(font->lastFace->family_name, c.family) << c.unit;
        EXPECT_EQ(MFTGetGlyphSlot(font)->bitmap.rows > 0, c.unit != ' ') << c.unit;
    }
}

// Without a last resort the blank glyph of the first face that maps the letter is all there is.
TEST_F(FreeTypeFontTest, WithoutALastResortABlankGlyphStands) {
    MFTSetLastResortFontPath("");
    MFTFont* font = Open(16, 400, nullptr);
    EXPECT_EQ(font->faceCount, 2);
    ASSERT_EQ(MFTRenderChar(font, kACaron), 0);
    EXPECT_STREQ(font->lastFace->family_name, "WenQuanYi Micro Hei");
    EXPECT_EQ(MFTGetGlyphSlot(font)->bitmap.rows, 0u);
    MFTSetLastResortFontPath(nullptr);
    EXPECT_STREQ(MFTGetLastResortFontPath(), kMFTDebianDejaVuFont);
}

TEST_F(FreeTypeFontTest, WeightSetsTheEmboldeningStrengths) {
    const struct {
        int weight, strength;
    } cases[] = {{400, 0}, {699, 0}, {700, 64}, {900, 64}};
    for (const auto& c : cases) {
        const MFTFont* font = Open(16, c.weight, kDejaVu);
        EXPECT_EQ(font->emboldenX, c.strength) << c.weight;
        EXPECT_EQ(font->emboldenY, c.strength) << c.weight;
    }
}

TEST_F(FreeTypeFontTest, BoldKeepsTheRegularAdvanceAndLineHeight) {
    MFTFont* regular = Open(16, 400, kDejaVu);
    MFTFont* bold = Open(16, 700, kDejaVu);
    tagSIZE regularSize{}, boldSize{};
    ASSERT_EQ(MFTGetCharSize(regular, 'H', &regularSize), 0);
    ASSERT_EQ(MFTGetCharSize(bold, 'H', &boldSize), 0);
    EXPECT_EQ(boldSize.cx, regularSize.cx);
    EXPECT_EQ(boldSize.cy, regularSize.cy);
    ASSERT_EQ(MFTRenderChar(bold, 'H'), 0);
    EXPECT_GT(MFTGetGlyphSlot(bold)->bitmap.width, 0u);
}

// Droid Sans Fallback has a bounding box of 231 and -61 units of 256: at 16 pixels 14.44 and
// -3.81, rounded up to 15 and -3. With Micro Hei (17 and -4 at 16 pixels) beside it, the line
// holds both faces; the last resort behind them does not widen it.
TEST_F(FreeTypeFontTest, AscentAndDescentComeFromTheBoundingBoxRoundedUp) {
    const MFTFont* droid = Open(16, 400, kMFTDebianDroidFont);
    EXPECT_EQ(droid->ascent, 15);
    EXPECT_EQ(droid->descent, -3);
    EXPECT_EQ(droid->height, 19);
    const MFTFont* list = Open(16, 400, nullptr);
    EXPECT_EQ(list->ascent, 17);
    EXPECT_EQ(list->descent, -4);
    EXPECT_EQ(list->height, 22);
}

// The last resort draws inside the line of the list (DejaVu alone would make it 20 and -7 at 16
// pixels); only when it is the one face that opens does it make the line itself.
TEST_F(FreeTypeFontTest, TheLastResortMakesTheLineOnlyWhenAlone) {
    MFTSetSystemFontPath("/nonexistent/system.ttf");
    const char* none[] = {"/nonexistent/fallback.ttf"};
    MFTSetFallbackFontPaths(none, 1);
    const MFTFont* alone = Open(16, 400, nullptr);
    const MFTFont* dejaVu = Open(16, 400, kDejaVu);
    ASSERT_EQ(alone->faceCount, 1);
    EXPECT_EQ(alone->ascent, dejaVu->ascent);
    EXPECT_EQ(alone->descent, dejaVu->descent);
    EXPECT_GT(alone->height, 22);
}

TEST_F(FreeTypeFontTest, UnmappedCharacterGives17AndNoSize) {
    MFTFont* font = Open(16, 400, nullptr);
    EXPECT_EQ(MFTRenderChar(font, kThaiKoKai), kMFTErrInvalidCharacterCode);
    tagSIZE size{5, 5};
    EXPECT_EQ(MFTGetCharSize(font, kThaiKoKai, &size), kMFTErrInvalidCharacterCode);
    EXPECT_EQ(size.cx, 0);
    EXPECT_EQ(size.cy, 0);
    EXPECT_EQ(MFTGetCharSize(font, 'A', nullptr), kMFTErrInvalidArgument);
}

TEST_F(FreeTypeFontTest, OpeningFailuresGiveErrorsAndNullHandles) {
    EXPECT_EQ(MFTCreateFace(16, 400, kDejaVu, nullptr), kMFTErrInvalidArgument);
    MFTFont font{};
    EXPECT_NE(MFTCreateFace(16, 400, "/nonexistent/font.ttf", &font), 0);
    EXPECT_EQ(Ext_CreateMFont(16, 400, "/nonexistent/font.ttf"), nullptr);
    MFTSetSystemFontPath("/nonexistent/system.ttf");
    MFTSetFallbackFontPaths(nullptr, 0);
    const char* none[] = {"/nonexistent/fallback.ttf"};
    MFTSetFallbackFontPaths(none, 1);
    MFTSetLastResortFontPath("/nonexistent/last-resort.ttf");
    EXPECT_EQ(Ext_CreateMFont(16, 400, nullptr), nullptr);
}

TEST_F(FreeTypeFontTest, TextSizeSumsAdvancesAndTakesTheLastHeight) {
    void* font = Ext_CreateMFont(16, 400, kDejaVu);
    ASSERT_NE(font, nullptr);
    const int height = static_cast<MFTFont*>(font)->height;
    tagSIZE a{}, ab{}, empty{}, lastMissing{};
    Ext_GetTextSize(fixtures::WideText("A"), 1, &a, font);
    Ext_GetTextSize(fixtures::WideText("AB"), 2, &ab, font);
    Ext_GetTextSize(fixtures::WideText("AB"), 0, &empty, font);
    fixtures::WideText withMissing(std::vector<unsigned short>{'A', kThaiKoKai});
    Ext_GetTextSize(withMissing, 2, &lastMissing, font);
    EXPECT_GT(a.cx, 0);
    EXPECT_EQ(a.cy, height);
    EXPECT_GT(ab.cx, a.cx);
    EXPECT_EQ(empty.cx, 0);
    EXPECT_EQ(empty.cy, 0);
    EXPECT_EQ(lastMissing.cx, a.cx);
    EXPECT_EQ(lastMissing.cy, 0);
    Ext_DeleteMFont(font);
}

TEST_F(FreeTypeFontTest, DeletingTheDefaultFontLeavesItUsable) {
    void* font = Ext_GetDefaultFont();
    ASSERT_NE(font, nullptr);
    Ext_DeleteMFont(font);
    EXPECT_EQ(Ext_GetDefaultFont(), font);
    tagSIZE size{};
    Ext_GetTextSize(fixtures::WideText("A"), 1, &size, font);
    EXPECT_GT(size.cx, 0);
}

// Three images side by side; the glyph is drawn into the middle one.
class GlyphCellTest : public FreeTypeFontTest {
protected:
    static constexpr int kMax = 48;
    void SetUp() override {
        FreeTypeFontTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(m_block.Build(3, kMax, kMax));
        m_image = m_block.Image(1);
    }
    // Every mask byte of the three images beyond the first `cellBytes` of the middle one.
    std::vector<unsigned char> Surroundings(size_t cellBytes) {
        std::vector<unsigned char> bytes;
        const size_t maskBytes = MDibMaskStride(kMax) * kMax;
        for (size_t i = 0; i < 3; ++i) {
            const unsigned char* mask = m_block.Image(i)->lpMask;
            bytes.insert(bytes.end(), mask + (i == 1 ? cellBytes : 0), mask + maskBytes);
        }
        return bytes;
    }
    // Coverage at display row r, column c of the middle image's cell.
    unsigned char At(int r, int c) {
        const int width = MDibWidth(m_image), height = MDibHeight(m_image);
        return m_image->lpMask[(height - 1 - r) * MDibMaskStride(width) + c];
    }
    int TopCoveredRow() {
        for (int r = 0; r < MDibHeight(m_image); ++r) {
            for (int c = 0; c < MDibWidth(m_image); ++c) {
                if (At(r, c) != 0) {
                    return r;
                }
            }
        }
        return MDibHeight(m_image);
    }
    int CoveredPixels() {
        int covered = 0;
        for (int r = 0; r < MDibHeight(m_image); ++r) {
            for (int c = 0; c < MDibWidth(m_image); ++c) {
                covered += At(r, c) != 0;
            }
        }
        return covered;
    }

    GlyphImageBlock m_block;
    M_DIB* m_image = nullptr;
};

// Glyphs sticking out of the cell on any side are cut off; no byte outside the cell changes.
TEST_F(GlyphCellTest, GlyphsAreCutToTheirCell) {
    MFTFont* big = Open(40, 400, kMFTDebianDroidFont);
    MFTFont* shifted = Open(40, 400, kMFTDebianDroidFont);
    shifted->ascent = 2;  // glyph tops far above the cell
    MFTFont* italic = Open(40, 400, kDejaVuItalic);
    const struct {
        MFTFont* font;
        unsigned short unit;
        int width, height;
    } cases[] = {
        {big, kZhong, 21, 15},      // taller and wider than the cell: cut at the bottom and right
        {shifted, kZhong, 30, 30},  // starting above the cell: cut at the top
        {italic, 'j', 20, 40},      // the italic j's tail reaches 8 pixels left of its origin
    };
    const tagSIZE maxSize = {kMax, kMax};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const std::vector<unsigned char> before = Surroundings(MDibMaskStride(c.width) * c.height);
        const unsigned short text[] = {c.unit, 0};
        const tagSIZE cell = {c.width, c.height};
        ASSERT_EQ(Ext_MakeTextBitmap(m_image, text, &cell, 1, &maxSize, c.font), 1);
        EXPECT_EQ(MDibWidth(m_image), c.width);
        EXPECT_EQ(MDibHeight(m_image), c.height);
        EXPECT_GT(CoveredPixels(), 0);
        EXPECT_EQ(Surroundings(MDibMaskStride(c.width) * c.height), before);
    }
}

TEST_F(GlyphCellTest, CellIsTheSmallerOfSizeAndMaximum) {
    MFTFont* font = Open(16, 400, kDejaVu);
    const unsigned short text[] = {'W', 0};
    const tagSIZE cell = {60, 12};
    const tagSIZE maxSize = {20, 30};
    ASSERT_EQ(Ext_MakeTextBitmap(m_image, text, &cell, 1, &maxSize, font), 1);
    EXPECT_EQ(MDibWidth(m_image), 20);
    EXPECT_EQ(MDibHeight(m_image), 12);
}

// A cluster's units are composed at their advances: the acute of "e" + U+0301 shows above the e.
TEST_F(GlyphCellTest, ClusterUnitsAreComposed) {
    MFTFont* font = Open(24, 400, kDejaVu);
    const unsigned short e[] = {'e', 0};
    const unsigned short eAcute[] = {'e', 0x0301, 0};
    const tagSIZE cell = {20, font->height};
    const tagSIZE maxSize = {kMax, kMax};
    ASSERT_EQ(Ext_MakeTextBitmap(m_image, e, &cell, 1, &maxSize, font), 1);
    const int eTop = TopCoveredRow();
    ASSERT_EQ(Ext_MakeTextBitmap(m_image, eAcute, &cell, 2, &maxSize, font), 1);
    EXPECT_LT(TopCoveredRow(), eTop - 2);
}

TEST_F(GlyphCellTest, NothingRenderableLeavesTheImageAsItWas) {
    MFTFont* font = Open(16, 400, kDejaVu);
    const unsigned short text[] = {kThaiKoKai, 0};
    const tagSIZE cell = {10, 10};
    const tagSIZE maxSize = {kMax, kMax};
    const std::vector<unsigned char> before = Surroundings(0);
    EXPECT_EQ(Ext_MakeTextBitmap(m_image, text, &cell, 1, &maxSize, font), 0);
    EXPECT_EQ(MDibWidth(m_image), kMax);
    EXPECT_EQ(Surroundings(0), before);
}

TEST_F(FreeTypeFontTest, DeletingTheCurrentFontSelectsTheDefault) {
    MGraphFontInit();
    void* font = Ext_CreateMFont(12, 400, kDejaVu);
    ASSERT_NE(font, nullptr);
    MSetFont(font);
    const TextCluster cluster{{'A'}, 1, 0, false};
    EXPECT_GT(MTextSizeLookup('A', cluster).cx, 0);
    Ext_DeleteMFont(font);
    EXPECT_EQ(MGetCurrentFont(), Ext_GetDefaultFont());
    MGraphFontExit();
}

}  // namespace
