// The node manager's removals: out of a top list, with the children spliced into the node's place,
// with the whole subtree, and the deletion of every node of a type.
#include <cstdint>
#include <vector>

#include "threed/model/nodes/gf_node_manager.h"
#include "threed/model/nodes/gf_node_walk.h"

namespace {

// Where a node sits: the parent of its sibling list (null at the top), the link that points to it,
// its preceding sibling, and the list's last pointer (null when the list keeps none).
struct NodeSlot {
    _SGFNode* parent = nullptr;
    _SGFNode** link = nullptr;
    _SGFNode* previous = nullptr;
    _SGFNode** last = nullptr;
};

// A sibling list to search: the link to its first node, its parent and its last pointer.
struct SiblingList {
    _SGFNode** head;
    _SGFNode* parent;
    _SGFNode** last;
};

bool FindInList(const SiblingList& list, const _SGFNode* node, NodeSlot* slot) {
    _SGFNode* previous = nullptr;
    for (_SGFNode** link = list.head; *link != nullptr; link = &(*link)->m_pNext) {
        if (*link == node) {
            *slot = NodeSlot{list.parent, link, previous, list.last};
            return true;
        }
        previous = *link;
    }
    return false;
}

// Finds node in the top list or anywhere below it.
bool FindInForest(const SiblingList& top, const _SGFNode* node, NodeSlot* slot) {
    std::vector<SiblingList> lists{top};
    while (!lists.empty()) {
        const SiblingList list = lists.back();
        lists.pop_back();
        if (FindInList(list, node, slot)) {
            return true;
        }
        for (_SGFNode* sibling = *list.head; sibling != nullptr; sibling = sibling->m_pNext) {
            if (sibling->m_pFirstChild != nullptr) {
                lists.push_back({&sibling->m_pFirstChild, sibling, &sibling->m_pLastChild});
            }
        }
    }
    return false;
}

// Unlinks the node at slot, putting replacement (a sibling list ending at replacementLast, or
// nothing) in its place.
void Replace(const NodeSlot& slot, _SGFNode* node, _SGFNode* replacement, _SGFNode* replacementLast) {
    if (replacementLast != nullptr) {
        replacementLast->m_pNext = node->m_pNext;
    } else {
        replacement = node->m_pNext;
    }
    *slot.link = replacement;
    if (slot.parent != nullptr && slot.parent->m_pFirstChild == node) {
        slot.parent->m_pFirstChild = replacement;
    }
    if (slot.last != nullptr && *slot.last == node) {
        *slot.last = replacementLast != nullptr ? replacementLast : slot.previous;
    }
    node->m_pParent = nullptr;
    node->m_pNext = nullptr;
}

// Takes node out with its children moved into its place, each getting its parent and parent id.
void Splice(const NodeSlot& slot, _SGFNode* node) {
    _SGFNode* children = node->m_pFirstChild;
    _SGFNode* lastChild = nullptr;
    for (_SGFNode* child = children; child != nullptr; child = child->m_pNext) {
        child->m_pParent = slot.parent;
        child->m_wParentID = node->m_wParentID;
        lastChild = child;
    }
    node->m_pFirstChild = nullptr;
    node->m_pLastChild = nullptr;
    Replace(slot, node, children, lastChild);
}

void TakeOutWithSubtree(const NodeSlot& slot, _SGFNode* node) {
    Replace(slot, node, nullptr, nullptr);
}

// The top list of a forest given by its head: its first node's parent holds it, if any.
SiblingList HeadList(_SGFNode** head) {
    _SGFNode* parent = *head != nullptr ? (*head)->m_pParent : nullptr;
    return {head, parent, parent != nullptr ? &parent->m_pLastChild : nullptr};
}

SiblingList ChildList(_SGFNode* parent) {
    return {&parent->m_pFirstChild, parent, &parent->m_pLastChild};
}

// Finds node in the forest of top and takes it out with take; the top list's new first node, or
// "not found".
template <typename Take>
_SGFNode* RemoveFrom(const SiblingList& top, _SGFNode* node, Take take) {
    NodeSlot slot;
    if (node == nullptr || !FindInForest(top, node, &slot)) {
        return GFNodeNotFound();
    }
    take(slot, node);
    return *top.head;
}

// Replaces every node of type in the list by its children and destroys it alone. The lists below
// have been handled before, so the children moved up hold no node of the type.
void DeleteTypeInList(const SiblingList& list, unsigned int type) {
    _SGFNode* previous = nullptr;
    for (_SGFNode* node = *list.head; node != nullptr;) {
        _SGFNode* next = node->m_pNext;
        if (node->m_byType != type) {
            previous = node;
        } else {
            _SGFNode* lastChild = GFLastSibling(node->m_pFirstChild);
            _SGFNode* parent = list.parent != nullptr ? list.parent : node->m_pParent;
            const NodeSlot slot{parent, previous != nullptr ? &previous->m_pNext : list.head, previous,
                                list.last};
            Splice(slot, node);
            if (lastChild != nullptr) {
                previous = lastChild;
            }
            Delete_1_SGFNode(node);
        }
        node = next;
    }
}

// Every list of the forest from top, top first, each list before the lists below it; handled in
// reverse, every list is done before the list that holds its parent.
void DeleteTypeInForest(const SiblingList& top, unsigned int type) {
    std::vector<SiblingList> lists{top};
    for (size_t i = 0; i < lists.size(); ++i) {
        for (_SGFNode* node = *lists[i].head; node != nullptr; node = node->m_pNext) {
            if (node->m_pFirstChild != nullptr) {
                lists.push_back(ChildList(node));
            }
        }
    }
    for (size_t i = lists.size(); i-- > 0;) {
        DeleteTypeInList(lists[i], type);
    }
}

}  // namespace

_SGFNode* GFNodeNotFound() {
    return reinterpret_cast<_SGFNode*>(~static_cast<uintptr_t>(0));
}

_SGFNode* CGFNodeManager::RemoveTopNode(_SGFNode* first, _SGFNode* node) {
    NodeSlot slot;
    if (first == nullptr || node == nullptr || !FindInList(HeadList(&first), node, &slot)) {
        return GFNodeNotFound();
    }
    TakeOutWithSubtree(slot, node);
    return first;
}

int CGFNodeManager::RemoveTopNode(_SGFNodeManager* manager, _SGFNode* node) {
    NodeSlot slot;
    if (manager == nullptr || node == nullptr ||
        !FindInList({&manager->m_pFirst, nullptr, &manager->m_pLast}, node, &slot)) {
        return 0;
    }
    TakeOutWithSubtree(slot, node);
    return 1;
}

_SGFNode* CGFNodeManager::RemoveChildNode(_SGFNode* parent, _SGFNode* node) {
    return parent != nullptr ? RemoveFrom(ChildList(parent), node, Splice) : GFNodeNotFound();
}

_SGFNode* CGFNodeManager::RemoveNode(_SGFNodeManager* manager, _SGFNode* node) {
    return manager != nullptr ? RemoveFrom({&manager->m_pFirst, nullptr, &manager->m_pLast}, node, Splice)
                              : GFNodeNotFound();
}

_SGFNode* CGFNodeManager::RemoveNode(_SGFNode* first, _SGFNode* node) {
    return RemoveFrom(HeadList(&first), node, Splice);
}

_SGFNode* CGFNodeManager::RemoveChildNodeInherit(_SGFNode* parent, _SGFNode* node) {
    return parent != nullptr ? RemoveFrom(ChildList(parent), node, TakeOutWithSubtree) : GFNodeNotFound();
}

_SGFNode* CGFNodeManager::RemoveNodeInherit(_SGFNodeManager* manager, _SGFNode* node) {
    return manager != nullptr
               ? RemoveFrom({&manager->m_pFirst, nullptr, &manager->m_pLast}, node, TakeOutWithSubtree)
               : GFNodeNotFound();
}

_SGFNode* CGFNodeManager::RemoveNodeInherit(_SGFNode* first, _SGFNode* node) {
    return RemoveFrom(HeadList(&first), node, TakeOutWithSubtree);
}

_SGFNode* CGFNodeManager::DeleteChildNodeByType(_SGFNode* parent, unsigned int type) {
    if (parent == nullptr) {
        return nullptr;
    }
    DeleteTypeInForest(ChildList(parent), type);
    return parent->m_pFirstChild;
}

_SGFNode* CGFNodeManager::DeleteNodeByType(_SGFNode* first, unsigned int type, _SGFNode** last) {
    DeleteTypeInForest({&first, nullptr, last}, type);
    return first;
}
