/*
 * Tests picking one field out of delimited text, for 16-bit units and for bytes. Output buffers
 * are mostly filled with a marker letter first, so a missing terminator or a write past the limit
 * becomes visible. The wide functions take a maximum that leaves out the terminator, while the
 * byte function takes the whole buffer size.
 */
#include "foundation/str_token.h"

#include <gtest/gtest.h>

#include "tests/fixtures/wide_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fixtures::Text;
using fixtures::Wide;

TEST(WideFields, IndexFromZeroWithEmptyFields) {
    const auto record = Wide(u"a|b||d");
    struct Case {
        int index;
        const char16_t* expected;
    } cases[] = {{0, u"a"}, {1, u"b"}, {2, u""}, {3, u"d"}, {4, u""}, {-1, u""}};
    for (const Case& c : cases) {
        unsigned short out[8];
        for (unsigned short& unit : out) {
            unit = 'x';
        }
        // The result is the length of the whole record, 6 here, even when the index is negative or
        // past the last field.
        EXPECT_EQ(GetStringItemByToken(record.data(), '|', c.index, out, 7), 6) << c.index;
        EXPECT_EQ(Text(out), c.expected) << c.index;
    }
}

TEST(WideFields, CutFieldStaysTerminatedWithinMaxPlusOne) {
    const auto name = Wide(u"上海市人民广场|021-1234|南京东路");
    unsigned short out[5] = {'x', 'x', 'x', 'x', 'x'};
    GetStringItemByToken(name.data(), '|', 0, out, 4);
    EXPECT_EQ(Text(out), u"上海市人");
    EXPECT_EQ(out[4], 0);

    unsigned short first[32];
    EXPECT_EQ(FindFirstToken(name.data(), '|', first, 31), 21);
    EXPECT_EQ(Text(first), u"上海市人民广场");
}

TEST(WideFields, EmptyTextLeavesOutCleared) {
    const auto empty = Wide(u"");
    unsigned short out[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetStringItemByToken(empty.data(), '|', 0, out, 3), 0);
    EXPECT_EQ(out[0], 0);
    // The last unit is zero as well, so the buffer is cleared to its end and not just terminated
    // at the front.
    EXPECT_EQ(out[3], 0);
}

TEST(ByteFields, ListValuesSplitAtCommas) {
    struct Case {
        const char* text;
        int index;
        int size;
        const char* expected;
    } cases[] = {
        {"5,7,20", 0, 32, "5"}, {"5,7,20", 2, 32, "20"},  {"5,,20", 1, 32, ""},
        {"5,7,20", 3, 32, ""},  {"12345,6", 0, 4, "123"}, {"", 0, 32, ""},
    };
    for (const Case& c : cases) {
        // The extra byte is a guard: with size 32, out[32] must keep its marker. With size 4,
        // "12345" is cut to three characters plus the terminator.
        char out[33];
        std::fill(std::begin(out), std::end(out), 'x');
        get_str_token(c.text, ',', c.index, out, c.size);
        EXPECT_STREQ(out, c.expected) << c.text << " #" << c.index;
        EXPECT_EQ(out[c.size], 'x') << "nothing written past size bytes";
    }
    char alias[8];
    GetStringByTokenIndex("a,b", ',', 1, alias, sizeof alias);
    EXPECT_STREQ(alias, "b");
}

}  // namespace
