// The langstrings program run as a program: string tables of several files become the language
// string file of each language that the application's reader loads; an id given again with the
// same texts is taken once, with other texts it is an error naming both places; every line that
// does not fit is one line of error and leaves any earlier file in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/lang_string_file.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/service/program_runner.h"

namespace {

using service_tests::ProgramResult;

// Runs the program at LANGSTRINGS_TOOL_PATH on tables in a scratch folder and judges it by exit
// status, messages and output file. One run writes one language, chosen by --lang, from tables
// that hold both. The success test looks the ids up through StringIn, which loads the output with
// CLangUStringFile; the failure test compares the output path with content placed there
// beforehand.
class LangStringsToolTest : public ::testing::Test {
protected:
    ProgramResult Run(const std::vector<std::string>& args) { return service_tests::RunProgram(LANGSTRINGS_TOOL_PATH, args); }

    // The text of id in the file, or "(missing)".
    static std::u16string StringIn(const std::string& file, uint32_t id) {
        CLangUStringFile strings;
        strings.Open(fixtures::WideText(file.c_str()));
        SIDStringTable record{};
        return strings.GetString(id, &record) ? fixtures::Text(record.text) : u"(missing)";
    }

    fixtures::ScratchDir m_dir;
};

// The folder itself is the argument. notes.txt has no tabs and would be refused as a table, so
// success shows that it was passed over.
TEST_F(LangStringsToolTest, TablesOfAFolderBecomeTheFileOfEachLanguage) {
    std::filesystem::create_directories(m_dir.File("strings"));
    m_dir.Write("strings/b.tsv", "# the about page\n43410\t文达车载导航\tWendax Car Navigation\n\n"
                                 "300000\t返回\tBack\r\n");
    m_dir.Write("strings/a.tsv", "300000\t返回\tBack\n300001\t第一行\\n第二行\tLine\\tone \\\\ two\n");
    m_dir.Write("strings/notes.txt", "not a table");
    for (const char* language : {"zh", "en"}) {
        const std::string out = m_dir.File(std::string(language) + ".bin");
        const ProgramResult result = Run({"--lang", language, "--out", out, m_dir.File("strings")});
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        // Four table lines give 3 strings, because 300000 stands in both files with the same
        // texts, one of them ending in CR LF.
        EXPECT_EQ(result.out, out + ": 3 strings (" + language + ")\n");
        const bool zh = std::string(language) == "zh";
        EXPECT_EQ(StringIn(out, 43410), zh ? u"文达车载导航" : u"Wendax Car Navigation");
        EXPECT_EQ(StringIn(out, 300000), zh ? u"返回" : u"Back");
        // The C++ literals double each backslash: the table holds \n, \t and \\, which come back
        // as a line end, a tab and one backslash.
        EXPECT_EQ(StringIn(out, 300001), zh ? u"第一行\n第二行" : u"Line\tone \\ two");
        // Id 1 is in neither table, so the lookup has to fail rather than return a neighbouring
        // string.
        EXPECT_EQ(StringIn(out, 1), u"(missing)");
    }
}

TEST_F(LangStringsToolTest, LinesThatDoNotFitFailOnOneLineAndKeepTheEarlierFile) {
    const std::string out = m_dir.Write("out.bin", "earlier file");
    // This valid table goes first in every run of the cases below, so id 7 is already taken when
    // table.tsv gives it other texts.
    m_dir.Write("other.tsv", "7\tseven\tSeven\n");
    const std::string longText(1024, 'x');
    const struct {
        std::string table;
        std::string message;
    } cases[] = {
        {"7\tsieben\tSeven\n", "table.tsv:1: the id 7 has other texts at " + m_dir.File("other.tsv") + ":1"},
        {"8\teight\n", "table.tsv:1: expected: ID<TAB>Chinese<TAB>English"},
        {"8\te\ti\tght\n", "table.tsv:1: expected: ID<TAB>Chinese<TAB>English"},
        {"# fine\nx8\teight\tEight\n", "table.tsv:2: the id \"x8\" is not a decimal number"},
        {"4294967296\tbig\tBig\n", "table.tsv:1: the id 4294967296 is beyond 4294967295"},
        {"8\t\tEight\n", "table.tsv:1: the Chinese text must have 1 to 1023 units, not 0"},
        {"8\teight\t" + longText + "\n", "table.tsv:1: the English text must have 1 to 1023 units, not 1024"},
        {"8\te\\qight\tEight\n", "table.tsv:1: the Chinese text has an escape other than"},
        {"8\teight\tE\xC3\n", "table.tsv:1: the English text is not UTF-8"},
    };
    for (const auto& c : cases) {
        m_dir.Write("table.tsv", c.table);
        const ProgramResult result =
            Run({"--lang", "en", "--out", out, m_dir.File("other.tsv"), m_dir.File("table.tsv")});
        EXPECT_EQ(result.exitStatus, 1) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // This holds for an empty err too, where both sides are npos; the message check above
        // rules that out.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_EQ(fixtures::ScratchDir::Read(out), "earlier file");
    }
    // No arguments, an unknown language, no --out and --lang without its value are usage errors
    // with status 2; the unreadable table below gives 1.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--lang", "fr", "--out", out, "t.tsv"}, {"--lang", "zh", "t.tsv"}, {"--lang"}}) {
        EXPECT_EQ(Run(args).exitStatus, 2);
    }
    const ProgramResult missing = Run({"--lang", "zh", "--out", out, m_dir.File("none.tsv")});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_NE(missing.err.find("langstrings: cannot read"), std::string::npos) << missing.err;
}

}  // namespace
