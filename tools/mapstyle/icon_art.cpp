/*
 * Draws map symbols in code: point-of-interest signs, favourite pins, route flags, marks, turn
 * arrows and a compass, each on a square canvas of the side the caller asks for. The public
 * functions at the end create the canvas, fill the background shapes and then draw the sign over
 * them, so the order of the calls decides what stays visible. Shapes are given as fractions of the
 * side, with y growing downwards, and are multiplied by it for drawing, so one design serves
 * different sizes. Calls share only constant tables.
 */
#include "tools/mapstyle/icon_art.h"

#include <cmath>
#include <vector>

#include "databuilder/picture_text.h"
#include "raster/dib.h"

namespace mapstyle {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr unsigned kWhite = MRGB(255, 255, 255);
constexpr unsigned kOutline = MRGB(60, 60, 60);

const unsigned kEightColours[8] = {MRGB(220, 60, 50),  MRGB(40, 110, 210), MRGB(40, 160, 80),
                                   MRGB(240, 160, 20), MRGB(150, 70, 180), MRGB(20, 170, 180),
                                   MRGB(200, 90, 140), MRGB(120, 100, 60)};

// The remainder of a negative number is negative or zero in C++, so 8 is added and the remainder
// taken again: -3 gives 5, and 10 gives 2.
unsigned EightColour(int index) {
    return kEightColours[(index % 8 + 8) % 8];
}

// A points list scaled from a unit square (0..1) to the side.
std::vector<PicturePoint> Scaled(std::vector<PicturePoint> unit, int side) {
    // unit was passed by value, so the caller's points keep their fractions.
    for (PicturePoint& p : unit) {
        p.x *= side;
        p.y *= side;
    }
    return unit;
}

// The round plate every point-of-interest sign stands on: a white rim around the colour.
CPictureCanvas Plate(int side, unsigned colour) {
    CPictureCanvas canvas(side, side);
    const double half = side / 2.0;
    canvas.FillCircle({half, half}, half, kWhite);
    // The rim is a twelfth of the side but at least one pixel, so it does not vanish on small
    // icons: side 48 leaves a rim of 4 and a coloured radius of 20, side 10 a rim of 1 and a
    // radius of 4.
    canvas.FillCircle({half, half}, half - std::max(1.0, side / 12.0), colour);
    return canvas;
}

void DrawAmenity(CPictureCanvas& c, int s) {  // a cup with its handle
    c.FillRect(0.30 * s, 0.38 * s, 0.62 * s, 0.70 * s, kWhite);
    // The ring overlaps the cup's right edge at 0.62 and merges with it in white, so only its
    // right part shows as the handle.
    c.FillRing({0.64 * s, 0.52 * s}, 0.12 * s, 0.06 * s, kWhite);
    c.FillRect(0.26 * s, 0.72 * s, 0.70 * s, 0.77 * s, kWhite);
}

void DrawShop(CPictureCanvas& c, int s) {  // a shopping bag
    c.FillRect(0.28 * s, 0.40 * s, 0.72 * s, 0.76 * s, kWhite);
    // Centred on the bag's top edge: the lower half disappears in the white bag and the upper half
    // forms the handle.
    c.FillRing({0.50 * s, 0.40 * s}, 0.14 * s, 0.08 * s, kWhite);
}

void DrawTourism(CPictureCanvas& c, int s) {  // a five-pointed star
    std::vector<PicturePoint> star;
    // Ten corners 36 degrees apart, alternating between the outer radius 0.34 and the inner 0.15.
    // The start at -90 degrees puts the first tip straight up, at (0.50, 0.19) of the side.
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 ? 0.15 : 0.34) * s;
        const double a = -kPi / 2 + i * kPi / 5;
        star.push_back({0.5 * s + r * std::cos(a), 0.53 * s + r * std::sin(a)});
    }
    c.FillPolygon(star, kWhite);
}

void DrawFuel(CPictureCanvas& c, int s) {  // a pump with its hose
    c.FillRect(0.30 * s, 0.28 * s, 0.56 * s, 0.74 * s, kWhite);
    // Must follow the white body, which would otherwise cover this dark window.
    c.FillRect(0.34 * s, 0.33 * s, 0.52 * s, 0.45 * s, MRGB(40, 40, 40));
    c.StrokeLine(Scaled({{0.56, 0.36}, {0.68, 0.44}, {0.68, 0.64}}, s), 0.06 * s, kWhite);
}

void DrawParking(CPictureCanvas& c, int s) {  // the letter P
    // The text size is computed in integers, so it rounds down: side 32 gives 19.
    const databuilder::PictureText letter = databuilder::RenderPictureText("P", s * 3 / 5, 700);
    const databuilder::PictureTextOrigin at = databuilder::InkCentredOn(letter, s / 2.0, s / 2.0);
    c.DrawText(letter, at.left, at.top, kWhite);
}

void DrawHospital(CPictureCanvas& c, int s) {  // a cross
    c.FillRect(0.42 * s, 0.24 * s, 0.58 * s, 0.76 * s, kWhite);
    c.FillRect(0.24 * s, 0.42 * s, 0.76 * s, 0.58 * s, kWhite);
}

// The arrow's shaft as a polyline in a unit square and the direction of its head in degrees
// (0 up, clockwise).
struct SArrowPath {
    // Runs from the tail to the head: TurnIcon puts the head on the last point, so the order of
    // the points matters.
    std::vector<PicturePoint> shaft;
    double headDegrees;
};

// The left and right shapes are mirror images about x = 0.5, with head angles that add up to 360,
// so a change to one side needs the same change to the other: 0.60 against 0.40, 320 against 40.
SArrowPath ArrowPath(TurnShape shape) {
    switch (shape) {
        case TurnShape::kLeft:
            return {{{0.60, 0.88}, {0.60, 0.45}, {0.30, 0.45}}, 270};
        case TurnShape::kRight:
            return {{{0.40, 0.88}, {0.40, 0.45}, {0.70, 0.45}}, 90};
        case TurnShape::kKeepLeft:
            return {{{0.58, 0.88}, {0.58, 0.60}, {0.38, 0.36}}, 320};
        case TurnShape::kKeepRight:
            return {{{0.42, 0.88}, {0.42, 0.60}, {0.62, 0.36}}, 40};
        case TurnShape::kUTurnLeft:
            return {{{0.62, 0.86}, {0.62, 0.40}, {0.56, 0.30}, {0.44, 0.30}, {0.38, 0.40}, {0.38, 0.58}},
                    180};
        case TurnShape::kUTurnRight:
            return {{{0.38, 0.86}, {0.38, 0.40}, {0.44, 0.30}, {0.56, 0.30}, {0.62, 0.40}, {0.62, 0.58}},
                    180};
        // Any shape without a case of its own gets the straight-ahead arrow.
        default:
            return {{{0.50, 0.88}, {0.50, 0.32}}, 0};
    }
}

// A triangular head pointing along degrees with its tip beyond the shaft's end.
void ArrowHead(CPictureCanvas& c, PicturePoint end, double degrees, double size, unsigned colour) {
    const double a = degrees * kPi / 180;
    // Unit vector for an angle measured clockwise from up. The cosine is negated because y grows
    // downwards: 0 gives (0, -1), up, and 90 gives (1, 0), right.
    const double dx = std::sin(a), dy = -std::cos(a);
    const PicturePoint tip{end.x + dx * size, end.y + dy * size};
    // The two base corners lie at right angles to the direction, 0.8 of size to either side of the
    // shaft's end, so the head is 1.6 sizes wide.
    const PicturePoint left{end.x - dy * size * 0.8, end.y + dx * size * 0.8};
    const PicturePoint right{end.x + dy * size * 0.8, end.y - dx * size * 0.8};
    c.FillPolygon({tip, left, right}, colour);
}

void DrawRoundabout(CPictureCanvas& c, int s, double exitDegrees) {
    const double centre = 0.5 * s;
    c.FillRing({centre, 0.52 * s}, 0.20 * s, 0.12 * s, MRGB(150, 150, 150));
    const double a = exitDegrees * kPi / 180;
    // 0.16 is the middle of the ring's band between radii 0.12 and 0.20, so the exit grows out of
    // the band without a gap. For 90 degrees it runs from (0.66, 0.52) to (0.80, 0.52) of the
    // side, and the head's tip reaches 0.94.
    const PicturePoint exitStart{centre + std::sin(a) * 0.16 * s, 0.52 * s - std::cos(a) * 0.16 * s};
    const PicturePoint exitEnd{centre + std::sin(a) * 0.30 * s, 0.52 * s - std::cos(a) * 0.30 * s};
    c.StrokeLine({{centre, 0.92 * s}, {centre, 0.68 * s}}, 0.10 * s, kWhite);
    c.StrokeLine({exitStart, exitEnd}, 0.10 * s, kWhite);
    ArrowHead(c, exitEnd, exitDegrees, 0.14 * s, kWhite);
}

void DrawTarget(CPictureCanvas& c, int s) {  // a chequered flag on its pole
    c.FillRect(0.28 * s, 0.18 * s, 0.34 * s, 0.86 * s, kWhite);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Neighbouring squares differ because the sum of row and column changes by one. The 3
            // by 4 squares start at the pole's right edge, 0.34, and end at 0.74.
            const unsigned colour = (row + col) % 2 ? MRGB(30, 30, 30) : kWhite;
            c.FillRect((0.34 + col * 0.1) * s, (0.20 + row * 0.1) * s, (0.44 + col * 0.1) * s,
                       (0.30 + row * 0.1) * s, colour);
        }
    }
}

void DrawUnknown(CPictureCanvas& c, int s) {  // a ring and a dot: some manoeuvre ahead
    c.FillRing({0.5 * s, 0.5 * s}, 0.26 * s, 0.18 * s, kWhite);
    c.FillCircle({0.5 * s, 0.5 * s}, 0.08 * s, kWhite);
}

}  // namespace

CPictureCanvas PoiIcon(PoiFamily family, int side) {
    struct SFamilyLook {
        unsigned plate;
        void (*sign)(CPictureCanvas&, int);
    };
    constexpr int kFamilies = static_cast<int>(PoiFamily::kCount);
    // Indexed by the numeric value of PoiFamily, so the rows must follow the order of the enum. If
    // kCount grew without a new row, the added entry would be zero-filled and its sign a null
    // pointer, which the call below would follow.
    static const SFamilyLook kLooks[kFamilies] = {
        {MRGB(230, 120, 30), DrawAmenity}, {MRGB(170, 70, 170), DrawShop},
        {MRGB(30, 140, 90), DrawTourism},  {MRGB(40, 90, 200), DrawFuel},
        {MRGB(30, 100, 200), DrawParking}, {MRGB(210, 40, 40), DrawHospital},
    };
    const int f = static_cast<int>(family);
    // A value outside the table falls back to the first row.
    const SFamilyLook& look = kLooks[f >= 0 && f < kFamilies ? f : 0];
    CPictureCanvas canvas = Plate(side, look.plate);
    look.sign(canvas, side);
    return canvas;
}

CPictureCanvas FavouriteIcon(int index, int side) {
    CPictureCanvas canvas(side, side);
    const double s = side;
    // The point and head are drawn first in the outline colour and then again slightly smaller in
    // the fill colour; what remains uncovered is the border, 0.04 of the side around the head.
    canvas.FillPolygon(Scaled({{0.24, 0.46}, {0.76, 0.46}, {0.50, 0.96}}, side), kOutline);
    canvas.FillCircle({0.5 * s, 0.38 * s}, 0.32 * s, kOutline);
    // Shifted by three, so a favourite and a MarkIcon with the same index differ in colour: index
    // 0 takes entry 3 here and entry 0 there.
    canvas.FillPolygon(Scaled({{0.29, 0.47}, {0.71, 0.47}, {0.50, 0.88}}, side), EightColour(index + 3));
    canvas.FillCircle({0.5 * s, 0.38 * s}, 0.28 * s, EightColour(index + 3));
    canvas.FillCircle({0.5 * s, 0.38 * s}, 0.11 * s, kWhite);
    return canvas;
}

CPictureCanvas RouteNodeIcon(int index, int side) {
    // Index 0 and 1 have their own colours; every other value, negative ones included, gets the
    // red flag.
    const unsigned colour = index == 0   ? MRGB(40, 170, 60)
                            : index == 1 ? MRGB(240, 150, 20)
                                         : MRGB(220, 40, 40);
    CPictureCanvas canvas(side, side);
    const double s = side;
    canvas.FillRect(0.22 * s, 0.10 * s, 0.30 * s, 0.94 * s, kOutline);
    canvas.FillPolygon(Scaled({{0.30, 0.10}, {0.84, 0.28}, {0.30, 0.48}}, side), colour);
    return canvas;
}

CPictureCanvas MarkIcon(int index, int side) {
    CPictureCanvas canvas = Plate(side, EightColour(index));
    canvas.FillCircle({side / 2.0, side / 2.0}, side * 0.16, kWhite);
    return canvas;
}

// exitDegrees matters only for a roundabout; the other shapes ignore it.
CPictureCanvas TurnIcon(TurnShape shape, int side, double exitDegrees) {
    CPictureCanvas canvas(side, side);
    const double s = side;
    canvas.FillCircle({0.5 * s, 0.5 * s}, 0.5 * s, MRGB(35, 60, 90));
    if (shape == TurnShape::kRoundabout) {
        DrawRoundabout(canvas, side, exitDegrees);
    } else if (shape == TurnShape::kTarget) {
        DrawTarget(canvas, side);
    } else if (shape == TurnShape::kUnknown) {
        DrawUnknown(canvas, side);
    } else {
        const SArrowPath path = ArrowPath(shape);
        const std::vector<PicturePoint> shaft = Scaled(path.shaft, side);
        canvas.StrokeLine(shaft, 0.11 * s, kWhite);
        // The tip lies 0.15 of the side beyond the shaft: the straight arrow ends at y = 0.32 and
        // its tip at 0.17.
        ArrowHead(canvas, shaft.back(), path.headDegrees, 0.15 * s, kWhite);
    }
    return canvas;
}

CPictureCanvas CompassIcon(int side) {
    CPictureCanvas canvas(side, side);
    const double s = side;
    canvas.FillCircle({0.5 * s, 0.5 * s}, 0.48 * s, kOutline);
    canvas.FillCircle({0.5 * s, 0.5 * s}, 0.44 * s, kWhite);
    // The two needle halves share the base at y = 0.5; the red one points up and the grey one
    // down.
    canvas.FillPolygon(Scaled({{0.5, 0.10}, {0.62, 0.5}, {0.38, 0.5}}, side), MRGB(220, 40, 40));
    canvas.FillPolygon(Scaled({{0.5, 0.90}, {0.62, 0.5}, {0.38, 0.5}}, side), MRGB(90, 90, 90));
    return canvas;
}

}  // namespace mapstyle
