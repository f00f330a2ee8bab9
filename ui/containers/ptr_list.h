#pragma once
// CGPtrList: a doubly linked list of untyped pointers whose nodes come from pooled blocks of a
// fixed number of nodes. The list never owns what its elements point to. A position is a node:
// users walk the list from GetHeadPosition by each node's pNext and read each node's data.
//
// When the last node is freed the list returns every block, so an emptied list holds no memory.
// A node that cannot be allocated links nothing: the adding operation returns a null position.

struct CGPlex;
struct __POSITION;
using POSITION = __POSITION*;

class CGPtrList {
public:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        void* data;
    };

    // Nodes are allocated blockSize at a time (every list of the framework uses 10; values below
    // 1 count as 1).
    explicit CGPtrList(int blockSize = 10) : m_nBlockSize(blockSize) {}
    ~CGPtrList() { RemoveAll(); }
    CGPtrList(const CGPtrList&) = delete;
    CGPtrList& operator=(const CGPtrList&) = delete;

    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    CNode* GetHead() const { return m_pNodeHead; }
    CNode* GetTail() const { return m_pNodeTail; }
    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    static CNode* NodeAt(POSITION position) { return reinterpret_cast<CNode*>(position); }

    POSITION AddHead(void* element);
    POSITION AddTail(void* element);
    // Every element of the other list, keeping its order, in front of (behind) the existing ones.
    void AddHead(const CGPtrList* other);
    void AddTail(const CGPtrList* other);
    // A new node next to the position; a null position means AddHead (AddTail).
    POSITION InsertBefore(POSITION position, void* element);
    POSITION InsertAfter(POSITION position, void* element);

    // Unlinks and frees the node at the position.
    void RemoveAt(POSITION position);
    // Unlink and free the first (last) node and return its data; null for an empty list.
    void* RemoveHead();
    void* RemoveTail();
    // Empties the list and frees every block.
    void RemoveAll();

    // The node with that index from the head (from 0); null outside [0, count).
    POSITION FindIndex(int index) const;
    // The first node holding the value, from the head, or from the node behind startAfter.
    POSITION Find(void* value, POSITION startAfter) const;

    // The node pool: a node with the given links and no data (null when memory runs out), and
    // its return; the list resets itself when its last node goes.
    CNode* NewNode(CNode* prev, CNode* next);
    void FreeNode(CNode* node);

private:
    static POSITION ToPosition(CNode* node) { return reinterpret_cast<POSITION>(node); }
    // Links a new node holding element between prev and next (either may be null at an end).
    POSITION LinkNew(CNode* prev, CNode* next, void* element);

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
    CNode* m_pNodeFree = nullptr;
    CGPlex* m_pBlocks = nullptr;
    int m_nBlockSize;
};
