#pragma once
// A road-network node as guidance reads it: only the links a car may use (road word bit 31
// clear), in stored order, and the node's position without the flag bits of its stored words.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/database/node_path.h"

struct S_NWNode {
    // A node stores up to 15 links; the record keeps the first kMaxLinks usable ones.
    static constexpr uint32_t kMaxLinks = 13;

    uint32_t linkCount = 0;
    int32_t x = 0;
    int32_t y = 0;
    SNodeLink* links[kMaxLinks] = {};  // point into node.links
    SNodeFRT node;                     // the node as read; owns the link array

    tagPOINT Position() const { return {x, y}; }
    // The road of usable link i (low 24 bits of its road word); kNoTopologyId for none.
    uint32_t LinkRoad(uint32_t i) const;

    // Releases the link array and zeroes the record.
    void Clear();
    // Lists the usable links of the node already read into `node`.
    void TakeUsableLinks();
};

// Reads node id of topology into out with its usable links and its position without the flag
// bits, its old links released first; 0 (out cleared) when the node cannot be read.
int ReadNWNode(CNodePath& topology, uint32_t id, S_NWNode* out);
