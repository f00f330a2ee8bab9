#pragma once
// BMP files (file header "BM", an info header of 40 bytes or more) of 1, 4, 8, 16, 24 or 32 bits
// per pixel, uncompressed or with colour masks (16 and 32 bits), bottom-up or top-down, or
// run-length encoded (RLE8 at 8 bits, RLE4 at 4 bits, bottom-up); and OS/2 1.x files with the
// 12-byte core header of 1, 4, 8 or 24 bits.
#include <cstddef>
#include <cstdint>

class CImageBuffer;

// Decodes the file into image; false when it is not such a file or its data does not fit in it.
bool DecodeBmp(const uint8_t* data, size_t size, CImageBuffer* image);
