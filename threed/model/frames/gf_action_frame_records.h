#pragma once
// The action frame: the stored unit of a 3-D model. One frame (meshes and materials), the node
// collections that place and animate it, alternative assignments of materials to meshes (material
// reference collections), the materials those assignments draw from and one shared table of
// texture maps to which the materials' texture references point by index. The small list cells
// that build and tidy action frames, the action-frame lists of the scene project streams and the
// node references of their draw frames are here too.
#include "threed/model/materials/gf_material_records.h"

struct _SGFFrame;
struct _SGFNodeCollection;

// Bytes of an action frame's name field, terminator included.
constexpr int kGFActionFrameNameBytes = 64;

// One assignment of a material to a mesh: the mesh's mesh id and the reference index of the
// material container it draws with.
struct SGFMaterialReferenceContainer {
    unsigned short m_wMeshID;
    unsigned short m_wMaterialID;
    SGFMaterialReferenceContainer* m_pNext;
};
// A material reference collection: the head of one list of assignments (null when empty).
using SGFMaterialReferenceCollection = SGFMaterialReferenceContainer*;

struct _SGFActionFrameData {
    _SGFActionFrameData() = default;
    _SGFActionFrameData(const _SGFActionFrameData&) = delete;
    _SGFActionFrameData& operator=(const _SGFActionFrameData&) = delete;
    // Frees everything the record holds.
    ~_SGFActionFrameData();

    // Appends collection to the node-collection array (one entry more).
    void AddNodeCollection(_SGFNodeCollection* collection);

    // Two identifiers carried in memory only (not in the action-frame chunk).
    unsigned short m_wID1 = 0xFFFF;
    unsigned short m_wID2 = 0xFFFF;
    // Where the record's action-frame chunk starts in its file (set by index reads of the model
    // store, so that the rest can be read later).
    unsigned int m_dwFileOffset = 0;
    // Information words of the information chunk; both 0 once the record is cleared.
    unsigned short m_wInfo1 = 0;
    unsigned short m_wInfo2 = 0xFFFF;
    char m_szName[kGFActionFrameNameBytes] = {};
    // Owned, or null.
    _SGFFrame* m_pFrame = nullptr;
    // m_nNodeCollectionCount owned collections; entries may be null.
    int m_nNodeCollectionCount = 0;
    _SGFNodeCollection** m_ppNodeCollections = nullptr;
    // m_nMaterialRefCount material reference collections, each an owned list or null.
    int m_nMaterialRefCount = 0;
    SGFMaterialReferenceCollection* m_ppMaterialRefs = nullptr;
    // The materials the references name, by their reference index; owned.
    _SGFMaterialContainer* m_pMaterials = nullptr;
    // The shared texture table; owned entries.
    int m_nTextureMapCount = 0;
    _SGFTextureMap** m_ppTextureMaps = nullptr;
};

// A cell of the list of reference lists.
struct SGFMaterialReferenceCollectionContainer {
    SGFMaterialReferenceCollection m_pCollection;
    SGFMaterialReferenceCollectionContainer* m_pNext;
};

// A cell of the pending texture list of texture optimisation; the texture map is not owned.
struct SGFTextureMapLinker {
    _SGFTextureMap* m_pTextureMap;
    SGFTextureMapLinker* m_pNext;
};

// A cell of an action-frame list; it owns its record and the cells behind it.
struct _SGFActionFrameDataContainer {
    explicit _SGFActionFrameDataContainer(_SGFActionFrameData* record) : m_pData(record) {}
    _SGFActionFrameDataContainer(const _SGFActionFrameDataContainer&) = delete;
    _SGFActionFrameDataContainer& operator=(const _SGFActionFrameDataContainer&) = delete;
    // Destroys the record and the rest of the list, one cell after another.
    ~_SGFActionFrameDataContainer();

    _SGFActionFrameData* m_pData = nullptr;
    _SGFActionFrameDataContainer* m_pNext = nullptr;
};

// A cell that refers to an action-frame record without owning it.
struct _SGFActionFrameDataLinker {
    _SGFActionFrameData* m_pData;
    _SGFActionFrameDataLinker* m_pNext;
};

// The node reference of the scene project streams' draw frames: an id, a name, a value and
// m_nCount entries of a matrix and three 16-bit values each.
struct _SGFNodeReference {
    unsigned short m_wID;
    char m_szName[kGFActionFrameNameBytes];
    unsigned short m_wValue;
    int m_nCount;
    float (*m_pMatrices)[4][4];
    unsigned short* m_pValues1;
    unsigned short* m_pValues2;
    unsigned short* m_pValues3;
};

// Action-frame records: every pointer null, every count 0, the name empty, the identifiers and
// m_wInfo2 0xFFFF, m_wInfo1 and the file offset 0.
_SGFActionFrameData* New_SGFActionFrameData();
// Destroys the record with everything it holds; null accepted; returns null.
_SGFActionFrameData* Delete_SGFActionFrameData(_SGFActionFrameData* record);
_SGFActionFrameData** New_SGFActionFrameData_PtrArray(int n);
_SGFActionFrameData** Delete_SGFActionFrameData_PtrArray(_SGFActionFrameData** array, int n);
_SGFActionFrameData** Resize_SGFActionFrameData_PtrArray(_SGFActionFrameData** array, int oldCount,
                                                         int newCount);

// Action-frame list cells: a container cell owns its record, a linker cell does not. Delete_1_
// destroys one cell (its next link cut first), Delete_N_ the whole list.
_SGFActionFrameDataContainer* New_SGFActionFrameDataContainer(_SGFActionFrameData* record);
_SGFActionFrameDataContainer* Delete_1_SGFActionFrameDataContainer(_SGFActionFrameDataContainer* cell);
_SGFActionFrameDataContainer* Delete_N_SGFActionFrameDataContainer(_SGFActionFrameDataContainer* list);
_SGFActionFrameDataLinker* New_SGFActionFrameDataLinker(_SGFActionFrameData* record);
_SGFActionFrameDataLinker* Delete_1_SGFActionFrameDataLinker(_SGFActionFrameDataLinker* cell);
_SGFActionFrameDataLinker* Delete_N_SGFActionFrameDataLinker(_SGFActionFrameDataLinker* list);

// Material assignments: a cell with ids 0xFFFF and no next.
SGFMaterialReferenceContainer* New_SGFMaterialReferenceContainer();
void Init_SGFMaterialReferenceContainer(SGFMaterialReferenceContainer* cell);
void Init_SGFMaterialReference(SGFMaterialReferenceContainer* cell);
SGFMaterialReferenceContainer* Delete_1_SGFMaterialReferenceContainer(SGFMaterialReferenceContainer* cell);
SGFMaterialReferenceContainer* Delete_N_SGFMaterialReferenceContainer(SGFMaterialReferenceContainer* list);
// An empty (null) list head.
SGFMaterialReferenceCollection New_SGFMaterialReferenceCollection();
SGFMaterialReferenceCollection* New_SGFMaterialReferenceCollection_Array(int n);
SGFMaterialReferenceCollection* Delete_SGFMaterialReferenceCollection_Array(
    SGFMaterialReferenceCollection* array, int n);
SGFMaterialReferenceCollection* Resize_SGFMaterialReferenceCollection_Array(
    SGFMaterialReferenceCollection* array, int oldCount, int newCount);

SGFMaterialReferenceCollectionContainer* New_SGFMaterialReferenceCollectionContainer();
void Init_SGFMaterialReferenceCollectionContainer(SGFMaterialReferenceCollectionContainer* cell);
SGFMaterialReferenceCollectionContainer* Delete_1_SGFMaterialReferenceCollectionContainer(
    SGFMaterialReferenceCollectionContainer* cell);
SGFMaterialReferenceCollectionContainer* Delete_N_SGFMaterialReferenceCollectionContainer(
    SGFMaterialReferenceCollectionContainer* list);

// Texture linker cells never free their texture maps.
SGFTextureMapLinker* New_SGFTextureMapLinker();
SGFTextureMapLinker* Delete_1_SGFTextureMapLinker(SGFTextureMapLinker* cell);
SGFTextureMapLinker* Delete_N_SGFTextureMapLinker(SGFTextureMapLinker* list);

// A node reference of n zeroed entries (none and no arrays for n < 1); id and value 0xFFFF.
_SGFNodeReference* New_SGFNodeReference(int n);
_SGFNodeReference* New_SGFNodeReference();
_SGFNodeReference* Delete_SGFNodeReference(_SGFNodeReference* reference);
_SGFNodeReference** New_SGFNodeReference_PtrArray(int n);
_SGFNodeReference** Delete_SGFNodeReference_PtrArray(_SGFNodeReference** array, int n);
