/*
 * Widens bytes without sign extension and cuts long text; null ascii yields an empty string.
 */
#include "screens/ascii_units.h"

void AsciiToUnits(const char* ascii, unsigned short* text, int units) {
    if (!text || units < 1) {
        return;
    }
    int i = 0;
    for (; ascii && ascii[i] && i + 1 < units; ++i) {
        text[i] = static_cast<unsigned char>(ascii[i]);
    }
    text[i] = 0;
}
