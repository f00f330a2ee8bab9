/*
 * Creates and frees the material records, with ownership running from container to material to
 * texture maps and their optional data. Each New_ function sets every field, because plain new
 * leaves them indeterminate and the Delete_ functions later follow those pointers. Containers sit
 * in two separate chains, m_pNext for the list and m_pNextSub for sub-materials, and the two
 * container deleters differ in which they follow. The pointer array functions pass their work to
 * shared templates.
 */
#include "threed/model/materials/gf_material_records.h"

#include "threed/model/chunks/gf_ptr_array.h"

_SGFMaterial* New_SGFMaterial() {
    _SGFMaterial* material = new _SGFMaterial;
    material->m_wID = 0;
    material->m_Colors[0] = {1, 1, 1, 1};
    material->m_Colors[1] = {1, 1, 1, 1};
    material->m_Colors[2] = {0, 0, 0, 1};
    material->m_Colors[3] = {0, 0, 0, 1};
    material->m_fPower = 0;
    material->m_ppTextureMaps = nullptr;
    // The count must match the array at all times, since Delete_SGFMaterial passes both to the
    // array deleter.
    material->m_wTextureMapCount = 0;
    material->m_dwMode = kGFDefaultMaterialMode;
    material->m_pPixelShaderData = nullptr;
    return material;
}

_SGFMaterial* Delete_SGFMaterial(_SGFMaterial* material) {
    if (material != nullptr) {
        Delete_SGFTextureMap_PtrArray(material->m_ppTextureMaps, material->m_wTextureMapCount);
        Delete_SGFPixelShaderData(material->m_pPixelShaderData);
        delete material;
    }
    return nullptr;
}

_SGFMaterialContainer* New_SGFMaterialContainer(_SGFMaterial* material) {
    _SGFMaterialContainer* container = new _SGFMaterialContainer;
    // Every container made here has a material, which lets InsertSub read m_pMaterial->m_wID
    // without a null test.
    container->m_pMaterial = material != nullptr ? material : New_SGFMaterial();
    container->m_pNext = nullptr;
    container->m_pNextSub = nullptr;
    container->m_wRefIndex = kGFUnusedMaterial;
    return container;
}

_SGFMaterialContainer* Delete_1_SGFMaterialContainer(_SGFMaterialContainer* container) {
    if (container == nullptr) {
        return nullptr;
    }
    _SGFMaterialContainer* sub = container->m_pNextSub;
    while (sub != nullptr) {
        _SGFMaterialContainer* next = sub->m_pNextSub;
        // Detaching the sub-container before the recursive call keeps that call to a single
        // container. Without this, it would free the rest of the chain, and next would then point
        // to freed memory.
        sub->m_pNextSub = nullptr;
        Delete_1_SGFMaterialContainer(sub);
        sub = next;
    }
    Delete_SGFMaterial(container->m_pMaterial);
    delete container;
    return nullptr;
}

_SGFMaterialContainer* Delete_N_SGFMaterialContainer(_SGFMaterialContainer* container) {
    while (container != nullptr) {
        // Read before the delete, because the container that holds the link is gone afterwards.
        _SGFMaterialContainer* next = container->m_pNext;
        Delete_1_SGFMaterialContainer(container);
        container = next;
    }
    return nullptr;
}

_SGFTextureMap* New_SGFTextureMap() {
    _SGFTextureMap* map = new _SGFTextureMap;
    // The texture file is embedded in the map, so it is initialised in place rather than
    // allocated.
    Init_SGFTextureFile(&map->m_TextureFile);
    map->m_pStageStates = nullptr;
    map->m_pIFLAniTex = nullptr;
    map->m_pUVAniTex = nullptr;
    map->m_pTextureFactor = nullptr;
    return map;
}

_SGFTextureMap* Delete_SGFTextureMap(_SGFTextureMap* map) {
    if (map != nullptr) {
        // Destroy, not Delete: the texture file is part of the map's own memory, which goes with
        // the delete of the map below.
        Destroy_SGFTextureFile(&map->m_TextureFile);
        Delete_SGFTextureStageStates(map->m_pStageStates);
        Delete_SGFIFLAniTexData(map->m_pIFLAniTex);
        delete map->m_pUVAniTex;
        delete map->m_pTextureFactor;
        delete map;
    }
    return nullptr;
}

_SGFTextureStageStates* New_SGFTextureStageStates() {
    _SGFTextureStageStates* states = new _SGFTextureStageStates;
    GFSetSGFTextureStageStates(states, 0, _GF_eTEXOPS{0}, _GF_eTEXARGS1{1}, _GF_eTEXARGS2{1}, _GF_eTEXOPS{0},
                               _GF_eTEXARGS1{1}, _GF_eTEXARGS2{1});
    return states;
}

_SGFTextureStageStates* Delete_SGFTextureStageStates(_SGFTextureStageStates* states) {
    delete states;
    return nullptr;
}

// The values fill the record by position, so the parameters must stay in the order of its fields.
void GFSetSGFTextureStageStates(_SGFTextureStageStates* states, uint32_t stage, _GF_eTEXOPS colorOp,
                                _GF_eTEXARGS1 colorArg1, _GF_eTEXARGS2 colorArg2, _GF_eTEXOPS alphaOp,
                                _GF_eTEXARGS1 alphaArg1, _GF_eTEXARGS2 alphaArg2) {
    *states = {stage, colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2};
}

_SGFTextureMap** New_SGFTextureMap_PtrArray(int n) {
    return GFNewPtrArray<_SGFTextureMap>(n);
}

_SGFTextureMap** Delete_SGFTextureMap_PtrArray(_SGFTextureMap** array, int n) {
    // The record deleter is passed along because each map owns further blocks that a plain delete
    // would leak.
    return GFDeletePtrArray<_SGFTextureMap, Delete_SGFTextureMap>(array, n);
}

_SGFTextureMap** Resize_SGFTextureMap_PtrArray(_SGFTextureMap** array, int oldCount, int newCount) {
    return GFResizePtrArray<_SGFTextureMap, Delete_SGFTextureMap>(array, oldCount, newCount);
}

_SGFTextureStageStates** New_SGFTextureStageStates_PtrArray(int n) {
    return GFNewPtrArray<_SGFTextureStageStates>(n);
}

_SGFTextureStageStates** Delete_SGFTextureStageStates_PtrArray(_SGFTextureStageStates** array, int n) {
    return GFDeletePtrArray<_SGFTextureStageStates, Delete_SGFTextureStageStates>(array, n);
}
