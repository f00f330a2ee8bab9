// Buildings on the tilted map: a GIS footprint extruded into lit walls and a roof. The footprint is
// trimmed to the visible ground and projected; the walls that face the viewer (their edge runs
// right to left on the screen) are drawn far ones first, lit or dark by the side the light falls
// on, and the roof covers them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing/filled_polygon.h"
#include "mapview/painters/map_paint_ground.h"
#include "mapview/painters/map_view_state.h"
#include "threed/clip_polygon.h"
#include "threed/gf_matrix_math.h"
#include "threed/line_intersection.h"

// Light from the south-east until the building pass sets it.
_D3DVECTOR g_vLight{-0.70710677f, 0.70710677f, 0.0f};

namespace {

constexpr int32_t kFarCoordinate = 999999999;

bool Same(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

bool Inside(const tagRECT& inner, const tagRECT& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// Room for the clipped points of a closed polygon of n points: four for each, and one.
constexpr int ClippedCapacity(int n) {
    return 4 * n + 1;
}

// The n points of closed (its last point repeating the first) clipped to r into out, which holds
// ClippedCapacity(n) points: the count, 0 when nothing is left.
int ClipClosedToRect(const tagRECT& r, const tagPOINT* closed, int n, tagPOINT* out) {
    return clip_polygon(r, n, reinterpret_cast<const int32_t*>(closed), reinterpret_cast<int32_t*>(out),
                        ClippedCapacity(n));
}

// The polygon (closed or not) clipped to r into out: the count, 0 when nothing is left.
int ClipToRect(const tagRECT& r, const tagPOINT* points, int n, std::vector<tagPOINT>* out) {
    std::vector<tagPOINT> closed(points, points + n);
    closed.push_back(points[0]);
    out->assign(static_cast<size_t>(ClippedCapacity(static_cast<int>(closed.size()))), tagPOINT{0, 0});
    return ClipClosedToRect(r, closed.data(), static_cast<int>(closed.size()), out->data());
}

// Consecutive repeats and closing copies of the first point dropped.
int WithoutRepeats(tagPOINT* points, int n) {
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (kept == 0 || !Same(points[i], points[kept - 1])) {
            points[kept++] = points[i];
        }
    }
    while (kept > 1 && Same(points[kept - 1], points[0])) {
        --kept;
    }
    return kept;
}

// A consecutive run of walls that face the viewer.
struct SWallRun {
    int first;     // index of its first edge
    int count;     // edges in the run
    uint16_t key;  // middle screen y of its corners: far runs have smaller keys
};

// The footprint of one building, trimmed, as ground and roof points on the screen.
struct SBoxOutline {
    std::vector<tagPOINT> gis;
    std::vector<tagPOINT> ground;
    std::vector<tagPOINT> roof;
    int n = 0;
    bool roofComplete = true;  // false when a roof corner lies behind the camera

    int Next(int j) const { return (j + 1) % n; }
    // The edge from corner j to j + 1 runs right to left on the screen.
    bool FacesViewer(int j) const { return ground[Next(j)].x - ground[j].x < 0; }
};

std::vector<SWallRun> VisibleWallRuns(const SBoxOutline& box) {
    std::vector<SWallRun> runs;
    int start = 0;
    while (start < box.n && box.FacesViewer(start)) {
        ++start;  // the walk starts after an edge that is not a wall, so no run is split
    }
    for (int step = 1; step <= box.n; ++step) {
        const int j = (start + step) % box.n;
        if (!box.FacesViewer(j)) {
            continue;
        }
        if (runs.empty() || !box.FacesViewer((j + box.n - 1) % box.n)) {
            runs.push_back(SWallRun{j, 0, 0});
        }
        ++runs.back().count;
    }
    for (SWallRun& run : runs) {
        int32_t low = INT32_MAX, high = INT32_MIN;
        for (int e = 0; e < run.count; ++e) {
            const int j = (run.first + e) % box.n;
            low = std::min({low, box.ground[j].y, box.ground[box.Next(j)].y});
            high = std::max({high, box.ground[j].y, box.ground[box.Next(j)].y});
        }
        run.key = static_cast<uint16_t>(std::clamp<int64_t>((int64_t{low} + high) / 2, 0, UINT16_MAX));
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const SWallRun& a, const SWallRun& b) { return a.key < b.key; });
    return runs;
}

// The light on wall j: its right-hand normal on the map (y up), which points into a clockwise
// footprint, against the light's direction of travel; negative for a wall in the shade.
float Shade(const SBoxOutline& box, int j, int height) {
    const tagPOINT& a = box.gis[j];
    const tagPOINT& b = box.gis[box.Next(j)];
    const double nx = double(height) * (double(b.y) - a.y);
    const double ny = double(height) * (double(a.x) - b.x);
    const double length = std::sqrt(nx * nx + ny * ny);
    if (length == 0) {
        return 0;
    }
    return static_cast<float>((nx * g_vLight.x + ny * g_vLight.y) / length);
}

void DrawWall(const SBoxOutline& box, int j, const tagRECT& viewRect, uint32_t colour) {
    const int k = box.Next(j);
    if (Same(box.ground[j], box.ground[k]) || Same(box.roof[k], box.ground[k]) ||
        Same(box.roof[j], box.roof[k])) {
        return;
    }
    // The wall closed, and its clipped points, on the stack: a frame draws a wall per visible side
    // of every building.
    constexpr int kClosedWall = 5;
    const tagPOINT wall[kClosedWall] = {box.ground[j], box.ground[k], box.roof[k], box.roof[j], box.ground[j]};
    tagPOINT clipped[ClippedCapacity(kClosedWall)];
    const int count = ClipClosedToRect(viewRect, wall, kClosedWall, clipped);
    if (count > 2) {
        MPolygon(clipped, static_cast<unsigned>(count), colour, colour);
    }
}

void DrawRoof(SBoxOutline& box, const tagRECT& viewRect, bool needsClip, uint32_t roofFill,
              uint32_t litColour) {
    if (!box.roofComplete) {
        return;
    }
    std::vector<tagPOINT> roof = box.roof;
    int count = box.n;
    if (needsClip) {
        std::vector<tagPOINT> clipped;
        count = ClipToRect(viewRect, box.roof.data(), box.n, &clipped);
        if (count < 3) {
            return;
        }
        roof = std::move(clipped);
    }
    count = WithoutRepeats(roof.data(), count);
    if (count >= 3) {
        MPolygon(roof.data(), static_cast<unsigned>(count), roofFill, litColour);
    }
}

// The bounding box of the footprint: the given one widened by every point, or the points' own.
void FootprintBox(const tagPOINT* points, int count, const tagPOINT* boxMin, const tagPOINT* boxMax,
                  tagPOINT* lo, tagPOINT* hi) {
    const bool given = boxMin && boxMax;
    *lo = given ? *boxMin : tagPOINT{kFarCoordinate, kFarCoordinate};
    *hi = given ? *boxMax : tagPOINT{-kFarCoordinate, -kFarCoordinate};
    for (int i = 0; i < count; ++i) {
        *lo = tagPOINT{std::min(lo->x, points[i].x), std::min(lo->y, points[i].y)};
        *hi = tagPOINT{std::max(hi->x, points[i].x), std::max(hi->y, points[i].y)};
    }
}

// The roof corners at the top height; in the tilted view a corner behind the camera (which would
// come out at or above the horizon) leaves the roof incomplete.
void ProjectRoof(CLineIntersection& view, int topHeight, SBoxOutline* box) {
    box->roof.resize(box->n);
    for (int i = 0; i < box->n; ++i) {
        box->roof[i] = view.ProjectGis(box->gis[i].x, box->gis[i].y, topHeight);
        if (g_mapViewState.m_n3DView != 0 && !(CGFMatrixMath::fLastW > 0)) {
            box->roofComplete = false;
        }
    }
}

}  // namespace

void CMapPaintGround::RenderBox(tagPOINT* points, int count, tagPOINT* boxMin, tagPOINT* boxMax,
                                int baseHeight, int height, uint32_t roofFill, uint32_t litColour,
                                uint32_t darkColour) {
    RenderBoxFrame(points, count, boxMin, boxMax, baseHeight, height, roofFill, litColour, darkColour,
                   roofFill);
}

void CMapPaintGround::RenderBoxFrame(tagPOINT* points, int count, tagPOINT* boxMin, tagPOINT* boxMax,
                                     int baseHeight, int topHeight, uint32_t roofFill, uint32_t litColour,
                                     uint32_t darkColour, uint32_t) {
    if (!points || count < 3 || !m_pLineIntersection) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    tagPOINT lo, hi;
    FootprintBox(points, count, boxMin, boxMax, &lo, &hi);
    SBoundingLine footprint{points, count, &lo, &hi};
    const int clipped = view.ClipPolygon(&footprint);
    if (clipped < 3) {
        return;
    }
    SBoxOutline box;
    box.gis.assign(view.m_pScreenPoints.get(), view.m_pScreenPoints.get() + clipped);
    box.n = WithoutRepeats(box.gis.data(), clipped);
    if (box.n < 3) {
        return;
    }
    box.gis.resize(box.n);
    box.ground = box.gis;
    tagRECT screenBox;
    if (view.TranslatePolygon(box.ground.data(), static_cast<unsigned>(box.n), baseHeight, &screenBox, 0) !=
            box.n ||
        screenBox.top < view.m_rcScreen.top) {
        return;
    }
    ProjectRoof(view, topHeight, &box);
    const int height = topHeight - baseHeight;
    for (const SWallRun& run : VisibleWallRuns(box)) {
        for (int e = 0; e < run.count; ++e) {
            const int j = (run.first + e) % box.n;
            DrawWall(box, j, view.m_rcScreen, Shade(box, j, height) < 0 ? darkColour : litColour);
        }
    }
    DrawRoof(box, view.m_rcScreen, !Inside(screenBox, view.m_rcScreen), roofFill, litColour);
}
