// The recipes of the navigation view's own marks: the compass needle and the status icons.
#include <algorithm>
#include <cmath>

#include "databuilder/screen_art_icons.h"
#include "databuilder/screen_art_recipe_kit.h"

namespace databuilder {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Takes off no shadow room; RoundFace does that itself, so the marks inside are measured from the
// full square.
ArtRect Square(const CScreenArtCanvas& canvas) {
    const double side = std::min(canvas.Width(), canvas.Height());
    const double x = (canvas.Width() - side) / 2;
    const double y = (canvas.Height() - side) / 2;
    return {x, y, x + side, y + side};
}

ArtPoint Centre(const ArtRect& box) {
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// A round face like a map button's, raised on its shadow.
void RoundFace(CScreenArtCanvas& canvas, const ArtRect& box, bool pressed, const SArtLook& look) {
    const ArtRect body = box.Inset(kShadowRoom);
    const double radius = body.Width() / 2;
    // The shadow stays under a pressed face too, and the face does not move; the press shows only
    // in its colours.
    RaisedShadow(canvas, body, radius, look);
    canvas.FillRoundRect(body, radius, ArtPaint::Solid(look(pressed ? "surface-pressed" : "surface")));
    canvas.StrokeRoundRect(body, radius, 1, ArtPaint::Solid(look(pressed ? "accent" : "surface-line")));
}

// The needle: a red half towards north and a grey half towards south, turned clockwise by
// degrees from the top of the picture, with a hub.
void Needle(CScreenArtCanvas& canvas, ArtPoint centre, double length, double degrees, const SArtLook& look) {
    const double turn = degrees * kPi / 180;
    // At 0 degrees this is (0, -1), straight up; at 90 it is (1, 0), to the right. The sine in x
    // and the negated cosine in y make the turn clockwise on a picture whose y grows downwards.
    const ArtPoint north{std::sin(turn), -std::cos(turn)};
    const ArtPoint across{-north.y, north.x};
    const double half = length * 0.3;
    // Measures from the centre along the needle and across it, so the two halves below need no
    // angles of their own.
    const auto at = [&](double along, double side) {
        return ArtPoint{centre.x + north.x * along + across.x * side, centre.y + north.y * along + across.y * side};
    };
    canvas.FillPolygon({at(length, 0), at(0, half), at(0, -half)}, ArtPaint::Solid(look("danger")));
    canvas.FillPolygon({at(-length, 0), at(0, half), at(0, -half)}, ArtPaint::Solid(look("text-faint")));
    // The hub comes last because it covers the middle of the seam where the halves meet. A length
    // of 50 makes the needle 30 wide there and gives the hub a radius of 6.75.
    canvas.FillCircle(centre, half * 0.45, ArtPaint::Solid(look("surface")));
}

// "N" in three strokes, centred on the point.
void NorthLetter(CScreenArtCanvas& canvas, ArtPoint centre, double height, const SArtLook& look) {
    // This is half the letter's width, as h is half its height: a height of 20 gives a letter 15.2
    // wide.
    const double w = height * 0.38;
    const double h = height / 2;
    canvas.StrokeLine({{centre.x - w, centre.y + h}, {centre.x - w, centre.y - h}, {centre.x + w, centre.y + h},
                       {centre.x + w, centre.y - h}},
                      std::max(1.5, height / 6), ArtPaint::Solid(look("danger")));
}

// A battery lying on its side, filled by level (0 to 6 sixths), with its charging mark.
void Battery(CScreenArtCanvas& canvas, const ArtRect& box, int level, const std::string& charge,
             const SArtLook& look) {
    const double side = box.Width();
    const double stroke = std::max(1.5, side / 16);
    // The shell lies left of the middle to balance the terminal. With a side of 100 it runs from
    // 16 to 78 and the terminal on to 84, so the whole is centred on 50.
    const ArtRect shell{box.left + side * 0.16, box.top + side * 0.32, box.left + side * 0.78,
                        box.top + side * 0.68};
    const unsigned ink = look("text");
    canvas.StrokeRoundRect(shell, side * 0.06, stroke, ArtPaint::Solid(ink));
    canvas.FillRect({shell.right, box.top + side * 0.43, shell.right + side * 0.06, box.top + side * 0.57},
                    ArtPaint::Solid(ink));
    // The inset grows with the stroke, so the filling keeps clear of the shell's outline at any
    // size.
    const ArtRect inside = shell.Inset(stroke * 1.25);
    // Levels 0 and 1 take the danger colour, 2 the warning colour, and 3 to 6 the positive one.
    const char* fill = level <= 1 ? "danger" : level == 2 ? "warning" : "positive";
    if (level > 0) {
        // The width is multiplied before the division by 6: an inside 54 wide at level 2 is filled
        // for 18 pixels. Level 0 leaves the shell empty.
        canvas.FillRect({inside.left, inside.top, inside.left + inside.Width() * level / 6, inside.bottom},
                        ArtPaint::Solid(look(fill)));
    }
    if (charge == "charging") {
        // A bolt across the shell.
        const ArtPoint c = Centre(shell);
        // The bolt's unit. Its points mirror each other through the shell's centre, so a change to
        // one needs the opposite change in its partner. It is 4.2 units tall, about 38% of the
        // side, and so reaches slightly past the shell's 36%.
        const double u = side * 0.09;
        canvas.FillPolygon({{c.x + u * 0.4, c.y - u * 2.1},
                            {c.x - u * 1.1, c.y + u * 0.3},
                            {c.x - u * 0.05, c.y + u * 0.3},
                            {c.x - u * 0.4, c.y + u * 2.1},
                            {c.x + u * 1.1, c.y - u * 0.3},
                            {c.x + u * 0.05, c.y - u * 0.3}},
                           ArtPaint::Solid(look("warning")));
    } else if (charge == "plugged") {
        // A plug's two pins before the shell's left end.
        for (double y : {0.42, 0.58}) {
            canvas.StrokeLine({{box.left + side * 0.04, box.top + side * y}, {shell.left, box.top + side * y}},
                              stroke, ArtPaint::Solid(look("accent")));
        }
    }
}

}  // namespace

// Face and needle can be drawn apart or together, so one recipe yields the empty button, the bare
// needle or the whole compass. The letter belongs to the needle: with needle at 0, north has no
// effect.
void DrawCompass(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const int angle = keys.Number("angle", 0, 0, 359);
    const bool face = keys.Number("face", 0, 0, 1) == 1;
    const bool north = keys.Number("north", 0, 0, 1) == 1;
    const bool needle = keys.Number("needle", 1, 0, 1) == 1;
    const bool pressed = keys.Choice("state", {"normal", "pressed"}) == "pressed";
    const ArtRect box = Square(canvas);
    if (face) {
        RoundFace(canvas, box, pressed, look);
    }
    if (!needle) {
        return;
    }
    const double side = box.Width();
    ArtPoint centre = Centre(box);
    if (north) {
        // The letter above a shorter needle.
        NorthLetter(canvas, {centre.x, box.top + side * 0.3}, side * 0.2, look);
        // The centre moves down to clear the letter. With a side of 100 the letter spans 20 to 40
        // and the needle, 20 long about 60, reaches up to 40 at most; a longer one would run into
        // the letter.
        centre.y += side * 0.1;
        Needle(canvas, centre, side * 0.2, angle, look);
        return;
    }
    Needle(canvas, centre, side * 0.3, angle, look);
}

// Level and charge matter only to the battery, and dim only to the other kinds. The face is drawn
// in its normal state for all of them.
void DrawStatusIcon(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const std::string kind = keys.Choice("kind", {"battery", "no-fix", "muted", "gps"});
    const int level = keys.Number("level", 6, 0, 6);
    const std::string charge = keys.Choice("charge", {"none", "charging", "plugged"});
    const bool dim = keys.Number("dim", 0, 0, 1) == 1;
    const ArtRect box = Square(canvas);
    RoundFace(canvas, box, false, look);
    const double side = box.Width();
    if (kind == "battery") {
        Battery(canvas, box, level, charge, look);
        return;
    }
    // The inset of 22% on each side leaves 56% of the square for the figure, well inside the round
    // face.
    const ArtRect icon = box.Inset(side * 0.22);
    const double stroke = std::max(1.5, icon.Width() / 11);
    const char* colour = kind == "gps" ? "accent" : kind == "muted" ? "danger" : "warning";
    const ArtPaint ink = ArtPaint::Solid(look(colour), dim ? 0.35 : 1.0);
    // A fix and a missing fix share the satellite figure; the colour and the stroke across it tell
    // them apart.
    DrawLineIcon(canvas, kind == "muted" ? "muted" : "satellite", icon, stroke, ink);
    if (kind == "no-fix") {
        // Struck through: no valid fix.
        canvas.StrokeLine({{icon.left, icon.top}, {icon.right, icon.bottom}}, stroke,
                          ArtPaint::Solid(look("danger"), dim ? 0.35 : 1.0));
    }
}

}  // namespace databuilder
