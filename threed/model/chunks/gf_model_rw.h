#pragma once
// The encodings that chunk payloads of the model engine share, on stdio streams, little-endian.
//
// Colours as bytes (ReadColor/WriteColor: red, green, blue; ReadColorA/WriteColorA: and alpha): a
// byte reads as byte / 255 in single precision; a value writes as floor(value x 255 + 0.5) in
// double precision, keeping the low 8 bits. ReadColorA reads the alpha byte but ignores it: alpha
// is always 1 after reading. The colour readers always return 1 (a short stream reads zeros).
//
// Floats: ReadRgb/WriteRgb (red, green, blue), ReadVector/WriteVector (x, y, z); the readers
// return 0 when the stream's error flag is set. Matrices (16 floats, row after row) and light
// records (26 words in field order) move as one block of 64 and 104 bytes; their readers return 0
// and leave the output untouched when the block is not there whole.
//
// Writers return 1 when everything was written.
#include <cstdio>

#include "threed/model/materials/gf_color.h"
#include "threed/model/nodes/gf_light.h"

class CGFModelRW final {
public:
    virtual ~CGFModelRW() = default;

    static int ReadColor(_SGFRgb* color, FILE* s);
    static int WriteColor(const _SGFRgb* color, FILE* s);
    static int ReadColorA(_SGFRgba* color, FILE* s);
    static int WriteColorA(const _SGFRgba* color, FILE* s);

    static int ReadRgb(_SGFRgb* color, FILE* s);
    static int WriteRgb(const _SGFRgb* color, FILE* s);
    static int ReadVector(float* v, FILE* s);
    static int WriteVector(const float* v, FILE* s);

    static int ReadMatrix(float (*m)[4], FILE* s);
    static int WriteMatrix(const float (*m)[4], FILE* s);
    static int ReadLight(SGFLight* light, FILE* s);
    static int WriteLight(const SGFLight* light, FILE* s);
};
