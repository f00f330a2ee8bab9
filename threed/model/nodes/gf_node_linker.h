#pragma once
// Node linker lists: the nodes a search of the node manager found, each linker naming one node and
// holding the list of the nodes found below it. Lists never own the nodes they name.
#include "threed/model/nodes/gf_node.h"

struct _SGFNodeLinker {
    _SGFNode* m_pNode;
    _SGFNodeLinker* m_pNext;
    // The linkers of the nodes found below m_pNode.
    _SGFNodeLinker* m_pChildren;
};

struct _SGFNodeLinkerContainer {
    _SGFNodeLinker* m_pLinkers;
    _SGFNodeLinkerContainer* m_pNext;
};

// All fields null.
_SGFNodeLinker* New_SGFNodeLinker();
_SGFNodeLinkerContainer* New_SGFNodeLinkerContainer();
// Frees the linker, the list after it and every children list below them (without recursion);
// null accepted; returns null.
_SGFNodeLinker* Delete_SGFNodeLinker(_SGFNodeLinker* linker);
// Frees the container's list, the containers after it and the container; returns 0.
int Delete_SGFNodeLinkerContainer(_SGFNodeLinkerContainer* container);
