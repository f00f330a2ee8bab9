#pragma once
// The qpintables command line: its options and their usage text.
#include <string>
#include <vector>

namespace qpintables_tool {

struct Options {
    std::string mapFolder;
    std::string prefix;
    std::string keyFile;
    std::string outFolder;
    std::string readings;  // Unihan readings file
    std::string phrases;   // Rime phrase table
};

// The options of the arguments (argv without the program name). --help prints the usage and
// exits with 0; a word that does not fit prints "qpintables: <what>" and the usage to standard
// error and exits with 2.
Options ParseArguments(const std::vector<std::string>& args);

}  // namespace qpintables_tool
