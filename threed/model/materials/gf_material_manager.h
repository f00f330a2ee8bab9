#pragma once
// Searches and edits of a frame's material list (containers linked by m_pNext).
#include "threed/model/materials/gf_material_records.h"

class CGFMaterialManager final {
public:
    // The first container with the reference index, or null.
    static _SGFMaterialContainer* FindMaterial(_SGFMaterialContainer* list, unsigned short index);
    // Unlinks the first container with the reference index and returns it (not freed), or null.
    static _SGFMaterialContainer* RemoveMaterial(_SGFMaterialContainer** list, unsigned short index);
    // Unlinks and frees (with their materials) the containers nothing refers to; the new head.
    static _SGFMaterialContainer* DeleteNoUsedMaterials(_SGFMaterialContainer* list);
};
