// Node list chunks 0xB051: a forest's node chunks in pre-order, read back into a manager or into
// a name-ordered list.
#include <vector>

#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/nodes/gf_node_manager.h"
#include "threed/model/nodes/gf_node_walk.h"

namespace {

constexpr unsigned short kNodeListChunk = GF_CHUNK_NODE;

// The node a child of the list is read into, by the child's id; null for ids that are skipped.
_SGFNode* NewNodeForChunk(unsigned short id) {
    switch (id) {
        case GF_CHUNK_NODE_AMBIENT:
            return CGFNode::NewAmbient();
        case GF_CHUNK_NODE_OBJECT:
            return CGFNode::NewObject();
        case GF_CHUNK_NODE_CAMERA:
            return CGFNode::NewCamera();
        case GF_CHUNK_NODE_LIGHT:
        case GF_CHUNK_NODE_NO_DATA_B007:
            return CGFNode::NewLight();
        default:
            return nullptr;
    }
}

// Walks the node list chunk at the stream: each node read whole goes to take(node). 0 when the
// chunk is missing or malformed, a node fails or the list holds more nodes than allowed.
template <typename Take>
int ReadNodeList(FILE* s, Take take) {
    int count = 0;
    return GFReadChunk(kNodeListChunk, s, [&](unsigned short id, unsigned int) {
        _SGFNode* node = NewNodeForChunk(id);
        if (node == nullptr) {
            return 1;
        }
        if (++count > kGFMaxNodesInList || !CGFChunk::ReadReset(s) || !CGFNode::Read(node, s)) {
            delete node;
            return 0;
        }
        take(node);
        return 1;
    });
}

}  // namespace

int CGFNodeManager::ReadNodes(_SGFNodeManager* manager, FILE* s) {
    if (manager == nullptr) {
        return 0;
    }
    return ReadNodeList(s, [manager](_SGFNode* node) { InsertNode(manager, node); });
}

_SGFNode* CGFNodeManager::ReadNodes(_SGFNode* first, FILE* s) {
    if (first != nullptr) {
        return nullptr;
    }
    _SGFNode* head = nullptr;
    const int read =
        ReadNodeList(s, [&head](_SGFNode* node) { head = head == nullptr ? node : InsertNode(head, node); });
    if (!read) {
        delete head;
        return nullptr;
    }
    return head;
}

int CGFNodeManager::WriteChildNodes(_SGFNode* node, FILE* s) {
    if (node == nullptr) {
        return 1;
    }
    return GFFindInForest(node->m_pFirstChild,
                          [s](_SGFNode* child) { return CGFNode::Write(child, s) == 0; }) == nullptr
               ? 1
               : 0;
}

int CGFNodeManager::WriteNodes(_SGFNode* first, FILE* s) {
    return GFWriteChunk(kNodeListChunk, s, [&] {
        for (_SGFNode* node = first; node != nullptr; node = node->m_pNext) {
            if (!CGFNode::Write(node, s) || !WriteChildNodes(node, s)) {
                return 0;
            }
        }
        return CGFChunk::WriteNull(s);
    });
}

int CGFNodeManager::WriteNodes(_SGFNodeManager* manager, FILE* s) {
    return manager != nullptr ? WriteNodes(manager->m_pFirst, s) : 0;
}
