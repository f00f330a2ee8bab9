#pragma once
// What every shape routine shares: the clip box it may write into, the inside test that picks the
// unclipped twins, and the three mask families.
//
// The families decide how a shape treats the target's mask plane: plain shapes ignore it, marking
// shapes set the mask byte of every pixel they write to 255, under shapes write only where the mask
// byte is 0. On a target without a mask plane nothing is marked and nothing is covered, so the
// marking and under families draw like the plain one.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "drawing/batch_draw.h"
#include "drawing/batch_draw_slots.h"
#include "drawing/batch_pixels.h"
#include "foundation/int_clamp.h"

// The clip rectangle cut to the target: the caller's rectangle is kept as given (and returned as
// given by MSetBatchDrawValidRect), but no shape ever writes outside the pixel rows.
struct ClipBox {
    int32_t left;
    int32_t top;
    int32_t right;   // exclusive
    int32_t bottom;  // exclusive

    bool HasPoint(int64_t x, int64_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool HasRow(int64_t y) const { return y >= top && y < bottom; }
};

inline ClipBox CurrentClipBox() {
    return ClipBox{std::max(g_valid_rect.left, 0), std::max(g_valid_rect.top, 0),
                   std::min(g_valid_rect.right, g_width), std::min(g_valid_rect.bottom, g_height)};
}

// Both end points lie at least margin pixels inside the clip box (left ≤ x − m, x + m < right,
// likewise for y); such a line may be drawn with the unclipped twins. 64-bit, so coordinates near
// the ends of the int range cannot wrap.
inline bool PassesInsideTest(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t margin) {
    const ClipBox box = CurrentClipBox();
    const auto inside = [&](int64_t x, int64_t y) {
        return box.left <= x - margin && x + margin < box.right && box.top <= y - margin && y + margin < box.bottom;
    };
    return inside(ax, ay) && inside(bx, by);
}

// Points the span cursors at picture row y (the mask cursor only when there is a plane).
inline void SelectRow(int y) {
    g_lpCursor = batch_pixels::PixelRow(y);
    g_lpMaskCursor = g_lpMask != nullptr ? batch_pixels::MaskRow(y) : nullptr;
}

// --- The families, as pixel policies: row and mask are the starts of one picture row -------------

struct PlainFamily {
    static constexpr bool kUsesMask = false;

    template <typename P>
    static void Solid(unsigned char* row, unsigned char*, int x0, int x1, unsigned int colour) {
        batch_pixels::SolidRun<P>(row, x0, x1, colour);
    }
    template <typename P>
    static void Pixel(unsigned char* row, unsigned char*, int x, unsigned int colour) {
        P::Store(row + P::kBytes * x, colour);
    }
    template <typename P>
    static void Blend(unsigned char* row, unsigned char*, int x, unsigned int colour, unsigned char alpha) {
        batch_pixels::BlendWithWeight<P>(row + P::kBytes * x, colour, alpha);
    }
};

struct MarkFamily {
    static constexpr bool kUsesMask = true;

    template <typename P>
    static void Solid(unsigned char* row, unsigned char* mask, int x0, int x1, unsigned int colour) {
        if (x1 < x0) {
            return;
        }
        batch_pixels::SolidRun<P>(row, x0, x1, colour);
        std::memset(mask + x0, 255, static_cast<size_t>(x1 - x0 + 1));
    }
    template <typename P>
    static void Pixel(unsigned char* row, unsigned char* mask, int x, unsigned int colour) {
        P::Store(row + P::kBytes * x, colour);
        mask[x] = 255;
    }
    template <typename P>
    static void Blend(unsigned char* row, unsigned char* mask, int x, unsigned int colour, unsigned char alpha) {
        batch_pixels::BlendWithWeight<P>(row + P::kBytes * x, colour, alpha);
        mask[x] = 255;
    }
};

struct UnderFamily {
    static constexpr bool kUsesMask = true;

    template <typename P>
    static void Solid(unsigned char* row, unsigned char* mask, int x0, int x1, unsigned int colour) {
        for (int x = x0; x <= x1; ++x) {
            if (mask[x] == 0) {
                P::Store(row + P::kBytes * x, colour);
            }
        }
    }
    template <typename P>
    static void Pixel(unsigned char* row, unsigned char* mask, int x, unsigned int colour) {
        if (mask[x] == 0) {
            P::Store(row + P::kBytes * x, colour);
        }
    }
    template <typename P>
    static void Blend(unsigned char* row, unsigned char* mask, int x, unsigned int colour, unsigned char alpha) {
        if (mask[x] == 0) {
            batch_pixels::BlendWithWeight<P>(row + P::kBytes * x, colour, alpha);
        }
    }
};

// Calls body(Family{}) with the family the target can honour.
template <typename Family, typename Body>
void WithTargetFamily(Body&& body) {
    if constexpr (Family::kUsesMask) {
        if (g_lpMask == nullptr) {
            body(PlainFamily{});
            return;
        }
    }
    body(Family{});
}

// Calls body(pixel format, family) for the target's depth; other depths draw nothing.
template <typename Family, typename Body>
void WithTargetPixels(Body&& body) {
    WithTargetFamily<Family>([&](auto family) {
        if (g_biBitCount == 24) {
            body(batch_pixels::Bgr888{}, family);
        } else if (g_biBitCount == 16) {
            body(batch_pixels::Rgb565{}, family);
        }
    });
}
