#pragma once
// Node forests built by hand for the node tests, and their shape as a short text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "threed/model/nodes/gf_node.h"

namespace threed_test {

// Links children under parent, keeping every pointer of the forest invariants.
inline _SGFNode* Under(_SGFNode* parent, std::vector<_SGFNode*> children) {
    for (_SGFNode* child : children) {
        child->m_pParent = parent;
        (parent->m_pLastChild != nullptr ? parent->m_pLastChild->m_pNext : parent->m_pFirstChild) = child;
        parent->m_pLastChild = child;
    }
    return parent;
}

inline _SGFNode* Siblings(std::vector<_SGFNode*> nodes) {
    for (size_t i = 1; i < nodes.size(); ++i) {
        nodes[i - 1]->m_pNext = nodes[i];
    }
    return nodes.front();
}

// "a(b c) d": names, children in brackets; fails the test on a broken parent or last-child link.
inline std::string Shape(const _SGFNode* first, const _SGFNode* parent = nullptr) {
    std::string shape;
    const _SGFNode* last = nullptr;
    for (const _SGFNode* node = first; node != nullptr; node = node->m_pNext) {
        EXPECT_EQ(node->m_pParent, parent) << node->m_szName;
        shape += (shape.empty() ? "" : " ") + std::string(node->m_szName);
        if (node->m_pFirstChild != nullptr) {
            shape += "(" + Shape(node->m_pFirstChild, node) + ")";
        }
        last = node;
    }
    if (parent != nullptr) {
        EXPECT_EQ(parent->m_pLastChild, last) << parent->m_szName;
    }
    return shape;
}

}  // namespace threed_test
