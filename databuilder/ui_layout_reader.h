#pragma once
// The readable layout text of a UI package (its form is in the package tool's --help) read into
// the package writer's structures for one screen: every coordinate worked out for the screen's
// width and height, the blocks of the screen's orientation kept, the included files read where
// they are named, the pictures loaded from PNG files or drawn by the screen-art painter in the
// screen's palette.
#include <string>

#include "databuilder/screen_art_palette.h"
#include "databuilder/ui_package_writer.h"

namespace databuilder {

struct SLayoutScreen {
    int width = 800;
    int height = 480;
    EArtPalette palette = EArtPalette::kDay;
};

// The package the layout file describes for the screen; throws std::runtime_error
// "PATH:LINE: what" for a statement that does not fit (PATH the file that holds it) and
// "PATH: why" for a file that cannot be read. Draws with the screen-art graphics that run, or
// starts them for the screen's size while it reads.
fixtures::PackageGroup ReadUILayoutFile(const std::string& path, const SLayoutScreen& screen);

}  // namespace databuilder
