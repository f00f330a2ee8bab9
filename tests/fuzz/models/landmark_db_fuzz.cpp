// Feeds arbitrary bytes to the landmark database as its WENDAX.DBP file: opened as an index, every
// model of the car and landmark groups sought (loading it through the cache) with its texture,
// the cache emptied, the file reopened through the kept stream, and the database closed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/models/fuzz_streams.h"
#include "tests/threed/action_frame_chunks.h"
#include "threed/landmark_db_manager.h"

namespace {

void SeekEveryModel(C3DLMDBManager& db, unsigned short groupId) {
    const SGFModelGroup* group = db.GetBuildingGroup(groupId);
    const int count = group != nullptr ? group->m_nModelCount : 0;
    for (int i = 0; i < count; ++i) {
        db.SeekBuildingFrame(i, groupId);
        db.SeekBuildingMesh(i, groupId);
        db.GetBuildingTextureDib(i, groupId);
    }
}

fuzz::SeedList Seeds() {
    using namespace afchunks;
    std::vector<ChunkNode> landmarks;
    for (int i = 0; i < 7; ++i) {
        landmarks.push_back(Model("lm" + std::to_string(i), i % 2 == 1));
    }
    return {Store("WENDAX", {Group(C3DLMDBManager::kCarGroup, {Model("car", true)}),
                             Group(C3DLMDBManager::kLandmarkGroup, landmarks)}),
            Store("empty", {Group(C3DLMDBManager::kLandmarkGroup, {})})};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(Seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    C3DLMDBManager db;
    db.OpenDBFile(path.data());
    for (int pass = 0; pass < 2; ++pass) {
        SeekEveryModel(db, C3DLMDBManager::kCarGroup);
        SeekEveryModel(db, C3DLMDBManager::kLandmarkGroup);
        db.GetTextureDib(0, db.GetDefaultGroup());
        db.RemoveAllBuilding();
        db.OpenDBFile(path.data());
    }
    db.CloseDBFile();
    return 0;
}
