/*
 * Finds, unlinks and purges containers by walking the m_pNext list and comparing reference
 * indexes; sub-material chains are not searched.
 */
#include "threed/model/materials/gf_material_manager.h"

_SGFMaterialContainer* CGFMaterialManager::FindMaterial(_SGFMaterialContainer* list, unsigned short index) {
    while (list != nullptr && list->m_wRefIndex != index) {
        list = list->m_pNext;
    }
    return list;
}

_SGFMaterialContainer* CGFMaterialManager::RemoveMaterial(_SGFMaterialContainer** list,
                                                          unsigned short index) {
    _SGFMaterialContainer** link = list;
    while (*link != nullptr && (*link)->m_wRefIndex != index) {
        link = &(*link)->m_pNext;
    }
    _SGFMaterialContainer* found = *link;
    if (found != nullptr) {
        *link = found->m_pNext;
        // Cleared so that freeing the result with Delete_N_SGFMaterialContainer cannot run on into
        // the list it came from.
        found->m_pNext = nullptr;
    }
    return found;
}

_SGFMaterialContainer* CGFMaterialManager::DeleteNoUsedMaterials(_SGFMaterialContainer* list) {
    _SGFMaterialContainer** link = &list;
    while (*link != nullptr) {
        _SGFMaterialContainer* container = *link;
        if (container->m_wRefIndex == kGFUnusedMaterial) {
            *link = container->m_pNext;
            // The link already holds the following container, so it does not advance after a
            // removal. Indexes 0xFFFF, 2, 0xFFFF leave a list with only 2.
            Delete_1_SGFMaterialContainer(container);
        } else {
            link = &container->m_pNext;
        }
    }
    return list;
}
