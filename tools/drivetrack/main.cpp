// drivetrack: the fixes of a car driving a planned route, for the desktop host's simulated drive
// (usage in command_line.cpp). Every failure is one line "drivetrack: <what>" with exit status 1,
// and the output file is either left as it was or replaced whole.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "foundation/whole_file_writer.h"
#include "mapengine/database/map_key_file.h"
#include "tools/drivetrack/command_line.h"
#include "tools/drivetrack/road_speed_drive.h"
#include "tools/drivetrack/route_drive.h"

namespace {

using drivetrack_tool::DriveError;
using drivetrack_tool::PlannedRoute;

// 10 MiB: 0xA00000 is 10 * 1048576 bytes.
constexpr unsigned kFileCacheBytes = 0xA00000;

std::string PointText(tagPOINT p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// Rounded to whole metres for messages only; ReachesDestination compares the unrounded value, so a
// route 5.3 m short counts as short yet reads "5 m".
std::string Metres(double metres) {
    return std::to_string(std::lround(metres)) + " m";
}

// One line "x y heading" per fix.
std::vector<unsigned char> TrackText(const std::vector<SCPS_BASE_RIPINFO>& fixes) {
    std::string text;
    // Room for the longest line: two numbers of 11 characters with their signs, one of 10, two
    // blanks, the line end and the closing zero make 36.
    char line[48];
    for (const SCPS_BASE_RIPINFO& fix : fixes) {
        std::snprintf(line, sizeof(line), "%d %d %u\n", fix.x, fix.y, static_cast<unsigned>(fix.heading));
        text += line;
    }
    return {text.begin(), text.end()};
}

// What a route that ends short of the destination is.
std::string Shortfall(const PlannedRoute& route, tagPOINT to) {
    return "the destination " + PointText(to) + " cannot be reached: the route of " + Metres(route.metres) +
           " ends " + Metres(route.metresShort) + " short of it, at " + PointText(route.end);
}

void WriteTrack(const std::string& path, const std::vector<SCPS_BASE_RIPINFO>& fixes) {
    // Cleared so that the message cannot name an older error; if the write fails without setting
    // errno, EIO is reported instead.
    errno = 0;
    if (!ReplaceWholeFile(path, TrackText(fixes))) {
        // Copied at once, since building the message may change errno.
        const int error = errno;
        throw DriveError("cannot write " + path + ": " + std::strerror(error != 0 ? error : EIO));
    }
}

// The keys, the math tables and the file cache must be set up before PlanRoute opens the map. The
// output is touched last, so a failure in any earlier step leaves the old file in place.
void Run(const drivetrack_tool::Options& options) {
    if (!LoadMapKeyFile(options.keyFile.c_str())) {
        throw DriveError("cannot read the map keys from " + options.keyFile);
    }
    MMathInit();
    MFileSystemInit(kFileCacheBytes);
    const PlannedRoute route = drivetrack_tool::PlanRoute(options.mapFolder, options.from, options.to);
    if (!route.ReachesDestination() && !options.acceptShort) {
        throw DriveError(Shortfall(route, options.to) + " (--accept-short writes it anyway)");
    }
    const std::vector<SCPS_BASE_RIPINFO> fixes =
        drivetrack_tool::DriveAtRoadSpeeds(route.track, route.layers);
    WriteTrack(options.out, fixes);
    // n fixes span n - 1 intervals: 121 fixes take 120 * 0.5 = 60 s. PlanRoute refuses a track
    // without records, so there is at least one fix and the subtraction does not wrap.
    std::printf("%zu fixes written to %s: %s in %.0f s\n", fixes.size(), options.out.c_str(),
                Metres(route.metres).c_str(), (fixes.size() - 1) * drivetrack_tool::kFixSeconds);
    // Reached only with --accept-short; the file is already written and the exit status stays 0.
    if (!route.ReachesDestination()) {
        std::fprintf(stderr, "drivetrack: %s\n", Shortfall(route, options.to).c_str());
    }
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
        // UsageError and DriveError both derive from std::runtime_error, so the one handler below
        // reports either with the same prefix and status.
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drivetrack: %s\n", e.what());
        return 1;
    }
}
