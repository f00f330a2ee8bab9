#pragma once
// Iterative walks over node forests, shared by the node manager's operations: an explicit stack
// takes the place of recursion, so neither a deep tree nor a long sibling list can exhaust the
// program's stack.
#include <vector>

#include "threed/model/nodes/gf_node.h"

// The first node, in pre-order over the forest from first (a node, its children, then its next
// sibling), for which match(node) is true; null when none is.
template <typename Match>
_SGFNode* GFFindInForest(_SGFNode* first, Match match) {
    std::vector<_SGFNode*> pending;
    if (first != nullptr) {
        pending.push_back(first);
    }
    while (!pending.empty()) {
        _SGFNode* node = pending.back();
        pending.pop_back();
        if (match(node)) {
            return node;
        }
        for (_SGFNode* linked : {node->m_pNext, node->m_pFirstChild}) {
            if (linked != nullptr) {
                pending.push_back(linked);
            }
        }
    }
    return nullptr;
}

// Calls visit(node) for every node of the forest from first, in pre-order.
template <typename Visit>
void GFVisitForest(_SGFNode* first, Visit visit) {
    GFFindInForest(first, [&visit](_SGFNode* node) {
        visit(node);
        return false;
    });
}

// The last node of the sibling list from node; null for null.
inline _SGFNode* GFLastSibling(_SGFNode* node) {
    while (node != nullptr && node->m_pNext != nullptr) {
        node = node->m_pNext;
    }
    return node;
}
