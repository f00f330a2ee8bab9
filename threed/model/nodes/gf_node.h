#pragma once
// The node record of a model's node trees. Destroying a node destroys its following siblings, its
// children (so the whole subtree) and its node-data record; the nodes are freed one after another
// rather than recursively, so neither a long sibling list nor a deep tree read from a file can
// exhaust the stack.
#include <cstdint>

#include "threed/model/nodes/gf_node_data_records.h"

// Characters of a node name, without its terminator.
constexpr int kGFNodeNameChars = 64;
// A parent id, node id, value or mesh id that is not set.
constexpr uint16_t kGFNoNodeValue = 0xFFFF;

struct _SGFNode {
    _SGFNode() = default;
    _SGFNode(const _SGFNode&) = delete;
    _SGFNode& operator=(const _SGFNode&) = delete;
    virtual ~_SGFNode();

    uint8_t m_byExtra = 0;
    char m_szName[kGFNodeNameChars + 1] = {};
    uint16_t m_wExtra1 = 0;
    uint16_t m_wExtra2 = 0;
    uint16_t m_wParentID = kGFNoNodeValue;
    _SGFNode* m_pParent = nullptr;
    _SGFNode* m_pNext = nullptr;
    _SGFNode* m_pFirstChild = nullptr;
    _SGFNode* m_pLastChild = nullptr;
    uint8_t m_byType = 0;
    // Owned, or null.
    _SGFNodeBase* m_pData = nullptr;
    uint16_t m_wValueA = kGFNoNodeValue;
    uint16_t m_wMeshID = kGFNoNodeValue;
    uint16_t m_wValueB = kGFNoNodeValue;
    uint16_t m_nID = kGFNoNodeValue;
};

// Destroys one node with its node data but none of its siblings or children (their links are
// cleared first). Null is ignored. Returns 0.
int Delete_1_SGFNode(_SGFNode* node);
