#pragma once
// The layout description of a package (format in the --help text) read into the package writer's
// structures, with every picture loaded from its PNG file.
#include <string>

#include "databuilder/ui_package_writer.h"

namespace uipackage_tool {

// The package the layout file describes; throws std::runtime_error "PATH:LINE: what" for a
// statement that does not fit and "PATH: why" for a file that cannot be read.
fixtures::PackageGroup ReadLayoutFile(const std::string& path);

}  // namespace uipackage_tool
