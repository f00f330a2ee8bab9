#pragma once
// C3DLMDBManager: the 3-D landmark database beside the map. It reads a model store as an index,
// keeps the car symbol (group 0x2110, model 0) loaded once it has been asked for, and loads
// landmark models (group 0x2170 by index) on demand through a cache of five slots: the newest
// model first, the oldest one dropped (its loaded data freed, its record kept for a later reload)
// when a sixth is loaded. Asking for a model that is already loaded does not change the cache.
//
// Frames, meshes and images handed out stay valid until their model is dropped from the cache,
// RemoveAllBuilding runs or the database is closed. A painter therefore draws each landmark's frame
// (and its texture image) before it asks for the next landmark with SeekBuildingFrame: the sixth
// model loaded in one drawing call drops the oldest one, whose frame a painter that keeps frames
// across calls would be holding freed.
#include <cstdio>

#include "foundation/object_ptr_list.h"
#include "raster/dib.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/store/gf_model_store.h"

class C3DLMDBManager final {
public:
    // Group ids of the car symbol and of the landmarks.
    static constexpr unsigned short kCarGroup = 0x2110;
    static constexpr unsigned short kLandmarkGroup = 0x2170;
    static constexpr int kCacheSlots = 5;

    C3DLMDBManager() = default;
    C3DLMDBManager(const C3DLMDBManager&) = delete;
    C3DLMDBManager& operator=(const C3DLMDBManager&) = delete;
    ~C3DLMDBManager();

    // Opens the store at the UTF-16 path (or rewinds the stream already open) and reads its index;
    // a file that does not open or read leaves the database without models.
    void OpenDBFile(const unsigned short* path);
    // Frees the cache, the models, the groups and the stream.
    void CloseDBFile();

    SGFModelGroup* GetBuildingGroup(unsigned short groupId) const;
    SGFModelGroup* GetDefaultGroup() const { return m_pDefaultGroup; }
    // The model's frame, read from the store when it is not loaded; with remember the model read
    // enters the cache. Null for an index outside the group, a null group, or a model whose
    // reading gave no frame (it stays unloaded and is tried again next time).
    _SGFFrame* SeekFrame(int index, unsigned short groupId, SGFModelGroup* group, int remember);
    // SeekFrame in the group of that id, remembering the model. See the note above on how long
    // the frame lives.
    _SGFFrame* SeekBuildingFrame(int index, unsigned short groupId);
    // SeekFrame, then the frame's first mesh container.
    _SGFMeshContainer* SeekMesh(int index, unsigned short groupId, SGFModelGroup* group, int remember);
    _SGFMeshContainer* SeekBuildingMesh(int index, unsigned short groupId);
    // The image of the model's first texture map; null for an index outside the group, a null
    // group, a model not loaded or one without texture maps. Nothing is loaded or dropped here.
    M_DIB* GetTextureDib(int index, SGFModelGroup* group) const;
    M_DIB* GetBuildingTextureDib(int index, unsigned short groupId) const;

    // Enters the model into the cache at slot, pushing the models from there one slot back up to
    // the first free slot; the model pushed out of the last slot is dropped. 0 when slot is not a
    // slot of the cache, else 1 (an index of -1 enters nothing).
    int InsertBuilding(int index, unsigned short groupId, int slot);
    // Drops every cached model and frees every slot; the number of models dropped.
    int RemoveAllBuilding();

    // The cache slot's group id and model index ((-1, -1) when free); 0 when slot is not a slot.
    int GetCacheSlot(int slot, int* groupId, int* index) const;

private:
    struct SSlot {
        int m_nGroupID;
        int m_nIndex;
    };

    // Frees the loaded data of the model, if the group and the model exist.
    void DropModel(const SSlot& slot);
    void FreeSlots();

    SSlot* m_pSlots = nullptr;
    int m_nSlotCount = 0;
    SGFModelGroup* m_pDefaultGroup = nullptr;
    CObjectPtrList<SGFModelGroupOwner> m_obOwnerList;
    CGFModelStore m_ModelStore;
};
