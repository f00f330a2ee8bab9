#pragma once
// The outer rings of OpenStreetMap multipolygon relations, joined from their member ways. The map
// stores polygons without holes, so inner rings are counted and left out.
#include <cstdint>
#include <vector>

#include "mapbuilder/osm_extract.h"
#include "mapbuilder/osm_import_summary.h"

namespace fixtures {
namespace osm {

// Each closed outer ring as node ids, first node repeated at the end. Counts in summary the inner
// ways, the member ways missing from the extract and the outer ways that close no ring.
std::vector<std::vector<int64_t>> OuterRings(const Extract& extract, const Relation& relation,
                                             OsmImportSummary& summary);

}  // namespace osm
}  // namespace fixtures
