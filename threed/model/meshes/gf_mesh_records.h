#pragma once
// Meshes, skinned meshes and their bones: the drawable geometry of a frame and the records that
// chain meshes and bones into lists. Records own what they point to; destroying a list head
// destroys the whole list behind it, one element after another (never recursively), so a long
// list read from a file cannot exhaust the stack. Every Delete_ function accepts null and returns
// null.
#include <cstdint>

#include "threed/model/materials/gf_color.h"

struct _SGFNodeManager;

// Characters of a mesh or bone name, without its terminator (the field holds one more).
constexpr int kGFMeshNameChars = 63;
// A mesh id, second id or bone id that is not set.
constexpr uint16_t kGFNoMeshID = 0xFFFF;

// The kinds of mesh (m_byType).
enum GF_eMESHTYPE : uint8_t {
    GF_MESHTYPE_RIGID = 1,
    GF_MESHTYPE_SKIN = 2,
};

using GFMeshPoint = float[3];
using GFMeshTexel = float[2];

struct _SGFMeshFace {
    // Indexes of the three points.
    uint16_t m_wA;
    uint16_t m_wB;
    uint16_t m_wC;
    float m_vNormal[3];
    // Carried unchanged through reading and writing.
    uint32_t m_dwValue;
};

struct _SGFMesh {
    _SGFMesh() = default;
    _SGFMesh(const _SGFMesh&) = delete;
    _SGFMesh& operator=(const _SGFMesh&) = delete;
    // Frees every list.
    virtual ~_SGFMesh();

    float m_vBoxMin[3] = {};
    float m_vBoxMax[3] = {};
    float m_vCenter[3] = {};
    float m_fRadius = 0;
    char m_szName[kGFMeshNameChars + 1] = {};
    _SGFRgb m_Color = {};
    // m_wTexelSets sets of m_dwTexelsPerSet (u, v) pairs each.
    uint16_t m_wTexelSets = 0;
    uint32_t m_dwTexelsPerSet = 0;
    GFMeshTexel** m_ppTexels = nullptr;
    uint32_t m_dwPoints = 0;
    GFMeshPoint* m_pPoints = nullptr;
    uint32_t m_dwFaces = 0;
    _SGFMeshFace* m_pFaces = nullptr;
    uint16_t m_wMaterialID = 0;
    uint8_t m_byType = GF_MESHTYPE_RIGID;
    uint16_t m_wMeshID = kGFNoMeshID;
    // Carried unchanged through reading and writing.
    uint16_t m_wSecondID = kGFNoMeshID;
    // When set, m_pVertexColors holds one colour value per point (carried unchanged).
    uint32_t m_dwVertexColorFlag = 0;
    uint32_t* m_pVertexColors = nullptr;
};

struct _SGFBoneData {
    _SGFBoneData();
    _SGFBoneData(const _SGFBoneData&) = delete;
    _SGFBoneData& operator=(const _SGFBoneData&) = delete;
    // Frees the index and weight arrays and the node tree.
    ~_SGFBoneData();

    char m_szName[kGFMeshNameChars + 1] = {};
    uint16_t m_wBoneID = kGFNoMeshID;
    // Not stored in files.
    uint16_t m_wValue1 = kGFNoMeshID;
    uint16_t m_wValue2 = kGFNoMeshID;
    float m_mOffset[4][4] = {};
    // m_dwIndices vertex indexes and as many weights.
    uint32_t m_dwIndices = 0;
    uint32_t* m_pIndices = nullptr;
    float* m_pWeights = nullptr;
    // Owned; never null.
    _SGFNodeManager* m_pNodeManager;
};

struct _SGFBoneDataContainer {
    _SGFBoneDataContainer() = default;
    _SGFBoneDataContainer(const _SGFBoneDataContainer&) = delete;
    _SGFBoneDataContainer& operator=(const _SGFBoneDataContainer&) = delete;
    // Destroys the bone and the rest of the list.
    ~_SGFBoneDataContainer();

    _SGFBoneDataContainer* m_pNext = nullptr;
    _SGFBoneData* m_pBone = nullptr;
};

struct _SGFSkinMesh final : _SGFMesh {
    _SGFSkinMesh() { m_byType = GF_MESHTYPE_SKIN; }
    ~_SGFSkinMesh() override;

    // The bone list; owned.
    _SGFBoneDataContainer* m_pBones = nullptr;
};

struct _SGFMeshContainer {
    _SGFMeshContainer() = default;
    _SGFMeshContainer(const _SGFMeshContainer&) = delete;
    _SGFMeshContainer& operator=(const _SGFMeshContainer&) = delete;
    // Destroys the mesh and the rest of the list.
    virtual ~_SGFMeshContainer();

    // Owned, or null.
    _SGFMesh* m_pMesh = nullptr;
    _SGFMeshContainer* m_pNext = nullptr;
};

// Frees count texture-coordinate sets and their array (null accepted); returns null.
GFMeshTexel** GFDeleteTexelSets(GFMeshTexel** sets, unsigned int count);

// A rigid or skinned mesh with the values of a new mesh.
_SGFSkinMesh* New_SGFSkinMesh();
// Destroys a mesh of either kind through its virtual destructor.
_SGFMesh* Delete_SGFMesh(_SGFMesh* mesh);

_SGFBoneData* New_SGFBoneData();
_SGFBoneData* Delete_SGFBoneData(_SGFBoneData* bone);
// A container holding bone (owned; may be null).
_SGFBoneDataContainer* New_SGFBoneDataContainer(_SGFBoneData* bone = nullptr);
// The whole list from container on.
_SGFBoneDataContainer* Delete_SGFBoneDataContainer(_SGFBoneDataContainer* container);

// A container holding mesh (owned; may be null).
_SGFMeshContainer* New_SGFMeshContainer(_SGFMesh* mesh = nullptr);
// The whole list from list on.
_SGFMeshContainer* Delete_SGFMeshContainer(_SGFMeshContainer* list);
// One container with its mesh: its next link is cut first, so the rest of the list stays.
_SGFMeshContainer* Delete_1_SGFMeshContainer(_SGFMeshContainer* container);
