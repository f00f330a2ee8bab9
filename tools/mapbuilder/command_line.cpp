// Reading the mapbuilder command line.
#include "tools/mapbuilder/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "mapbuilder/map_builder_scene_text.h"

namespace mapbuilder_tool {
namespace {

// --help prints this text followed by fixtures::kMapSceneTextFormat, which supplies the "format
// below" promised for SCENE_FILE; a usage error prints this text alone. The option names here are
// repeated as string comparisons in ParseArguments, ApplyOption and ApplyGridOption, so a new or
// renamed option has to change in both places.
constexpr const char kUsage[] = R"(Usage:
  mapbuilder KEYS [--prefix PREFIX] [--quiet] SCENE_FILE OUT_FOLDER
  mapbuilder KEYS [--prefix PREFIX] [--quiet] --grid ROADS [--segments N] [--pois N] [--polygons N]
             [--spacing MICRODEGREES] [--seed N] OUT_FOLDER
  mapbuilder KEYS [--prefix PREFIX] [--quiet] --osm FILE [--offset DX,DY] --out OUT_FOLDER
  mapbuilder --help
where KEYS is --key-file FILE, --keys-from FILE or both.

Writes a map folder: the map files PREFIX + "SSC.*" in OUT_FOLDER. The folder is written aside
and takes OUT_FOLDER's place only when complete; a previous map folder there is replaced, a
folder that holds anything but map files is left alone. Keyword tries of the named points of
interest and roads are written too, so the map can be searched. The header is encrypted with a
fresh key set drawn from the system's random source for each map, or with the key set of
--keys-from. A summary of what was written goes to standard output; errors are one line
"mapbuilder: ..." on standard error with exit status 1 (2 for a bad command line).

Options:
  SCENE_FILE          a scene description (format below)
  --out OUT_FOLDER    the folder to write; may stand for the folder argument of every form
  --prefix PREFIX     text put before every file name (default none)
  --grid ROADS        a generated square street grid of exactly ROADS roads (at most 1,000,000)
  --segments N        cuts every grid street between two crossings into N roads (default 1;
                      at most 1,000, and each at least 2 micro-degrees long)
  --pois N            N points of interest scattered over the grid (default 0, at most 1,000,000)
  --polygons N        N small polygons scattered over the grid (default 0, at most 1,000,000)
  --spacing MICRODEGREES
                      distance between grid crossings, 1 to 60,000 (default 2,000)
  --seed N            seed of the grid's scattered elements (default 1)
  --osm FILE          imports an OpenStreetMap extract (.osm.pbf, .osm, .osm.bz2, .osm.gz, ...):
                      drivable roads, turn restrictions, points of interest, landuse, water,
                      buildings, places; the summary counts what was left out and why
  --offset DX,DY      moves the whole extract by DX,DY micro-degrees first: map coordinates are
                      non-negative micro-degrees, so data west of Greenwich or south of the
                      equator needs one (a longitude shift keeps every distance)
  --quiet             no progress line on standard error during an import
  --key-file FILE     writes the key set the header is encrypted with into FILE (readable by its
                      owner only), for the library's NAVCORE_MAP_KEY_FILE setting; it is written
                      with the map, so a map that fails leaves the previous key file
  --keys-from FILE    encrypts with the key set of the key file FILE (as --key-file writes it)
                      instead of a fresh one, e.g. to keep the keys of an earlier map
  --help              this text (-h too)

)";

// Does not return, so the helpers below call it in place of an error result, and the code after
// such a call runs only with an accepted value.
[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "mapbuilder: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

// Reads a whole unsigned 32-bit decimal number. strtoul accepts a minus sign and wraps the value,
// so "-1" would turn into a huge count without the test of the first character. *end must be the
// terminator, which refuses "12x"; empty text also ends on the terminator and needs its own test.
uint32_t Count(const std::string& text) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || text[0] == '-' || *end != '\0' || value > 0xFFFFFFFFul) {
        Usage("not a count: " + text);
    }
    return static_cast<uint32_t>(value);
}

// The signed counterpart of Count: a leading minus is allowed, while empty text and trailing
// characters are refused.
int32_t SignedMicroDegrees(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
        Usage("not an offset in micro-degrees: " + text);
    }
    return static_cast<int32_t>(value);
}

// Splits at the first comma: "-100,250" gives {-100, 250}. With "1,2,3" the second half is "2,3",
// which SignedMicroDegrees refuses because the conversion stops at the comma; "5," fails there
// too, on its empty half.
tagPOINT Offset(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        Usage("--offset takes DX,DY");
    }
    return {SignedMicroDegrees(text.substr(0, comma)), SignedMicroDegrees(text.substr(comma + 1))};
}

// The last stop for an option name, so a name that matches nothing here is reported as unknown.
// Only --grid selects the generated form; the other options just fill gridParams, which lets them
// stand before or after --grid.
void ApplyGridOption(const std::string& name, const std::string& value, Options& options) {
    fixtures::GridMapParams& grid = options.gridParams;
    if (name == "--grid") {
        options.grid = true;
        grid.roads = Count(value);
    } else if (name == "--segments") {
        grid.segmentsPerEdge = Count(value);
    } else if (name == "--pois") {
        grid.pois = Count(value);
    } else if (name == "--polygons") {
        grid.polygons = Count(value);
    } else if (name == "--spacing") {
        const uint32_t spacing = Count(value);
        // Count may return more than an int32_t holds. Clamping keeps such a spacing positive for
        // the later range check: 3,000,000,000 becomes 2,147,483,647 instead of a negative number.
        grid.spacing = spacing > INT32_MAX ? INT32_MAX : static_cast<int32_t>(spacing);
    } else if (name == "--seed") {
        grid.seed = Count(value);
    } else {
        Usage("unknown option " + name);
    }
}

// Applies the option args[i] and its value args[i + 1].
void ApplyOption(const std::vector<std::string>& args, std::size_t i, Options& options) {
    const std::string& name = args[i];
    // Checked before the name is looked at, since args[i + 1] does not exist for the last word. An
    // unknown option at the very end is therefore reported as needing a value.
    if (i + 1 >= args.size()) {
        Usage(name + " needs a value");
    }
    const std::string& value = args[i + 1];
    if (name == "--prefix") {
        options.prefix = value;
    } else if (name == "--osm") {
        options.osmFile = value;
    } else if (name == "--offset") {
        options.offset = Offset(value);
    } else if (name == "--out") {
        options.folder = value;
    } else if (name == "--key-file") {
        options.keyFile = value;
    } else if (name == "--keys-from") {
        options.givenKeys = value;
    } else {
        ApplyGridOption(name, value, options);
    }
}

// Puts the folder and the scene file in place and checks that the forms are not mixed.
void ApplyPositional(std::vector<std::string> positional, Options& options) {
    // The --out folder goes to the end, where a positional folder would stand, so both spellings
    // pass through the same checks: "scene.txt --out maps" becomes {"scene.txt", "maps"}. Giving a
    // folder both ways makes one word too many and fails the count below.
    if (!options.folder.empty()) {
        positional.push_back(options.folder);
    }
    const bool generated = options.grid || !options.osmFile.empty();
    if (options.grid && !options.osmFile.empty()) {
        Usage("--grid and --osm exclude each other");
    }
    if (positional.size() != (generated ? 1u : 2u)) {
        Usage(generated ? "--grid and --osm take one folder" : "expected a scene file and a folder");
    }
    // The count check above guarantees that back() and front() exist. In the scene form they are
    // two different words, the scene file first and the folder last.
    options.folder = positional.back();
    if (!generated) {
        options.sceneFile = positional.front();
    }
}

}  // namespace

// Collects the words in one pass and leaves the checks that need the whole command line until
// after the loop. Words are handled in order, so a bad option that stands before --help ends the
// program with 2 before the help is reached.
Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::printf("%s%s", kUsage, fixtures::kMapSceneTextFormat);
            std::exit(0);
        }
        // --quiet takes no value, so it must be caught before the branch for "--" words, which
        // would swallow the next word.
        if (args[i] == "--quiet") {
            options.quiet = true;
        } else if (args[i].rfind("--", 0) == 0) {
            // Passes the option's index, then steps over its value; the loop's own ++i moves on to
            // the next word. With the option at 3, ApplyOption reads words 3 and 4 and the loop
            // continues at 5.
            ApplyOption(args, i++, options);
        } else {
            positional.push_back(args[i]);
        }
    }
    ApplyPositional(std::move(positional), options);
    // Runs after the loop because the grid options may come in any order. The exception has to be
    // turned into a usage error here: main calls ParseArguments outside its try block, so one that
    // escaped would terminate the program.
    if (options.grid) {
        try {
            fixtures::CheckGridMapParams(options.gridParams);
        } catch (const std::invalid_argument& e) {
            Usage(e.what());
        }
    }
    // With --keys-from the key set already exists in a file, so --key-file is optional then.
    if (options.keyFile.empty() && options.givenKeys.empty()) {
        Usage("no --key-file or --keys-from: the map's fresh key set would be lost");
    }
    return options;
}

}  // namespace mapbuilder_tool
