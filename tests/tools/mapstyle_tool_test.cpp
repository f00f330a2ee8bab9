// The mapstyle program run as a program: a file it cannot write, in a folder no one may write or
// on a disk that fills up, is one line naming the file and the reason, exit 1, and leaves what was
// there before and nothing beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/fixtures/scratch_dir.h"
#include "tests/service/program_runner.h"
#include "tests/tools/file_size_limit.h"

namespace {

using service_tests::ProgramResult;

ProgramResult Mapstyle(const std::vector<std::string>& args) {
    return service_tests::RunProgram(MAPSTYLE_TOOL_PATH, args);
}

// The kernel's folder /sys takes no new file from anyone, root included (in a container it is a
// read-only mount); the profiles and a pack written there fail.
TEST(MapstyleTool, AFolderNoOneMayWriteFailsOnOneLine) {
    const struct {
        std::vector<std::string> args;
        std::string file;  // the file the message names
    } cases[] = {
        {{"textures", "/sys/navcore-mapstyle-test.pak"}, "/sys/navcore-mapstyle-test.pak"},
        {{"profiles", "/sys"}, "/sys/Standard_QVGA.mb6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ProgramResult result = Mapstyle(c.args);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.err.rfind("mapstyle: cannot write " + c.file + ": ", 0), 0u) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_FALSE(std::filesystem::exists(c.file));
    }
}

TEST(MapstyleTool, AFullDiskNamesTheFileAndTheReason) {
    const fixtures::ScratchDir dir;
    const std::string pack = dir.Write("q6polytexture.pak", "the pack before");
    ProgramResult result;
    {
        const tools_tests::FileSizeLimit full(4096);
        result = Mapstyle({"textures", pack});
    }
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "mapstyle: cannot write " + pack + ": File too large\n");
    EXPECT_EQ(fixtures::ScratchDir::Read(pack), "the pack before");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File(""))) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"q6polytexture.pak"});
}

}  // namespace
