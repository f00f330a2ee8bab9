// mapstyle: writes the map display's style and picture files of a data root, all drawn in code:
// the style profiles, the point-of-interest and navigation icon packages, the area texture pack,
// the junction picture pack and, for a screen size, the navigation scene's UI package. --help
// prints the usage (exit 0); a bad command line prints "mapstyle: <what>" and the usage (exit 2); a file that
// cannot be written prints "mapstyle: cannot write <file>: <why>" (exit 1). Every file is written beside its
// place and then moved there, so a failure leaves nothing but what was there before.
#include <cerrno>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "databuilder/navi_scene_package.h"
#include "foundation/whole_file_writer.h"
#include "tools/mapstyle/icon_packages.h"
#include "tools/mapstyle/picture_packs.h"
#include "tools/mapstyle/style_profile.h"
#include "tools/mapstyle/write_failure.h"

namespace {

constexpr const char* kUsage =
    "usage: mapstyle profiles FOLDER\n"
    "       mapstyle poi-icons FILE | navi-icons FILE | textures FILE | junctions FILE\n"
    "       mapstyle navi-scene FILE WIDTHxHEIGHT\n"
    "       mapstyle --help\n"
    "\n"
    "  profiles FOLDER    the style profiles Standard_QVGA.mb6 (240 x 320), Standard.mb6 (320 x 480\n"
    "                     and every other screen) and Standard_WVGA.mb6 (480 x 854) in FOLDER\n"
    "  poi-icons FILE     the point-of-interest icon package (MapAniPOI.psu)\n"
    "  navi-icons FILE    the navigation icon package (NaviCommonObject.psu)\n"
    "  textures FILE      the area texture pack (q6polytexture.pak)\n"
    "  junctions FILE     the junction picture pack (<map prefix>SSC_VR.pak)\n"
    "  navi-scene FILE WIDTHxHEIGHT\n"
    "                     the navigation panel's layouts for the screen (NaviSence.psu)\n"
    "\n"
    "  Screen sides are 120 to 8192 pixels.\n";

int UsageError(const std::string& what) {
    std::fprintf(stderr, "mapstyle: %s\n%s", what.c_str(), kUsage);
    return 2;
}

int Failure(const std::string& what) {
    std::fprintf(stderr, "mapstyle: %s\n", what.c_str());
    return 1;
}

// A screen size WIDTHxHEIGHT with both sides in range; false otherwise.
bool ParseScreen(const std::string& text, int* width, int* height) {
    const size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == text.size() || x > 5 || text.size() - x - 1 > 5) {
        return false;
    }
    const std::string w = text.substr(0, x);
    const std::string h = text.substr(x + 1);
    auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if (!digits(w) || !digits(h)) {
        return false;
    }
    *width = std::stoi(w);
    *height = std::stoi(h);
    auto inRange = [](int side) {
        return side >= fixtures::kMinScreenSide && side <= fixtures::kMaxScreenSide;
    };
    return inRange(*width) && inRange(*height);
}

// Writes bytes beside target and renames them into place.
int WriteFile(const std::string& target, const std::string& bytes) {
    errno = 0;
    if (!ReplaceWholeFile(target, std::vector<unsigned char>(bytes.begin(), bytes.end()))) {
        return Failure(mapstyle::CannotWrite(target));
    }
    std::printf("%s written\n", target.c_str());
    return 0;
}

// The packages laid out for a screen size, by kind.
const std::map<std::string, std::function<std::string(int, int)>>& ScreenPackages() {
    static const std::map<std::string, std::function<std::string(int, int)>> kPackages = {
        {"navi-scene", fixtures::NaviScenePackage},
    };
    return kPackages;
}

int WriteScreenPackage(const std::string& kind, const std::string& target, const std::string& size) {
    const auto package = ScreenPackages().find(kind);
    if (size.empty()) {
        return UsageError("expected a screen size after the path");
    }
    int width = 0;
    int height = 0;
    if (!ParseScreen(size, &width, &height)) {
        return UsageError("not a screen size: " + size);
    }
    return WriteFile(target, package->second(width, height));
}

int Run(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3 && argc != 4) {
        return UsageError(argc < 3 ? "expected a kind and a path" : "too many arguments");
    }
    const std::string kind = argv[1];
    const std::string target = argv[2];
    if (target.empty() || target[0] == '-') {
        return UsageError("not a path: " + target);
    }
    if (ScreenPackages().count(kind) != 0) {
        return WriteScreenPackage(kind, target, argc == 4 ? argv[3] : "");
    }
    if (argc == 4) {
        return UsageError("too many arguments");
    }
    if (kind == "profiles") {
        std::string error;
        if (!mapstyle::WriteProfiles(target, &error)) {
            return Failure(error);
        }
        std::printf("profiles written to %s\n", target.c_str());
        return 0;
    }
    static const std::map<std::string, std::function<std::string()>> kFiles = {
        {"poi-icons", mapstyle::PoiIconPackage},
        {"navi-icons", mapstyle::NaviIconPackage},
        {"textures", mapstyle::TexturePack},
        {"junctions", mapstyle::JunctionPack},
    };
    const auto file = kFiles.find(kind);
    if (file == kFiles.end()) {
        return UsageError("unknown kind " + kind);
    }
    return WriteFile(target, file->second());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        return Failure(e.what());
    }
}
