/*
 * Turns the argument words into checked options and holds the usage text. ParseArguments walks the
 * words once from left to right and passes each point to ParsePoint, which has ParseInteger read
 * its two halves. Whatever does not fit leaves as a UsageError, and the required options are
 * checked only after the walk, so a malformed word is reported before a missing option. Paths are
 * taken as they stand, without looking at the disk.
 */
#include "tools/drivetrack/command_line.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace drivetrack_tool {

const char* const kUsage =
    "usage: drivetrack --map FOLDER --key-file FILE --from X,Y --to X,Y --out FILE [--accept-short]\n"
    "Plans the route from --from to --to on the map folder as the application plans it (both points\n"
    "snapped onto their roads, then the route search of route control), makes the route's\n"
    "simulation track and writes the fixes a car driving it would send every half second (the rate\n"
    "at which the desktop host replays them) into --out, one line per fix: \"x y heading\", x and y\n"
    "in map micro-degrees (longitude, latitude), the heading in degrees counter-clockwise from north.\n"
    "The car drives each road at a speed of its class (100 km/h on motorways down to 15 km/h in\n"
    "living streets), slows for bends and turns, pulls away from standing at the start and comes to\n"
    "a stand at the destination. When the destination cannot be reached, the route search ends the\n"
    "route at the reached node nearest to it: that is a failure, which says how far short the route\n"
    "ends, unless --accept-short is given (the track is then written and the shortfall reported).\n"
    "--key-file names the map's key file (three lines of 32 hexadecimal digits). The file is written\n"
    "beside its place and then moved there. Every failure is one line \"drivetrack: <what>\" with\n"
    "exit status 1.\n";

namespace {

// strtol skips leading blanks and takes a sign, so " 5" and "+5" pass, while "5x" stops at the x
// and is refused.
long ParseInteger(const std::string& text, const std::string& what) {
    if (text.empty()) {
        throw UsageError(what + " has no value");
    }
    // strtol sets errno on overflow but does not clear it, so an ERANGE left from before would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Where long has 64 bits, 3000000000 parses and the INT_MAX test refuses it; where it has 32,
    // ERANGE does. ParsePoint's casts to int32_t therefore lose nothing.
    if (*end != 0 || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        throw UsageError(what + " is not an integer: " + text);
    }
    return value;
}

tagPOINT ParsePoint(const std::string& text, const std::string& option) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) {
        throw UsageError(option + " takes X,Y, not " + text);
    }
    // Split at the first comma, "1,2,3" leaves "2,3" for Y, which ParseInteger refuses. X is read
    // first, so it is the one reported when both are bad.
    return {static_cast<int32_t>(ParseInteger(text.substr(0, comma), option + " X")),
            static_cast<int32_t>(ParseInteger(text.substr(comma + 1), option + " Y"))};
}

void RequireGiven(bool given, const char* option) {
    if (!given) {
        throw UsageError(std::string("no ") + option + " given");
    }
}

}  // namespace

Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    // 0,0 is a point that may be given, so the value alone cannot tell whether the option was
    // there.
    bool fromGiven = false;
    bool toGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help") {
            options.help = true;
            return options;
        }
        if (name == "--accept-short") {
            options.acceptShort = true;
            continue;
        }
        // The options without a value are dealt with above, so a last word fails here before its
        // name is looked up: a closing "--foo" is said to need a value, "--foo x" to be unknown.
        if (i + 1 == args.size()) {
            throw UsageError(name.rfind("--", 0) == 0 ? name + " needs a value" : "unexpected word " + name);
        }
        const std::string& value = args[++i];
        if (name == "--map") {
            options.mapFolder = value;
        } else if (name == "--key-file") {
            options.keyFile = value;
        } else if (name == "--from") {
            options.from = ParsePoint(value, name);
            fromGiven = true;
        } else if (name == "--to") {
            options.to = ParsePoint(value, name);
            toGiven = true;
        } else if (name == "--out") {
            options.out = value;
        } else {
            throw UsageError("unknown option " + name);
        }
    }
    RequireGiven(!options.mapFolder.empty(), "--map");
    RequireGiven(!options.keyFile.empty(), "--key-file");
    RequireGiven(fromGiven, "--from");
    RequireGiven(toGiven, "--to");
    RequireGiven(!options.out.empty(), "--out");
    return options;
}

}  // namespace drivetrack_tool
