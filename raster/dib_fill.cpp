#include "raster/dib_fill.h"

#include <cstring>

#include "drawing/batch_target.h"

namespace {

// The pixel rows a fill writes into: a surface, or the batch-draw target through its globals.
struct FillTarget {
    unsigned char* bits;
    int64_t width;
    int64_t height;
    int64_t stride;
    int bitCount;
};

struct FillArea {
    int64_t x;
    int64_t y;
    int64_t width;
    int64_t height;
};

enum class ClipResult { kDraw, kEmpty, kNothingLeft };

// Clips the rectangle to the image in the fixed order left, top, right, bottom. A step that
// leaves less than one pixel means nothing is left (result 0); an empty rectangle that no step
// touched draws nothing but still succeeds.
ClipResult ClipToImage(FillArea& area, int64_t imageWidth, int64_t imageHeight) {
    if (area.x < 0) {
        area.width += area.x;
        if (area.width < 1) {
            return ClipResult::kNothingLeft;
        }
        area.x = 0;
    }
    if (area.y < 0) {
        area.height += area.y;
        if (area.height < 1) {
            return ClipResult::kNothingLeft;
        }
        area.y = 0;
    }
    if (area.x + area.width > imageWidth) {
        area.width = imageWidth - area.x;
        if (area.width < 1) {
            return ClipResult::kNothingLeft;
        }
    }
    if (area.y + area.height > imageHeight) {
        area.height = imageHeight - area.y;
        if (area.height < 1) {
            return ClipResult::kNothingLeft;
        }
    }
    return area.width < 1 || area.height < 1 ? ClipResult::kEmpty : ClipResult::kDraw;
}

bool SurfaceTarget(M_DIB* dib, FillTarget& target) {
    if (MDibIsExist(dib) == 0) {
        return false;
    }
    const int bitCount = MDibBitCount(dib);
    if (bitCount != 16 && bitCount != 24) {
        return false;
    }
    target = FillTarget{dib->lpBits, MDibWidth(dib), MDibHeight(dib), MDibRowStride(MDibWidth(dib), bitCount),
                        bitCount};
    return true;
}

bool BatchTarget(FillTarget& target) {
    if (g_begin_batch_draw == 0 || (g_biBitCount != 16 && g_biBitCount != 24)) {
        return false;
    }
    target = FillTarget{g_lpBits, g_width, g_height, g_byte_line, g_biBitCount};
    return true;
}

// Pixel bytes of one colour at the target's depth: RGB565 little-endian, or blue, green, red.
int EncodePixel(unsigned int colour, int bitCount, unsigned char* out) {
    if (bitCount == 16) {
        const unsigned short pixel = MColorToRGB565(colour);
        out[0] = static_cast<unsigned char>(pixel);
        out[1] = static_cast<unsigned char>(pixel >> 8);
        return 2;
    }
    out[0] = static_cast<unsigned char>(MGetBlue(colour));
    out[1] = static_cast<unsigned char>(MGetGreen(colour));
    out[2] = static_cast<unsigned char>(MGetRed(colour));
    return 3;
}

// Writes count copies of one pixel by doubling what is already written.
void RepeatPixel(unsigned char* dst, const unsigned char* pixel, size_t pixelBytes, size_t count) {
    const size_t total = pixelBytes * count;
    std::memcpy(dst, pixel, pixelBytes);
    for (size_t done = pixelBytes; done < total;) {
        const size_t chunk = done < total - done ? done : total - done;
        std::memcpy(dst + done, dst, chunk);
        done += chunk;
    }
}

unsigned char* AreaRow(const FillTarget& target, const FillArea& area, int64_t row) {
    const int64_t bytesPerPixel = target.bitCount / 8;
    return target.bits + target.stride * (target.height - 1 - (area.y + row)) + bytesPerPixel * area.x;
}

void FillSolid(const FillTarget& target, const FillArea& area, unsigned int colour) {
    unsigned char pixel[3];
    const auto pixelBytes = static_cast<size_t>(EncodePixel(colour, target.bitCount, pixel));
    unsigned char* first = AreaRow(target, area, 0);
    RepeatPixel(first, pixel, pixelBytes, static_cast<size_t>(area.width));
    for (int64_t row = 1; row < area.height; ++row) {
        std::memcpy(AreaRow(target, area, row), first, pixelBytes * static_cast<size_t>(area.width));
    }
}

// One channel of the gradient in fixed point with 10 fraction bits.
struct GradientChannel {
    int64_t start;
    int64_t step;

    GradientChannel(unsigned int from, unsigned int to, int64_t rows)
        : start(static_cast<int64_t>(from) << 10),
          step(rows > 1 ? (static_cast<int64_t>(from) - static_cast<int64_t>(to)) * 1024 / (rows - 1) : 0) {}

    uint32_t At(int64_t row) const { return static_cast<uint32_t>(start - row * step); }
};

unsigned int GradientRowColour(const GradientChannel& red, const GradientChannel& green,
                               const GradientChannel& blue, int64_t row) {
    return MRGB(red.At(row) >> 10, green.At(row) >> 10, blue.At(row) >> 10);
}

// What a colour becomes in the target's pixels: its RGB565 form, or the colour itself.
unsigned int StoredForm(unsigned int colour, int bitCount) {
    return bitCount == 16 ? MColorToRGB565(colour) : colour;
}

// Rows whose colours are stored alike are filled as one solid run: a gradient over many rows
// holds far fewer distinct 16-bit pixels than rows.
void FillGradientArea(const FillTarget& target, const FillArea& area, unsigned int colour1,
                      unsigned int colour2) {
    const GradientChannel red(MGetRed(colour1), MGetRed(colour2), area.height);
    const GradientChannel green(MGetGreen(colour1), MGetGreen(colour2), area.height);
    const GradientChannel blue(MGetBlue(colour1), MGetBlue(colour2), area.height);
    int64_t runStart = 0;
    unsigned int runColour = GradientRowColour(red, green, blue, 0);
    for (int64_t row = 1; row <= area.height; ++row) {
        const unsigned int colour = row < area.height ? GradientRowColour(red, green, blue, row) : 0;
        if (row < area.height && StoredForm(colour, target.bitCount) == StoredForm(runColour, target.bitCount)) {
            continue;
        }
        FillSolid(target, FillArea{area.x, area.y + runStart, area.width, row - runStart}, runColour);
        runStart = row;
        runColour = colour;
    }
}

// Clips the area and, when something is left, hands it to draw; the result of the fill.
template <typename Draw>
int ClipAndDraw(const FillTarget& target, FillArea area, Draw draw) {
    switch (ClipToImage(area, target.width, target.height)) {
        case ClipResult::kNothingLeft:
            return 0;
        case ClipResult::kEmpty:
            return 1;
        case ClipResult::kDraw:
            draw(area);
            return 1;
    }
    return 0;
}

int FillClipped(const FillTarget& target, const FillArea& area, unsigned int colour) {
    return ClipAndDraw(target, area, [&](const FillArea& clipped) { FillSolid(target, clipped, colour); });
}

int GradientClipped(const FillTarget& target, const FillArea& area, unsigned int colour1,
                    unsigned int colour2) {
    return ClipAndDraw(target, area,
                       [&](const FillArea& clipped) { FillGradientArea(target, clipped, colour1, colour2); });
}

}  // namespace

int MDibFillRect(M_DIB* dib, int x, int y, int width, int height, unsigned int colour) {
    FillTarget target{};
    return SurfaceTarget(dib, target) ? FillClipped(target, {x, y, width, height}, colour) : 0;
}

int MDibFillRect(int x, int y, int width, int height, unsigned int colour) {
    return g_begin_batch_draw != 0 ? MDibFillRect(g_batch_draw_dib, x, y, width, height, colour) : 0;
}

int MDibFillGradient(M_DIB* dib, int x, int y, int width, int height, unsigned int colour1,
                     unsigned int colour2) {
    FillTarget target{};
    return SurfaceTarget(dib, target) ? GradientClipped(target, {x, y, width, height}, colour1, colour2) : 0;
}

int MDibFillGradient(int x, int y, int width, int height, unsigned int colour1, unsigned int colour2) {
    FillTarget target{};
    return BatchTarget(target) ? GradientClipped(target, {x, y, width, height}, colour1, colour2) : 0;
}
