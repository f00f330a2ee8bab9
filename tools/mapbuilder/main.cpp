// mapbuilder: writes a complete map folder from a scene description file (format in --help) or
// from a generated street grid.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "tests/fixtures/map_builder.h"
#include "tests/fixtures/map_builder_scene_text.h"
#include "tests/fixtures/map_generator.h"

namespace {

constexpr const char kUsage[] = R"(Usage:
  mapbuilder [--prefix PREFIX] SCENE_FILE OUT_FOLDER
  mapbuilder [--prefix PREFIX] --grid ROADS [--segments N] [--pois N] [--polygons N]
             [--spacing MICRODEGREES] [--seed N] OUT_FOLDER
  mapbuilder --help

Writes the map files PREFIX + "SSC.*" into OUT_FOLDER (created when missing). With --grid the
map is a generated square street grid of exactly ROADS roads; --segments cuts every street
between two crossings into N roads. The header is encrypted with the test keys.

)";

struct Options {
    std::string prefix;
    std::string sceneFile;
    std::string folder;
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
    if (positional.size() != (options.grid ? 1u : 2u)) {
        Usage(options.grid ? "--grid takes one folder" : "expected a scene file and a folder");
    }
    options.folder = positional.back();
    if (!options.grid) {
        options.sceneFile = positional.front();
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    try {
        const fixtures::MapScene scene = options.grid ? fixtures::GenerateGridMap(options.gridParams)
                                                      : fixtures::ReadMapSceneFile(options.sceneFile);
        fixtures::MapWriteOptions write;
        write.prefix = options.prefix;
        const fixtures::MapLayout layout = fixtures::WriteMapFolder(scene, options.folder, write);
        std::printf("%s: %zu points of interest, %zu roads, %zu polygons, %u nodes\n", options.folder.c_str(),
                    scene.pois.size(), scene.roads.size(), scene.polygons.size(), layout.nodeCount);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mapbuilder: %s\n", e.what());
        return 1;
    }
    return 0;
}
