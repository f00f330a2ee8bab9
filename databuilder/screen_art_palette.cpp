#include "databuilder/screen_art_palette.h"

#include <stdexcept>

namespace databuilder {
namespace {

struct SNamedColour {
    const char* name;
    unsigned day;
    unsigned night;
};

// A calm blue on light grey by day; the same blue brightened over deep slate at night, dim
// enough not to glare in a dark car. Texts keep a contrast of at least 4.5 : 1 on their grounds.
constexpr SNamedColour kColours[] = {
    // Screen ground: a soft vertical gradient behind everything.
    {"ground-top", 0xEEF2F7, 0x141D29},
    {"ground-bottom", 0xDDE4ED, 0x0C131C},
    // Title bar: the band across the top with the screen's title and its back button.
    {"title-top", 0x2F6FD6, 0x1C2736},
    {"title-bottom", 0x2459B5, 0x161F2C},
    {"title-line", 0x1C4A99, 0x2B3A4E},
    {"title-text", 0xFFFFFF, 0xE3EAF3},
    // Surfaces: cards, dialogs, list rows, secondary buttons.
    {"surface", 0xFFFFFF, 0x1E2938},
    {"surface-pressed", 0xE3EBF6, 0x2A394D},
    {"surface-line", 0xC8D2DF, 0x34445A},
    // Texts on the ground and on surfaces.
    {"text", 0x1A2433, 0xE3EAF3},
    {"text-muted", 0x536174, 0x9DABBD},
    {"text-faint", 0x8592A3, 0x6D7C90},
    // The accent: primary buttons, marks, the progress fill, selected rows.
    {"accent", 0x2667D9, 0x3F87F5},
    {"accent-pressed", 0x1B4FAE, 0x2D6AC8},
    {"accent-text", 0xFFFFFF, 0xFFFFFF},
    {"accent-soft", 0xDCE8FB, 0x1F3553},
    // Disabled controls.
    {"disabled", 0xDCE1E8, 0x283343},
    {"disabled-text", 0x98A3B2, 0x5C6B7E},
    // List rows.
    {"row", 0xFFFFFF, 0x1B2634},
    {"row-selected", 0xDCE8FB, 0x24406A},
    {"row-line", 0xE1E7EF, 0x2A374A},
    // Keyboard keys.
    {"key", 0xFFFFFF, 0x2A3647},
    {"key-pressed", 0xC9D8F0, 0x3F5675},
    {"key-function", 0xC8D1DD, 0x1D2735},
    {"key-text", 0x1A2433, 0xEEF2F7},
    {"key-edge", 0xA9B4C3, 0x101722},
    // Sliders and the progress bar.
    {"track", 0xCBD3DE, 0x344257},
    {"thumb", 0xFFFFFF, 0xE3EAF3},
    // A white veil over the title bar (ghost buttons), a dark one for shadows.
    {"veil", 0xFFFFFF, 0xFFFFFF},
    {"shadow", 0x0A1A33, 0x000000},
    // Signals.
    {"positive", 0x1E9E5A, 0x3CC27A},
    {"warning", 0xE08A00, 0xF0A531},
    {"danger", 0xD93A3A, 0xF06262},
    // The application's mark.
    {"mark-blue", 0x2667D9, 0x3F87F5},
    {"mark-teal", 0x19B3A6, 0x2CC8B9},
};

}  // namespace

bool ParseArtPalette(const std::string& word, EArtPalette* palette) {
    if (word == "day" || word == "night") {
        *palette = word == "day" ? EArtPalette::kDay : EArtPalette::kNight;
        return true;
    }
    return false;
}

const char* ArtPaletteName(EArtPalette palette) {
    return palette == EArtPalette::kDay ? "day" : "night";
}

unsigned ArtColour(EArtPalette palette, const std::string& name) {
    for (const SNamedColour& colour : kColours) {
        if (name == colour.name) {
            return palette == EArtPalette::kDay ? colour.day : colour.night;
        }
    }
    throw std::invalid_argument("no colour named \"" + name + "\" in the palette");
}

std::vector<std::string> ArtColourNames() {
    std::vector<std::string> names;
    for (const SNamedColour& colour : kColours) {
        names.emplace_back(colour.name);
    }
    return names;
}

}  // namespace databuilder
