// A small software renderer for the model engine's meshes on the tilted map: every face is
// projected, culled by its winding on the screen and drawn as a perspective-textured triangle (in
// the mesh colour when there is no texture); the meshes of a frame are drawn far ones first.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing/aa_lines.h"
#include "drawing/texture_state.h"
#include "mapview/painters/map_paint_ground.h"
#include "mapview/painters/map_point_rect.h"
#include "mapview/painters/winding.h"
#include "threed/gf_matrix_math.h"
#include "threed/line_intersection.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/meshes/gf_mesh_records.h"

namespace {

// The meshes of one frame drawn at most; later ones are left out.
constexpr std::size_t kMaxFrameMeshes = 100;

// One projected corner of a face.
struct SModelCorner {
    _D3DVECTOR screen;
    float w;  // perspective weight; negative behind the camera
    float u;
    float v;
};

// trunc(value) held inside the 32-bit range (NaN gives 0).
int32_t Int32Of(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int32_t>(std::clamp(std::trunc(value), double(INT32_MIN), double(INT32_MAX)));
}

unsigned ColourByte(float channel) {
    return static_cast<unsigned>(std::clamp<int32_t>(Int32Of(channel * 255.0f), 0, 255));
}

uint32_t MeshColour(const _SGFMesh& mesh) {
    return ColourByte(mesh.m_Color.r) | ColourByte(mesh.m_Color.g) << 8 | ColourByte(mesh.m_Color.b) << 16;
}

// The last texel set of the mesh, or null when it has none.
const GFMeshTexel* LastTexelSet(const _SGFMesh& mesh) {
    return mesh.m_wTexelSets > 0 && mesh.m_ppTexels ? mesh.m_ppTexels[mesh.m_wTexelSets - 1] : nullptr;
}

// Switches texturing on for a texture that loads and off otherwise; the state to restore, or -1
// when texturing was switched on and stays so.
int BeginModelTexture(M_DIB* texture) {
    if (texture && MDibBeginTexture(texture)) {
        MDibTextureOn(1);
        return -1;
    }
    return MDibTextureOn(0);
}

class CMeshProjector {
public:
    CMeshProjector(CLineIntersection& view, tagPOINT pos, const _SGFMesh& mesh, float scale, bool textured)
        : m_view(view),
          m_pos(pos),
          m_mesh(mesh),
          m_scale(scale),
          m_texels(textured ? LastTexelSet(mesh) : nullptr) {}

    // The corner of vertex index; false for an index outside the mesh or a corner without a screen
    // point.
    bool Corner(uint16_t index, SModelCorner* out) const {
        if (index >= m_mesh.m_dwPoints) {
            return false;
        }
        const GFMeshPoint& p = m_mesh.m_pPoints[index];
        const double x = double(m_pos.x) - m_view.m_nOriginX + std::trunc(double(m_scale) * p[0]);
        const double y = double(m_pos.y) - m_view.m_nOriginY + std::trunc(double(m_scale) * p[1]);
        const double z = std::trunc(double(m_scale) * p[2]) - m_view.m_nOriginZ;
        float screen[3];
        m_view.TransformCompleteCoord(screen, static_cast<float>(x), static_cast<float>(y),
                                      static_cast<float>(z));
        out->screen = _D3DVECTOR{screen[0], screen[1], screen[2]};
        out->w = static_cast<float>(CGFMatrixMath::fLastW * m_view.m_dLastDepth);
        const bool hasTexel = m_texels && index < m_mesh.m_dwTexelsPerSet;
        out->u = hasTexel ? m_texels[index][0] : 0.0f;
        out->v = hasTexel ? m_texels[index][1] : 0.0f;
        return true;
    }

private:
    CLineIntersection& m_view;
    tagPOINT m_pos;
    const _SGFMesh& m_mesh;
    float m_scale;
    const GFMeshTexel* m_texels;
};

// Projects one face; false when a vertex is missing or lies behind the camera.
bool ProjectFace(const CMeshProjector& projector, const _SGFMeshFace& face, SModelCorner* corners) {
    const uint16_t indexes[3] = {face.m_wA, face.m_wB, face.m_wC};
    for (int k = 0; k < 3; ++k) {
        if (!projector.Corner(indexes[k], &corners[k]) || corners[k].w < 0) {
            return false;
        }
    }
    return true;
}

// Draws the face when it faces the camera; whether it did.
bool DrawFace(const SModelCorner* c) {
    const _D3DVECTOR screen[3] = {c[0].screen, c[1].screen, c[2].screen};
    if (ClockWise(screen, 3) != 1) {
        return false;  // a back face
    }
    MTriangleTextureCorrect(Int32Of(c[0].screen.x), Int32Of(c[0].screen.y), c[0].w, Int32Of(c[1].screen.x),
                            Int32Of(c[1].screen.y), c[1].w, Int32Of(c[2].screen.x), Int32Of(c[2].screen.y),
                            c[2].w, c[0].u, c[0].v, c[1].u, c[1].v, c[2].u, c[2].v);
    return true;
}

// Whether the edge from corner a to corner b of the face is the diagonal between the two triangles
// of one flat side: another face of the mesh has the same two points and the same normal.
bool IsFlatDiagonal(const _SGFMesh& mesh, uint32_t face, uint16_t a, uint16_t b) {
    const auto same = [&](uint16_t i, uint16_t j) {
        const GFMeshPoint& p = mesh.m_pPoints[i];
        const GFMeshPoint& q = mesh.m_pPoints[j];
        return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
    };
    const _SGFMeshFace& own = mesh.m_pFaces[face];
    for (uint32_t f = 0; f < mesh.m_dwFaces; ++f) {
        const _SGFMeshFace& other = mesh.m_pFaces[f];
        if (f == face || other.m_vNormal[0] != own.m_vNormal[0] || other.m_vNormal[1] != own.m_vNormal[1] ||
            other.m_vNormal[2] != own.m_vNormal[2]) {
            continue;
        }
        const uint16_t corners[3] = {other.m_wA, other.m_wB, other.m_wC};
        int shared = 0;
        for (uint16_t c : corners) {
            shared += c < mesh.m_dwPoints && (same(c, a) || same(c, b));
        }
        if (shared >= 2) {
            return true;
        }
    }
    return false;
}

void DrawFaceEdges(const _SGFMesh& mesh, uint32_t face, const SModelCorner* c, uint32_t colour) {
    const _SGFMeshFace& f = mesh.m_pFaces[face];
    const uint16_t indexes[3] = {f.m_wA, f.m_wB, f.m_wC};
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3;
        if (!IsFlatDiagonal(mesh, face, indexes[k], indexes[next])) {
            AALine_0(Int32Of(c[k].screen.x), Int32Of(c[k].screen.y), Int32Of(c[next].screen.x),
                     Int32Of(c[next].screen.y), colour);
        }
    }
}

struct SKeyedMesh {
    int key;  // screen y of the mesh's centre on the ground
    _SGFMesh* mesh;
};

}  // namespace

void CMapPaintGround::DrawModel(tagPOINT pos, _SGFMesh* mesh, M_DIB* texture, float scale) {
    DrawModelFaces(pos, mesh, texture, scale, nullptr);
}

void CMapPaintGround::DrawOutlinedModel(tagPOINT pos, _SGFMesh* mesh, M_DIB* texture, float scale,
                                        uint32_t outline) {
    DrawModelFaces(pos, mesh, texture, scale, &outline);
}

void CMapPaintGround::DrawModelFaces(tagPOINT pos, _SGFMesh* mesh, M_DIB* texture, float scale,
                                     const uint32_t* outline) {
    if (!mesh || !m_pLineIntersection || (pos.x == 0 && pos.y == 0) ||
        !IsPointInRect(&m_pLineIntersection->m_rcMaxGis, pos)) {
        return;
    }
    const int restore = BeginModelTexture(texture);
    MDibSetTextureColor(MeshColour(*mesh));
    const CMeshProjector projector(*m_pLineIntersection, pos, *mesh, scale, texture != nullptr);
    for (uint32_t f = 0; mesh->m_pFaces && mesh->m_pPoints && f < mesh->m_dwFaces; ++f) {
        SModelCorner corners[3];
        if (ProjectFace(projector, mesh->m_pFaces[f], corners) && DrawFace(corners) && outline) {
            DrawFaceEdges(*mesh, f, corners, *outline);
        }
    }
    if (restore >= 0) {
        MDibTextureOn(restore);
    }
    MDibEndTexture();
}

void CMapPaintGround::DrawModel(tagPOINT pos, _SGFFrame* frame, M_DIB* texture, float scale) {
    if (!frame || !frame->m_pMeshes || !m_pLineIntersection) {
        return;
    }
    // Meshes in ascending screen y of their centre (far ones first); a mesh goes before those of
    // an equal key already listed.
    std::vector<SKeyedMesh> order;
    for (_SGFMeshContainer* node = frame->m_pMeshes; node && order.size() < kMaxFrameMeshes;
         node = node->m_pNext) {
        if (!node->m_pMesh) {
            continue;
        }
        const _SGFMesh& mesh = *node->m_pMesh;
        const int32_t x = Int32Of(double(pos.x) + mesh.m_vCenter[0]);
        const int32_t y = Int32Of(double(pos.y) + mesh.m_vCenter[1]);
        const SKeyedMesh keyed{m_pLineIntersection->ProjectGis(x, y, 0).y, node->m_pMesh};
        const auto at =
            std::lower_bound(order.begin(), order.end(), keyed,
                             [](const SKeyedMesh& a, const SKeyedMesh& b) { return a.key < b.key; });
        order.insert(at, keyed);
    }
    for (const SKeyedMesh& keyed : order) {
        DrawModel(pos, keyed.mesh, texture, scale);
    }
}
