// The next free mesh id and material id of an action frame, for the meshes and materials merged in.
// Unset ids (0xFFFF) name nothing and are not counted.
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/frames/gf_frame_records.h"

int CGFActionFrame::GetNextMeshId() const {
    if (m_pObject == nullptr || m_pObject->m_pFrame == nullptr) {
        return 0;
    }
    int next = 0;
    for (const _SGFMeshContainer* c = m_pObject->m_pFrame->m_pMeshes; c != nullptr; c = c->m_pNext) {
        if (c->m_pMesh != nullptr && c->m_pMesh->m_wMeshID != kGFNoMeshID && c->m_pMesh->m_wMeshID >= next) {
            next = c->m_pMesh->m_wMeshID + 1;
        }
    }
    return next;
}

int CGFActionFrame::GetNextMaterialId() const {
    if (m_pObject == nullptr || m_pObject->m_pFrame == nullptr) {
        return 0;
    }
    int next = 0;
    for (const _SGFMaterialContainer* c = m_pObject->m_pMaterials; c != nullptr; c = c->m_pNext) {
        if (c->m_wRefIndex != kGFUnusedMaterial && c->m_wRefIndex >= next) {
            next = c->m_wRefIndex + 1;
        }
    }
    return next;
}
