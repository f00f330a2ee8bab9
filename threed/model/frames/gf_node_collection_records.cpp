/*
 * Creates and destroys node collections and container cells, with the ownership rules kept in the
 * two destructors. The Delete_ functions rely on those destructors, and the pointer array helpers
 * pass Delete_SGFNodeCollection on as the way to destroy an entry. Destroying a collection
 * therefore recurses through its nested collections, while a cell list is taken down in a loop.
 */
#include "threed/model/frames/gf_node_collection_records.h"

#include "threed/model/chunks/gf_ptr_array.h"

_SGFNodeCollection::~_SGFNodeCollection() {
    delete m_pNodes;
    Delete_SGFNodeCollection_PtrArray(m_ppNeb, m_nNebCount);
}

_SGFNodeCollectionContainer::~_SGFNodeCollectionContainer() {
    delete m_pCollection;
    _SGFNodeCollectionContainer* next = m_pNext;
    while (next != nullptr) {
        _SGFNodeCollectionContainer* cell = next;
        next = cell->m_pNext;
        // Cut off before the delete, so the destructor of this cell finds no successors and the
        // calls go one level deep however long the list is.
        cell->m_pNext = nullptr;
        delete cell;
    }
}

_SGFNodeCollection* New_SGFNodeCollection() {
    return new _SGFNodeCollection;
}

_SGFNodeCollection* New_SGFNodeCollection(_SGFNode* node) {
    _SGFNodeCollection* collection = New_SGFNodeCollection();
    collection->m_pNodes = node;
    return collection;
}

_SGFNodeCollection* Delete_SGFNodeCollection(_SGFNodeCollection* collection) {
    delete collection;
    return nullptr;
}

_SGFNodeCollection** New_SGFNodeCollection_PtrArray(int n) {
    return GFNewPtrArray<_SGFNodeCollection>(n);
}

_SGFNodeCollection** Delete_SGFNodeCollection_PtrArray(_SGFNodeCollection** array, int n) {
    return GFDeletePtrArray<_SGFNodeCollection, Delete_SGFNodeCollection>(array, n);
}

_SGFNodeCollection** Resize_SGFNodeCollection_PtrArray(_SGFNodeCollection** array, int oldCount,
                                                       int newCount) {
    return GFResizePtrArray<_SGFNodeCollection, Delete_SGFNodeCollection>(array, oldCount, newCount);
}

_SGFNodeCollectionContainer* New_SGFNodeCollectionContainer() {
    return new _SGFNodeCollectionContainer;
}

_SGFNodeCollectionContainer* Delete_1_SGFNodeCollectionContainer(_SGFNodeCollectionContainer* cell) {
    if (cell != nullptr) {
        // Without this the destructor would take every following cell along.
        cell->m_pNext = nullptr;
        delete cell;
    }
    return nullptr;
}

_SGFNodeCollectionContainer* Delete_N_SGFNodeCollectionContainer(_SGFNodeCollectionContainer* cell) {
    delete cell;
    return nullptr;
}
