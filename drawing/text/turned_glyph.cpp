#include "drawing/text/turned_glyph.h"

#include <algorithm>
#include <cmath>

#include "drawing/text/glyph_pixels.h"

namespace {

// Empty texels around the coverage: one for the border's widening, one for the filter's reach.
constexpr int kPad = 2;
// Cell coordinates in 16.16 fixed point; the filter weights take the top 8 bits of the fraction.
constexpr int kFixedShift = 16;
constexpr int64_t kFixedOne = int64_t{1} << kFixedShift;
constexpr int kWeightShift = kFixedShift - 8;
// Both coverages of a texel in one word, the glyph's in bits 0-7 and what lies under it in bits
// 16-23, so that one filter step blends both.
constexpr uint32_t kLanes = 0x00FF00FFu;

// The cell's coverage with kPad empty texels around it, both coverages packed in each texel.
class PaddedCell {
public:
    PaddedCell(const M_DIB* image, int width, int height, TEXT_STYLE style)
        : m_width(width), m_height(height), m_stride(width + 2 * kPad) {
        m_texels.assign(static_cast<size_t>(m_stride) * (height + 2 * kPad), 0);
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = glyph_pixels::CoverageRow(image, y);
            for (int x = 0; x < width; ++x) {
                At(x, y) = row[x];
            }
        }
        if (style == TEXT_STYLE_BORDERED) {
            WidenUnder();
        } else if (style == TEXT_STYLE_PLATE) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    At(x, y) |= 255u << 16;
                }
            }
        }
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Both coverages, packed as a texel, at the texel-centre coordinates (fu, fv) in 16.16 fixed
    // point, which lie within [-kPad, width + kPad - 1) x [-kPad, height + kPad - 1).
    uint32_t Sample(int64_t fu, int64_t fv) const {
        const int i = static_cast<int>(fu >> kFixedShift);
        const int j = static_cast<int>(fv >> kFixedShift);
        const uint32_t* top = &m_texels[static_cast<size_t>(j + kPad) * m_stride + (i + kPad)];
        const uint32_t* bottom = top + m_stride;
        if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0) {
            return 0;
        }
        const uint32_t tx = static_cast<uint32_t>(fu >> kWeightShift) & 0xFF;
        const uint32_t ty = static_cast<uint32_t>(fv >> kWeightShift) & 0xFF;
        // Each lane stays below 2^16: a coverage of at most 255 times weights summing to 256.
        const uint32_t upper = ((top[0] * (256 - tx) + top[1] * tx) >> 8) & kLanes;
        const uint32_t lower = ((bottom[0] * (256 - tx) + bottom[1] * tx) >> 8) & kLanes;
        return ((upper * (256 - ty) + lower * ty) >> 8) & kLanes;
    }

private:
    uint32_t& At(int x, int y) { return m_texels[static_cast<size_t>(y + kPad) * m_stride + x + kPad]; }
    uint32_t InkAt(int x, int y) const {
        return m_texels[static_cast<size_t>(y + kPad) * m_stride + x + kPad] & 0xFF;
    }

    // The glyph's coverage widened by one texel up, down, left and right, into the upper lane.
    void WidenUnder() {
        for (int y = -1; y <= m_height; ++y) {
            for (int x = -1; x <= m_width; ++x) {
                const uint32_t widened = std::max({InkAt(x, y), InkAt(x - 1, y), InkAt(x + 1, y), InkAt(x, y - 1),
                                                   InkAt(x, y + 1)});
                At(x, y) |= widened << 16;
            }
        }
    }

    int m_width;
    int m_height;
    int m_stride;
    std::vector<uint32_t> m_texels;
};

int64_t CeilDiv(int64_t a, int64_t b) {
    return a / b + ((a % b != 0) && ((a < 0) == (b < 0)) ? 1 : 0);
}
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Narrows [first, last] to the x for which value + x * step lies in [low, high].
void Narrow(int64_t value, int64_t step, int64_t low, int64_t high, int64_t* first, int64_t* last) {
    if (step == 0) {
        if (value < low || value > high) {
            *last = *first - 1;
        }
        return;
    }
    *first = std::max(*first, step > 0 ? CeilDiv(low - value, step) : CeilDiv(high - value, step));
    *last = std::min(*last, step > 0 ? FloorDiv(high - value, step) : FloorDiv(low - value, step));
}

}  // namespace

void MTurnGlyph(const M_DIB* image, int width, int height, TEXT_STYLE style, const STurning& t, STurnedGlyph* out) {
    const PaddedCell cell(image, width, height, style);
    // The rows and columns the padded cell reaches, turned.
    const double reachU = std::max(t.centreU, width - t.centreU) + kPad;
    const double reachV = std::max(t.centreV, height - t.centreV) + kPad;
    const double extentX = std::fabs(t.dirX) * reachU + std::fabs(t.dirY) * reachV;
    const double extentY = std::fabs(t.dirY) * reachU + std::fabs(t.dirX) * reachV;
    out->left = static_cast<int>(std::floor(t.fracX - extentX));
    out->top = static_cast<int>(std::floor(t.fracY - extentY));
    const int columns = static_cast<int>(std::ceil(t.fracX + extentX)) + 1 - out->left;
    const int rows = static_cast<int>(std::ceil(t.fracY + extentY)) + 1 - out->top;
    out->rows.assign(static_cast<size_t>(rows), STurnedRow{0, 0, 0});
    out->coverage.clear();
    // The samples that may touch a texel of the padded cell, the last texel pair included.
    const int64_t lowU = -kPad * kFixedOne;
    const int64_t lowV = -kPad * kFixedOne;
    const int64_t highU = (width + kPad - 1) * kFixedOne - 1;
    const int64_t highV = (height + kPad - 1) * kFixedOne - 1;
    // A step right moves along the baseline's x part and against the cell's downward axis.
    const int64_t stepU = static_cast<int64_t>(std::floor(t.dirX * kFixedOne));
    const int64_t stepV = static_cast<int64_t>(std::floor(-t.dirY * kFixedOne));
    for (int row = 0; row < rows; ++row) {
        // The texel-centred cell point under the centre of the row's first pixel.
        const double ox = out->left + 0.5 - t.fracX;
        const double oy = out->top + row + 0.5 - t.fracY;
        const int64_t u0 = static_cast<int64_t>(std::floor((ox * t.dirX + oy * t.dirY + t.centreU - 0.5) * kFixedOne));
        const int64_t v0 = static_cast<int64_t>(std::floor((-ox * t.dirY + oy * t.dirX + t.centreV - 0.5) * kFixedOne));
        int64_t first = 0;
        int64_t last = columns - 1;
        Narrow(u0, stepU, lowU, highU, &first, &last);
        Narrow(v0, stepV, lowV, highV, &first, &last);
        // The row's covered columns: from the first to the last with any coverage.
        const size_t offset = out->coverage.size();
        size_t kept = offset;
        int64_t begin = -1;
        for (int64_t x = first; x <= last; ++x) {
            const uint32_t both = cell.Sample(u0 + x * stepU, v0 + x * stepV);
            if (both == 0 && begin < 0) {
                continue;
            }
            begin = begin < 0 ? x : begin;
            out->coverage.push_back(static_cast<uint16_t>((both & 0xFF) | ((both >> 8) & 0xFF00)));
            kept = both != 0 ? out->coverage.size() : kept;
        }
        out->coverage.resize(kept);
        const int64_t end = begin < 0 ? 0 : begin + static_cast<int64_t>(kept - offset);
        out->rows[static_cast<size_t>(row)] =
            STurnedRow{static_cast<int16_t>(begin < 0 ? 0 : begin), static_cast<int16_t>(end), static_cast<uint32_t>(offset)};
    }
}
