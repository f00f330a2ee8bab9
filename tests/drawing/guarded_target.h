/*
 * Allocates both planes inside larger byte vectors, links them into one DIB and keeps a batch draw
 * open on it for the object's lifetime. A test constructs the target, draws through the global
 * drawing functions, then asks whether the guards or the planes changed. Both questions scan the
 * same two vectors: one reads the ends, the other the middle.
 */
#pragma once
// A 40 x 30 batch-draw target whose pixel rows and mask plane sit between guard bytes that no
// drawing may touch, for the hostile-geometry tests.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "drawing/batch_draw.h"
#include "raster/dib.h"

namespace drawing_test {

class GuardedTarget {
public:
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;
    static constexpr size_t kGuard = 4096;
    static constexpr unsigned char kGuardByte = 0xA5;

    explicit GuardedTarget(int bitCount) {
        // The whole block starts as guard bytes and the middle is then zeroed, leaving kGuard
        // bytes at either end.
        m_pixels.assign(static_cast<size_t>(MDibRowStride(kWidth, bitCount) * kHeight) + 2 * kGuard, kGuardByte);
        m_mask.assign(static_cast<size_t>(MDibMaskStride(kWidth) * kHeight) + 2 * kGuard, kGuardByte);
        std::fill(m_pixels.begin() + kGuard, m_pixels.end() - kGuard, 0);
        std::fill(m_mask.begin() + kGuard, m_mask.end() - kGuard, 0);
        MDibLinkEx(&m_dib, MDibCreateInfo(kWidth, kHeight, bitCount), m_pixels.data() + kGuard, m_mask.data() + kGuard);
        MBeginBatchDraw(&m_dib);
    }
    ~GuardedTarget() {
        MEndBatchDraw();
        // The vectors own the planes, so their pointers are cleared before the header is released.
        m_dib.lpBits = nullptr;
        m_dib.lpMask = nullptr;
        MDibReleaseInfo(&m_dib);
    }
    // The header points into this object's vectors and the batch holds the header's address, so a
    // copy would refer to the wrong object.
    GuardedTarget(const GuardedTarget&) = delete;
    GuardedTarget& operator=(const GuardedTarget&) = delete;

    bool GuardsIntact() const { return Intact(m_pixels) && Intact(m_mask); }
    // Whether the pixel rows and the mask plane still hold the zeros they started with.
    bool Untouched() const { return Blank(m_pixels) && Blank(m_mask); }
    M_DIB& Dib() { return m_dib; }

private:
    static bool Intact(const std::vector<unsigned char>& block) {
        // Checks both guards in one pass: i = 0 compares the first and last bytes of the block,
        // and i = 4095 the two nearest the plane.
        for (size_t i = 0; i < kGuard; ++i) {
            if (block[i] != kGuardByte || block[block.size() - 1 - i] != kGuardByte) {
                return false;
            }
        }
        return true;
    }

    static bool Blank(const std::vector<unsigned char>& block) {
        return std::all_of(block.begin() + kGuard, block.end() - kGuard,
                           [](unsigned char byte) { return byte == 0; });
    }

    std::vector<unsigned char> m_pixels;
    std::vector<unsigned char> m_mask;
    M_DIB m_dib{nullptr, 255, nullptr, nullptr};
};

}  // namespace drawing_test
