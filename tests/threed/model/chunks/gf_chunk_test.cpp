/*
 * Checks the chunk calls of CGFChunk in both directions on small byte streams. A chunk starts with
 * a 6-byte header, a two-byte id and a four-byte little-endian length that counts the header
 * itself, and a chunk with id 0 closes a list of children. For reading, WalkChunk turns a tree
 * into a trace string, so one table can hold whole and broken trees with the text expected for
 * each. For writing, the bytes are compared with BuildChunk or with a literal. Reader and writer
 * share the stream position with the test, so the order of the calls matters.
 */
#include "threed/model/chunks/gf_chunk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "tests/fixtures/chunk_writer.h"
#include "threed/model/chunks/gf_chunk_ids.h"

namespace {

using fixtures::BuildChunk;
using fixtures::ByteStream;
using fixtures::ChunkNode;
using fixtures::LeU16;
using fixtures::LeU32;

// The containers of the test's walk with the size of their fixed fields; every other id is a leaf
// whose payload is read only partly (one byte).
const std::map<unsigned short, unsigned int> kContainerFixedBytes = {
    {GF_CHUNK_MODEL_STORE, 2}, {GF_CHUNK_MODEL_DATA, 0}, {GF_CHUNK_NAMED_OBJECT, 3}, {GF_CHUNK_MATERIAL, 0}};

std::string Hex(unsigned short id) {
    // Four hex digits and the closing zero need 5 of the 8 bytes; the zero padding keeps every id
    // four characters wide in a trace.
    char text[8];
    std::snprintf(text, sizeof(text), "%04x", id);
    return text;
}

bool IsContainer(unsigned short id) {
    return kContainerFixedBytes.count(id) != 0;
}

// Reads the chunk at the stream's position as the engine's readers do: containers hand their
// children to the child's own reader (ReadReset, then ReadStart again), leaves are read in part.
// The trace names every chunk entered, children in brackets; "!" marks a failed read.
std::string WalkChunk(FILE* s) {
    _SGFChunk chunk;
    // The wanted id 0 accepts a chunk of any kind; a real id here would make ReadStart refuse the
    // others.
    if (!CGFChunk::ReadStart(&chunk, 0, s)) {
        return "!";
    }
    std::string trace = Hex(chunk.m_wID);
    unsigned char scratch[8];
    if (IsContainer(chunk.m_wID)) {
        std::fread(scratch, 1, kContainerFixedBytes.at(chunk.m_wID), s);
        // Tells the chunk that its fixed fields are consumed, so that ReadNext looks for the first
        // child behind them. For 1000 that is offset 8 of the chunk, not 6.
        CGFChunk::ReadTell(&chunk, s);
        trace += "[";
        const char* separator = "";
        // An id of 0 ends the loop at a terminator, at the end of the chunk and on an error alike;
        // ReadEnd below tells the error apart. ReadNext finds the next sibling from the parent's
        // own record, not from where the child's reader stopped.
        for (unsigned short id; (id = CGFChunk::ReadNext(&chunk, s)) != 0; separator = " ") {
            if (IsContainer(id)) {
                // ReadNext has already consumed the child's header. Stepping back over it lets the
                // nested WalkChunk read it again with ReadStart.
                EXPECT_EQ(CGFChunk::ReadReset(s), 1);
                trace += separator + WalkChunk(s);
            } else {
                // Leaves the stream inside the payload on purpose. For the empty 4120 leaf this
                // byte already belongs to the next header, and the walk must still find that
                // header.
                std::fread(scratch, 1, 1, s);
                trace += separator + Hex(id);
            }
        }
        trace += "]";
    } else {
        std::fread(scratch, 1, 1, s);
    }
    if (!CGFChunk::ReadEnd(&chunk, s)) {
        return trace + "!";
    }
    // A successful ReadEnd moves the stream to the end of the chunk, even when a leaf was read in
    // part or children behind a terminator were skipped.
    EXPECT_EQ(std::ftell(s), static_cast<long>(chunk.m_dwEnd)) << trace;
    return trace;
}

// With the default payload a leaf takes 6 + 3 = 9 bytes, the size the offsets in the cases below
// rely on.
ChunkNode Leaf(unsigned short id, const std::string& payload = "abc") {
    return ChunkNode{id, payload, {}, false, std::nullopt};
}

// The fixed bytes go in front of the children; terminated adds the closing chunk with id 0 behind
// them.
ChunkNode Container(unsigned short id, std::vector<ChunkNode> children, bool terminated = true,
                    const std::string& fixed = "") {
    return ChunkNode{id, fixed, std::move(children), terminated, std::nullopt};
}

// Replaces the stored length while the payload stays as it is, which is how the cases get headers
// that lie about their size.
ChunkNode WithLength(ChunkNode chunk, uint32_t length) {
    chunk.length = length;
    return chunk;
}

TEST(ChunkTest, WalksWellFormedAndMalformedTreesToTheRightIdsOrFailsCleanly) {
    const ChunkNode materials =
        Container(GF_CHUNK_MATERIAL, {Leaf(GF_CHUNK_MATERIAL_ID), Leaf(0xa002)}, false);
    const ChunkNode modelData =
        Container(GF_CHUNK_MODEL_DATA, {Leaf(GF_CHUNK_MESH_POINTS), Leaf(GF_CHUNK_MESH_FACES, "")});
    // This tree mixes both ways to end a list: the model data and the root carry a terminator, the
    // material container just runs out of bytes.
    const std::string nested = BuildChunk(Container(
        GF_CHUNK_MODEL_STORE, {modelData, Leaf(GF_CHUNK_MESH_VERTEX_COLORS), materials}, true, "xy"));
    // 4110 (9 bytes) ends 2 bytes inside the 4120 header that follows it in the model data chunk.
    const size_t insideFacesHeader = 6 + 2 + 6 + 9 + 2;
    struct Case {
        const char* name;
        std::string bytes;
        const char* trace;
    };
    // In the overlong child case the parent takes 6 + 9 + 9 = 24 bytes, and the child at 15 claims
    // 20, so it would end at 35. In the cut header case the parent's length of 18 leaves 3 bytes
    // after its first leaf, too few for a header, although the file goes on with "zzz".
    const Case cases[] = {
        {"a leaf alone", BuildChunk(Leaf(GF_CHUNK_MESH_POINTS)), "4110"},
        {"nested containers with terminators", nested, "1000[3d3d[4110 4120] 4130 afff[a001 a002]]"},
        {"children after a terminator are never read",
         BuildChunk(
             Container(GF_CHUNK_MODEL_DATA, {Leaf(0x4110), Leaf(GF_CHUNK_TERMINATOR, ""), Leaf(0x4140)})),
         "3d3d[4110]"},
        {"an empty container", BuildChunk(Container(GF_CHUNK_MODEL_DATA, {}, false)), "3d3d[]"},
        {"a child length below 6",
         BuildChunk(
             Container(GF_CHUNK_MODEL_DATA, {Leaf(0x4110), WithLength(Leaf(0x4120), 3), Leaf(0x4130)})),
         "3d3d[4110]!"},
        {"a child length of 0",
         BuildChunk(Container(GF_CHUNK_MODEL_DATA, {WithLength(Leaf(0x4120), 0), Leaf(0x4130)})), "3d3d[]!"},
        {"a child ending past its parent",
         BuildChunk(Container(GF_CHUNK_MODEL_DATA, {Leaf(0x4110), WithLength(Leaf(0x4120), 20)}, false)),
         "3d3d[4110]!"},
        {"a broken inner container does not stop its parent",
         BuildChunk(
             Container(GF_CHUNK_MODEL_STORE,
                       {Container(GF_CHUNK_MODEL_DATA, {WithLength(Leaf(0x4110), 10)}, false), Leaf(0x4130)},
                       true, "xy")),
         "1000[3d3d[]! 4130]"},
        {"fixed fields running past their chunk",
         BuildChunk(Container(GF_CHUNK_MODEL_STORE,
                              {Container(GF_CHUNK_NAMED_OBJECT, {}, false, "a"), Leaf(0x4110)}, true, "xy")),
         "1000[4000[]! 4110]"},
        {"a header cut by the end of its parent",
         BuildChunk(WithLength(Container(GF_CHUNK_MODEL_DATA, {Leaf(0x4110)}, false), 6 + 9 + 3)) + "zzz",
         "3d3d[4110]!"},
        {"a file cut inside a child header", nested.substr(0, insideFacesHeader), "1000[3d3d[4110]!]!"},
        {"a file cut inside the root header", nested.substr(0, 4), "!"},
        {"an empty file", "", "!"},
        {"a root length below 6", LeU16(GF_CHUNK_MODEL_DATA) + LeU32(5) + "abcdef", "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteStream stream(c.bytes);
        EXPECT_EQ(WalkChunk(stream.get()), c.trace);
    }
}

// A refused id still consumes the header, hence position 6, so a caller that probes for several
// kinds must call ReadReset before the next try. The 7-byte payload gives length and end 6 + 7 =
// 13, and the cursor starts right behind the header.
TEST(ChunkTest, ReadStartChecksTheIdAndReadResetLetsAnotherKindProbe) {
    ByteStream stream(BuildChunk(Leaf(GF_CHUNK_LIGHT_RECORD, "payload")));
    _SGFChunk chunk;
    EXPECT_EQ(CGFChunk::ReadStart(&chunk, GF_CHUNK_CAMERA_RECORD, stream.get()), 0);
    EXPECT_EQ(std::ftell(stream.get()), 6);
    ASSERT_EQ(CGFChunk::ReadReset(stream.get()), 1);
    ASSERT_EQ(CGFChunk::ReadStart(&chunk, GF_CHUNK_LIGHT_RECORD, stream.get()), 1);
    EXPECT_EQ(chunk.m_wID, GF_CHUNK_LIGHT_RECORD);
    EXPECT_EQ(chunk.m_dwLength, 13u);
    EXPECT_EQ(chunk.m_dwEnd, 13u);
    EXPECT_EQ(chunk.m_dwCursor, 6u);
}

TEST(ChunkTest, ReadFailsOnAStreamWithItsErrorFlagSet) {
    // Reading from a write-only stream fails and sets its error flag. The flag stays set, so the
    // later calls meet it as well.
    FILE* writeOnly = std::fopen("/dev/null", "w");
    ASSERT_NE(writeOnly, nullptr);
    _SGFChunk chunk;
    EXPECT_EQ(CGFChunk::Read(&chunk, writeOnly), 0);
    EXPECT_EQ(CGFChunk::ReadNext(&chunk, writeOnly), 0);
    EXPECT_EQ(CGFChunk::ReadEnd(&chunk, writeOnly), 0);
    std::fclose(writeOnly);
}

TEST(ChunkTest, EmptyChunkWithATerminatorIsTwelveBytes) {
    ByteStream stream;
    // The 99 is a stale length: the caller's value must not survive, because WriteEnd works out
    // the real one, 6 for the header and 6 for the terminator.
    _SGFChunk chunk{GF_CHUNK_MODEL_DATA, 99, 0, 0, 0};
    ASSERT_EQ(CGFChunk::WriteStart(&chunk, stream.get()), 1);
    ASSERT_EQ(CGFChunk::WriteNull(stream.get()), 1);
    ASSERT_EQ(CGFChunk::WriteEnd(&chunk, stream.get()), 1);
    // The explicit size 12 is needed because the literal contains zero bytes, at which a plain C
    // string would end.
    EXPECT_EQ(stream.Bytes(), std::string("\x3d\x3d\x0c\x00\x00\x00\x00\x00\x06\x00\x00\x00", 12));
    EXPECT_EQ(chunk.m_dwLength, 12u);
    EXPECT_EQ(chunk.m_dwCursor, 12u);
    // WriteEnd goes back to fill in the length and must then return to the end, or the next chunk
    // would overwrite this one.
    EXPECT_EQ(std::ftell(stream.get()), 12);
}

TEST(ChunkTest, NestedWritesBackPatchEveryLength) {
    ByteStream stream;
    FILE* s = stream.get();
    // Three bytes in front move the root chunk to offset 3, so a writer that took chunk starts for
    // absolute zero would patch the wrong place.
    ASSERT_EQ(std::fwrite("PRE", 1, 3, s), 3u);
    _SGFChunk store{GF_CHUNK_MODEL_STORE, 0, 0, 0, 0};
    _SGFChunk data{GF_CHUNK_MODEL_DATA, 0, 0, 0, 0};
    // The size of this leaf is known beforehand, so Write puts out the finished header and no
    // WriteEnd follows.
    const _SGFChunk points{GF_CHUNK_MESH_POINTS, 6 + 3, 0, 0, 0};
    _SGFChunk colors{GF_CHUNK_MESH_VERTEX_COLORS, 0, 0, 0, 0};
    ASSERT_EQ(CGFChunk::WriteStart(&store, s), 1);
    ASSERT_EQ(std::fwrite("xy", 1, 2, s), 2u);
    ASSERT_EQ(CGFChunk::WriteStart(&data, s), 1);
    ASSERT_EQ(CGFChunk::Write(&points, s), 1);
    ASSERT_EQ(std::fwrite("abc", 1, 3, s), 3u);
    ASSERT_EQ(CGFChunk::WriteNull(s), 1);
    ASSERT_EQ(CGFChunk::WriteEnd(&data, s), 1);
    ASSERT_EQ(CGFChunk::WriteStart(&colors, s), 1);
    ASSERT_EQ(std::fwrite("rgba", 1, 4, s), 4u);
    ASSERT_EQ(CGFChunk::WriteEnd(&colors, s), 1);
    ASSERT_EQ(CGFChunk::WriteNull(s), 1);
    ASSERT_EQ(CGFChunk::WriteEnd(&store, s), 1);

    const std::string expected =
        "PRE" + BuildChunk(Container(GF_CHUNK_MODEL_STORE,
                                     {Container(GF_CHUNK_MODEL_DATA, {Leaf(GF_CHUNK_MESH_POINTS)}),
                                      Leaf(GF_CHUNK_MESH_VERTEX_COLORS, "rgba")},
                                     true, "xy"));
    EXPECT_EQ(stream.Bytes(), expected);
    // The length counts from the chunk's start, the cursor from the start of the file: the chunk
    // takes 45 bytes, the stream 48.
    EXPECT_EQ(store.m_dwLength, expected.size() - 3);
    EXPECT_EQ(store.m_dwCursor, expected.size());
    EXPECT_EQ(std::ftell(s), static_cast<long>(expected.size()));
}

TEST(ChunkTest, WriteEndReportsAFailedWriteInsideTheChunk) {
    char buffer[16];
    FILE* s = fmemopen(buffer, sizeof(buffer), "w+");
    ASSERT_NE(s, nullptr);
    // Without buffering the overflow shows in the fwrite itself and not in some later flush, so
    // the stream's error is already set when WriteEnd runs.
    setvbuf(s, nullptr, _IONBF, 0);
    _SGFChunk chunk{GF_CHUNK_MODEL_DATA, 0, 0, 0, 0};
    ASSERT_EQ(CGFChunk::WriteStart(&chunk, s), 1);
    // The header takes 6 of the 16 bytes, so 20 more cannot fit into the remaining 10. WriteEnd
    // has to report this although its own place for the length lies within the buffer.
    const std::string tooLong(20, 'x');
    std::fwrite(tooLong.data(), 1, tooLong.size(), s);
    EXPECT_EQ(CGFChunk::WriteEnd(&chunk, s), 0);
    std::fclose(s);
}

TEST(ChunkTest, ChunksHaveNoDisplayNames) {
    // Even an id the reader knows as a container gets the placeholder text.
    EXPECT_STREQ(CGFChunk::Name(GF_CHUNK_MODEL_STORE), "***UNKNOWN***");
}

}  // namespace
