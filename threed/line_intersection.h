#pragma once
// CLineIntersection: the visible ground of the tilted map and the tests and trimmers against it.
// The ground seen through a screen rectangle is a quadrilateral in GIS micro-degrees, P0..P3 the
// ground under the rectangle's corners (right, top), (left, top), (left, bottom), (right, bottom),
// closed by P4 = P0; with north up its corners run counter-clockwise, so the inside lies left of
// every edge. Edge 0 is the far edge (screen top), 1 the left, 2 the near edge (screen bottom), 3
// the right one. Map painters test an element's GIS bounding box first (7 invisible, 8 crossing an
// edge: trim it, 6 wholly inside) and trim in GIS integers before anything is projected.
//
// The core data owns one object for the whole run; the map-fetch process rebuilds the
// quadrilaterals once per frame. The result buffers are reused by every operation and valid
// until the next one: the object is not reentrant.
#include <cstdint>
#include <memory>

#include "foundation/geometry_types.h"
#include "threed/band_outline.h"
#include "threed/scene_projection.h"
#include "threed/view_records.h"

class CLineIntersection : public CSceneProjection {
public:
    static constexpr int kPointBuffer = 1600;
    static constexpr int kFlagBuffer = 200;
    // Input points a trimmer examines per call; callers continue from the last one examined.
    static constexpr unsigned kTrimPoints = 199;
    static unsigned TrimCount(unsigned n) { return n < kTrimPoints ? n : kTrimPoints; }
    // Box and point test answers.
    static constexpr int kInside = 6;
    static constexpr int kInvisible = 7;
    static constexpr int kCrossing = 8;

    CLineIntersection();
    ~CLineIntersection() override = default;
    CLineIntersection(const CLineIntersection&) = delete;
    // Copies the projection, the first four corners of m_ptVisible, m_rcScreen and m_rcMaxGis.
    CLineIntersection& operator=(const CLineIntersection& other);

    // Rebuilds the four quadrilaterals and their rectangles from the camera: the screen rectangle
    // is rc, or without it the viewport below (1 - coverage) of its height.
    void InitVisibleFrustum(tagRECT* rc, float coverage, float buildingFactor);
    // The ground point under a pixel; 0, out untouched, when the pixel's ray misses the ground.
    int TransToGis(int x, int y, tagPOINT* out);
    // Copy five points into / out of m_ptVisible (n is not used).
    void SetGisVisiblePoly(const tagPOINT* p, int n);
    void GetGisVisiblePoly(tagPOINT* p, int n) const;
    void ResetMaxGis(tagRECT r);

    // Point test against one edge (0..3) or all (-1): kInvisible or kInside. poly null: m_ptVisible.
    int AABBvsFrustum2D(const tagPOINT* p, int edge, const tagPOINT* poly);
    // The point's outcode: bit e set when it lies outside edge e.
    int AABBvsFrustum2DInfo(const tagPOINT* p, const tagPOINT* poly);
    // Box test of the box with corners a and b; m_nCrossEdges gets the edges the box crosses.
    int AABBvsFrustum2D(const tagPOINT* a, const tagPOINT* b, const tagPOINT* poly);
    // Against m_ptRoadVisible when the view is tilted more than 20 degrees, else m_ptVisible.
    int AABBvsFrustum2D_LineRoad(const tagPOINT* a, const tagPOINT* b);
    int AABBvsFrustum2D_Building(const tagPOINT* a, const tagPOINT* b);
    int AABBvsFrustum2D_3DLM(const tagPOINT* a, const tagPOINT* b);
    // 1 and the crossing when segment p1-p2 crosses edge `edge` of m_ptVisible; else 0.
    int LineFrustum2DIntersection(const tagPOINT* p1, const tagPOINT* p2, int edge, tagPOINT* out);
    // The normalised line equations of the four sides, absolute or relative to the origin.
    void ExtractFrustum2D();
    void ExtractFrustum2DOff();
    // The first edge among the bit mask `edges`, in edge order, that segment a-b crosses, with the
    // crossing in out; -1 when it crosses none of them.
    int FirstCrossing(const tagPOINT& a, const tagPOINT& b, int edges, tagPOINT* out);

    // Trimmers. Each examines at most kTrimPoints input points, keeps the first visible run and
    // returns the number of input points consumed.
    // A flat polyline at height z: with trim 0 every point is taken; with project 0 only the GIS
    // buffer is filled. Screen points in m_pScreenPoints (repeats dropped, a single one cleared),
    // their perspective scale in m_pDepth, the kept GIS points in m_pGisPoints.
    int MakeTrimLineGis(tagPOINT* pts, unsigned n, int z, int trim, int project);
    // A polyline with a height per point; zOffset raises the projection only. A run that enters or
    // leaves across the near edge reaches down to the bottom row of m_rcScreen.
    int MakeTrimLineGis(_POINTXYZ* pts, unsigned n, int zOffset, int trim, int project);
    // A polyline in screen pixels against m_rcScreen, into m_pGisPoints: the index of the point at
    // which it stopped, or the number examined.
    int MakeTrimLine(tagPOINT* pts, unsigned n);

    // Polygons (not closed explicitly). The polygon trimmers make room for 2n + 1 screen points.
    // The polygon trimmed to m_ptVisible, still in GIS points, into m_pScreenPoints: its count.
    int ClipPolygon(SBoundingLine* poly);
    // Trimmed to quad (null: m_ptVisible) at height z and projected, repeats dropped: the screen
    // count, 0 when fewer than 3 points remain.
    int MakeTrimPolygonGis(SBoundingLine* poly, int z, tagPOINT* quad);
    int MakeTrimPolygonGis(SBoundingLine* poly, int z);
    // Against m_ptAreaVisible when the view is tilted more than 20 degrees, else m_ptVisible.
    int MakeTrimPolygonGis_PolyArea(SBoundingLine* poly, int z);
    // Clipped to m_rcMaxGis, projected, then clipped to m_rcScreen.
    int MakeTrimPolygonGis(tagPOINT* pts, unsigned n, int z);
    // Clipped to m_rcMaxGis and projected, points beyond the far plane dropped; box gets the
    // screen bounding box of the points kept.
    int MakeSingleClipPolygon(SBoundingLine* poly, int z, tagRECT* box);
    // Copies up to kPointBuffer screen points, clamped into m_rcScreen; 0 (the count is in
    // m_nScreenCount).
    int MakeTrimPolygon(tagPOINT* pts, unsigned n);
    // Projects the GIS points in place (dedup: repeats dropped), dropping points beyond the far
    // plane; depth gets each kept point's clip-space depth, box their bounding box. The count kept.
    int TranslatePolygon(tagPOINT* pts, float* depth, unsigned n, int z, tagRECT* box, int dedup);
    int TranslatePolygon(tagPOINT* pts, unsigned n, int z, tagRECT* box, int dedup);
    // Appends p to m_pScreenPoints unless it repeats the last point or the buffer is full.
    void AddPointToPolygon(tagPOINT p);

    // Wide lines: the polyline trimmed to m_ptVisible (all visible pieces joined, in
    // m_pGisPoints), widened by the half-width w, with an arrow head of three band widths for the
    // arrow, projected into m_pScreenPoints. The number of input points examined.
    int MakeArrowPolygonGis(tagPOINT* pts, unsigned n, int w);
    // With trim 0 the points are taken untrimmed.
    int MakeLinePolygonGis(tagPOINT* pts, unsigned n, int w, int trim);
    // The same for screen points, trimmed to the first visible run in m_rcScreen, the outline not
    // projected: 1 when an outline was built, else 0.
    int MakeArrowPolygon(tagPOINT* pts, unsigned n, int w);
    int MakeLinePolygon(tagPOINT* pts, unsigned n, int w);

    tagPOINT m_ptVisible[5] = {};
    tagPOINT m_ptBuildingVisible[5] = {};
    tagPOINT m_ptAreaVisible[5] = {};  // far edge 10 pixels lower
    tagPOINT m_ptRoadVisible[5] = {};  // far edge 15 pixels lower
    tagRECT m_rcScreen{0, 0, 0, 0};
    tagRECT m_rcBuildingScreen{0, 0, 0, 0};
    tagRECT m_rcMaxGis{0, 0, 0, 0};
    float m_fEdgeLine[4][3] = {};
    int32_t m_nCrossEdges = 0;
    int32_t m_nPointCapacity = kPointBuffer;
    std::unique_ptr<tagPOINT[]> m_pScreenPoints;  // m_nPointCapacity points
    std::unique_ptr<float[]> m_pDepth;            // kPointBuffer values
    int32_t m_nScreenCount = 0;
    std::unique_ptr<tagPOINT[]> m_pGisPoints;        // kPointBuffer points
    std::unique_ptr<unsigned char[]> m_pPointFlags;  // kFlagBuffer flags
    int32_t m_nGisCount = 0;

private:
    // Appends p to the GIS buffer and, when projecting, its screen point unless it repeats.
    void AppendTrimmed(const tagPOINT& p, int z, int project);
    int TakeAll(const tagPOINT* pts, unsigned count, int z, int project);
    int WalkFlat(const tagPOINT* pts, unsigned count, int z, int project);
    // Grows m_pScreenPoints to 2n + 1 points when needed; false when that cannot be sized.
    bool ReserveScreenPoints(int n);
    // Projects n GIS points (which may be the screen buffer itself) at height z into the screen
    // buffer, repeats dropped: the count kept.
    int ProjectInPlace(const tagPOINT* source, int n, int z);
    // The polygon clipped to r into the screen buffer: its count (0 when it would not fit).
    int ClipToRect(const tagRECT& r, const tagPOINT* in, int n);
    void AddKept(const tagPOINT& p);
    void TrimWholeLine(const tagPOINT* pts, unsigned count);
    void CollectOutline(const SBandSides& sides, const tagPOINT* head, int headPoints);
    int BuildGisOutline(int w, bool withHead);
    int BuildScreenOutline(tagPOINT* pts, unsigned n, int w, bool withHead);
    // The quadrilateral under the screen rectangle r into quad (corners whose ray misses keep theirs).
    void BuildQuadrilateral(const tagRECT& r, tagPOINT* quad);
    void ExtractEdgeLines(float originX, float originY);
    const tagPOINT* Quad(const tagPOINT* poly) const { return poly ? poly : m_ptVisible; }
};

// The 64-bit signed side of p against the edge from `from` to `to`: negative outside.
int64_t EdgeSide(const tagPOINT& from, const tagPOINT& to, const tagPOINT& p);

// The height at (x, y) on segment a-b, along x, else along y, else a's.
int get_innerline_z(const _POINTXYZ* a, const _POINTXYZ* b, int x, int y);
