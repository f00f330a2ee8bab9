// The landmarkdb program run as a program: its help, one-line errors with a non-zero exit that
// write nothing, and the database it writes into a folder (the same bytes on every run).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/fixtures/scratch_dir.h"
#include "tests/service/program_runner.h"

namespace {

using service_tests::ProgramResult;
using service_tests::RunProgram;

ProgramResult RunTool(const std::vector<std::string>& args) {
    return RunProgram(LANDMARKDB_TOOL_PATH, args);
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(LandmarkdbToolTest, HelpPrintsTheUsage) {
    const ProgramResult help = RunTool({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.out.rfind("usage: landmarkdb FOLDER", 0), 0u) << help.out;
    EXPECT_TRUE(help.err.empty());
}

TEST(LandmarkdbToolTest, BadCommandLinesAndUnwritableFoldersFailWithOneLine) {
    fixtures::ScratchDir dir;
    struct Case {
        std::vector<std::string> args;
        int exitStatus;
    };
    const Case cases[] = {
        {{}, 2},
        {{dir.File(""), dir.File("")}, 2},
        {{"--verbose"}, 2},
        {{dir.File("absent")}, 1},
    };
    for (const Case& c : cases) {
        const ProgramResult result = RunTool(c.args);
        EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
        EXPECT_EQ(FirstLine(result.err).rfind("landmarkdb: ", 0), 0u) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("")));
}

TEST(LandmarkdbToolTest, WritesTheDatabaseIntoTheFolder) {
    fixtures::ScratchDir dir;
    const std::string path = dir.File("WENDAX.DBP");
    dir.Write("WENDAX.DBP", "earlier database");
    ASSERT_EQ(RunTool({dir.File("")}).exitStatus, 0);
    const std::string first = fixtures::ScratchDir::Read(path);
    // A model store: root chunk 0x1000 whose length is the whole file, then the stored name.
    ASSERT_GT(first.size(), 13u);
    EXPECT_EQ(first.substr(0, 2), std::string("\x00\x10", 2));
    const unsigned length = static_cast<unsigned char>(first[2]) | static_cast<unsigned char>(first[3]) << 8 |
                            static_cast<unsigned char>(first[4]) << 16 |
                            static_cast<unsigned char>(first[5]) << 24;
    EXPECT_EQ(length, first.size());
    EXPECT_EQ(first.substr(6, 7), std::string("WENDAX\0", 7));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    ASSERT_EQ(RunTool({dir.File("")}).exitStatus, 0);
    EXPECT_EQ(fixtures::ScratchDir::Read(path), first);
}

}  // namespace
