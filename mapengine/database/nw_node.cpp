#include "mapengine/database/nw_node.h"

#include "mapengine/routing/route_link.h"

uint32_t S_NWNode::LinkRoad(uint32_t i) const {
    return i < linkCount && links[i] ? route_link::Road(*links[i]) : kNoTopologyId;
}

void S_NWNode::Clear() {
    delete[] node.links;
    node.links = nullptr;
    node.linkCount = 0;
    node.id = node.xWord = node.yWord = 0;
    linkCount = 0;
    x = y = 0;
    for (SNodeLink*& link : links) {
        link = nullptr;
    }
}

void S_NWNode::TakeUsableLinks() {
    linkCount = 0;
    for (unsigned int i = 0; i < node.linkCount && linkCount < kMaxLinks; ++i) {
        if (!route_link::IsRestricted(node.links[i])) {
            links[linkCount++] = &node.links[i];
        }
    }
}

int ReadNWNode(CNodePath& topology, uint32_t id, S_NWNode* out) {
    out->Clear();
    if (!topology.GetSNodeInfo_BySNodeID(id, &out->node)) {
        return 0;
    }
    out->TakeUsableLinks();
    const tagPOINT position = route_link::NodePosition(out->node);
    out->x = position.x;
    out->y = position.y;
    return 1;
}
