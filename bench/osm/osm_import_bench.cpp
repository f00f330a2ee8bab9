// The OpenStreetMap import on the two real extracts, in seconds per million OpenStreetMap nodes:
// the import into a map scene, the import with every map file built (in memory, no disk), and
// the floor, libosmium alone reading the same file into a handler that only counts nodes, ways
// and relations.
#include <benchmark/benchmark.h>

#include <osmium/handler.hpp>
#include <osmium/io/any_input.hpp>
#include <osmium/visitor.hpp>

#include <cstdint>
#include <string>

#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_restrictions_writer.h"
#include "mapbuilder/osm_import.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/shared_data.h"

namespace {

struct Extract {
    const char* file;
    tagPOINT offset;  // West Oakland lies west of Greenwich
};

const Extract kExtracts[] = {
    {"osm/liechtenstein-2013-08-03.osm.pbf", {0, 0}},
    {"osm/West-Oakland.osm.bz2", {180000000, 0}},
};

// What libosmium reads of an extract, and nothing else.
struct ElementCounter : osmium::handler::Handler {
    uint64_t nodes = 0;
    uint64_t ways = 0;
    uint64_t relations = 0;

    void node(const osmium::Node&) { ++nodes; }
    void way(const osmium::Way&) { ++ways; }
    void relation(const osmium::Relation&) { ++relations; }
};

ElementCounter CountElements(const std::string& path) {
    ElementCounter counter;
    osmium::io::Reader reader(path, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way |
                                        osmium::osm_entity_bits::relation);
    osmium::apply(reader, counter);
    reader.close();
    return counter;
}

// The extract of the benchmark's argument, or "" (and the benchmark skipped) without shared data.
std::string ExtractPath(benchmark::State& state) {
    const Extract& extract = kExtracts[state.range(0)];
    if (!fixtures::SharedDataPresent(extract.file)) {
        state.SkipWithError("no shared data");
        return "";
    }
    return fixtures::SharedData(extract.file);
}

// Seconds per iteration over the extract's nodes in millions, and the counts themselves.
void ReportPerMillionNodes(benchmark::State& state, const ElementCounter& counts) {
    using benchmark::Counter;
    state.counters["s_per_Mnodes"] = Counter(static_cast<double>(counts.nodes) / 1e6,
                                             Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["nodes"] = static_cast<double>(counts.nodes);
    state.counters["ways"] = static_cast<double>(counts.ways);
    state.counters["relations"] = static_cast<double>(counts.relations);
    state.SetLabel(kExtracts[state.range(0)].file);
}

fixtures::OsmMap Import(benchmark::State& state, const std::string& path) {
    fixtures::OsmImportOptions options;
    options.offset = kExtracts[state.range(0)].offset;
    return fixtures::ImportOsmFile(path, options);
}

void BM_LibosmiumReadOnly(benchmark::State& state) {
    const std::string path = ExtractPath(state);
    if (path.empty()) {
        return;
    }
    ElementCounter counts;
    for (auto _ : state) {
        counts = CountElements(path);
        benchmark::DoNotOptimize(counts.nodes);
    }
    ReportPerMillionNodes(state, counts);
}

void BM_ImportScene(benchmark::State& state) {
    const std::string path = ExtractPath(state);
    if (path.empty()) {
        return;
    }
    for (auto _ : state) {
        const fixtures::OsmMap map = Import(state, path);
        benchmark::DoNotOptimize(map.scene.roads.data());
    }
    ReportPerMillionNodes(state, CountElements(path));
}

void BM_ImportAndBuildFiles(benchmark::State& state) {
    const std::string path = ExtractPath(state);
    if (path.empty()) {
        return;
    }
    for (auto _ : state) {
        const fixtures::OsmMap map = Import(state, path);
        const fixtures::BuiltMap built = fixtures::BuildMap(map.scene, fixtures::kMapTestKeys);
        const fixtures::MapFiles restrictions = fixtures::BuildRestrictionFiles(map.restrictions);
        benchmark::DoNotOptimize(built.files.size() + restrictions.size());
    }
    ReportPerMillionNodes(state, CountElements(path));
}

// Argument 0 Liechtenstein, 1 West Oakland. Wall time: libosmium reads and decodes on threads of its
// own.
BENCHMARK(BM_LibosmiumReadOnly)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportScene)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportAndBuildFiles)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
