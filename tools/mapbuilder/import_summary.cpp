// Printing the summary of a written map.
#include "tools/mapbuilder/import_summary.h"

#include <cstdint>
#include <cstdio>

namespace mapbuilder_tool {
namespace {

// uint64_t is unsigned long on some platforms and unsigned long long on others; the cast gives
// printf the exact type that %llu requires.
unsigned long long Count(uint64_t count) {
    return static_cast<unsigned long long>(count);
}

}  // namespace

// The node count comes from layout and the other counts from scene, so layout must be the one
// returned when this same scene was written.
void PrintMapSummary(const std::string& folder, const fixtures::MapScene& scene,
                     const fixtures::MapLayout& layout) {
    std::printf("%s: %zu points of interest, %zu roads, %zu polygons, %u nodes\n", folder.c_str(),
                scene.pois.size(), scene.roads.size(), scene.polygons.size(), layout.nodeCount);
}

void PrintImportSummary(const fixtures::OsmMap& map) {
    const fixtures::OsmImportSummary& summary = map.summary;
    std::printf(
        "imported %llu OpenStreetMap nodes: %llu roads, %llu restricted road sequences, %llu points of "
        "interest, %llu polygons, %llu towns\n",
        Count(summary.nodes), Count(summary.roads), Count(summary.restrictions), Count(summary.pois),
        Count(summary.polygons), Count(summary.towns));
    // Relations and the road sequences made from them are counted separately, so the line prints
    // both numbers.
    const fixtures::osm::RestrictionCounts& counts = map.restrictionCounts;
    std::printf(
        "%u turn restrictions: %u used as %zu restricted road sequences, %u sequences of more than five "
        "roads left out\n",
        counts.relations, counts.used, map.restrictions.turns.size(), counts.tooLong);
    // An import that left nothing out has an empty list and prints no line here.
    for (const fixtures::OsmLeftOut& leftOut : summary.leftOut) {
        std::printf("left out: %llu %s\n", Count(leftOut.count), leftOut.reason.c_str());
    }
}

}  // namespace mapbuilder_tool
