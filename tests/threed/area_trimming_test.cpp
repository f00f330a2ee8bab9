// Area polygons of the tilted view, trimmed to the visible ground and projected: the screen
// outline must cover the same pixels as the ground ring it comes from. Map areas are rings whose
// closing edge (last corner back to the first) is not stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/threed/pool_heap_environment.h"
#include "tests/threed/tilted_camera.h"
#include "threed/line_intersection.h"
#include "threed/point_in_polygon.h"

namespace {

constexpr tagPOINT kCentre{9521500, 47139500};
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// A polygon for the even-odd inside test.
class Ring {
public:
    explicit Ring(const std::vector<tagPOINT>& points) {
        for (const tagPOINT& p : points) {
            m_xs.push_back(p.x);
            m_ys.push_back(p.y);
        }
    }
    bool Inside(tagPOINT p) const {
        return FGCInsidePolyInt(static_cast<int>(m_xs.size()), const_cast<int*>(m_xs.data()),
                                const_cast<int*>(m_ys.data()), p.x, p.y) != 0;
    }

private:
    std::vector<int> m_xs, m_ys;
};

// Whether a pixel within two of (x, y) lies on the other side of the outline.
bool NearOutline(const Ring& outline, int x, int y, bool inside) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (outline.Inside({x + dx, y + dy}) != inside) {
                return true;
            }
        }
    }
    return false;
}

// Pixels whose centre lies inside exactly one of the ground ring (seen through the camera) and
// the trimmed screen outline, over the rows the area quadrilateral shows, leaving out a band of
// two pixels along the outline where rounding decides.
int Disagreements(CLineIntersection& view, const std::vector<tagPOINT>& ring) {
    std::vector<tagPOINT> points = ring;
    tagPOINT low = ring[0], high = ring[0];
    for (const tagPOINT& p : ring) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    SBoundingLine area{points.data(), static_cast<int32_t>(points.size()), &low, &high};
    const int count = view.MakeTrimPolygonGis_PolyArea(&area, 0);
    EXPECT_GE(count, 3);
    const Ring outline(std::vector<tagPOINT>(view.m_pScreenPoints.get(), view.m_pScreenPoints.get() + count));
    const Ring ground(ring);
    int wrong = 0;
    for (int y = view.m_rcScreen.top + 12; y < view.m_rcScreen.bottom; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            tagPOINT at;
            if (!view.TransToGis(x, y, &at)) {
                continue;
            }
            const bool drawn = outline.Inside({x, y});
            if (ground.Inside(at) != drawn && !NearOutline(outline, x, y, drawn)) {
                ++wrong;
            }
        }
    }
    return wrong;
}

struct AreaCase {
    const char* name;
    std::vector<tagPOINT> ring;  // offsets from the centre, micro-degrees
};

TEST(AreaTrimming, AreasCrossingTheFarEdgeCoverWhatTheirGroundRingCovers) {
    CLineIntersection view;
    threed_test::UseTiltedCamera(view, kCentre, 1.0f, 0.0f, 3600.0f, 1.0f, kWidth, kHeight);
    const int32_t far = std::max(view.m_ptAreaVisible[0].y, view.m_ptAreaVisible[1].y) - kCentre.y;
    const int32_t left = view.m_ptVisible[2].x - kCentre.x;
    const int32_t right = view.m_ptVisible[3].x - kCentre.x;
    ASSERT_GT(far, 0);
    const int32_t near = far / 3;
    const std::vector<AreaCase> cases = {
        {"closing edge across the far edge", {{-800, near}, {800, near}, {800, 2 * far}, {-800, 2 * far}}},
        {"closing edge in view", {{800, near}, {800, 2 * far}, {-800, 2 * far}, {-800, near}}},
        {"closing edge beyond the far edge", {{-800, 2 * far}, {-800, near}, {800, near}, {800, 2 * far}}},
        // A field wider than the view whose notch reaches beyond the far edge.
        {"comb", {{2 * left, near},
                  {2 * right, near},
                  {2 * right, 3 * far},
                  {right / 2, 3 * far},
                  {right / 2, far / 2},
                  {left / 2, far / 2},
                  {left / 2, 3 * far},
                  {2 * left, 3 * far}}},
    };
    for (const AreaCase& c : cases) {
        std::vector<tagPOINT> ring;
        for (const tagPOINT& p : c.ring) {
            ring.push_back({kCentre.x + p.x, kCentre.y + p.y});
        }
        EXPECT_EQ(0, Disagreements(view, ring)) << c.name;
    }
}

}  // namespace
