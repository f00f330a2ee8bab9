// The read-only key/value reader: indexing a file once, reading values on demand with names
// compared without regard to case, the 64-section index, refused long values, and files whose
// counts and string numbers point outside them.
#include "app/settings/ku_reader_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/ku_file_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::BuildKuFile;
using fixtures::KuEntry;
using fixtures::KuFileOptions;
using fixtures::ScratchDir;
using fixtures::WideText;

class KuReaderFileTest : public ::testing::Test {
protected:
    // Writes the file and indexes it.
    void Index(const std::string& bytes) {
        const std::string path = m_dir.Write("params.kua", bytes);
        ASSERT_EQ(m_reader.Read(WideText(path.c_str())), 1);
    }
    // The value, or "<none>" when ReadKeyData refuses.
    std::string Value(const char* section, const char* key) {
        char out[CKuWReaderFile::kValueBytes];
        return m_reader.ReadKeyData(section, key, out) ? std::string(out) : "<none>";
    }

    ScratchDir m_dir;
    CKuWReaderFile m_reader;
};

TEST_F(KuReaderFileTest, ReadsEveryValueWithNamesInAnyCase) {
    Index(BuildKuFile({{"Route_Prefer", "Count", "2"},
                       {"Lang", "Type1", "zh,1,Chinese"},
                       {"Route_Prefer", "ferry_layer", "7,8"}}));
    EXPECT_EQ(m_reader.GetSectionCount(), 2u);
    EXPECT_EQ(m_reader.GetEntryCount(), 3u);
    EXPECT_EQ(Value("Route_Prefer", "Count"), "2");
    EXPECT_EQ(Value("ROUTE_prefer", "FERRY_LAYER"), "7,8");
    EXPECT_EQ(Value("lang", "type1"), "zh,1,Chinese");
    EXPECT_EQ(m_reader.FindHeaderIndex("LANG"), 1u);
    EXPECT_EQ(m_reader.FindHeaderIndex("Voice"), CKuWReaderFile::kNoSection);
    EXPECT_EQ(Value("Lang", "Count"), "<none>");
    EXPECT_EQ(Value("Voice", "Count"), "<none>");
}

TEST_F(KuReaderFileTest, MissingFileGivesAnEmptyIndex) {
    EXPECT_EQ(m_reader.Read(WideText(m_dir.File("absent.kua").c_str())), 1);
    EXPECT_EQ(m_reader.GetEntryCount(), 0u);
    EXPECT_EQ(Value("A", "x"), "<none>");
}

TEST_F(KuReaderFileTest, IndexesTheFirst64SectionsAndDropsThe65th) {
    std::vector<KuEntry> entries;
    for (int s = 0; s < 65; ++s) {
        entries.push_back({"S" + std::to_string(s), "k", std::to_string(s)});
    }
    Index(BuildKuFile(entries));
    EXPECT_EQ(m_reader.GetSectionCount(), 64u);
    EXPECT_EQ(m_reader.GetEntryCount(), 64u);
    EXPECT_EQ(Value("S63", "k"), "63");
    EXPECT_EQ(m_reader.FindHeaderIndex("S64"), CKuWReaderFile::kNoSection);
    EXPECT_EQ(Value("S64", "k"), "<none>");
    // A key added to a known section still finds its place.
    EXPECT_EQ(m_reader.Append("s0", "extra", SKuIndexData{0, 2}), 1);
    EXPECT_EQ(m_reader.Append("S64", "k", SKuIndexData{0, 2}), 0);
}

TEST_F(KuReaderFileTest, RefusesAValueOf1024BytesOrMoreAndReadsTheOthers) {
    Index(BuildKuFile({{"A", "long", std::string(2000, 'v')},
                       {"A", "edge", std::string(1023, 'e')},
                       {"A", "over", std::string(1024, 'o')},
                       {"A", "after", "ok"}}));
    EXPECT_EQ(Value("A", "long"), "<none>");
    EXPECT_EQ(Value("A", "edge"), std::string(1023, 'e'));
    EXPECT_EQ(Value("A", "over"), "<none>");
    EXPECT_EQ(Value("A", "after"), "ok");
}

TEST_F(KuReaderFileTest, KeepsTheFirst63CharactersOfANameAndOneSlotForIt) {
    const std::string longName(100, 'n');
    Index(BuildKuFile({{longName, "a", "1"}, {longName + "x", "b", "2"}}));
    EXPECT_EQ(m_reader.GetSectionCount(), 1u);
    EXPECT_EQ(Value(longName.substr(0, 63).c_str(), "b"), "2");
}

// Counts and string numbers from the file that point beyond it: the reader indexes what it can
// read and never reads past the file.
TEST_F(KuReaderFileTest, DamagedTablesIndexOnlyWhatLiesInsideTheFile) {
    const std::vector<KuEntry> good = {{"A", "x", "1"}, {"A", "y", "2"}};
    struct Case {
        const char* name;
        KuFileOptions options;
        uint32_t entries;
    } cases[] = {
        // 12 x 0x15555556 wraps a 32-bit product to 8: the count must be checked in full width.
        {"count wrapping 32 bits", {0x15555556u, {}}, 0},
        {"count past the end", {1000u, {}}, 0},
        {"largest count", {0xFFFFFFFFu, {}}, 0},
        {"string numbers outside",
         {std::nullopt, {{{0, 0xFFFFFFFFu, 3}}, {{0x20000000u, 1, 2}}, {{0, 1, 999}}}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Index(BuildKuFile(good, c.options));
        EXPECT_EQ(m_reader.GetEntryCount(), c.entries);
        EXPECT_EQ(Value("A", "y"), c.entries ? "2" : "<none>");
    }
}

TEST_F(KuReaderFileTest, ReleaseClosesTheFileAndForgetsTheIndex) {
    Index(BuildKuFile({{"A", "x", "1"}}));
    m_reader.Release();
    EXPECT_EQ(m_reader.GetSectionCount(), 0u);
    EXPECT_EQ(Value("A", "x"), "<none>");
    // An index built by Append alone has no file to read values from.
    EXPECT_EQ(m_reader.Append("A", "x", SKuIndexData{0, 1}), 1);
    EXPECT_EQ(Value("A", "x"), "<none>");
}

}  // namespace
