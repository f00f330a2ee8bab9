#pragma once
// The contact sheet of the screen-art painter: every recipe in its states and every icon, laid
// out with their names on the palette's ground, to look at the whole look at once.
#include <string>

#include "databuilder/screen_art_canvas.h"
#include "databuilder/screen_art_palette.h"

namespace databuilder {

constexpr int kArtSheetWidth = 1280;
constexpr int kArtSheetHeight = 1260;

// The sheet of the palette (kArtSheetWidth × kArtSheetHeight); needs graphics of at least that size.
CScreenArtCanvas DrawArtSheet(EArtPalette palette);

// The canvas as the bytes of an RGBA PNG file; empty when libpng cannot encode it.
std::string ArtPngBytes(const CScreenArtCanvas& canvas);

}  // namespace databuilder
