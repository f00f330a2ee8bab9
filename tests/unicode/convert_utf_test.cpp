/*
 * Checks the conversion between UTF-16 and UTF-8 in both directions, with tables of chosen cases
 * and then with a round trip of each Unicode scalar value. The converters take the addresses of a
 * source and a target cursor and advance them, so the tests read off the cursors how much was
 * consumed and written. When a conversion stops early, both cursors must stand before the
 * character that failed, with the earlier output kept. The targets of the table tests are filled
 * with a marker value to show a write beyond the reported end.
 */
#include "platform/unicode/convert_utf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Utf16Case {
    const char* what;
    std::vector<UTF16> source;
    ConversionFlags flags;
    // Counted in bytes, while consumed counts 16-bit units: a surrogate pair needs four bytes of
    // room and consumes two units.
    size_t targetRoom;
    ConversionResult result;
    std::vector<UTF8> written;
    size_t consumed;
};

TEST(ConvertUtf16ToUtf8, ConvertsWholeCharactersAndStopsBeforeBadOnes) {
    // The pair 0xD83D, 0xDE00 stands for U+1F600 and takes four bytes. A high surrogate at the end
    // is reported as exhausted, not illegal, because the next unit could still complete it. With
    // three bytes of room, "A" leaves two, too few for 0x4E2D, so none of its bytes may be
    // written.
    const Utf16Case cases[] = {
        {"ascii", {0x41, 0x42}, strictConversion, 8, conversionOK, {0x41, 0x42}, 2},
        {"two-byte", {0xE9}, strictConversion, 8, conversionOK, {0xC3, 0xA9}, 1},
        {"three-byte", {0x4E2D}, strictConversion, 8, conversionOK, {0xE4, 0xB8, 0xAD}, 1},
        {"surrogate pair", {0xD83D, 0xDE00}, strictConversion, 8, conversionOK, {0xF0, 0x9F, 0x98, 0x80}, 2},
        {"high surrogate at the end", {0x41, 0xD83D}, strictConversion, 8, sourceExhausted, {0x41}, 1},
        {"lone low surrogate", {0x41, 0xDC00, 0x42}, strictConversion, 8, sourceIllegal, {0x41}, 1},
        {"high surrogate before a letter", {0xD83D, 0x41}, strictConversion, 8, sourceIllegal, {}, 0},
        {"lone low surrogate, lenient", {0xDC00}, lenientConversion, 8, conversionOK, {0xED, 0xB0, 0x80}, 1},
        {"no room for a whole character", {0x41, 0x4E2D}, strictConversion, 3, targetExhausted, {0x41}, 1},
        {"no room for a pair", {0xD83D, 0xDE00}, strictConversion, 3, targetExhausted, {}, 0},
    };
    for (const Utf16Case& c : cases) {
        std::vector<UTF8> target(c.targetRoom, 0xEE);
        const UTF16* source = c.source.data();
        UTF8* out = target.data();
        ConversionResult result =
            ConvertUTF16toUTF8(&source, source + c.source.size(), &out, out + target.size(), c.flags);
        EXPECT_EQ(c.result, result) << c.what;
        EXPECT_EQ(c.consumed, static_cast<size_t>(source - c.source.data())) << c.what;
        EXPECT_EQ(c.written, std::vector<UTF8>(target.data(), out)) << c.what;
        // The first test keeps a completely filled target from being read past its end. Otherwise
        // the byte after the result must still hold the marker.
        EXPECT_TRUE(out == target.data() + target.size() || *out == 0xEE)
            << c.what << ": wrote past the result";
    }
}

struct Utf8Case {
    const char* what;
    std::vector<UTF8> source;
    ConversionFlags flags;
    // Counted in 16-bit units, so a character above U+FFFF needs two.
    size_t targetRoom;
    ConversionResult result;
    std::vector<UTF16> written;
    size_t consumed;
};

TEST(ConvertUtf8ToUtf16, AcceptsOnlyWellFormedSequences) {
    // Overlong forms are refused although their bits would decode: 0xC0 0x80 would give 0. Lenient
    // mode replaces an encoded surrogate or a value beyond U+10FFFF with U+FFFD and consumes the
    // whole sequence, but a five-byte lead stays illegal. In the last case one unit of room is
    // left after "A", and half a pair must not be written.
    const Utf8Case cases[] = {
        {"ascii", {0x41}, strictConversion, 4, conversionOK, {0x41}, 1},
        {"two-byte", {0xC3, 0xA9}, strictConversion, 4, conversionOK, {0xE9}, 2},
        {"three-byte", {0xE4, 0xB8, 0xAD}, strictConversion, 4, conversionOK, {0x4E2D}, 3},
        {"four-byte", {0xF0, 0x9F, 0x98, 0x80}, strictConversion, 4, conversionOK, {0xD83D, 0xDE00}, 4},
        {"highest code point",
         {0xF4, 0x8F, 0xBF, 0xBF},
         strictConversion,
         4,
         conversionOK,
         {0xDBFF, 0xDFFF},
         4},
        {"incomplete at the end", {0x41, 0xC3}, strictConversion, 4, sourceExhausted, {0x41}, 1},
        {"stray continuation", {0x80}, strictConversion, 4, sourceIllegal, {}, 0},
        {"bad continuation", {0xC3, 0x41}, strictConversion, 4, sourceIllegal, {}, 0},
        {"overlong two-byte", {0xC0, 0x80}, strictConversion, 4, sourceIllegal, {}, 0},
        {"overlong three-byte", {0xE0, 0x80, 0x80}, strictConversion, 4, sourceIllegal, {}, 0},
        {"overlong four-byte", {0xF0, 0x80, 0x80, 0x80}, strictConversion, 4, sourceIllegal, {}, 0},
        {"five-byte lead", {0xF8, 0x88, 0x80, 0x80, 0x80}, lenientConversion, 4, sourceIllegal, {}, 0},
        {"encoded surrogate", {0xED, 0xA0, 0x80}, strictConversion, 4, sourceIllegal, {}, 0},
        {"beyond U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, strictConversion, 4, sourceIllegal, {}, 0},
        {"encoded surrogate, lenient", {0xED, 0xA0, 0x80}, lenientConversion, 4, conversionOK, {0xFFFD}, 3},
        {"beyond U+10FFFF, lenient",
         {0xF4, 0x90, 0x80, 0x80},
         lenientConversion,
         4,
         conversionOK,
         {0xFFFD},
         4},
        {"no room for a pair",
         {0x41, 0xF0, 0x9F, 0x98, 0x80},
         strictConversion,
         2,
         targetExhausted,
         {0x41},
         1},
    };
    for (const Utf8Case& c : cases) {
        std::vector<UTF16> target(c.targetRoom, 0xEEEE);
        const UTF8* source = c.source.data();
        UTF16* out = target.data();
        ConversionResult result =
            ConvertUTF8toUTF16(&source, source + c.source.size(), &out, out + target.size(), c.flags);
        EXPECT_EQ(c.result, result) << c.what;
        EXPECT_EQ(c.consumed, static_cast<size_t>(source - c.source.data())) << c.what;
        EXPECT_EQ(c.written, std::vector<UTF16>(target.data(), out)) << c.what;
        EXPECT_TRUE(out == target.data() + target.size() || *out == 0xEEEE)
            << c.what << ": wrote past the result";
    }
}

TEST(ConvertUtf, EveryScalarValueSurvivesTheRoundTrip) {
    for (UTF32 cp = 0; cp <= 0x10FFFF; ++cp) {
        // Surrogates are not scalar values, and strict conversion refuses them when they stand
        // alone.
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;
        }
        UTF16 wide[2] = {static_cast<UTF16>(cp), 0};
        size_t units = 1;
        if (cp >= 0x10000) {
            // For U+1F600 the offset is 0xF600: its upper bits give 0x3D and so 0xD83D, its lower
            // ten bits 0x200 and so 0xDE00.
            wide[0] = static_cast<UTF16>(0xD800 + ((cp - 0x10000) >> 10));
            wide[1] = static_cast<UTF16>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            units = 2;
        }
        UTF8 narrow[4];
        const UTF16* wideCursor = wide;
        UTF8* narrowOut = narrow;
        // Asserting stops at the first bad value instead of reporting up to a million of them.
        ASSERT_EQ(conversionOK,
                  ConvertUTF16toUTF8(&wideCursor, wide + units, &narrowOut, narrow + 4, strictConversion))
            << cp;
        // Zero-filled, so that the last check can tell that a one-unit character left the second
        // unit untouched.
        UTF16 back[2] = {};
        const UTF8* narrowCursor = narrow;
        UTF16* backOut = back;
        ASSERT_EQ(conversionOK,
                  ConvertUTF8toUTF16(&narrowCursor, narrowOut, &backOut, back + 2, strictConversion))
            << cp;
        ASSERT_EQ(units, static_cast<size_t>(backOut - back)) << cp;
        ASSERT_EQ(wide[0], back[0]) << cp;
        ASSERT_EQ(units == 2 ? wide[1] : 0, back[1]) << cp;
    }
}

}  // namespace
