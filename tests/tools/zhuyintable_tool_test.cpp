// The Zhuyin table tool run as a program over Chewing's installed data: the table it writes opens
// in the Zhuyin engine and composes the syllables of everyday characters, the symbols that may
// begin and follow a syllable are those of the standard keyboard, and its failures are one line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "databuilder/chewing_syllables.h"
#include "screens/input/phone_ime.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/service/program_runner.h"
#include "tests/fixtures/required.h"

namespace {

namespace fs = std::filesystem;
using service_tests::ProgramResult;

std::vector<unsigned short> Units(const std::string& text) {
    std::vector<unsigned short> units(text.begin(), text.end());
    units.push_back(0);
    return units;
}

std::vector<uint32_t> Compose(const std::string& keys) {
    const int count = PhIme_DispatchKey(Units(keys).data());
    const uint32_t* buffer = PhIme_CandidateBufferPtr();
    return std::vector<uint32_t>(buffer, buffer + count);
}

bool Contains(const std::vector<uint32_t>& candidates, char16_t character) {
    return std::find(candidates.begin(), candidates.end(), static_cast<uint32_t>(character)) != candidates.end();
}

class ZhuyinTableToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_FILES(std::string(fixtures::kChewingDataFolder) + "/index_tree.dat");
    }
    void TearDown() override { UnInit_PhIme(); }

    fixtures::ScratchDir dir;
};

TEST_F(ZhuyinTableToolTest, TheTableComposesEverydaySyllables) {
    const std::string table = dir.File("morphemeXD.tbl");
    const ProgramResult result = service_tests::RunProgram(ZHUYINTABLE_TOOL_PATH, {table});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find(" syllables"), std::string::npos);
    ASSERT_EQ(Init_PhIme(Units(table).data()), 1);
    // ㄇㄚ mā, ㄇㄚˇ mǎ, ㄓㄨㄥ zhōng, ㄓㄨㄥˋ zhòng, ㄍㄨㄛˊ guó, ㄒㄧㄥˊ xíng, ㄏㄤˊ háng.
    EXPECT_EQ(Compose("a8").front(), u'媽');
    EXPECT_EQ(Compose("a83").front(), u'馬');
    EXPECT_EQ(Compose("5j/").front(), u'中');
    EXPECT_TRUE(Contains(Compose("5j/4"), u'重'));
    EXPECT_TRUE(Contains(Compose("eji6"), u'國'));
    EXPECT_TRUE(Contains(Compose("vu/6"), u'行'));
    EXPECT_TRUE(Contains(Compose("c;6"), u'行'));
    EXPECT_LE(Compose("u4").size(), 128u);
    EXPECT_EQ(Compose("5j/5").size(), 0u);  // no fifth tone key
}

TEST_F(ZhuyinTableToolTest, TheFollowingSymbolsAreThoseOfTheKeyboard) {
    const std::string table = dir.File("morphemeXD.tbl");
    ASSERT_EQ(service_tests::RunProgram(ZHUYINTABLE_TOOL_PATH, {table}).exitStatus, 0);
    ASSERT_EQ(Init_PhIme(Units(table).data()), 1);
    SPHONEIME_MORPHEME_BOOLRESULT begins;
    ASSERT_EQ(GetMorphemeStatus2(Units("").data(), &begins), 1);
    // Every initial begins a syllable; no tone mark does.
    for (char key : std::string("1qaz2wsxedcrfv5tgbyhn")) {
        EXPECT_EQ(begins.flags[GetMorphemeIndexInArray(key) - 1], 1) << key;
    }
    for (char key : std::string("3467")) {
        EXPECT_EQ(begins.flags[GetMorphemeIndexInArray(key) - 1], 0) << key;
    }
    SPHONEIME_MORPHEME_RESULT afterBo;
    ASSERT_EQ(GetMorphemeStatus(Units("1i").data(), &afterBo), 1);  // ㄅㄛ takes every tone
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(afterBo.symbols)), u"ˇˋˊ˙");
}

TEST_F(ZhuyinTableToolTest, FailuresAreOneLine) {
    ProgramResult result = service_tests::RunProgram(ZHUYINTABLE_TOOL_PATH, {});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err.rfind("zhuyintable: no file given\n", 0), 0u);
    result = service_tests::RunProgram(ZHUYINTABLE_TOOL_PATH, {"--chewing", dir.File("none"), dir.File("t.tbl")});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "zhuyintable: cannot read " + dir.File("none") + "/index_tree.dat\n");
    EXPECT_FALSE(fs::exists(dir.File("t.tbl")));
    result = service_tests::RunProgram(ZHUYINTABLE_TOOL_PATH, {dir.File("missing/t.tbl")});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "zhuyintable: cannot write " + dir.File("missing/t.tbl") + "\n");
    result = service_tests::RunProgram(ZHUYINTABLE_TOOL_PATH, {"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out.rfind("usage: zhuyintable", 0), 0u);
}

}  // namespace
