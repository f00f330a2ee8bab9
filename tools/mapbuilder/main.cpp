// mapbuilder: writes a complete map folder from a scene description file (format in --help),
// from a generated street grid or from an OpenStreetMap extract.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_builder_scene_text.h"
#include "mapbuilder/osm_import.h"
#include "tests/fixtures/map_generator.h"

namespace {

constexpr const char kUsage[] = R"(Usage:
  mapbuilder [--prefix PREFIX] SCENE_FILE OUT_FOLDER
  mapbuilder [--prefix PREFIX] --grid ROADS [--segments N] [--pois N] [--polygons N]
             [--spacing MICRODEGREES] [--seed N] OUT_FOLDER
  mapbuilder [--prefix PREFIX] --osm FILE [--offset DX,DY] --out OUT_FOLDER
  mapbuilder --help

Writes the map files PREFIX + "SSC.*" into OUT_FOLDER (created when missing; --out FOLDER may
stand for the folder argument of every form). With --grid the map is a generated square street
grid of exactly ROADS roads; --segments cuts every street between two crossings into N roads.
With --osm the map is imported from an OpenStreetMap extract (.osm.pbf, .osm, .osm.bz2, ...):
drivable roads, restrictions, points of interest, landuse and water, places. Map coordinates are
non-negative micro-degrees: --offset moves the whole extract by DX,DY micro-degrees first (a
longitude shift keeps every distance), as data west of Greenwich or south of the equator needs.
Keyword tries of the named points of interest and roads are written too. The header is
encrypted with the test keys.

)";

struct Options {
    std::string prefix;
    std::string sceneFile;
    std::string folder;
    std::string osmFile;
    fixtures::OsmImportOptions osm;
    bool grid = false;
    fixtures::GridMapParams gridParams;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "mapbuilder: %s\n%s", problem.c_str(), kUsage);
    std::exit(2);
}

uint32_t Count(const std::string& text) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value > 0xFFFFFFFFul) {
        Usage("not a count: " + text);
    }
    return static_cast<uint32_t>(value);
}

int32_t SignedMicroDegrees(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
        Usage("not an offset in micro-degrees: " + text);
    }
    return static_cast<int32_t>(value);
}

tagPOINT Offset(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        Usage("--offset takes DX,DY");
    }
    return {SignedMicroDegrees(text.substr(0, comma)), SignedMicroDegrees(text.substr(comma + 1))};
}

// Applies the option args[i] (and its value) and returns the index of the last word used.
std::size_t ApplyOption(const std::vector<std::string>& args, std::size_t i, Options& options) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) {
        Usage(name + " needs a value");
    }
    const std::string& value = args[i + 1];
    fixtures::GridMapParams& grid = options.gridParams;
    if (name == "--prefix") {
        options.prefix = value;
    } else if (name == "--grid") {
        options.grid = true;
        grid.roads = Count(value);
    } else if (name == "--segments") {
        grid.segmentsPerEdge = Count(value);
    } else if (name == "--pois") {
        grid.pois = Count(value);
    } else if (name == "--polygons") {
        grid.polygons = Count(value);
    } else if (name == "--spacing") {
        grid.spacing = static_cast<int32_t>(Count(value));
    } else if (name == "--seed") {
        grid.seed = Count(value);
    } else if (name == "--osm") {
        options.osmFile = value;
    } else if (name == "--offset") {
        options.osm.offset = Offset(value);
    } else if (name == "--out") {
        options.folder = value;
    } else {
        Usage("unknown option " + name);
    }
    return i + 1;
}

Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::printf("%s%s", kUsage, fixtures::kMapSceneTextFormat);
            std::exit(0);
        }
        if (args[i].rfind("--", 0) == 0) {
            i = ApplyOption(args, i, options);
        } else {
            positional.push_back(args[i]);
        }
    }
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
    options.folder = positional.back();
    if (!generated) {
        options.sceneFile = positional.front();
    }
    return options;
}

void PrintSummary(const std::string& folder, const fixtures::MapScene& scene,
                  const fixtures::MapLayout& layout) {
    std::printf("%s: %zu points of interest, %zu roads, %zu polygons, %u nodes\n", folder.c_str(),
                scene.pois.size(), scene.roads.size(), scene.polygons.size(), layout.nodeCount);
}

// The keyword tries of the named points of interest and roads, so the folder can be searched.
void WriteSearchTries(const Options& options, const fixtures::MapScene& scene,
                      const fixtures::MapLayout& layout) {
    fixtures::WriteKeywordTries(options.folder, options.prefix,
                                fixtures::KeywordTriesFromScene(scene, layout));
}

// The extract's map with its turn restrictions.
void WriteOsmMap(const Options& options) {
    const fixtures::OsmMap map = fixtures::ImportOsmFile(options.osmFile, options.osm);
    const fixtures::MapLayout layout = fixtures::WriteOsmMapFolder(map, options.folder, options.prefix);
    WriteSearchTries(options, map.scene, layout);
    PrintSummary(options.folder, map.scene, layout);
    const fixtures::osm::RestrictionCounts& counts = map.restrictionCounts;
    std::printf(
        "%u turn restrictions: %u used as %zu restricted road sequences, %u sequences of more than five "
        "roads left out\n",
        counts.relations, counts.used, map.restrictions.turns.size(), counts.tooLong);
}

void WriteSceneMap(const Options& options) {
    const fixtures::MapScene scene = options.grid ? fixtures::GenerateGridMap(options.gridParams)
                                                  : fixtures::ReadMapSceneFile(options.sceneFile);
    fixtures::MapWriteOptions write;
    write.prefix = options.prefix;
    const fixtures::MapLayout layout = fixtures::WriteMapFolder(scene, options.folder, write);
    WriteSearchTries(options, scene, layout);
    PrintSummary(options.folder, scene, layout);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    try {
        if (options.osmFile.empty()) {
            WriteSceneMap(options);
        } else {
            WriteOsmMap(options);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mapbuilder: %s\n", e.what());
        return 1;
    }
    return 0;
}
