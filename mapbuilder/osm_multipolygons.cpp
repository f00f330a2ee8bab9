// Joining the outer member ways of a multipolygon into closed rings.
#include "mapbuilder/osm_multipolygons.h"

#include <algorithm>
#include <list>

namespace fixtures {
namespace osm {
namespace {

using NodeChain = std::vector<int64_t>;

// Appends the first piece that continues chain at its end (turned round when needed) and removes
// it from pieces; false when none does.
bool Extend(NodeChain& chain, std::list<NodeChain>& pieces) {
    for (auto it = pieces.begin(); it != pieces.end(); ++it) {
        if (it->front() == chain.back()) {
            chain.insert(chain.end(), it->begin() + 1, it->end());
        } else if (it->back() == chain.back()) {
            chain.insert(chain.end(), it->rbegin() + 1, it->rend());
        } else {
            continue;
        }
        pieces.erase(it);
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::vector<int64_t>> OuterRings(const Extract& extract, const Relation& relation,
                                             OsmImportSummary& summary) {
    std::list<NodeChain> pieces;
    for (const RelationMember& member : relation.members) {
        if (member.type != 'w') {
            continue;
        }
        if (member.role == "inner") {
            summary.LeaveOut("inner ways of multipolygons (the map's polygons have no holes)");
            continue;
        }
        auto it = extract.wayNodes.find(member.ref);
        if (it == extract.wayNodes.end() || it->second.size() < 2) {
            summary.LeaveOut("multipolygon member ways missing from the extract");
            continue;
        }
        pieces.push_back(it->second);
    }
    std::vector<std::vector<int64_t>> rings;
    while (!pieces.empty()) {
        NodeChain ring = std::move(pieces.front());
        pieces.pop_front();
        while (ring.front() != ring.back() && Extend(ring, pieces)) {
        }
        if (ring.front() == ring.back()) {
            rings.push_back(std::move(ring));
        } else {
            summary.LeaveOut("multipolygon outer rings that do not close");
        }
    }
    return rings;
}

}  // namespace osm
}  // namespace fixtures
