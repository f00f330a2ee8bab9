// The landmark database over a store file built by hand: models loaded on demand with their
// textures decoded, the five-slot cache (eviction of the oldest, hits that do not reorder, shifting
// that stops at a free slot), missing groups and models, and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/threed/action_frame_chunks.h"
#include "threed/landmark_db_manager.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/meshes/gf_mesh_records.h"

namespace {

using namespace afchunks;

constexpr unsigned short kCar = C3DLMDBManager::kCarGroup;
constexpr unsigned short kLandmarks = C3DLMDBManager::kLandmarkGroup;
// The store gives this group no models, so a lookup in it finds the group and still has nothing to
// return.
constexpr unsigned short kEmpty = 0x2180;

// Landmarks 0 to 6 (odd ones textured), the last one broken: its texture count lies beyond it.
std::string LandmarkStore() {
    std::vector<ChunkNode> landmarks;
    // Landmark 1 therefore has a texture and landmark 2 has none, which the texture tests below
    // count on.
    for (int i = 0; i < 7; ++i) {
        landmarks.push_back(Model("lm" + std::to_string(i), i % 2 == 1));
    }
    // Seven models are already in the list, so this one gets index 7 and index 8 is the first out
    // of range.
    ChunkNode broken = Model("broken", false);
    broken.children.push_back(Child(GF_CHUNK_ACTION_TEXTURE_MAPS, LeU16(900)));
    landmarks.push_back(broken);
    return Store("WENDAX",
                 {Group(kCar, {Model("car", true)}), Group(kLandmarks, landmarks), Group(kEmpty, {})});
}

// Each test gets its own folder, store and open database. Members are destroyed in reverse order,
// so m_db goes while the folder object still exists.
class LandmarkDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = m_folder.Write("WENDAX.DBP", LandmarkStore());
        m_db.OpenDBFile(fixtures::WideText(m_path.c_str()));
    }

    // Neither the group nor the index is checked: call it only while the store is open, with i
    // from 0 to 7. After CloseDBFile the group is null and this would dereference it.
    const _SGFActionFrameData* Landmark(int i) const {
        return m_db.GetBuildingGroup(kLandmarks)->m_ppModels[i];
    }
    // Reads the frame pointer directly. Asking SeekBuildingFrame instead would load the model and
    // so change the state under test.
    bool Loaded(int i) const { return Landmark(i)->m_pFrame != nullptr; }
    // Lists the cache from slot 0, where a newly sought landmark goes, to the last slot. A free
    // slot shows as -1.
    std::vector<int> CachedIndexes() const {
        std::vector<int> indexes;
        for (int slot = 0; slot < C3DLMDBManager::kCacheSlots; ++slot) {
            int group = 0;
            int index = 0;
            EXPECT_EQ(m_db.GetCacheSlot(slot, &group, &index), 1);
            indexes.push_back(index);
        }
        return indexes;
    }

    fixtures::ScratchDir m_folder;
    std::string m_path;
    C3DLMDBManager m_db;
};

TEST_F(LandmarkDBTest, ALandmarkLoadsOnDemandWithItsTextureDecoded) {
    EXPECT_FALSE(Loaded(1));
    _SGFFrame* frame = m_db.SeekBuildingFrame(1, kLandmarks);
    ASSERT_NE(frame, nullptr);
    const M_DIB* image = m_db.GetBuildingTextureDib(1, kLandmarks);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(MDibHeight(image), 2);
    // The image bits are not a terminated string, so the length 3 is given explicitly and only the
    // first three bytes are compared.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image->lpBits), 3), "\x04\x05\x06");
    // The image flag is back to what it was.
    EXPECT_EQ(CGFMaterial::m_bReadAsDib, 0);
    // The frame handed out is still the model's after the texture was asked for.
    EXPECT_EQ(m_db.SeekBuildingFrame(1, kLandmarks), frame);
    ASSERT_NE(frame->m_pMeshes, nullptr);
    EXPECT_STREQ(frame->m_pMeshes->m_pMesh->m_szName, "lm1-mesh");
    EXPECT_EQ(m_db.SeekBuildingMesh(1, kLandmarks), frame->m_pMeshes);
}

TEST_F(LandmarkDBTest, TheSixthLandmarkDropsTheFirstWhichReloadsFromItsPosition) {
    // Taken before anything is loaded, so the comparison after the eviction shows that unloading
    // keeps the position a reload needs.
    const unsigned int offset = Landmark(0)->m_dwFileOffset;
    // Landmarks 0 to 4 fill the five slots as 4, 3, 2, 1, 0. Loading 5 shifts them all by one and
    // pushes 0 off the end.
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(m_db.SeekBuildingFrame(i, kLandmarks), nullptr) << i;
    }
    EXPECT_FALSE(Loaded(0));
    for (int i = 1; i < 6; ++i) {
        EXPECT_TRUE(Loaded(i)) << i;
    }
    EXPECT_EQ(Landmark(0)->m_dwFileOffset, offset);
    EXPECT_STREQ(Landmark(0)->m_szName, "lm0");
    // The parentheses around the vector keep the commas of its braced list from being taken as
    // separators of macro arguments.
    EXPECT_EQ(CachedIndexes(), (std::vector<int>{5, 4, 3, 2, 1}));

    // The cache is full again, so bringing 0 back costs the oldest entry, now landmark 1.
    ASSERT_NE(m_db.SeekBuildingFrame(0, kLandmarks), nullptr);
    EXPECT_STREQ(Landmark(0)->m_szName, "lm0");
    EXPECT_FALSE(Loaded(1));
}

TEST_F(LandmarkDBTest, AHitDoesNotMoveALandmarkInTheCache) {
    for (int i = 0; i < 5; ++i) {
        m_db.SeekBuildingFrame(i, kLandmarks);
    }
    // The slots hold 4, 3, 2, 1, 0 and stay that way. If a hit moved 0 to the front, loading 5
    // would drop landmark 1 instead.
    m_db.SeekBuildingFrame(0, kLandmarks);
    m_db.SeekBuildingFrame(5, kLandmarks);
    // The first loaded goes, although it was drawn last but one.
    EXPECT_FALSE(Loaded(0));
    EXPECT_TRUE(Loaded(1));
}

TEST_F(LandmarkDBTest, InsertingBeforeFreeSlotsShiftsOnlyUpToTheFirstFreeSlot) {
    ASSERT_NE(m_db.SeekBuildingFrame(0, kLandmarks), nullptr);
    // With 0 as the last argument the model is loaded but not entered in the cache, so the test
    // can place it in slot 2 itself and leave a gap at slot 1.
    ASSERT_NE(m_db.SeekFrame(1, kLandmarks, m_db.GetBuildingGroup(kLandmarks), 0), nullptr);
    ASSERT_EQ(m_db.InsertBuilding(1, kLandmarks, 2), 1);
    EXPECT_EQ(CachedIndexes(), (std::vector<int>{0, -1, 1, -1, -1}));
    // Landmark 2 takes slot 0 and 0 moves into the free slot 1, where the shifting ends. Shifting
    // through to the last slot would have moved 1 from slot 2 to slot 3.
    ASSERT_NE(m_db.SeekBuildingFrame(2, kLandmarks), nullptr);
    EXPECT_EQ(CachedIndexes(), (std::vector<int>{2, 0, 1, -1, -1}));
    EXPECT_TRUE(Loaded(0));
    EXPECT_TRUE(Loaded(1));

    // Slots run from 0 to kCacheSlots - 1, so this slot is refused with 0. An index of -1 is
    // answered with 1 but leaves the slots as they were.
    EXPECT_EQ(m_db.InsertBuilding(3, kLandmarks, C3DLMDBManager::kCacheSlots), 0);
    EXPECT_EQ(m_db.InsertBuilding(-1, kLandmarks, 0), 1);
    EXPECT_EQ(CachedIndexes(), (std::vector<int>{2, 0, 1, -1, -1}));
}

TEST_F(LandmarkDBTest, MissingGroupsModelsAndTexturesGiveNull) {
    EXPECT_EQ(m_db.SeekBuildingFrame(0, 0x2120), nullptr);
    EXPECT_EQ(m_db.GetBuildingTextureDib(0, 0x2120), nullptr);
    EXPECT_EQ(m_db.SeekBuildingFrame(0, kEmpty), nullptr);
    EXPECT_EQ(m_db.SeekBuildingFrame(-1, kLandmarks), nullptr);
    // One past the last landmark, the broken one at index 7.
    EXPECT_EQ(m_db.SeekBuildingFrame(8, kLandmarks), nullptr);
    EXPECT_EQ(m_db.SeekFrame(0, kLandmarks, nullptr, 1), nullptr);
    // Not loaded yet.
    EXPECT_EQ(m_db.GetBuildingTextureDib(1, kLandmarks), nullptr);
    // Loaded, but without texture maps.
    EXPECT_NE(m_db.SeekBuildingFrame(2, kLandmarks), nullptr);
    EXPECT_EQ(m_db.GetBuildingTextureDib(2, kLandmarks), nullptr);
}

TEST_F(LandmarkDBTest, AModelThatFailsToReadStaysUnloadedAndOutOfTheCache) {
    // The second round shows that a failed read leaves nothing behind that a later request would
    // take for a loaded model.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(m_db.SeekBuildingFrame(7, kLandmarks), nullptr);
        EXPECT_FALSE(Loaded(7));
        EXPECT_STREQ(Landmark(7)->m_szName, "broken");
    }
    // Round brackets make five elements of -1; braces would make the two elements 5 and -1.
    EXPECT_EQ(CachedIndexes(), (std::vector<int>(5, -1)));
}

TEST_F(LandmarkDBTest, TheCarStaysLoadedWhenTheBuildingsAreRemoved) {
    SGFModelGroup* car = m_db.GetDefaultGroup();
    ASSERT_EQ(car, m_db.GetBuildingGroup(kCar));
    // Loaded with 0 as the last argument, the car takes no cache slot. That is why
    // RemoveAllBuilding below counts only the two landmarks and leaves the car's frame in place.
    ASSERT_NE(m_db.SeekMesh(0, kCar, car, 0), nullptr);
    ASSERT_NE(m_db.GetTextureDib(0, car), nullptr);
    m_db.SeekBuildingFrame(1, kLandmarks);
    m_db.SeekBuildingFrame(2, kLandmarks);
    EXPECT_EQ(m_db.RemoveAllBuilding(), 2);
    EXPECT_FALSE(Loaded(1));
    EXPECT_NE(car->m_ppModels[0]->m_pFrame, nullptr);
    EXPECT_EQ(CachedIndexes(), (std::vector<int>(5, -1)));
    EXPECT_EQ(m_db.RemoveAllBuilding(), 0);
}

TEST_F(LandmarkDBTest, ClosingAndReopeningRereadsTheIndex) {
    ASSERT_NE(m_db.SeekBuildingFrame(1, kLandmarks), nullptr);
    // Reopening with the stream still open rewinds it.
    m_db.OpenDBFile(nullptr);
    EXPECT_FALSE(Loaded(1));
    EXPECT_NE(m_db.SeekBuildingFrame(1, kLandmarks), nullptr);

    // Closing drops the groups too, so Landmark() and Loaded() must not be used until the file is
    // open again.
    m_db.CloseDBFile();
    EXPECT_EQ(m_db.GetBuildingGroup(kLandmarks), nullptr);
    EXPECT_EQ(m_db.GetDefaultGroup(), nullptr);
    EXPECT_EQ(m_db.InsertBuilding(1, kLandmarks, 0), 0);
    EXPECT_EQ(m_db.RemoveAllBuilding(), 0);
    m_db.OpenDBFile(fixtures::WideText(m_path.c_str()));
    EXPECT_NE(m_db.SeekBuildingFrame(1, kLandmarks), nullptr);
}

TEST(LandmarkDBFileTest, AMissingOrForeignFileLeavesTheDatabaseEmpty) {
    fixtures::ScratchDir folder;
    const std::string foreign =
        folder.Write("foreign.dbp", BuildChunk(Child(GF_CHUNK_SCENE_PROJECT, "", {}, true)));
    // The first path names a file that was not written to the folder, the second a chunk file with
    // a different root. A new database for each path keeps one result from hiding the other.
    for (const std::string& path : {folder.File("WENDAX.DBP"), foreign}) {
        C3DLMDBManager db;
        db.OpenDBFile(fixtures::WideText(path.c_str()));
        EXPECT_EQ(db.GetBuildingGroup(kLandmarks), nullptr) << path;
        EXPECT_EQ(db.SeekBuildingFrame(0, kLandmarks), nullptr) << path;
        EXPECT_EQ(db.GetDefaultGroup(), nullptr) << path;
    }
}

}  // namespace
