/*
 * Gathers convex polygons as triangles and turns them into an engine mesh record. AddConvexPolygon
 * appends corners and index triples without a limit; Build checks the totals, copies them into the
 * record and computes normals and bounds. Build leaves the builder unchanged, so further calls
 * make separate records.
 */
#include "landmarkbuilder/mesh_builder.h"

#include <cstring>

#include "threed/model/meshes/gf_mesh.h"
#include "threed/model/meshes/gf_mesh_faces.h"

namespace landmarkbuilder {

namespace {

// Faces index points with 16 bits and face counts are 16-bit on file.
constexpr size_t kMostPointsOrFaces = 0xFFFF;

}  // namespace

void MeshBuilder::AddConvexPolygon(const std::vector<MeshVertex>& corners) {
    if (corners.size() < 3) {
        return;
    }
    // Corners are not shared between polygons, so each keeps its own texture coordinates. A quad
    // added after four vertices gives triangles (4, 5, 6) and (4, 6, 7), which keep the winding of
    // the corners.
    const int first = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        m_triangles.push_back({first, first + i, first + i + 1});
    }
}

_SGFMesh* MeshBuilder::Build(const char* name, const _SGFRgb& colour) const {
    // The limits also make the 16-bit casts of the indices below lossless.
    if (name == nullptr || std::strlen(name) > static_cast<size_t>(kGFMeshNameChars) || m_triangles.empty() ||
        m_vertices.size() > kMostPointsOrFaces || m_triangles.size() > kMostPointsOrFaces) {
        return nullptr;
    }
    const auto points = static_cast<uint32_t>(m_vertices.size());
    const auto faces = static_cast<uint32_t>(m_triangles.size());
    CGFMesh mesh(name);
    _SGFMesh* record = mesh.GetObject();
    if (!CGFMesh::NewPointList(record, points) || !CGFMesh::NewFaceList(record, faces) ||
        !CGFMesh::NewTexelList(record, points, 1)) {
        return nullptr;
    }
    for (uint32_t i = 0; i < points; ++i) {
        const MeshVertex& vertex = m_vertices[i];
        record->m_pPoints[i][0] = vertex.x;
        record->m_pPoints[i][1] = vertex.y;
        record->m_pPoints[i][2] = vertex.z;
        record->m_ppTexels[0][i][0] = vertex.u;
        record->m_ppTexels[0][i][1] = vertex.v;
    }
    for (uint32_t i = 0; i < faces; ++i) {
        _SGFMeshFace& face = record->m_pFaces[i];
        face.m_wA = static_cast<uint16_t>(m_triangles[i].a);
        face.m_wB = static_cast<uint16_t>(m_triangles[i].b);
        face.m_wC = static_cast<uint16_t>(m_triangles[i].c);
    }
    // Normals and bounds come from the points and faces, so both loops must have run.
    GFComputeFaceNormals(record);
    record->m_wMeshID = 0;
    mesh.SetColor(&colour);
    mesh.CalculateBoungingBox();
    mesh.CalculateBoundingSphere();
    return mesh.Detach();
}

}  // namespace landmarkbuilder
