// The lists of a mesh: points, faces, texture-coordinate sets and vertex colours.
#include <new>

#include "threed/model/meshes/gf_mesh.h"

namespace {

// n zeroed entries, or null when n is 0 or memory runs out.
template <typename Entry>
Entry* NewZeroed(uint32_t n) {
    // The trailing () zeroes the entries, so the sets array of NewTexelList starts with null
    // pointers. nothrow turns lack of memory into null, which the callers test.
    return n == 0 ? nullptr : new (std::nothrow) Entry[n]();
}

}  // namespace

// The old points and their colours go first, so on failure the mesh has no points. The count is
// set only after the allocation, so it does not promise points that are not there.
int CGFMesh::NewPointList(_SGFMesh* mesh, uint32_t n) {
    FreePointList(mesh);
    mesh->m_pPoints = NewZeroed<GFMeshPoint>(n);
    if (n > 0 && mesh->m_pPoints == nullptr) {
        return 0;
    }
    mesh->m_dwPoints = n;
    return 1;
}

int CGFMesh::NewFaceList(_SGFMesh* mesh, uint32_t n) {
    FreeFaceList(mesh);
    mesh->m_pFaces = NewZeroed<_SGFMeshFace>(n);
    if (n > 0 && mesh->m_pFaces == nullptr) {
        return 0;
    }
    mesh->m_dwFaces = n;
    return 1;
}

int CGFMesh::NewTexelList(_SGFMesh* mesh, uint32_t count, uint16_t sets) {
    FreeTexelList(mesh);
    if (count == 0 || sets == 0) {
        return 1;
    }
    // The sets are built in a local array and handed to the mesh only when complete.
    GFMeshTexel** array = NewZeroed<GFMeshTexel*>(sets);
    if (array == nullptr) {
        return 0;
    }
    for (uint16_t i = 0; i < sets; ++i) {
        array[i] = NewZeroed<GFMeshTexel>(count);
        if (array[i] == nullptr) {
            // Frees just the sets made so far: when set 2 fails, i is 2 and sets 0 and 1 go.
            GFDeleteTexelSets(array, i);
            return 0;
        }
    }
    mesh->m_ppTexels = array;
    mesh->m_wTexelSets = sets;
    mesh->m_dwTexelsPerSet = count;
    return 1;
}

int CGFMesh::NewVertexColorList(_SGFMesh* mesh, uint32_t n) {
    FreeVertexColorList(mesh);
    // There is one colour per point, so the point list must exist first, with the same n.
    if (n != mesh->m_dwPoints) {
        return 0;
    }
    mesh->m_pVertexColors = NewZeroed<uint32_t>(n);
    if (n > 0 && mesh->m_pVertexColors == nullptr) {
        return 0;
    }
    mesh->m_dwVertexColorFlag = 1;
    return 1;
}

void CGFMesh::FreePointList(_SGFMesh* mesh) {
    // Colours are counted by m_dwPoints and cannot outlast the points.
    FreeVertexColorList(mesh);
    delete[] mesh->m_pPoints;
    mesh->m_pPoints = nullptr;
    mesh->m_dwPoints = 0;
}

void CGFMesh::FreeFaceList(_SGFMesh* mesh) {
    delete[] mesh->m_pFaces;
    mesh->m_pFaces = nullptr;
    mesh->m_dwFaces = 0;
}

void CGFMesh::FreeTexelList(_SGFMesh* mesh) {
    // The old set count is needed for freeing, so it is cleared only afterwards.
    mesh->m_ppTexels = GFDeleteTexelSets(mesh->m_ppTexels, mesh->m_wTexelSets);
    mesh->m_wTexelSets = 0;
    mesh->m_dwTexelsPerSet = 0;
}

void CGFMesh::FreeVertexColorList(_SGFMesh* mesh) {
    delete[] mesh->m_pVertexColors;
    mesh->m_pVertexColors = nullptr;
    mesh->m_dwVertexColorFlag = 0;
}
