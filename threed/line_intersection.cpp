/*
 * Projects screen rectangles onto the ground as map quadrilaterals and sorts points and boxes
 * against them. InitVisibleFrustum has to run before the tests, since it fills the quadrilaterals
 * they read; SetGisVisiblePoly replaces the main one alone. The tests rest on the sign of
 * EdgeSide, with edge e running from corner e to corner e + 1. The edge line equations are a
 * snapshot of the main quadrilateral and must be extracted again after it changes.
 */
#include "threed/line_intersection.h"

#include <algorithm>
#include <cmath>

#include "foundation/math_tables.h"
#include "threed/segment_intersection.h"

namespace {

// Pitch above which the steep-view quadrilaterals serve roads and areas (20 degrees).
constexpr float kSteepPitch = 0.3490658f;
constexpr int kAreaFarEdgeDrop = 10;
constexpr int kRoadFarEdgeDrop = 15;

}  // namespace

// Negative means outside, zero counts as inside. For the edge (0, 0) to (10, 0), point (5, 3)
// gives 3 * 10 - 5 * 0 = 30 and (5, -3) gives -30. Widening before the subtraction keeps the
// differences from wrapping in 32 bits.
int64_t EdgeSide(const tagPOINT& from, const tagPOINT& to, const tagPOINT& p) {
    return (static_cast<int64_t>(p.y) - from.y) * (static_cast<int64_t>(to.x) - from.x) -
           (static_cast<int64_t>(p.x) - from.x) * (static_cast<int64_t>(to.y) - from.y);
}

CLineIntersection::CLineIntersection()
    : m_pScreenPoints(new tagPOINT[kPointBuffer]()),
      m_pDepth(new float[kPointBuffer]()),
      m_pGisPoints(new tagPOINT[kPointBuffer]()),
      m_pPointFlags(new unsigned char[kFlagBuffer]()) {}

CLineIntersection& CLineIntersection::operator=(const CLineIntersection& other) {
    CSceneProjection::operator=(other);
    std::copy(other.m_ptVisible, other.m_ptVisible + 4, m_ptVisible);
    m_rcScreen = other.m_rcScreen;
    m_rcMaxGis = other.m_rcMaxGis;
    return *this;
}

// Writes out only on a hit; on a miss it keeps its earlier value.
int CLineIntersection::TransToGis(int x, int y, tagPOINT* out) {
    _D3DVECTOR ground;
    const int hit = ScreenTo3D(x, y, &ground);
    if (hit) {
        *out = tagPOINT{MInt(static_cast<float>(m_nOriginX) + ground.x),
                        MInt(static_cast<float>(m_nOriginY) + ground.y)};
    }
    return hit;
}

// The corner order numbers the edges: 0 top (far), 1 left, 2 bottom (near), 3 right. It also fixes
// the sign EdgeSide gives inside points, so it must not be reversed. The repeated fifth corner
// lets edge 3 be read as quad[3] to quad[4] without wrapping the index.
void CLineIntersection::BuildQuadrilateral(const tagRECT& r, tagPOINT* quad) {
    TransToGis(r.right, r.top, &quad[0]);
    TransToGis(r.left, r.top, &quad[1]);
    TransToGis(r.left, r.bottom, &quad[2]);
    TransToGis(r.right, r.bottom, &quad[3]);
    quad[4] = quad[0];
}

void CLineIntersection::InitVisibleFrustum(tagRECT* rc, float coverage, float buildingFactor) {
    const int height = static_cast<int>(m_Viewport.Height);
    if (rc) {
        m_rcScreen = *rc;
    } else {
        m_rcScreen = tagRECT{
            static_cast<int>(m_Viewport.X), MInt((1 - coverage) * static_cast<float>(height)),
            static_cast<int>(m_Viewport.X + m_Viewport.Width), static_cast<int>(m_Viewport.Y) + height};
    }
    const tagRECT& r = m_rcScreen;
    BuildQuadrilateral(r, m_ptVisible);
    BuildQuadrilateral(tagRECT{r.left, r.top + kAreaFarEdgeDrop, r.right, r.bottom}, m_ptAreaVisible);
    BuildQuadrilateral(tagRECT{r.left, r.top + kRoadFarEdgeDrop, r.right, r.bottom}, m_ptRoadVisible);

    // The building area is narrower and lower than the view. For a screen 800 wide and 400 high
    // from (0, 0), coverage 1 and buildingFactor 0.5, inset is 100 and lift 200, giving left 100,
    // top 200, right 700, bottom 375.
    const int inset = (r.right - r.left) / 8;
    const float lift = coverage * buildingFactor * static_cast<float>(height);
    m_rcBuildingScreen = tagRECT{r.left + inset, height - MInt(lift), r.right - inset,
                                 MInt(static_cast<float>(r.bottom) - lift / 8)};
    BuildQuadrilateral(m_rcBuildingScreen, m_ptBuildingVisible);

    m_rcMaxGis = tagRECT{m_ptVisible[0].x, m_ptVisible[0].y, m_ptVisible[0].x, m_ptVisible[0].y};
    for (int i = 1; i < 4; ++i) {
        m_rcMaxGis.left = std::min(m_rcMaxGis.left, m_ptVisible[i].x);
        m_rcMaxGis.top = std::min(m_rcMaxGis.top, m_ptVisible[i].y);
        m_rcMaxGis.right = std::max(m_rcMaxGis.right, m_ptVisible[i].x);
        m_rcMaxGis.bottom = std::max(m_rcMaxGis.bottom, m_ptVisible[i].y);
    }
}

// Reads five points whatever the count says, so the polygon must be closed by its first corner.
// The other quadrilaterals and m_rcMaxGis keep their values.
void CLineIntersection::SetGisVisiblePoly(const tagPOINT* p, int /*n*/) {
    std::copy(p, p + 5, m_ptVisible);
}

void CLineIntersection::GetGisVisiblePoly(tagPOINT* p, int /*n*/) const {
    std::copy(m_ptVisible, m_ptVisible + 5, p);
}

void CLineIntersection::ResetMaxGis(tagRECT r) {
    m_rcMaxGis = r;
}

int CLineIntersection::AABBvsFrustum2D(const tagPOINT* p, int edge, const tagPOINT* poly) {
    const tagPOINT* quad = Quad(poly);
    if (edge >= 0 && edge <= 3) {
        return EdgeSide(quad[edge], quad[edge + 1], *p) < 0 ? kInvisible : kInside;
    }
    return AABBvsFrustum2DInfo(p, quad) ? kInvisible : kInside;
}

// Bit e is set when the point is outside edge e: beyond both the far and left edges gives 1 | 2 =
// 3. Two points sharing a bit lie beyond the same edge, so the segment between them cannot enter.
int CLineIntersection::AABBvsFrustum2DInfo(const tagPOINT* p, const tagPOINT* poly) {
    const tagPOINT* quad = Quad(poly);
    int code = 0;
    for (int e = 0; e < 4; ++e) {
        if (EdgeSide(quad[e], quad[e + 1], *p) < 0) {
            code |= 1 << e;
        }
    }
    return code;
}

// A box is invisible only when one edge has all four corners outside; one lying off a corner of
// the quadrilateral can therefore still be reported as crossing. m_nCrossEdges describes the box
// only when the result is not kInvisible, because the early return leaves the bits of the edges
// tested before it.
int CLineIntersection::AABBvsFrustum2D(const tagPOINT* a, const tagPOINT* b, const tagPOINT* poly) {
    const tagPOINT* quad = Quad(poly);
    const tagPOINT corners[4] = {{a->x, a->y}, {b->x, b->y}, {a->x, b->y}, {b->x, a->y}};
    m_nCrossEdges = 0;
    for (int e = 0; e < 4; ++e) {
        int outside = 0;
        for (const tagPOINT& corner : corners) {
            outside += EdgeSide(quad[e], quad[e + 1], corner) < 0 ? 1 : 0;
        }
        if (outside == 4) {
            return kInvisible;
        }
        if (outside > 0) {
            m_nCrossEdges |= 1 << e;
        }
    }
    return m_nCrossEdges ? kCrossing : kInside;
}

int CLineIntersection::AABBvsFrustum2D_LineRoad(const tagPOINT* a, const tagPOINT* b) {
    return AABBvsFrustum2D(a, b, m_fRotateView[1] > kSteepPitch ? m_ptRoadVisible : m_ptVisible);
}

int CLineIntersection::AABBvsFrustum2D_Building(const tagPOINT* a, const tagPOINT* b) {
    return AABBvsFrustum2D(a, b, m_ptBuildingVisible);
}

int CLineIntersection::AABBvsFrustum2D_3DLM(const tagPOINT* a, const tagPOINT* b) {
    return AABBvsFrustum2D(a, b, m_ptVisible);
}

int CLineIntersection::LineFrustum2DIntersection(const tagPOINT* p1, const tagPOINT* p2, int edge,
                                                 tagPOINT* out) {
    if (edge < 0 || edge > 3) {
        return 0;
    }
    return FindIntersection(m_ptVisible[edge], m_ptVisible[edge + 1], *p1, *p2, out);
}

void CLineIntersection::ExtractFrustum2D() {
    ExtractEdgeLines(0, 0);
}

void CLineIntersection::ExtractFrustum2DOff() {
    ExtractEdgeLines(static_cast<float>(m_nOriginX), static_cast<float>(m_nOriginY));
}

// Stores each line as a * x + b * y + c with (a, b) of unit length, so the value at a point is its
// signed distance. The line from (0, 0) to (4, 3) has k = 0.75 and scale 0.8, giving (-0.6, 0.8,
// 0), and point (0, 5) yields 4. The rows run right, left, near, far, unlike the edge numbers of
// the tests.
void CLineIntersection::ExtractEdgeLines(float originX, float originY) {
    // (start, end, anchor) corners of the four lines.
    static constexpr int kLines[4][3] = {{0, 3, 3}, {2, 1, 1}, {2, 3, 2}, {0, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        const tagPOINT& start = m_ptVisible[kLines[i][0]];
        const tagPOINT& end = m_ptVisible[kLines[i][1]];
        const tagPOINT& anchor = m_ptVisible[kLines[i][2]];
        const float dx = static_cast<float>(end.x) - static_cast<float>(start.x);
        const float dy = static_cast<float>(end.y) - static_cast<float>(start.y);
        const float x = static_cast<float>(anchor.x) - originX;
        const float y = static_cast<float>(anchor.y) - originY;
        float a, b, c, signSource;
        // Dividing by the larger difference keeps the slope small and lets a vertical edge, with
        // dx = 0, take the other branch.
        if (std::abs(MInt(dy)) <= std::abs(MInt(dx))) {
            const float k = dy / dx;
            a = -k;
            b = 1;
            c = k * x - y;
            signSource = dx;
        } else {
            const float k = dx / dy;
            a = 1;
            b = -k;
            c = k * y - x;
            signSource = dy;
        }
        float scale = 1 / std::sqrt(a * a + b * b);
        // Swapping start and end negates all three coefficients, so the corner order in kLines
        // decides the sign.
        if (signSource < 0) {
            scale = -scale;
        }
        m_fEdgeLine[i][0] = a * scale;
        m_fEdgeLine[i][1] = b * scale;
        m_fEdgeLine[i][2] = c * scale;
    }
}
