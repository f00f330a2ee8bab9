#pragma once
// Run-length encoded BMP pixel data: RLE8 into an 8-bit image, RLE4 into a 4-bit one, each code
// pair a run of one index (RLE4: two alternating), a literal row piece padded to 16 bits, a
// line end, a move right and up (delta) or the end of the picture. Rows are stored bottom-up.
#include <cstddef>
#include <cstdint>

class CImageBuffer;

// Decodes `size` bytes into the allocated indexed image, whose depth (4 or 8) names the
// encoding. Every run, literal and delta is held to the picture: pixels that would fall right of
// a row are dropped, and decoding ends at the end-of-picture code, above the top row or where the
// data ends. Pixels the data leaves out keep index 0.
void DecodeRunLengths(const uint8_t* data, size_t size, CImageBuffer* image);
