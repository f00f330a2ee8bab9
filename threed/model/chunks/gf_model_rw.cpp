/*
 * Converts colours, vectors, matrices and lights between memory and bytes on a stdio stream. The
 * public functions are thin and pass the work to one of three helper pairs: colour bytes, single
 * floats, or blocks of 32-bit words. Colours and floats are taken from the stream one value at a
 * time, and the output is overwritten even when a read fails. Blocks go through a local buffer
 * first, which is how a short block leaves the output alone. Nothing is kept between calls except
 * what the stream itself holds.
 */
#include "threed/model/chunks/gf_model_rw.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "foundation/gf_read_write.h"

namespace {

constexpr unsigned int kMatrixWords = 16;
// Taken from the struct itself, so adding a field to SGFLight also changes the size of the stored
// light record.
constexpr unsigned int kLightWords = sizeof(SGFLight) / 4;
// Sizes the stack buffers of both block functions, which do not check their words argument; a
// larger record type must raise this first.
constexpr unsigned int kLargestBlockWords = kLightWords;

float ReadColorByte(FILE* s) {
    return static_cast<float>(CGFReadWrite::ReadByte(s)) / 255.0f;
}

// floor(value x 255 + 0.5) modulo 256. fmod keeps the low 8 bits of any finite value without an
// out-of-range conversion; what is not a number writes as 0.
unsigned char ColorByte(float value) {
    // For example 0.5 gives 128, while 1.2 gives 306 and wraps to 50.
    double wrapped = std::fmod(std::floor(static_cast<double>(value) * 255.0 + 0.5), 256.0);
    // fmod of an infinity is not a number either, so infinities also end here.
    if (std::isnan(wrapped)) {
        return 0;
    }
    // fmod keeps the sign of its first argument: -1.0 gives -255 here and becomes 1.
    if (wrapped < 0) {
        wrapped += 256.0;
    }
    return static_cast<unsigned char>(wrapped);
}

int WriteColorBytes(const float* values, unsigned int count, FILE* s) {
    int written = 1;
    for (unsigned int i = 0; i < count; ++i) {
        // A failed byte does not stop the loop; it only clears the result, and the remaining bytes
        // are still tried.
        written &= CGFReadWrite::WriteByte(ColorByte(values[i]), s);
    }
    return written;
}

int ReadFloats(float* values, unsigned int count, FILE* s) {
    for (unsigned int i = 0; i < count; ++i) {
        values[i] = CGFReadWrite::ReadFloat(s);
    }
    // Checked once after the loop, so an error flag already set before the call also gives 0.
    return CGFReadWrite::Error(s) ? 0 : 1;
}

int WriteFloats(const float* values, unsigned int count, FILE* s) {
    int written = 1;
    for (unsigned int i = 0; i < count; ++i) {
        written &= CGFReadWrite::WriteFloat(values[i], s);
    }
    return written;
}

// A record of 32-bit words (floats or integers) as one little-endian block.
int ReadWordBlock(void* record, unsigned int words, FILE* s) {
    unsigned char bytes[4 * kLargestBlockWords];
    if (!CGFReadWrite::ReadData(bytes, 4 * words, s)) {
        return 0;
    }
    uint32_t values[kLargestBlockWords];
    for (unsigned int i = 0; i < words; ++i) {
        const unsigned char* in = bytes + 4 * i;
        // Each byte is widened to unsigned before shifting, because a promoted int would overflow
        // for a top byte of 128 or more. Bytes 00 00 80 3F give 0x3F800000, which is 1.0f.
        values[i] = static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
                    static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
    }
    // Copying the bits serves float and integer fields alike, with no conversion.
    std::memcpy(record, values, 4 * words);
    return 1;
}

int WriteWordBlock(const void* record, unsigned int words, FILE* s) {
    uint32_t values[kLargestBlockWords];
    std::memcpy(values, record, 4 * words);
    unsigned char bytes[4 * kLargestBlockWords];
    for (unsigned int i = 0; i < words; ++i) {
        for (unsigned int b = 0; b < 4; ++b) {
            bytes[4 * i + b] = static_cast<unsigned char>(values[i] >> (8 * b));
        }
    }
    return CGFReadWrite::WriteData(bytes, 4 * words, s);
}

}  // namespace

int CGFModelRW::ReadColor(_SGFRgb* color, FILE* s) {
    color->r = ReadColorByte(s);
    color->g = ReadColorByte(s);
    color->b = ReadColorByte(s);
    return 1;
}

int CGFModelRW::WriteColor(const _SGFRgb* color, FILE* s) {
    const float values[] = {color->r, color->g, color->b};
    return WriteColorBytes(values, 3, s);
}

int CGFModelRW::ReadColorA(_SGFRgba* color, FILE* s) {
    color->r = ReadColorByte(s);
    color->g = ReadColorByte(s);
    color->b = ReadColorByte(s);
    // The byte must still be consumed, or the next read would start one byte early.
    CGFReadWrite::ReadByte(s);
    color->a = 1.0f;
    return 1;
}

int CGFModelRW::WriteColorA(const _SGFRgba* color, FILE* s) {
    const float values[] = {color->r, color->g, color->b, color->a};
    return WriteColorBytes(values, 4, s);
}

int CGFModelRW::ReadRgb(_SGFRgb* color, FILE* s) {
    float values[3];
    const int read = ReadFloats(values, 3, s);
    *color = {values[0], values[1], values[2]};
    return read;
}

int CGFModelRW::WriteRgb(const _SGFRgb* color, FILE* s) {
    const float values[] = {color->r, color->g, color->b};
    return WriteFloats(values, 3, s);
}

int CGFModelRW::ReadVector(float* v, FILE* s) {
    return ReadFloats(v, 3, s);
}

int CGFModelRW::WriteVector(const float* v, FILE* s) {
    return WriteFloats(v, 3, s);
}

int CGFModelRW::ReadMatrix(float (*m)[4], FILE* s) {
    return ReadWordBlock(m, kMatrixWords, s);
}

int CGFModelRW::WriteMatrix(const float (*m)[4], FILE* s) {
    return WriteWordBlock(m, kMatrixWords, s);
}

int CGFModelRW::ReadLight(SGFLight* light, FILE* s) {
    return ReadWordBlock(light, kLightWords, s);
}

int CGFModelRW::WriteLight(const SGFLight* light, FILE* s) {
    return WriteWordBlock(light, kLightWords, s);
}
