/*
 * Creates and frees the linker trees that hold search results, leaving the nodes they name
 * untouched.
 */
#include "threed/model/nodes/gf_node_linker.h"

#include <vector>

_SGFNodeLinker* New_SGFNodeLinker() {
    return new _SGFNodeLinker{nullptr, nullptr, nullptr};
}

_SGFNodeLinkerContainer* New_SGFNodeLinkerContainer() {
    return new _SGFNodeLinkerContainer{nullptr, nullptr};
}

_SGFNodeLinker* Delete_SGFNodeLinker(_SGFNodeLinker* linker) {
    std::vector<_SGFNodeLinker*> pending;
    if (linker != nullptr) {
        pending.push_back(linker);
    }
    // For A with child B and next C, the order freed is A, C, B, as the last pushed goes first.
    while (!pending.empty()) {
        _SGFNodeLinker* current = pending.back();
        pending.pop_back();
        // Both links are read before current is freed; a linker reachable by two paths would be
        // freed twice.
        for (_SGFNodeLinker* linked : {current->m_pChildren, current->m_pNext}) {
            if (linked != nullptr) {
                pending.push_back(linked);
            }
        }
        delete current;
    }
    return nullptr;
}

int Delete_SGFNodeLinkerContainer(_SGFNodeLinkerContainer* container) {
    while (container != nullptr) {
        // Saved first, because the container is gone when the loop advances.
        _SGFNodeLinkerContainer* next = container->m_pNext;
        Delete_SGFNodeLinker(container->m_pLinkers);
        delete container;
        container = next;
    }
    return 0;
}
