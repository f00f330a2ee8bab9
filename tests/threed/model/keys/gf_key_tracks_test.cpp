// Key tracks: ordered insertion, track payloads read and written, the image-list texture table and
// the key factories. Payloads are built byte by byte from the format, independent of the writers.
#include "threed/model/keys/gf_key_tracks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "threed/gf_key_compare.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/nodes/gf_node_data_base.h"

namespace {

using fixtures::BuildChunk;
using fixtures::ByteStream;
using fixtures::ChunkNode;
using fixtures::LeFloat;
using fixtures::LeU16;
using fixtures::LeU32;

// (time, value) of every key in order.
std::vector<std::pair<uint32_t, float>> Keys(const _SGFVisibleTrack& track) {
    std::vector<std::pair<uint32_t, float>> keys;
    for (const _SGFVisibleKey* key = track.m_pKeys; key != nullptr; key = key->m_pNext) {
        keys.emplace_back(key->m_dwTime, key->m_Value);
    }
    return keys;
}

// The count is a separate argument, so a test can state one that disagrees with the keys that
// follow. A negative count is stored as its two's complement bits: -3 becomes 0xFFFFFFFD.
std::string VisiblePayload(int32_t count, const std::vector<std::pair<uint32_t, float>>& keys) {
    std::string bytes = LeU32(static_cast<uint32_t>(count));
    for (const auto& key : keys) {
        bytes += LeU32(key.first) + LeFloat(key.second);
    }
    return bytes;
}

// Reads a payload with the reader; the result and how many bytes it consumed.
template <typename Track, typename Reader>
std::pair<int, long> ReadPayload(Track* track, const std::string& payload, Reader reader) {
    // The reader gets the payload size as its limit next to the stream. The stream starts at
    // offset 0, so the position after the call is the number of bytes consumed.
    ByteStream stream(payload);
    const int result = reader(track, stream.get(), static_cast<unsigned int>(payload.size()));
    return {result, std::ftell(stream.get())};
}

// The write result is checked here, so callers just compare bytes. It uses EXPECT_EQ because
// gtest's ASSERT macros return without a value and can't be used in a function that returns a
// string.
template <typename Track, typename Writer>
std::string WritePayload(const Track* track, Writer writer) {
    ByteStream stream;
    EXPECT_EQ(writer(track, stream.get()), 1);
    return stream.Bytes();
}

// The values number the insertions, so the expected lists show which of two keys with equal time
// survived: after {4, 2} and then {4, 7}, time 4 holds 7 and the list has not grown.
TEST(GFKeyTrackTest, OrderedInsertionKeepsTimesAscendingAndLetsTheLaterEqualKeyWin) {
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, float>> inserted;
        std::vector<std::pair<uint32_t, float>> expected;
    };
    // The cases cover the places a new key can land: at the end, before the first, between two,
    // and on an equal time in the middle or at the head. In the last one 0x80000000 would be
    // negative as a signed number and would sort before 1.
    const Case cases[] = {
        {"ascending", {{1, 1}, {2, 2}, {3, 3}}, {{1, 1}, {2, 2}, {3, 3}}},
        {"below the first becomes first", {{5, 1}, {9, 2}, {2, 3}}, {{2, 3}, {5, 1}, {9, 2}}},
        {"between two keys", {{1, 1}, {9, 2}, {4, 3}}, {{1, 1}, {4, 3}, {9, 2}}},
        {"equal time in the middle", {{1, 1}, {4, 2}, {9, 3}, {4, 7}}, {{1, 1}, {4, 7}, {9, 3}}},
        {"equal time of the first", {{1, 1}, {4, 2}, {1, 8}}, {{1, 8}, {4, 2}}},
        {"times compare unsigned", {{0x80000000u, 1}, {1, 2}}, {{1, 2}, {0x80000000u, 1}}},
    };
    for (const Case& c : cases) {
        _SGFVisibleTrack track;
        for (const auto& key : c.inserted) {
            // Insertion reports 1 also when the key takes the place of one with the same time, so
            // the result can't be used to tell an added key from a replaced one.
            EXPECT_EQ(CGFNodeDataBase::InsertVisibleKey(
                          &track, CGFNodeDataBase::CreateVisibleKey(key.first, key.second)),
                      1);
        }
        EXPECT_EQ(Keys(track), c.expected) << c.name;
    }
}

// Each payload goes in unsorted and comes out sorted: the reader merges keys by time, and the
// writer then walks the list as it stands.
TEST(GFKeyTrackTest, PayloadKeysMergeByTimeAndWriteBackAscending) {
    struct Case {
        const char* name;
        int32_t count;
        std::vector<std::pair<uint32_t, float>> stored;
        std::vector<std::pair<uint32_t, float>> expected;
    };
    // A count of -3 is read like 0: it succeeds, makes no keys and consumes just the four count
    // bytes. In the last case four stored keys become three, because the second key at time 10
    // replaces the first one's value 1 with 5.
    const Case cases[] = {
        {"no keys", 0, {}, {}},
        {"negative count", -3, {}, {}},
        {"out of order", 3, {{30, 3}, {10, 1}, {20, 2}}, {{10, 1}, {20, 2}, {30, 3}}},
        {"equal times keep the later", 4, {{10, 1}, {20, 2}, {10, 5}, {30, 3}}, {{10, 5}, {20, 2}, {30, 3}}},
    };
    for (const Case& c : cases) {
        _SGFVisibleTrack track;
        const std::string payload = VisiblePayload(c.count, c.stored);
        const auto [result, consumed] = ReadPayload(&track, payload, CGFNodeDataBase::ReadVisibleTrack);
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(consumed, static_cast<long>(payload.size())) << c.name;
        EXPECT_EQ(Keys(track), c.expected) << c.name;
        // The count written is that of the keys still in the list, not the one read. The last case
        // reads a count of 4 and writes 3, and the negative count is written back as 0.
        EXPECT_EQ(WritePayload(&track, CGFNodeDataBase::WriteVisibleTrack),
                  VisiblePayload(static_cast<int32_t>(c.expected.size()), c.expected))
            << c.name;
    }
}

// Reading adds to a track instead of clearing it first. The stored key at 20 replaces the value 9
// with 2, the one at 10 goes in front, and the key at 15 stays untouched between them.
TEST(GFKeyTrackTest, KeysReadMergeWithTheKeysAlreadyInTheTrack) {
    _SGFVisibleTrack track;
    CGFNodeDataBase::InsertVisibleKey(&track, CGFNodeDataBase::CreateVisibleKey(15, 9));
    CGFNodeDataBase::InsertVisibleKey(&track, CGFNodeDataBase::CreateVisibleKey(20, 9));
    ReadPayload(&track, VisiblePayload(2, {{20, 2}, {10, 1}}), CGFNodeDataBase::ReadVisibleTrack);
    EXPECT_EQ(Keys(track), (std::vector<std::pair<uint32_t, float>>{{10, 1}, {15, 9}, {20, 2}}));
}

// A key takes 8 bytes, so a count has to be checked against the bytes left before keys are made
// from it. Three keys need 24 bytes where the second case holds 16. The count 0x7FFFFFFF times 8
// does not fit in 32 bits, so such a check must not be done as a plain 32-bit product.
TEST(GFKeyTrackTest, CountsBeyondThePayloadAreRefusedBeforeAnyKeyIsMade) {
    struct Case {
        const char* name;
        std::string payload;
    };
    const Case cases[] = {
        {"huge count", VisiblePayload(0x7FFFFFFF, {{1, 1}})},
        {"one key too many", VisiblePayload(3, {{1, 1}, {2, 2}})},
        {"key cut short", VisiblePayload(1, {}) + LeU32(1) + "\x01\x02"},
        {"count cut short", "\x01\x00"},
    };
    for (const Case& c : cases) {
        _SGFVisibleTrack track;
        EXPECT_EQ(ReadPayload(&track, c.payload, CGFNodeDataBase::ReadVisibleTrack).first, 0) << c.name;
        // The first two cases hold whole keys ahead of the shortage, and still nothing may be left
        // in the track after a refusal.
        EXPECT_EQ(track.m_pKeys, nullptr) << c.name;
    }
}

// Track payloads sit inside larger files, so running out of stream can't serve as the limit.
TEST(GFKeyTrackTest, ThePayloadEndBoundsTheKeysEvenWhenTheStreamGoesOn) {
    _SGFVisibleTrack track;
    // The payload is 12 bytes, a count of 2 and one key, while the stream is 20 bytes and holds a
    // complete second key. The read can fail here only through the size argument.
    const std::string payload = VisiblePayload(2, {{1, 1}});
    ByteStream stream(payload + LeU32(2) + LeFloat(2));
    EXPECT_EQ(
        CGFNodeDataBase::ReadVisibleTrack(&track, stream.get(), static_cast<unsigned int>(payload.size())),
        0);
}

TEST(GFKeyTrackTest, EveryFixedKindRoundTripsByteForByte) {
    // Per kind: one payload of two keys in ascending time, as the format lays them out.
    std::string light;
    // Word i is the byte i repeated four times, from 0x00000000 to 0x19191919, so each of the 26
    // words is different and a field that is skipped or swapped changes the bytes written back.
    for (int i = 0; i < 26; ++i) {
        light += LeU32(0x01010101u * static_cast<uint32_t>(i));
    }
    std::string camera;
    // The low digits number the 13 words, so two camera fields exchanged between reader and writer
    // would show.
    for (int i = 0; i < 13; ++i) {
        camera += LeU32(0xA0000000u + static_cast<uint32_t>(i));
    }
    std::string matrix;
    // Steps of 0.5 are exact in a float, and the 16 different values reveal a transposed matrix.
    for (int i = 0; i < 16; ++i) {
        matrix += LeFloat(static_cast<float>(i) * 0.5f);
    }
    const std::string three = LeFloat(1.5f) + LeFloat(-2) + LeFloat(3);
    // Seven floats make up one value of this kind: two groups of three and a single one.
    const std::string seven = three + three + LeFloat(7);
    const std::string word = LeU32(0xDEADBEEF);
    // The second time is the largest unsigned value. Compared as signed it would be -1 and sort
    // before 5, and the payload would come back with its two keys exchanged.
    const auto twoKeys = [](const std::string& value) {
        return LeU32(2) + LeU32(5) + value + LeU32(0xFFFFFFFF) + value;
    };
    // The track is taken by value, so each call reads into a fresh, empty one and no keys carry
    // over from the kind before.
    const auto roundTrip = [&](auto track, auto reader, auto writer, const std::string& value) {
        const std::string payload = twoKeys(value);
        EXPECT_EQ(ReadPayload(&track, payload, reader).first, 1);
        EXPECT_EQ(WritePayload(&track, writer), payload);
    };
    roundTrip(_SGFMatrixTrack(), CGFNodeDataBase::ReadMatTrack, CGFNodeDataBase::WriteMatTrack, matrix);
    roundTrip(_SGFPositionTrack(), CGFNodeDataBase::ReadPosTrack, CGFNodeDataBase::WritePosTrack, three);
    roundTrip(_SGFRotateTrack(), CGFNodeDataBase::ReadRotTrack, CGFNodeDataBase::WriteRotTrack,
              three + LeFloat(4));
    roundTrip(_SGFScaleTrack(), CGFNodeDataBase::ReadSclTrack, CGFNodeDataBase::WriteSclTrack, three);
    roundTrip(_SGFLightTrack(), CGFNodeDataBase::ReadLightTrack, CGFNodeDataBase::WriteLightTrack, light);
    roundTrip(_SGFCameraTrack(), CGFNodeDataBase::ReadCameraTrack, CGFNodeDataBase::WriteCameraTrack, camera);
    roundTrip(_SGFUVAniTexTrack(), CGFNodeDataBase::ReadUVAniTexTrack, CGFNodeDataBase::WriteUVAniTexTrack,
              seven);
    roundTrip(_SGFTextureFactorTrack(), CGFNodeDataBase::ReadTextureFactorTrack,
              CGFNodeDataBase::WriteTextureFactorTrack, word);
    // A colour whose alpha byte is 255 comes back as it was stored.
    roundTrip(_SGFColorTrack(), CGFNodeDataBase::ReadAmbientTrack, CGFNodeDataBase::WriteAmbientTrack,
              std::string("\x10\x80\xFF\xFF", 4));
}

// The four stored bytes are red, green, blue and alpha. The alpha byte is 0x80 here, but the key
// gets an alpha of 1. Writing such a key back therefore can't restore the stored byte, which is
// why the round trip above uses 255.
TEST(GFKeyTrackTest, ColourKeysLoseTheirStoredAlpha) {
    _SGFColorTrack track;
    // The explicit length 4 is needed because the second byte is zero; built from the bare
    // literal, the string would end after the first byte.
    ReadPayload(&track, LeU32(1) + LeU32(3) + std::string("\xFF\x00\x33\x80", 4),
                CGFNodeDataBase::ReadAmbientTrack);
    ASSERT_NE(track.m_pKeys, nullptr);
    EXPECT_FLOAT_EQ(track.m_pKeys->m_Value.r, 1.0f);
    // 0x33 is 51, and 51 / 255 gives 0.2. The division is done in double and narrowed afterwards.
    EXPECT_FLOAT_EQ(track.m_pKeys->m_Value.b, static_cast<float>(0x33 / 255.0));
    EXPECT_EQ(track.m_pKeys->m_Value.a, 1.0f);
}

// An empty track is still a valid payload of four bytes, for kinds with plain values and for those
// whose keys hold a pointer alike.
TEST(GFKeyTrackTest, EmptyTrackWritesACountOfZeroOnly) {
    const _SGFPixelShaderTrack pixel;
    const _SGFScaleTrack scale;
    EXPECT_EQ(WritePayload(&pixel, CGFNodeDataBase::WritePixelShaderTrack), LeU32(0));
    EXPECT_EQ(WritePayload(&scale, CGFNodeDataBase::WriteSclTrack), LeU32(0));
}

// A record is a 32-bit value, a 16-bit register count and four floats per register. Eight floats
// give a count of 2; the number of floats must be a multiple of four, since the division drops a
// remainder.
std::string PixelShaderRecord(uint32_t value, const std::vector<float>& registers) {
    std::string bytes = LeU32(value) + LeU16(static_cast<uint16_t>(registers.size() / 4));
    for (float f : registers) {
        bytes += LeFloat(f);
    }
    return bytes;
}

// The first key has time 1 and flag 0, and the next key follows directly. The second has time 2
// and flag 1, so a record with two registers comes after it.
TEST(GFKeyTrackTest, PixelShaderKeysHoldARecordOnlyBehindANonZeroFlag) {
    const std::string payload = LeU32(2) + LeU32(1) + LeU16(0) + LeU32(2) + LeU16(1) +
                                PixelShaderRecord(0xCAFE, {1, 2, 3, 4, 5, 6, 7, 8});
    _SGFPixelShaderTrack track;
    ASSERT_EQ(ReadPayload(&track, payload, CGFNodeDataBase::ReadPixelShaderTrack).first, 1);
    ASSERT_NE(track.m_pKeys, nullptr);
    // A flag of 0 leaves the value pointer null, so code that walks these keys must test it before
    // use. The writer turns the null back into a flag of 0, as the comparison at the end shows.
    EXPECT_EQ(track.m_pKeys->m_Value, nullptr);
    const _SGFPixelShader* shader = track.m_pKeys->m_pNext->m_Value;
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->m_dwValue, 0xCAFEu);
    ASSERT_EQ(shader->m_nRegisterCount, 2);
    // Register 1, component 3 is the eighth float, the last one of the record.
    EXPECT_EQ(shader->m_pRegisters[1][3], 8.0f);
    EXPECT_EQ(WritePayload(&track, CGFNodeDataBase::WritePixelShaderTrack), payload);
}

// A count of 0xFFFF registers asks for 1048560 bytes where 4 are left. The key's time and flag
// were readable, yet no key stays in the track.
TEST(GFKeyTrackTest, PixelShaderRegisterCountsBeyondThePayloadAreRefused) {
    _SGFPixelShaderTrack track;
    const std::string payload = LeU32(1) + LeU32(1) + LeU16(1) + LeU32(7) + LeU16(0xFFFF) + LeFloat(1);
    EXPECT_EQ(ReadPayload(&track, payload, CGFNodeDataBase::ReadPixelShaderTrack).first, 0);
    EXPECT_EQ(track.m_pKeys, nullptr);
}

// An empty name leaves its chunk out altogether. With the default id 0xFFFF a key is matched to
// the table by its names; any other id stands for a table entry already chosen.
std::string TextureChunk(const std::string& name, const std::string& name2, uint16_t id = 0xFFFF) {
    ChunkNode chunk{GF_CHUNK_TEXTURE_FILE, "", {}, true, {}};
    chunk.children.push_back({GF_CHUNK_TEXTURE_ID, LeU16(id), {}, false, {}});
    if (!name.empty()) {
        chunk.children.push_back({GF_CHUNK_TEXTURE_FILE_NAME, name + '\0', {}, false, {}});
    }
    if (!name2.empty()) {
        chunk.children.push_back({GF_CHUNK_TEXTURE_SECOND_NAME, name2 + '\0', {}, false, {}});
    }
    return BuildChunk(chunk);
}

// The payload starts with a 16-bit table count of 0, so the table is built from the keys. The key
// at time 30 is read first and creates the entry, which is why the spelling "Sky.BMP" survives
// although that key ends up last in the list.
TEST(GFKeyTrackTest, ImageListKeysNamingOneTextureShareOneTableEntry) {
    const std::string payload = LeU16(0) + LeU32(3) + LeU32(30) + TextureChunk("Sky.BMP", "mask.bmp") +
                                LeU32(10) + TextureChunk("sky.bmp", "mask.bmp") + LeU32(20) +
                                TextureChunk("SKY.bmp", "mask.bmp");
    _SGFIFLAniTexTrack track;
    ASSERT_EQ(ReadPayload(&track, payload, CGFNodeDataBase::ReadIFLAniTexTrack).first, 1);
    ASSERT_EQ(track.m_nTextureCount, 1);
    EXPECT_STREQ(track.m_ppTextures[0]->m_szFileName, "Sky.BMP");
    EXPECT_EQ(track.m_ppTextures[0]->m_wID, 0);
    std::vector<uint32_t> times;
    for (const _SGFIFLAniTexKey* key = track.m_pKeys; key != nullptr; key = key->m_pNext) {
        times.push_back(key->m_dwTime);
        // Once a key refers to the table its own names are cleared, so the name has to be looked
        // up through the id.
        EXPECT_EQ(key->m_Value.m_wID, 0);
        EXPECT_STREQ(key->m_Value.m_szFileName, "");
    }
    EXPECT_EQ(times, (std::vector<uint32_t>{10, 20, 30}));

    // Written back: the table, then keys that carry only their texture id; that reads back the same.
    const std::string written = WritePayload(&track, CGFNodeDataBase::WriteIFLAniTexTrack);
    _SGFIFLAniTexTrack again;
    ASSERT_EQ(ReadPayload(&again, written, CGFNodeDataBase::ReadIFLAniTexTrack).first, 1);
    EXPECT_EQ(again.m_nTextureCount, 1);
    // The second write equals the first, so the form with a filled table is stable: reading it
    // neither adds entries nor renumbers them.
    EXPECT_EQ(WritePayload(&again, CGFNodeDataBase::WriteIFLAniTexTrack), written);
}

// The second key differs from the first in the case of both names. The case of the second name
// counts, so it gets a new entry with id 1. The third key differs just in its first name and
// shares id 0.
TEST(GFKeyTrackTest, ImageListInsertionMatchesTheFirstNameIgnoringCaseAndTheSecondExactly) {
    _SGFIFLAniTexTrack track;
    CGFNodeDataBase::InsertIFLAniTexKey(&track, CGFNodeDataBase::CreateIFLAniTexKey(1, "a.bmp", "m.bmp"));
    CGFNodeDataBase::InsertIFLAniTexKey(&track, CGFNodeDataBase::CreateIFLAniTexKey(2, "A.BMP", "M.bmp"));
    CGFNodeDataBase::InsertIFLAniTexKey(&track, CGFNodeDataBase::CreateIFLAniTexKey(3, "A.bmp", "m.bmp"));
    _SGFIFLAniTexKey* withId = CGFNodeDataBase::CreateIFLAniTexKey(4, "new.bmp", nullptr);
    // The table holds two entries at this point, so id 7 points past its end. Insertion takes it
    // as it is, and "new.bmp" is not added to the table.
    withId->m_Value.m_wID = 7;
    CGFNodeDataBase::InsertIFLAniTexKey(&track, withId);
    ASSERT_EQ(track.m_nTextureCount, 2);
    EXPECT_STREQ(track.m_ppTextures[1]->m_szFileName2, "M.bmp");
    std::vector<int> ids;
    for (const _SGFIFLAniTexKey* key = track.m_pKeys; key != nullptr; key = key->m_pNext) {
        ids.push_back(key->m_Value.m_wID);
    }
    // A key that came with an id keeps it, unchecked, and its names.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 0, 7}));
    EXPECT_STREQ(track.m_pKeys->m_pNext->m_pNext->m_pNext->m_Value.m_szFileName, "new.bmp");
}

// Both counted parts are covered: a table that claims 65535 textures with one chunk present, and a
// key whose chunk is larger than the bytes left.
TEST(GFKeyTrackTest, ImageListTablesBeyondThePayloadAreRefused) {
    _SGFIFLAniTexTrack track;
    EXPECT_EQ(
        ReadPayload(&track, LeU16(0xFFFF) + TextureChunk("a", ""), CGFNodeDataBase::ReadIFLAniTexTrack).first,
        0);
    // A key's texture chunk that claims more than the payload holds.
    std::string texture = TextureChunk("a", "");
    // Byte 2 is the low byte of the 32-bit chunk size that follows the 16-bit id. It goes from 28
    // to 127, more than the payload has left.
    texture[2] = '\x7F';
    EXPECT_EQ(
        ReadPayload(&track, LeU16(0) + LeU32(1) + LeU32(1) + texture, CGFNodeDataBase::ReadIFLAniTexTrack)
            .first,
        0);
    EXPECT_EQ(track.m_nTextureCount, 0);
    EXPECT_EQ(track.m_pKeys, nullptr);
}

// A key from a factory belongs to the caller until it is inserted into a track, so each one is
// deleted here.
TEST(GFKeyTrackTest, FactoriesFillEveryValue) {
    // The values follow the member order, with {} for zeroed groups. The last one, 14, lands in
    // m_fPhi, so checking that field shows that the copy reaches the end of the record.
    const SGFLight light{3, {1, 2, 3, 4}, {}, {}, {5, 6, 7}, {}, 8, 9, 10, 11, 12, 13, 14};
    _SGFLightKey* lightKey = CGFNodeDataBase::CreateLightKey(4, &light);
    EXPECT_EQ(lightKey->m_dwTime, 4u);
    EXPECT_EQ(lightKey->m_pNext, nullptr);
    EXPECT_EQ(lightKey->m_Value.m_fPhi, 14.0f);
    delete lightKey;

    float matrix[16];
    for (int i = 0; i < 16; ++i) {
        matrix[i] = static_cast<float>(i);
    }
    _SGFMatrixKey* matrixKey = CGFNodeDataBase::CreateMatKey(1, matrix);
    // The 16 floats are taken row by row: row 2, column 1 is element 2 * 4 + 1 = 9.
    EXPECT_EQ(matrixKey->m_Value[2][1], 9.0f);
    delete matrixKey;

    _SGFRotateKey* rotate = CGFNodeDataBase::CreateRotKey(1, 1, 2, 3, 4);
    EXPECT_EQ(rotate->m_Value[3], 4.0f);
    delete rotate;

    const float registers[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The last argument counts registers of four floats, not floats: 8 values are passed as 2, and
    // register 1 starts with the fifth value.
    _SGFPixelShaderKey* shader = CGFNodeDataBase::CreatePixelShaderKey(1, 0x55, registers, 2);
    EXPECT_EQ(shader->m_Value->m_dwValue, 0x55u);
    EXPECT_EQ(shader->m_Value->m_pRegisters[1][0], 5.0f);
    delete shader;

    _SGFIFLAniTexKey* image = CGFNodeDataBase::CreateIFLAniTexKey(1, "a.bmp", nullptr);
    EXPECT_EQ(image->m_Value.m_wID, kGFNoTextureID);
    EXPECT_STREQ(image->m_Value.m_szFileName, "a.bmp");
    EXPECT_STREQ(image->m_Value.m_szFileName2, "");
    delete image;
}

// The comparators return 1 for equal tracks and 0 for different ones. The two tracks are read
// separately, so they share no keys and equality must come from the values.
TEST(GFKeyTrackTest, TracksReadFromPayloadsCompareWithTheTrackComparators) {
    const std::string payload = LeU32(2) + LeU32(1) + LeFloat(1) + LeFloat(2) + LeFloat(3) + LeU32(2) +
                                LeFloat(4) + LeFloat(5) + LeFloat(6);
    _SGFPositionTrack a;
    _SGFPositionTrack b;
    ReadPayload(&a, payload, CGFNodeDataBase::ReadPosTrack);
    ReadPayload(&b, payload, CGFNodeDataBase::ReadPosTrack);
    EXPECT_EQ(GFComparePositionTrack(&a, &b), 1);
    // The change is in the last component of the last key, which a comparison reaches only if it
    // walks the whole list and the whole value.
    b.m_pKeys->m_pNext->m_Value[2] = 7;
    EXPECT_EQ(GFComparePositionTrack(&a, &b), 0);
}

// A visible key that counts its destruction.
struct CountedVisibleKey final : _SGFVisibleKey {
    explicit CountedVisibleKey(uint32_t* destroyed) : m_pDestroyed(destroyed) {}
    // The override works because the base destructor is virtual: the track deletes through a
    // _SGFVisibleKey pointer and still reaches this counter. The counter must outlive the keys.
    ~CountedVisibleKey() override { ++*m_pDestroyed; }
    uint32_t* m_pDestroyed;
};

// One nested destructor call per key would need a million stack frames at once, so the list has to
// be freed in a loop.
TEST(GFKeyTrackTest, LongKeyListsAreFreedWithoutDeepRecursion) {
    constexpr uint32_t kKeys = 1000000;
    uint32_t destroyed = 0;
    {
        // The inner scope ends the track's life before the counter is checked.
        _SGFVisibleTrack track;
        // The keys are hung on directly through a pointer to the last link, which makes each
        // append a constant step and keeps the cost of ordered insertion out of the test.
        _SGFVisibleKey** link = &track.m_pKeys;
        for (uint32_t i = 0; i < kKeys; ++i) {
            *link = new CountedVisibleKey(&destroyed);
            (*link)->m_dwTime = i;
            link = &(*link)->m_pNext;
        }
    }
    // The exact number shows that no key was left behind and none was destroyed twice.
    EXPECT_EQ(destroyed, kKeys);
}

}  // namespace
