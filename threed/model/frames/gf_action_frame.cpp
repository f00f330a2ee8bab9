// The action frame wrapper: its node-collection access, the release of its parts and its whole-file
// load and save.
#include "threed/model/frames/gf_action_frame.h"

#include "threed/model/chunks/gf_file_use.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/frames/gf_node_collection_records.h"

int CGFActionFrame::g_bVirDiskEnable = 0;

namespace {

// With a count of 0 no index passes, which lets the accessors below reject a null record without a
// test of their own.
bool InRange(int i, int count) {
    return i >= 0 && i < count;
}

// Pointer and count are reset together, so later loops over the count never reach into a freed
// array.
void DeleteTextureMaps(_SGFActionFrameData* record) {
    record->m_ppTextureMaps =
        Delete_SGFTextureMap_PtrArray(record->m_ppTextureMaps, record->m_nTextureMapCount);
    record->m_nTextureMapCount = 0;
}

void DeleteNodeCollections(_SGFActionFrameData* record) {
    record->m_ppNodeCollections =
        Delete_SGFNodeCollection_PtrArray(record->m_ppNodeCollections, record->m_nNodeCollectionCount);
    record->m_nNodeCollectionCount = 0;
}

// The frame, the materials and the texture maps.
void DeleteHeavyParts(_SGFActionFrameData* record) {
    record->m_pFrame = Delete_SGFFrame(record->m_pFrame);
    record->m_pMaterials = Delete_N_SGFMaterialContainer(record->m_pMaterials);
    DeleteTextureMaps(record);
}

}  // namespace

// Owner 1 makes the base class destroy the new record together with this wrapper.
CGFActionFrame::CGFActionFrame() : TGFRecordHolder(New_SGFActionFrameData(), 1) {}

CGFActionFrame* New_CGFActionFrame() {
    return new CGFActionFrame;
}

CGFActionFrame* Delete_CGFActionFrame(CGFActionFrame* frame) {
    delete frame;
    return nullptr;
}

int CGFActionFrame::GetNodeCollectionCount() const {
    return m_pObject != nullptr ? m_pObject->m_nNodeCollectionCount : 0;
}

_SGFNodeCollection* CGFActionFrame::GetNodeCollection(int i) const {
    // The range test runs first; a null record reports a count of 0, so m_pObject is not
    // dereferenced then.
    return InRange(i, GetNodeCollectionCount()) ? m_pObject->m_ppNodeCollections[i] : nullptr;
}

// Only the pointer is replaced: the collection that was in the slot is not freed, and null is
// accepted to empty the slot.
int CGFActionFrame::SetNodeCollection(_SGFNodeCollection* collection, int i) {
    if (!InRange(i, GetNodeCollectionCount())) {
        return 0;
    }
    m_pObject->m_ppNodeCollections[i] = collection;
    return 1;
}

int CGFActionFrame::GetNebNodeCollectionCount(int i) const {
    const _SGFNodeCollection* collection = GetNodeCollection(i);
    // -1 means there is no collection at i, while 0 means a collection without Neb entries.
    return collection != nullptr ? collection->m_nNebCount : -1;
}

_SGFNodeCollection* CGFActionFrame::GetNebNodeCollection(int i, int j) const {
    const _SGFNodeCollection* collection = GetNodeCollection(i);
    // The array pointer is tested apart from the count, so a count without an array still gives
    // null.
    return collection != nullptr && collection->m_ppNeb != nullptr && InRange(j, collection->m_nNebCount)
               ? collection->m_ppNeb[j]
               : nullptr;
}

int CGFActionFrame::SetNebNodeCollection(_SGFNodeCollection* collection, int i, int j) {
    _SGFNodeCollection* owner = GetNodeCollection(i);
    if (owner == nullptr || owner->m_ppNeb == nullptr || !InRange(j, owner->m_nNebCount)) {
        return 0;
    }
    owner->m_ppNeb[j] = collection;
    return 1;
}

// A size below 1 is refused and changes nothing, so this cannot empty the array; CompactArray and
// DeleteContent can.
int CGFActionFrame::ResizeNodeCollection(int n) {
    if (m_pObject == nullptr || n < 1) {
        return -1;
    }
    m_pObject->m_ppNodeCollections = Resize_SGFNodeCollection_PtrArray(m_pObject->m_ppNodeCollections,
                                                                       m_pObject->m_nNodeCollectionCount, n);
    m_pObject->m_nNodeCollectionCount = n;
    return n;
}

// Also gives -1 when slot i is in range but holds null, since there is no collection to carry the
// array.
int CGFActionFrame::ResizeNebNodeCollection(int i, int n) {
    _SGFNodeCollection* collection = GetNodeCollection(i);
    if (collection == nullptr || n < 1) {
        return -1;
    }
    collection->m_ppNeb = Resize_SGFNodeCollection_PtrArray(collection->m_ppNeb, collection->m_nNebCount, n);
    collection->m_nNebCount = n;
    return n;
}

// Keeps the order of the collections: [A, null, B, null] becomes [A, B] with a count of 2. Indexes
// held by callers may therefore point to another collection, or past the end, afterwards.
void CGFActionFrame::CompactArray() {
    if (m_pObject == nullptr) {
        return;
    }
    _SGFNodeCollection** array = m_pObject->m_ppNodeCollections;
    int kept = 0;
    for (int i = 0; array != nullptr && i < m_pObject->m_nNodeCollectionCount; ++i) {
        if (array[i] != nullptr) {
            _SGFNodeCollection* collection = array[i];
            // The slot is cleared before the store because i and kept are equal until the first
            // gap; the other order would wipe the collection just kept.
            array[i] = nullptr;
            array[kept++] = collection;
        }
    }
    // The slots behind the kept collections are all null now, so shrinking frees nothing else.
    m_pObject->m_ppNodeCollections =
        Resize_SGFNodeCollection_PtrArray(array, m_pObject->m_nNodeCollectionCount, kept);
    m_pObject->m_nNodeCollectionCount = kept;
}

// The record itself stays attached, so the wrapper can be filled again without a new one.
void CGFActionFrame::DeleteContent() {
    _SGFActionFrameData* record = m_pObject;
    if (record == nullptr) {
        return;
    }
    record->m_wInfo1 = 0;
    record->m_wInfo2 = 0;
    DeleteHeavyParts(record);
    DeleteNodeCollections(record);
    // The old count is still needed to free the array, so it is set to 0 only afterwards.
    record->m_ppMaterialRefs =
        Delete_SGFMaterialReferenceCollection_Array(record->m_ppMaterialRefs, record->m_nMaterialRefCount);
    record->m_nMaterialRefCount = 0;
}

void CGFActionFrame::InvalidateData(int flag) {
    if (m_pObject == nullptr) {
        return;
    }
    DeleteHeavyParts(m_pObject);
    // Without the flag the node collections survive, and with them the mesh ids their nodes name,
    // ready for ReadRestoreData to bring back the heavy parts.
    if (flag) {
        DeleteNodeCollections(m_pObject);
    }
}

int CGFActionFrame::LoadFromFile(const char* path) {
    // Binary mode matters in both directions: text mode may translate line-end bytes inside the
    // chunk on Windows.
    return GFUseFile(path, "rb", [this](FILE* s) { return ReadFile(s); });
}

int CGFActionFrame::SaveToFile(const char* path) {
    return GFUseFile(path, "wb", [this](FILE* s) { return WriteFile(s); });
}
