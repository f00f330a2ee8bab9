// The recipes of marks and bars: check boxes, radio marks, sliders, the progress bar and the
// line icons on their own.
#include <algorithm>

#include "databuilder/screen_art_icons.h"
#include "databuilder/screen_art_recipe_kit.h"

namespace databuilder {
namespace {

// The largest square centred in the canvas, inset by the shadow room.
ArtRect MarkBox(const CScreenArtCanvas& canvas) {
    // The canvas has to be larger than twice the shadow room on its shorter side, or no square is
    // left. The marks keep this margin even when they draw no shadow.
    const double side = std::min(canvas.Width(), canvas.Height()) - 2 * kShadowRoom;
    const double x = (canvas.Width() - side) / 2;
    const double y = (canvas.Height() - side) / 2;
    return {x, y, x + side, y + side};
}

// A bar of the given thickness across the canvas's middle, with round ends.
ArtRect Bar(const CScreenArtCanvas& canvas, double thickness) {
    // Dividing by 2.0 keeps the half pixel of an odd height, so the bar stays centred. The ends
    // are drawn in by half the thickness: a bar 8 thick on a canvas 200 wide runs from 4 to 196.
    const double middle = canvas.Height() / 2.0;
    return {thickness / 2, middle - thickness / 2, canvas.Width() - thickness / 2, middle + thickness / 2};
}

}  // namespace

// A ticked box is a solid face with the tick on it, an empty one a pale face with an outline.
// Being disabled changes the colours only, so a disabled box still shows whether it is ticked.
void DrawCheck(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const bool on = keys.Number("on", 0, 0, 1) == 1;
    const bool disabled = keys.Choice("state", {"normal", "disabled"}) == "disabled";
    const ArtRect box = MarkBox(canvas);
    const double radius = box.Width() * 0.2;
    const unsigned accent = look(disabled ? "disabled-text" : "accent");
    if (on) {
        canvas.FillRoundRect(box, radius, ArtPaint::Solid(accent));
        // Places a point by fractions of the box, so the tick scales with it. In a box of 40 at
        // the origin the tick runs from (10, 20.8) by (17.2, 28) to (30.4, 13.2).
        const auto at = [&](double u, double v) { return ArtPoint{box.left + u * box.Width(), box.top + v * box.Height()}; };
        canvas.StrokeLine({at(0.25, 0.52), at(0.43, 0.70), at(0.76, 0.33)}, box.Width() * 0.11,
                          ArtPaint::Solid(look("accent-text")));
    } else {
        canvas.FillRoundRect(box, radius, ArtPaint::Solid(look(disabled ? "disabled" : "surface")));
        // The outline is 7% of the width; the lower limit of 1.5 keeps it visible on boxes
        // narrower than about 21 pixels.
        canvas.StrokeRoundRect(box, radius, std::max(1.5, box.Width() * 0.07),
                               ArtPaint::Solid(look(disabled ? "disabled-text" : "text-faint")));
    }
}

// The face keeps the same fill whether chosen or not, unlike the check box; the choice shows in a
// thicker ring and the dot.
void DrawRadio(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const bool on = keys.Number("on", 0, 0, 1) == 1;
    const bool disabled = keys.Choice("state", {"normal", "disabled"}) == "disabled";
    const ArtRect box = MarkBox(canvas);
    const ArtPoint centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    const double radius = box.Width() / 2;
    const double ring = std::max(1.5, box.Width() * (on ? 0.1 : 0.07));
    canvas.FillCircle(centre, radius, ArtPaint::Solid(look(disabled ? "disabled" : "surface")));
    // Disabled is tested before on, so a chosen mark that is disabled keeps its dot but in the
    // disabled colour.
    const char* ink = disabled ? "disabled-text" : on ? "accent" : "text-faint";
    canvas.StrokeCircle(centre, radius, ring, ArtPaint::Solid(look(ink)));
    if (on) {
        canvas.FillCircle(centre, radius * 0.45, ArtPaint::Solid(look(ink)));
    }
}

void DrawSliderTrack(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const int fill = keys.Number("fill", 0, 0, 100);
    // A quarter of the height within 4 to 8 pixels: a canvas 24 high gives 6, and from 32 upwards
    // it stays at 8.
    const double thickness = std::clamp(canvas.Height() / 4.0, 4.0, 8.0);
    const ArtRect bar = Bar(canvas, thickness);
    canvas.FillRoundRect(bar, thickness / 2, ArtPaint::Solid(look("track")));
    // At 0 nothing is painted over the track, which avoids an accent-coloured shape of no width at
    // the left end.
    if (fill > 0) {
        // The filled part is a share of the bar, not of the canvas: with a bar from 4 to 196, a
        // fill of 25 ends at 52.
        const ArtRect filled{bar.left, bar.top, bar.left + bar.Width() * fill / 100, bar.bottom};
        canvas.FillRoundRect(filled, thickness / 2, ArtPaint::Solid(look("accent")));
    }
}

void DrawSliderThumb(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const bool pressed = keys.Choice("state", {"normal", "pressed"}) == "pressed";
    const ArtRect box = MarkBox(canvas);
    const ArtPoint centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    const double radius = box.Width() / 2;
    // The shadow goes down first and the ring last, over the rim of the disc.
    RaisedShadow(canvas, box, radius, look);
    canvas.FillCircle(centre, radius, ArtPaint::Solid(look("thumb")));
    // A press thickens the ring to a fifth of the radius, at least 2 pixels, and colours it; the
    // thumb neither moves nor changes size.
    canvas.StrokeCircle(centre, radius, pressed ? std::max(2.0, radius * 0.2) : 1.0,
                        ArtPaint::Solid(look(pressed ? "accent" : "surface-line")));
}

void DrawProgress(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const int value = keys.Number("value", 0, 0, 100);
    const double thickness = std::min<double>(canvas.Height(), 12);
    const ArtRect bar = Bar(canvas, thickness);
    // Only the vertical place is taken from Bar. The track itself spans the full width, without
    // the slider's half-thickness margins.
    const ArtRect track{0, bar.top, static_cast<double>(canvas.Width()), bar.bottom};
    canvas.FillRoundRect(track, thickness / 2, ArtPaint::Solid(look("track")));
    if (value > 0) {
        // The filled part is never shorter than it is thick, so a small value shows as a round
        // dot. On a track 200 wide and 12 thick, a value of 3 would give 6 pixels and is raised to
        // 12; from 6 on the length follows the value.
        const double right = std::max(thickness, track.Width() * value / 100);
        const unsigned accent = look("accent");
        canvas.FillRoundRect({0, track.top, right, track.bottom}, thickness / 2,
                             ArtPaint::Gradient(ArtMix(accent, 0xFFFFFF, 0.18), accent));
    }
}

// The name has no usable default: left out, it stays empty and DrawLineIcon throws.
void DrawIcon(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const std::string name = keys.Text("name", "");
    const std::string colour = keys.Colour("colour", "text");
    const int side = std::min(canvas.Width(), canvas.Height());
    // The default is a whole number, an eleventh of the shorter side but at least 2: a side of 48
    // gives 4, and a side of 16 gives 2.
    const int stroke = keys.Number("stroke", std::max(2, side / 11), 1, 40);
    DrawLineIcon(canvas, name, {0, 0, static_cast<double>(canvas.Width()), static_cast<double>(canvas.Height())},
                 stroke, ArtPaint::Solid(look(colour)));
}

}  // namespace databuilder
