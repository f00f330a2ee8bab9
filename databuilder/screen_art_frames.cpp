// The recipes of whole screens and their frames: the ground, the title bar, dialogs and cards,
// and the application's mark and name.
#include <algorithm>
#include <cmath>
#include <vector>

#include "databuilder/screen_art_recipe_kit.h"

namespace databuilder {
namespace {

constexpr double kDialogRadius = 16;
// Serves both as the margin round the dialog and as the size given to its shadow, so the two grow
// together.
constexpr double kDialogShadow = 10;

ArtRect Whole(const CScreenArtCanvas& canvas) {
    return {0, 0, static_cast<double>(canvas.Width()), static_cast<double>(canvas.Height())};
}

}  // namespace

// Reads no keys; the unnamed parameter keeps the signature the same as that of the other recipes.
void DrawBackground(CScreenArtCanvas& canvas, CArtKeys&, const SArtLook& look) {
    canvas.FillRect(Whole(canvas), ArtPaint::Gradient(look("ground-top"), look("ground-bottom")));
}

void DrawTitleBar(CScreenArtCanvas& canvas, CArtKeys&, const SArtLook& look) {
    const ArtRect whole = Whole(canvas);
    canvas.FillRect(whole, ArtPaint::Gradient(look("title-top"), look("title-bottom")));
    // Painted after the gradient, on the bottom pixel row, which the gradient has already filled.
    canvas.FillRect({0, whole.bottom - 1, whole.right, whole.bottom}, ArtPaint::Solid(look("title-line")));
}

void DrawDialog(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const int title = keys.Number("title", 0, 0, canvas.Height());
    // The body sits a third of the margin above the middle. On a canvas 200 high it runs from
    // about 6.7 to 186.7, and the shadow, moved back down, from 10 to 190.
    const ArtRect body = Whole(canvas).Inset(kDialogShadow).Offset(0, -kDialogShadow / 3);
    canvas.Shadow(body.Offset(0, kDialogShadow / 3), kDialogRadius, kDialogShadow, look("shadow"),
                  look.Night() ? 0.6 : 0.3);
    canvas.FillRoundRect(body, kDialogRadius, ArtPaint::Solid(look("surface")));
    canvas.StrokeRoundRect(body, kDialogRadius, 1, ArtPaint::Solid(look("surface-line")));
    if (title > 0) {
        // The title's height counts from the top of the body, not of the canvas: a title of 40
        // puts the line at about 46.7. A title of 0 draws no line.
        const double line = body.top + title;
        // The line stops one pixel short on both sides, where the outline already runs.
        canvas.FillRect({body.left + 1, line, body.right - 1, line + 1}, ArtPaint::Solid(look("surface-line")));
    }
}

// Fills the canvas from edge to edge with no margin for a shadow, unlike the dialog. A radius of 0
// gives square corners.
void DrawPanel(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const int radius = keys.Number("radius", 10, 0, 200);
    const std::string colour = keys.Colour("colour", "surface");
    const bool line = keys.Number("line", 1, 0, 1) == 1;
    const ArtRect whole = Whole(canvas);
    canvas.FillRoundRect(whole, radius, ArtPaint::Solid(look(colour)));
    if (line) {
        canvas.StrokeRoundRect(whole, radius, 1, ArtPaint::Solid(look("surface-line")));
    }
}

// Sizes and offsets are shares of the shorter side, so the mark keeps its proportions on a canvas
// of another size.
void DrawLogo(CScreenArtCanvas& canvas, CArtKeys&, const SArtLook& look) {
    const double side = std::min(canvas.Width(), canvas.Height());
    const double x = (canvas.Width() - side) / 2;
    const double y = (canvas.Height() - side) / 2;
    // The 4% left free on each side takes the shadow: a side of 100 leaves a badge from 4 to 96.
    const ArtRect badge = ArtRect{x, y, x + side, y + side}.Inset(side * 0.04);
    const double radius = side * 0.24;
    canvas.Shadow(badge.Offset(0, side * 0.02), radius, side * 0.04, look("shadow"), look.Night() ? 0.5 : 0.25);
    canvas.FillRoundRect(badge, radius, ArtPaint::Gradient(look("mark-teal"), look("mark-blue")));
    // The route arrow: a pointer with a notch at its foot, turned to the north-east.
    const ArtPoint middle{(badge.left + badge.right) / 2, (badge.top + badge.bottom) / 2};
    const double turn = 0.7;  // radians
    // Takes fractions of the badge, turns them about (0.5, 0.53) and sets that point on the
    // badge's middle. As y grows downwards, a positive turn is clockwise: the tip at (0.5, 0.17)
    // lands 0.23 of the width to the right and 0.28 of the height up.
    const auto at = [&](double u, double v) {
        const double dx = (u - 0.5) * badge.Width();
        const double dy = (v - 0.53) * badge.Height();
        return ArtPoint{middle.x + dx * std::cos(turn) - dy * std::sin(turn),
                        middle.y + dx * std::sin(turn) + dy * std::cos(turn)};
    };
    // The points go round the outline: tip, right foot, notch, left foot. Another order would make
    // the edges cross.
    const std::vector<ArtPoint> arrow = {at(0.5, 0.17), at(0.76, 0.83), at(0.5, 0.68), at(0.24, 0.83)};
    std::vector<ArtPoint> shade;
    for (const ArtPoint& p : arrow) {
        // The shade is moved after the turn, so it falls straight down the picture and not along
        // the arrow.
        shade.push_back({p.x, p.y + side * 0.025});
    }
    canvas.FillPolygon(shade, ArtPaint::Solid(look("shadow"), 0.25));
    canvas.FillPolygon(arrow, ArtPaint::Solid(0xFFFFFF));
}

void DrawWordmark(CScreenArtCanvas& canvas, CArtKeys&, const SArtLook& look) {
    const ArtRect whole = Whole(canvas);
    // The upper 66% holds the name and the rest the Latin line. The text sizes are cut to whole
    // pixels: a height of 80 gives 40 and 16.
    const double h = whole.Height();
    ArtTextStyle name{static_cast<int>(h * 0.5), 700, look("text"), EArtAlign::kCentre};
    canvas.DrawText({0, 0, whole.right, h * 0.66}, "文达导航", name);
    ArtTextStyle latin{static_cast<int>(h * 0.2), 400, look("text-muted"), EArtAlign::kCentre};
    canvas.DrawText({0, h * 0.66, whole.right, h}, "W E N D A X   N A V I G A T I O N", latin);
}

}  // namespace databuilder
