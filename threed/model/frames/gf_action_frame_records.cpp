/*
 * Creates, resizes and destroys the action-frame record and the small cells and arrays around it.
 * Ownership decides how each kind is freed: container cells take their record with them, linker
 * cells leave theirs alone, and a material reference collection is freed as a whole list. The
 * delete functions return null, so a caller can clear its pointer in the same statement. Arrays
 * carry no length of their own, so the count passed in must be the one that belongs to the array.
 */
#include "threed/model/frames/gf_action_frame_records.h"

#include "threed/model/frames/gf_frame.h"
#include "threed/model/frames/gf_node_collection_records.h"
#include "threed/model/chunks/gf_ptr_array.h"

namespace {

// Frees a list in a loop, for cell types whose own destruction does not follow m_pNext.
// freeContent runs on each cell before it is deleted and must leave the cell itself alone.
template <typename Cell, typename FreeContent>
Cell* DeleteCells(Cell* list, FreeContent freeContent) {
    while (list != nullptr) {
        // The link is read before the delete, since the cell's memory is gone afterwards.
        Cell* next = list->m_pNext;
        freeContent(list);
        delete list;
        list = next;
    }
    return nullptr;
}

void DeleteReferenceList(SGFMaterialReferenceCollection list) {
    Delete_N_SGFMaterialReferenceContainer(list);
}

}  // namespace

// The record takes over the collection and frees it in its destructor, so the caller must not
// delete it as well.
void _SGFActionFrameData::AddNodeCollection(_SGFNodeCollection* collection) {
    m_ppNodeCollections = Resize_SGFNodeCollection_PtrArray(m_ppNodeCollections, m_nNodeCollectionCount,
                                                            m_nNodeCollectionCount + 1);
    // The count rises only after the resize has used the old value: with 2 collections the array
    // grows to 3, the new one lands at index 2 and the count becomes 3.
    m_ppNodeCollections[m_nNodeCollectionCount++] = collection;
}

// Each array is freed by the count stored beside it, so code that replaces an array must update
// its count too.
_SGFActionFrameData::~_SGFActionFrameData() {
    Delete_SGFFrame(m_pFrame);
    Delete_SGFNodeCollection_PtrArray(m_ppNodeCollections, m_nNodeCollectionCount);
    Delete_SGFMaterialReferenceCollection_Array(m_ppMaterialRefs, m_nMaterialRefCount);
    Delete_N_SGFMaterialContainer(m_pMaterials);
    Delete_SGFTextureMap_PtrArray(m_ppTextureMaps, m_nTextureMapCount);
}

_SGFActionFrameData* New_SGFActionFrameData() {
    return new _SGFActionFrameData;
}

_SGFActionFrameData* Delete_SGFActionFrameData(_SGFActionFrameData* record) {
    delete record;
    return nullptr;
}

_SGFActionFrameData** New_SGFActionFrameData_PtrArray(int n) {
    return GFNewPtrArray<_SGFActionFrameData>(n);
}

_SGFActionFrameData** Delete_SGFActionFrameData_PtrArray(_SGFActionFrameData** array, int n) {
    return GFDeletePtrArray<_SGFActionFrameData, Delete_SGFActionFrameData>(array, n);
}

_SGFActionFrameData** Resize_SGFActionFrameData_PtrArray(_SGFActionFrameData** array, int oldCount,
                                                         int newCount) {
    return GFResizePtrArray<_SGFActionFrameData, Delete_SGFActionFrameData>(array, oldCount, newCount);
}

// Deleting the head frees the whole list. For A, B, C the destructor of A frees its own record,
// then deletes B and C in turn.
_SGFActionFrameDataContainer::~_SGFActionFrameDataContainer() {
    delete m_pData;
    _SGFActionFrameDataContainer* rest = m_pNext;
    while (rest != nullptr) {
        _SGFActionFrameDataContainer* next = rest->m_pNext;
        // Cutting the link leaves the deleted cell with no rest to walk. Without it the destructor
        // of B would free C as well, and this loop would then delete C a second time.
        rest->m_pNext = nullptr;
        delete rest;
        rest = next;
    }
}

// The cell takes over the record, so a record may sit in only one container cell; further lists
// that refer to it need linker cells.
_SGFActionFrameDataContainer* New_SGFActionFrameDataContainer(_SGFActionFrameData* record) {
    return new _SGFActionFrameDataContainer(record);
}

// The cells behind this one survive, but their address is lost with the cell, so the caller must
// relink or save m_pNext beforehand.
_SGFActionFrameDataContainer* Delete_1_SGFActionFrameDataContainer(_SGFActionFrameDataContainer* cell) {
    if (cell != nullptr) {
        cell->m_pNext = nullptr;
        delete cell;
    }
    return nullptr;
}

_SGFActionFrameDataContainer* Delete_N_SGFActionFrameDataContainer(_SGFActionFrameDataContainer* list) {
    delete list;
    return nullptr;
}

_SGFActionFrameDataLinker* New_SGFActionFrameDataLinker(_SGFActionFrameData* record) {
    return new _SGFActionFrameDataLinker{record, nullptr};
}

// A linker has no destructor of its own, so neither the record nor the next cell is touched.
_SGFActionFrameDataLinker* Delete_1_SGFActionFrameDataLinker(_SGFActionFrameDataLinker* cell) {
    delete cell;
    return nullptr;
}

_SGFActionFrameDataLinker* Delete_N_SGFActionFrameDataLinker(_SGFActionFrameDataLinker* list) {
    return DeleteCells(list, [](_SGFActionFrameDataLinker*) {});
}

SGFMaterialReferenceContainer* New_SGFMaterialReferenceContainer() {
    auto* cell = new SGFMaterialReferenceContainer;
    // Plain new leaves the members of this struct unset, so the cell must be initialised before it
    // is handed out.
    Init_SGFMaterialReferenceContainer(cell);
    return cell;
}

void Init_SGFMaterialReferenceContainer(SGFMaterialReferenceContainer* cell) {
    Init_SGFMaterialReference(cell);
    cell->m_pNext = nullptr;
}

// Resets the two ids and leaves m_pNext alone, so it can be used on a cell that is still linked in
// a list.
void Init_SGFMaterialReference(SGFMaterialReferenceContainer* cell) {
    cell->m_wMeshID = 0xFFFF;
    cell->m_wMaterialID = 0xFFFF;
}

SGFMaterialReferenceContainer* Delete_1_SGFMaterialReferenceContainer(SGFMaterialReferenceContainer* cell) {
    delete cell;
    return nullptr;
}

SGFMaterialReferenceContainer* Delete_N_SGFMaterialReferenceContainer(SGFMaterialReferenceContainer* list) {
    return DeleteCells(list, [](SGFMaterialReferenceContainer*) {});
}

SGFMaterialReferenceCollection New_SGFMaterialReferenceCollection() {
    return nullptr;
}

SGFMaterialReferenceCollection* New_SGFMaterialReferenceCollection_Array(int n) {
    // The trailing parentheses set every entry to null, which makes each one an empty list.
    return n < 1 ? nullptr : new SGFMaterialReferenceCollection[n]();
}

SGFMaterialReferenceCollection* Delete_SGFMaterialReferenceCollection_Array(
    SGFMaterialReferenceCollection* array, int n) {
    // An entry is a list head, so the deleter handed over is the whole-list one; freeing one cell
    // per entry would leak the cells behind it.
    return GFDeletePtrArray<SGFMaterialReferenceContainer, Delete_N_SGFMaterialReferenceContainer>(array, n);
}

SGFMaterialReferenceCollection* Resize_SGFMaterialReferenceCollection_Array(
    SGFMaterialReferenceCollection* array, int oldCount, int newCount) {
    return GFResizePtrArray<SGFMaterialReferenceContainer, Delete_N_SGFMaterialReferenceContainer>(
        array, oldCount, newCount);
}

SGFMaterialReferenceCollectionContainer* New_SGFMaterialReferenceCollectionContainer() {
    auto* cell = new SGFMaterialReferenceCollectionContainer;
    Init_SGFMaterialReferenceCollectionContainer(cell);
    return cell;
}

void Init_SGFMaterialReferenceCollectionContainer(SGFMaterialReferenceCollectionContainer* cell) {
    cell->m_pCollection = nullptr;
    cell->m_pNext = nullptr;
}

// Frees the cell together with its assignments but not the cells after it; the caller must keep
// m_pNext if it still needs them.
SGFMaterialReferenceCollectionContainer* Delete_1_SGFMaterialReferenceCollectionContainer(
    SGFMaterialReferenceCollectionContainer* cell) {
    if (cell != nullptr) {
        DeleteReferenceList(cell->m_pCollection);
        delete cell;
    }
    return nullptr;
}

SGFMaterialReferenceCollectionContainer* Delete_N_SGFMaterialReferenceCollectionContainer(
    SGFMaterialReferenceCollectionContainer* list) {
    // The assignments go first, because deleting the cell drops the only pointer it holds to them.
    return DeleteCells(list, [](SGFMaterialReferenceCollectionContainer* cell) {
        DeleteReferenceList(cell->m_pCollection);
    });
}

SGFTextureMapLinker* New_SGFTextureMapLinker() {
    return new SGFTextureMapLinker{nullptr, nullptr};
}

SGFTextureMapLinker* Delete_1_SGFTextureMapLinker(SGFTextureMapLinker* cell) {
    delete cell;
    return nullptr;
}

SGFTextureMapLinker* Delete_N_SGFTextureMapLinker(SGFTextureMapLinker* list) {
    return DeleteCells(list, [](SGFTextureMapLinker*) {});
}

_SGFNodeReference* New_SGFNodeReference(int n) {
    // The braces zero all members, so with n of 0 or below the count stays 0 and the four array
    // pointers stay null.
    auto* reference = new _SGFNodeReference{};
    reference->m_wID = 0xFFFF;
    reference->m_wValue = 0xFFFF;
    if (n > 0) {
        reference->m_nCount = n;
        // One 4 by 4 matrix per entry, so n = 2 gives 32 floats. They start as all zeros, not as
        // identity matrices.
        reference->m_pMatrices = new float[n][4][4]();
        reference->m_pValues1 = new unsigned short[n]();
        reference->m_pValues2 = new unsigned short[n]();
        reference->m_pValues3 = new unsigned short[n]();
    }
    return reference;
}

_SGFNodeReference* New_SGFNodeReference() {
    return New_SGFNodeReference(0);
}

// The arrays are owned by the reference and go before it. A reference made with no entries holds
// null pointers here, which delete[] ignores.
_SGFNodeReference* Delete_SGFNodeReference(_SGFNodeReference* reference) {
    if (reference != nullptr) {
        delete[] reference->m_pMatrices;
        delete[] reference->m_pValues1;
        delete[] reference->m_pValues2;
        delete[] reference->m_pValues3;
        delete reference;
    }
    return nullptr;
}

_SGFNodeReference** New_SGFNodeReference_PtrArray(int n) {
    return GFNewPtrArray<_SGFNodeReference>(n);
}

_SGFNodeReference** Delete_SGFNodeReference_PtrArray(_SGFNodeReference** array, int n) {
    return GFDeletePtrArray<_SGFNodeReference, Delete_SGFNodeReference>(array, n);
}
