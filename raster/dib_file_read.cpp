// Readers of the two bitmap file forms, over a stdio file or a block-cached file. Every size the
// headers give is checked against the bytes left in the file before anything is allocated.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "raster/byte_source.h"
#include "raster/dib_file.h"
#include "raster/dib_file_layout.h"

namespace {

constexpr uint16_t kBitmapType = 0x4D42;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kTrailerTag = 1;
constexpr int64_t kTrailerBlockHead = 12;
constexpr uint32_t kReadPiece = 1048576;

using Block = std::unique_ptr<unsigned char[]>;

// Yields a null block when memory runs out; the contents are uninitialised until a read fills
// them.
Block Allocate(int64_t size) {
    return Block(new (std::nothrow) unsigned char[static_cast<size_t>(size)]);
}

// size bytes in pieces of at most 1 MiB into a new block; null on a short piece.
Block ReadBlock(ByteSource& source, int64_t size) {
    Block block = Allocate(size);
    // A failed allocation ends the loop at once, and the null block is returned as the failure.
    for (int64_t done = 0; block && done < size;) {
        const auto piece = static_cast<uint32_t>(std::min<int64_t>(kReadPiece, size - done));
        if (!source.Read(block.get() + done, piece)) {
            return nullptr;
        }
        done += piece;
    }
    return block;
}

bool IsAcceptedCompression(const tagBITMAPINFOHEADER& header) {
    return header.biCompression == 0 ||
           (header.biCompression == kBitFields && (header.biBitCount == 16 || header.biBitCount == 32));
}

// Owns the blocks while reading is under way, so any early return frees what was already
// allocated. The callers release them into plain pointers only after full success.
struct Picture {
    Block info;
    Block bits;
    Block mask;
    bool hasTrailer = false;
    bool trailerRead = false;
    unsigned int opacity = 255;
};

// The trailer behind the pixels. A file that ends inside the trailer's head has no trailer; mask
// rows are read only when the block holds them for a picture of this size.
bool ReadTrailer(ByteSource& source, const DibFileLayout& layout, int64_t fileSize, bool maskWanted,
                 Picture* picture) {
    unsigned char head[16];
    // The source stands directly behind the pixel rows here. The tag is read alone first, and a
    // different tag means a picture without a trailer, which is no error.
    if (!source.Read(head, 4) || LoadLE32(head) != kTrailerTag || !source.Read(head + 4, 12)) {
        return true;
    }
    picture->trailerRead = true;
    picture->opacity = std::min(LoadLE32(head + 8), 255u);
    // The head holds the tag, block size, opacity, width and height at bytes 0, 4, 8, 12 and 14.
    // The block size counts itself and what follows: a 10 × 10 mask has 10 rows of 12 bytes, so at
    // least 120 + 12 = 132 is needed.
    const bool holdsMask = LoadLE32(head + 4) >= layout.maskBytes + kTrailerBlockHead &&
                           LoadLE16(head + 12) == (layout.width & 0xFFFF) &&
                           LoadLE16(head + 14) == (layout.height & 0xFFFF);
    // The opacity read above still counts when the mask is unwanted or does not match.
    if (!maskWanted || !holdsMask) {
        return true;
    }
    const int64_t here = source.Position();
    // Tested before allocating, so a false size cannot request memory for bytes the file lacks.
    // From here on a failure rejects the whole picture, not just its mask.
    if (here < 0 || here + layout.maskBytes > fileSize) {
        return false;
    }
    picture->mask = ReadBlock(source, layout.maskBytes);
    return picture->mask != nullptr;
}

// Reads in file order: file header, info header, palette, pixels and, in the trailer form, the
// trailer. Offsets in the headers count from the picture's own start, so start is added before
// comparing with the file size or seeking.
bool ReadPicture(ByteSource& source, bool trailerForm, bool maskWanted, Picture* picture) {
    const int64_t start = source.Position();
    const int64_t fileSize = source.Size();
    unsigned char fileHeader[14];
    tagBITMAPINFOHEADER header;
    if (start < 0 || fileSize < 0 || !source.Read(fileHeader, 14) || LoadLE16(fileHeader) != kBitmapType ||
        !source.Read(&header, sizeof(header))) {
        return false;
    }
    DibFileLayout layout;
    const int64_t pixelOffset = LoadLE32(fileHeader + 10);
    // The pixel offset may exceed the computed minimum but not fall below it, as the rows would
    // then overlap the palette. For 8 bits the minimum is 14 + 40 + 1024 = 1078. The sum is 64-bit
    // and cannot wrap.
    if (!MakeDibFileLayout(header, &layout) || !IsAcceptedCompression(header) ||
        pixelOffset < layout.pixelOffset || start + pixelOffset + layout.pixelBytes > fileSize) {
        return false;
    }
    picture->info = Allocate(layout.InfoBytes());
    if (!picture->info) {
        return false;
    }
    std::memcpy(picture->info.get(), &header, sizeof(header));
    // The palette length follows from the depth, not from biClrUsed. The seek then skips any gap
    // before the pixel rows.
    if (!source.Read(picture->info.get() + sizeof(header),
                     static_cast<uint32_t>(4 * layout.paletteEntries)) ||
        !source.SeekTo(start + pixelOffset)) {
        return false;
    }
    picture->bits = ReadBlock(source, layout.pixelBytes);
    if (!picture->bits) {
        return false;
    }
    // The two words only signal that a trailer exists; the trailer is read from right behind the
    // pixels.
    picture->hasTrailer = trailerForm && (LoadLE16(fileHeader + 6) != 0 || LoadLE16(fileHeader + 8) != 0);
    return !picture->hasTrailer || ReadTrailer(source, layout, fileSize, maskWanted, picture);
}

int ReadTrailerForm(ByteSource& source, tagBITMAPINFO** info, unsigned char** bits, unsigned int* opacity,
                    unsigned char** mask) {
    if (info == nullptr || bits == nullptr || opacity == nullptr) {
        return 0;
    }
    // The mask output is cleared before reading, so it is null even after a failure; info and bits
    // are written only on success.
    if (mask != nullptr) {
        *mask = nullptr;
    }
    Picture picture;
    if (!ReadPicture(source, true, mask != nullptr, &picture)) {
        return 0;
    }
    *info = reinterpret_cast<tagBITMAPINFO*>(picture.info.release());
    *bits = picture.bits.release();
    // Without a readable trailer the caller's opacity stands, which is 255 when the call comes
    // through MDibReadFile3.
    if (picture.trailerRead) {
        *opacity = picture.opacity;
    }
    if (mask != nullptr) {
        *mask = picture.mask.release();
    }
    return 1;
}

// The surface is released even when the file is null, so a failed read leaves it empty. That
// release also matters because the reader overwrites the pointers without freeing them.
template <class File>
int ReadDibTrailerForm(File* file, M_DIB* dib) {
    if (dib == nullptr) {
        return 0;
    }
    MDibRelease(dib);
    if (file == nullptr) {
        return 0;
    }
    return MImgReadFile3(file, &dib->lpbi, &dib->lpBits, &dib->alpha, &dib->lpMask);
}

}  // namespace

int MImgReadFile3(CGFile* file, tagBITMAPINFO** info, unsigned char** bits, unsigned int* opacity,
                  unsigned char** mask) {
    if (file == nullptr) {
        return 0;
    }
    GFileSource source(file);
    return ReadTrailerForm(source, info, bits, opacity, mask);
}

int MImgReadFile3(CMMFile* file, tagBITMAPINFO** info, unsigned char** bits, unsigned int* opacity,
                  unsigned char** mask) {
    if (file == nullptr) {
        return 0;
    }
    MMFileSource source(file);
    return ReadTrailerForm(source, info, bits, opacity, mask);
}

// Ignores the reserved words, so a trailer-form file is read here as pixels only.
int MImgReadFile4(CGFile* file, tagBITMAPINFO** info, unsigned char** bits) {
    if (file == nullptr || info == nullptr || bits == nullptr) {
        return 0;
    }
    GFileSource source(file);
    Picture picture;
    if (!ReadPicture(source, false, false, &picture)) {
        return 0;
    }
    *info = reinterpret_cast<tagBITMAPINFO*>(picture.info.release());
    *bits = picture.bits.release();
    return 1;
}

int MDibReadFile3(CGFile* file, M_DIB* dib) {
    return ReadDibTrailerForm(file, dib);
}

int MDibReadFile3(CMMFile* file, M_DIB* dib) {
    return ReadDibTrailerForm(file, dib);
}

// Releasing first leaves no mask and an opacity of 255, neither of which the plain form sets.
int MDibReadFile4(CGFile* file, M_DIB* dib) {
    if (dib == nullptr) {
        return 0;
    }
    MDibRelease(dib);
    return file != nullptr ? MImgReadFile4(file, &dib->lpbi, &dib->lpBits) : 0;
}
