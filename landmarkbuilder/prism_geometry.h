#pragma once
// Upright prisms, the solids every model here is made of: a footprint polygon extruded from a
// bottom height to a top height, walls and a flat roof, open at the bottom (the map looks from
// above, so a bottom face would never be drawn).
#include <vector>

#include "landmarkbuilder/mesh_builder.h"

namespace landmarkbuilder {

// A rectangle of the texture: u from u0 to u1, v from v0 to v1.
struct TexelRect {
    float u0;
    float v0;
    float u1;
    float v1;
};

struct FootprintPoint {
    float x;
    float y;
};

// How the wall texture is laid on the walls: whole on every wall, or once around the prism
// (each wall getting the slice of its share of the perimeter).
enum class WallTexturing { kEachWall, kAround };

// The walls and the roof of a prism over a convex footprint given counter-clockwise seen from
// above. A wall is textured with v0 at its top and v1 at its bottom; the roof maps the footprint's
// extent onto its rectangle. Fewer than three footprint points add nothing.
void AddPrism(MeshBuilder* mesh, const std::vector<FootprintPoint>& footprint, float bottom, float top,
              const TexelRect& wall, const TexelRect& roof, WallTexturing texturing);

// An axis-aligned box from (minX, minY) to (maxX, maxY) between the heights bottom and top.
void AddBox(MeshBuilder* mesh, float minX, float minY, float maxX, float maxY, float bottom, float top,
            const TexelRect& wall, const TexelRect& roof);

// The corners of a regular polygon of sides corners around (0, 0), counter-clockwise from the
// east, at radius from the centre.
std::vector<FootprintPoint> RegularPolygon(int sides, float radius);

}  // namespace landmarkbuilder
