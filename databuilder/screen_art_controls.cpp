// The recipes of the controls a finger presses: buttons, keyboard keys, list rows and page
// buttons, each in its normal, pressed and disabled state.
#include <algorithm>

#include "databuilder/screen_art_icons.h"
#include "databuilder/screen_art_recipe_kit.h"

namespace databuilder {
namespace {

// A key's lower edge, the depth it shows until it is pressed.
constexpr double kKeyEdge = 3;

// The paints ButtonLook settles for one style in one state; DrawFace uses the first two and the
// raised flag, the icon code uses the ink. ButtonLook returns it by position, so the order of the
// fields must not change.
struct SButtonLook {
    ArtPaint face;
    ArtPaint line;  // opacity 0 for none
    unsigned ink;   // icon colour
    bool raised;
};

// Resolves a style and a state to colours. Disabled is tested first and so outranks the style, and
// only ghost keeps a disabled look of its own. Whatever is not ghost, primary or danger falls
// through to the secondary look at the end.
SButtonLook ButtonLook(const std::string& style, const std::string& state, const SArtLook& look) {
    const bool pressed = state == "pressed";
    if (state == "disabled") {
        if (style == "ghost") {
            return {ArtPaint::Solid(look("veil"), 0.06), ArtPaint::Solid(look("veil"), 0.12), look("title-text"), false};
        }
        // An opacity of 0 is what tells DrawFace to leave the outline out.
        return {ArtPaint::Solid(look("disabled")), ArtPaint::Solid(0, 0), look("disabled-text"), false};
    }
    if (style == "ghost") {
        return {ArtPaint::Solid(look("veil"), pressed ? 0.30 : 0.14), ArtPaint::Solid(look("veil"), 0.26),
                look("title-text"), false};
    }
    if (style == "primary" || style == "danger") {
        // Danger has no pressed colour of its own: its press shows in the flat face, the missing
        // shadow and the one-pixel shift of the body.
        const unsigned base = look(style == "primary" ? (pressed ? "accent-pressed" : "accent") : "danger");
        // Two equal ends make the gradient flat while pressed. Otherwise the top is 12% nearer to
        // white: a channel of 100 becomes 119.
        const unsigned top = pressed ? base : ArtMix(base, 0xFFFFFF, 0.12);
        return {ArtPaint::Gradient(top, base), ArtPaint::Solid(0, 0), look("accent-text"), !pressed};
    }
    return {ArtPaint::Solid(look(pressed ? "surface-pressed" : "surface")),
            ArtPaint::Solid(look(pressed ? "accent" : "surface-line")), look(pressed ? "accent" : "text"), !pressed};
}

// The body of a raised control, one pixel lower while it is pressed.
ArtRect PressedBody(const CScreenArtCanvas& canvas, bool pressed) {
    const ArtRect body = RaisedBody(canvas);
    return pressed ? body.Offset(0, 1) : body;
}

// Paints from the bottom up: shadow, face, outline. The shadow has to come first or it would
// darken the face.
void DrawFace(CScreenArtCanvas& canvas, const ArtRect& body, double radius, const SButtonLook& face,
              const SArtLook& look) {
    if (face.raised) {
        RaisedShadow(canvas, body, radius, look);
    }
    canvas.FillRoundRect(body, radius, face.face);
    if (face.line.opacity > 0) {
        canvas.StrokeRoundRect(body, radius, 1, face.line);
    }
}

}  // namespace

// Mixes the three colour channels one by one; a share of 0 gives from and 1 gives to. The share
// has to stay within 0 to 1, since a channel beyond 255 would spill into its neighbour. Mixing
// 0x204060 with white at 0.12 gives 0x3B5773.
unsigned ArtMix(unsigned from, unsigned to, double share) {
    unsigned rgb = 0;
    for (int shift : {16, 8, 0}) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        // The cast cuts off the fraction, so the added 0.5 rounds to the nearest value: 58.76
        // becomes 59.
        rgb |= static_cast<unsigned>(a + (b - a) * share + 0.5) << shift;
    }
    return rgb;
}

void DrawButton(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const std::string style = keys.Choice("style", {"secondary", "primary", "ghost", "danger"});
    const std::string state = keys.Choice("state", {"normal", "pressed", "disabled"});
    const int radius = keys.Number("radius", static_cast<int>(kControlRadius), 0, 200);
    const std::string icon = keys.Text("icon", "");
    const std::string iconAt = keys.Choice("icon-at", {"centre", "left", "top"});
    const int iconSize = keys.Number("icon-size", canvas.Height() / 2, 4, 400);
    // Asking for the plain text first keeps "not given" apart from a named colour; the empty
    // string later selects the ink of the button's state.
    const std::string iconColour = keys.Text("icon-colour", "").empty() ? "" : keys.Colour("icon-colour", "text");
    const SButtonLook face = ButtonLook(style, state, look);
    const ArtRect body = PressedBody(canvas, state == "pressed");
    DrawFace(canvas, body, radius, face, look);
    if (icon.empty()) {
        return;
    }
    // On top, the icon's middle lies at 40% of the height: the lower part carries a caption.
    const double top = iconAt == "top" ? body.top + body.Height() * 0.4 - iconSize / 2.0
                                       : body.top + (body.Height() - iconSize) / 2;
    // An icon at the left gets the same gap to the side as it has above, but at least 8 pixels. In
    // a body 60 high, a 30-pixel icon sits 15 in, while a 50-pixel icon has only 5 above it and
    // sits 8 in.
    const double left = iconAt == "left" ? body.left + std::max(8.0, top - body.top)
                                         : body.left + (body.Width() - iconSize) / 2;
    // A coloured icon keeps its colour unless the button is disabled.
    const unsigned ink = iconColour.empty() || state == "disabled" ? face.ink : look(iconColour);
    // The stroke grows with the icon, and the lower limit of 1.5 takes over below a size of 16.5.
    DrawLineIcon(canvas, icon, {left, top, left + iconSize, top + iconSize}, std::max(1.5, iconSize / 11.0),
                 ArtPaint::Solid(ink));
}

// Draws a key as a face lying over an edge of the same shape. The press moves only the face, so
// the edge seems to be pushed in.
void DrawKey(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const std::string letter = keys.Text("letter", "");
    const std::string icon = keys.Text("icon", "");
    const std::string style = keys.Choice("style", {"letter", "function", "accent"});
    const std::string state = keys.Choice("state", {"normal", "pressed", "disabled"});
    // The product comes before the division because these are whole numbers: a height of 60 gives
    // 27, whereas 45 / 100 alone would be 0.
    const int textSize = keys.Number("text-size", canvas.Height() * 45 / 100, 6, 80);
    const bool pressed = state == "pressed";
    const bool disabled = state == "disabled";
    // Room for the edge is taken off the bottom as well as the margin of 2. On a canvas 60 high
    // the cap runs from 2 to 55 and its edge from 5 to 58.
    const ArtRect cap{2, 2, canvas.Width() - 2.0, canvas.Height() - 2.0 - kKeyEdge};
    // The face sinks by 2 of the 3 pixels, so one pixel of the edge stays in sight under a pressed
    // key.
    const ArtRect face = pressed ? cap.Offset(0, kKeyEdge - 1) : cap;
    // Disabled outranks pressed, and pressed outranks the style; a pressed function key therefore
    // looks like a pressed letter key.
    const char* faceColour = disabled           ? "disabled"
                             : pressed          ? (style == "accent" ? "accent-pressed" : "key-pressed")
                             : style == "accent" ? "accent"
                             : style == "function" ? "key-function"
                                                   : "key";
    const unsigned ink = disabled ? look("disabled-text") : style == "accent" ? look("accent-text") : look("key-text");
    if (!disabled) {
        // The edge is placed from the cap and not from the face, so it stays put when the key is
        // pressed. A disabled key has none and lies flat.
        canvas.FillRoundRect(cap.Offset(0, kKeyEdge), kKeyRadius, ArtPaint::Solid(look("key-edge")));
    }
    canvas.FillRoundRect(face, kKeyRadius, ArtPaint::Solid(look(faceColour)));
    if (!icon.empty()) {
        const double side = face.Height() * 0.5;
        const ArtPoint middle{(face.left + face.right) / 2, (face.top + face.bottom) / 2};
        DrawLineIcon(canvas, icon, {middle.x - side / 2, middle.y - side / 2, middle.x + side / 2, middle.y + side / 2},
                     std::max(1.5, side / 11.0), ArtPaint::Solid(ink));
    }
    // Icon and letter do not exclude each other; with both given, the letter is painted over the
    // icon.
    if (!letter.empty()) {
        canvas.DrawText(face, letter, ArtTextStyle{textSize, 400, ink, EArtAlign::kCentre});
    }
}

void DrawRow(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    const bool selected = keys.Choice("state", {"normal", "selected"}) == "selected";
    const bool divider = keys.Number("divider", 1, 0, 1) == 1;
    const bool chevron = keys.Number("chevron", 0, 0, 1) == 1;
    const double w = canvas.Width();
    const double h = canvas.Height();
    canvas.FillRect({0, 0, w, h}, ArtPaint::Solid(look(selected ? "row-selected" : "row")));
    if (selected) {
        // The radius of 2 is half the bar's width, which rounds its ends fully. In a row 60 high
        // the bar runs from 6 to 54.
        canvas.FillRoundRect({0, 6, 4, h - 6}, 2, ArtPaint::Solid(look("accent")));
    }
    if (divider) {
        // The divider takes the last pixel row and is painted after the ground, which would
        // otherwise cover it. It starts 16 pixels in and runs out to the right edge.
        canvas.FillRect({16, h - 1, w, h}, ArtPaint::Solid(look("row-line")));
    }
    if (chevron) {
        // The chevron's box is 40% of the row's height and stops growing at 24 pixels, which a row
        // 60 high reaches.
        const double side = std::min(h * 0.4, 24.0);
        DrawLineIcon(canvas, "right", {w - 16 - side, (h - side) / 2, w - 16, (h + side) / 2}, std::max(1.5, side / 10),
                     ArtPaint::Solid(look("text-faint")));
    }
}

void DrawPageButton(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look) {
    // The choice is handed to DrawLineIcon as the icon's name, so each direction offered here must
    // also be a name in the icon table.
    const std::string dir = keys.Choice("dir", {"up", "down", "left", "right"});
    const std::string state = keys.Choice("state", {"normal", "pressed", "disabled"});
    const SButtonLook face = ButtonLook("secondary", state, look);
    const ArtRect body = PressedBody(canvas, state == "pressed");
    // Half the shorter side as radius gives a circle on a square body and a pill on a longer one.
    const double radius = std::min(body.Width(), body.Height()) / 2;
    DrawFace(canvas, body, radius, face, look);
    const double side = std::min(body.Width(), body.Height()) * 0.5;
    const ArtPoint middle{(body.left + body.right) / 2, (body.top + body.bottom) / 2};
    DrawLineIcon(canvas, dir, {middle.x - side / 2, middle.y - side / 2, middle.x + side / 2, middle.y + side / 2},
                 std::max(2.0, side / 8), ArtPaint::Solid(face.ink));
}

}  // namespace databuilder
