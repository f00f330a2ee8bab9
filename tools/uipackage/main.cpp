// uipackage: writes a UI resource package from a layout description and PNG pictures (format in
// --help). Every failure is one line "uipackage: <what>" with exit status 1, and no half-written
// file is left in the package's place.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "tools/uipackage/command_line.h"
#include "tools/uipackage/layout_text.h"

namespace {

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// Writes the bytes beside path, then moves them into its place.
void WriteAside(const std::string& path, const std::string& bytes) {
    const std::string staging = path + ".part";
    {
        std::ofstream out(staging, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            const std::string why = std::strerror(errno);
            std::error_code ignored;
            std::filesystem::remove(staging, ignored);
            throw std::runtime_error("cannot write " + path + ": " + why);
        }
    }
    std::error_code error;
    std::filesystem::rename(staging, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(staging, ignored);
        throw std::runtime_error("cannot write " + path + ": " + error.message());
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

}  // namespace

int main(int argc, char** argv) {
    const uipackage_tool::Options options =
        uipackage_tool::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    try {
        const fixtures::PackageGroup group = uipackage_tool::ReadLayoutFile(options.layoutFile);
        const std::string package = fixtures::BuildUIPackage(group);
        WriteAside(options.packageFile, package);
        PrintSummary(options.packageFile, group, package.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "uipackage: %s\n", OneLine(e.what()).c_str());
        return 1;
    }
    return 0;
}
