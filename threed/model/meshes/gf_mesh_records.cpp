/*
 * Creates and destroys the mesh, bone and container records. Each destructor frees what its record
 * owns, and both container destructors hand the rest of their list to one shared loop. The Delete_
 * functions return null, so a caller can free a pointer and clear it in one statement.
 */
#include "threed/model/meshes/gf_mesh_records.h"

#include "threed/model/nodes/gf_node_manager.h"

namespace {

// Destroys a list element after element: each element's next link is cut before it goes.
template <typename Element>
void DeleteList(Element* element) {
    while (element != nullptr) {
        Element* next = element->m_pNext;
        // With the link cut, the element's destructor finds no successor and its own DeleteList
        // call ends at once. Without the cut each destructor would start on the next, and the
        // depth would grow with the list.
        element->m_pNext = nullptr;
        delete element;
        element = next;
    }
}

}  // namespace

GFMeshTexel** GFDeleteTexelSets(GFMeshTexel** sets, unsigned int count) {
    if (sets != nullptr) {
        for (unsigned int i = 0; i < count; ++i) {
            delete[] sets[i];
        }
        delete[] sets;
    }
    return nullptr;
}

_SGFMesh::~_SGFMesh() {
    // The set count must match the array here, as it says how many sets are freed.
    GFDeleteTexelSets(m_ppTexels, m_wTexelSets);
    delete[] m_pPoints;
    delete[] m_pFaces;
    delete[] m_pVertexColors;
}

_SGFSkinMesh::~_SGFSkinMesh() {
    // Only the bones are freed here; the base destructor runs afterwards and frees the lists.
    Delete_SGFBoneDataContainer(m_pBones);
}

_SGFBoneData::_SGFBoneData() : m_pNodeManager(new _SGFNodeManager) {}

_SGFBoneData::~_SGFBoneData() {
    delete[] m_pIndices;
    delete[] m_pWeights;
    delete m_pNodeManager;
}

_SGFBoneDataContainer::~_SGFBoneDataContainer() {
    delete m_pBone;
    DeleteList(m_pNext);
}

_SGFMeshContainer::~_SGFMeshContainer() {
    delete m_pMesh;
    DeleteList(m_pNext);
}

_SGFSkinMesh* New_SGFSkinMesh() {
    return new _SGFSkinMesh;
}

_SGFMesh* Delete_SGFMesh(_SGFMesh* mesh) {
    delete mesh;
    return nullptr;
}

_SGFBoneData* New_SGFBoneData() {
    return new _SGFBoneData;
}

_SGFBoneData* Delete_SGFBoneData(_SGFBoneData* bone) {
    delete bone;
    return nullptr;
}

_SGFBoneDataContainer* New_SGFBoneDataContainer(_SGFBoneData* bone) {
    _SGFBoneDataContainer* container = new _SGFBoneDataContainer;
    container->m_pBone = bone;
    return container;
}

_SGFBoneDataContainer* Delete_SGFBoneDataContainer(_SGFBoneDataContainer* container) {
    DeleteList(container);
    return nullptr;
}

_SGFMeshContainer* New_SGFMeshContainer(_SGFMesh* mesh) {
    _SGFMeshContainer* container = new _SGFMeshContainer;
    container->m_pMesh = mesh;
    return container;
}

_SGFMeshContainer* Delete_SGFMeshContainer(_SGFMeshContainer* list) {
    DeleteList(list);
    return nullptr;
}

_SGFMeshContainer* Delete_1_SGFMeshContainer(_SGFMeshContainer* container) {
    if (container != nullptr) {
        // The caller must have unlinked the container or saved its next link, as
        // FilterMeshLegalName does before calling.
        container->m_pNext = nullptr;
        delete container;
    }
    return nullptr;
}
