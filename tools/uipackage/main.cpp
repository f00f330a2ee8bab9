// uipackage: writes a UI resource package from a layout description, PNG pictures and pictures
// drawn by the screen-art painter (format in --help), the painter's contact sheet, or the list of
// the layout's object rectangles for a screen. Every
// failure is one line "uipackage: <what>" with exit status 1, and no half-written file is left in
// the package's place.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "databuilder/screen_art_sheet.h"
#include "databuilder/ui_layout_reader.h"
#include "databuilder/ui_package_writer.h"
#include "foundation/whole_file_writer.h"
#include "tools/uipackage/command_line.h"

namespace {

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// The bytes take path's place whole, or nothing changes.
void WriteWhole(const std::string& path, const std::string& bytes) {
    if (!ReplaceWholeFile(path, std::vector<unsigned char>(bytes.begin(), bytes.end()))) {
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
}

void PrintSummary(const std::string& path, const fixtures::PackageGroup& group, size_t bytes) {
    size_t objects = 0;
    size_t images = 0;
    for (const fixtures::PackageUIFile& uiFile : group.files) {
        objects += uiFile.objects.size();
        for (const fixtures::PackageObject& object : uiFile.objects) {
            images += object.kind < 1000 ? object.images.size() : 0;
        }
    }
    std::printf("%s: group %u, %zu UI files, %zu objects, %zu images, %zu bytes\n", path.c_str(), group.id,
                group.files.size(), objects, images, bytes);
}

// The contact sheet of the palette.
void WriteSheet(const std::string& path, databuilder::EArtPalette palette) {
    std::string png;
    {
        databuilder::CScreenArtGraphics graphics(databuilder::kArtSheetWidth, databuilder::kArtSheetHeight);
        png = databuilder::ArtPngBytes(databuilder::DrawArtSheet(palette));
    }
    if (png.empty()) {
        throw std::runtime_error("cannot encode the contact sheet");
    }
    WriteWhole(path, png);
    std::printf("%s: the %s palette's contact sheet\n", path.c_str(), databuilder::ArtPaletteName(palette));
}

// Every object's rectangle, a line each, in the layout's order.
void PrintRects(const fixtures::PackageGroup& group) {
    for (const fixtures::PackageUIFile& uiFile : group.files) {
        for (const fixtures::PackageObject& object : uiFile.objects) {
            std::printf("%u %s %u %s %d %d %u %u\n", uiFile.id, uiFile.name.c_str(), object.id, object.name.c_str(),
                        object.x, object.y, object.width, object.height);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const uipackage_tool::Options options =
        uipackage_tool::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    try {
        if (!options.sheetFile.empty()) {
            WriteSheet(options.sheetFile, options.screen.palette);
            return 0;
        }
        const fixtures::PackageGroup group = databuilder::ReadUILayoutFile(options.layoutFile, options.screen);
        if (options.rects) {
            PrintRects(group);
            return 0;
        }
        const std::string package = fixtures::BuildUIPackage(group);
        WriteWhole(options.packageFile, package);
        PrintSummary(options.packageFile, group, package.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "uipackage: %s\n", OneLine(e.what()).c_str());
        return 1;
    }
    return 0;
}
