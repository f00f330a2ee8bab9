// The frame handle's list operations.
#include "threed/model/frames/gf_frame.h"

namespace {

// Links the chain from first in front of *head.
template <typename Container>
void PutAtHead(Container** head, Container* first) {
    if (first == nullptr) {
        return;
    }
    // Finds the end of the incoming chain so that all of it lands in front in its own order:
    // adding A, B to a list holding C gives A, B, C.
    Container* last = first;
    while (last->m_pNext != nullptr) {
        last = last->m_pNext;
    }
    // The old head is linked behind the chain before *head changes, or the old list would be lost.
    // The chain must not already be in the list, since that would close a loop.
    last->m_pNext = *head;
    *head = first;
}

}  // namespace

void CGFFrame::AddMesh(_SGFMeshContainer* container) {
    if (m_pObject != nullptr) {
        PutAtHead(&m_pObject->m_pMeshes, container);
    }
}

void CGFFrame::AddMaterial(_SGFMaterialContainer* container) {
    if (m_pObject != nullptr) {
        PutAtHead(&m_pObject->m_pMaterials, container);
    }
}

void CGFFrame::CleanMesh() {
    if (m_pObject != nullptr) {
        m_pObject->m_pMeshes = Delete_SGFMeshContainer(m_pObject->m_pMeshes);
    }
}

void CGFFrame::CleanMaterial() {
    if (m_pObject != nullptr) {
        m_pObject->m_pMaterials = Delete_N_SGFMaterialContainer(m_pObject->m_pMaterials);
    }
}

void CGFFrame::Clear() {
    // Delete_SGFFrame returns null, so the handle holds nothing afterwards and its other methods
    // fail or do nothing.
    m_pObject = Delete_SGFFrame(m_pObject);
}
