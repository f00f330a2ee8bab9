// Texts made from a language string and words: each "%s" takes the next word, every other
// character stands as it is (the string is data, never a format), and the string, each word and
// the result are cut to 63 bytes of UTF-8 between characters.
#include <gtest/gtest.h>

#include <string>

#include "screens/screen_text_pattern.h"

namespace {

std::u16string Fill(const std::u16string& pattern, std::initializer_list<const char16_t*> words, int units = 128) {
    std::u16string out(static_cast<size_t>(units), u'#');
    const unsigned short* wide[4] = {};
    int n = 0;
    for (const char16_t* word : words) {
        wide[n++] = reinterpret_cast<const unsigned short*>(word);
    }
    const auto* p = reinterpret_cast<const unsigned short*>(pattern.c_str());
    auto* o = reinterpret_cast<unsigned short*>(out.data());
    switch (n) {
        case 0: FillTextPattern(p, {}, o, units); break;
        case 1: FillTextPattern(p, {wide[0]}, o, units); break;
        default: FillTextPattern(p, {wide[0], wide[1]}, o, units); break;
    }
    return out.substr(0, out.find(u'\0'));
}

TEST(ScreenTextPattern, WordsTakeThePlaceholdersAndEverythingElseStands) {
    struct SCase {
        const char* name;
        std::u16string pattern;
        std::initializer_list<const char16_t*> words;
        std::u16string text;
    };
    const SCase cases[] = {
        {"one word", u"“%s”的搜索结果", {u"咖啡"}, u"“咖啡”的搜索结果"},
        {"no placeholder", u"周边搜索", {u"咖啡"}, u"周边搜索"},
        {"two placeholders, two words", u"从%s到%s", {u"A", u"B"}, u"从A到B"},
        {"two placeholders, one word", u"%s and %s", {u"A"}, u"A and "},
        {"other conversions stand, \"%%\" is no escape", u"%d%n%x %%s %s", {u"w"}, u"%d%n%x %w "},
        {"a null word", u"[%s]", {nullptr}, u"[]"},
        {"a word with a placeholder is not filled again", u"%s %s", {u"%s", u"x"}, u"%s x"},
        {"a lone surrogate", u"\xD800%s", {u"x"}, u"\xFFFDx"},
        {"a character beyond the plane", u"%s", {u"\U0001F697"}, u"\U0001F697"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Fill(c.pattern, c.words), c.text) << c.name;
    }
}

// 63 bytes of UTF-8 for the pattern, each word and the result, cut between characters.
TEST(ScreenTextPattern, EachPartIsCutToItsBufferBetweenCharacters) {
    const std::u16string chinese(30, u'中');  // 3 bytes each
    EXPECT_EQ(Fill(chinese + u"%s", {u"x"}), std::u16string(21, u'中')) << "the pattern: 21 characters, no room for %s";
    EXPECT_EQ(Fill(u"%s", {chinese.c_str()}), std::u16string(21, u'中')) << "the word";
    EXPECT_EQ(Fill(u"ab%s", {chinese.c_str()}), u"ab" + std::u16string(20, u'中')) << "the result";
    const std::u16string latin(70, u'a');
    EXPECT_EQ(Fill(latin, {}), std::u16string(63, u'a'));
    EXPECT_EQ(Fill(u"%s", {u"\U0001F697\U0001F697"}, 3), u"\U0001F697") << "the room of the output";
    EXPECT_EQ(Fill(u"abc", {}, 1), u"");
}

// A text that names its own byte room (a dialog's message) keeps the pattern's end after a long
// word, and is then cut by the room of its output alone.
TEST(ScreenTextPattern, ATextWithItsOwnRoomIsCutByItsOutputAlone) {
    const std::u16string pattern = u"是否继续上次的路线，前往“%s”？";
    const std::u16string name(20, u'站');
    std::u16string out(129, u'#');
    FillTextPattern(reinterpret_cast<const unsigned short*>(pattern.c_str()),
                    {reinterpret_cast<const unsigned short*>(name.c_str())}, reinterpret_cast<unsigned short*>(out.data()),
                    128, PatternBytesForUnits(128));
    EXPECT_EQ(out.substr(0, out.find(u'\0')), u"是否继续上次的路线，前往“" + name + u"”？");
    out.assign(9, u'#');
    FillTextPattern(reinterpret_cast<const unsigned short*>(pattern.c_str()),
                    {reinterpret_cast<const unsigned short*>(name.c_str())}, reinterpret_cast<unsigned short*>(out.data()),
                    9, PatternBytesForUnits(9));
    EXPECT_EQ(out.substr(0, out.find(u'\0')), u"是否继续上次的路") << "8 units and the terminator";
}

TEST(ScreenTextPattern, ANullPatternGivesAnEmptyText) {
    unsigned short out[4] = {'x', 'x', 'x', 0};
    FillTextPattern(nullptr, {reinterpret_cast<const unsigned short*>(u"w")}, out, 4);
    EXPECT_EQ(out[0], 0);
}

}  // namespace
