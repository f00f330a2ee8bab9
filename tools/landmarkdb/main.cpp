// landmarkdb: writes the default landmark database into a folder as WENDAX.DBP. --help prints the
// usage (exit 0); a bad command line prints "landmarkdb: <what>" and the usage (exit 2); a file
// that cannot be written prints "landmarkdb: <what>" (exit 1) and leaves the folder as it was.
#include <cstdio>
#include <string>

#include "landmarkbuilder/landmark_database.h"
#include "landmarkbuilder/landmark_store_writer.h"

namespace {

constexpr const char* kUsage =
    "usage: landmarkdb FOLDER\n"
    "Writes the 3-D landmark database FOLDER/WENDAX.DBP: the car symbol GM_Model_Car in group\n"
    "0x2110 and the landmarks GM_Building_Box, GM_Building_Tower and GM_Building_Hall (indexes 0 to 2)\n"
    "in group 0x2170. The file is written beside its place and then moved there.\n";

int UsageError(const std::string& what) {
    std::fprintf(stderr, "landmarkdb: %s\n%s", what.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2) {
        return UsageError(argc < 2 ? "no folder given" : "more than one folder given");
    }
    const std::string folder = argv[1];
    if (folder.empty() || folder[0] == '-') {
        return UsageError("unknown option " + folder);
    }
    const std::string path = folder + "/" + landmarkbuilder::kLandmarkDatabaseFileName;
    std::string error;
    if (!landmarkbuilder::WriteLandmarkDatabase(landmarkbuilder::DefaultLandmarkDatabase(), path, &error)) {
        std::fprintf(stderr, "landmarkdb: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s written\n", path.c_str());
    return 0;
}
