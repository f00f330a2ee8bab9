// The clean-ups of a node frame before it becomes part of an action frame: nodes of missing meshes,
// lights, ambient lights and cameras, and unrecognised children of the object entry.
#include <vector>

#include "threed/gf_node_names.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/meshes/gf_mesh_container.h"
#include "threed/model/frames/gf_node_frame.h"
#include "threed/model/nodes/gf_node_manager.h"

namespace {

// The node types that only light or view a model, dropped to keep what moves it.
constexpr unsigned int kNonActionTypes[] = {GF_NODE_AMBIENT, GF_NODE_LIGHT, GF_NODE_CAMERA, 0};

bool DrawsMissingMesh(const _SGFNode* node, _SGFMeshContainer* meshes) {
    return node->m_byType == GF_NODE_OBJECT && node->m_wMeshID != kGFNoNodeValue &&
           CGFMeshContainer::FindMesh(meshes, node->m_wMeshID) == nullptr;
}

// A sibling list to filter: the link to its first node and the parent that holds it (or null).
struct SiblingList {
    _SGFNode** head;
    _SGFNode* parent;
};

// Takes every node that draws a missing mesh out of the list and destroys it with its subtree; the
// parent's first and last child follow. The child lists of the nodes kept go to pending.
void FilterList(const SiblingList& list, _SGFMeshContainer* meshes, std::vector<SiblingList>* pending) {
    _SGFNode* previous = nullptr;
    for (_SGFNode** link = list.head; *link != nullptr;) {
        _SGFNode* node = *link;
        if (!DrawsMissingMesh(node, meshes)) {
            if (node->m_pFirstChild != nullptr) {
                pending->push_back({&node->m_pFirstChild, node});
            }
            previous = node;
            link = &node->m_pNext;
            continue;
        }
        *link = node->m_pNext;
        if (list.parent != nullptr && list.parent->m_pFirstChild == node) {
            list.parent->m_pFirstChild = node->m_pNext;
        }
        if (list.parent != nullptr && list.parent->m_pLastChild == node) {
            list.parent->m_pLastChild = previous;
        }
        node->m_pNext = nullptr;
        node->m_pParent = nullptr;
        delete node;
    }
}

}  // namespace

_SGFNode* CGFNodeFrame::FilterToActionOnly(_SGFNode* first) {
    for (const unsigned int type : kNonActionTypes) {
        first = CGFNodeManager::DeleteNodeByType(first, type, nullptr);
    }
    return first;
}

void CGFNodeFrame::FilterActionNodeOnly() {
    if (m_pObject != nullptr) {
        m_pObject->m_pNodes = FilterToActionOnly(m_pObject->m_pNodes);
    }
}

_SGFNode* CGFNodeFrame::RemoveMeshNodeNoUsed(_SGFMeshContainer* meshes, _SGFNode* first) {
    std::vector<SiblingList> pending{{&first, first != nullptr ? first->m_pParent : nullptr}};
    while (!pending.empty()) {
        const SiblingList list = pending.back();
        pending.pop_back();
        FilterList(list, meshes, &pending);
    }
    return first;
}

void CGFNodeFrame::FilterLegalMesh() {
    _SGFFrame* frame = GetFrame();
    if (frame == nullptr) {
        return;
    }
    frame->m_pMeshes = CGFMeshContainer::FilterMeshLegalName(frame->m_pMeshes);
    CGFActionFrame::RemoveMaterialNoUsed(frame);
    m_pObject->m_pNodes = RemoveMeshNodeNoUsed(frame->m_pMeshes, m_pObject->m_pNodes);
}

void CGFNodeFrame::FilterLightNodeAsSilder() {
    if (m_pObject == nullptr) {
        return;
    }
    _SGFNode* lights = nullptr;
    _SGFNode** tail = &lights;
    for (_SGFNode* light = CGFNodeManager::FindNodeEntryByType(m_pObject->m_pNodes, GF_NODE_LIGHT);
         light != nullptr; light = CGFNodeManager::FindNodeEntryByType(m_pObject->m_pNodes, GF_NODE_LIGHT)) {
        m_pObject->m_pNodes = CGFNodeManager::RemoveNode(m_pObject->m_pNodes, light);
        *tail = light;
        tail = &light->m_pNext;
    }
    delete m_pObject->m_pNodes;
    m_pObject->m_pNodes = lights;
}

void CGFNodeFrame::FilterLegalObjectNode() {
    _SGFNode* entry = CGFNodeManager::FindNodeEntryByType(GetNodes(), GF_NODE_OBJECT_ENTRY);
    if (entry == nullptr) {
        return;
    }
    for (_SGFNode* child = entry->m_pFirstChild; child != nullptr;) {
        _SGFNode* next = child->m_pNext;
        if (FGFGetModelType(child->m_szName) == 0 && FGFGetAttachType(child->m_szName) == 0) {
            m_pObject->m_pNodes = CGFNodeManager::RemoveNodeInherit(m_pObject->m_pNodes, child);
            delete child;
        }
        child = next;
    }
}
