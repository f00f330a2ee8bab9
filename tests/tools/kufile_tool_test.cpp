// The kufile program run as a program: the text form of a key/value file, with comments, blanks
// and CR LF line ends, becomes the file the system's parameter shell reads; every line that does
// not fit is one line of error and leaves any earlier file in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/system_param_shell.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/service/program_runner.h"

namespace {

using service_tests::ProgramResult;

// Starts the program at KUFILE_TOOL_PATH on sources written to a scratch folder and judges it by
// exit status, printed text and the file at --out. One test reads the produced file back through
// CSystemParamShell, so the writer is checked against a real reader. The other puts known content
// at the output path before its runs, so a failing run that touched it would show.
class KuFileToolTest : public ::testing::Test {
protected:
    ProgramResult Run(const std::vector<std::string>& args) { return service_tests::RunProgram(KUFILE_TOOL_PATH, args); }

    fixtures::ScratchDir m_dir;
};

TEST_F(KuFileToolTest, TheTextBecomesTheFileTheParameterShellReads) {
    // The source mixes LF with CR LF, both comment signs, blanks around names and values, an empty
    // value and a last line without a line end.
    const std::string source = m_dir.Write("params.ini",
                                           "# the UI sets\n"
                                           "[Lang_Support_Type]\n"
                                           "Count = 2\r\n"
                                           "Type1=en-day,44,English day\n"
                                           "\n"
                                           "; voices, then the first section again\n"
                                           "[ Voice_Support_Type ]\n"
                                           "Count=1\n"
                                           "Type1=0,4,VoiceCH\n"
                                           "[Lang_Support_Type]\n"
                                           "  Type2\t=000,86,Chinese day  \n"
                                           "[Find_LayerDefine_Type]\n"
                                           "layer_door=\n"
                                           "layer_mile=a=b");
    const std::string out = m_dir.File("J8_Q2_prp.kuf");
    const ProgramResult result = Run({"--out", out, source});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // Three keys are in Lang_Support_Type, two in Voice_Support_Type and two in
    // Find_LayerDefine_Type, which makes 7; the repeated heading continues its section, so the
    // sections stay at 3.
    EXPECT_EQ(result.out, out + ": 7 keys in 3 sections\n");

    CSystemParamShell shell;
    shell.Read(fixtures::WideText(out.c_str()));
    SSystemParam_Map map{};
    shell.LoadMapParam(&map);
    // Count stands under the first heading and Type2 under the repeated one, so both entries are
    // found only if the two parts were joined.
    ASSERT_EQ(map.languageCount, 2);
    EXPECT_STREQ(map.languages[0].code, "en-day");
    EXPECT_EQ(map.languages[0].id, 44);
    EXPECT_STREQ(map.languages[0].name, "English day");
    EXPECT_STREQ(map.languages[1].code, "000");
    EXPECT_STREQ(map.languages[1].name, "Chinese day");
    ASSERT_EQ(map.voiceCount, 1);
    EXPECT_EQ(map.voices[0].kind, 4);
    EXPECT_STREQ(map.voices[0].name, "VoiceCH");
    char value[CKuWReaderFile::kValueBytes];
    // The line splits at its first equals sign; later ones belong to the value.
    ASSERT_EQ(shell.ReadKeyData("Find_LayerDefine_Type", "layer_mile", value), 1);
    EXPECT_STREQ(value, "a=b");
    // A return of 1 with an empty string tells a key without a value from an absent key.
    ASSERT_EQ(shell.ReadKeyData("Find_LayerDefine_Type", "layer_door", value), 1);
    EXPECT_STREQ(value, "");
}

TEST_F(KuFileToolTest, LinesThatDoNotFitFailOnOneLineAndKeepTheEarlierFile) {
    const std::string out = m_dir.Write("out.kuf", "earlier file");
    const std::string longName(64, 'k');
    // Names are compared without regard to case: X repeats x even after [B] came between. The zero
    // byte case gives its length, 9, because a plain literal would end at the zero.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"Count=1\n", "src.ini:1: a key before the first [section]"},
        {"[A]\nCount\n", "src.ini:2: expected [section] or key=value"},
        {"[A\n", "src.ini:1: a section line must end in ]"},
        {"[ ]\n", "src.ini:1: a section name must have 1 to 63 characters, not 0"},
        {"[A]\n=1\n", "src.ini:2: a key name must have 1 to 63 characters, not 0"},
        {"[A]\n" + longName + "=1\n", "src.ini:2: a key name must have 1 to 63 characters, not 64"},
        {"[A]\nx=1\n[B]\n[A]\nX=2\n", "src.ini:5: the key X is given again in [A]"},
        {"[A]\n[a]\n", "src.ini:2: the section [a] is [A] spelt otherwise"},
        {"[A]\nx=" + std::string(1024, 'v') + "\n", "src.ini:2: a value must be shorter than 1024 bytes, not 1024"},
        {std::string("[A]\nx=1\0\n", 9), "src.ini:2: a zero byte"},
    };
    for (const auto& c : cases) {
        const std::string source = m_dir.Write("src.ini", c.text);
        const ProgramResult result = Run({"--out", out, source});
        EXPECT_EQ(result.exitStatus, 1) << c.message;
        EXPECT_NE(result.err.find("kufile: " + m_dir.File(c.message)), std::string::npos) << result.err;
        // The first line end must be the last character. An empty err would pass too, as npos
        // equals 0 - 1 in size_t, so the check above is needed.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_EQ(fixtures::ScratchDir::Read(out), "earlier file");
    }
    std::string sections;
    for (int i = 0; i < 65; ++i) {
        sections += "[S" + std::to_string(i) + "]\n";
    }
    const ProgramResult many = Run({"--out", out, m_dir.Write("many.ini", sections)});
    EXPECT_EQ(many.exitStatus, 1);
    EXPECT_NE(many.err.find("many.ini:65: more than 64 sections"), std::string::npos) << many.err;
    const ProgramResult missing = Run({"--out", out, m_dir.File("none.ini")});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_NE(missing.err.find("kufile: cannot read"), std::string::npos) << missing.err;
    // Wrong command lines exit with 2, unusable input with 1. The first element names its type
    // because the loop deduces the list's type from it.
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--out", out}, {"src.ini"}, {"--out"},
                                                 {"--out", out, "a.ini", "b.ini"}, {"--keys", "--out", out, "a.ini"}}) {
        EXPECT_EQ(Run(args).exitStatus, 2);
    }
    EXPECT_EQ(fixtures::ScratchDir::Read(out), "earlier file");
}

}  // namespace
