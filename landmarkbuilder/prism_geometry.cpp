#include "landmarkbuilder/prism_geometry.h"

#include <algorithm>
#include <cmath>

namespace landmarkbuilder {

namespace {

float Lerp(float from, float to, double t) {
    return static_cast<float>(from + (to - from) * t);
}

double Distance(const FootprintPoint& a, const FootprintPoint& b) {
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

// Where along the wall texture each footprint corner lies (0..1), the last entry closing the loop.
std::vector<double> WallPositions(const std::vector<FootprintPoint>& footprint) {
    const size_t n = footprint.size();
    std::vector<double> positions(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) {
        positions[i + 1] = positions[i] + Distance(footprint[i], footprint[(i + 1) % n]);
    }
    const double perimeter = positions[n];
    for (double& position : positions) {
        position = perimeter > 0.0 ? position / perimeter : 0.0;
    }
    return positions;
}

void AddWalls(MeshBuilder* mesh, const std::vector<FootprintPoint>& footprint, float bottom, float top,
              const TexelRect& wall, WallTexturing texturing) {
    const size_t n = footprint.size();
    const std::vector<double> around = WallPositions(footprint);
    for (size_t i = 0; i < n; ++i) {
        const FootprintPoint& from = footprint[i];
        const FootprintPoint& to = footprint[(i + 1) % n];
        const bool whole = texturing == WallTexturing::kEachWall;
        const float u0 = Lerp(wall.u0, wall.u1, whole ? 0.0 : around[i]);
        const float u1 = Lerp(wall.u0, wall.u1, whole ? 1.0 : around[i + 1]);
        // Seen from outside, from lies on the left and to on the right.
        mesh->AddConvexPolygon({{from.x, from.y, bottom, u0, wall.v1},
                                {to.x, to.y, bottom, u1, wall.v1},
                                {to.x, to.y, top, u1, wall.v0},
                                {from.x, from.y, top, u0, wall.v0}});
    }
}

void AddRoof(MeshBuilder* mesh, const std::vector<FootprintPoint>& footprint, float top,
             const TexelRect& roof) {
    const auto [minX, maxX] =
        std::minmax_element(footprint.begin(), footprint.end(),
                            [](const FootprintPoint& a, const FootprintPoint& b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(footprint.begin(), footprint.end(),
                            [](const FootprintPoint& a, const FootprintPoint& b) { return a.y < b.y; });
    const double width = static_cast<double>(maxX->x) - minX->x;
    const double depth = static_cast<double>(maxY->y) - minY->y;
    std::vector<MeshVertex> corners;
    corners.reserve(footprint.size());
    for (const FootprintPoint& point : footprint) {
        const double across = width > 0.0 ? (point.x - minX->x) / width : 0.0;
        const double down = depth > 0.0 ? (maxY->y - point.y) / depth : 0.0;
        corners.push_back(
            {point.x, point.y, top, Lerp(roof.u0, roof.u1, across), Lerp(roof.v0, roof.v1, down)});
    }
    mesh->AddConvexPolygon(corners);
}

}  // namespace

void AddPrism(MeshBuilder* mesh, const std::vector<FootprintPoint>& footprint, float bottom, float top,
              const TexelRect& wall, const TexelRect& roof, WallTexturing texturing) {
    if (footprint.size() < 3) {
        return;
    }
    AddWalls(mesh, footprint, bottom, top, wall, texturing);
    AddRoof(mesh, footprint, top, roof);
}

void AddBox(MeshBuilder* mesh, float minX, float minY, float maxX, float maxY, float bottom, float top,
            const TexelRect& wall, const TexelRect& roof) {
    AddPrism(mesh, {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}, bottom, top, wall, roof,
             WallTexturing::kEachWall);
}

std::vector<FootprintPoint> RegularPolygon(int sides, float radius) {
    std::vector<FootprintPoint> corners;
    if (sides < 3) {
        return corners;
    }
    corners.reserve(static_cast<size_t>(sides));
    const double step = 2.0 * M_PI / sides;
    for (int i = 0; i < sides; ++i) {
        corners.push_back({static_cast<float>(radius * std::cos(step * i)),
                           static_cast<float>(radius * std::sin(step * i))});
    }
    return corners;
}

}  // namespace landmarkbuilder
