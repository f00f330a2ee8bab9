#include "platform/imagekit/cmyk_rows.h"

namespace {

// What an ink leaves of white: the stored value when inverted, else its complement.
unsigned WhiteLeft(uint8_t stored, bool inverted) {
    return inverted ? stored : 255u - stored;
}

// a × b / 255, rounded to the nearest.
uint8_t Scale(unsigned a, unsigned b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

void CmykRowToBgr(const uint8_t* cmyk, int width, bool inverted, uint8_t* bgr) {
    for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const unsigned black = WhiteLeft(cmyk[3], inverted);
        bgr[0] = Scale(WhiteLeft(cmyk[2], inverted), black);
        bgr[1] = Scale(WhiteLeft(cmyk[1], inverted), black);
        bgr[2] = Scale(WhiteLeft(cmyk[0], inverted), black);
    }
}
