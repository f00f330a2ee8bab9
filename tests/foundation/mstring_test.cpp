#include "foundation/mstring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/wide_text.h"

using fixtures::Narrow;
using fixtures::WideText;

namespace {

int Sign(int v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

TEST(MString, CopyAppendAndLength) {
    unsigned short buffer[16];
    EXPECT_EQ(0, MStrLen(WideText("")));
    EXPECT_EQ("abc", Narrow(MStrCpy(buffer, WideText("abc"))));
    EXPECT_EQ("abcde", Narrow(MStrCat(buffer, WideText("de"))));
    EXPECT_EQ(5, MStrLen(buffer));

    struct Case {
        const char* src;
        int n;
        const char* expected;
    };
    const Case cases[] = {{"abcdef", 0, ""}, {"abcdef", 3, "abc"}, {"ab", 5, "ab"}, {"", 2, ""}};
    for (const Case& c : cases) {
        std::vector<unsigned short> dst(c.n + 2, 0xEEEE);
        MStrNCpy(dst.data(), WideText(c.src), c.n);
        EXPECT_EQ(c.expected, Narrow(dst.data())) << c.src << " " << c.n;
        EXPECT_EQ(0xEEEE, dst[c.n + 1]) << "wrote beyond n + 1 units";
    }
}

TEST(MString, ComparisonsGiveTheDifferenceOfTheDecidingUnits) {
    struct Case {
        const char* a;
        const char* b;
        int n;
        int cmp, ncmp, icmp, nicmp;
    };
    const Case cases[] = {
        {"abc", "abc", 3, 0, 0, 0, 0},
        {"abc", "abd", 2, 'c' - 'd', 0, 'C' - 'D', 0},
        {"ab", "abc", 3, -'c', -'c', -'C', -'C'},
        {"ABC", "abc", 3, 'A' - 'a', 'A' - 'a', 0, 0},
        {"abc", "xyz", 0, 'a' - 'x', 0, 'A' - 'X', 0},
    };
    for (const Case& c : cases) {
        WideText a(c.a), b(c.b);
        EXPECT_EQ(c.cmp, MStrCmp(a, b)) << c.a << " " << c.b;
        EXPECT_EQ(c.ncmp, MStrNCmp(a, b, c.n)) << c.a << " " << c.b;
        EXPECT_EQ(c.icmp, MStrICmp(a, b)) << c.a << " " << c.b;
        EXPECT_EQ(c.nicmp, MStrNICmp(a, b, c.n)) << c.a << " " << c.b;
        EXPECT_EQ(Sign(c.icmp), Sign(MStrICmp(c.a, c.b))) << c.a << " " << c.b;
    }
}

TEST(MString, CaseInsensitiveComparisonHandlesStringsOfAnyLength) {
    std::string lower(600, 'q'), upper(600, 'Q');
    EXPECT_EQ(0, MStrICmp(WideText(lower.c_str()), WideText(upper.c_str())));
    EXPECT_EQ(0, MStrNICmp(WideText(lower.c_str()), WideText(upper.c_str()), 600));
    EXPECT_EQ(0, MStrICmp(lower.c_str(), upper.c_str()));
    std::string differs = upper;
    differs[500] = 'R';
    EXPECT_LT(MStrICmp(WideText(lower.c_str()), WideText(differs.c_str())), 0);
    EXPECT_LT(MStrICmp(lower.c_str(), differs.c_str()), 0);
}

TEST(MString, CaseMappingTouchesOnlyAsciiLetters) {
    WideText wide(std::vector<unsigned short>{'a', 'Z', '1', 0xE9, 0xFF41, 0xC9});
    MStrUpr(wide);
    EXPECT_EQ((std::vector<unsigned short>{'A', 'Z', '1', 0xE9, 0xFF41, 0xC9}),
              std::vector<unsigned short>(wide.data(), wide.data() + 6));
    MStrLwr(wide);
    EXPECT_EQ((std::vector<unsigned short>{'a', 'z', '1', 0xE9, 0xFF41, 0xC9}),
              std::vector<unsigned short>(wide.data(), wide.data() + 6));
    char bytes[] = "aZ\xe9";
    MStrUpr(bytes);
    EXPECT_STREQ("AZ\xe9", bytes);
    MStrLwr(bytes);
    EXPECT_STREQ("az\xe9", bytes);
}

TEST(MString, Searching) {
    WideText s("a/b/c");
    EXPECT_EQ(s.data() + 1, MStrChr(s, '/'));
    EXPECT_EQ(s.data() + 3, MStrRChr(s, '/'));
    EXPECT_EQ(nullptr, MStrChr(s, 0));
    EXPECT_EQ(nullptr, MStrRChr(s, 0));
    EXPECT_EQ(nullptr, MStrChr(s, 'x'));
    EXPECT_EQ(s.data(), MStrStr(s, WideText("")));
    EXPECT_EQ(s.data() + 2, MStrStr(s, WideText("b/c")));
    EXPECT_EQ(nullptr, MStrStr(s, WideText("c/")));
    EXPECT_EQ(nullptr, MStrStr(WideText(""), WideText("a")));
}

TEST(MString, StrToIReadsTheLeadingAsciiRun) {
    struct Case {
        WideText s;
        int expected;
    };
    Case cases[] = {
        {"  42km", 42},
        {"-17", -17},
        {"km", 0},
        {WideText(std::vector<unsigned short>{0x4E2D, '4', '2'}), 0},
        {WideText(std::vector<unsigned short>{'4', '2', 0x4E2D, '7'}), 42},
        // The run is read up to 127 bytes: only "12" of the number fits after 125 blanks.
        {(std::string(125, ' ') + "12345").c_str(), 12},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.expected, MStrToI(c.s)) << Narrow(c.s);
    }
    EXPECT_EQ(0, MClipByte(-5));
    EXPECT_EQ(200, MClipByte(200));
    EXPECT_EQ(255, MClipByte(256));
}

TEST(MString, SplitPath) {
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* nameWithoutExt;
        const char* ext;
    };
    const Case cases[] = {
        {"a\\b/c.txt", "a/b/", "c.txt", "c", ".txt"},
        {"c.tar.gz", "", "c.tar.gz", "c.tar", ".gz"},
        {"/data/map", "/data/", "map", "map", ""},
        {"dir/", "dir/", "", "", ""},
    };
    for (const Case& c : cases) {
        unsigned short dir[32], name[32], ext[32];
        MSplitPath(WideText(c.path), dir, name);
        EXPECT_EQ(c.dir, Narrow(dir)) << c.path;
        EXPECT_EQ(c.name, Narrow(name)) << c.path;
        MSplitPath(WideText(c.path), dir, name, ext);
        EXPECT_EQ(c.dir, Narrow(dir)) << c.path;
        EXPECT_EQ(c.nameWithoutExt, Narrow(name)) << c.path;
        EXPECT_EQ(c.ext, Narrow(ext)) << c.path;
    }
}

TEST(MString, MakePath) {
    struct Case {
        const char* dir;
        const char* name;
        const char* ext;  // null: the three-part form
        const char* expected;
    };
    const Case cases[] = {
        {"a/b", "c", "txt", "a/b/c.txt"},    {"a/b/", "c", ".txt", "a/b/c.txt"},
        {"a\\b\\", "c", "txt", "a/b/c.txt"}, {"a/b", "c", "", "a/b/c"},
        {"a/b", "x\\c", nullptr, "a/b/x/c"}, {"a\\", "c", nullptr, "a/c"},
        {"", "c", "txt", "c.txt"},
    };
    for (const Case& c : cases) {
        unsigned short out[64];
        int result = c.ext ? MMakePath(out, WideText(c.dir), WideText(c.name), WideText(c.ext))
                           : MMakePath(out, WideText(c.dir), WideText(c.name));
        EXPECT_EQ(0, result);
        EXPECT_EQ(c.expected, Narrow(out)) << c.dir << " " << c.name;
    }
}

TEST(MString, IntegerAndHexParsing) {
    struct Case {
        const char* s;
        int toInt, isInt;
        int isHex;
        unsigned int toHex;
    };
    const Case cases[] = {
        {"-12", -12, 1, 0, 0},
        {"1-2", -12, 1, 0, 0},
        {"--5", -5, 1, 0, 0},
        {"12a", 0, 0, 0, 0},
        {"", 0, 1, 0, 0},
        {"0x1F", 0, 0, 1, 31},
        {"0X1f", 0, 0, 1, 31},
        {"0x", 0, 0, 1, 0},
        {"1F", 0, 0, 0, 0},
        {"0xG", 0, 0, 0, 0},
        {"0x123456789", 0, 0, 1, 0x23456789u},
    };
    for (const Case& c : cases) {
        WideText s(c.s);
        EXPECT_EQ(c.toInt, StringToInt(s)) << c.s;
        EXPECT_EQ(c.isInt, IsInt(s)) << c.s;
        EXPECT_EQ(c.isHex, IsHex(s)) << c.s;
        EXPECT_EQ(c.toHex, StringToHex(s)) << c.s;
    }
    EXPECT_EQ(0, StringToInt(nullptr));
    EXPECT_EQ(0, IsInt(nullptr));
    EXPECT_EQ(0, IsHex(nullptr));
    EXPECT_EQ(0u, StringToHex(nullptr));
    // A number too long for 32 bits wraps instead of overflowing.
    EXPECT_EQ(static_cast<int>(12345678901ull % 4294967296ull), StringToInt(WideText("12345678901")));
}

TEST(MString, FloatParsing) {
    struct Case {
        const char* s;
        float value;
        int isFloat;
    };
    const Case cases[] = {
        {"12.5", 12.5f, 1}, {"-0.25", -0.25f, 1}, {"1.2.3", 1.203f, 1}, {"7", 7.0f, 0},
        {"1.5x", 0.0f, 0},  {"", 0.0f, 0},        {"3-.5", -3.5f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.value, StringToFloat(WideText(c.s)), 1e-5f) << c.s;
        EXPECT_EQ(c.isFloat, IsFloat(WideText(c.s))) << c.s;
    }
    EXPECT_EQ(0.0f, StringToFloat(nullptr));
    EXPECT_EQ(0, IsFloat(nullptr));
}

TEST(MString, SafeCopyWSZ) {
    struct Case {
        int cap;
        const char* src;
        int result;
        const char* copied;
    };
    const Case cases[] = {{4, "abcdef", 3, "abc"}, {4, "abc", 3, "abc"}, {4, "ab", 2, "ab"}, {2, "", 0, ""}};
    for (const Case& c : cases) {
        std::vector<unsigned short> dst(c.cap + 1, 0xEEEE);
        EXPECT_EQ(c.result, SafeCopyWSZ(dst.data(), c.cap, WideText(c.src))) << c.src << " " << c.cap;
        EXPECT_EQ(c.copied, Narrow(dst.data()));
        EXPECT_EQ(0xEEEE, dst[c.cap]) << "wrote beyond cap";
    }
    unsigned short dst[4];
    EXPECT_EQ(-1, SafeCopyWSZ(dst, 1, WideText("a")));
    EXPECT_EQ(-1, SafeCopyWSZ(nullptr, 4, WideText("a")));
    EXPECT_EQ(-1, SafeCopyWSZ(dst, 4, nullptr));
}

TEST(MString, FastToTCharWidensEveryByteAsItIs) {
    SFastTChar holder = _FastToTCHAR("A\xc3\xa9");
    ASSERT_NE(nullptr, holder.text);
    EXPECT_EQ((std::vector<unsigned short>{'A', 0xC3, 0xA9, 0}),
              std::vector<unsigned short>(holder.text, holder.text + 4));
    delete[] holder.text;
}

TEST(MString, TrimTemplates) {
    struct Case {
        const char* s;
        const char* set;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {"abc  ", " ", "abc  ", "abc"},
        {"  abc", " ", "abc", "  abc"},
        {"   ", " ", "", ""},
        {" a b ", " ", "a b ", " a b"},
        {"xyabcyx", "xy", "abcyx", "xyabc"},
        {"abc", "", "abc", "abc"},
        {"", " ", "", ""},
    };
    for (const Case& c : cases) {
        std::string left = c.s, right = c.s;
        WendaxStl::TrimLeft(&left[0], c.set);
        WendaxStl::TrimRight(&right[0], c.set);
        EXPECT_STREQ(c.left, left.c_str()) << "'" << c.s << "'";
        EXPECT_STREQ(c.right, right.c_str()) << "'" << c.s << "'";
        WideText wideLeft(c.s), wideRight(c.s), set(c.set);
        WendaxStl::TrimLeft<unsigned short>(wideLeft, set);
        WendaxStl::TrimRight<unsigned short>(wideRight, set);
        EXPECT_EQ(c.left, Narrow(wideLeft)) << "'" << c.s << "'";
        EXPECT_EQ(c.right, Narrow(wideRight)) << "'" << c.s << "'";
    }
    WendaxStl::TrimLeft<char>(nullptr, " ");
    char s[] = " a";
    WendaxStl::TrimLeft<char>(s, nullptr);
    EXPECT_STREQ(" a", s);
}

}  // namespace
