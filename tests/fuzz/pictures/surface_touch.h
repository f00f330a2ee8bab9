#pragma once
// Reads every pixel byte of a surface a reader handed out, so that the sanitizers see a surface
// smaller than it claims to be.
#include <cstddef>

#include "raster/dib.h"

namespace fuzz {

inline unsigned TouchSurfacePixels(const M_DIB& dib) {
    const size_t bytes =
        static_cast<size_t>(MDibRowStride(MDibWidth(&dib), MDibBitCount(&dib)) * MDibHeight(&dib));
    unsigned sum = 0;
    for (size_t i = 0; i < bytes; ++i) {
        sum += dib.lpBits[i];
    }
    return sum;
}

}  // namespace fuzz
