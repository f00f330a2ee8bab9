// Tallying what an import leaves out.
#include "mapbuilder/osm_import_summary.h"

#include <algorithm>

namespace fixtures {

// Keeps one tally per reason, found by a linear search on the exact text, so two callers share a
// tally only when their wording matches to the letter.
void OsmImportSummary::LeaveOut(const std::string& reason, uint64_t count) {
    auto it = std::find_if(leftOut.begin(), leftOut.end(),
                           [&](const OsmLeftOut& entry) { return entry.reason == reason; });
    if (it == leftOut.end()) {
        leftOut.push_back({reason, count});
    } else {
        it->count += count;
    }
}

// Asking for an unknown reason adds no entry.
uint64_t OsmImportSummary::LeftOut(const std::string& reason) const {
    auto it = std::find_if(leftOut.begin(), leftOut.end(),
                           [&](const OsmLeftOut& entry) { return entry.reason == reason; });
    return it == leftOut.end() ? 0 : it->count;
}

}  // namespace fixtures
