#pragma once
// Collects the triangles of one mesh with their texture coordinates and makes the engine's mesh
// record of them, bounds and bounding sphere computed.
//
// Winding: the map's model renderer draws a face only when its ClockWise test passes, which is a
// negative sum of the cross products e1.x * e2.y - e1.y * e2.x of its screen corners (screen y
// grows downwards). On such a screen that is a face whose corners run counter-clockwise as the
// viewer sees them. The map shows x east and y north (north up) with z as height, so a face is
// drawn when its corners run counter-clockwise seen from the side the viewer is on. Every face
// added here is therefore given counter-clockwise as seen from outside the solid: its normal by
// the right-hand rule, (b - a) x (c - a), points outwards.
#include <vector>

#include "threed/model/materials/gf_color.h"
#include "threed/model/meshes/gf_mesh_records.h"

namespace landmarkbuilder {

// A corner of a face: position and texture coordinates (0..1 across the texture; v = 0 is the
// first row the bitmap file stores, which is the row the map samples at v = 0).
struct MeshVertex {
    float x;
    float y;
    float z;
    float u;
    float v;
};

class MeshBuilder final {
public:
    // A convex planar polygon of three or more corners, counter-clockwise seen from outside, as a
    // fan of triangles from its first corner. Fewer corners add nothing.
    void AddConvexPolygon(const std::vector<MeshVertex>& corners);

    // A new rigid mesh named name (at most kGFMeshNameChars characters) in colour, one texture
    // coordinate set, bounds and bounding sphere computed; null when the name is too long, the
    // mesh would exceed the 65535 points or faces its file form can index, or it is empty.
    _SGFMesh* Build(const char* name, const _SGFRgb& colour) const;

private:
    struct Triangle {
        int a;
        int b;
        int c;
    };

    std::vector<MeshVertex> m_vertices;
    std::vector<Triangle> m_triangles;
};

}  // namespace landmarkbuilder
