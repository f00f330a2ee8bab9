// Loading one landmark of the landmark database: a tower of 667 sides (1,999 faces, 2,000 with
// the roof fan) with its embedded 64 x 128 texture. Cold: the model is dropped before each load,
// so every iteration seeks to its file position, reads the action frame and decodes the texture,
// as the first drawing after a job change does. Warm: the model is cached and the lookup returns
// its frame.
#include <benchmark/benchmark.h>

#include <string>

#include "landmarkbuilder/landmark_database.h"
#include "landmarkbuilder/landmark_models.h"
#include "landmarkbuilder/landmark_store_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "threed/landmark_db_manager.h"
#include "threed/model/chunks/gf_chunk_ids.h"

namespace {

constexpr int kTowerSides = 667;

class LandmarkDatabaseOnDisk {
public:
    LandmarkDatabaseOnDisk() {
        landmarkbuilder::LandmarkDatabase database;
        database.name = "WENDAX";
        database.groups.resize(1);
        database.groups[0].id = GF_CHUNK_GROUP_LANDMARKS;
        database.groups[0].models.emplace_back(
            landmarkbuilder::MakeTower("GM_Building_Tower", kTowerSides, 72.0f, 720.0f));
        const std::string path = m_dir.File(landmarkbuilder::kLandmarkDatabaseFileName);
        m_written = landmarkbuilder::WriteLandmarkDatabase(database, path, nullptr);
        m_db.OpenDBFile(fixtures::Wide(std::u16string(path.begin(), path.end())).data());
    }
    ~LandmarkDatabaseOnDisk() { m_db.CloseDBFile(); }

    bool Ready() const { return m_written; }
    C3DLMDBManager& Db() { return m_db; }

private:
    fixtures::ScratchDir m_dir;
    C3DLMDBManager m_db;
    bool m_written = false;
};

void BM_LandmarkLoadCold(benchmark::State& state) {
    LandmarkDatabaseOnDisk disk;
    if (!disk.Ready()) {
        state.SkipWithError("the landmark database could not be written");
        return;
    }
    for (auto _ : state) {
        disk.Db().RemoveAllBuilding();
        benchmark::DoNotOptimize(disk.Db().SeekBuildingFrame(0, GF_CHUNK_GROUP_LANDMARKS));
        benchmark::DoNotOptimize(disk.Db().GetBuildingTextureDib(0, GF_CHUNK_GROUP_LANDMARKS));
    }
}
BENCHMARK(BM_LandmarkLoadCold)->Unit(benchmark::kMicrosecond);

void BM_LandmarkLoadWarm(benchmark::State& state) {
    LandmarkDatabaseOnDisk disk;
    if (!disk.Ready() || disk.Db().SeekBuildingFrame(0, GF_CHUNK_GROUP_LANDMARKS) == nullptr) {
        state.SkipWithError("the landmark could not be loaded");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(disk.Db().SeekBuildingFrame(0, GF_CHUNK_GROUP_LANDMARKS));
        benchmark::DoNotOptimize(disk.Db().GetBuildingTextureDib(0, GF_CHUNK_GROUP_LANDMARKS));
    }
}
BENCHMARK(BM_LandmarkLoadWarm)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
