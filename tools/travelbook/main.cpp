// travelbook: writes the travel book of a data root from the sights of an OpenStreetMap extract.
// --help prints the usage (exit 0); a bad command line prints "travelbook: <what>" and the usage
// (exit 2); an extract that cannot be read or a file that cannot be written prints
// "travelbook: <what>" (exit 1).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "mapbuilder/osm_import.h"
#include "tools/travelbook/sights.h"

namespace {

constexpr const char* kUsage =
    "usage: travelbook --osm EXTRACT --out FOLDER\n"
    "Writes FOLDER/travelbook.tlb (a line naming the columns, then the entries: the named tourism\n"
    "nodes of the extract that are attractions, museums, castles or viewpoints, in the map's city)\n"
    "and FOLDER/TravelBookPOI.tlb (a short Chinese description of each, made from its tags). Prints\n"
    "the number of entries.\n";

int UsageError(const std::string& what) {
    std::fprintf(stderr, "travelbook: %s\n%s", what.c_str(), kUsage);
    return 2;
}

// Writes the bytes beside the path, then moves them there.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path staged = path.string() + ".new";
    {
        std::ofstream out(staged, std::ios::binary | std::ios::trunc);
        if (!(out << bytes) || !out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(staged, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    std::string osm;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if ((arg == "--osm" || arg == "--out") && i + 1 < argc) {
            (arg == "--osm" ? osm : out) = argv[++i];
        } else {
            return UsageError("unknown argument " + arg);
        }
    }
    if (osm.empty() || out.empty()) {
        return UsageError(osm.empty() ? "no --osm extract given" : "no --out folder given");
    }
    std::vector<travelbook::Sight> sights;
    try {
        const fixtures::OsmMap map = fixtures::ImportOsmFile(osm);
        if (map.scene.cities.empty()) {
            std::fprintf(stderr, "travelbook: %s names no city\n", osm.c_str());
            return 1;
        }
        sights = travelbook::SightsOf(fixtures::osm::ReadExtract(osm, {0, 0}), map.scene.cities.front());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "travelbook: %s\n", error.what());
        return 1;
    }
    // Line 0 names the columns: it has no description, and its city is no city of the map, so
    // it gives no entry.
    std::vector<std::u16string> lines = {fixtures::TravelBookLine(travelbook::ColumnNames())};
    std::vector<fixtures::TravelBookDescription> descriptions;
    for (const travelbook::Sight& sight : sights) {
        lines.push_back(fixtures::TravelBookLine(sight.entry));
        descriptions.push_back({sight.description, std::nullopt});
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    const std::filesystem::path folder(out);
    if (!WriteFile(folder / "travelbook.tlb", fixtures::BuildTravelBookList(lines)) ||
        !WriteFile(folder / "TravelBookPOI.tlb", fixtures::BuildTravelBookDescriptions(descriptions))) {
        std::fprintf(stderr, "travelbook: cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %zu sights\n", out.c_str(), sights.size());
    return 0;
}
