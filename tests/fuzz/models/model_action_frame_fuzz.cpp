// Feeds arbitrary bytes to the action-frame readers: one action frame (whole, read from the stream
// and through a memory copy, its information alone and its heavy parts alone), an action-frame
// list, and a scene project stream with its draw frames. What was read is written back and the
// written bytes read again, so the writers see every state a file can leave.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/models/fuzz_streams.h"
#include "tests/threed/action_frame_chunks.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/store/gf_scene_project.h"

namespace {

using fuzz::File;
using fuzz::Written;

File StreamOver(const uint8_t* data, size_t size) {
    File in(std::tmpfile());
    if (in && size > 0 && std::fwrite(data, 1, size, in.get()) != size) {
        return File();
    }
    if (in) {
        std::rewind(in.get());
    }
    return in;
}

// Writes with write to a temporary stream and, when that worked, reads it back with read.
template <typename Write, typename Read>
void WriteAndReadAgain(Write write, Read read) {
    File out(std::tmpfile());
    if (!out || !write(out.get())) {
        return;
    }
    std::rewind(out.get());
    read(out.get());
}

void ReadActionFrame(FILE* in, int memoryCopy) {
    CGFActionFrame::g_bVirDiskEnable = memoryCopy;
    CGFActionFrame frame;
    std::rewind(in);
    frame.ReadFile(in);
    CGFActionFrame::g_bVirDiskEnable = 0;
    WriteAndReadAgain([&](FILE* s) { return frame.WriteFile(s); },
                      [](FILE* s) { CGFActionFrame().ReadFile(s); });
    std::rewind(in);
    frame.ReadRestoreData(in);
    std::rewind(in);
    frame.ReadInfo(in);
    frame.CompactArray();
    frame.InvalidateData(1);
}

void ReadList(FILE* in) {
    CGFActionFrameDataContainer list;
    std::rewind(in);
    list.ReadFile(in);
    WriteAndReadAgain([&](FILE* s) { return list.WriteFile(s); },
                      [](FILE* s) { CGFActionFrameDataContainer().ReadFile(s); });
}

void ReadProject(FILE* in) {
    SGFProjectStream project{};
    std::rewind(in);
    LoadProjectStream(in, &project);
    WriteAndReadAgain([&](FILE* s) { return SaveProjectStream(s, &project); },
                      [](FILE* s) {
                          SGFProjectStream again{};
                          LoadProjectStream(s, &again);
                          Clear_SGFProjectStream(&again);
                      });
    Clear_SGFProjectStream(&project);

    _SGFTextureMap** maps = nullptr;
    int count = 0;
    std::rewind(in);
    LoadSceneMaterialTexture(in, &maps, &count);
    Delete_SGFTextureMap_PtrArray(maps, count);
}

fuzz::SeedList Seeds() {
    using namespace afchunks;
    const ChunkNode frame =
        ActionFrame({Frame("house", 3), Information(1, 2, "tower", {Collection(1, "A"), Collection(2, "B")}),
                     References({{{1, 10}, {2, 20}}, {}, {{3, 30}}}), Material(0, 5), TextureMaps({4})});
    const std::string draw = LeU16(1) + LeU16(1) + LeU16(7) + CString("door") + LeU16(9) + LeU16(1) +
                             std::string(64, '\0') + LeU16(1) + LeU16(2) + LeU16(3);
    const ChunkNode list = Child(GF_CHUNK_ACTION_FRAME_LIST, "", {frame, ActionFrame({})}, true);
    const ChunkNode project =
        Child(GF_CHUNK_SCENE_PROJECT, "",
              {Child(GF_CHUNK_SCENE_ACTION_FRAMES, "", {list}),
               Child(GF_CHUNK_SCENE_DRAW_FRAMES, "", {Child(GF_CHUNK_SCENE_DRAW_FRAME_DATA, draw)})},
              true);
    const std::string textures = LeU16(1) + TextureMap(2, TwoRowBitmap());
    return {BuildChunk(frame), BuildChunk(list), BuildChunk(project),
            BuildChunk(Child(GF_CHUNK_SCENE_MATERIAL_TEXTURES, textures))};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(Seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    File in = StreamOver(data, size);
    if (!in) {
        return 0;
    }
    ReadActionFrame(in.get(), 0);
    ReadActionFrame(in.get(), 1);
    ReadList(in.get());
    ReadProject(in.get());
    return 0;
}
