/*
 * Collects colour and coverage for each pixel of a canvas and turns them into a package picture or
 * a bitmap file. The shape methods hand Paint a bounding box and an inside test; Paint counts the
 * samples that pass and gives the fraction to Blend, while DrawText feeds Blend directly. Blend
 * lays new colour over what is already there, so the order of calls is the order of layers. The
 * colour and alpha vectors run in parallel, top row first, and are flipped only on export.
 */
#include "tools/mapstyle/picture_canvas.h"

#include <algorithm>
#include <cmath>

#include "raster/dib.h"

namespace mapstyle {
namespace {

constexpr int kSamples = 4;

// Projects p onto the line and clamps t, so a point beyond an end is measured to that end, which
// is what rounds the ends of strokes. From (0, 0) to (10, 0), the point (13, 4) gives t = 1.3,
// clamped to 1, and a distance of 5. When a equals b, t stays 0 and nothing is divided by zero.
double SegmentDistance(PicturePoint p, PicturePoint a, PicturePoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Counts the edges crossed to the right of p: an odd number means inside. j trails i and starts at
// the last point, so the closing edge is tested without repeating the first point.
bool InsidePolygon(PicturePoint p, const std::vector<PicturePoint>& outline) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const PicturePoint& a = outline[i];
        const PicturePoint& b = outline[j];
        // One strict comparison for both ends makes a corner level with p count consistently for
        // its two edges. It also rejects horizontal edges before the division by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

unsigned char Channel(unsigned colour, int shift) {
    return static_cast<unsigned char>((colour >> shift) & 0xFF);
}

}  // namespace

// Sides below 1 become 1, so the vectors are never empty. m_alpha takes its size from m_colours,
// which must therefore stay declared before it.
CPictureCanvas::CPictureCanvas(int width, int height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_colours(static_cast<size_t>(m_width * m_height), 0),
      m_alpha(m_colours.size(), 0.0) {}

CPictureCanvas::CPictureCanvas(int width, int height, unsigned colour) : CPictureCanvas(width, height) {
    std::fill(m_colours.begin(), m_colours.end(), colour);
    std::fill(m_alpha.begin(), m_alpha.end(), 1.0);
}

void CPictureCanvas::Blend(int x, int y, unsigned colour, double coverage) {
    const size_t at = static_cast<size_t>(y * m_width + x);
    const double below = m_alpha[at];
    const double alpha = coverage + below * (1 - coverage);
    // Nothing above and nothing below: leaving now avoids dividing by zero.
    if (alpha <= 0) {
        return;
    }
    unsigned mixed = 0;
    for (int shift : {0, 8, 16}) {
        const double value =
            (Channel(colour, shift) * coverage + Channel(m_colours[at], shift) * below * (1 - coverage)) /
            alpha;
        mixed |= static_cast<unsigned>(std::lround(value)) << shift;
    }
    m_colours[at] = mixed;
    m_alpha[at] = alpha;
}

// The box has to enclose the whole shape, because samples outside it are not tested and the shape
// would be cut off.
template <typename Inside>
void CPictureCanvas::Paint(double left, double top, double right, double bottom, unsigned colour,
                           Inside inside) {
    // A shape wholly off the canvas leaves the first index above the last, so the loops do not
    // run: a box from -20 to -10 gives x0 = 0 and x1 = -10.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(m_width - 1, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at .125, .375, .625 and .875 of the pixel, evenly about its
                    // centre.
                    const PicturePoint p{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples};
                    hits += inside(p) ? 1 : 0;
                }
            }
            if (hits > 0) {
                Blend(x, y, colour, static_cast<double>(hits) / (kSamples * kSamples));
            }
        }
    }
}

void CPictureCanvas::FillCircle(PicturePoint centre, double radius, unsigned colour) {
    FillRing(centre, radius, 0, colour);
}

// An inner radius of 0 gives a full disc, since no distance is below 0.
void CPictureCanvas::FillRing(PicturePoint centre, double outer, double inner, unsigned colour) {
    Paint(centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer, colour,
          [&](PicturePoint p) {
              const double d = std::hypot(p.x - centre.x, p.y - centre.y);
              return d <= outer && d >= inner;
          });
}

// Fewer than three corners enclose no area, and the check also protects outline[0] below.
void CPictureCanvas::FillPolygon(const std::vector<PicturePoint>& outline, unsigned colour) {
    if (outline.size() < 3) {
        return;
    }
    double left = outline[0].x, right = left, top = outline[0].y, bottom = top;
    for (const PicturePoint& p : outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    Paint(left, top, right, bottom, colour, [&](PicturePoint p) { return InsidePolygon(p, outline); });
}

void CPictureCanvas::FillRect(double left, double top, double right, double bottom, unsigned colour) {
    FillPolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, colour);
}

// All segments are tested in a single Paint, so a pixel near a join is blended once; painting them
// one by one would darken or thicken soft edges where they overlap.
void CPictureCanvas::StrokeLine(const std::vector<PicturePoint>& points, double width, unsigned colour) {
    if (points.empty()) {
        return;
    }
    const double half = width / 2;
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const PicturePoint& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    Paint(left - half, top - half, right + half, bottom + half, colour, [&](PicturePoint p) {
        // A single point has no segment for the loop below, so it is treated as one of zero length
        // and becomes a round dot.
        if (points.size() == 1) {
            return SegmentDistance(p, points[0], points[0]) <= half;
        }
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            if (SegmentDistance(p, points[i], points[i + 1]) <= half) {
                return true;
            }
        }
        return false;
    });
}

void CPictureCanvas::DrawText(const databuilder::PictureText& text, int left, int top, unsigned colour) {
    for (int row = 0; row < text.height; ++row) {
        for (int col = 0; col < text.width; ++col) {
            const int x = left + col;
            const int y = top + row;
            // Text may hang over any edge: each pixel is clipped here because Blend indexes
            // without a check.
            if (text.At(col, row) != 0 && x >= 0 && y >= 0 && x < m_width && y < m_height) {
                Blend(x, y, colour, text.At(col, row) / 255.0);
            }
        }
    }
}

unsigned CPictureCanvas::ColourAt(int x, int y) const {
    return m_colours[static_cast<size_t>(y * m_width + x)];
}

unsigned char CPictureCanvas::AlphaAt(int x, int y) const {
    return static_cast<unsigned char>(std::lround(m_alpha[static_cast<size_t>(y * m_width + x)] * 255));
}

// Row 0 of the result is the lowest canvas row: at height 32 it reads y = 31. Colour and mask are
// written with the same row, which keeps them aligned.
fixtures::PackageBitmap CPictureCanvas::ToPackageBitmap() const {
    fixtures::PackageBitmap bitmap = fixtures::BlankBitmap(m_width, m_height, false);
    std::vector<unsigned char> mask(static_cast<size_t>(m_width * m_height));
    bool opaque = true;
    for (int row = 0; row < m_height; ++row) {
        const int y = m_height - 1 - row;  // bottom row first
        for (int x = 0; x < m_width; ++x) {
            fixtures::SetScreenColour(bitmap, x, row, ColourAt(x, y));
            const unsigned char alpha = AlphaAt(x, y);
            mask[static_cast<size_t>(row * m_width + x)] = alpha;
            // Opacity is judged on the rounded byte, so an alpha of 0.999 counts as 255.
            opaque = opaque && alpha == 255;
        }
    }
    if (!opaque) {
        bitmap.mask = std::move(mask);
    }
    return bitmap;
}

std::string CPictureCanvas::ToBitmapFile() const {
    fixtures::PackageBitmap bitmap = ToPackageBitmap();
    // Without the mask, a partly covered pixel would show its stored colour at full strength.
    bitmap.mask.clear();
    return fixtures::BitmapFileWithTrailer(bitmap);
}

}  // namespace mapstyle
