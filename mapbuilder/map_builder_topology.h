#pragma once
// SSC.rtb: the road topology. Every routable road links the nodes at its first and last point;
// nodes with exactly two links and no shortcut are packed 28-byte records after the node table's
// nodes; links into a chain of two-link nodes that can be driven through carry a shortcut to the
// chain's far end, or to the node where the road level changes.
#include <cstdint>
#include <string>
#include <vector>

#include "mapbuilder/map_builder.h"

namespace fixtures {
namespace map_build {

// The file for the scene's roads (roadIds: the object id of each road). Fills the layout's road
// ends and nodes.
std::string TopologyFile(const MapScene& scene, const std::vector<uint32_t>& roadIds, MapLayout& layout);

}  // namespace map_build
}  // namespace fixtures
