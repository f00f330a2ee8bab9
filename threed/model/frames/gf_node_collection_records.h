#pragma once
// Node collections: one identified, named node forest with a few header values and an array of
// nested (Neb) collections; and the cells of a collection container, a plain singly linked list of
// collections. Destroying a collection destroys its forest and its Neb collections; destroying a
// container cell destroys its collection and the cells after it, one after another, so a long list
// cannot exhaust the stack. Every Delete_ function accepts null and returns null.
#include <cstdint>

#include "threed/model/nodes/gf_node.h"

// Characters of a collection name, without its terminator.
constexpr int kGFNodeCollectionNameChars = 64;
// The id of a new collection.
constexpr uint16_t kGFNoCollectionID = 0xFFFF;
// The most levels of Neb collections nested in one another, the outermost collection counting as
// the first; a file that nests deeper is refused and a writer refuses to make one.
constexpr int kGFMaxCollectionNesting = 32;

struct _SGFNodeCollection {
    _SGFNodeCollection() = default;
    _SGFNodeCollection(const _SGFNodeCollection&) = delete;
    _SGFNodeCollection& operator=(const _SGFNodeCollection&) = delete;
    ~_SGFNodeCollection();

    uint16_t m_wID = kGFNoCollectionID;
    char m_szName[kGFNodeCollectionNameChars + 1] = {};
    // The key FindByAction matches.
    uint32_t m_dwAction = 0;
    // With m_nValue the five information words.
    float m_fValue = 0.0f;
    int32_t m_nValue[4] = {};
    float m_fData[10] = {};
    // The first top-level node of the forest, owned, or null.
    _SGFNode* m_pNodes = nullptr;
    int32_t m_nNebCount = 0;
    // m_nNebCount owned Neb collections (entries may be null), or null.
    _SGFNodeCollection** m_ppNeb = nullptr;
};

struct _SGFNodeCollectionContainer {
    _SGFNodeCollectionContainer() = default;
    _SGFNodeCollectionContainer(const _SGFNodeCollectionContainer&) = delete;
    _SGFNodeCollectionContainer& operator=(const _SGFNodeCollectionContainer&) = delete;
    ~_SGFNodeCollectionContainer();

    // Owned, or null.
    _SGFNodeCollection* m_pCollection = nullptr;
    _SGFNodeCollectionContainer* m_pNext = nullptr;
};

// A collection with the defaults; the second form takes node (owned from now on) as its forest.
_SGFNodeCollection* New_SGFNodeCollection();
_SGFNodeCollection* New_SGFNodeCollection(_SGFNode* node);
// The collection with its forest and its Neb collections.
_SGFNodeCollection* Delete_SGFNodeCollection(_SGFNodeCollection* collection);

// n null pointers; null when n < 1.
_SGFNodeCollection** New_SGFNodeCollection_PtrArray(int n);
// Every one of the n collections (null entries skipped), then the array.
_SGFNodeCollection** Delete_SGFNodeCollection_PtrArray(_SGFNodeCollection** array, int n);
// The same array when the sizes are equal; otherwise a new array of newCount pointers holding the
// first min(oldCount, newCount) collections, the others deleted with the old array; null when
// newCount < 1.
_SGFNodeCollection** Resize_SGFNodeCollection_PtrArray(_SGFNodeCollection** array, int oldCount,
                                                       int newCount);

// A cell without collection and next cell.
_SGFNodeCollectionContainer* New_SGFNodeCollectionContainer();
// One cell with its collection (forest and Neb collections included); the next cell stays.
_SGFNodeCollectionContainer* Delete_1_SGFNodeCollectionContainer(_SGFNodeCollectionContainer* cell);
// The whole list from cell on.
_SGFNodeCollectionContainer* Delete_N_SGFNodeCollectionContainer(_SGFNodeCollectionContainer* cell);
