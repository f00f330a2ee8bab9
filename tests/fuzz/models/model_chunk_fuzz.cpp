// Arbitrary bytes as a model file: every chunk of the tree is walked depth first as a container
// (after a few fixed bytes chosen by its id), and every payload is decoded with each of the
// model readers. The walk must end, stay inside each parent and land at each sound chunk's end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_model_rw.h"

namespace {

// Deeper trees are walked to this depth; the rest is skipped as unread payload.
constexpr int kMaxDepth = 64;

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void DecodePayload(FILE* s, unsigned int payload) {
    const auto from = [&] { std::fseek(s, static_cast<long>(payload), SEEK_SET); };
    _SGFRgb rgb;
    _SGFRgba rgba;
    float v[3];
    float m[4][4];
    SGFLight light;
    from(), CGFModelRW::ReadColor(&rgb, s);
    from(), CGFModelRW::ReadColorA(&rgba, s);
    from(), CGFModelRW::ReadRgb(&rgb, s);
    from(), CGFModelRW::ReadVector(v, s);
    from(), CGFModelRW::ReadMatrix(m, s);
    from(), CGFModelRW::ReadLight(&light, s);
    from();
}

// Reads the chunk at the stream's position; false when its header cannot be read.
bool WalkChunk(FILE* s, int depth) {
    _SGFChunk chunk;
    if (!CGFChunk::ReadStart(&chunk, 0, s)) {
        return false;
    }
    DecodePayload(s, chunk.m_dwCursor);
    unsigned char fixed[3];
    std::fread(fixed, 1, chunk.m_wID % 4, s);
    CGFChunk::ReadTell(&chunk, s);
    while (depth < kMaxDepth) {
        const unsigned int before = chunk.m_dwCursor;
        if (CGFChunk::ReadNext(&chunk, s) == 0) {
            break;
        }
        Check(chunk.m_dwCursor > before && chunk.m_dwCursor <= chunk.m_dwEnd);
        Check(CGFChunk::ReadReset(s) == 1);
        WalkChunk(s, depth + 1);
    }
    if (CGFChunk::ReadEnd(&chunk, s)) {
        Check(std::ftell(s) == static_cast<long>(chunk.m_dwEnd));
    }
    return true;
}

// A model store as the engine's writers make it: materials, a light record, a matrix.
std::string WrittenStore() {
    fixtures::ByteStream stream;
    FILE* s = stream.get();
    _SGFChunk store{GF_CHUNK_MODEL_STORE, 0, 0, 0, 0};
    _SGFChunk material{GF_CHUNK_MATERIAL, 0, 0, 0, 0};
    const _SGFChunk colors{GF_CHUNK_MATERIAL_COLORS, 26, 0, 0, 0};
    const _SGFChunk lightRecord{GF_CHUNK_LIGHT_RECORD, 110, 0, 0, 0};
    _SGFChunk fixedValues{GF_CHUNK_NODE_DATA_FIXED, 0, 0, 0, 0};
    const _SGFRgba color{0.2f, 0.4f, 0.6f, 1.0f};
    const SGFLight light{1, color, color, color, {1, 2, 3}, {0, 0, -1}, 100, 1, 1, 0, 0, 0.5f, 1};
    const float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {5, 6, 7, 1}};
    const _SGFRgb specular{0.9f, 0.9f, 0.8f};
    const float pivot[3] = {0.5f, 0.5f, 0};
    CGFChunk::WriteStart(&store, s);
    CGFChunk::WriteStart(&material, s);
    CGFChunk::Write(&colors, s);
    for (int i = 0; i < 4; ++i) {
        CGFModelRW::WriteColorA(&color, s);
    }
    CGFModelRW::WriteRgb(&specular, s);
    CGFChunk::WriteNull(s);
    CGFChunk::WriteEnd(&material, s);
    CGFChunk::Write(&lightRecord, s);
    CGFModelRW::WriteLight(&light, s);
    CGFChunk::WriteStart(&fixedValues, s);
    CGFModelRW::WriteVector(pivot, s);
    CGFModelRW::WriteMatrix(m, s);
    CGFChunk::WriteEnd(&fixedValues, s);
    CGFChunk::WriteNull(s);
    CGFChunk::WriteEnd(&store, s);
    return stream.Bytes();
}

fuzz::SeedList ChunkSeeds() {
    using fixtures::ChunkNode;
    const ChunkNode leaf{GF_CHUNK_MESH_POINTS, std::string(12, '\x3f'), {}, false, std::nullopt};
    const ChunkNode data{GF_CHUNK_MODEL_DATA, "", {leaf, leaf}, true, std::nullopt};
    const ChunkNode deep{
        GF_CHUNK_NODE, "", {ChunkNode{GF_CHUNK_NODE, "", {data}, true, std::nullopt}}, true, std::nullopt};
    return {
        WrittenStore(),
        fixtures::BuildChunk(ChunkNode{GF_CHUNK_FRAME_FILE, "abc", {data, deep}, false, std::nullopt}),
        fixtures::BuildChunk(ChunkNode{GF_CHUNK_MODEL_DATA, "", {leaf, leaf}, false, 3}),
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(ChunkSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    std::vector<uint8_t> bytes(data, data + size);
    FILE* s = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!s) {
        return 0;
    }
    while (WalkChunk(s, 0)) {
    }
    std::fclose(s);
    return 0;
}
