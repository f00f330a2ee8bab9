/*
 * Fills polygons by handing ScanPolygon a span sink: one looks up a mirrored texel for each pixel,
 * the other carries the texture colour. The scan also yields the point count and bounds that the
 * outline needs, so edges are drawn after it, on top of the fill. The functions the exported
 * pointers hold only fix the border arguments.
 */
#include "drawing/textured_polygons.h"

#include "drawing/aa_lines.h"
#include "drawing/filled_polygon.h"
#include "drawing/solid_lines.h"
#include "drawing/texels.h"
#include "drawing/texture_state.h"

namespace {

// A walk along the mirrored tiling, one texel per pixel.
class MirrorWalk {
public:
    MirrorWalk(int64_t start, int64_t period) : m_period(period), m_at(MirrorTexel(start, period)) {
        // Odd periods run backwards. With period 3, start 4 gives texel 2 and step -1, so the walk
        // goes on with 1 and 0.
        m_step = (period == 0 || (start / period) % 2 == 0) ? 1 : -1;
    }
    int At() const { return static_cast<int>(m_at); }
    void Next() {
        if (m_period == 0) {
            return;
        }
        m_at += m_step;
        // Turning on arrival shows each end texel once per pass: 0, 1, 2, 3, 2, 1, 0 for period 3.
        if (m_at == 0 || m_at == m_period) {
            m_step = -m_step;
        }
    }

private:
    int64_t m_period;
    int64_t m_at;
    int m_step;
};

// Texel (mirror(x − minx), mirror(y)) for every pixel.
class TiledSpans final : public PolygonSpanSink {
public:
    void Start(const PolygonBounds& bounds) override { m_minx = bounds.minx; }
    void Span(int y, int x0, int x1) override {
        const int row = static_cast<int>(MirrorTexel(y, g_tex_bottom));
        // The walk starts at the span's distance from the left bound, so rows with different
        // starts stay aligned: minx 20 and x0 25 begin at position 5. The subtraction is done in
        // 64 bits so that it cannot overflow.
        MirrorWalk column(int64_t{x0} - m_minx, g_tex_right);
        // Only the first pixel passes coordinates. The rest follow through g_pixel_next, so the
        // loop must go left to right without skipping a pixel, x1 included.
        g_pixel_begin(x0, y, g_get_texel(column.At(), row));
        for (int x = x0 + 1; x <= x1; ++x) {
            column.Next();
            g_pixel_next(g_get_texel(column.At(), row));
        }
    }

private:
    int64_t m_minx = 0;
};

// A negative count becomes 0; a bare conversion would turn -1 into 4294967295 points.
unsigned int PointCount(int count) {
    return count > 0 ? static_cast<unsigned int>(count) : 0;
}

}  // namespace

int64_t MirrorTexel(int64_t a, int64_t period) {
    if (period <= 0) {
        return 0;
    }
    // With period 3, position 5 has quotient 1 and rest 2, giving texel 1; position 7 has quotient
    // 2 and rest 1, also giving texel 1.
    const int64_t rest = a % period;
    return (a / period) % 2 != 0 ? period - rest : rest;
}

void PolygonTextureFill(tagPOINT* points, int count, unsigned int border, int withBorder) {
    if (!TexturedDrawingEnabled()) {
        return;
    }
    TiledSpans spans;
    PolygonBounds bounds{};
    const int n = ScanPolygon(points, PointCount(count), spans, &bounds);
    if (n > 0 && withBorder != 0) {
        DrawPolygonEdges(points, n, bounds, AALine_0N, AALine_0, border);
    }
}

void PolygonColorFill(tagPOINT* points, int count, unsigned int border, int withBorder) {
    if (!TextureDrawingEnabled()) {
        return;
    }
    SolidPolygonSpans spans(g_texture_color);
    PolygonBounds bounds{};
    const int n = ScanPolygon(points, PointCount(count), spans, &bounds);
    if (n == 0) {
        return;
    }
    if (withBorder != 0) {
        DrawPolygonEdges(points, n, bounds, AALine_0N, AALine_0, border);
    } else {
        DrawPolygonEdges(points, n, bounds, SolidLine_0N, SolidLine_0, g_texture_color);
    }
}

void PolygonTexture(tagPOINT* points, int count) {
    PolygonTextureFill(points, count, 0, 0);
}

void PolygonTextureBorder(tagPOINT* points, int count, unsigned int border) {
    PolygonTextureFill(points, count, border, 1);
}

void PolygonColor(tagPOINT* points, int count) {
    PolygonColorFill(points, count, 0, 0);
}

void PolygonColorBorder(tagPOINT* points, int count, unsigned int border) {
    PolygonColorFill(points, count, border, 1);
}
