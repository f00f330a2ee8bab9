/*
 * Frees nodes through a work list: the destructor detaches child and sibling links before each
 * delete, so a nested destructor finds none.
 */
#include "threed/model/nodes/gf_node.h"

#include <vector>

_SGFNode::~_SGFNode() {
    std::vector<_SGFNode*> linked;
    const auto takeLinks = [&linked](_SGFNode* node) {
        for (_SGFNode** link : {&node->m_pFirstChild, &node->m_pNext}) {
            if (*link != nullptr) {
                linked.push_back(*link);
                *link = nullptr;
            }
        }
    };
    takeLinks(this);
    while (!linked.empty()) {
        _SGFNode* node = linked.back();
        linked.pop_back();
        // This must precede the delete; otherwise the nested destructor would walk and free the
        // links itself.
        takeLinks(node);
        delete node;
    }
    delete m_pData;
    m_pData = nullptr;
}

int Delete_1_SGFNode(_SGFNode* node) {
    if (node != nullptr) {
        node->m_pNext = nullptr;
        node->m_pFirstChild = nullptr;
        delete node;
    }
    return 0;
}
