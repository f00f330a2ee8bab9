// The node manager record and wrapper, and the insertion of nodes by their parent ids with the
// adoption of nodes that arrived before their parent.
#include "threed/model/nodes/gf_node_manager.h"

#include <cstring>
#include <vector>

#include "threed/model/nodes/gf_node_walk.h"

namespace {

// The node the parent id names, or null: for no parent, for a parent id that is the node's own
// id (such a node stays at the top) and for an id no node has.
_SGFNode* ParentOf(_SGFNode* first, const _SGFNode* node) {
    if (node->m_wParentID == kGFNoNodeValue || node->m_wParentID == node->m_nID) {
        return nullptr;
    }
    return CGFNodeManager::NodeById(first, node->m_wParentID);
}

_SGFNode* RootOf(_SGFNode* node) {
    while (node->m_pParent != nullptr) {
        node = node->m_pParent;
    }
    return node;
}

// A top-level node that waits for adopter: its parent id names it. The tree adopter hangs in is
// never adopted, which would close a cycle.
bool IsOrphanOf(const _SGFNode* candidate, const _SGFNode* adopter, const _SGFNode* adopterRoot) {
    return candidate != adopterRoot && candidate->m_wParentID == adopter->m_nID &&
           candidate->m_wParentID != candidate->m_nID;
}

// Moves every top-level node waiting for node below its parent, then does the same for each node
// moved. Every move takes one node off the top level for good (its parent is found, since the
// adopter is not in its tree), so the adoption ends.
template <typename Forest>
void AdoptOrphans(Forest& forest, _SGFNode* node) {
    std::vector<_SGFNode*> adopters{node};
    while (!adopters.empty()) {
        _SGFNode* adopter = adopters.back();
        adopters.pop_back();
        if (adopter->m_nID == kGFNoNodeValue) {
            continue;
        }
        const _SGFNode* root = RootOf(adopter);
        for (_SGFNode* candidate = forest.First(); candidate != nullptr;) {
            _SGFNode* next = candidate->m_pNext;
            if (IsOrphanOf(candidate, adopter, root)) {
                forest.RemoveTop(candidate);
                forest.Link(candidate);
                adopters.push_back(candidate);
            }
            candidate = next;
        }
    }
}

// A manager's forest: nodes go at the end of their parent's children or of the top level.
class ManagerForest final {
public:
    explicit ManagerForest(_SGFNodeManager* manager) : m_pManager(manager) {}

    _SGFNode* First() const { return m_pManager->m_pFirst; }
    void RemoveTop(_SGFNode* node) { CGFNodeManager::RemoveTopNode(m_pManager, node); }
    void Link(_SGFNode* node) {
        _SGFNode* parent = ParentOf(m_pManager->m_pFirst, node);
        node->m_pParent = parent;
        _SGFNode** first = parent != nullptr ? &parent->m_pFirstChild : &m_pManager->m_pFirst;
        _SGFNode** last = parent != nullptr ? &parent->m_pLastChild : &m_pManager->m_pLast;
        // A last pointer left behind by a list-head operation is not trusted.
        _SGFNode* tail = GFLastSibling(*last != nullptr ? *last : *first);
        (tail != nullptr ? tail->m_pNext : *first) = node;
        *last = node;
    }

private:
    _SGFNodeManager* m_pManager;
};

// A forest given by its first node: nodes go into their sibling list in name order.
class NamedForest final {
public:
    explicit NamedForest(_SGFNode* first) : m_pFirst(first) {}

    _SGFNode* First() const { return m_pFirst; }
    void RemoveTop(_SGFNode* node) { m_pFirst = CGFNodeManager::RemoveTopNode(m_pFirst, node); }
    void Link(_SGFNode* node) {
        _SGFNode* parent = ParentOf(m_pFirst, node);
        node->m_pParent = parent;
        InsertByName(parent != nullptr ? &parent->m_pFirstChild : &m_pFirst, node);
        if (parent != nullptr && node->m_pNext == nullptr) {
            parent->m_pLastChild = node;
        }
    }

private:
    // After the last node whose name compares less than or equal, or first.
    static void InsertByName(_SGFNode** head, _SGFNode* node) {
        _SGFNode** link = head;
        for (_SGFNode** at = head; *at != nullptr; at = &(*at)->m_pNext) {
            if (std::strncmp((*at)->m_szName, node->m_szName, sizeof(node->m_szName)) <= 0) {
                link = &(*at)->m_pNext;
            }
        }
        node->m_pNext = *link;
        *link = node;
    }

    _SGFNode* m_pFirst;
};

}  // namespace

_SGFNodeManager::~_SGFNodeManager() {
    delete m_pFirst;
}

CGFNodeManager::CGFNodeManager() : TGFRecordHolder(new _SGFNodeManager, 1) {}

int CGFNodeManager::InsertNode(_SGFNode* node) {
    return InsertNode(m_pObject, node) != nullptr ? 1 : 0;
}

int CGFNodeManager::RemoveTopNode(_SGFNode* node) {
    return RemoveTopNode(m_pObject, node);
}

int CGFNodeManager::ReadNodes(FILE* s) {
    return ReadNodes(m_pObject, s);
}

int CGFNodeManager::WriteNodes(FILE* s) {
    return WriteNodes(m_pObject, s);
}

_SGFNode* CGFNodeManager::InsertNode(_SGFNodeManager* manager, _SGFNode* node) {
    if (manager == nullptr) {
        return nullptr;
    }
    if (node != nullptr) {
        ManagerForest forest(manager);
        forest.Link(node);
        AdoptOrphans(forest, node);
    }
    return manager->m_pFirst;
}

_SGFNode* CGFNodeManager::InsertNode(_SGFNode* first, _SGFNode* node) {
    if (node == nullptr) {
        return first;
    }
    NamedForest forest(first);
    forest.Link(node);
    AdoptOrphans(forest, node);
    return forest.First();
}
