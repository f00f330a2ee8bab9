#pragma once
// The mapbuilder command line: its forms, its options and their usage text.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/geometry_types.h"
#include "mapbuilder/map_generator.h"

namespace mapbuilder_tool {

struct Options {
    std::string prefix;
    std::string sceneFile;
    std::string folder;
    std::string osmFile;
    tagPOINT offset{0, 0};
    bool grid = false;
    fixtures::GridMapParams gridParams;
    bool quiet = false;
    std::string keyFile;
};

// The options of the arguments (argv without the program name). --help prints the usage and the
// scene format and exits with 0; a word that does not fit prints "mapbuilder: <what>" and the
// usage to standard error and exits with 2.
Options ParseArguments(const std::vector<std::string>& args);

}  // namespace mapbuilder_tool
