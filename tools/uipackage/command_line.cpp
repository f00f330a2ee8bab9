// Reading the uipackage command line.
#include "tools/uipackage/command_line.h"

#include <cstdio>
#include <cstdlib>

namespace uipackage_tool {
namespace {

constexpr const char kUsage[] = R"(Usage:
  uipackage LAYOUT_FILE PACKAGE_FILE
  uipackage --help

Writes the UI resource package PACKAGE_FILE (a .psu file) described by LAYOUT_FILE. The package
is written aside and takes PACKAGE_FILE's place only when complete. Errors are one line
"uipackage: ..." on standard error with exit status 1 (2 for a bad command line).

Layout file: one statement a line; blank lines and lines starting with # are ignored. Numbers
are decimal; names are single words of at most 255 characters.
  group ID NAME        the package's group (once, first)
  file ID NAME         a UI file: the controls of one screen or panel, loaded by ID
  object KIND ID NAME X Y WIDTH HEIGHT
                       a control of the last file: KIND selects its class (below 1000 it may
                       carry images), X and Y are relative to where the file is placed
  params TEXT          the parameter string of the last object: the rest of the line, at most
                       255 characters (for example: params \a1 \c255,255,255 \H24)
  image SLOT PNG [opacity=N] [place=X,Y]
                       picture SLOT (0 to 15) of the last object from the PNG file (a path
                       relative to the layout file's folder); a PNG with an alpha channel gives
                       the picture its mask; opacity 0 to 255 (default 255); place is the
                       picture's placement relative to the object (default 0,0)

)";

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "uipackage: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

}  // namespace

Options ParseArguments(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (arg.size() > 1 && arg[0] == '-') {
            Usage("unknown option " + arg);
        }
        files.push_back(arg);
    }
    if (files.size() != 2) {
        Usage("expected a layout file and a package file");
    }
    return Options{files[0], files[1]};
}

}  // namespace uipackage_tool
