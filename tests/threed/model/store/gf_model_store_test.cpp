// The model store: store files built by hand from the format, read whole and as an index; group
// lookup, appending, the failures that stop a read, and the release of loaded data.
#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/threed/action_frame_chunks.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/store/gf_model_store.h"

namespace {

using namespace afchunks;
using fixtures::ByteStream;

// Gives the bytes of a store with one car symbol model and two landmarks. The landmark group also
// carries a child with id 0x2101, which a reader has to pass over without losing the models. The
// true passed for "bridge" matters to the tests below: it is the model on which they look for a
// frame and a texture map.
std::string TwoGroupStore() {
    return Store("city", {Group(GF_CHUNK_GROUP_CAR_SYMBOL, {Model("car", true)}),
                          Group(GF_CHUNK_GROUP_LANDMARKS, {Model("tower", false), Model("bridge", true)},
                                {Child(0x2101, "skipped")})});
}

// The two flags after the stream ask for an index read and for appending. With both 0 the whole
// data is loaded and earlier models are replaced.
TEST(GFModelStoreTest, AWholeReadLoadsEveryModelOfEveryGroup) {
    CGFModelStore store;
    ByteStream stream(TwoGroupStore());
    ASSERT_EQ(store.ReadFile(stream.get(), 0, 0), 1);
    EXPECT_STREQ(store.GetName(), "city");
    const SGFModelGroup* landmarks = store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS);
    ASSERT_NE(landmarks, nullptr);
    ASSERT_EQ(landmarks->m_nModelCount, 2);
    EXPECT_STREQ(landmarks->m_ppModels[1]->m_szName, "bridge");
    EXPECT_NE(landmarks->m_ppModels[1]->m_pFrame, nullptr);
    EXPECT_EQ(landmarks->m_ppModels[1]->m_nTextureMapCount, 1);
    ASSERT_NE(store.GetModelGroup(GF_CHUNK_GROUP_CAR_SYMBOL), nullptr);
    EXPECT_EQ(store.GetModelGroup(GF_CHUNK_GROUP_CAR_SYMBOL)->m_nModelCount, 1);
    // An id that no group of the file has gives null, which differs from a group that exists with
    // no models.
    EXPECT_EQ(store.GetModelGroup(0x2120), nullptr);
}

// An index read fills in the name and file offset of each record and leaves the frame, the texture
// maps and both info words empty.
TEST(GFModelStoreTest, AnIndexReadKeepsEachModelsPositionAndName) {
    const std::string bytes = TwoGroupStore();
    CGFModelStore store;
    ByteStream stream(bytes);
    ASSERT_EQ(store.ReadFile(stream.get(), 1, 0), 1);
    const SGFModelGroup* landmarks = store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS);
    ASSERT_NE(landmarks, nullptr);
    ASSERT_EQ(landmarks->m_nModelCount, 2);
    const char* names[] = {"tower", "bridge"};
    for (int i = 0; i < 2; ++i) {
        const _SGFActionFrameData* record = landmarks->m_ppModels[i];
        EXPECT_STREQ(record->m_szName, names[i]);
        EXPECT_EQ(record->m_pFrame, nullptr);
        EXPECT_EQ(record->m_nTextureMapCount, 0);
        EXPECT_EQ(record->m_wInfo1, 0);
        EXPECT_EQ(record->m_wInfo2, 0);
        // The stored position is the model's own chunk: its id, then its length.
        const std::string model = BuildChunk(Model(names[i], i == 1));
        // The expected chunk is rebuilt with the same flag TwoGroupStore used, true for "bridge"
        // alone, so the bytes at the offset must match over the whole chunk and not just its
        // header.
        EXPECT_EQ(bytes.substr(record->m_dwFileOffset, model.size()), model) << names[i];
    }
}

TEST(GFModelStoreTest, AGroupOfNoModelsExistsWithoutAnArray) {
    CGFModelStore store;
    ByteStream stream(Store("s", {Group(GF_CHUNK_GROUP_LANDMARKS, {})}));
    for (int indexOnly : {0, 1}) {
        // Both passes share one stream, and the first read leaves it past the store, so the second
        // must start again from the beginning.
        std::rewind(stream.get());
        ASSERT_EQ(store.ReadFile(stream.get(), indexOnly, 0), 1);
        const SGFModelGroup* group = store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->m_nModelCount, 0);
        EXPECT_EQ(group->m_ppModels, nullptr);
    }
}

// The return value and the group lookup are checked separately, because a failed read can still
// leave a group entry behind and a successful one can leave a group empty.
TEST(GFModelStoreTest, BrokenStoresFailOrLeaveTheGroupEmpty) {
    // Claims 65535 models but is followed by a single one.
    const std::string hugeCount = LeU16(0xFFFF) + BuildChunk(Model("a", false));
    struct Case {
        const char* name;
        std::string bytes;
        int result;
        int landmarkCount;
    };
    // A landmark count of -1 means that the lookup gives null. The group without its content chunk
    // fails the read yet leaves an entry with 0 models, while the oversized model count empties
    // only its group and the read still returns 1.
    const Case cases[] = {
        {"root of another id", BuildChunk(Child(GF_CHUNK_SCENE_PROJECT, CString("s"), {}, true)), 0, -1},
        {"group without its content chunk",
         Store("s", {Child(GF_CHUNK_GROUP_LANDMARKS, "", {Child(0x2101, LeU16(1))})}), 0, 0},
        {"name without terminator", BuildChunk(Child(GF_CHUNK_MODEL_STORE, std::string(300, 'n'))), 0, -1},
        {"model count beyond the chunk",
         Store("s", {Child(GF_CHUNK_GROUP_LANDMARKS, "", {Child(GF_CHUNK_MODEL_GROUP_CONTENT, hugeCount)})}),
         1, 0},
    };
    for (const Case& c : cases) {
        for (int indexOnly : {0, 1}) {
            CGFModelStore store;
            ByteStream stream(c.bytes);
            EXPECT_EQ(store.ReadFile(stream.get(), indexOnly, 0), c.result) << c.name;
            const SGFModelGroup* group = store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS);
            EXPECT_EQ(group != nullptr ? group->m_nModelCount : -1, c.landmarkCount) << c.name;
        }
    }
}

TEST(GFModelStoreTest, AppendingKeepsAGroupWhoseNewModelsFailToRead) {
    CGFModelStore store;
    ByteStream first(TwoGroupStore());
    ASSERT_EQ(store.ReadFile(first.get(), 0, 0), 1);
    // The second model's texture-map count lies beyond its chunk.
    ChunkNode broken = Model("broken", false);
    broken.children.push_back(Child(GF_CHUNK_ACTION_TEXTURE_MAPS, LeU16(500)));
    ByteStream second(Store("other", {Group(GF_CHUNK_GROUP_LANDMARKS, {Model("new", false), broken})}));
    // The append flag is set. The read returns 1 although one of its models is broken, so the
    // return value alone does not tell that a group was taken over.
    ASSERT_EQ(store.ReadFile(second.get(), 0, 1), 1);
    const SGFModelGroup* landmarks = store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS);
    // Still the two old models: the group is replaced as a whole or not at all, so even the
    // readable "new" is not kept.
    ASSERT_EQ(landmarks->m_nModelCount, 2);
    EXPECT_STREQ(landmarks->m_ppModels[0]->m_szName, "tower");
    EXPECT_EQ(store.GetModelGroup(GF_CHUNK_GROUP_CAR_SYMBOL)->m_nModelCount, 1);

    // Without append every model goes first; the entries stay.
    ByteStream third(Store("third", {}));
    ASSERT_EQ(store.ReadFile(third.get(), 0, 0), 1);
    ASSERT_NE(store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS), nullptr);
    EXPECT_EQ(store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS)->m_nModelCount, 0);
}

TEST(GFModelStoreTest, InvalidatingDropsLoadedDataAndDeletingTheContentDropsTheGroups) {
    CGFModelStore store;
    ByteStream stream(TwoGroupStore());
    ASSERT_EQ(store.ReadFile(stream.get(), 0, 0), 1);
    store.InvalidateData(0);
    // The records themselves survive InvalidateData with their names. Only what was loaded into
    // them is gone, which leaves them much like the records of an index read.
    const _SGFActionFrameData* bridge = store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS)->m_ppModels[1];
    EXPECT_EQ(bridge->m_pFrame, nullptr);
    EXPECT_EQ(bridge->m_nTextureMapCount, 0);
    EXPECT_EQ(bridge->m_nNodeCollectionCount, 0);
    EXPECT_STREQ(bridge->m_szName, "bridge");

    // With 1 the models go and the group entries stay with a count of 0; with 0 the entries go too
    // and the lookup gives null. The bridge pointer must not be used from here on.
    store.DeleteContent(1);
    EXPECT_EQ(store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS)->m_nModelCount, 0);
    store.DeleteContent(0);
    EXPECT_EQ(store.GetModelGroup(GF_CHUNK_GROUP_LANDMARKS), nullptr);
}

TEST(GFModelStoreTest, LoadingKeepsTheStreamAndRefusesPathsLongerThanTheNameBuffer) {
    fixtures::ScratchDir folder;
    const std::string path = folder.Write("store.dbp", TwoGroupStore());
    CGFModelStore store;
    ASSERT_EQ(store.LoadFromFile(path.c_str(), 1), 1);
    EXPECT_STREQ(store.GetName(), "city");
    ASSERT_NE(store.GetFile(), nullptr);

    EXPECT_EQ(store.LoadFromFile(folder.File("missing").c_str(), 1), 0);
    // The file name alone has as many characters as the name buffer has bytes, so the path is too
    // long whatever the scratch folder is called.
    const std::string longPath = folder.File(std::string(kGFModelStoreNameBytes, 'x'));
    EXPECT_EQ(store.LoadFromFile(longPath.c_str(), 1), 0);
    // Failed loads leave the store as it was.
    EXPECT_STREQ(store.GetName(), "city");
    EXPECT_NE(store.GetFile(), nullptr);

    // SetFile hands back the stream the store held, and closing it is then up to the caller.
    FILE* kept = store.SetFile(nullptr);
    EXPECT_NE(kept, nullptr);
    std::fclose(kept);
}

TEST(GFModelStoreTest, GroupRecordsStartEmptyAndFreeTheirModels) {
    SGFModelGroup* group = New_SGFModelGroup();
    EXPECT_EQ(group->m_nModelCount, 0);
    EXPECT_EQ(group->m_ppModels, nullptr);
    // Only slot 1 gets a record although the count covers both, so freeing the group also has to
    // cope with a slot that was never filled.
    group->m_ppModels = New_SGFActionFrameData_PtrArray(2);
    group->m_ppModels[1] = New_SGFActionFrameData();
    group->m_nModelCount = 2;
    EXPECT_EQ(Delete_SGFModelGroup(group), nullptr);
    // The list is shared by the whole program, so this also needs groups made by earlier tests to
    // have been freed.
    EXPECT_EQ(m_obModelGroupPtrList.GetHead(), nullptr);
}

}  // namespace
