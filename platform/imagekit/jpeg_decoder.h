#pragma once
// Baseline and progressive JPEG through libjpeg: colour pictures as 24-bit blue-green-red rows,
// greyscale as 8-bit rows with a 256-step grey palette. CMYK and YCCK pictures are converted to
// the same 24 bits (see cmyk_rows.h), their inks taken as inverted when Adobe's APP14 marker is
// present, as Adobe's applications write them.
#include <cstddef>
#include <cstdint>

class CImageBuffer;

// Decodes the JPEG stream into image; false when libjpeg reports an error or the picture is too
// large. A stream that ends early decodes with its missing rows filled grey, as libjpeg does.
bool DecodeJpeg(const uint8_t* data, size_t size, CImageBuffer* image);
