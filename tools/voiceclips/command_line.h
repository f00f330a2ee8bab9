#pragma once
// The voiceclips command line: its form and its usage text.
#include <string>
#include <vector>

namespace voiceclips_tool {

enum class Voice { kMandarin, kEnglish };

struct Options {
    std::string soundFolder;  // gets the system sounds; the prompt clips go to its voice sub-folder
    std::string voiceFolderName;
    Voice voice = Voice::kMandarin;
};

// The options of the arguments (argv without the program name). --help prints the usage and exits
// with 0; a word that does not fit prints "voiceclips: <what>" and the usage to standard error and
// exits with 2.
Options ParseArguments(const std::vector<std::string>& args);

}  // namespace voiceclips_tool
