#pragma once
// A glyph image turned about a point, as coverage on the target's pixel grid: for every pixel the
// turned cell reaches, the glyph's coverage and the coverage of what lies under it (the glyph
// widened by a pixel for the bordered style, the whole cell for the plate style). The image is
// sampled bilinearly at each pixel's centre, so the turned glyph keeps anti-aliased edges at any
// angle and any sub-pixel position. The colours are laid on when the coverage is drawn.
#include <cstdint>
#include <vector>

#include "drawing/text/text_state.h"
#include "raster/dib.h"

// How a cell is turned: the cell point (centreU, centreV) goes to the point (fracX, fracY) of the
// target's pixel grid, measured from the top-left corner of the pixel the glyph's centre lies in
// (both in [0, 1]); the cell's x axis runs along the unit direction (dirX, dirY), its y axis a
// quarter turn clockwise from it.
struct STurning {
    double fracX, fracY;
    double centreU, centreV;
    double dirX, dirY;
};

// One row of a turned glyph: the columns [first, end) that have any coverage (none when equal),
// whose coverages lie in the glyph's coverage from `offset` on.
struct STurnedRow {
    int16_t first;
    int16_t end;
    uint32_t offset;
};

struct STurnedGlyph {
    // The top-left pixel of the rows' columns relative to the pixel the glyph's centre lies in.
    int left = 0;
    int top = 0;
    std::vector<STurnedRow> rows;
    // The covered pixels of the rows one after another: the glyph's coverage in the low byte,
    // what lies under it in the high.
    std::vector<uint16_t> coverage;
};

// Turns the glyph of the image's width x height cell (its coverage in the image's mask plane) in
// the style into out, whose buffers are reused.
void MTurnGlyph(const M_DIB* image, int width, int height, TEXT_STYLE style, const STurning& turning,
                STurnedGlyph* out);
