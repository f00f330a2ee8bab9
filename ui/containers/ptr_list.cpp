/*
 * Links nodes both ways between a head and a tail pointer and draws them from a free list carved
 * out of CGPlex blocks. Additions end in LinkNew, which takes a node from NewNode and hooks it in.
 * Single removals go through RemoveAt, which unhooks the node and gives it back through FreeNode.
 * Blocks are freed only together, in RemoveAll, so a position stays valid until its node is
 * removed or the list is emptied.
 */
#include "ui/containers/ptr_list.h"

#include "ui/containers/plex.h"

POSITION CGPtrList::LinkNew(CNode* prev, CNode* next, void* element) {
    CNode* node = NewNode(prev, next);
    if (!node) {
        return nullptr;
    }
    node->data = element;
    (prev ? prev->pNext : m_pNodeHead) = node;
    (next ? next->pPrev : m_pNodeTail) = node;
    return ToPosition(node);
}

POSITION CGPtrList::AddHead(void* element) {
    return LinkNew(nullptr, m_pNodeHead, element);
}

POSITION CGPtrList::AddTail(void* element) {
    return LinkNew(m_pNodeTail, nullptr, element);
}

// Both walks are bounded by the other list's count taken beforehand, so that a list added to
// itself copies its original nodes once.
void CGPtrList::AddHead(const CGPtrList* other) {
    if (!other) {
        return;
    }
    // Walks from the tail because each AddHead puts its element in front: for 1, 2, 3 it pushes 3,
    // 2, 1, which leaves 1, 2, 3.
    CNode* node = other->m_pNodeTail;
    for (int left = other->m_nCount; left > 0 && node; --left, node = node->pPrev) {
        AddHead(node->data);
    }
}

void CGPtrList::AddTail(const CGPtrList* other) {
    if (!other) {
        return;
    }
    CNode* node = other->m_pNodeHead;
    for (int left = other->m_nCount; left > 0 && node; --left, node = node->pNext) {
        AddTail(node->data);
    }
}

POSITION CGPtrList::InsertBefore(POSITION position, void* element) {
    CNode* at = NodeAt(position);
    return at ? LinkNew(at->pPrev, at, element) : AddHead(element);
}

POSITION CGPtrList::InsertAfter(POSITION position, void* element) {
    CNode* at = NodeAt(position);
    return at ? LinkNew(at, at->pNext, element) : AddTail(element);
}

void CGPtrList::RemoveAt(POSITION position) {
    CNode* node = NodeAt(position);
    if (!node) {
        return;
    }
    (node->pPrev ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
    (node->pNext ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
    // Must come after the unlinking, since it reuses pNext for the free list and may release every
    // block.
    FreeNode(node);
}

void* CGPtrList::RemoveHead() {
    if (!m_pNodeHead) {
        return nullptr;
    }
    // Read before the removal, which frees the node's block if this was the last node.
    void* data = m_pNodeHead->data;
    RemoveAt(ToPosition(m_pNodeHead));
    return data;
}

void* CGPtrList::RemoveTail() {
    if (!m_pNodeTail) {
        return nullptr;
    }
    void* data = m_pNodeTail->data;
    RemoveAt(ToPosition(m_pNodeTail));
    return data;
}

void CGPtrList::RemoveAll() {
    // The free list is dropped too, because its nodes lie in the blocks freed below.
    m_pNodeHead = m_pNodeTail = m_pNodeFree = nullptr;
    m_nCount = 0;
    if (m_pBlocks) {
        m_pBlocks->FreeDataChain();
        m_pBlocks = nullptr;
    }
}

POSITION CGPtrList::FindIndex(int index) const {
    if (index < 0 || index >= m_nCount) {
        return nullptr;
    }
    CNode* node = m_pNodeHead;
    while (index-- > 0) {
        node = node->pNext;
    }
    return ToPosition(node);
}

POSITION CGPtrList::Find(void* value, POSITION startAfter) const {
    // The node at startAfter is not tested itself, so passing the last hit back continues the
    // search; from the tail the result is null.
    CNode* node = startAfter ? NodeAt(startAfter)->pNext : m_pNodeHead;
    for (; node; node = node->pNext) {
        if (node->data == value) {
            return ToPosition(node);
        }
    }
    return nullptr;
}

CGPtrList::CNode* CGPtrList::NewNode(CNode* prev, CNode* next) {
    if (!m_pNodeFree) {
        unsigned count = m_nBlockSize > 1 ? static_cast<unsigned>(m_nBlockSize) : 1u;
        CGPlex* block = CGPlex::Create(m_pBlocks, count, sizeof(CNode));
        if (!block) {
            return nullptr;
        }
        // Pushed last node first, so that nodes are handed out in ascending address order.
        CNode* nodes = static_cast<CNode*>(block->data());
        for (unsigned i = count; i-- > 0;) {
            nodes[i].pNext = m_pNodeFree;
            m_pNodeFree = &nodes[i];
        }
    }
    CNode* node = m_pNodeFree;
    m_pNodeFree = node->pNext;
    // The count changes here and in FreeNode, not where nodes are linked, so each node taken must
    // go back exactly once.
    ++m_nCount;
    node->pPrev = prev;
    node->pNext = next;
    node->data = nullptr;
    return node;
}

void CGPtrList::FreeNode(CNode* node) {
    node->pNext = m_pNodeFree;
    m_pNodeFree = node;
    if (--m_nCount == 0) {
        RemoveAll();
    }
}
