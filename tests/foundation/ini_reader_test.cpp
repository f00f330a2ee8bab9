#include "foundation/ini_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/block_cache.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

using fixtures::ScratchDir;
using fixtures::WideText;

namespace {

class IniReaderTest : public ::testing::Test {
protected:
    void SetUp() override { MFileSystemInit(0x100000); }
    void TearDown() override { MFileSystemExit(); }

    // Opens text written to a fresh file.
    void OpenText(const std::string& text) {
        std::string path = dir.Write("settings.ini", text);
        ASSERT_EQ(1, ini.Open(WideText(path.c_str())));
    }

    ScratchDir dir;
    CMmIniFile ini;
};

TEST_F(IniReaderTest, LinesBecomeSectionsAndItems) {
    struct Case {
        const char* what;
        std::string text;
        const char* section;
        const char* key;
        const char* value;  // null: absent
    };
    const Case cases[] = {
        {"blanks dropped", "[Map]\r\nScale = 1 000\r\n", "Map", "Scale", "1000"},
        {"further '=' dropped", "[S]\r\nName=a=b\r\n", "S", "Name", "ab"},
        {"remark cut", "[S]\r\nKey=Value ; note\r\n", "S", "Key", "Value"},
        {"remark line", "[S]\r\n; [Hidden]\r\nk=v\r\n", "Hidden", "k", nullptr},
        {"remark line keeps the section", "[S]\r\n; [Hidden]\r\nk=v\r\n", "S", "k", "v"},
        {"blank ends a section name", "[Route Prefer]\r\nk=v\r\n", "Route", "k", "v"},
        {"bracket without blanks is a header", "[S]\r\npath=[x]\r\nk=v\r\n", "x", "k", "v"},
        {"bracket after a blank is a value", "[S]\r\npath = [x]\r\n", "S", "path", "[x]"},
        {"first key wins", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "1"},
        {"repeated section collects", "[S]\r\na=1\r\n[T]\r\n[S]\r\nb=2\r\n", "S", "b", "2"},
        {"last line without CR LF", "[S]\r\nk=v", "S", "k", "v"},
        {"lone LF does not end a line", "[S]\nk=v\n", "S", "k", nullptr},
        {"lone CR does not end a line", "[S]\r\na=1\rb=2\r\n", "S", "a", "1b2"},
        {"tabs stay", "[S]\r\nk=\tv\r\n", "S", "k", "\tv"},
        {"empty value", "[S]\r\nk=\r\n", "S", "k", ""},
        {"line without '='", "[S]\r\njunk\r\nk=v\r\n", "S", "junk", nullptr},
        {"bare bracket names an empty section", "[\r\nk=v\r\n", "", "k", "v"},
        {"item before any section", "k=v\r\n[S]\r\n", "S", "k", nullptr},
        {"case matters", "[S]\r\nKey=v\r\n", "S", "key", nullptr},
        {"leading blank is not a header", "[S]\r\n [T]=1\r\n", "S", "[T]", "1"},
    };
    for (const Case& c : cases) {
        OpenText(c.text);
        const char* value = ini.GetValue(c.section, c.key);
        if (c.value) {
            EXPECT_STREQ(c.value, value) << c.what;
        } else {
            EXPECT_EQ(nullptr, value) << c.what;
        }
    }
}

TEST_F(IniReaderTest, SectionsKeepFileOrderWithoutDuplicates) {
    OpenText("[B]\r\n[A]\r\n[B]\r\nk=1\r\n[\r\n");
    EXPECT_EQ(3, ini.GetSectionCount());
    EXPECT_EQ(0, ini.GetSectionIndex("B"));
    EXPECT_EQ(1, ini.GetSectionIndex("A"));
    EXPECT_EQ(2, ini.GetSectionIndex(""));
    EXPECT_EQ(-1, ini.GetSectionIndex("C"));
    EXPECT_EQ(0, ini.GetKeyIndex("B", "k"));
    EXPECT_EQ(-1, ini.GetKeyIndex("A", "k"));
    EXPECT_EQ(-1, ini.GetKeyIndex("C", "k"));
}

TEST_F(IniReaderTest, OverLongLinesAreSkippedWhole) {
    // 1,023 bytes with CR LF fit the line buffer; 1,024 do not.
    std::string fits = "a=" + std::string(1019, 'x') + "\r\n";
    std::string tooLong = "b=" + std::string(1020, 'y') + "\r\n";
    std::string huge = "c=" + std::string(100000, 'z') + "\r\n";
    ASSERT_EQ(1023u, fits.size());
    OpenText("[S]\r\n" + fits + tooLong + huge + "[" + std::string(2000, 'T') + "]\r\nd=4\r\n");
    EXPECT_EQ(std::string(1019, 'x'), ini.GetValue("S", "a"));
    EXPECT_EQ(nullptr, ini.GetValue("S", "b"));
    EXPECT_EQ(nullptr, ini.GetValue("S", "c"));
    EXPECT_STREQ("4", ini.GetValue("S", "d")) << "a skipped header does not change the section";
    EXPECT_EQ(1, ini.GetSectionCount());
}

TEST_F(IniReaderTest, NumericLookups) {
    OpenText("[S]\r\nn=12abc\r\nf=2.5e1\r\n");
    int n = -1;
    EXPECT_EQ(1, ini.GetValue("S", "n", n));
    EXPECT_EQ(12, n);
    EXPECT_EQ(0, ini.GetValue("S", "absent", n));
    EXPECT_EQ(0, n);
    EXPECT_EQ(0, ini.GetValue("Absent", "n", n));
    double f = -1.0;
    EXPECT_EQ(1, ini.GetValue("S", "f", f));
    EXPECT_DOUBLE_EQ(25.0, f);
    EXPECT_EQ(0, ini.GetValue("S", "absent", f));
    EXPECT_DOUBLE_EQ(0.0, f);
}

TEST_F(IniReaderTest, OpeningAndClosing) {
    EXPECT_EQ(0, ini.Open(nullptr));
    EXPECT_EQ(0, ini.IsOpened());
    OpenText("");
    EXPECT_EQ(1, ini.IsOpened());
    EXPECT_EQ(0, ini.GetSectionCount());
    OpenText("[Old]\r\n");
    EXPECT_EQ(0, ini.Open(WideText(dir.File("missing.ini").c_str())));
    EXPECT_EQ(0, ini.IsOpened());
    EXPECT_EQ(0, ini.GetSectionCount()) << "earlier sections stay removed";
    OpenText("[New]\r\n");
    EXPECT_EQ(1, ini.Close());
    EXPECT_EQ(0, ini.GetSectionCount());
    EXPECT_EQ(0, ini.IsOpened());
}

TEST_F(IniReaderTest, RecordsCanBeInsertedAndRemoved) {
    EXPECT_EQ(1, ini.InsertRecord("A"));
    EXPECT_EQ(0, ini.InsertRecord("A"));
    EXPECT_EQ(1, ini.InsertRecord("B"));
    EXPECT_EQ(1, ini.InsertRecord("C"));
    EXPECT_EQ(1, ini.InsertRecord("A", "k", "v"));
    EXPECT_EQ(0, ini.InsertRecord("A", "k", "w"));
    EXPECT_EQ(0, ini.InsertRecord("Z", "k", "v"));
    EXPECT_STREQ("v", ini.GetValue("A", "k"));
    EXPECT_EQ(0, ini.RemoveRecord(3));
    EXPECT_EQ(0, ini.RemoveRecord(-1));
    EXPECT_EQ(1, ini.RemoveRecord(1));
    EXPECT_EQ(0, ini.GetSectionIndex("A"));
    EXPECT_EQ(1, ini.GetSectionIndex("C"));
    ini.RemoveAllRecords();
    EXPECT_EQ(0, ini.GetSectionCount());

    CSectionCollection section(nullptr);
    EXPECT_STREQ("", section.GetName());
    EXPECT_EQ(1, section.InsertItem("a", nullptr));
    EXPECT_EQ(1, section.InsertItem("b", "2"));
    EXPECT_EQ(0, section.InsertItem("a", "3"));
    EXPECT_STREQ("", section.GetKeyValue("a"));
    EXPECT_EQ(1, section.RemoveItem(0));
    EXPECT_EQ(0, section.RemoveItem(1));
    EXPECT_EQ(0, section.GetKeyIndex("b"));
    EXPECT_EQ(nullptr, section.GetKeyValue("a"));
    section.RemoveAllItems();
    EXPECT_EQ(0, section.GetItemCount());
}

}  // namespace
