/*
 * Formats the length as ASCII, then widens it into the caller's text.
 */
#include "screens/scale_ruler_text.h"

#include <cstdio>

#include "screens/ascii_units.h"

void FormatScaleRuler(int metres, unsigned short* text, int units) {
    char ascii[32];
    if (metres < 1000) {
        std::snprintf(ascii, sizeof(ascii), "%dm", metres);
    } else {
        const float kilometres = static_cast<float>(metres) / 1000.0f;
        // Rounds to the nearest tenth, so 1999 m reads "2.0km".
        std::snprintf(ascii, sizeof(ascii), "%.1fkm", static_cast<double>(kilometres));
    }
    AsciiToUnits(ascii, text, units);
}
