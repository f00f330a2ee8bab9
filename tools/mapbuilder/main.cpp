// mapbuilder: writes a complete map folder from a scene description file (format in --help),
// from a generated street grid or from an OpenStreetMap extract, encrypted with a fresh key set
// (or a given one) that goes to the key file. Every failure is one line "mapbuilder: <what>" with
// exit status 1, and no half-written folder is left as a map.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_builder_scene_text.h"
#include "mapbuilder/map_folder_commit.h"
#include "mapbuilder/map_generator.h"
#include "mapbuilder/map_key_file_reader.h"
#include "mapbuilder/map_key_set.h"
#include "mapbuilder/osm_import.h"
#include "tools/mapbuilder/command_line.h"
#include "tools/mapbuilder/import_summary.h"
#include "tools/mapbuilder/progress_line.h"

namespace {

using mapbuilder_tool::Options;
using mapbuilder_tool::ProgressLine;

// The message of a failure as one line.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// Fails with "cannot read PATH: why" unless the file can be opened for reading.
void CheckReadable(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw std::runtime_error("cannot read " + path + ": it is a folder");
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    }
    std::fclose(file);
}

// The key set of the map: the given one, or a fresh one.
fixtures::MapKeySet MapKeys(const Options& options) {
    if (options.givenKeys.empty()) {
        return fixtures::FreshMapKeySet();
    }
    CheckReadable(options.givenKeys);
    return fixtures::ReadMapKeyFile(options.givenKeys);
}

// Writes the map folder through write, aside and then into place with its key file, so that a
// map that fails to be written leaves the previous map and the key file that opens it.
void WriteFolder(const Options& options, const fixtures::MapKeySet& keys,
                 const std::function<void(const std::string& staging)>& write) {
    try {
        fixtures::CommitMapFolder(options.folder, options.keyFile, keys, write);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(std::string("the map cannot be stored: ") + e.what());
    }
}

// The keyword tries of the named points of interest and roads, so the folder can be searched.
void WriteSearchTries(const std::string& folder, const Options& options, const fixtures::MapScene& scene,
                      const fixtures::MapLayout& layout) {
    fixtures::WriteKeywordTries(folder, options.prefix, fixtures::KeywordTriesFromScene(scene, layout));
}

fixtures::OsmMap ImportOsm(const Options& options, ProgressLine& progress) {
    CheckReadable(options.osmFile);
    fixtures::OsmImportOptions importOptions;
    importOptions.offset = options.offset;
    importOptions.progress = [&progress](const char* phase, int percent) { progress.Show(phase, percent); };
    try {
        return fixtures::ImportOsmFile(options.osmFile, importOptions);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(options.osmFile + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(options.osmFile + " is not OpenStreetMap data: " + e.what());
    }
}

// The extract's map with its turn restrictions.
void WriteOsmMap(const Options& options, const fixtures::MapKeySet& keys, ProgressLine& progress) {
    const fixtures::OsmMap map = ImportOsm(options, progress);
    fixtures::MapLayout layout;
    WriteFolder(options, keys, [&](const std::string& staging) {
        progress.Show("writing", 0);
        layout = fixtures::WriteOsmMapFolder(map, staging, keys, options.prefix);
        WriteSearchTries(staging, options, map.scene, layout);
        progress.Show("writing", 100);
    });
    progress.End();
    mapbuilder_tool::PrintMapSummary(options.folder, map.scene, layout);
    mapbuilder_tool::PrintImportSummary(map);
}

fixtures::MapScene ReadScene(const Options& options) {
    if (options.grid) {
        return fixtures::GenerateGridMap(options.gridParams);
    }
    CheckReadable(options.sceneFile);
    try {
        return fixtures::ReadMapSceneFile(options.sceneFile);
    } catch (const std::exception& e) {
        throw std::runtime_error(options.sceneFile + ": " + e.what());
    }
}

void WriteSceneMap(const Options& options, const fixtures::MapKeySet& keys) {
    const fixtures::MapScene scene = ReadScene(options);
    fixtures::MapLayout layout;
    WriteFolder(options, keys, [&](const std::string& staging) {
        fixtures::MapWriteOptions write;
        write.prefix = options.prefix;
        layout = fixtures::WriteMapFolder(scene, staging, keys, write);
        WriteSearchTries(staging, options, scene, layout);
    });
    mapbuilder_tool::PrintMapSummary(options.folder, scene, layout);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = mapbuilder_tool::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    ProgressLine progress(options.quiet);
    try {
        // A run of an earlier build into the folder that was stopped half-way is finished or undone
        // first, even when this one fails before its own map is written.
        fixtures::RecoverMapFolder(options.folder);
        const fixtures::MapKeySet keys = MapKeys(options);
        if (options.osmFile.empty()) {
            WriteSceneMap(options, keys);
        } else {
            WriteOsmMap(options, keys, progress);
        }
    } catch (const std::exception& e) {
        progress.End();
        std::fprintf(stderr, "mapbuilder: %s\n", OneLine(e.what()).c_str());
        return 1;
    }
    return 0;
}
