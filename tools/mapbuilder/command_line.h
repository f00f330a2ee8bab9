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
    std::string keyFile;    // where the map's key set is written
    std::string givenKeys;  // the key file whose key set the map is encrypted with
};

// The options of the arguments (argv without the program name). --help prints the usage and the
// scene format and exits with 0; a word that does not fit, or a map whose keys would go nowhere
// (neither --key-file nor --keys-from), prints "mapbuilder: <what>" and the usage to standard
// error and exits with 2.
Options ParseArguments(const std::vector<std::string>& args);

}  // namespace mapbuilder_tool
