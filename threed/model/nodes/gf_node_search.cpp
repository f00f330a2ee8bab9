// The node manager's searches, and the walks that visit or count a forest's nodes.
#include <utility>
#include <vector>

#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/nodes/gf_node_data_records.h"
#include "threed/model/nodes/gf_node_manager.h"
#include "threed/model/nodes/gf_node_walk.h"

namespace {

// True when the node is of the type and its node data is a record of the kind with a non-zero
// global flag.
template <typename Record>
bool IsGlobalOfType(const _SGFNode* node, unsigned int type) {
    // The type byte is tested before the cast. The dynamic_cast gives null both for a node without
    // data and for data of another record kind, so either one counts as not global.
    const Record* data = node->m_byType == type ? dynamic_cast<const Record*>(node->m_pData) : nullptr;
    return data != nullptr && data->m_bGlobal != 0;
}

// The matching nodes of the sibling list from first, each put in front of those found before,
// each linker holding the same search below its node.
template <typename Record>
_SGFNodeLinker* FindGlobal(_SGFNode* first, unsigned int type) {
    _SGFNodeLinker* found = nullptr;
    // Each entry pairs a sibling list with the link its result goes into. The links lie in found
    // or inside linkers, not in this vector, so they stay valid when the vector grows.
    std::vector<std::pair<_SGFNode*, _SGFNodeLinker**>> lists{{first, &found}};
    while (!lists.empty()) {
        // Copied out by value, since pop_back and the emplace_back below would leave a reference
        // into the vector dangling.
        const auto [list, into] = lists.back();
        lists.pop_back();
        for (_SGFNode* node = list; node != nullptr; node = node->m_pNext) {
            if (IsGlobalOfType<Record>(node, type)) {
                _SGFNodeLinker* linker = New_SGFNodeLinker();
                linker->m_pNode = node;
                // With matching siblings A, B, C the result reads C, B, A.
                linker->m_pNext = *into;
                *into = linker;
                lists.emplace_back(node->m_pFirstChild, &linker->m_pChildren);
            }
        }
    }
    return found;
}

// The chain of the first nodes of the type along first-child links from node, each linker
// holding the next in m_pChildren.
_SGFNodeLinker* FindOnFirstChildChain(_SGFNode* node, unsigned int type) {
    _SGFNodeLinker* found = nullptr;
    _SGFNodeLinker** into = &found;
    // Only first children are followed, so a match that is a second child, or a sibling of node,
    // is not found.
    for (; node != nullptr; node = node->m_pFirstChild) {
        if (node->m_byType == type) {
            *into = New_SGFNodeLinker();
            (*into)->m_pNode = node;
            // Non-matching nodes leave into where it is, which joins matches across a gap: for
            // object, light, object, light the first light's linker holds the second light's
            // directly.
            into = &(*into)->m_pChildren;
        }
    }
    return found;
}

}  // namespace

_SGFNode* CGFNodeManager::NodeById(_SGFNode* first, unsigned short id) {
    // With duplicate ids the first node in pre-order is taken, and since insertion looks up
    // parents here, new children go to that one. kGFNoNodeValue gets no special treatment;
    // ParentOf rules it out before calling.
    return GFFindInForest(first, [id](const _SGFNode* node) { return node->m_nID == id; });
}

_SGFNode* CGFNodeManager::FindNodeById(_SGFNode* first, unsigned short id) {
    return NodeById(first, id);
}

_SGFNode* CGFNodeManager::ChildNodeById(_SGFNode* node, unsigned short id) {
    return node != nullptr ? NodeById(node->m_pFirstChild, id) : nullptr;
}

_SGFNode* CGFNodeManager::FindMeshNodeById(_SGFNode* first, unsigned short meshId) {
    return GFFindInForest(first, [meshId](const _SGFNode* node) { return node->m_wMeshID == meshId; });
}

_SGFNode* CGFNodeManager::FindNodeEntryByType(_SGFNode* first, unsigned int type) {
    return GFFindInForest(first, [type](const _SGFNode* node) { return node->m_byType == type; });
}

int CGFNodeManager::IsBonesInside(_SGFNode* first, unsigned short valueB, unsigned short meshId) {
    return GFFindInForest(first,
                          [valueB, meshId](const _SGFNode* node) {
                              return node->m_byType == GF_NODE_OBJECT && node->m_wValueB == valueB &&
                                     node->m_wMeshID == meshId && node->m_wValueA != kGFNoNodeValue;
                          }) != nullptr
               ? 1
               : 0;
}

_SGFNodeLinker* CGFNodeManager::FindGlobalCameraNode(_SGFNode* first) {
    // The record type and the node type must name the same kind, because IsGlobalOfType requires
    // both to fit.
    return FindGlobal<_SGFCameraData>(first, GF_NODE_CAMERA);
}

_SGFNodeLinker* CGFNodeManager::FindGlobalLightNode(_SGFNode* first) {
    return FindGlobal<_SGFLightData>(first, GF_NODE_LIGHT);
}

_SGFNodeLinker* CGFNodeManager::FindGlobalAmbientNode(_SGFNode* first) {
    return FindGlobal<_SGFAmbientData>(first, GF_NODE_AMBIENT);
}

_SGFNodeLinker* CGFNodeManager::FindLightNode(_SGFNode* node) {
    // Unlike the global searches, this goes by the node type alone and never looks at the node
    // data.
    return FindOnFirstChildChain(node, GF_NODE_LIGHT);
}

_SGFNodeLinker* CGFNodeManager::FindAmbientNode(_SGFNode* node) {
    return FindOnFirstChildChain(node, GF_NODE_AMBIENT);
}

_SGFNodeLinker* CGFNodeManager::FindCameraNode(_SGFNode* node) {
    return FindOnFirstChildChain(node, GF_NODE_CAMERA);
}

void CGFNodeManager::ChangeMeshID(_SGFNode* first, unsigned short meshId) {
    std::vector<_SGFNode*> lists{first};
    while (!lists.empty()) {
        _SGFNode* list = lists.back();
        lists.pop_back();
        for (_SGFNode* node = list; node != nullptr; node = node->m_pNext) {
            // A node without a mesh id shields its subtree. With A (5) above B (none) above C (5),
            // a change to 9 gives A 9 and leaves C at 5. The test sees the old value, so passing
            // kGFNoNodeValue still reaches the nodes below.
            if (node->m_wMeshID != kGFNoNodeValue) {
                node->m_wMeshID = meshId;
                lists.push_back(node->m_pFirstChild);
            }
        }
    }
}

int CGFNodeManager::GetFreeID(_SGFNode* first, int start) {
    int count = 0;
    GFVisitForest(first, [&count](const _SGFNode*) { ++count; });
    // The ids themselves are not read: three nodes and start 10 give 13, which is unused when
    // their ids run from 10 without gaps.
    return start + count;
}
