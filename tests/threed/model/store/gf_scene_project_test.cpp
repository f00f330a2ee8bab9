// Scene project streams: draw frames built by hand from the format, project round trips through
// files, unknown children, counts that do not fit, scene material textures and the stream records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/threed/action_frame_chunks.h"
#include "threed/model/store/gf_scene_project.h"

namespace {

using namespace afchunks;
using fixtures::ByteStream;
using fixtures::LeFloat;

// One stored entry: a matrix whose element (r, c) is base + 4r + c, and three values.
std::string Entry(float base, uint16_t a, uint16_t b, uint16_t c) {
    // The floats run row by row: with base 100, element (2, 3) is 100 + 4 * 2 + 3 = 111. An entry
    // takes 16 * 4 + 3 * 2 = 70 bytes.
    std::string bytes;
    for (int i = 0; i < 16; ++i) {
        bytes += LeFloat(base + static_cast<float>(i));
    }
    return bytes + LeU16(a) + LeU16(b) + LeU16(c);
}

// A stored reference: the sizing count, id, name, value, the count again, the entries.
std::string Reference(uint16_t count, uint16_t id, const std::string& name, uint16_t value, uint16_t again,
                      const std::vector<std::string>& entries) {
    // The two counts are separate parameters, and neither is derived from the entries, so that a
    // test can make them disagree with each other or with the data.
    std::string bytes = LeU16(count) + LeU16(id) + CString(name) + LeU16(value) + LeU16(again);
    for (const std::string& entry : entries) {
        bytes += entry;
    }
    return bytes;
}

ChunkNode DrawFrames(uint16_t count, const std::string& references) {
    // The count is written as given and may differ from the number of references that follow.
    return Child(GF_CHUNK_SCENE_DRAW_FRAME_DATA, LeU16(count) + references);
}

ChunkNode ProjectChunk(std::vector<ChunkNode> children) {
    return Child(GF_CHUNK_SCENE_PROJECT, "", std::move(children), true);
}

// A project that frees what it holds.
struct OwnedProject final {
    OwnedProject() = default;
    // The stream holds raw pointers that the destructor frees, so a copy would free them a second
    // time.
    OwnedProject(const OwnedProject&) = delete;
    OwnedProject& operator=(const OwnedProject&) = delete;
    ~OwnedProject() { Clear_SGFProjectStream(&stream); }
    // The braces start the record empty, so the destructor can also run on a project that was
    // never filled.
    SGFProjectStream stream{};
};

// The byte stream lives only for this call. Whatever was loaded stays with the caller's project,
// which has to be cleared even when the result is 0.
int Load(const std::string& bytes, SGFProjectStream* project) {
    ByteStream in(bytes);
    return LoadProjectStream(in.get(), project);
}

TEST(GFSceneProjectTest, DrawFramesReadTheirEntriesInStoredOrder) {
    // The second reference has an empty name and no entries. It must still take a place in the
    // array and be counted.
    const std::string refs = Reference(2, 7, "door", 9, 2, {Entry(0, 1, 2, 3), Entry(100, 4, 5, 6)}) +
                             Reference(0, 8, "", 10, 0, {});
    OwnedProject project;
    ASSERT_EQ(Load(BuildChunk(ProjectChunk({Child(GF_CHUNK_SCENE_DRAW_FRAMES, "", {DrawFrames(2, refs)})})),
                   &project.stream),
              1);
    ASSERT_EQ(project.stream.m_nDrawFrameCount, 2);
    const _SGFNodeReference* door = project.stream.m_ppDrawFrames[0];
    EXPECT_EQ(door->m_wID, 7);
    EXPECT_STREQ(door->m_szName, "door");
    EXPECT_EQ(door->m_wValue, 9);
    ASSERT_EQ(door->m_nCount, 2);
    // Taken from the second entry, whose base is 100, so the value is 111. The next check reads
    // the first entry, base 0, at row 3, column 0.
    EXPECT_EQ(door->m_pMatrices[1][2][3], 100.0f + 2 * 4 + 3);
    EXPECT_EQ(door->m_pMatrices[0][3][0], 12.0f);
    // The three values of an entry are spread over three parallel arrays that share the index of
    // its matrix: the second entry's 4, 5, 6 end up at index 1 of the first, second and third
    // array.
    EXPECT_EQ(door->m_pValues1[1], 4);
    EXPECT_EQ(door->m_pValues2[1], 5);
    EXPECT_EQ(door->m_pValues3[0], 3);
    EXPECT_EQ(project.stream.m_ppDrawFrames[1]->m_nCount, 0);
    // The project had no action frame child, so the list pointer stays null.
    EXPECT_EQ(project.stream.m_pActionFrames, nullptr);
}

TEST(GFSceneProjectTest, BrokenProjectsFailToLoad) {
    const std::string one = Entry(0, 1, 2, 3);
    struct Case {
        const char* name;
        ChunkNode chunk;
    };
    // Where the two entry counts differ, both entries they could mean are present, so only
    // comparing 1 with 2 can fail the load. Where the entry count is too large, 900 entries would
    // need 63000 bytes and the chunk holds the 70 of one. The reference count of 65535 is likewise
    // followed by a single reference.
    const Case cases[] = {
        {"unknown child before the terminator",
         ProjectChunk(
             {Child(GF_CHUNK_SCENE_ACTION_FRAMES, "", {Child(GF_CHUNK_ACTION_FRAME_LIST, "", {}, true)}),
              Child(0x7020, "")})},
        {"root of another id", Child(GF_CHUNK_ACTION_FRAME_LIST, "", {}, true)},
        {"second entry count differs",
         ProjectChunk({Child(GF_CHUNK_SCENE_DRAW_FRAMES, "",
                             {DrawFrames(1, Reference(1, 1, "a", 1, 2, {one, one}))})})},
        {"entry count beyond the chunk",
         ProjectChunk({Child(GF_CHUNK_SCENE_DRAW_FRAMES, "",
                             {DrawFrames(1, Reference(900, 1, "a", 1, 900, {one}))})})},
        {"reference count beyond the chunk",
         ProjectChunk(
             {Child(GF_CHUNK_SCENE_DRAW_FRAMES, "", {DrawFrames(0xFFFF, Reference(0, 1, "a", 1, 0, {}))})})},
        {"name without room for its terminator",
         ProjectChunk({Child(GF_CHUNK_SCENE_DRAW_FRAMES, "",
                             {DrawFrames(1, Reference(0, 1, std::string(64, 'n'), 1, 0, {}))})})},
    };
    for (const Case& c : cases) {
        OwnedProject project;
        EXPECT_EQ(Load(BuildChunk(c.chunk), &project.stream), 0) << c.name;
    }
}

// Gives the entries values that depend on their index, so that a mix-up after a round trip shows:
// entry 1 has 1.5 at row 1, column 2 of its matrix and 31 as its third value.
_SGFNodeReference* NewReference(int count, uint16_t id, const char* name) {
    _SGFNodeReference* reference = New_SGFNodeReference(count);
    reference->m_wID = id;
    std::snprintf(reference->m_szName, sizeof(reference->m_szName), "%s", name);
    for (int i = 0; i < count; ++i) {
        reference->m_pMatrices[i][1][2] = 0.5f + static_cast<float>(i);
        reference->m_pValues3[i] = static_cast<unsigned short>(30 + i);
    }
    return reference;
}

// The caller owns the record until it is put into a list or a group.
_SGFActionFrameData* NamedRecord(const char* name) {
    _SGFActionFrameData* record = New_SGFActionFrameData();
    record->AddNodeCollection(nullptr);
    std::snprintf(record->m_szName, sizeof(record->m_szName), "%s", name);
    return record;
}

TEST(GFSceneProjectTest, ProjectsSaveAndLoadThroughFiles) {
    OwnedProject saved;
    saved.stream.m_nDrawFrameCount = 3;
    // Slot 1 is left unset between "arm" and "leg", so the project holds three slots but only two
    // references.
    saved.stream.m_ppDrawFrames = New_SGFNodeReference_PtrArray(3);
    saved.stream.m_ppDrawFrames[0] = NewReference(2, 4, "arm");
    saved.stream.m_ppDrawFrames[2] = NewReference(1, 5, "leg");
    SGFModelStream* frames = New_SGFModelStream();
    SGFModelStream_InsertAFD(frames, NamedRecord("one"));
    SGFModelStream_InsertAFD(frames, NamedRecord("two"));
    saved.stream.m_pActionFrames = frames->m_pFirst;
    // The project took over the list in the line before. Detaching it keeps Delete_SGFModelStream
    // from freeing containers that the project's destructor frees later.
    frames->m_pFirst = frames->m_pLast = nullptr;
    Delete_SGFModelStream(frames);

    fixtures::ScratchDir folder;
    const std::string path = folder.File("scene.prj");
    ASSERT_EQ(SaveSceneProject(path.c_str(), &saved.stream), 1);
    OwnedProject loaded;
    ASSERT_EQ(LoadSceneProject(path.c_str(), &loaded.stream), 1);
    // The null entry is not stored.
    ASSERT_EQ(loaded.stream.m_nDrawFrameCount, 2);
    // "leg" was in slot 2 and moves up to index 1, so positions after an empty slot are not kept
    // by a round trip.
    EXPECT_STREQ(loaded.stream.m_ppDrawFrames[1]->m_szName, "leg");
    ASSERT_EQ(loaded.stream.m_ppDrawFrames[0]->m_nCount, 2);
    EXPECT_EQ(loaded.stream.m_ppDrawFrames[0]->m_pMatrices[1][1][2], 1.5f);
    EXPECT_EQ(loaded.stream.m_ppDrawFrames[0]->m_pValues3[1], 31);
    ASSERT_NE(loaded.stream.m_pActionFrames, nullptr);
    // The list reads in the reverse of its stored order.
    EXPECT_STREQ(loaded.stream.m_pActionFrames->m_pData->m_szName, "two");
    ASSERT_NE(loaded.stream.m_pActionFrames->m_pNext, nullptr);
    EXPECT_STREQ(loaded.stream.m_pActionFrames->m_pNext->m_pData->m_szName, "one");

    // The folders in this path do not exist, so the file cannot be created, and saving reports 0.
    EXPECT_EQ(SaveSceneProject(folder.File("no/such/folder").c_str(), &saved.stream), 0);
    EXPECT_EQ(LoadSceneProject(folder.File("missing").c_str(), &loaded.stream), 0);
}

TEST(GFSceneProjectTest, SavingReportsAReferenceThatCannotBeStored) {
    OwnedProject project;
    project.stream.m_nDrawFrameCount = 1;
    project.stream.m_ppDrawFrames = New_SGFNodeReference_PtrArray(1);
    // More entries than the 16-bit count holds.
    project.stream.m_ppDrawFrames[0] = New_SGFNodeReference(0x10000);
    ByteStream out;
    // Cut to 16 bits, 0x10000 would be stored as 0 and the entries would be lost silently. The
    // save has to return 0 instead.
    EXPECT_EQ(SaveProjectStream(out.get(), &project.stream), 0);
}

// The layout is a 16-bit count followed by the records, with no group id, so the reader has to be
// given the group to fill and the number of bytes.
TEST(GFSceneProjectTest, ModelGroupsSaveAsACountOfActionFrames) {
    SGFModelGroup* group = New_SGFModelGroup();
    group->m_nModelCount = 2;
    group->m_ppModels = New_SGFActionFrameData_PtrArray(2);
    group->m_ppModels[0] = NamedRecord("a");
    group->m_ppModels[1] = NamedRecord("b");
    ByteStream out;
    ASSERT_EQ(SaveSceneActionFrameData(out.get(), group), 1);
    const std::string bytes = out.Bytes();
    EXPECT_EQ(bytes.substr(0, 2), LeU16(2));

    SGFModelGroup* read = New_SGFModelGroup();
    ByteStream in(bytes);
    ASSERT_EQ(LoadSceneActionFrameData(in.get(), static_cast<unsigned int>(bytes.size()), read), 1);
    ASSERT_EQ(read->m_nModelCount, 2);
    EXPECT_STREQ(read->m_ppModels[1]->m_szName, "b");

    // Cut short: the group keeps its models.
    ByteStream cut(bytes.substr(0, bytes.size() - 3));
    // The length passed is still the full one while the stream is 3 bytes shorter, so it is the
    // end of the stream that stops the read and not the length limit.
    EXPECT_EQ(LoadSceneActionFrameData(cut.get(), static_cast<unsigned int>(bytes.size()), read), 0);
    EXPECT_EQ(read->m_nModelCount, 2);
    Delete_SGFModelGroup(read);
    Delete_SGFModelGroup(group);
}

TEST(GFSceneProjectTest, SceneMaterialTexturesKeepTheirPositionsAndStopAtABrokenMap) {
    // The null in slot 1 is stored too, so that the count stays 2 and later maps would keep their
    // positions. It comes back as a map record and not as null.
    _SGFTextureMap* maps[2] = {New_SGFTextureMap(), nullptr};
    maps[0]->m_TextureFile.m_wID = 12;
    ByteStream out;
    ASSERT_EQ(SaveSceneMaterialTexture(out.get(), maps, 2), 1);
    // The stream already holds the bytes, so the map can go before it is read back.
    Delete_SGFTextureMap(maps[0]);

    _SGFTextureMap** read = nullptr;
    int count = 0;
    ByteStream in(out.Bytes());
    ASSERT_EQ(LoadSceneMaterialTexture(in.get(), &read, &count), 1);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(read[0]->m_TextureFile.m_wID, 12);
    ASSERT_NE(read[1], nullptr);

    const std::string broken =
        BuildChunk(Child(GF_CHUNK_SCENE_MATERIAL_TEXTURES, LeU16(2) + TextureMap(3, TwoRowBitmap()) +
                                                               BuildChunk(Child(GF_CHUNK_MATERIAL, ""))));
    // The byte behind the chunk tells two outcomes apart: a position equal to the chunk's size
    // means the reader skipped to the end of the broken chunk and did not run on to the end of the
    // stream.
    ByteStream bad(broken + "x");
    EXPECT_EQ(LoadSceneMaterialTexture(bad.get(), &read, &count), 0);
    EXPECT_EQ(std::ftell(bad.get()), static_cast<long>(broken.size()));
    // The failed load still sets its outputs: the count is the stored 2, and slot 0 holds the map
    // read before the material chunk stopped it, with id 3 and no longer 12. The caller therefore
    // has to free the array after a failure as well.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(read[0]->m_TextureFile.m_wID, 3);
    Delete_SGFTextureMap_PtrArray(read, count);
}

TEST(GFSceneProjectTest, StreamRecordsAppendAndFreeWhatTheyHold) {
    SGFModelStream* stream = New_SGFModelStream();
    // Inserting puts the record at the end and returns the container made for it, so the first
    // container stays first while the last pointer moves on.
    _SGFActionFrameDataContainer* first = SGFModelStream_InsertAFD(stream, New_SGFActionFrameData());
    _SGFActionFrameDataContainer* second = SGFModelStream_InsertAFD(stream, New_SGFActionFrameData());
    EXPECT_EQ(stream->m_pFirst, first);
    EXPECT_EQ(first->m_pNext, second);
    EXPECT_EQ(stream->m_pLast, second);
    EXPECT_EQ(Delete_SGFModelStream(stream), nullptr);

    SGFReferenceStream* references = New_SGFReferenceStream();
    EXPECT_EQ(references->m_nCount, 0);
    // The count is set by hand together with the array, because the delete function can only learn
    // from it how many references to free.
    references->m_nCount = 1;
    references->m_ppReferences = New_SGFNodeReference_PtrArray(1);
    references->m_ppReferences[0] = New_SGFNodeReference(3);
    EXPECT_EQ(Delete_SGFReferenceStream(references), nullptr);

    // Saving event data writes no bytes, and loading it succeeds on an empty stream.
    ByteStream none;
    EXPECT_EQ(SaveSceneObjectEventData(none.get()), 1);
    EXPECT_EQ(LoadSceneObjectEventData(none.get()), 1);
    EXPECT_EQ(none.Bytes(), "");
}

}  // namespace
