// The quad renderers: a glyph image mapped onto a convex quadrilateral, scanned row by row with
// x and the image coordinates in 10-bit fixed point along the sides and across each span.
#include <algorithm>

#include "drawing/text/glyph_pixels.h"
#include "drawing/text/glyph_render.h"

namespace {

using glyph_pixels::Bgr888;
using glyph_pixels::GlyphInk;
using glyph_pixels::Rgb565;

constexpr int kFixedShift = 10;
constexpr int64_t kFixedOne = int64_t{1} << kFixedShift;

// A corner: target position in pixels and image position in 10-bit fixed point.
struct QuadCorner {
    // 64 bits leave room for differences between int corners, which can exceed an int, and for
    // scaling them by 1024.
    int64_t x, y, u, v;
};

// Where a side crosses one row.
struct SideCrossing {
    int64_t x, u, v;
};

// Slope of a value per row in fixed point; the whole difference when the rows coincide.
int64_t SlopePerRow(int64_t difference, int64_t rows) {
    // Integer division drops the remainder toward zero, so accumulated steps stop slightly short
    // of the far corner and do not run past it.
    return rows != 0 ? difference / rows : difference;
}

// The crossing of the side from a to b with row y; false when the side does not cover the row
// (sides cover their rows half-open, top included, so corners are not counted twice).
bool CrossRow(const QuadCorner& a, const QuadCorner& b, int64_t y, SideCrossing* crossing) {
    // Ordering the ends by y gives a side the same crossing whichever way round it is passed. The
    // half-open test below also rejects a horizontal side, so rows is at least 1 when the slopes
    // are taken.
    const QuadCorner& top = a.y <= b.y ? a : b;
    const QuadCorner& bottom = a.y <= b.y ? b : a;
    if (y < top.y || y >= bottom.y) {
        return false;
    }
    const int64_t rows = bottom.y - top.y;
    const int64_t down = y - top.y;
    // For a side from (0, 0) to (10, 4) the slope is 10240 / 4 = 2560, so row 3 is crossed at
    // 7680, which is x = 7.5.
    crossing->x = top.x * kFixedOne + SlopePerRow((bottom.x - top.x) * kFixedOne, rows) * down;
    crossing->u = top.u + SlopePerRow(bottom.u - top.u, rows) * down;
    crossing->v = top.v + SlopePerRow(bottom.v - top.v, rows) * down;
    return true;
}

// Tests only the bounding box. A quad whose box touches the target but whose area does not still
// passes, and the row and span limits then leave nothing to draw.
bool LiesOutsideTarget(const QuadCorner (&corners)[4]) {
    int64_t top = corners[0].y, bottom = corners[0].y, left = corners[0].x, right = corners[0].x;
    for (const QuadCorner& c : corners) {
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
        left = std::min(left, c.x);
        right = std::max(right, c.x);
    }
    return bottom < g_top || top >= g_bottom || right < g_left || left >= g_right;
}

// Rounds up to a whole pixel, also for negative values: 2560 (2.5) gives 3, 2048 (exactly 2) stays
// 2, and -1 gives 0.
int64_t CeilPixel(int64_t fixed) {
    return (fixed + kFixedOne - 1) >> kFixedShift;
}

// Scans one quad a row at a time. It keeps a reference to the corner array, which must outlive it,
// and needs an image of at least 1 by 1 for the clamps in Span to have a valid range.
template <typename Pixels, bool kPlate>
class QuadScan {
public:
    QuadScan(M_DIB* image, const QuadCorner (&corners)[4])
        : m_image(image), m_ink(image), m_corners(corners), m_width(MDibWidth(image)), m_height(MDibHeight(image)) {}

    void Row(int64_t y) const {
        SideCrossing left{}, right{};
        int found = 0;
        for (int i = 0; i < 4; ++i) {
            SideCrossing crossing{};
            if (!CrossRow(m_corners[i], m_corners[(i + 1) % 4], y, &crossing)) {
                continue;
            }
            // The first crossing sets both ends and later ones only widen the span, so the corners
            // may run clockwise or anticlockwise. With a concave quad a row can have four
            // crossings, and the gap between the inner two would be filled as well.
            if (found == 0 || crossing.x < left.x) {
                left = crossing;
            }
            if (found == 0 || crossing.x > right.x) {
                right = crossing;
            }
            ++found;
        }
        if (found >= 2) {
            Span(y, left, right);
        }
    }

private:
    void Span(int64_t y, const SideCrossing& left, const SideCrossing& right) const {
        // The span is half-open like the rows: crossings at 2.5 and 7.5 draw pixels 3 to 7, and a
        // right crossing exactly on pixel 8 leaves that pixel to a neighbour sharing the side.
        int64_t first = CeilPixel(left.x);
        int64_t last = CeilPixel(right.x) - 1;
        const int64_t pixels = last - first + 1;
        // Leaving here on an empty span also keeps the two divisions below from dividing by zero.
        if (pixels < 1 || last < g_left || first >= g_right) {
            return;
        }
        // The steps come from the whole span before it is cut to the target, so clipping does not
        // stretch the image. With u from 0 to 9216 over 5 pixels, du is 1843 and the columns read
        // are 0, 1, 3, 5 and 7.
        const int64_t du = (right.u - left.u) / pixels;
        const int64_t dv = (right.v - left.v) / pixels;
        int64_t u = left.u, v = left.v;
        // Skipped pixels still advance u and v, so the visible part shows the same image columns
        // it would without the cut.
        if (first < g_left) {
            u += du * (g_left - first);
            v += dv * (g_left - first);
            first = g_left;
        }
        last = std::min<int64_t>(last, g_right - 1);
        unsigned char* pixel = glyph_pixels::TargetPixel(static_cast<int>(first), static_cast<int>(y), Pixels::kBytes);
        for (int64_t x = first; x <= last; ++x, u += du, v += dv, pixel += Pixels::kBytes) {
            const int column = static_cast<int>(std::clamp<int64_t>(u >> kFixedShift, 0, m_width - 1));
            const int row = static_cast<int>(std::clamp<int64_t>(v >> kFixedShift, 0, m_height - 1));
            m_ink.Put(pixel, glyph_pixels::CoverageRow(m_image, row)[column]);
        }
    }

    M_DIB* m_image;
    GlyphInk<Pixels, kPlate> m_ink;
    const QuadCorner (&m_corners)[4];
    int m_width;
    int m_height;
};

// The corners in the order given, with the image's corners attached: top-left, top-right,
// bottom-right, bottom-left.
void MakeCorners(const int (&xy)[8], const M_DIB* image, QuadCorner (&corners)[4]) {
    // The far corners map to the last column and row, not one past them: an image 10 wide gives 9
    // * 1024 = 9216.
    const int64_t right = (MDibWidth(image) - 1) * kFixedOne;
    const int64_t bottom = (MDibHeight(image) - 1) * kFixedOne;
    const int64_t u[4] = {0, right, right, 0};
    const int64_t v[4] = {0, 0, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        corners[i] = QuadCorner{xy[2 * i], xy[2 * i + 1], u[i], v[i]};
    }
}

template <typename Pixels, bool kPlate>
int DrawGlyphQuad(const int (&xy)[8], M_DIB* image) {
    // The size check must precede the scan, because a zero width or height would give std::clamp
    // an upper bound below its lower one.
    if (!glyph_pixels::CanDraw<Pixels>(image) || MDibWidth(image) < 1 || MDibHeight(image) < 1) {
        return 0;
    }
    QuadCorner corners[4];
    MakeCorners(xy, image, corners);
    if (LiesOutsideTarget(corners)) {
        return 0;
    }
    int64_t top = corners[0].y, bottom = corners[0].y;
    for (const QuadCorner& c : corners) {
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    const QuadScan<Pixels, kPlate> scan(image, corners);
    // The bottom row is excluded, matching CrossRow. A quad of no height therefore draws nothing,
    // yet the result is 1 once the box test has passed.
    for (int64_t y = std::max<int64_t>(top, g_top); y < std::min<int64_t>(bottom, g_bottom); ++y) {
        scan.Row(y);
    }
    return 1;
}

template <typename Pixels>
int DrawBorderedGlyphQuad(const int (&xy)[8], M_DIB* image) {
    // Checked here as well because DrawWithBorder receives the image before DrawGlyphQuad gets to
    // test it.
    if (!glyph_pixels::CanDraw<Pixels>(image) || MDibWidth(image) < 1 || MDibHeight(image) < 1) {
        return 0;
    }
    int result = 0;
    glyph_pixels::DrawWithBorder(image, [&](int dx, int dy) {
        const int moved[8] = {xy[0] + dx, xy[1] + dy, xy[2] + dx, xy[3] + dy,
                              xy[4] + dx, xy[5] + dy, xy[6] + dx, xy[7] + dy};
        // Each pass is tested against the target on its own, so the result is 1 as soon as one
        // shifted copy reaches it, even if others lie outside.
        result |= DrawGlyphQuad<Pixels, false>(moved, image);
    });
    return result;
}

}  // namespace

// The corners must come in the order MakeCorners expects; another starting corner turns or mirrors
// the glyph.
int MGlyphPlainQuad16(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image) {
    return DrawGlyphQuad<Rgb565, false>({x0, y0, x1, y1, x2, y2, x3, y3}, image);
}

int MGlyphPlainQuad24(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image) {
    return DrawGlyphQuad<Bgr888, false>({x0, y0, x1, y1, x2, y2, x3, y3}, image);
}

// Uses the same scan as the plain form; kPlate reaches only GlyphInk, so the covered pixels are
// identical and only what Put does with them can differ.
int MGlyphPlateQuad16(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image) {
    return DrawGlyphQuad<Rgb565, true>({x0, y0, x1, y1, x2, y2, x3, y3}, image);
}

int MGlyphPlateQuad24(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image) {
    return DrawGlyphQuad<Bgr888, true>({x0, y0, x1, y1, x2, y2, x3, y3}, image);
}

int MGlyphBorderQuad16(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image) {
    return DrawBorderedGlyphQuad<Rgb565>({x0, y0, x1, y1, x2, y2, x3, y3}, image);
}

int MGlyphBorderQuad24(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image) {
    return DrawBorderedGlyphQuad<Bgr888>({x0, y0, x1, y1, x2, y2, x3, y3}, image);
}
