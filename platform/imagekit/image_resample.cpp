/*
 * Scales a picture into a newly allocated one of the same depth and palette. Where bytes are
 * intensities, each target pixel is blended from up to four source pixels; otherwise one source
 * pixel is copied unchanged. Both routes address rows from the top through Row, so the bottom-up
 * storage does not matter to them. The target is cleared before the source is read, so the two
 * must be different buffers.
 */
#include "platform/imagekit/image_resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/imagekit/image_buffer.h"

namespace {

// Where a target pixel centre falls on the source: the two neighbouring source pixels and the
// weight of the second.
struct Tap {
    int first;
    int second;
    double weight;
};

Tap TapAt(int target, int targetSize, int sourceSize) {
    const double position = (target + 0.5) * sourceSize / targetSize - 0.5;
    const double clamped = std::clamp(position, 0.0, static_cast<double>(sourceSize - 1));
    const int first = static_cast<int>(clamped);
    return {first, std::min(first + 1, sourceSize - 1), clamped - first};
}

// On this ramp an index equals its grey level, so averaging indices averages greys. One entry off
// the ramp sends the picture to the nearest-pixel route.
bool IsGreyRamp(const CImageBuffer& image) {
    if (image.Bpp() != 8 || image.PaletteSize() != 256 * 4) {
        return false;
    }
    const uint8_t* palette = image.Palette();
    for (int i = 0; i < 256; ++i) {
        const uint8_t* entry = palette + 4 * i;
        if (entry[0] != i || entry[1] != i || entry[2] != i) {
            return false;
        }
    }
    return true;
}

bool InterpolatesChannels(const CImageBuffer& image) {
    return image.Bpp() == 24 || image.Bpp() == 32 || IsGreyRamp(image);
}

void ResampleBilinear(const CImageBuffer& source, CImageBuffer* target) {
    // A grey ramp picture has one channel here, so the same loop serves it.
    const int channels = source.Bpp() / 8;
    for (int y = 0; y < target->Height(); ++y) {
        const Tap ty = TapAt(y, target->Height(), source.Height());
        const uint8_t* top = source.Row(ty.first);
        const uint8_t* bottom = source.Row(ty.second);
        uint8_t* out = target->Row(y);
        for (int x = 0; x < target->Width(); ++x) {
            const Tap tx = TapAt(x, target->Width(), source.Width());
            for (int c = 0; c < channels; ++c) {
                const double upper = top[tx.first * channels + c] * (1 - tx.weight) +
                                     top[tx.second * channels + c] * tx.weight;
                const double lower = bottom[tx.first * channels + c] * (1 - tx.weight) +
                                     bottom[tx.second * channels + c] * tx.weight;
                // A weighted mean of bytes stays within 0 to 255, so the cast cannot wrap.
                out[x * channels + c] =
                    static_cast<uint8_t>(std::lround(upper * (1 - ty.weight) + lower * ty.weight));
            }
        }
    }
}

// Pixel x of a row of bpp bits per pixel (below 8: packed from the high bits down).
unsigned int PackedPixel(const uint8_t* row, int x, int bpp) {
    // For x = 10 at 1 bit, bit is 10: byte 1, shifted right by 8 - 1 - 2 = 5.
    const int bit = x * bpp;
    return (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
}

void StorePackedPixel(uint8_t* row, int x, int bpp, unsigned int value) {
    const int bit = x * bpp;
    const int shift = 8 - bpp - bit % 8;
    // The mask limits the write to this pixel's bits, since neighbours share the byte. At 4 bits,
    // x = 2 gives shift 4 and mask 0xF0.
    const unsigned int mask = ((1u << bpp) - 1) << shift;
    row[bit / 8] = static_cast<uint8_t>((row[bit / 8] & ~mask) | (value << shift & mask));
}

void ResampleNearest(const CImageBuffer& source, CImageBuffer* target) {
    const int bpp = source.Bpp();
    for (int y = 0; y < target->Height(); ++y) {
        // The product is taken in 64 bits because two large heights can exceed an int. Rounding
        // down keeps the row inside the source: 5 rows brought to 3 use rows 0, 1 and 3.
        const uint8_t* in =
            source.Row(static_cast<int>(static_cast<int64_t>(y) * source.Height() / target->Height()));
        uint8_t* out = target->Row(y);
        for (int x = 0; x < target->Width(); ++x) {
            const int sx = static_cast<int>(static_cast<int64_t>(x) * source.Width() / target->Width());
            if (bpp >= 8) {
                std::memcpy(out + x * (bpp / 8), in + sx * (bpp / 8), static_cast<size_t>(bpp / 8));
            } else {
                StorePackedPixel(out, x, bpp, PackedPixel(in, sx, bpp));
            }
        }
    }
}

}  // namespace

bool ResampleImage(const CImageBuffer& source, int width, int height, CImageBuffer* target) {
    target->Clear();
    if (source.IsEmpty() ||
        !target->Allocate(width, height, source.Bpp(), static_cast<int>(source.PaletteSize() / 4))) {
        return false;
    }
    if (source.PaletteSize() > 0) {
        // The target was allocated with the same number of entries, so the sizes match.
        std::memcpy(target->Palette(), source.Palette(), source.PaletteSize());
    }
    if (InterpolatesChannels(source)) {
        ResampleBilinear(source, target);
    } else {
        ResampleNearest(source, target);
    }
    return true;
}
