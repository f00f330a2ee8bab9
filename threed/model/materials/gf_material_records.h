#pragma once
// Materials and texture maps: the records meshes take their colours and textures from, and the
// functions that make and free them. Every Delete_ function accepts null and returns null.
#include <cstdint>

#include "threed/model/materials/gf_color.h"
#include "threed/model/nodes/gf_node_data_records.h"
#include "threed/model/materials/gf_texture_file.h"

// Codes of the texture stage operations and arguments; carried unchanged, never interpreted.
enum _GF_eTEXOPS : uint32_t {};
enum _GF_eTEXARGS1 : uint32_t {};
enum _GF_eTEXARGS2 : uint32_t {};

// Seven 32-bit values (28 bytes on file, in this order).
struct _SGFTextureStageStates {
    uint32_t m_dwStage;
    _GF_eTEXOPS m_eColorOp;
    _GF_eTEXARGS1 m_eColorArg1;
    _GF_eTEXARGS2 m_eColorArg2;
    _GF_eTEXOPS m_eAlphaOp;
    _GF_eTEXARGS1 m_eAlphaArg1;
    _GF_eTEXARGS2 m_eAlphaArg2;
};
static_assert(sizeof(_SGFTextureStageStates) == 28, "the stage states are seven words");

// A texture file plus, each owned and null when absent, stage states and the image-list animated
// texture, UV animated texture and texture factor data.
struct _SGFTextureMap {
    _SGFTextureFile m_TextureFile;
    _SGFTextureStageStates* m_pStageStates;
    _SGFIFLAniTexData* m_pIFLAniTex;
    _SGFUVAniTexData* m_pUVAniTex;
    _SGFTextureFactorData* m_pTextureFactor;
};

constexpr unsigned int kGFDefaultMaterialMode = 2;

struct _SGFMaterial {
    unsigned short m_wID;
    // Colours 1 and 2 start white, 3 and 4 black, all opaque.
    _SGFRgba m_Colors[4];
    float m_fPower;
    // m_wTextureMapCount owned texture maps.
    _SGFTextureMap** m_ppTextureMaps;
    unsigned short m_wTextureMapCount;
    unsigned int m_dwMode;
    // Owned, or null.
    _SGFPixelShaderData* m_pPixelShaderData;
};

// The reference index of a container nothing refers to.
constexpr unsigned short kGFUnusedMaterial = 0xFFFF;

struct _SGFMaterialContainer {
    // Owned.
    _SGFMaterial* m_pMaterial;
    // The next container of the frame's material list.
    _SGFMaterialContainer* m_pNext;
    // The sub-material chain hanging off this container, by ascending material id.
    _SGFMaterialContainer* m_pNextSub;
    unsigned short m_wRefIndex;
};

// A material with id 0 and the defaults.
_SGFMaterial* New_SGFMaterial();
// Frees the texture maps, the pixel shader data and the material.
_SGFMaterial* Delete_SGFMaterial(_SGFMaterial* material);

// A container holding material (a new default one when null), unreferenced.
_SGFMaterialContainer* New_SGFMaterialContainer(_SGFMaterial* material = nullptr);
// One container with its material and its sub-material chain; the next container stays.
_SGFMaterialContainer* Delete_1_SGFMaterialContainer(_SGFMaterialContainer* container);
// A whole list from container on.
_SGFMaterialContainer* Delete_N_SGFMaterialContainer(_SGFMaterialContainer* container);

// An initialised texture file and nothing else.
_SGFTextureMap* New_SGFTextureMap();
// Frees the texture file's contents and image, the stage states and the three data records.
_SGFTextureMap* Delete_SGFTextureMap(_SGFTextureMap* map);

// Stage value 0, operations 0, arguments 1.
_SGFTextureStageStates* New_SGFTextureStageStates();
_SGFTextureStageStates* Delete_SGFTextureStageStates(_SGFTextureStageStates* states);
void GFSetSGFTextureStageStates(_SGFTextureStageStates* states, uint32_t stage, _GF_eTEXOPS colorOp,
                                _GF_eTEXARGS1 colorArg1, _GF_eTEXARGS2 colorArg2, _GF_eTEXOPS alphaOp,
                                _GF_eTEXARGS1 alphaArg1, _GF_eTEXARGS2 alphaArg2);

_SGFTextureMap** New_SGFTextureMap_PtrArray(int n);
_SGFTextureMap** Delete_SGFTextureMap_PtrArray(_SGFTextureMap** array, int n);
_SGFTextureMap** Resize_SGFTextureMap_PtrArray(_SGFTextureMap** array, int oldCount, int newCount);
_SGFTextureStageStates** New_SGFTextureStageStates_PtrArray(int n);
_SGFTextureStageStates** Delete_SGFTextureStageStates_PtrArray(_SGFTextureStageStates** array, int n);
