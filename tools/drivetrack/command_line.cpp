#include "tools/drivetrack/command_line.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace drivetrack_tool {

const char* const kUsage =
    "usage: drivetrack --map FOLDER --key-file FILE --from X,Y --to X,Y --out FILE [--spacing METRES]\n"
    "Plans the route from --from to --to on the map folder as the application plans it (both points\n"
    "snapped onto their roads, then the route search of route control), makes the route's\n"
    "simulation track and writes the fixes a car driving it would send into --out, one line per\n"
    "fix: \"x y heading\", x and y in map micro-degrees (longitude, latitude), the heading in\n"
    "degrees counter-clockwise from north. The fixes lie one every --spacing metres along the\n"
    "route (default 15, from 1 to 1000), the last at the destination. --key-file names the map's key file (three lines of 32 hexadecimal\n"
    "digits). The file is written beside its place and then moved there. Every failure is one line\n"
    "\"drivetrack: <what>\" with exit status 1.\n";

namespace {

long ParseInteger(const std::string& text, const std::string& what) {
    if (text.empty()) {
        throw UsageError(what + " has no value");
    }
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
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
    return {static_cast<int32_t>(ParseInteger(text.substr(0, comma), option + " X")),
            static_cast<int32_t>(ParseInteger(text.substr(comma + 1), option + " Y"))};
}

double ParseSpacing(const std::string& text) {
    char* end = nullptr;
    const double metres = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != 0 || !std::isfinite(metres) || metres < kMinSpacingMetres ||
        metres > kMaxSpacingMetres) {
        throw UsageError("--spacing takes metres from 1 to 1000, not " + text);
    }
    return metres;
}

void RequireGiven(bool given, const char* option) {
    if (!given) {
        throw UsageError(std::string("no ") + option + " given");
    }
}

}  // namespace

Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    bool fromGiven = false;
    bool toGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help") {
            options.help = true;
            return options;
        }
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
        } else if (name == "--spacing") {
            options.spacingMetres = ParseSpacing(value);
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
