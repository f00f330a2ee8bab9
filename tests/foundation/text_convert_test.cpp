/*
 * Tests conversion between UTF-8 and UTF-16 in both directions, and of paths into a caller's
 * buffer. The text converters return pointers into two buffers of their own that take turns, so a
 * result lasts until the second call after it. They shorten long input at a character boundary,
 * whereas the path converter reports failure and leaves an empty string.
 */
#include "foundation/text_convert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/mstring.h"
#include "tests/fixtures/wide_text.h"

using fixtures::Narrow;
using fixtures::WideText;

namespace {

const char kCjk[] = "\xe4\xb8\xad";        // U+4E2D, 3 bytes
const char kEmoji[] = "\xf0\x9f\x98\x80";  // U+1F600, a surrogate pair

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

TEST(TextConvert, TextKeepsWholeCharactersWithinTheBuffer) {
    struct Case {
        const char* what;
        std::string utf8;
        int units;  // units in the result
    };
    // A result holds at most 126 units. After 125 letters a surrogate pair would need units 126
    // and 127, so it is dropped whole and 125 remain. Conversion also stops at the first malformed
    // sequence, keeping what came before. The literal with the invalid byte is split because the
    // hex escape would otherwise swallow the b.
    const Case cases[] = {
        {"200 ascii bytes", std::string(200, 'x'), 126},
        {"pair would start at unit 126", std::string(125, 'x') + kEmoji, 125},
        {"pair ends at unit 126", std::string(124, 'x') + kEmoji, 126},
        {"incomplete last character", std::string("ab") + "\xc3", 2},
        {"invalid byte inside",
         "a\xff"
         "b",
         1},
        {"overlong form", "a\xc0\x80", 1},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        unsigned short* text = Ext_Text(c.utf8.c_str());
        ASSERT_NE(nullptr, text) << c.what;
        EXPECT_EQ(c.units, MStrLen(text)) << c.what;
    }
    unsigned short* pair = Ext_Text((std::string(124, 'x') + kEmoji).c_str());
    EXPECT_EQ(0xD83D, pair[124]);
    EXPECT_EQ(0xDE00, pair[125]);
    EXPECT_EQ(0, pair[126]);
}

TEST(TextConvert, MultibyteKeepsWholeCharactersWithinTheBuffer) {
    struct Case {
        const char* what;
        std::string utf8;  // converted to UTF-16 first
        size_t bytes;
    };
    // The limit here is 126 bytes. "A" with 42 three-byte characters needs 127, so the last one is
    // left out: 1 + 41 · 3 = 124.
    const Case cases[] = {
        {"42 CJK fill 126 bytes", Repeat(kCjk, 42), 126},
        {"43rd CJK does not fit", Repeat(kCjk, 43), 126},
        {"A and 42 CJK", "A" + Repeat(kCjk, 42), 124},
        {"pair", kEmoji, 4},
    };
    for (const Case& c : cases) {
        // UTF-8 never yields more units than it has bytes, so the byte count plus a terminator is
        // enough room.
        std::vector<unsigned short> wide(c.utf8.size() + 1);
        MStrCpy(wide.data(), Ext_Text(c.utf8.c_str()));
        char* bytes = Ext_Multibyte(wide.data());
        ASSERT_NE(nullptr, bytes) << c.what;
        EXPECT_EQ(c.bytes, std::strlen(bytes)) << c.what;
        EXPECT_EQ(0, std::memcmp(bytes, c.utf8.data(), c.bytes)) << c.what;
    }
    // A low surrogate without its high half ends the result, so just the text before it is kept.
    WideText lone(std::vector<unsigned short>{'a', 0xDC00, 'b'});
    EXPECT_STREQ("a", Ext_Multibyte(lone));
}

TEST(TextConvert, ResultsAlternateBetweenTwoBuffers) {
    unsigned short* first = Ext_Text("first");
    unsigned short* second = Ext_Text("second");
    EXPECT_EQ("first", Narrow(first));
    EXPECT_EQ("second", Narrow(second));
    unsigned short* third = Ext_Text("3");
    // The third call reuses the first buffer, so the old pointer now reads the new text while the
    // second is unchanged.
    EXPECT_EQ(first, third);
    EXPECT_EQ("3", Narrow(first));
    EXPECT_EQ("second", Narrow(second));

    char* one = Ext_Multibyte(WideText("one"));
    char* two = Ext_Multibyte(WideText("two"));
    EXPECT_STREQ("one", one);
    EXPECT_STREQ("two", two);
    EXPECT_EQ(one, Ext_Multibyte(WideText("x")));
    EXPECT_STREQ("two", two);
}

TEST(TextConvert, NullAndSingleBytes) {
    EXPECT_EQ(nullptr, Ext_Text(static_cast<const char*>(nullptr)));
    EXPECT_EQ(nullptr, Ext_Multibyte(nullptr));
    EXPECT_EQ(0x41, Ext_Text('A'));
    // 0xC3 starts a two-byte sequence and is no character by itself, so the result is 0.
    EXPECT_EQ(0, Ext_Text(static_cast<char>(0xC3)));
    EXPECT_EQ(0x7F, Ext_Text('\x7f'));
}

TEST(TextConvert, NarrowPathFailsInsteadOfCutting) {
    struct Case {
        const char* what;
        WideText path;
        unsigned int cap;
        bool ok;
        std::string expected;
    };
    // The capacity includes the terminator: the 11 bytes of "/data/a.txt" need 12, and a slash
    // with one three-byte character needs 5. The 302-byte path shows that the 126-byte limit of
    // the text buffers doesn't apply here.
    Case cases[] = {
        {"fits", "/data/a.txt", 12, true, "/data/a.txt"},
        {"one byte short", "/data/a.txt", 11, false, ""},
        {"longer than a text buffer", (std::string(300, 'd') + "/f").c_str(), kNarrowPathCapacity, true,
         std::string(300, 'd') + "/f"},
        {"lone surrogate", WideText(std::vector<unsigned short>{'a', 0xD800}), 16, false, ""},
        {"cjk", WideText(std::vector<unsigned short>{'/', 0x4E2D}), 5, true, std::string("/") + kCjk},
        {"cjk without room", WideText(std::vector<unsigned short>{'/', 0x4E2D}), 4, false, ""},
    };
    for (Case& c : cases) {
        // Filled with z, so an empty string after a failure proves that the function wrote the
        // terminator.
        std::vector<char> out(c.cap, 'z');
        EXPECT_EQ(c.ok, MNarrowPath(c.path, out.data(), c.cap)) << c.what;
        EXPECT_EQ(c.expected, std::string(out.data())) << c.what;
    }
    char out[8] = "zzz";
    EXPECT_FALSE(MNarrowPath(nullptr, out, sizeof(out)));
    EXPECT_STREQ("", out);
}

}  // namespace
