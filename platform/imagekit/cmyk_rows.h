#pragma once
// CMYK pixels as blue, green, red: each colour is what its ink and the black ink leave of white,
// red = (255 - cyan) × (255 - black) / 255 rounded, and so on, as common decoders show CMYK.
// Adobe's applications store the inks inverted (255 = no ink); JPEG files with Adobe's APP14
// marker hold them that way.
#include <cstdint>

// Converts `width` pixels of 4 bytes (cyan, magenta, yellow, black) to 3 bytes each.
void CmykRowToBgr(const uint8_t* cmyk, int width, bool inverted, uint8_t* bgr);
