#pragma once
// The line icons of the screens: simple figures of round-capped strokes on a 24-unit design grid,
// scaled into the box they are drawn in (centred, square), in one colour.
#include <string>
#include <vector>

#include "databuilder/screen_art_canvas.h"

namespace databuilder {

// Draws the icon into the square centred in box with strokes of the given width (pixels);
// throws std::invalid_argument for a name that is not an icon.
void DrawLineIcon(CScreenArtCanvas& canvas, const std::string& name, const ArtRect& box, double stroke,
                  const ArtPaint& paint);
std::vector<std::string> LineIconNames();

}  // namespace databuilder
