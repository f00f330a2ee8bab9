#pragma once
// Bitmap files of pictures, in two forms:
// - the trailer form (functions ending in 3): a standard BMP file followed, when the picture has a
//   mask plane or an opacity below 255, by a trailer that carries the opacity and the 8-bit mask
//   rows; the file header's two reserved words then hold the trailer's offset;
// - the plain form (functions ending in 4): a standard BMP file, pixels only.
//
// A picture may lie in the middle of a larger file (a UI resource package), so every reader starts
// at the file's current position. Readers accept 1, 4, 8, 16, 24 and 32 bits per pixel, sizes of
// 1 to kMaxDibFileSide pixels a side, no compression (or bit fields for 16 and 32 bits), and only
// pictures whose pixels lie inside the file. Every function returns 1 on success and 0 on failure;
// a reader that fails hands nothing over.
//
// The readers allocate the info block (40 + 4 × palette entries bytes), the pixel block and the
// mask block with new unsigned char[]; MDibRelease frees them.
#include <cstdint>

#include "raster/dib.h"

class CGFile;
class CMMFile;

#pragma pack(push, 2)
struct _tagBITMAPFILEHEADER {
    uint16_t bfType;       // "BM"
    uint32_t bfSize;       // bytes of the whole file, trailer included
    uint16_t bfReserved1;  // trailer offset, low 16 bits (0 without a trailer)
    uint16_t bfReserved2;  // trailer offset, high 16 bits
    uint32_t bfOffBits;    // offset of the pixel rows
};
#pragma pack(pop)
static_assert(sizeof(_tagBITMAPFILEHEADER) == 14, "the file header is the 14-byte BMP layout");

// Largest width and height a reader accepts.
constexpr int kMaxDibFileSide = 16384;

// Depths the file forms carry: 1, 4, 8, 16, 24 and 32 bits.
bool MDibIsFileDepth(int bitCount);

int MDibWriteFile3(CGFile* file, M_DIB* dib);
int MDibWriteFile4(CGFile* file, M_DIB* dib);
int MImgWriteFile4(CGFile* file, tagBITMAPINFO* info, unsigned char* bits, int stride);

// Release the picture, then read it; opacity and mask come from the trailer when there is one.
int MDibReadFile3(CGFile* file, M_DIB* dib);
int MDibReadFile3(CMMFile* file, M_DIB* dib);
int MDibReadFile4(CGFile* file, M_DIB* dib);

// The trailer form into info, pixels, opacity and (when mask is not null) the mask. Without a
// trailer the opacity is left as it was and *mask becomes null.
int MImgReadFile3(CGFile* file, tagBITMAPINFO** info, unsigned char** bits, unsigned int* opacity,
                  unsigned char** mask);
int MImgReadFile3(CMMFile* file, tagBITMAPINFO** info, unsigned char** bits, unsigned int* opacity,
                  unsigned char** mask);
int MImgReadFile4(CGFile* file, tagBITMAPINFO** info, unsigned char** bits);

// New 14-byte file headers (free with delete): the one MDibWriteFile3 writes for the picture, and
// the plain-form one of an info header and pixels.
int MDibReadFileHeader(M_DIB* dib, _tagBITMAPFILEHEADER** header);
int MDibReadFileHeader(tagBITMAPINFO* info, unsigned char* bits, _tagBITMAPFILEHEADER** header);
int MDibReadFileHeader4(tagBITMAPINFO* info, unsigned char* bits, _tagBITMAPFILEHEADER** header);
