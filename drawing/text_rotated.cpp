#include "drawing/text_rotated.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/batch_target.h"
#include "drawing/font_lib.h"
#include "drawing/glyph_pixels.h"
#include "drawing/text_cluster.h"
#include "drawing/text_state.h"
#include "foundation/mstring.h"

namespace {

using glyph_pixels::Bgr888;
using glyph_pixels::Rgb565;

// Empty texels around the coverage: one for the border's widening, one for the filter's reach.
constexpr int kPad = 2;

// A coverage plane with empty texels around it, sampled bilinearly at texel-centre coordinates.
class CoveragePlane {
public:
    void Reset(int width, int height) {
        m_width = width;
        m_stride = width + 2 * kPad;
        m_rows = height + 2 * kPad;
        m_texels.assign(static_cast<size_t>(m_stride) * m_rows, 0);
    }
    unsigned char& At(int x, int y) { return m_texels[static_cast<size_t>(y + kPad) * m_stride + x + kPad]; }
    unsigned char At(int x, int y) const {
        return m_texels[static_cast<size_t>(y + kPad) * m_stride + x + kPad];
    }
    int Width() const { return m_width; }
    int Height() const { return m_rows - 2 * kPad; }

    // The coverage at (u, v) in cell pixels (texel (i, j) covers [i, i + 1) x [j, j + 1)); 0 at
    // and beyond the padding.
    unsigned Sample(float u, float v) const {
        const float fx = u - 0.5f;
        const float fy = v - 0.5f;
        const float x0 = std::floor(fx);
        const float y0 = std::floor(fy);
        if (x0 < -kPad || y0 < -kPad || x0 + 1 >= m_width + kPad || y0 + 1 >= Height() + kPad) {
            return 0;
        }
        const int i = static_cast<int>(x0);
        const int j = static_cast<int>(y0);
        const float tx = fx - x0;
        const float ty = fy - y0;
        const float top = At(i, j) + (At(i + 1, j) - At(i, j)) * tx;
        const float bottom = At(i, j + 1) + (At(i + 1, j + 1) - At(i, j + 1)) * tx;
        return static_cast<unsigned>(top + (bottom - top) * ty + 0.5f);
    }

private:
    int m_width = 0;
    int m_stride = 0;
    int m_rows = 0;
    std::vector<unsigned char> m_texels;
};

// The planes of the cluster being drawn: the glyph's coverage and what lies under it (the widened
// coverage for the border, the whole cell for the plate, nothing for plain text). Reused from
// cluster to cluster on the frame thread.
struct TurnedPlanes {
    CoveragePlane ink;
    CoveragePlane under;
    bool hasUnder = false;
};

TurnedPlanes& Planes() {
    static TurnedPlanes planes;
    return planes;
}

void FillInk(const M_DIB* image, int width, int height, CoveragePlane* ink) {
    ink->Reset(width, height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = glyph_pixels::CoverageRow(image, y);
        for (int x = 0; x < width; ++x) {
            ink->At(x, y) = row[x];
        }
    }
}

// The coverage widened by one texel up, down, left and right.
void FillBorder(const CoveragePlane& ink, CoveragePlane* border) {
    border->Reset(ink.Width(), ink.Height());
    for (int y = -1; y <= ink.Height(); ++y) {
        for (int x = -1; x <= ink.Width(); ++x) {
            border->At(x, y) = std::max({ink.At(x, y), ink.At(x - 1, y), ink.At(x + 1, y), ink.At(x, y - 1),
                                         ink.At(x, y + 1)});
        }
    }
}

void FillCell(int width, int height, CoveragePlane* cell) {
    cell->Reset(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            cell->At(x, y) = 255;
        }
    }
}

// Where the turned cell lands: the target point of the glyph's centre, the cell point that goes
// there, the unit direction of the baseline and the target rows and columns it may touch.
struct Placement {
    float cx, cy, dx, dy;
    float centreU, centreV;
    int left, top, right, bottom;  // right and bottom exclusive
};

// The glyph of a cell of width x height turned about the cell point (centreU, centreV).
Placement Place(float cx, float cy, float dirX, float dirY, int width, int height, float centreU,
                float centreV) {
    const float length = std::hypot(dirX, dirY);
    const float dx = length > 0 ? dirX / length : 1.0f;
    const float dy = length > 0 ? dirY / length : 0.0f;
    Placement p{cx, cy, dx, dy, centreU, centreV, 0, 0, 0, 0};
    // The cell with the border and the filter's reach around it, turned.
    const float reachX = std::max(centreU, width - centreU) + kPad;
    const float reachY = std::max(centreV, height - centreV) + kPad;
    const float extentX = std::fabs(dx) * reachX + std::fabs(dy) * reachY;
    const float extentY = std::fabs(dy) * reachX + std::fabs(dx) * reachY;
    auto clamp = [](float value, int low, int high) {
        return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
    };
    p.left = clamp(std::floor(cx - extentX), g_left, g_right);
    p.right = clamp(std::ceil(cx + extentX) + 1, g_left, g_right);
    p.top = clamp(std::floor(cy - extentY), g_top, g_bottom);
    p.bottom = clamp(std::ceil(cy + extentY) + 1, g_top, g_bottom);
    return p;
}

template <typename Pixels>
void DrawTurned(const Placement& p, const TurnedPlanes& planes, const tagRGBQUAD* palette, int underEntry) {
    const typename Pixels::Colour text = Pixels::FromPalette(palette[kGlyphTextEntry]);
    const typename Pixels::Colour under = Pixels::FromPalette(palette[underEntry]);
    for (int y = p.top; y < p.bottom; ++y) {
        // Cell coordinates of the centre of the row's first pixel; each step right moves them
        // along the baseline and against the cell's downward axis.
        const float ox = p.left + 0.5f - p.cx;
        const float oy = y + 0.5f - p.cy;
        float u = ox * p.dx + oy * p.dy + p.centreU;
        float v = -ox * p.dy + oy * p.dx + p.centreV;
        unsigned char* pixel = glyph_pixels::TargetPixel(p.left, y, Pixels::kBytes);
        for (int x = p.left; x < p.right; ++x, u += p.dx, v -= p.dy, pixel += Pixels::kBytes) {
            const unsigned below = planes.hasUnder ? planes.under.Sample(u, v) : 0;
            const unsigned ink = planes.ink.Sample(u, v);
            if (below == 0 && ink == 0) {
                continue;
            }
            typename Pixels::Colour colour = Pixels::Read(pixel);
            if (below != 0) {
                colour = below == 255 ? under : Pixels::Mix(below, under, colour);
            }
            if (ink != 0) {
                colour = ink == 255 ? text : Pixels::Mix(ink, text, colour);
            }
            Pixels::Write(pixel, colour);
        }
    }
}

}  // namespace

int MDrawTextRotated(float cx, float cy, float dirX, float dirY, const unsigned short* text) {
    if (g_begin_batch_draw == 0 || (g_biBitCount != 16 && g_biBitCount != 24)) {
        return 0;
    }
    if (text == nullptr || text[0] == 0 || !std::isfinite(cx) || !std::isfinite(cy)) {
        return 1;
    }
    ClusterCursor cursor(text);
    const tagSIZE cell = MMeasureClusterAt(cursor);
    TextCluster cluster;
    cursor.Split(&cluster, MStrLen(text));
    const TEXT_STYLE style = MGetTextStyle();
    M_DIB* image = MTextImageLookup(MClusterImageKey(cluster, style), cluster, cell);
    if (image == nullptr || image->lpbi == nullptr || image->lpMask == nullptr) {
        return 1;
    }
    MTextPaintPalette(image);
    const int width = std::min(cell.cx, MDibWidth(image));
    const int height = std::min(cell.cy, MDibHeight(image));
    if (width < 1 || height < 1) {
        return 1;
    }
    // The bordered cell is measured two pixels wider and taller than the glyph it holds, which
    // sits at its top left.
    const float border = style == TEXT_STYLE_BORDERED ? 2.0f : 0.0f;
    TurnedPlanes& planes = Planes();
    FillInk(image, width, height, &planes.ink);
    planes.hasUnder = style != TEXT_STYLE_PLAIN;
    if (style == TEXT_STYLE_BORDERED) {
        FillBorder(planes.ink, &planes.under);
    } else if (style == TEXT_STYLE_PLATE) {
        FillCell(width, height, &planes.under);
    }
    const Placement placement =
        Place(cx, cy, dirX, dirY, width, height, (width - border) / 2.0f, (height - border) / 2.0f);
    const tagRGBQUAD* palette = MDibPalette(image->lpbi);
    const int underEntry = style == TEXT_STYLE_PLATE ? kGlyphPlateEntry : kGlyphBorderEntry;
    if (g_biBitCount == 16) {
        DrawTurned<Rgb565>(placement, planes, palette, underEntry);
    } else {
        DrawTurned<Bgr888>(placement, planes, palette, underEntry);
    }
    return 1;
}
