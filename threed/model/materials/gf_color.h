#pragma once
// Colours of the model engine in memory: floats in 0..1 (on file either bytes or floats, see
// CGFModelRW).

struct _SGFRgb {
    float r;
    float g;
    float b;
};

struct _SGFRgba {
    float r;
    float g;
    float b;
    float a;
};

static_assert(sizeof(_SGFRgb) == 12 && sizeof(_SGFRgba) == 16, "colours are packed floats");
