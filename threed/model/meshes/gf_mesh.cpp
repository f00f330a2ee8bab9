// The mesh handle: creation, the accessors of the held mesh, its bounds and the face order.
#include "threed/model/meshes/gf_mesh.h"

#include <algorithm>
#include <cstring>

#include "foundation/gf_read_write.h"
#include "threed/model/meshes/gf_mesh_bounds.h"
#include "threed/model/meshes/gf_mesh_faces.h"
#include "threed/model/chunks/gf_mesh_names.h"
#include "threed/model/meshes/gf_skin_mesh.h"
#include "threed/model/chunks/gf_stdio_file.h"

// Goes through the constructor that sets the rigid chunk id; the 1 makes the handle own the mesh
// that New allocates.
CGFMesh::CGFMesh(const char* name) : CGFMesh(New(name), 1) {}

int CGFMesh::ReadFile(FILE* s) {
    return ReadFile(m_pObject, s);
}

int CGFMesh::WriteFile(FILE* s) {
    return WriteFile(m_pObject, s);
}

// The call goes to the virtual one-argument ReadFile, so a derived handle reads with its own
// override.
int CGFMesh::LoadFromFile(const char* path) {
    GFFile file(m_pObject != nullptr ? CGFReadWrite::OpenFile(path, "rb") : nullptr);
    return file && ReadFile(file.get()) ? 1 : 0;
}

// The path is opened only when a mesh is held; otherwise "wb" would empty an existing file with
// nothing to put in it.
int CGFMesh::SaveToFile(const char* path) {
    GFFile file(m_pObject != nullptr ? CGFReadWrite::OpenFile(path, "wb") : nullptr);
    return file && WriteFile(file.get()) ? 1 : 0;
}

_SGFMesh* CGFMesh::New(const char* name) {
    _SGFMesh* mesh = new _SGFMesh;
    GFSetMeshName(mesh->m_szName, name);
    return mesh;
}

_SGFMesh* CGFMesh::Free(_SGFMesh* mesh) {
    return Delete_SGFMesh(mesh);
}

int CGFMesh::SortMeshFace(_SGFMesh* mesh) {
    // This check has to come first, because the sort key uses the face's indexes to reach into the
    // point array without testing them.
    if (!GFMeshFacesIndexPoints(mesh)) {
        return 0;
    }
    if (mesh->m_dwPoints == 0 || mesh->m_dwFaces == 0) {
        return 1;
    }
    const GFMeshPoint* points = mesh->m_pPoints;
    // Faces with z values 0, 3, 6 and 1, 1, 1 have the keys 3 and 1, so the second face moves to
    // the front. The key is computed anew at each comparison from the points, which do not change
    // during the sort.
    const auto key = [points](const _SGFMeshFace& face) {
        return (points[face.m_wA][2] + points[face.m_wB][2] + points[face.m_wC][2]) / 3.0;
    };
    std::stable_sort(mesh->m_pFaces, mesh->m_pFaces + mesh->m_dwFaces,
                     [&key](const _SGFMeshFace& a, const _SGFMeshFace& b) { return key(a) < key(b); });
    return 1;
}

uint32_t CGFMesh::GetPoints() const {
    return m_pObject != nullptr ? m_pObject->m_dwPoints : 0;
}

uint32_t CGFMesh::GetFaces() const {
    return m_pObject != nullptr ? m_pObject->m_dwFaces : 0;
}

// With 2 sets of 100 coordinates this gives 100, not 200.
uint32_t CGFMesh::GetTexels() const {
    return m_pObject != nullptr ? m_pObject->m_dwTexelsPerSet : 0;
}

// The buffer belongs to the mesh. Changing points through it does not update the stored box,
// centre or radius.
GFMeshPoint* CGFMesh::GetPointBuffer() const {
    return m_pObject != nullptr ? m_pObject->m_pPoints : nullptr;
}

_SGFMeshFace* CGFMesh::GetFaceBuffer() const {
    return m_pObject != nullptr ? m_pObject->m_pFaces : nullptr;
}

uint32_t* CGFMesh::GetVertexColorBuffer() const {
    return m_pObject != nullptr ? m_pObject->m_pVertexColors : nullptr;
}

// With 2 sets, i may be 0 or 1. The array of sets is tested as well, since it can be null.
GFMeshTexel* CGFMesh::GetTexelBuffer(unsigned int i) const {
    if (m_pObject == nullptr || m_pObject->m_ppTexels == nullptr || i >= m_pObject->m_wTexelSets) {
        return nullptr;
    }
    return m_pObject->m_ppTexels[i];
}

// Without a mesh, min and max are left untouched, so a caller that cannot rule this out should set
// them beforehand. GetCenter behaves the same way.
void CGFMesh::GetBoundingBox(float* min, float* max) const {
    if (m_pObject != nullptr) {
        std::memcpy(min, m_pObject->m_vBoxMin, sizeof(m_pObject->m_vBoxMin));
        std::memcpy(max, m_pObject->m_vBoxMax, sizeof(m_pObject->m_vBoxMax));
    }
}

// The values are stored as given, without checking that min lies below max, and the sphere is not
// adjusted to them.
void CGFMesh::SetBoundingBox(const float* min, const float* max) {
    if (m_pObject != nullptr) {
        std::memcpy(m_pObject->m_vBoxMin, min, sizeof(m_pObject->m_vBoxMin));
        std::memcpy(m_pObject->m_vBoxMax, max, sizeof(m_pObject->m_vBoxMax));
    }
}

void CGFMesh::GetCenter(float* center) const {
    if (m_pObject != nullptr) {
        std::memcpy(center, m_pObject->m_vCenter, sizeof(m_pObject->m_vCenter));
    }
}

void CGFMesh::SetCenter(const float* center) {
    if (m_pObject != nullptr) {
        std::memcpy(m_pObject->m_vCenter, center, sizeof(m_pObject->m_vCenter));
    }
}

// A result of 0 can mean either that no mesh is held or that the radius really is 0.
float CGFMesh::GetRadius() const {
    return m_pObject != nullptr ? m_pObject->m_fRadius : 0;
}

void CGFMesh::SetRadius(float radius) {
    if (m_pObject != nullptr) {
        m_pObject->m_fRadius = radius;
    }
}

void CGFMesh::SetMaterial(uint16_t id) {
    if (m_pObject != nullptr) {
        m_pObject->m_wMaterialID = id;
    }
}

// The colour is copied, so rgb need not outlive the call, but it must not be null while a mesh is
// held.
void CGFMesh::SetColor(const _SGFRgb* rgb) {
    if (m_pObject != nullptr) {
        m_pObject->m_Color = *rgb;
    }
}

// A mesh without points gets an inverted box, minimum above maximum, since the start values then
// remain.
void CGFMesh::CalculateBoungingBox() {
    if (m_pObject != nullptr) {
        FGFCalculateMeshBoundingBox(m_pObject->m_pPoints, m_pObject->m_dwPoints, m_pObject->m_vBoxMin,
                                    m_pObject->m_vBoxMax);
    }
}

// The centre must be stored before the radius is computed, because the radius is measured from it.
// Both replace values read from a file or set by hand.
void CGFMesh::CalculateBoundingSphere() {
    if (m_pObject != nullptr) {
        FGFCalculateSphereCenter(m_pObject->m_pPoints, m_pObject->m_dwPoints, m_pObject->m_vCenter);
        m_pObject->m_fRadius =
            FGFCalculateSphereRadius(m_pObject->m_pPoints, m_pObject->m_dwPoints, m_pObject->m_vCenter);
    }
}

// The caller owns the returned handle and has to allow for null with an unknown id.
CGFMesh* GFNewMeshClassByChunk(unsigned short chunkId, const char* name) {
    switch (chunkId) {
        case GF_CHUNK_RIGID_MESH:
            return new CGFMesh(name);
        case GF_CHUNK_SKINNED_MESH:
            return new CGFSkinMesh(name);
        default:
            return nullptr;
    }
}

// Translates the kind into a chunk id and leaves the choice of class to GFNewMeshClassByChunk, so
// that choice is made in one place.
CGFMesh* GFNewMeshClassByType(GF_eMESHTYPE kind, const char* name) {
    switch (kind) {
        case GF_MESHTYPE_RIGID:
            return GFNewMeshClassByChunk(GF_CHUNK_RIGID_MESH, name);
        case GF_MESHTYPE_SKIN:
            return GFNewMeshClassByChunk(GF_CHUNK_SKINNED_MESH, name);
        default:
            return nullptr;
    }
}
