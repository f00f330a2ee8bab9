#pragma once
// Decodes bytes through the image object and reads every byte of the picture it claims, so that a
// size that does not match the rows held shows as an overrun.
#include <cstddef>
#include <cstdint>

#include "platform/imagekit/cx_image.h"

namespace fuzz {

inline unsigned DecodeAndRead(const uint8_t* data, size_t size, unsigned int type) {
    CxImage image;
    if (!image.Decode(data, size, type)) {
        return 0;
    }
    unsigned sum = static_cast<unsigned>(image.GetWidth() + image.GetHeight() + image.GetBpp());
    for (size_t i = 0; i < image.GetImageSize(); ++i) {
        sum += image.GetBits()[i];
    }
    for (size_t i = 0; i < image.GetPaletteSize(); ++i) {
        sum += image.GetPalette()[i];
    }
    return sum;
}

}  // namespace fuzz
