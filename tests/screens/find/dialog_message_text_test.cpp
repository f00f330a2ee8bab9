// The wrapping of the dialogs' messages: one line when it fits, greedy lines otherwise, the lines
// beside the button narrowed, every character drawn (one wider than the line stands alone), at
// most 127 units a line, English words kept whole and no line begun with closing punctuation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/find/dialog_message_text.h"

namespace {

constexpr int kUnitWidth = 10;
constexpr int kWideWidth = 300;  // 'W': wider than any line
constexpr int kLineHeight = 19;  // lines 20 pixels apart

struct SCase {
    const char* what;
    std::u16string text;
    int areaWidth;
    int buttonTop;    // -1: no button
    int narrowWidth;  // the room left of the button
    std::vector<std::u16string> lines;
};

std::vector<std::u16string> Wrap(const SCase& c, std::vector<int>* tops) {
    const SMessageArea area{tagRECT{16, 40, 16 + c.areaWidth, 240}, c.buttonTop < 0 ? 240 : c.buttonTop,
                            c.buttonTop < 0 ? c.areaWidth : c.narrowWidth};
    const auto* units = reinterpret_cast<const unsigned short*>(c.text.c_str());
    const auto measure = [&](int start, int length) {
        int width = 0;
        for (int i = start; i < start + length; ++i) {
            width += c.text[static_cast<size_t>(i)] == u'W' ? kWideWidth : kUnitWidth;
        }
        return width;
    };
    std::vector<std::u16string> lines;
    for (const SMessageLine& line : WrapMessage(units, static_cast<int>(c.text.size()), kLineHeight, area, measure)) {
        lines.push_back(c.text.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.length)));
        tops->push_back(line.y);
    }
    return lines;
}

TEST(DialogMessageTextTest, WrapsEachCaseIntoItsLines) {
    const SCase cases[] = {
        {"fits: one line", u"一二三四五六七八九十", 100, -1, 0, {u"一二三四五六七八九十"}},
        {"wraps greedily", u"一二三四五六七八九十甲乙丙丁戊", 60, -1, 0, {u"一二三四五六", u"七八九十甲乙", u"丙丁戊"}},
        // Lines whose bottom (top 40 + 20 per line) reaches below the button's top at 90 get the
        // 30 pixels left of the button: the third line and after.
        {"beside the button", u"一二三四五六七八九十甲乙丙丁戊己庚辛", 60, 90, 30,
         {u"一二三四五六", u"七八九十甲乙", u"丙丁戊", u"己庚辛"}},
        {"no room beside the button", u"一二三四五六七八", 60, 60, -2, {u"一二三四五六", u"七", u"八"}},
        {"a unit wider than the line", u"一W二", 60, -1, 0, {u"一", u"W", u"二"}},
        {"the last unit wider than the line", u"一二W", 60, -1, 0, {u"一二", u"W"}},
        {"English words stay whole", u"Continue your last route to Schaan?", 120, -1, 0,
         {u"Continue ", u"your last ", u"route to ", u"Schaan?"}},
        {"a word longer than the line", u"Liechtensteinerstrasse", 100, -1, 0, {u"Liechtenst", u"einerstras", u"se"}},
        {"no line begins with closing punctuation", u"无法规划到路线：目的地附近", 70, -1, 0,
         {u"无法规划到路", u"线：目的地附近"}},
        {"empty", u"", 100, -1, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> tops;
        EXPECT_EQ(Wrap(c, &tops), c.lines);
        for (size_t k = 0; k < tops.size(); ++k) {
            EXPECT_EQ(tops[k], 40 + static_cast<int>(k) * (kLineHeight + 1));
        }
    }
}

TEST(DialogMessageTextTest, ALineHoldsAtMost127Units) {
    const SCase c{"narrow units", std::u16string(300, u'i'), 4000, -1, 0, {}};
    std::vector<int> tops;
    const std::vector<std::u16string> lines = Wrap(c, &tops);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 127u);
    EXPECT_EQ(lines[1].size(), 127u);
    EXPECT_EQ(lines[2].size(), 46u);
}

}  // namespace
