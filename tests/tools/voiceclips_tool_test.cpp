// The voiceclips program run as a program: a voice folder name the application could not open is
// refused on one line with the usage, before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fixtures/scratch_dir.h"
#include "tests/service/program_runner.h"

namespace {

// Each name is passed to the real program, which must stop at the command line: status 2, the rule
// as the first line of the error, nothing on standard output and no output folder.
TEST(VoiceclipsTool, RefusesAVoiceFolderTheApplicationCannotOpenBeforeWritingAnything) {
    const fixtures::ScratchDir dir;
    const std::string sounds = dir.File("Sounds");
    // The title only labels a failure. The first name has 17 characters, one over the limit of 16.
    const struct {
        const char* title;
        std::string name;
    } cases[] = {
        {"longer than the voice table's 16 bytes", std::string(17, 'v')},
        {"a control character", "Voice\x01"},
        {"a line break", "Voice\nCH"},
        {"delete", "Voice\x7F"},
        {"a separator", "Voice/CH"},
        {"a backslash", "Voice\\CH"},
        {"two dots", "Voice..CH"},
        {"not ASCII", "Voice\xC3\xA9"},
        {"empty", ""},
        {"the folder itself", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const service_tests::ProgramResult result =
            service_tests::RunProgram(VOICECLIPS_TOOL_PATH, {"--out", sounds, "--folder", c.name});
        EXPECT_EQ(result.exitStatus, 2);
        // Only the start is compared, because the usage text follows this line.
        EXPECT_EQ(result.err.rfind("voiceclips: --folder takes a voice folder name the application can open: "
                                   "1 to 16 ASCII characters, no control character, no / or \\ and no ..\n",
                                   0),
                  0u)
            << result.err;
        EXPECT_EQ(result.out, "");
        // The test never creates this folder, so finding it would mean that the program wrote
        // before it checked the name.
        EXPECT_FALSE(std::filesystem::exists(sounds));
    }
}

}  // namespace
