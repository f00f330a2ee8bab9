#pragma once
// The drivetrack command line: its options, their checks and the usage text.
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/geometry_types.h"

namespace drivetrack_tool {

extern const char* const kUsage;

struct Options {
    bool help = false;
    std::string mapFolder;
    std::string keyFile;
    tagPOINT from{0, 0};
    tagPOINT to{0, 0};
    std::string out;
    bool acceptShort = false;  // a route that ends short of an unreachable destination is written
};

// A command line that does not fit: its message is one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options of the arguments (argv without the program name); UsageError when a word does not
// fit, a value is malformed or a required option is missing.
Options ParseArguments(const std::vector<std::string>& args);

}  // namespace drivetrack_tool
