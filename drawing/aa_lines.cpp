/*
 * Draws thin lines on the batch-draw target, with family, pixel format and clipping fixed at
 * compile time so that the pixel loops don't choose between them. DrawLine and DrawSpecial let
 * WithTargetPixels supply the format and build a LinePixels, which holds the row addressing and
 * does the writes. DrawStraight gets each line first, and what it refuses goes to DrawSlanted,
 * which relies on that refusal for its divisor and table index. The target's globals are read
 * again for each line, so the target must be current when a line is drawn.
 */
#include "drawing/aa_lines.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/line_clip.h"
#include "drawing/shape_family.h"

namespace {

using batch_pixels::MaskRow;
using batch_pixels::PixelRow;

// A line split into absolute lengths and directions, so that one walk serves all eight octants.
struct LineGeometry {
    Vertex from;
    Vertex to;
    int64_t adx;
    int64_t ady;
    int sx;
    int sy;
};

// An axis without movement gets direction +1: (10, 5) to (4, 5) gives adx 6, ady 0, sx -1, sy 1.
LineGeometry Measure(Vertex from, Vertex to) {
    return LineGeometry{from,
                        to,
                        std::llabs(to.x - from.x),
                        std::llabs(to.y - from.y),
                        to.x >= from.x ? 1 : -1,
                        to.y >= from.y ? 1 : -1};
}

// The pixel writes of one line: family F on format P, each tested against the clip box when
// kClip is set. The target's row addressing is read once, when the line starts: the pixel
// stores could otherwise alias the target's globals, which would then be read again for every
// pixel.
template <typename P, typename F, bool kClip>
struct LinePixels {
    LinePixels(const ClipBox& clip, unsigned int lineColour)
        : box(clip),
          colour(lineColour),
          topRow(PixelRow(0)),
          rowStep(g_byte_line),
          topMask(F::kUsesMask ? MaskRow(0) : nullptr),
          maskStep(g_mask_line) {}

    ClipBox box;
    unsigned int colour;

    // The box test runs on the 64-bit coordinates, before x is narrowed to int. Without kClip
    // nothing is tested, and the caller answers for the point lying on the target.
    void Solid(int64_t x, int64_t y) const {
        if (!kClip || box.HasPoint(x, y)) {
            F::template Pixel<P>(RowAt(y), MaskAt(y), static_cast<int>(x), colour);
        }
    }
    void Blend(int64_t x, int64_t y, unsigned char alpha) const {
        if (!kClip || box.HasPoint(x, y)) {
            F::template Blend<P>(RowAt(y), MaskAt(y), static_cast<int>(x), colour, alpha);
        }
    }
    void Span(int64_t y, int64_t x0, int64_t x1) const {
        if (kClip) {
            if (!box.HasRow(y)) {
                return;
            }
            // The box's right edge is exclusive, hence the - 1: with columns 0 to 100 a span
            // 5..200 becomes 5..99.
            x0 = std::max<int64_t>(x0, box.left);
            x1 = std::min<int64_t>(x1, box.right - 1);
        }
        F::template Solid<P>(RowAt(y), MaskAt(y), static_cast<int>(x0), static_cast<int>(x1), colour);
    }

    // A place of the two-pixel walk. The clipped twin tests its picture coordinates; the unclipped
    // one lies on the target throughout, so it steps the pixel and mask addresses themselves.
    struct Place {
        int64_t x;
        int64_t y;
        unsigned char* pixel;
        unsigned char* mask;
    };
    struct Step {
        int64_t dx;
        int64_t dy;
        int64_t pixelBytes;
        int64_t maskBytes;
    };

    Place PlaceAt(int64_t x, int64_t y) const {
        if (kClip) {
            return Place{x, y, nullptr, nullptr};
        }
        // Without a mask MaskAt gives null and the added offset is 0, so the mask address stays
        // null.
        return Place{x, y, RowAt(y) + P::kBytes * x, MaskAt(y) + (F::kUsesMask ? x : 0)};
    }
    Step StepOf(int64_t dx, int64_t dy) const {
        // One picture row down is one stride back in memory, hence the minus. With three bytes per
        // pixel and a stride of 300, step (1, 0) is +3 bytes and step (0, 1) is -300.
        return Step{dx, dy, P::kBytes * dx - rowStep * dy, F::kUsesMask ? dx - maskStep * dy : 0};
    }
    static Place Moved(const Place& place, const Step& step) {
        if (kClip) {
            return Place{place.x + step.dx, place.y + step.dy, nullptr, nullptr};
        }
        // Only the addresses move here; x and y keep the values of the line's start and must not
        // be read as the current position in the unclipped form.
        return Place{place.x, place.y, place.pixel + step.pixelBytes,
                     F::kUsesMask ? place.mask + step.maskBytes : nullptr};
    }
    void BlendAt(const Place& place, unsigned char alpha) const {
        if (kClip) {
            Blend(place.x, place.y, alpha);
        } else {
            // The column is 0 because the place's addresses already include x.
            F::template Blend<P>(place.pixel, place.mask, 0, colour, alpha);
        }
    }

private:
    // Rows run bottom-up in memory: picture row y lies y rows below row 0's start.
    unsigned char* RowAt(int64_t y) const { return topRow - rowStep * y; }
    unsigned char* MaskAt(int64_t y) const { return F::kUsesMask ? topMask - maskStep * y : nullptr; }

    // Start of picture row 0, the row with the highest address.
    unsigned char* topRow;
    int64_t rowStep;
    unsigned char* topMask;
    int64_t maskStep;
};

// Vertical, horizontal and exact diagonal lines in full colour; false for any other line. The
// clipped forms walk only the steps inside the clip box.
template <typename Pixels, bool kClip>
bool DrawStraight(const LineGeometry& line, const Pixels& pixels) {
    // Refuses a line only when both lengths are non-zero and differ. A single point therefore
    // passes and is drawn as a horizontal span of one pixel.
    if (line.adx != 0 && line.ady != 0 && line.adx != line.ady) {
        return false;
    }
    // Span needs its ends in ascending order, so the direction is dropped here.
    if (line.ady == 0) {
        pixels.Span(line.from.y, std::min(line.from.x, line.to.x), std::max(line.from.x, line.to.x));
        return true;
    }
    const int dx = line.adx == 0 ? 0 : line.sx;
    // ady counts the steps of vertical and diagonal lines alike, since adx is then 0 or equal to
    // it. Both ends belong to the range: (2, 3) to (5, 6) has steps 0..3, four pixels.
    StepRange steps{0, line.ady};
    if (kClip) {
        // Each axis gives the steps that lie inside the box on that axis, and a pixel is visible
        // only where both agree. A line that starts far outside thus costs no more than its
        // visible part.
        steps = Intersect(StepsInside(line.from.x, dx, line.ady, pixels.box.left, pixels.box.right),
                          StepsInside(line.from.y, line.sy, line.ady, pixels.box.top, pixels.box.bottom));
    }
    for (int64_t i = steps.first; i <= steps.last; ++i) {
        pixels.Solid(line.from.x + i * dx, line.from.y + i * line.sy);
    }
    return true;
}

// The two-pixel walk: pixel i of the major axis puts weight 255 − coverage[i] on the current minor
// position and coverage[i] on the next one; the minor position steps after every run.
template <typename Pixels>
void DrawSlanted(const LineGeometry& line, const Pixels& pixels) {
    // After DrawStraight's refusal the lengths are unequal and non-zero, so major is at least 2
    // and minor at least 1.
    const bool yMajor = line.adx < line.ady;
    const int64_t major = yMajor ? line.ady : line.adx;
    const int64_t minor = yMajor ? line.adx : line.ady;
    // The pixel count includes both ends. Past this test i never exceeds major, so the coverage
    // index stays below g_diagonal.
    if (major + 1 > g_diagonal) {
        return;
    }
    // The slope in 1/1024 steps. Because minor is smaller than major the index lies in 0..1023;
    // lengths 10 and 3 give 3 * 1024 / 10 = 307.
    const AALineSlope& slope = AALine_test[minor * 1024 / major];
    const auto majorStep = pixels.StepOf(yMajor ? 0 : line.sx, yMajor ? line.sy : 0);
    const auto minorStep = pixels.StepOf(yMajor ? line.sx : 0, yMajor ? 0 : line.sy);
    auto place = pixels.PlaceAt(line.from.x, line.from.y);
    int64_t i = 0;
    int64_t remaining = major + 1;
    // Each run is the number of major-axis pixels that share one minor position, and 32767 ends
    // the list. The last run is cut to what remains: with 5 pixels left, runs of 3 and 4 draw 3
    // and then 2.
    for (const int16_t* run = slope.runs; remaining > 0 && *run != 32767; ++run) {
        const int64_t length = std::min<int64_t>(remaining, *run);
        for (int64_t step = 0; step < length; ++step, ++i) {
            const unsigned char coverage = slope.coverage[i];
            // The two weights sum to 255, so coverage 0 leaves the full weight on the current
            // position. The second pixel lies one minor step further on, even at the line's end,
            // which is why the unclipped form needs a margin around the line.
            pixels.BlendAt(place, static_cast<unsigned char>(255 - coverage));
            pixels.BlendAt(Pixels::Moved(place, minorStep), coverage);
            place = Pixels::Moved(place, majorStep);
        }
        remaining -= length;
        // The major step was already taken after the run's last pixel, so together the two moves
        // lead diagonally to the next run's first pixel.
        place = Pixels::Moved(place, minorStep);
    }
}

// The lambda's format and family arguments serve only as types, read through decltype. Equal ends
// write one pixel and skip the geometry.
template <typename Family, bool kClip>
void DrawLine(Vertex from, Vertex to, unsigned int colour) {
    WithTargetPixels<Family>([&](auto format, auto family) {
        const LinePixels<decltype(format), decltype(family), kClip> pixels{CurrentClipBox(), colour};
        if (from == to) {
            pixels.Solid(from.x, from.y);
            return;
        }
        const LineGeometry line = Measure(from, to);
        if (!DrawStraight<decltype(pixels), kClip>(line, pixels)) {
            DrawSlanted(line, pixels);
        }
    });
}

// Takes the lengths and directions as the caller computed them and does not check them against the
// ends. Vertical and diagonal walks use only the start, ady and the directions, so a wrong ady
// changes the line's length. drawn starts false, so the result is 1 only if DrawStraight has taken
// the line.
template <typename Family, bool kClip>
int DrawSpecial(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour) {
    bool drawn = false;
    WithTargetPixels<Family>([&](auto format, auto family) {
        const LinePixels<decltype(format), decltype(family), kClip> pixels{CurrentClipBox(), colour};
        const LineGeometry line{Vertex{x0, y0}, Vertex{x1, y1}, adx, ady, sx, sy};
        drawn = DrawStraight<decltype(pixels), kClip>(line, pixels);
    });
    return drawn ? 1 : 0;
}

// Turns the run-time clip flag into the template argument, so the choice is made once per line and
// not per pixel.
template <typename Family>
void DrawLineOfTwin(Vertex from, Vertex to, unsigned int colour, bool clipped) {
    if (clipped) {
        DrawLine<Family, true>(from, to, colour);
    } else {
        DrawLine<Family, false>(from, to, colour);
    }
}

}  // namespace

// A family value outside the three cases draws nothing.
void DrawAALine(Vertex from, Vertex to, unsigned int colour, ShapeStyle style) {
    switch (style.family) {
        case MaskFamily::kPlain:
            DrawLineOfTwin<PlainFamily>(from, to, colour, style.clipped);
            break;
        case MaskFamily::kMark:
            DrawLineOfTwin<MarkFamily>(from, to, colour, style.clipped);
            break;
        case MaskFamily::kUnder:
            DrawLineOfTwin<UnderFamily>(from, to, colour, style.clipped);
            break;
    }
}

// The int ends are widened before any subtraction, so the lengths cannot overflow even for ends at
// opposite limits of int.
void AALine_0N(int x0, int y0, int x1, int y1, unsigned int colour) {
    DrawLine<PlainFamily, false>(Vertex{x0, y0}, Vertex{x1, y1}, colour);
}

void AALine_0(int x0, int y0, int x1, int y1, unsigned int colour) {
    DrawLine<PlainFamily, true>(Vertex{x0, y0}, Vertex{x1, y1}, colour);
}

void AALine_1N(int x0, int y0, int x1, int y1, unsigned int colour) {
    DrawLine<MarkFamily, false>(Vertex{x0, y0}, Vertex{x1, y1}, colour);
}

void AALine_1(int x0, int y0, int x1, int y1, unsigned int colour) {
    DrawLine<MarkFamily, true>(Vertex{x0, y0}, Vertex{x1, y1}, colour);
}

void AALine_2N(int x0, int y0, int x1, int y1, unsigned int colour) {
    DrawLine<UnderFamily, false>(Vertex{x0, y0}, Vertex{x1, y1}, colour);
}

void AALine_2(int x0, int y0, int x1, int y1, unsigned int colour) {
    DrawLine<UnderFamily, true>(Vertex{x0, y0}, Vertex{x1, y1}, colour);
}

// In this group a result of 0 means that nothing was written, so the caller still has to draw the
// line by the slanted form.
int AALine_Special_0N(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour) {
    return DrawSpecial<PlainFamily, false>(x0, y0, x1, y1, adx, ady, sx, sy, colour);
}

int AALine_Special_0(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour) {
    return DrawSpecial<PlainFamily, true>(x0, y0, x1, y1, adx, ady, sx, sy, colour);
}

int AALine_Special_1N(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour) {
    return DrawSpecial<MarkFamily, false>(x0, y0, x1, y1, adx, ady, sx, sy, colour);
}

int AALine_Special_1(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour) {
    return DrawSpecial<MarkFamily, true>(x0, y0, x1, y1, adx, ady, sx, sy, colour);
}

int AALine_Special_2N(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour) {
    return DrawSpecial<UnderFamily, false>(x0, y0, x1, y1, adx, ady, sx, sy, colour);
}

int AALine_Special_2(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour) {
    return DrawSpecial<UnderFamily, true>(x0, y0, x1, y1, adx, ady, sx, sy, colour);
}
