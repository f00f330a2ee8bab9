#pragma once
// The uipackage command line: its form and its usage text, which also describes the layout.
#include <string>
#include <vector>

#include "databuilder/ui_layout_reader.h"

namespace uipackage_tool {

struct Options {
    std::string layoutFile;
    std::string packageFile;
    // With a sheet file the tool writes the painter's contact sheet instead of a package.
    std::string sheetFile;
    // With rects the tool lists every object's rectangle on the screen instead of writing a package.
    bool rects = false;
    databuilder::SLayoutScreen screen;
};

// The options of the arguments (argv without the program name). --help prints the usage and the
// layout format and exits with 0; a word that does not fit prints "uipackage: <what>" and the
// usage to standard error and exits with 2.
Options ParseArguments(const std::vector<std::string>& args);

}  // namespace uipackage_tool
