// The 3-D landmark database: the store index, models loaded on demand and the building cache.
#include "threed/landmark_db_manager.h"

#include "foundation/gf_read_write.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/materials/gf_material.h"

namespace {

constexpr int kNoModel = -1;

// The model record of the group at index, or null.
_SGFActionFrameData* ModelAt(const SGFModelGroup* group, int index) {
    return group != nullptr && index >= 0 && index < group->m_nModelCount ? group->m_ppModels[index]
                                                                          : nullptr;
}

// Sets a class-wide reading flag for its lifetime and restores the previous value.
class CFlagDuringRead final {
public:
    // The old value is saved before the flag is raised, so nested guards unwind to what the outer
    // one set, not to 0.
    explicit CFlagDuringRead(int& flag) : m_flag(flag), m_nBefore(flag) { m_flag = 1; }
    ~CFlagDuringRead() { m_flag = m_nBefore; }
    CFlagDuringRead(const CFlagDuringRead&) = delete;
    CFlagDuringRead& operator=(const CFlagDuringRead&) = delete;

private:
    int& m_flag;
    int m_nBefore;
};

}  // namespace

C3DLMDBManager::~C3DLMDBManager() {
    FreeSlots();
}

// Forgets the slots without dropping the models they name; RemoveAllBuilding does that. The zero
// count makes later slot range checks fail.
void C3DLMDBManager::FreeSlots() {
    delete[] m_pSlots;
    m_pSlots = nullptr;
    m_nSlotCount = 0;
}

void C3DLMDBManager::OpenDBFile(const unsigned short* path) {
    FreeSlots();
    m_pSlots = new SSlot[kCacheSlots];
    m_nSlotCount = kCacheSlots;
    for (int i = 0; i < m_nSlotCount; ++i) {
        m_pSlots[i] = SSlot{kNoModel, kNoModel};
    }
    // This points into the store, so it is cleared before the index is read again and set only
    // after a successful read.
    m_pDefaultGroup = nullptr;
    // A stream already open wins: path is then ignored and the index is read again from its start.
    FILE* s = m_ModelStore.GetFile();
    if (s != nullptr) {
        CGFReadWrite::Seek(s, 0, SEEK_SET);
    } else {
        s = CGFReadWrite::OpenForReading(path);
        if (s == nullptr) {
            return;
        }
        m_ModelStore.CloseFile();
        m_ModelStore.SetFile(s);
    }
    if (m_ModelStore.ReadFile(s, 1, 0)) {
        m_pDefaultGroup = m_ModelStore.GetModelGroup(kCarGroup);
    } else {
        m_ModelStore.DeleteContent(1);
    }
}

void C3DLMDBManager::CloseDBFile() {
    FreeSlots();
    m_ModelStore.DeleteContent(0);
    m_pDefaultGroup = nullptr;
}

SGFModelGroup* C3DLMDBManager::GetBuildingGroup(unsigned short groupId) const {
    return m_ModelStore.GetModelGroup(groupId);
}

_SGFFrame* C3DLMDBManager::SeekFrame(int index, unsigned short groupId, SGFModelGroup* group, int remember) {
    _SGFActionFrameData* record = ModelAt(group, index);
    if (record == nullptr) {
        return nullptr;
    }
    // A loaded model returns before the cache is touched, so slots age by load order, not by last
    // use. A model first loaded with remember 0 stays out of the slots even if a later call passes
    // 1.
    if (record->m_pFrame != nullptr) {
        return record->m_pFrame;
    }
    FILE* s = m_ModelStore.GetFile();
    CGFActionFrame model(record, 0);
    if (s == nullptr || CGFReadWrite::Seek(s, static_cast<long>(record->m_dwFileOffset), SEEK_SET) != 0) {
        return nullptr;
    }
    int read = 0;
    {
        // Both flags are class-wide, so the block ends right after the read and later work sees
        // their earlier values.
        CFlagDuringRead asImages(CGFMaterial::m_bReadAsDib);
        // A model is read from a memory copy of its chunk: the same result, without a system call
        // for every seek and size check of the readers.
        CFlagDuringRead fromMemory(CGFActionFrame::g_bVirDiskEnable);
        read = model.ReadFile(s);
    }
    if (!read || record->m_pFrame == nullptr) {
        // A model read only in part stays unloaded, to be read again on the next request.
        model.InvalidateData(1);
        return nullptr;
    }
    if (remember) {
        // Slot 0 is the newest place; in a full cache this frees the model in the last slot, and
        // frames taken from that one end here.
        InsertBuilding(index, groupId, 0);
    }
    return record->m_pFrame;
}

_SGFFrame* C3DLMDBManager::SeekBuildingFrame(int index, unsigned short groupId) {
    SGFModelGroup* group = GetBuildingGroup(groupId);
    return group != nullptr ? SeekFrame(index, groupId, group, 1) : nullptr;
}

_SGFMeshContainer* C3DLMDBManager::SeekMesh(int index, unsigned short groupId, SGFModelGroup* group,
                                            int remember) {
    const _SGFFrame* frame = SeekFrame(index, groupId, group, remember);
    return frame != nullptr ? frame->m_pMeshes : nullptr;
}

_SGFMeshContainer* C3DLMDBManager::SeekBuildingMesh(int index, unsigned short groupId) {
    SGFModelGroup* group = GetBuildingGroup(groupId);
    return group != nullptr ? SeekMesh(index, groupId, group, 1) : nullptr;
}

M_DIB* C3DLMDBManager::GetTextureDib(int index, SGFModelGroup* group) const {
    const _SGFActionFrameData* record = ModelAt(group, index);
    if (record == nullptr || record->m_pFrame == nullptr || record->m_nTextureMapCount < 1 ||
        record->m_ppTextureMaps == nullptr || record->m_ppTextureMaps[0] == nullptr) {
        return nullptr;
    }
    // The image sits inside the texture map record, so the pointer lasts no longer than the
    // model's loaded data.
    return &record->m_ppTextureMaps[0]->m_TextureFile.m_Image;
}

M_DIB* C3DLMDBManager::GetBuildingTextureDib(int index, unsigned short groupId) const {
    SGFModelGroup* group = GetBuildingGroup(groupId);
    return group != nullptr ? GetTextureDib(index, group) : nullptr;
}

int C3DLMDBManager::InsertBuilding(int index, unsigned short groupId, int slot) {
    if (slot < 0 || slot >= m_nSlotCount) {
        return 0;
    }
    if (index == kNoModel) {
        return 1;
    }
    // Each pass puts the carried model down and picks up the one it displaced, stopping at the
    // first free slot. With A, B, C and two free, D at slot 0 gives D, A, B, C and one free; with
    // A to E full, F at 0 gives F, A, B, C, D and E is dropped. The slots are not searched for the
    // same model: SeekFrame inserts only after a fresh load.
    SSlot carried{groupId, index};
    for (int i = slot; i < m_nSlotCount && carried.m_nIndex != kNoModel; ++i) {
        const SSlot before = m_pSlots[i];
        m_pSlots[i] = carried;
        carried = before;
    }
    if (carried.m_nIndex != kNoModel) {
        DropModel(carried);
    }
    return 1;
}

// Counts occupied slots, even where the group or model no longer exists. Models loaded without
// remember are in no slot and stay loaded.
int C3DLMDBManager::RemoveAllBuilding() {
    int dropped = 0;
    for (int i = 0; i < m_nSlotCount; ++i) {
        if (m_pSlots[i].m_nIndex != kNoModel) {
            DropModel(m_pSlots[i]);
            ++dropped;
        }
        m_pSlots[i] = SSlot{kNoModel, kNoModel};
    }
    return dropped;
}

int C3DLMDBManager::GetCacheSlot(int slot, int* groupId, int* index) const {
    if (slot < 0 || slot >= m_nSlotCount) {
        return 0;
    }
    *groupId = m_pSlots[slot].m_nGroupID;
    *index = m_pSlots[slot].m_nIndex;
    return 1;
}

void C3DLMDBManager::DropModel(const SSlot& slot) {
    // Slots keep the group id as int so that -1 can mark a free one; a used slot's id came from an
    // unsigned short and converts back unchanged.
    const SGFModelGroup* group = m_ModelStore.GetModelGroup(static_cast<unsigned short>(slot.m_nGroupID));
    _SGFActionFrameData* record = ModelAt(group, slot.m_nIndex);
    if (record != nullptr) {
        CGFActionFrame(record, 0).InvalidateData(1);
    }
}
