// drivetrack: the fixes of a car driving a planned route, for the desktop host's simulated drive
// (usage in command_line.cpp). Every failure is one line "drivetrack: <what>" with exit status 1,
// and the output file is either left as it was or replaced whole.
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "foundation/whole_file_writer.h"
#include "mapengine/database/map_key_file.h"
#include "tools/drivetrack/command_line.h"
#include "tools/drivetrack/route_drive.h"

namespace {

using drivetrack_tool::DriveError;

constexpr unsigned kFileCacheBytes = 0xA00000;

// One line "x y heading" per fix.
std::vector<unsigned char> TrackText(const std::vector<SCPS_BASE_RIPINFO>& fixes) {
    std::string text;
    char line[48];
    for (const SCPS_BASE_RIPINFO& fix : fixes) {
        std::snprintf(line, sizeof(line), "%d %d %u\n", fix.x, fix.y, static_cast<unsigned>(fix.heading));
        text += line;
    }
    return {text.begin(), text.end()};
}

void Run(const drivetrack_tool::Options& options) {
    if (!LoadMapKeyFile(options.keyFile.c_str())) {
        throw DriveError("cannot read the map keys from " + options.keyFile);
    }
    MMathInit();
    MFileSystemInit(kFileCacheBytes);
    const std::vector<SCPS_BASE_RIPINFO> fixes =
        drivetrack_tool::PlanDrive(options.mapFolder, options.from, options.to, options.spacingMetres);
    if (!ReplaceWholeFile(options.out, TrackText(fixes))) {
        throw DriveError("cannot write " + options.out);
    }
    std::printf("%zu fixes written to %s\n", fixes.size(), options.out.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const drivetrack_tool::Options options = drivetrack_tool::ParseArguments({argv + 1, argv + argc});
        if (options.help) {
            std::fputs(drivetrack_tool::kUsage, stdout);
            return 0;
        }
        Run(options);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drivetrack: %s\n", e.what());
        return 1;
    }
}
