// Node-data kinds and their base: views per kind, key adders, the node-data chunk read and written
// (chunks built by hand from the format), node records and node linker lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/nodes/gf_node.h"
#include "threed/model/nodes/gf_node_data_kinds.h"
#include "threed/model/nodes/gf_node_linker.h"

namespace {

using fixtures::BuildChunk;
using fixtures::ByteStream;
using fixtures::ChunkNode;
using fixtures::LeFloat;
using fixtures::LeU16;
using fixtures::LeU32;

// The payload goes in as ready-made bytes, so callers concatenate the little-endian fields
// themselves. The child list stays empty, and the last member is left at its default;
// MalformedChunksFailCleanly sets length afterwards to forge a bad header.
ChunkNode Child(uint16_t id, const std::string& fixed) {
    return ChunkNode{id, fixed, {}, false, {}};
}

// Wraps the children in an outer node-data chunk with no payload of its own, so the first child's
// header starts at byte 6 of the built chunk. Tests that call substr(6, ...) rely on this.
ChunkNode NodeData(std::vector<ChunkNode> children) {
    return ChunkNode{GF_CHUNK_NODE_DATA, "", std::move(children), true, {}};
}

// Writes into a fresh stream, so two results can be compared as whole strings. The expectation is
// non-fatal: after a failed write the caller still gets whatever bytes were produced.
std::string Written(CGFNodeDataBase& data) {
    ByteStream stream;
    EXPECT_EQ(data.WriteData(stream.get()), 1);
    return stream.Bytes();
}

// Hands back the raw result instead of checking it, because the malformed-chunk and long-name
// tests need to see 0.
int ReadInto(CGFNodeDataBase& data, const std::string& bytes) {
    ByteStream stream(bytes);
    return data.ReadData(stream.get());
}

// Which accessors answer 1, as a string of letters: P pivot, N name, I id, V visible, M matrices,
// O position, R rotation, S scale, L light, A ambient, C camera, F image list, U UV, T factor,
// X pixel shader.
std::string AnsweringViews(CGFNodeDataBase& data) {
    float values[16] = {};
    float matrix[4][4] = {};
    uint32_t word = 0;
    char name[80];
    SGFLight light{};
    _SGFRgba color{};
    SGFCamera camera{};
    SGFUVAniTex uv{};
    char file[kGFTextureNameBytes];
    char file2[kGFTextureNameBytes];
    // SetPixelShader stores a copy, so this shader stays owned here. The custom deleter releases
    // it on return with the function that pairs with New_SGFPixelShader.
    const std::unique_ptr<_SGFPixelShader, _SGFPixelShader* (*)(_SGFPixelShader*)> shader(
        New_SGFPixelShader(1), Delete_SGFPixelShader);
    // Each entry joins its calls with & and not &&, so they all run even when one answers 0, and
    // the letter appears only when they all answer 1. C++ leaves the order of the operands open,
    // so no setter may depend on its getter having filled the buffer first. X uses the setter
    // alone, since GetPixelShader hands out a copy that the caller has to delete.
    const std::vector<std::pair<char, std::function<int()>>> views = {
        {'P', [&] { return data.GetPivot(values) & data.SetPivot(values); }},
        {'N', [&] { return data.GetInstance(name, sizeof(name)) & data.SetInstance("n"); }},
        {'I', [&] { return data.GetID(&word) & data.SetID(&word); }},
        {'V', [&] { return data.GetVisible(values) & data.SetVisible(values); }},
        {'M', [&] { return data.GetWSM(matrix) & data.GetMatrix(matrix) & data.GetMRotate(matrix); }},
        {'O', [&] { return data.GetPos(values) & data.SetPos(values); }},
        {'R', [&] { return data.GetRot(values) & data.SetRot(values); }},
        {'S', [&] { return data.GetScl(values) & data.SetScl(values); }},
        {'L', [&] { return data.GetLight(&light) & data.SetLight(&light); }},
        {'A', [&] { return data.GetAmbient(&color) & data.SetAmbient(&color); }},
        {'C', [&] { return data.GetCamera(&camera) & data.SetCamera(&camera); }},
        {'F', [&] { return data.GetIFLAniTex(file, file2, sizeof(file)) & data.SetIFLAniTex("a", "b"); }},
        {'U', [&] { return data.GetUVAniTex(&uv) & data.SetUVAniTex(&uv); }},
        {'T', [&] { return data.GetTextureFactor(&word) & data.SetTextureFactor(&word); }},
        {'X', [&] { return data.SetPixelShader(shader.get()); }},
    };
    // Letters are appended in table order, so an expected string has to follow that order too: the
    // object kind gives "PNIVMORS", not an alphabetical list.
    std::string answering;
    for (const auto& view : views) {
        if (view.second()) {
            answering += view.first;
        }
    }
    return answering;
}

// Checks both directions at once: a missing letter means a view the kind should have is not
// linked, and an extra letter means it answers for data it does not hold.
TEST(GFNodeDataTest, EveryKindAnswersThroughItsOwnViewsOnly) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CGFNodeDataBase>()> make;
        const char* views;
    };
    // The second constructor argument, 1, hands the new record over to the object, so nothing here
    // deletes it. The default constructed case expects an empty string because its views are not
    // linked until LinkAddress is called.
    const Case cases[] = {
        {"object", [] { return std::make_unique<CGFObjectNodeData>(new _SGFObjectData, 1); }, "PNIVMORS"},
        {"light", [] { return std::make_unique<CGFLightNodeData>(new _SGFLightData, 1); }, "L"},
        {"ambient", [] { return std::make_unique<CGFAmbientNodeData>(new _SGFAmbientData, 1); }, "A"},
        {"camera", [] { return std::make_unique<CGFCameraNodeData>(new _SGFCameraData, 1); }, "C"},
        {"image list", [] { return std::make_unique<CGFIFLAniTexNodeData>(new _SGFIFLAniTexData, 1); }, "F"},
        {"uv", [] { return std::make_unique<CGFUVAniTexNodeData>(new _SGFUVAniTexData, 1); }, "U"},
        {"factor", [] { return std::make_unique<CGFTextureFactorNodeData>(new _SGFTextureFactorData, 1); },
         "T"},
        {"pixel shader", [] { return std::make_unique<CGFPixelShaderNodeData>(New_SGFPixelShaderData(), 1); },
         "X"},
        {"default constructed", [] { return std::make_unique<CGFObjectNodeData>(); }, ""},
    };
    // Every case gets a new object, since AnsweringViews also calls the setters and so changes the
    // record.
    for (const Case& c : cases) {
        std::unique_ptr<CGFNodeDataBase> data = c.make();
        EXPECT_EQ(AnsweringViews(*data), c.views) << c.name;
    }
}

TEST(GFNodeDataTest, AccessorsCopyTheValuesAndLeaveOutputsOfMissingViewsUntouched) {
    CGFObjectNodeData object(new _SGFObjectData, 1);
    const float pos[3] = {1, 2, 3};
    float out[3] = {9, 9, 9};
    EXPECT_EQ(object.SetPos(pos), 1);
    EXPECT_EQ(object.GetPos(out), 1);
    EXPECT_EQ(std::memcmp(out, pos, sizeof(pos)), 0);
    // A null output pointer is answered with 0 even though the view exists, so 0 does not always
    // mean that the kind lacks the value.
    EXPECT_EQ(object.GetPos(nullptr), 0);

    CGFLightNodeData light(new _SGFLightData, 1);
    // The 9s are sentinels: a light has no position view, so the call has to return 0 without
    // writing to the array.
    float untouched[3] = {9, 9, 9};
    EXPECT_EQ(light.GetPos(untouched), 0);
    EXPECT_EQ(untouched[0], 9.0f);
}

TEST(GFNodeDataTest, InstanceNamesAreCutToTheFieldAndOnlyCopiedOutWhole) {
    // The raw pointer is kept to look inside the record. It stays valid only as long as the
    // object, which owns it.
    _SGFObjectData* record = new _SGFObjectData;
    CGFObjectNodeData object(record, 1);
    // An overlong name is not an error when set: 100 characters go in, the first
    // kGFNodeDataNameChars are stored, and the call still returns 1.
    EXPECT_EQ(object.SetInstance(std::string(100, 'x').c_str()), 1);
    EXPECT_EQ(std::string(record->m_szName), std::string(kGFNodeDataNameChars, 'x'));
    char small[10] = "keep";
    // Copying out is all or nothing. Ten bytes cannot hold the stored name, so the call returns 0
    // and leaves "keep" in place instead of giving a cut name.
    EXPECT_EQ(object.GetInstance(small, sizeof(small)), 0);
    EXPECT_STREQ(small, "keep");
    // One more than the character limit is the smallest buffer that takes the longest name with
    // its terminator.
    char whole[kGFNodeDataNameChars + 1];
    EXPECT_EQ(object.GetInstance(whole, sizeof(whole)), 1);
}

TEST(GFNodeDataTest, PixelShadersAreCopiedInAndOut) {
    CGFPixelShaderNodeData data(New_SGFPixelShaderData(), 1);
    _SGFPixelShader* none = nullptr;
    // Holding no shader is a valid state: the call returns 1 with a null pointer, so callers must
    // test the pointer as well as the result.
    EXPECT_EQ(data.GetPixelShader(&none), 1);
    EXPECT_EQ(none, nullptr);
    _SGFPixelShader* shader = New_SGFPixelShader(2);
    shader->m_dwValue = 77;
    shader->m_pRegisters[1][2] = 5;
    EXPECT_EQ(data.SetPixelShader(shader), 1);
    // Changing the source after the set shows that the register values were copied too, and not
    // just the pointer to them: the object must still give 5.
    shader->m_pRegisters[1][2] = 6;
    _SGFPixelShader* copy = nullptr;
    EXPECT_EQ(data.GetPixelShader(&copy), 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_dwValue, 77u);
    EXPECT_EQ(copy->m_pRegisters[1][2], 5.0f);
    // Both the copy handed out and the original belong to the caller; the object frees only the
    // one it holds.
    Delete_SGFPixelShader(copy);
    Delete_SGFPixelShader(shader);
}

TEST(GFNodeDataTest, KeyAddersInsertInOrderOrLeaveTheKeyToTheCaller) {
    _SGFObjectData* record = new _SGFObjectData;
    CGFObjectNodeData object(record, 1);
    // The times arrive out of order and the fourth rotation value repeats the time, so the list
    // order can be read back from the values alone.
    for (uint32_t time : {20u, 30u, 10u}) {
        EXPECT_EQ(object.AddRotKey(CGFNodeDataBase::CreateRotKey(time, 0, 0, 0, static_cast<float>(time))),
                  1);
    }
    // A key at a time already present replaces the old one. After 20, 30, 10 and this second 20,
    // the list reads 10, 99, 30: still three keys, with 99 where 20 was.
    EXPECT_EQ(object.AddRotKey(CGFNodeDataBase::CreateRotKey(20, 0, 0, 0, 99)), 1);
    std::vector<float> w;
    for (const _SGFRotateKey* key = record->m_RotTrack.m_pKeys; key != nullptr; key = key->m_pNext) {
        w.push_back(key->m_Value[3]);
    }
    EXPECT_EQ(w, (std::vector<float>{10, 99, 30}));

    CGFLightNodeData light(new _SGFLightData, 1);
    _SGFRotateKey* kept = CGFNodeDataBase::CreateRotKey(1, 0, 0, 0, 1);
    // The result decides ownership. On 1 the track has taken the key; on 0, as here where a light
    // has no rotation track, the caller still owns it and must delete it.
    EXPECT_EQ(light.AddRotKey(kept), 0);
    delete kept;
}

// Reading and writing work on the record itself, while the accessors go through views. This test
// keeps the two apart: the chunk makes a round trip while GetPos still answers 0.
TEST(GFNodeDataTest, DefaultConstructedObjectsReadAndWriteBeforeTheirViewsAreLinked) {
    CGFObjectNodeData data;
    float pos[3];
    EXPECT_EQ(data.GetPos(pos), 0);
    const std::string bytes = Written(data);
    EXPECT_EQ(ReadInto(data, bytes), 1);
    // From here on the accessors reach the record. The visibility of 1 read below is the record's
    // default, carried through the write and read above.
    data.LinkAddress();
    EXPECT_EQ(data.GetPos(pos), 1);
    float visible = 0;
    EXPECT_EQ(data.GetVisible(&visible), 1);
    EXPECT_EQ(visible, 1.0f);
}

// Builds the payload of the fixed child: pivot 1, 2, 3, the visibility, then three 4x4 matrices
// filled with 0 to 47. That makes 4 + 48 = 52 floats, or 208 bytes.
std::string ObjectFixed(float visible) {
    std::string bytes = LeFloat(1) + LeFloat(2) + LeFloat(3) + LeFloat(visible);
    for (int m = 0; m < 3; ++m) {
        for (int i = 0; i < 16; ++i) {
            bytes += LeFloat(static_cast<float>(m * 16 + i));
        }
    }
    return bytes;
}

TEST(GFNodeDataTest, ObjectChunkIsLaidOutAsTheFormatSays) {
    _SGFObjectData* record = new _SGFObjectData;
    CGFObjectNodeData object(record, 1);
    std::memcpy(record->m_szName, "Box", 4);
    record->m_vPivot[0] = 1;
    record->m_vPivot[1] = 2;
    record->m_vPivot[2] = 3;
    record->m_fVisible = 0.25f;
    // Fills the matrices with the numbers ObjectFixed writes: 0 to 15, 16 to 31 and 32 to 47. As
    // no number repeats, swapped matrices or a transposed one would change the bytes.
    for (int i = 0; i < 16; ++i) {
        record->m_mWSM[i / 4][i % 4] = static_cast<float>(i);
        record->m_mMatrix[i / 4][i % 4] = static_cast<float>(16 + i);
        record->m_mMRotate[i / 4][i % 4] = static_cast<float>(32 + i);
    }
    object.AddPosKey(CGFNodeDataBase::CreatePosKey(5, 7, 8, 9));
    // Tracks without keys are still written, as a count of 0, and the children come in this set
    // order. The position track shows the key layout: count 1, time 5, then three floats.
    const std::string expected = BuildChunk(NodeData({
        Child(GF_CHUNK_NODE_DATA_FIXED, ObjectFixed(0.25f)),
        Child(GF_CHUNK_NODE_DATA_NAME, std::string("Box") + '\0'),
        Child(GF_CHUNK_TRACK_VISIBILITY, LeU32(0)),
        Child(GF_CHUNK_TRACK_MATRIX, LeU32(0)),
        Child(GF_CHUNK_TRACK_POSITION, LeU32(1) + LeU32(5) + LeFloat(7) + LeFloat(8) + LeFloat(9)),
        Child(GF_CHUNK_TRACK_ROTATION, LeU32(0)),
        Child(GF_CHUNK_TRACK_SCALE, LeU32(0)),
    }));
    EXPECT_EQ(Written(object), expected);
    // Skips the outer header of 6 bytes to look at the first child's header. A chunk's length
    // includes its own header: 6 + 208 = 214.
    EXPECT_EQ(expected.substr(6, 6), LeU16(GF_CHUNK_NODE_DATA_FIXED) + LeU32(214));
}

// An empty name does not survive a round trip: the writer puts a placeholder in the file, and the
// reader stores it like any other name. The text is compared as written, so its spelling is part
// of the output.
TEST(GFNodeDataTest, ObjectsWithoutANameAreWrittenAsUnknowName) {
    CGFObjectNodeData object(new _SGFObjectData, 1);
    _SGFObjectData* read = new _SGFObjectData;
    CGFObjectNodeData reader(read, 1);
    ASSERT_EQ(ReadInto(reader, Written(object)), 1);
    EXPECT_STREQ(read->m_szName, "Unknow Name");
}

TEST(GFNodeDataTest, ChildrenInAnyOrderAndOfOtherKindsReadTheSameValues) {
    const ChunkNode name = Child(GF_CHUNK_NODE_DATA_NAME, std::string("Tree") + '\0');
    const ChunkNode fixed = Child(GF_CHUNK_NODE_DATA_FIXED, ObjectFixed(0.5f));
    const ChunkNode track =
        Child(GF_CHUNK_TRACK_SCALE, LeU32(1) + LeU32(3) + LeFloat(2) + LeFloat(2) + LeFloat(2));
    // The third order mixes in children an object has no use for: a light record, a skipped id and
    // an unknown id with no payload. The reader must step over each by its length, or the children
    // behind it would be lost.
    const std::vector<std::vector<ChunkNode>> orders = {
        {fixed, name, track},
        {track, name, fixed},
        {Child(GF_CHUNK_LIGHT_RECORD, std::string(104, '\x01')), track,
         Child(GF_CHUNK_NODE_DATA_SKIPPED_B023, "zz"), fixed, Child(0x1234, ""), name},
    };
    for (const auto& children : orders) {
        _SGFObjectData* record = new _SGFObjectData;
        CGFObjectNodeData object(record, 1);
        ASSERT_EQ(ReadInto(object, BuildChunk(NodeData(children))), 1);
        EXPECT_STREQ(record->m_szName, "Tree");
        EXPECT_EQ(record->m_fVisible, 0.5f);
        // The last float of the fixed child, 2 * 16 + 15 = 47, so a match means the reader got
        // through all three matrices at the right offsets.
        EXPECT_EQ(record->m_mMRotate[3][3], 47.0f);
        ASSERT_NE(record->m_SclTrack.m_pKeys, nullptr);
        EXPECT_EQ(record->m_SclTrack.m_pKeys->m_dwTime, 3u);
        // Values the file does not keep stay as they were.
        EXPECT_EQ(record->m_dwID, 0xFFFFFFFFu);
    }
}

// Unlike SetInstance, which cuts a long name, the reader refuses it. 64 characters plus the
// terminator are accepted; with 65 the read returns 0 and the name field stays empty.
TEST(GFNodeDataTest, NamesOfUpTo64CharactersReadAndLongerOnesFail) {
    for (size_t length : {size_t{64}, size_t{65}}) {
        _SGFObjectData* record = new _SGFObjectData;
        CGFObjectNodeData object(record, 1);
        const std::string name(length, 'n');
        const int result =
            ReadInto(object, BuildChunk(NodeData({Child(GF_CHUNK_NODE_DATA_NAME, name + '\0')})));
        EXPECT_EQ(result, length == 64 ? 1 : 0) << length;
        EXPECT_EQ(std::string(record->m_szName), length == 64 ? name : "") << length;
    }
}

TEST(GFNodeDataTest, LightsKeepTheirGlobalFlagBehindALongerNameChild) {
    _SGFLightData* record = new _SGFLightData;
    CGFLightNodeData light(record, 1);
    std::memcpy(record->m_szName, "Sun", 4);
    // Zero is the opposite of the 1 that Init_SGFLightData sets, so the flag is tested with its
    // non-default value.
    record->m_bGlobal = 0;
    record->m_Light.m_fRange = 42;
    const std::string bytes = Written(light);
    // Name child: 6 + "Sun" + 0 + the 2-byte flag.
    EXPECT_EQ(bytes.substr(6, 12),
              LeU16(GF_CHUNK_NODE_DATA_NAME) + LeU32(12) + std::string("Sun") + '\0' + LeU16(0));
    _SGFLightData* read = new _SGFLightData;
    CGFLightNodeData reader(read, 1);
    ASSERT_EQ(ReadInto(reader, bytes), 1);
    EXPECT_EQ(read->m_bGlobal, 0);
    EXPECT_EQ(read->m_Light.m_fRange, 42.0f);
    // Writing the reader again compares everything the chunk holds, including light fields not
    // checked one by one above.
    EXPECT_EQ(Written(reader), bytes);
}

// Records of every kind with one key, written, read into a fresh record and written again.
TEST(GFNodeDataTest, EveryKindRoundTripsByteForByte) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CGFNodeDataBase>()> make;
    };
    const SGFLight light{1, {1, 0, 0, 1}, {}, {}, {1, 2, 3}, {}, 9, 0, 1, 0, 0, 0.5f, 1};
    const SGFCamera camera{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
    const _SGFRgba ambient{0.2f, 0.4f, 0.6f, 1};
    const float uv[7] = {1, 2, 3, 4, 5, 6, 7};
    const float registers[4] = {1, 2, 3, 4};
    // The lambdas capture the sample values by reference, so they may only run inside this test.
    // Objects are not in this table; their bytes are compared in
    // ObjectChunkIsLaidOutAsTheFormatSays.
    const Case cases[] = {
        {"light",
         [&] {
             auto data = std::make_unique<CGFLightNodeData>(new _SGFLightData, 1);
             data->SetLight(&light);
             data->AddLightKey(CGFNodeDataBase::CreateLightKey(3, &light));
             return data;
         }},
        {"ambient",
         [&] {
             auto data = std::make_unique<CGFAmbientNodeData>(new _SGFAmbientData, 1);
             data->SetAmbient(&ambient);
             data->AddAmbientKey(CGFNodeDataBase::CreateColorKey(3, &ambient));
             return data;
         }},
        {"camera",
         [&] {
             auto data = std::make_unique<CGFCameraNodeData>(new _SGFCameraData, 1);
             data->SetCamera(&camera);
             data->AddCameraKey(CGFNodeDataBase::CreateCameraKey(3, &camera));
             return data;
         }},
        {"image list",
         [&] {
             _SGFIFLAniTexData* record = new _SGFIFLAniTexData;
             auto data = std::make_unique<CGFIFLAniTexNodeData>(record, 1);
             data->SetIFLAniTex("base.bmp", "");
             // Inserts straight into the record's track through the static function, not through
             // the object. The record pointer is still good because data owns it and is alive.
             CGFNodeDataBase::InsertIFLAniTexKey(&record->m_IFLAniTexTrack,
                                                 CGFNodeDataBase::CreateIFLAniTexKey(3, "a.bmp", "b.bmp"));
             return data;
         }},
        {"uv",
         [&] {
             auto data = std::make_unique<CGFUVAniTexNodeData>(new _SGFUVAniTexData, 1);
             data->AddUVAniTexKey(CGFNodeDataBase::CreateUVAniTexKey(3, uv));
             return data;
         }},
        {"factor",
         [&] {
             auto data = std::make_unique<CGFTextureFactorNodeData>(new _SGFTextureFactorData, 1);
             data->AddTextureFactorKey(CGFNodeDataBase::CreateTextureFactorKey(3, 0x80FF00FF));
             return data;
         }},
        {"pixel shader",
         [&] {
             auto data = std::make_unique<CGFPixelShaderNodeData>(New_SGFPixelShaderData(), 1);
             _SGFPixelShader* shader = New_SGFPixelShader(1);
             data->SetPixelShader(shader);
             // Can be deleted at once, since SetPixelShader took a copy.
             Delete_SGFPixelShader(shader);
             data->AddPixelShaderKey(CGFNodeDataBase::CreatePixelShaderKey(3, 5, registers, 1));
             return data;
         }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CGFNodeDataBase> written = c.make();
        const std::string bytes = Written(*written);
        // The target comes from the same maker, so it already has a key at time 3. If reading
        // appended instead of replacing, the second write would have two keys and the bytes would
        // differ.
        std::unique_ptr<CGFNodeDataBase> read = c.make();
        // Reading over a record that holds the same key replaces it: the bytes stay the same.
        ASSERT_EQ(ReadInto(*read, bytes), 1) << c.name;
        EXPECT_EQ(Written(*read), bytes) << c.name;
    }
}

TEST(GFNodeDataTest, PixelShaderFlagZeroKeepsTheShaderAlreadyHeld) {
    CGFPixelShaderNodeData none(New_SGFPixelShaderData(), 1);
    const std::string bytes = Written(none);
    // The shader track starts with a 2-byte flag telling whether a shader follows, then the key
    // count. With neither shader nor keys, both are 0.
    const std::string expected =
        BuildChunk(NodeData({Child(GF_CHUNK_NODE_DATA_NAME, std::string("Unknow Name") + '\0'),
                             Child(GF_CHUNK_TRACK_PIXEL_SHADER, LeU16(0) + LeU32(0))}));
    EXPECT_EQ(bytes, expected);
    _SGFPixelShaderData* record = New_SGFPixelShaderData();
    record->m_pPixelShader = New_SGFPixelShader(3);
    _SGFPixelShader* held = record->m_pPixelShader;
    CGFPixelShaderNodeData reader(record, 1);
    ASSERT_EQ(ReadInto(reader, bytes), 1);
    // Compares pointers, not contents: flag 0 must leave the very same shader in the record,
    // neither freed nor swapped for a copy.
    EXPECT_EQ(record->m_pPixelShader, held);
}

TEST(GFNodeDataTest, MalformedChunksFailCleanly) {
    const ChunkNode name = Child(GF_CHUNK_NODE_DATA_NAME, std::string("ok") + '\0');
    ChunkNode shortChild = Child(GF_CHUNK_TRACK_SCALE, LeU32(0));
    // Four is less than the 6 bytes of the header itself; a reader that trusted it would step to a
    // position inside the child it has just read.
    shortChild.length = 4;
    ChunkNode pastParent = Child(GF_CHUNK_TRACK_SCALE, LeU32(0));
    // Claims 400 bytes although the parent ends far earlier, so the length has to be checked
    // against the parent and not only against the stream.
    pastParent.length = 400;
    // The contents are valid and only the outer id is changed, so the failure can come from
    // nothing but the id check.
    ChunkNode wrongKind = NodeData({name});
    wrongKind.id = GF_CHUNK_NODE;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The huge count declares 0x10000000 keys with no bytes behind it. At 16 bytes a key that is
    // 2^32, which wraps to 0 in 32 bits, so a size check on a 32-bit product would let it pass.
    // The name "abc" has no terminator and another child follows, so a search for the zero byte
    // must stop at the child's end. "Cut short" keeps 12 bytes: two headers and no name.
    const Case cases[] = {
        {"not a node-data chunk", BuildChunk(wrongKind)},
        {"child shorter than its header", BuildChunk(NodeData({name, shortChild}))},
        {"child past its parent", BuildChunk(NodeData({name, pastParent}))},
        {"huge key count", BuildChunk(NodeData({name, Child(GF_CHUNK_TRACK_SCALE, LeU32(0x10000000))}))},
        {"fixed child too short",
         BuildChunk(NodeData({name, Child(GF_CHUNK_NODE_DATA_FIXED, ObjectFixed(1).substr(0, 100))}))},
        {"name running past its child", BuildChunk(NodeData({Child(GF_CHUNK_NODE_DATA_NAME, "abc"), name}))},
        {"cut short", BuildChunk(NodeData({name})).substr(0, 12)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        _SGFObjectData* record = new _SGFObjectData;
        CGFObjectNodeData object(record, 1);
        EXPECT_EQ(ReadInto(object, c.bytes), 0) << c.name;
        // A failed read must not leave keys behind in the track either.
        EXPECT_EQ(record->m_SclTrack.m_pKeys, nullptr) << c.name;
    }
}

TEST(GFNodeDataTest, BorrowingImageListObjectsLeaveTheTextureOfTheirRecord) {
    _SGFIFLAniTexData record;
    record.m_TextureFile.m_pContent = new unsigned char[3]{1, 2, 3};
    record.m_TextureFile.m_dwContentSize = 3;
    std::memcpy(record.m_TextureFile.m_szFileName, "a.bmp", 6);
    {
        // With 0 as second argument the object only borrows the record, which is a local here and
        // must not be deleted by it.
        CGFIFLAniTexNodeData borrowing(&record, 0);
        ByteStream stream;
        EXPECT_EQ(borrowing.WriteData(stream.get()), 1);
    }
    // The inner scope has already destroyed the borrowing object, so these checks cover both its
    // write and its destructor.
    ASSERT_NE(record.m_TextureFile.m_pContent, nullptr);
    EXPECT_EQ(record.m_TextureFile.m_pContent[2], 3);
    EXPECT_STREQ(record.m_TextureFile.m_szFileName, "a.bmp");
}

// A node-data record that reports its destruction.
struct CountedData final : _SGFNodeBase {
    explicit CountedData(std::vector<int>* destroyed, int id) : m_pDestroyed(destroyed), m_nId(id) {}
    ~CountedData() override { m_pDestroyed->push_back(m_nId); }
    std::vector<int>* m_pDestroyed;
    int m_nId;
};

// The node takes over the data record, so an id appearing in the vector means that the node's
// destructor ran.
_SGFNode* CountedNode(std::vector<int>* destroyed, int id) {
    _SGFNode* node = new _SGFNode;
    node->m_pData = new CountedData(destroyed, id);
    return node;
}

TEST(GFNodeTest, DestroyingTheFirstNodeFreesTheWholeForest) {
    std::vector<int> destroyed;
    // Builds 1 with sibling 2 and child 3, 3 with sibling 4 and child 5, and 2 with child 6, so
    // both kinds of link occur below each other.
    _SGFNode* first = CountedNode(&destroyed, 1);
    first->m_pNext = CountedNode(&destroyed, 2);
    first->m_pFirstChild = CountedNode(&destroyed, 3);
    first->m_pFirstChild->m_pNext = CountedNode(&destroyed, 4);
    first->m_pFirstChild->m_pFirstChild = CountedNode(&destroyed, 5);
    first->m_pNext->m_pFirstChild = CountedNode(&destroyed, 6);
    delete first;
    // Sorting leaves the order of destruction open. A node freed twice would still show up as a
    // repeated id, and a leaked one as a gap.
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(GFNodeTest, DeleteOneNodeLeavesItsSiblingsAndChildren) {
    std::vector<int> destroyed;
    _SGFNode* node = CountedNode(&destroyed, 1);
    _SGFNode* sibling = CountedNode(&destroyed, 2);
    _SGFNode* child = CountedNode(&destroyed, 3);
    node->m_pNext = sibling;
    node->m_pFirstChild = child;
    // Frees just this node and its data. A plain delete would follow both links and take the
    // sibling and the child along.
    EXPECT_EQ(Delete_1_SGFNode(node), 0);
    EXPECT_EQ(destroyed, (std::vector<int>{1}));
    EXPECT_EQ(Delete_1_SGFNode(nullptr), 0);
    // These two have no links of their own, so a plain delete frees exactly one node each.
    delete sibling;
    delete child;
}

TEST(GFNodeTest, DeepTreesAndLongSiblingListsAreFreedWithoutDeepRecursion) {
    // Deep enough that a destructor recursing once per link, along children or along siblings,
    // would need 200000 nested calls and could overflow the stack.
    constexpr int kDepth = 200000;
    std::vector<int> destroyed;
    _SGFNode* root = CountedNode(&destroyed, 0);
    _SGFNode* deepest = root;
    _SGFNode* last = root;
    for (int i = 1; i <= kDepth; ++i) {
        // Odd ids go to the chain of children and even ids to the list of siblings: i = 1 gives 1
        // and 2, i = 2 gives 3 and 4. With the root as 0, the ids run from 0 to 400000 without
        // gaps.
        deepest->m_pFirstChild = CountedNode(&destroyed, 2 * i - 1);
        deepest = deepest->m_pFirstChild;
        last->m_pNext = CountedNode(&destroyed, 2 * i);
        last = last->m_pNext;
    }
    delete root;
    // Every node of the chain of children and of the list of siblings, once.
    std::sort(destroyed.begin(), destroyed.end());
    // Fatal on purpose of the loop below: with a wrong size, indexing up to 400000 could run past
    // the end of the vector.
    ASSERT_EQ(destroyed.size(), 2u * kDepth + 1);
    for (int id = 0; id <= 2 * kDepth; ++id) {
        ASSERT_EQ(destroyed[id], id);
    }
}

TEST(GFNodeLinkerTest, DeletingLinkerListsLeavesTheNodesTheyName) {
    std::vector<int> destroyed;
    _SGFNode* a = CountedNode(&destroyed, 1);
    _SGFNode* b = CountedNode(&destroyed, 2);
    _SGFNodeLinker* list = New_SGFNodeLinker();
    list->m_pNode = a;
    list->m_pNext = New_SGFNodeLinker();
    list->m_pNext->m_pNode = b;
    list->m_pChildren = New_SGFNodeLinker();
    // Node b is named by two linkers, so if linkers freed their nodes it would be freed twice.
    list->m_pChildren->m_pNode = b;
    list->m_pChildren->m_pChildren = New_SGFNodeLinker();
    _SGFNodeLinkerContainer* containers = New_SGFNodeLinkerContainer();
    containers->m_pLinkers = list;
    containers->m_pNext = New_SGFNodeLinkerContainer();
    containers->m_pNext->m_pLinkers = New_SGFNodeLinker();
    // Only the first container is passed; the second one and the linker lists are reached through
    // its links. The nodes must survive, which the empty vector below confirms.
    EXPECT_EQ(Delete_SGFNodeLinkerContainer(containers), 0);
    EXPECT_EQ(Delete_SGFNodeLinker(nullptr), nullptr);
    EXPECT_TRUE(destroyed.empty());
    Delete_1_SGFNode(a);
    Delete_1_SGFNode(b);
    EXPECT_EQ(destroyed.size(), 2u);
}

TEST(GFNodeDataRecordTest, InitFunctionsSetTheDefaultsOfEachKind) {
    _SGFLightData light;
    // The fields are changed first, so the checks below can pass only if the Init function really
    // sets them.
    std::memcpy(light.m_szName, "x", 2);
    light.m_bGlobal = 0;
    Init_SGFLightData(&light);
    EXPECT_STREQ(light.m_szName, "");
    // The Init functions use 65535 as the id, while a new object record starts with 0xFFFFFFFF, so
    // the two defaults must not be mixed up when testing for an unset id.
    EXPECT_EQ(light.m_dwID, 65535u);
    EXPECT_EQ(light.m_bGlobal, 1);
    _SGFTextureFactorData factor;
    factor.m_TextureFactor = 3;
    Init_SGFTextureFactorData(&factor);
    EXPECT_EQ(factor.m_TextureFactor, 0xFFFFFFFFu);
    _SGFIndexAniTexData index;
    index.m_wIndex = 1;
    Init_SGFIndexAniTexData(&index);
    EXPECT_EQ(index.m_wIndex, 0xFFFF);
    EXPECT_EQ(index.m_dwID, 65535u);
    _SGFPixelShaderData* shader = New_SGFPixelShaderData();
    EXPECT_EQ(shader->m_PixelShaderTrack.m_nTrackWord, -1);
    EXPECT_EQ(shader->m_dwID, 65535u);
    // The shader is attached and not deleted by the test, since the record owns it and is deleted
    // with it in place.
    shader->m_pPixelShader = New_SGFPixelShader(2);
    EXPECT_EQ(Delete_SGFPixelShaderData(shader), 0);
    const _SGFObjectData object;
    EXPECT_EQ(object.m_fVisible, 1.0f);
    // One diagonal and one off-diagonal element stand for the identity matrix. The fourth rotation
    // component, checked last, starts at 0.
    EXPECT_EQ(object.m_mWSM[2][2], 1.0f);
    EXPECT_EQ(object.m_mWSM[2][1], 0.0f);
    EXPECT_EQ(object.m_qRot[3], 0.0f);
}

}  // namespace
