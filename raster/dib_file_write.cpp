// Writers of the two bitmap file forms. The whole file is put together in memory and handed to
// the file in one write.
#include <algorithm>
#include <vector>

#include "foundation/gfile.h"
#include "raster/dib_file.h"
#include "raster/dib_file_layout.h"

namespace {

constexpr uint32_t kTrailerTag = 1;
constexpr uint32_t kTrailerBlockHead = 12;  // block size, opacity, width and height
constexpr unsigned char kRowPadding = 0x30;

using Bytes = std::vector<unsigned char>;

void Append(Bytes& out, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

// Shifting writes the lowest byte first whatever the machine's byte order: 1078, or 0x436, becomes
// 36 04 00 00.
void AppendU32(Bytes& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

void AppendU16(Bytes& out, uint16_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

// Written field by field, so the 14 bytes in the file do not depend on how the struct is packed.
void AppendFileHeader(Bytes& out, const _tagBITMAPFILEHEADER& header) {
    AppendU16(out, header.bfType);
    AppendU32(out, header.bfSize);
    AppendU16(out, header.bfReserved1);
    AppendU16(out, header.bfReserved2);
    AppendU32(out, header.bfOffBits);
}

// Rows bottom row first, fileStride bytes each: every row but the last as it lies in memory (up to
// the source stride), the last as its used bytes; what a row lacks is filled with 0x30.
void AppendRows(Bytes& out, const unsigned char* rows, int64_t count, int64_t sourceStride, int64_t used,
                int64_t fileStride) {
    for (int64_t row = 0; row < count; ++row) {
        // The last row takes only its used bytes because the source buffer may end right there.
        // For 5 pixels of 24 bits the file stride is 16 and 15 bytes are used, so the last row
        // gets one filler byte. With a source stride of 20, the other rows are cut to 16.
        const int64_t taken = row + 1 < count ? std::min(sourceStride, fileStride) : used;
        Append(out, rows + row * sourceStride, static_cast<size_t>(taken));
        out.insert(out.end(), static_cast<size_t>(fileStride - taken), kRowPadding);
    }
}

// Header, info header, palette and pixel rows; false when the picture cannot be written.
bool AppendPicture(Bytes& out, const tagBITMAPINFO* info, const unsigned char* bits, int64_t sourceStride,
                   bool withTrailer, int64_t maskBytes, DibFileLayout* layout) {
    // A source stride shorter than the used bytes is refused, since neighbouring rows would run
    // into each other. This also turns away zero and negative strides.
    if (info == nullptr || bits == nullptr || !MakeDibFileLayout(info->bmiHeader, layout) ||
        layout->usedRowBytes > sourceStride) {
        return false;
    }
    // Room for the whole file, with 16 bytes for the trailer's head, so appending does not
    // reallocate.
    out.reserve(static_cast<size_t>(layout->pixelOffset + layout->pixelBytes + 16 + maskBytes));
    AppendFileHeader(out, MakeDibFileHeader(*layout, withTrailer, maskBytes));
    // Header and palette are copied as one run, so the info block must hold the full palette of
    // its depth, whatever biClrUsed says.
    Append(out, info, static_cast<size_t>(layout->InfoBytes()));
    AppendRows(out, bits, layout->height, sourceStride, layout->usedRowBytes, layout->stride);
    return true;
}

void AppendTrailer(Bytes& out, const M_DIB& dib, const DibFileLayout& layout, int64_t maskBytes) {
    AppendU32(out, kTrailerTag);
    // The size leaves out the 4-byte tag: a 10 × 10 mask gives 120 + 12 = 132, and opacity alone
    // gives 12. ReadTrailer tests for the same sum.
    AppendU32(out, static_cast<uint32_t>(maskBytes + kTrailerBlockHead));
    AppendU32(out, std::min(dib.alpha, 255u));
    AppendU16(out, static_cast<uint16_t>(layout.width));
    AppendU16(out, static_cast<uint16_t>(layout.height));
    if (dib.lpMask != nullptr) {
        // Mask rows are one byte per pixel, so the width is the used size. At width 10 the last
        // row is 10 mask bytes and two filler bytes.
        AppendRows(out, dib.lpMask, layout.height, layout.maskStride, layout.width, layout.maskStride);
    }
}

// A partial write counts as failure, but the bytes already written stay in the file.
int WriteBytes(CGFile* file, const Bytes& bytes) {
    const auto size = static_cast<unsigned int>(bytes.size());
    return file->Write(bytes.data(), size) == size ? 1 : 0;
}

// Shared by MDibWriteFile3 and MDibReadFileHeader, so the header given out in advance matches the
// one written.
bool HasTrailer(const M_DIB& dib) {
    return dib.lpMask != nullptr || dib.alpha < 255;
}

// Works on sides not yet checked; callers use the result only once MakeDibFileLayout has accepted
// the header.
int64_t MaskBytesOf(const M_DIB& dib) {
    return dib.lpMask != nullptr && dib.lpbi != nullptr
               ? MDibMaskStride(dib.lpbi->bmiHeader.biWidth) * dib.lpbi->bmiHeader.biHeight
               : 0;
}

}  // namespace

int MDibWriteFile3(CGFile* file, M_DIB* dib) {
    if (file == nullptr || dib == nullptr || dib->lpbi == nullptr) {
        return 0;
    }
    const bool withTrailer = HasTrailer(*dib);
    const int64_t maskBytes = MaskBytesOf(*dib);
    const int64_t stride = MDibRowStride(dib->lpbi->bmiHeader.biWidth, dib->lpbi->bmiHeader.biBitCount);
    Bytes out;
    DibFileLayout layout;
    // Null pixels, refused depths and oversized sides are caught in here, before anything reaches
    // the file.
    if (!AppendPicture(out, dib->lpbi, dib->lpBits, stride, withTrailer, maskBytes, &layout)) {
        return 0;
    }
    if (withTrailer) {
        AppendTrailer(out, *dib, layout, maskBytes);
    }
    return WriteBytes(file, out);
}

// Drops mask and opacity. A 2-bit surface passes the existence test but fails in AppendPicture, as
// the files do not carry that depth.
int MDibWriteFile4(CGFile* file, M_DIB* dib) {
    if (MDibIsExist(dib) == 0) {
        return 0;
    }
    const tagBITMAPINFOHEADER& header = dib->lpbi->bmiHeader;
    return MImgWriteFile4(file, dib->lpbi, dib->lpBits,
                          static_cast<int>(MDibRowStride(header.biWidth, header.biBitCount)));
}

// The stride is the distance between rows in the caller's memory and may differ from the file's
// padded stride. A buffer with tightly packed rows therefore works too.
int MImgWriteFile4(CGFile* file, tagBITMAPINFO* info, unsigned char* bits, int stride) {
    Bytes out;
    DibFileLayout layout;
    if (file == nullptr || !AppendPicture(out, info, bits, stride, false, 0, &layout)) {
        return 0;
    }
    return WriteBytes(file, out);
}

// The pixels are only tested for null, not read. The output pointer is set on success alone, and
// the caller then owns the header.
int MDibReadFileHeader(M_DIB* dib, _tagBITMAPFILEHEADER** header) {
    DibFileLayout layout;
    if (dib == nullptr || header == nullptr || dib->lpbi == nullptr || dib->lpBits == nullptr ||
        !MakeDibFileLayout(dib->lpbi->bmiHeader, &layout)) {
        return 0;
    }
    *header = new _tagBITMAPFILEHEADER(MakeDibFileHeader(layout, HasTrailer(*dib), MaskBytesOf(*dib)));
    return 1;
}

// An info header carries neither mask nor opacity, so this gives the header without a trailer
// offset.
int MDibReadFileHeader(tagBITMAPINFO* info, unsigned char* bits, _tagBITMAPFILEHEADER** header) {
    DibFileLayout layout;
    if (info == nullptr || bits == nullptr || header == nullptr ||
        !MakeDibFileLayout(info->bmiHeader, &layout)) {
        return 0;
    }
    *header = new _tagBITMAPFILEHEADER(MakeDibFileHeader(layout, false, 0));
    return 1;
}

int MDibReadFileHeader4(tagBITMAPINFO* info, unsigned char* bits, _tagBITMAPFILEHEADER** header) {
    return MDibReadFileHeader(info, bits, header);
}
