#pragma once
// The colours of the screens' pictures: one table of named colours for the day and one for the
// night, so every screen drawn by the screen-art painter shares one look. Colours are 0xRRGGBB.
#include <string>
#include <vector>

namespace databuilder {

enum class EArtPalette { kDay, kNight };

// "day" or "night"; false for any other word.
bool ParseArtPalette(const std::string& word, EArtPalette* palette);
const char* ArtPaletteName(EArtPalette palette);

// The named colour of the palette; throws std::invalid_argument for a name the table lacks.
unsigned ArtColour(EArtPalette palette, const std::string& name);
// Every name of the table, in table order.
std::vector<std::string> ArtColourNames();

}  // namespace databuilder
