// Reading the uipackage command line.
#include "tools/uipackage/command_line.h"

#include <cstdio>
#include <cstdlib>

#include "databuilder/screen_art_recipes.h"

namespace uipackage_tool {
namespace {

constexpr const char kUsage[] = R"(Usage:
  uipackage [--size WxH] [--palette day|night] LAYOUT_FILE PACKAGE_FILE
  uipackage --sheet PNG_FILE [--palette day|night]
  uipackage --rects [--size WxH] LAYOUT_FILE
  uipackage --help

Writes the UI resource package PACKAGE_FILE (a .psu file) described by LAYOUT_FILE for a screen
of W x H pixels (800x480 unless --size says otherwise) with the pictures drawn in the day or the
night palette (day by default). The package is written aside and takes PACKAGE_FILE's place only
when complete. --sheet writes the contact sheet of every drawn picture instead. --rects writes
no package but lists, for the screen, one line per object on standard output:
  FILE_ID FILE_NAME OBJECT_ID OBJECT_NAME X Y WIDTH HEIGHT
(X and Y relative to where the file is placed), so that a script can find where a control lies.
Errors are one
line "uipackage: ..." on standard error with exit status 1 (2 for a bad command line).

Layout file: one statement a line; blank lines and lines starting with # are ignored. Numbers
are decimal; names are single words of at most 255 characters. X, Y, WIDTH, HEIGHT and the
values of place= and size= are integer expressions without spaces: decimal numbers, the screen's
W and H and the names of let statements, with + - * / (division truncates) and parentheses, for
example (W-160)/2 or H-TITLE_H-8.
  group ID NAME        the package's group (once, first)
  file ID NAME         a UI file: the controls of one screen or panel, loaded by ID
  object KIND ID NAME X Y WIDTH HEIGHT
                       a control of the last file: KIND selects its class (below 1000 it may
                       carry images), X and Y are relative to where the file is placed; an id
                       is given once in a file
  params TEXT          the parameter string of the last object: the rest of the line, at most
                       255 characters (for example: params \a5 \c255,255,255 \H24). A text
                       (kind 1011), a button (21) or a button label (111) whose parameters hold
                       \L<id> shows the language string <id> when it is made; {NAME}
                       becomes the palette's colour NAME as R,G,B (\c{text})
  image SLOT PNG [opacity=N] [place=X,Y]
                       picture SLOT (0 to 15) of the last object from the PNG file (a path
                       relative to the layout file's folder); a PNG with an alpha channel gives
                       the picture its mask; opacity 0 to 255 (default 255); place is the
                       picture's placement relative to the object (default 0,0: on the object)
  draw SLOT RECIPE [size=W,H] [place=X,Y] [opacity=N] [KEY=VALUE ...]
                       picture SLOT of the last object drawn by the screen-art painter's
                       RECIPE at the object's size (or size=), with the recipe's settings
  let NAME EXPRESSION  defines NAME (a letter or _ first, then letters, digits and _) once
  include FILE         reads the statements of FILE (relative to this file's folder) here
  if landscape | if portrait, else, end
                       statements read only on a screen wider than high (landscape) or not
  generated navi-panel the UI files of the navigation panel's layouts for the screen, drawn in
                       code (the NaviSence package holds them beside the screens' files)

Recipes of draw:
)";

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "uipackage: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

// A side of a screen: 1 to 8192 pixels, digits only.
bool Side(const std::string& text, int* side) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    *side = std::stoi(text);
    return *side >= 1 && *side <= 8192;
}

// "WxH" with both sides from 1 to 8192.
databuilder::SLayoutScreen WithSize(databuilder::SLayoutScreen screen, const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos || !Side(text.substr(0, x), &screen.width) ||
        !Side(text.substr(x + 1), &screen.height)) {
        Usage("not a screen size: " + text);
    }
    return screen;
}

}  // namespace

Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(databuilder::ArtRecipeHelp().c_str(), stdout);
            std::exit(0);
        }
        const bool takesValue = arg == "--size" || arg == "--palette" || arg == "--sheet";
        if (takesValue && i + 1 == args.size()) {
            Usage(arg + " needs a value");
        }
        if (arg == "--size") {
            options.screen = WithSize(options.screen, args[++i]);
        } else if (arg == "--palette") {
            if (!databuilder::ParseArtPalette(args[++i], &options.screen.palette)) {
                Usage("not a palette: " + args[i]);
            }
        } else if (arg == "--sheet") {
            options.sheetFile = args[++i];
        } else if (arg == "--rects") {
            options.rects = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            Usage("unknown option " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (options.rects) {
        if (!options.sheetFile.empty() || files.size() != 1) {
            Usage("--rects takes one layout file");
        }
        options.layoutFile = files[0];
        return options;
    }
    if (!options.sheetFile.empty()) {
        if (!files.empty()) {
            Usage("--sheet takes no layout or package file");
        }
        return options;
    }
    if (files.size() != 2) {
        Usage("expected a layout file and a package file");
    }
    options.layoutFile = files[0];
    options.packageFile = files[1];
    return options;
}

}  // namespace uipackage_tool
