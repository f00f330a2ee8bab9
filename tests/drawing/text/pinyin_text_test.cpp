// Pinyin with tone marks drawn through the text renderer with the system font list: every
// tone-marked vowel leaves ink, its mark above the letter, also where Micro Hei has a blank glyph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/text/font_host.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "tests/drawing/drawing_surface.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/wide_text.h"

namespace {

constexpr unsigned kPaper = MRGB(255, 255, 255);
constexpr unsigned kInk = MRGB(0, 0, 0);

class PinyinTextTest : public drawing_test::WithShapeTables<64, 64> {
protected:
    void SetUp() override {
        REQUIRE_FONTS(kMFTDebianDroidFont, kMFTDebianMicroHeiFont, kMFTDebianDejaVuFont);
        drawing_test::WithShapeTables<64, 64>::SetUp();
        MGraphFontInit();
        m_savedStyle = MSetTextStyle(TEXT_STYLE_PLAIN);
        m_savedColour = MSetTextColor(kInk);
        m_started = true;
    }
    void TearDown() override {
        if (!m_started) {
            return;
        }
        MSetTextColor(m_savedColour);
        MSetTextStyle(m_savedStyle);
        MSetFont(nullptr);
        for (void* font : m_fonts) {
            Ext_DeleteMFont(font);
        }
        MGraphFontExit();
        drawing_test::WithShapeTables<64, 64>::TearDown();
    }
    void* Font(int size, int weight) {
        void* font = Ext_CreateMFont(size, weight, nullptr);
        EXPECT_NE(font, nullptr);
        m_fonts.push_back(font);
        return font;
    }

    bool m_started = false;
    TEXT_STYLE m_savedStyle = TEXT_STYLE_PLAIN;
    unsigned m_savedColour = 0;
    std::vector<void*> m_fonts;
};

// The rows (from the top) of a text drawn alone at the origin that hold ink: the top one, or the
// surface's height when none does.
int TopInkRow(const std::u16string& text) {
    drawing_test::DrawingSurface surface(64, 64, 24, kPaper);
    std::vector<unsigned short> units = fixtures::Wide(text);
    MDrawText(0, 0, units.data());
    for (int y = 0; y < surface.Height(); ++y) {
        if (!surface.Drawn(y, kPaper).empty()) {
            return y;
        }
    }
    return surface.Height();
}

struct ToneRow {
    const char16_t* vowels;  // the four tones
    const char16_t* bare;    // a letter of the vowel's height without a mark
};

// Lower case against "x", capitals against "H": a tone mark lies above the letter's height.
const ToneRow kToneRows[] = {
    {u"āáǎà", u"x"}, {u"ēéěè", u"x"}, {u"īíǐì", u"x"}, {u"ōóǒò", u"x"}, {u"ūúǔù", u"x"}, {u"ǖǘǚǜ", u"x"},
    {u"ĀÁǍÀ", u"H"}, {u"ĒÉĚÈ", u"H"}, {u"ĪÍǏÌ", u"H"}, {u"ŌÓǑÒ", u"H"}, {u"ŪÚǓÙ", u"H"}, {u"ǕǗǙǛ", u"H"},
};

TEST_F(PinyinTextTest, EveryToneMarkedVowelLeavesInkAboveItsLetter) {
    const struct {
        int size, weight;
    } fonts[] = {{16, 400}, {24, 400}, {kDefaultFontSize, kDefaultFontWeight}};
    for (const auto& f : fonts) {
        MSetFont(Font(f.size, f.weight));
        for (const ToneRow& row : kToneRows) {
            const int letterTop = TopInkRow(row.bare);
            for (int tone = 0; tone < 4; ++tone) {
                const std::u16string vowel(1, row.vowels[tone]);
                SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<int>(vowel[0]) << std::dec
                                                << " at " << f.size << " px");
                EXPECT_LT(TopInkRow(vowel), letterTop);
            }
        }
    }
}

// "Hǎidiàn" used to draw as "H idiàn": each letter leaves ink within its own advance.
TEST_F(PinyinTextTest, EveryLetterOfAPlaceNameLeavesInk) {
    MSetFont(Font(16, 400));
    const std::u16string name = u"Hǎidiàn";
    std::vector<unsigned short> units = fixtures::Wide(name);
    drawing_test::DrawingSurface surface(120, 24, 24, kPaper);
    ASSERT_EQ(MDrawText(0, 0, units.data()), 1);
    int x = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        tagSIZE letter{};
        MGetTextSizeEx(units.data() + i, 1, &letter);
        ASSERT_GT(letter.cx, 0) << i;
        int ink = 0;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int column : surface.Drawn(y, kPaper)) {
                ink += column >= x && column < x + letter.cx ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 4) << "letter " << i;
        x += letter.cx;
    }
}

}  // namespace
