#pragma once
// BMP files (file header "BM", an info header of 40 bytes or more) of 1, 4, 8, 16, 24 or 32 bits
// per pixel, uncompressed or with colour masks (16 and 32 bits), bottom-up or top-down.
#include <cstddef>
#include <cstdint>

class CImageBuffer;

// Decodes the file into image; false when it is not such a file or its data does not fit in it.
bool DecodeBmp(const uint8_t* data, size_t size, CImageBuffer* image);
