#pragma once
// A batch-draw target for the shape tests: a surface of one depth with a cleared mask plane, made
// the current target, with its pixels and mask bytes readable in picture coordinates.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/batch_draw.h"
#include "drawing/shape_tables.h"
#include "raster/dib.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"

namespace drawing_test {

// A test whose shape tables are built for a screen of the given size.
template <int kScreenWidth, int kScreenHeight>
class WithShapeTables : public ::testing::Test {
protected:
    void SetUp() override { MGraphShapeInit(kScreenWidth, kScreenHeight); }
    void TearDown() override { MGraphShapeExit(); }
};

class DrawingSurface {
public:
    DrawingSurface(int width, int height, int bitCount, unsigned int background = 0, bool withMask = true) {
        MDibCreate(&m_dib, width, height, bitCount, withMask ? 1 : 0);
        MResetMask(&m_dib);
        MDibFillRect(&m_dib, 0, 0, width, height, background);
        MBeginBatchDraw(&m_dib);
    }
    ~DrawingSurface() {
        MEndBatchDraw();
        MDibRelease(&m_dib);
    }
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    M_DIB& Dib() { return m_dib; }
    int Width() { return MDibWidth(&m_dib); }
    int Height() { return MDibHeight(&m_dib); }
    // Makes this surface the target again (after another surface was drawn on).
    void Begin() { MBeginBatchDraw(&m_dib); }

    unsigned int Pixel(int x, int y) {
        unsigned int colour = 0xDEADBEEF;
        MDibGetPixel(&m_dib, x, y, &colour, nullptr);
        return colour;
    }
    int Mask(int x, int y) { return MDibGetMaskValue(&m_dib, x, y); }

    // Every pixel, row by row from the top.
    std::vector<unsigned int> Pixels() {
        std::vector<unsigned int> pixels;
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) {
                pixels.push_back(Pixel(x, y));
            }
        }
        return pixels;
    }
    std::vector<int> MaskBytes() {
        std::vector<int> mask;
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) {
                mask.push_back(Mask(x, y));
            }
        }
        return mask;
    }
    // The x of every pixel of row y that differs from the background.
    std::vector<int> Drawn(int y, unsigned int background = 0) {
        std::vector<int> xs;
        for (int x = 0; x < Width(); ++x) {
            if (Pixel(x, y) != background) {
                xs.push_back(x);
            }
        }
        return xs;
    }
    int CountDrawn(unsigned int background = 0) {
        int count = 0;
        for (unsigned int pixel : Pixels()) {
            count += pixel != background ? 1 : 0;
        }
        return count;
    }

private:
    M_DIB m_dib{nullptr, 255, nullptr, nullptr};
};

// Columns first .. last.
inline std::vector<int> Columns(int first, int last) {
    std::vector<int> xs;
    for (int x = first; x <= last; ++x) {
        xs.push_back(x);
    }
    return xs;
}

}  // namespace drawing_test
