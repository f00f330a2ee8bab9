/*
 * Allocates, copies, flips and releases the blocks behind a picture: info with palette, pixel rows
 * and optional mask. MDibCopy builds on MDibCreate, which builds on MDibCreateNoBits, and that one
 * starts by releasing whatever the surface holds. The three pointers must therefore be null or own
 * their blocks before any of these calls. Creation passes through one geometry check, which keeps
 * the later size calculations in range. A creation that fails on a non-null surface leaves it
 * empty with opacity 255.
 */
#include "raster/dib.h"

#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr int32_t kPelsPerMeter = 2834;  // 72 dots per inch
constexpr uint32_t kBitFields = 3;       // biCompression of 16- and 32-bit images
// Every image stays addressable with 32-bit offsets and its size fits biSizeImage.
constexpr int64_t kMaxImageBytes = std::numeric_limits<int32_t>::max();

// With height 1000 the longest accepted row is 2147483647 / 1000 = 2147483 bytes. The height test
// comes first, so the division never sees zero.
bool IsValidGeometry(int width, int height, int bitCount) {
    // Divided rather than multiplied: stride × height of the largest sizes passes int64_t.
    return width >= 1 && height >= 1 && MDibIsAcceptedDepth(bitCount) &&
           MDibRowStride(width, bitCount) <= kMaxImageBytes / height;
}

// Returns null instead of throwing when memory runs out, so callers can undo their work and report
// 0.
unsigned char* AllocateBytes(int64_t size, unsigned char fill) {
    auto* block = new (std::nothrow) unsigned char[static_cast<size_t>(size)];
    if (block != nullptr) {
        std::memset(block, fill, static_cast<size_t>(size));
    }
    return block;
}

// The block was allocated as an unsigned char array, so it has to be deleted through that same
// type.
void FreeInfo(tagBITMAPINFO* info) {
    delete[] reinterpret_cast<unsigned char*>(info);
}

// The initial palette of a new indexed image: 1 bit black and white, 2 bits zero, 4 bits sixteen
// grey steps, 8 bits 256 grey levels.
void FillInitialPalette(tagRGBQUAD* palette, int bitCount) {
    const int entries = MDibPaletteSize(bitCount);
    for (int i = 0; i < entries; ++i) {
        int grey = 0;
        if (bitCount == 1) {
            grey = i * 255;
        } else if (bitCount == 4) {
            // 17 spreads sixteen steps over the full range: index 0 gives 0 and index 15 gives
            // 255.
            grey = i * 17;
        } else if (bitCount == 8) {
            grey = i;
        }
        const auto level = static_cast<uint8_t>(grey);
        palette[i] = tagRGBQUAD{level, level, level, 0};
    }
}

int64_t MaskBytes(int width, int height) {
    return MDibMaskStride(width) * height;
}

}  // namespace

int MDibWidth(const M_DIB* dib) {
    return dib != nullptr && dib->lpbi != nullptr ? dib->lpbi->bmiHeader.biWidth : 0;
}

int MDibHeight(const M_DIB* dib) {
    return dib != nullptr && dib->lpbi != nullptr ? dib->lpbi->bmiHeader.biHeight : 0;
}

int MDibBitCount(const M_DIB* dib) {
    return dib != nullptr && dib->lpbi != nullptr ? dib->lpbi->bmiHeader.biBitCount : 0;
}

tagRGBQUAD* MDibPalette(tagBITMAPINFO* info) {
    return reinterpret_cast<tagRGBQUAD*>(reinterpret_cast<unsigned char*>(info) + kInfoHeaderSize);
}

const tagRGBQUAD* MDibPalette(const tagBITMAPINFO* info) {
    return reinterpret_cast<const tagRGBQUAD*>(reinterpret_cast<const unsigned char*>(info) +
                                               kInfoHeaderSize);
}

// Only forgets the pointers and frees nothing. A new surface needs this before its first
// MDibCreate, because the release inside would otherwise delete indeterminate pointers.
int MDibInit(M_DIB* dib) {
    if (dib == nullptr) {
        return 0;
    }
    dib->lpbi = nullptr;
    dib->lpBits = nullptr;
    dib->lpMask = nullptr;
    return 1;
}

// The pointers are stored even when the result is 0. Blocks the surface owned before are not freed
// here, so release them first.
int MDibLinkEx(M_DIB* dib, tagBITMAPINFO* info, unsigned char* bits, unsigned char* mask) {
    dib->lpbi = info;
    dib->lpBits = bits;
    dib->lpMask = mask;
    return info != nullptr && bits != nullptr ? 1 : 0;
}

int MDibDelink(M_DIB* dib) {
    return MDibInit(dib);
}

// A surface from MDibCreateNoBits does not count as existing until pixel rows are attached. The
// mask plays no part in the answer.
int MDibIsExist(const M_DIB* dib) {
    if (dib == nullptr || dib->lpbi == nullptr || dib->lpBits == nullptr) {
        return 0;
    }
    const tagBITMAPINFOHEADER& header = dib->lpbi->bmiHeader;
    return header.biWidth >= 1 && header.biHeight >= 1 && MDibIsAcceptedDepth(header.biBitCount) ? 1 : 0;
}

tagBITMAPINFO* MDibCreateInfo(int width, int height, int bitCount) {
    if (!IsValidGeometry(width, height, bitCount)) {
        return nullptr;
    }
    const int entries = MDibPaletteSize(bitCount);
    // Header and palette share one block: an 8-bit image takes 40 + 4 × 256 = 1064 bytes, a 24-bit
    // image just 40.
    unsigned char* block = AllocateBytes(kInfoHeaderSize + 4 * entries, 0);
    if (block == nullptr) {
        return nullptr;
    }
    auto* info = reinterpret_cast<tagBITMAPINFO*>(block);
    tagBITMAPINFOHEADER& header = info->bmiHeader;
    header.biSize = kInfoHeaderSize;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<uint16_t>(bitCount);
    header.biCompression = (bitCount == 16 || bitCount == 32) ? kBitFields : 0;
    // The geometry check bounds this product by the int32_t maximum, so the cast keeps its value.
    header.biSizeImage = static_cast<uint32_t>(MDibRowStride(width, bitCount) * height);
    header.biXPelsPerMeter = kPelsPerMeter;
    header.biYPelsPerMeter = kPelsPerMeter;
    header.biClrUsed = static_cast<uint32_t>(entries);
    header.biClrImportant = static_cast<uint32_t>(entries);
    FillInitialPalette(MDibPalette(info), bitCount);
    return info;
}

unsigned char* MDibCreateBits(int width, int height, int bitCount) {
    if (!IsValidGeometry(width, height, bitCount)) {
        return nullptr;
    }
    return AllocateBytes(MDibRowStride(width, bitCount) * height, 0);
}

// The old content is released before the geometry is checked, so a refused size still empties the
// surface.
int MDibCreateNoBits(M_DIB* dib, int width, int height, int bitCount, int withMask) {
    if (MDibRelease(dib) == 0 || !IsValidGeometry(width, height, bitCount)) {
        return 0;
    }
    dib->lpbi = MDibCreateInfo(width, height, bitCount);
    if (withMask != 0) {
        // A new mask starts at 255, fully opaque.
        dib->lpMask = AllocateBytes(MaskBytes(width, height), 255);
    }
    // Both allocations are tested together; the release frees whichever one succeeded.
    if (dib->lpbi == nullptr || (withMask != 0 && dib->lpMask == nullptr)) {
        MDibRelease(dib);
        return 0;
    }
    return 1;
}

int MDibCreate(M_DIB* dib, int width, int height, int bitCount, int withMask) {
    if (MDibCreateNoBits(dib, width, height, bitCount, withMask) == 0) {
        return 0;
    }
    dib->lpBits = MDibCreateBits(width, height, bitCount);
    if (dib->lpBits == nullptr) {
        MDibRelease(dib);
        return 0;
    }
    return 1;
}

// The target's former blocks are deleted by MDibCreate, so it must not be a surface that borrows
// them. When the source does not exist, the target is left as it was.
int MDibCopy(M_DIB* dst, M_DIB* src) {
    // Copying a surface onto itself would free the source before reading it.
    if (dst == nullptr || dst == src || MDibIsExist(src) == 0) {
        return 0;
    }
    const int width = MDibWidth(src);
    const int height = MDibHeight(src);
    const int bitCount = MDibBitCount(src);
    if (MDibCreate(dst, width, height, bitCount, src->lpMask != nullptr ? 1 : 0) == 0) {
        return 0;
    }
    if (bitCount != 2) {  // a 2-bit copy keeps the zero palette of creation
        std::memcpy(MDibPalette(dst->lpbi), MDibPalette(src->lpbi), 4 * MDibPaletteSize(bitCount));
    }
    const int64_t stride = MDibRowStride(width, bitCount);
    // Only the bytes that hold pixels are copied, and the padding keeps the zeros of creation. A
    // 24-bit row of 5 pixels has 15 such bytes in a stride of 16.
    const size_t rowBytes = (static_cast<size_t>(bitCount) * width + 7) >> 3;
    for (int64_t row = 0; row < height; ++row) {
        std::memcpy(dst->lpBits + row * stride, src->lpBits + row * stride, rowBytes);
    }
    if (src->lpMask != nullptr) {
        const int64_t maskStride = MDibMaskStride(width);
        for (int64_t row = 0; row < height; ++row) {
            std::memcpy(dst->lpMask + row * maskStride, src->lpMask + row * maskStride, width);
        }
    }
    // This has to follow MDibCreate, which resets the opacity to 255.
    dst->alpha = src->alpha;
    return 1;
}

// Can be called again on an emptied surface, since each step nulls its pointer and delete[]
// accepts null.
int MDibRelease(M_DIB* dib) {
    if (dib == nullptr) {
        return 0;
    }
    MDibReleaseInfo(dib);
    MDibReleaseBits(dib);
    MDibReleaseMask(dib);
    dib->alpha = 255;
    return 1;
}

int MDibReleaseMask(M_DIB* dib) {
    if (dib == nullptr) {
        return 0;
    }
    delete[] dib->lpMask;
    dib->lpMask = nullptr;
    return 1;
}

int MDibReleaseBits(M_DIB* dib) {
    if (dib == nullptr) {
        return 0;
    }
    delete[] dib->lpBits;
    dib->lpBits = nullptr;
    return 1;
}

int MDibReleaseInfo(M_DIB* dib) {
    if (dib == nullptr) {
        return 0;
    }
    FreeInfo(dib->lpbi);
    dib->lpbi = nullptr;
    return 1;
}

// Swaps rows from both ends towards the middle through one spare row. With 5 rows, 0 and 4 then 1
// and 3 change places, and row 2 stays.
int MDibFlipDibBits(M_DIB* dib) {
    if (MDibIsExist(dib) == 0) {
        return 0;
    }
    const int height = MDibHeight(dib);
    const auto stride = static_cast<size_t>(MDibRowStride(MDibWidth(dib), MDibBitCount(dib)));
    unsigned char* spare = AllocateBytes(static_cast<int64_t>(stride), 0);
    if (spare == nullptr) {
        return 0;  // rows left untouched
    }
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        unsigned char* a = dib->lpBits + stride * top;
        unsigned char* b = dib->lpBits + stride * bottom;
        std::memcpy(spare, a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, spare, stride);
    }
    delete[] spare;
    return 1;
}
