#pragma once
// The sizes and offsets of a picture's bitmap file, worked out once from its info header, and the
// 14-byte file header that goes with them. Shared by the bitmap file readers and writers.
#include <cstdint>

#include "raster/dib.h"
#include "raster/dib_file.h"

struct DibFileLayout {
    int64_t width = 0;
    int64_t height = 0;
    int bitCount = 0;
    int64_t paletteEntries = 0;  // 2, 16, 256 or 0
    int64_t stride = 0;          // bytes of a pixel row, padding included
    int64_t usedRowBytes = 0;    // bytes of a pixel row that hold pixels
    int64_t maskStride = 0;      // bytes of a mask row (the width rounded up to 4)
    int64_t pixelOffset = 0;     // 54 + 4 × palette entries
    int64_t pixelBytes = 0;      // height × stride
    int64_t maskBytes = 0;       // height × mask stride

    int64_t InfoBytes() const { return 40 + 4 * paletteEntries; }
};

// The layout of a picture with this info header; false when its depth is not one the files carry
// or a side lies outside 1..kMaxDibFileSide.
bool MakeDibFileLayout(const tagBITMAPINFOHEADER& header, DibFileLayout* layout);

// The file header: plain form (no trailer) or, with withTrailer, the trailer form's header for a
// picture whose mask bytes are maskBytes (0 without a mask).
_tagBITMAPFILEHEADER MakeDibFileHeader(const DibFileLayout& layout, bool withTrailer, int64_t maskBytes);
