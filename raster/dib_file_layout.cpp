/*
 * Derives every size and offset of a bitmap file from the info header and builds the matching file
 * header. MakeDibFileLayout must succeed first, because MakeDibFileHeader uses its numbers
 * unchecked. The side limit keeps the sums within 32 bits: the largest pixel block is 16384 ×
 * 16384 × 4 bytes, or 1 GiB.
 */
#include "raster/dib_file_layout.h"

namespace {

constexpr uint16_t kBitmapType = 0x4D42;  // "BM"
constexpr int64_t kFileHeaderBytes = 14;
constexpr int64_t kTrailerHeadBytes = 16;

}  // namespace

bool MDibIsFileDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

bool MakeDibFileLayout(const tagBITMAPINFOHEADER& header, DibFileLayout* layout) {
    const int64_t width = header.biWidth;
    const int64_t height = header.biHeight;
    if (!MDibIsFileDepth(header.biBitCount) || width < 1 || width > kMaxDibFileSide || height < 1 ||
        height > kMaxDibFileSide) {
        return false;
    }
    layout->width = width;
    layout->height = height;
    layout->bitCount = header.biBitCount;
    layout->paletteEntries = MDibPaletteSize(header.biBitCount);
    layout->stride = MDibRowStride(width, header.biBitCount);
    layout->usedRowBytes = (width * header.biBitCount + 7) / 8;
    layout->maskStride = MDibMaskStride(width);
    // InfoBytes() depends on paletteEntries, so that field has to be set before this line.
    layout->pixelOffset = kFileHeaderBytes + layout->InfoBytes();
    layout->pixelBytes = height * layout->stride;
    layout->maskBytes = height * layout->maskStride;
    return true;
}

_tagBITMAPFILEHEADER MakeDibFileHeader(const DibFileLayout& layout, bool withTrailer, int64_t maskBytes) {
    const int64_t trailerOffset = layout.pixelOffset + layout.pixelBytes;
    _tagBITMAPFILEHEADER header{};
    header.bfType = kBitmapType;
    header.bfSize = static_cast<uint32_t>(trailerOffset + (withTrailer ? kTrailerHeadBytes + maskBytes : 0));
    if (withTrailer) {
        // The offset is split over two words: an 8-bit picture of 300 × 300 has its trailer at
        // 1078 + 90000 = 91078, stored as 25542 and 1.
        header.bfReserved1 = static_cast<uint16_t>(trailerOffset & 0xFFFF);
        header.bfReserved2 = static_cast<uint16_t>(trailerOffset >> 16);
    }
    header.bfOffBits = static_cast<uint32_t>(layout.pixelOffset);
    return header;
}
