// The language string file: loading the id table in any stored order, refusing broken headers
// and tables, reading each text from the file with its bounds checked, and the record contract
// (filled on success, untouched on failure, never cleared).
#include "app/core/lang_string_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "databuilder/lang_resource_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::BuildLangResource;
using fixtures::LangResourceText;
using Options = fixtures::LangResourceOptions;
using fixtures::ScratchDir;
using fixtures::Text;
using fixtures::WideText;

// A record filled with a pattern no lookup writes, to see what a lookup changed.
SIDStringTable PatternRecord() {
    SIDStringTable record;
    std::memset(&record, 0xAB, sizeof(record));
    return record;
}

SIDStringTable ClearedRecord() {
    SIDStringTable record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

bool SameRecord(const SIDStringTable& a, const SIDStringTable& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

class LangStringFileTest : public ::testing::Test {
protected:
    // Writes the bytes as the folder's string file and opens it.
    void OpenBytes(const std::string& bytes, const std::string& name = "LangResource.bin") {
        strings.Open(WideText(dir.Write(name, bytes).c_str()));
    }

    // The text for id read into a cleared record; "<none>" when the lookup fails.
    std::u16string Lookup(uint32_t id) {
        SIDStringTable record = ClearedRecord();
        if (strings.GetString(id, &record) != 1) {
            return u"<none>";
        }
        EXPECT_EQ(record.id, id);
        return Text(record.text);
    }

    // True when the lookup of id fails and leaves a record untouched.
    bool FailsUntouched(uint32_t id) {
        SIDStringTable record = PatternRecord();
        return strings.GetString(id, &record) == 0 && SameRecord(record, PatternRecord());
    }

    ScratchDir dir;
    CLangUStringFile strings;
};

TEST_F(LangStringFileTest, FindsEveryIdWhateverTheStoredOrder) {
    // Ids far apart, so an order taken from a wrapped difference would misplace them.
    const std::vector<LangResourceText> ascending = {{0, u"zero"},
                                                     {7, u"seven"},
                                                     {0x7FFFFFFF, u"low-high"},
                                                     {0x80000001, u"high-low"},
                                                     {0xFFFFFFFF, u"top"}};
    const std::vector<LangResourceText> descending(ascending.rbegin(), ascending.rend());
    const std::vector<LangResourceText> mixed = {ascending[3], ascending[0], ascending[4], ascending[1],
                                                 ascending[2]};
    for (const auto& stored : {ascending, descending, mixed}) {
        OpenBytes(BuildLangResource(stored));
        for (const LangResourceText& entry : ascending) {
            EXPECT_EQ(Lookup(entry.id), entry.text) << "id " << entry.id;
        }
        EXPECT_TRUE(FailsUntouched(8));
        EXPECT_TRUE(FailsUntouched(0x80000000));
    }
}

TEST_F(LangStringFileTest, OfEntriesSharingAnIdFindsTheOneStoredFirst) {
    // Enough entries, in descending order with the copies spread out, that an unstable sort
    // would move them.
    std::vector<LangResourceText> texts;
    for (uint32_t id = 40; id > 0; --id) {
        texts.emplace_back(id % 8 == 0 ? 8 : id,
                           id % 8 == 0 ? u"copy " + std::u16string(1, u'0' + id / 8) : u"x");
    }
    OpenBytes(BuildLangResource(texts));
    EXPECT_EQ(Lookup(8), u"copy 5");
    EXPECT_EQ(Lookup(9), u"x");
}

struct BrokenFile {
    const char* name;
    std::string bytes;
};

TEST_F(LangStringFileTest, BrokenHeaderOrTableLoadsNothing) {
    const std::vector<LangResourceText> texts = {{1, u"one"}, {2, u"two"}, {3, u"three"}};
    auto with = [&](const Options& options) { return BuildLangResource(texts, options); };
    const std::string valid = BuildLangResource(texts);
    const BrokenFile cases[] = {
        {"wrong magic", with(Options().Magic(0x92F8))},
        {"count 0", with(Options().Count(0))},
        {"entry size 16", with(Options().EntrySize(16))},
        {"table for the count past the end", with(Options().Count(10))},
        {"huge count", with(Options().Count(0xFFFFFFFF))},
        {"table past the end", with(Options().TableOffset(static_cast<uint32_t>(valid.size())))},
        {"table offset near 2^32", with(Options().TableOffset(0xFFFFFFF8))},
        {"header cut short", valid.substr(0, 20)},
        {"table cut short", valid.substr(0, 24 + 2 * 12 + 6)},
        {"empty file", ""},
    };
    for (const BrokenFile& broken : cases) {
        OpenBytes(broken.bytes);
        for (uint32_t id : {1, 2, 3}) {
            EXPECT_EQ(strings.SeekID(id), nullptr) << broken.name;
            EXPECT_TRUE(FailsUntouched(id)) << broken.name;
        }
    }
}

TEST_F(LangStringFileTest, MissingFileLoadsNothing) {
    OpenBytes(BuildLangResource({{1, u"one"}}));
    strings.Open(WideText(dir.File("absent.bin").c_str()));
    EXPECT_EQ(strings.SeekID(1), nullptr);
    EXPECT_TRUE(FailsUntouched(1));
}

TEST_F(LangStringFileTest, TextAreaOffsetZeroFailsEveryLookup) {
    OpenBytes(BuildLangResource({{1, u"one"}, {2, u"two"}}, Options().TextBase(0)));
    ASSERT_NE(strings.SeekID(2), nullptr);
    EXPECT_TRUE(FailsUntouched(1));
    EXPECT_TRUE(FailsUntouched(2));
}

struct OutOfFileText {
    const char* name;
    LangResourceText entry;
};

TEST_F(LangStringFileTest, TextOutsideTheFileFailsAndOthersStillRead) {
    // The bad entry is stored first, so its true text lies inside the file: only its stored
    // offset or length is wrong.
    const OutOfFileText cases[] = {
        {"offset past the end", {5, u"bad", 4000, std::nullopt}},
        {"length past the end", {5, u"bad", std::nullopt, 4000}},
        {"offset near 2^32", {5, u"bad", 0xFFFFFFFE, std::nullopt}},
        {"length near 2^32", {5, u"bad", std::nullopt, 0xFFFFFFFF}},
        {"one byte past the end", {5, u"bad", std::nullopt, 6 + 4 + 1}},
    };
    for (const OutOfFileText& bad : cases) {
        OpenBytes(BuildLangResource({bad.entry, {6, u"ok"}}));
        EXPECT_TRUE(FailsUntouched(5)) << bad.name;
        EXPECT_EQ(Lookup(6), u"ok") << bad.name;
    }
}

TEST_F(LangStringFileTest, TextCutShortAfterOpeningFailsUntouched) {
    // The long text keeps the last one beyond what the stream buffered while the table loaded.
    const std::string bytes = BuildLangResource({{1, u"one"}, {9, std::u16string(3000, u'x')}, {2, u"two"}});
    OpenBytes(bytes);
    std::filesystem::resize_file(dir.File("LangResource.bin"), bytes.size() - 2);
    EXPECT_TRUE(FailsUntouched(2));
    EXPECT_EQ(Lookup(1), u"one");
}

TEST_F(LangStringFileTest, OverlongTextIsCutSoTheRecordStaysTerminated) {
    std::u16string longText(1500, u'x');
    longText[kLangStringMaxStoredUnits - 1] = u'y';
    longText[kLangStringMaxStoredUnits] = u'z';
    OpenBytes(BuildLangResource({{1, longText}, {2, u"after"}}));
    SIDStringTable record = ClearedRecord();
    ASSERT_EQ(strings.GetString(1, &record), 1);
    EXPECT_EQ(record.text[kLangStringMaxStoredUnits - 1], u'y');
    EXPECT_EQ(record.text[kLangStringMaxStoredUnits], 0);
    EXPECT_EQ(Text(record.text), longText.substr(0, kLangStringMaxStoredUnits));
    EXPECT_EQ(Lookup(2), u"after");
}

TEST_F(LangStringFileTest, OddByteLengthDropsTheOddByteAndEmptyTextReads) {
    OpenBytes(
        BuildLangResource({{1, u"abc", std::nullopt, 5}, {2, u"", std::nullopt, std::nullopt}, {3, u"z"}}));
    EXPECT_EQ(Lookup(1), u"ab");
    EXPECT_EQ(Lookup(2), u"");
    EXPECT_EQ(Lookup(3), u"z");
}

TEST_F(LangStringFileTest, LookupWritesOverTheRecordWithoutClearingIt) {
    OpenBytes(BuildLangResource({{3, u"ab"}}));
    SIDStringTable record = PatternRecord();
    ASSERT_EQ(strings.GetString(3, &record), 1);
    EXPECT_EQ(record.id, 3u);
    EXPECT_EQ(record.text[0], u'a');
    EXPECT_EQ(record.text[1], u'b');
    EXPECT_EQ(record.text[2], 0xABAB);
}

TEST_F(LangStringFileTest, OpeningAgainReplacesTheFirstFileAndCloseEndsLookups) {
    OpenBytes(BuildLangResource({{1, u"first file"}}), "a.bin");
    OpenBytes(BuildLangResource({{2, u"second file"}}), "b.bin");
    EXPECT_TRUE(FailsUntouched(1));
    EXPECT_EQ(Lookup(2), u"second file");
    strings.Close();
    EXPECT_EQ(strings.SeekID(2), nullptr);
    EXPECT_TRUE(FailsUntouched(2));
}

TEST_F(LangStringFileTest, NothingOpenFailsQuietly) {
    EXPECT_EQ(strings.SeekID(0), nullptr);
    EXPECT_TRUE(FailsUntouched(0));
    strings.Close();
    EXPECT_TRUE(FailsUntouched(0));
}

}  // namespace
