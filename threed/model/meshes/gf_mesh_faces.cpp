/*
 * Checks that faces refer to existing points and computes their normals, the check being the
 * precondition of the computation.
 */
#include "threed/model/meshes/gf_mesh_faces.h"

#include "threed/gf_vector.h"

bool GFMeshFacesIndexPoints(const _SGFMesh* mesh) {
    for (uint32_t i = 0; i < mesh->m_dwFaces; ++i) {
        const _SGFMeshFace& face = mesh->m_pFaces[i];
        // Indexes count from 0: with 4 points, 3 passes and 4 fails.
        if (face.m_wA >= mesh->m_dwPoints || face.m_wB >= mesh->m_dwPoints || face.m_wC >= mesh->m_dwPoints) {
            return false;
        }
    }
    return true;
}

void GFComputeFaceNormals(_SGFMesh* mesh) {
    const GFMeshPoint* points = mesh->m_pPoints;
    for (uint32_t i = 0; i < mesh->m_dwFaces; ++i) {
        _SGFMeshFace& face = mesh->m_pFaces[i];
        CGFVector::Normal(face.m_vNormal, points[face.m_wA], points[face.m_wB], points[face.m_wC]);
    }
}
