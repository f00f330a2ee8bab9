/*
 * Cuts a rectangle to the current clip box in 64-bit arithmetic and passes what is left to the
 * rectangle writer of the chosen mask family. The three int entry points differ only in that
 * family.
 */
#include "drawing/filled_rects.h"

#include "drawing/shape_family.h"

void FillClippedRect(int64_t x, int64_t y, int64_t width, int64_t height, unsigned int colour, MaskFamily family) {
    const ClipBox box = CurrentClipBox();
    if (x >= box.right || y >= box.bottom) {
        return;
    }
    // The left cut must come before the right one: with a box of columns 0 .. 9, x = -5 and width
    // 20 become 0 and 15, then 10.
    if (x < box.left) {
        width -= box.left - x;
        x = box.left;
    }
    if (y < box.top) {
        height -= box.top - y;
        y = box.top;
    }
    if (x + width - 1 >= box.right) {
        width = box.right - x;
    }
    if (y + height - 1 >= box.bottom) {
        height = box.bottom - y;
    }
    if (width < 1 || height < 1) {
        return;
    }
    RectWriter(family)(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height),
                       colour);
}

void Rectangle_0(int x, int y, int width, int height, unsigned int colour) {
    FillClippedRect(x, y, width, height, colour, MaskFamily::kPlain);
}

void Rectangle_1(int x, int y, int width, int height, unsigned int colour) {
    FillClippedRect(x, y, width, height, colour, MaskFamily::kMark);
}

void Rectangle_2(int x, int y, int width, int height, unsigned int colour) {
    FillClippedRect(x, y, width, height, colour, MaskFamily::kUnder);
}
