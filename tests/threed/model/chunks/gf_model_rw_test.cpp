/*
 * Checks how CGFModelRW stores colours, vectors, matrices and lights, by comparing written bytes
 * with bytes spelled out by hand and reading them back. Colours exist in two forms: one byte per
 * channel, which rounds and wraps, and raw floats, which keep values such as -2. The readers
 * differ in how they take bad input: the byte colour readers report success on a short stream,
 * while the block readers for lights and matrices fail and leave the target alone. The light test
 * also puts its record inside a chunk, so header length and record size must agree.
 */
#include "threed/model/chunks/gf_model_rw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "tests/fixtures/chunk_writer.h"
#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/chunks/gf_chunk_ids.h"

namespace {

using fixtures::ByteStream;
using fixtures::LeFloat;
using fixtures::LeU16;
using fixtures::LeU32;

// Builds the string from a range, so zero bytes are kept and count towards its size.
std::string Bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

// Each channel is floor(value * 255 + 0.5) cut to eight bits, with no clamping. So 0.25 gives
// 64.25 and then 64, 0.002 gives 1.01 and then 1, and 2.0 gives 510, which is 0x1fe and keeps
// 0xfe, 254. NaN, infinity and values far out of range come out as 0.
TEST(ModelRWTest, ColourBytesAreRoundedValuesKeepingTheLowEightBits) {
    struct Case {
        float value;
        unsigned char byte;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, 0},   {1.0f, 255},  {0.5f, 128},  // 127.5 + 0.5 floored
        {0.25f, 64}, {0.002f, 1},  {1.5f, 127},  // 383 keeps 0x7f
        {2.0f, 254}, {-0.5f, 129},               // -127 keeps 0x81
        {nan, 0},    {1e30f, 0},   {std::numeric_limits<float>::infinity(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ByteStream stream;
        // The value sits in red and alpha to show that alpha is converted like a colour; the fixed
        // 0 and 1 between them reveal swapped channels.
        const _SGFRgba color{c.value, 0.0f, 1.0f, c.value};
        ASSERT_EQ(CGFModelRW::WriteColorA(&color, stream.get()), 1);
        EXPECT_EQ(stream.Bytes(), Bytes({c.byte, 0, 255, c.byte}));
    }
}

TEST(ModelRWTest, WriteColorWritesThreeBytes) {
    ByteStream stream;
    const _SGFRgb color{0.5f, 1.0f, 0.0f};
    ASSERT_EQ(CGFModelRW::WriteColor(&color, stream.get()), 1);
    // The zero for blue is appended separately, because a string literal converted to std::string
    // stops at its first zero byte.
    EXPECT_EQ(stream.Bytes(), "\x80\xff" + std::string(1, '\0'));
}

TEST(ModelRWTest, ReadColorDividesEachByteBy255) {
    // The fourth byte must stay unread: a three-channel colour moves the stream by 3.
    ByteStream stream(Bytes({0, 128, 255, 7}));
    _SGFRgb color{};
    ASSERT_EQ(CGFModelRW::ReadColor(&color, stream.get()), 1);
    EXPECT_EQ(color.r, 0.0f);
    EXPECT_FLOAT_EQ(color.g, static_cast<float>(128.0 / 255.0));
    EXPECT_EQ(color.b, 1.0f);
    EXPECT_EQ(std::ftell(stream.get()), 3);
}

TEST(ModelRWTest, ReadColorAIgnoresTheStoredAlpha) {
    // The stored alpha is 0, yet the colour comes out opaque. The byte is still consumed, so the
    // position ends at 4 and the 99 is left for whatever follows.
    ByteStream stream(Bytes({10, 20, 30, 0, 99}));
    _SGFRgba color{};
    ASSERT_EQ(CGFModelRW::ReadColorA(&color, stream.get()), 1);
    EXPECT_FLOAT_EQ(color.r, static_cast<float>(10.0 / 255.0));
    EXPECT_FLOAT_EQ(color.g, static_cast<float>(20.0 / 255.0));
    EXPECT_FLOAT_EQ(color.b, static_cast<float>(30.0 / 255.0));
    EXPECT_EQ(color.a, 1.0f);
    EXPECT_EQ(std::ftell(stream.get()), 4);
}

// With two of four bytes present the call still returns 1, so a caller cannot detect a cut file
// from the result. The bytes that exist are used, 102 / 255 = 0.4, and missing blue reads as 0.
TEST(ModelRWTest, ColourReadersSucceedOnAShortStream) {
    ByteStream stream(Bytes({51, 102}));
    _SGFRgba color{};
    EXPECT_EQ(CGFModelRW::ReadColorA(&color, stream.get()), 1);
    EXPECT_FLOAT_EQ(color.g, 0.4f);
    EXPECT_EQ(color.b, 0.0f);
    EXPECT_EQ(color.a, 1.0f);
}

// 1, -2 and 0.5 as little-endian IEEE singles.
const std::string kOneMinusTwoHalf = Bytes({0, 0, 0x80, 0x3f, 0, 0, 0, 0xc0, 0, 0, 0, 0x3f});

TEST(ModelRWTest, RgbAndVectorsAreThreeLittleEndianFloats) {
    ByteStream rgbStream;
    const _SGFRgb rgb{1.0f, -2.0f, 0.5f};
    ASSERT_EQ(CGFModelRW::WriteRgb(&rgb, rgbStream.get()), 1);
    EXPECT_EQ(rgbStream.Bytes(), kOneMinusTwoHalf);
    ByteStream vectorStream;
    const float v[3] = {1.0f, -2.0f, 0.5f};
    ASSERT_EQ(CGFModelRW::WriteVector(v, vectorStream.get()), 1);
    EXPECT_EQ(vectorStream.Bytes(), kOneMinusTwoHalf);

    // Two copies back to back: the vector comes out right only if ReadRgb consumed exactly 12
    // bytes.
    ByteStream readStream(kOneMinusTwoHalf + kOneMinusTwoHalf);
    _SGFRgb rgbRead{};
    float vRead[3] = {};
    ASSERT_EQ(CGFModelRW::ReadRgb(&rgbRead, readStream.get()), 1);
    ASSERT_EQ(CGFModelRW::ReadVector(vRead, readStream.get()), 1);
    EXPECT_EQ(rgbRead.r, 1.0f);
    EXPECT_EQ(rgbRead.g, -2.0f);
    EXPECT_EQ(rgbRead.b, 0.5f);
    EXPECT_EQ(vRead[0], 1.0f);
    EXPECT_EQ(vRead[1], -2.0f);
    EXPECT_EQ(vRead[2], 0.5f);
}

TEST(ModelRWTest, FloatReadersFailOnAStreamError) {
    // The device is opened for writing only, so each read fails with a stream error and not with a
    // plain end of file.
    FILE* writeOnly = std::fopen("/dev/null", "w");
    ASSERT_NE(writeOnly, nullptr);
    _SGFRgb rgb{};
    float v[3] = {};
    EXPECT_EQ(CGFModelRW::ReadRgb(&rgb, writeOnly), 0);
    EXPECT_EQ(CGFModelRW::ReadVector(v, writeOnly), 0);
    std::fclose(writeOnly);
}

TEST(ModelRWTest, MatricesAreSixteenFloatsRowAfterRow) {
    float m[4][4];
    std::string expected;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Row and column are both visible in the value, so a transposed matrix would differ.
            // The quarter is exact in binary, which allows the comparison with EXPECT_EQ after the
            // round trip.
            m[r][c] = static_cast<float>(10 * r + c) + 0.25f;
            expected += LeFloat(m[r][c]);
        }
    }
    ByteStream stream;
    ASSERT_EQ(CGFModelRW::WriteMatrix(m, stream.get()), 1);
    const std::string written = stream.Bytes();
    EXPECT_EQ(written, expected);
    // m[0][1] = 1.25 and m[1][0] = 10.25, by hand.
    EXPECT_EQ(written.substr(4, 4), Bytes({0, 0, 0xa0, 0x3f}));
    // Offset 16 is the fifth float, the start of the second row.
    EXPECT_EQ(written.substr(16, 4), Bytes({0, 0, 0x24, 0x41}));

    // Besides going back to the start, a stream needs a repositioning call between writing and
    // reading.
    std::rewind(stream.get());
    float read[4][4] = {};
    ASSERT_EQ(CGFModelRW::ReadMatrix(read, stream.get()), 1);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(read[r][c], m[r][c]);
        }
    }
}

SGFLight SampleLight() {
    SGFLight light;
    // Four different bytes make the byte order visible: the file must hold 4, 3, 2, 1.
    light.m_dwType = 0x01020304;
    light.m_Diffuse = {0.1f, 0.2f, 0.3f, 0.4f};
    light.m_Specular = {0.5f, 0.6f, 0.7f, 0.8f};
    light.m_Ambient = {0.9f, 1.0f, 1.1f, 1.2f};
    light.m_vPosition[0] = 10.0f;
    light.m_vPosition[1] = -20.0f;
    light.m_vPosition[2] = 30.0f;
    light.m_vDirection[0] = 0.0f;
    light.m_vDirection[1] = -1.0f;
    light.m_vDirection[2] = 0.5f;
    light.m_fRange = 1000.0f;
    light.m_fFalloff = 1.5f;
    light.m_fAttenuation0 = 1.0f;
    light.m_fAttenuation1 = 0.01f;
    light.m_fAttenuation2 = 0.001f;
    light.m_fTheta = 0.3f;
    light.m_fPhi = 0.6f;
    return light;
}

// The 26 words in field order, spelled out.
std::string LightWords(const SGFLight& l) {
    std::string words = LeU32(l.m_dwType);
    // Specular comes before ambient in the file; one type word, 3 * 4 colour floats and the 13
    // floats below add up to 26 words.
    for (const _SGFRgba& c : {l.m_Diffuse, l.m_Specular, l.m_Ambient}) {
        words += LeFloat(c.r) + LeFloat(c.g) + LeFloat(c.b) + LeFloat(c.a);
    }
    for (float f : {l.m_vPosition[0], l.m_vPosition[1], l.m_vPosition[2], l.m_vDirection[0],
                    l.m_vDirection[1], l.m_vDirection[2], l.m_fRange, l.m_fFalloff, l.m_fAttenuation0,
                    l.m_fAttenuation1, l.m_fAttenuation2, l.m_fTheta, l.m_fPhi}) {
        words += LeFloat(f);
    }
    return words;
}

TEST(ModelRWTest, LightRecordChunkRoundTripsAs104BytesInFieldOrder) {
    const SGFLight light = SampleLight();
    ByteStream stream;
    // The record has a fixed size, so the full length 6 + 26 * 4 = 110 is known before anything is
    // written.
    const _SGFChunk chunk{GF_CHUNK_LIGHT_RECORD, 110, 0, 0, 0};
    ASSERT_EQ(CGFChunk::Write(&chunk, stream.get()), 1);
    ASSERT_EQ(CGFModelRW::WriteLight(&light, stream.get()), 1);
    const std::string written = stream.Bytes();
    EXPECT_EQ(written, LeU16(GF_CHUNK_LIGHT_RECORD) + LeU32(110) + LightWords(light));
    EXPECT_EQ(written.substr(6, 4), Bytes({4, 3, 2, 1}));

    std::rewind(stream.get());
    _SGFChunk read;
    ASSERT_EQ(CGFChunk::ReadStart(&read, GF_CHUNK_LIGHT_RECORD, stream.get()), 1);
    SGFLight back{};
    ASSERT_EQ(CGFModelRW::ReadLight(&back, stream.get()), 1);
    // Comparing the encoded words checks every field bit for bit without depending on padding
    // inside the struct.
    EXPECT_EQ(LightWords(back), LightWords(light));
    EXPECT_EQ(CGFChunk::ReadEnd(&read, stream.get()), 1);
}

// A block is taken whole or not at all. The light stream is one byte short of 104, the matrix
// stream one short of 64.
TEST(ModelRWTest, BlockReadersLeaveTheRecordUntouchedWhenTheBlockIsShort) {
    const SGFLight light = SampleLight();
    ByteStream lightStream(LightWords(light).substr(0, 103));
    SGFLight back = light;
    // Differs from the 0.6 in the stream, so even a partial copy into this last field would show.
    back.m_fPhi = 7.0f;
    EXPECT_EQ(CGFModelRW::ReadLight(&back, lightStream.get()), 0);
    EXPECT_EQ(back.m_dwType, light.m_dwType);
    EXPECT_EQ(back.m_fPhi, 7.0f);

    ByteStream matrixStream(std::string(63, '\x11'));
    // Starts as zeros while the stream is full of 0x11 bytes, so any copied float would no longer
    // be 0.
    float m[4][4] = {};
    EXPECT_EQ(CGFModelRW::ReadMatrix(m, matrixStream.get()), 0);
    EXPECT_EQ(m[0][0], 0.0f);
}

}  // namespace
