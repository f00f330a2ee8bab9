#include "threed/raster_utilities.h"

int16_t g_rcValid[4] = {0, 0, 0, 0};

namespace {

int16_t Low16(int32_t v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xffffu));
}

// b | b >> 1 changes nothing once every bit below the highest is set, at the latest after eight.
constexpr int64_t kSettledAfter = 8;

}  // namespace

void SetBatchValidArea(tagRECT* r) {
    if (r == nullptr) {
        return;
    }
    g_rcValid[0] = Low16(r->left);
    g_rcValid[1] = Low16(r->top);
    g_rcValid[2] = Low16(r->right);
    g_rcValid[3] = Low16(r->bottom);
}

void FLIP_DIB_TO_BIT0_8(unsigned char* bits, int /*stride*/, int width, int height) {
    const int64_t repeats = static_cast<int64_t>(width) * height;
    if (bits == nullptr || repeats <= 0) {
        return;
    }
    for (int64_t i = 0; i < repeats && i < kSettledAfter; ++i) {
        bits[0] = static_cast<unsigned char>(bits[0] | (bits[0] >> 1));
    }
}
