// Action frames: chunks built by hand from the format, read whole, as information only and as
// their heavy parts; the writer's layout and round trips; the node-collection access and the
// release of parts; action-frame lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/threed/action_frame_chunks.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/frames/gf_node_collection_records.h"

namespace {

using namespace afchunks;
using fixtures::ByteStream;

// A null slot comes out as "-", so a hole in the array can be told from a collection that is
// missing altogether. The order is that of the array, and a count of 0 never touches the array
// pointer.
std::vector<std::string> CollectionNames(const _SGFActionFrameData* record) {
    std::vector<std::string> names;
    for (int i = 0; i < record->m_nNodeCollectionCount; ++i) {
        names.push_back(record->m_ppNodeCollections[i] != nullptr ? record->m_ppNodeCollections[i]->m_szName
                                                                  : "-");
    }
    return names;
}

// The outer vector has one entry per array slot, the inner one follows the linked list from its
// head. A null slot gives an empty inner list, so a list chunk without pairs and a slot that was
// never filled look alike here.
std::vector<Pairs> ReferencePairs(const _SGFActionFrameData* record) {
    std::vector<Pairs> lists;
    for (int i = 0; i < record->m_nMaterialRefCount; ++i) {
        Pairs pairs;
        for (const SGFMaterialReferenceContainer* c = record->m_ppMaterialRefs[i]; c != nullptr;
             c = c->m_pNext) {
            pairs.emplace_back(c->m_wMeshID, c->m_wMaterialID);
        }
        lists.push_back(pairs);
    }
    return lists;
}

// Walks from the head of the list, so the result shows the order of the links and not the order of
// the file.
std::vector<int> MaterialRefIndexes(const _SGFActionFrameData* record) {
    std::vector<int> indexes;
    for (const _SGFMaterialContainer* c = record->m_pMaterials; c != nullptr; c = c->m_pNext) {
        indexes.push_back(c->m_wRefIndex);
    }
    return indexes;
}

// Everything an action frame holds, in the order written, and a node collection standing directly
// in the action frame, which readers skip.
ChunkNode FullActionFrame() {
    // The expected values in ExpectFull are tied to these numbers, so both must be changed
    // together. The three reference lists are of different lengths, with an empty one in the
    // middle, to show that an empty list still takes up its slot.
    return ActionFrame({Frame("house", 3), Collection(9, "stray"),
                        Information(11, 12, "tower", {Collection(1, "A"), Collection(2, "B")}),
                        References({{{1, 10}, {2, 20}}, {}, {{3, 30}}}), Material(0, 5), Material(1, 6),
                        TextureMaps({40, 41})});
}

// A failed ASSERT leaves only this helper, not the test that called it; it is there to stop the
// pointers and array entries after it from being used when they are missing.
void ExpectFull(const _SGFActionFrameData* record) {
    ASSERT_NE(record->m_pFrame, nullptr);
    ASSERT_NE(record->m_pFrame->m_pMeshes, nullptr);
    EXPECT_EQ(record->m_pFrame->m_pMeshes->m_pMesh->m_wMeshID, 3);
    EXPECT_EQ(record->m_wInfo1, 11);
    EXPECT_EQ(record->m_wInfo2, 12);
    EXPECT_STREQ(record->m_szName, "tower");
    // Arrays keep the order of the file, unlike the linked lists below. The exact match also
    // proves that "stray", which stands outside the information chunk, was not picked up.
    EXPECT_EQ(CollectionNames(record), (std::vector<std::string>{"A", "B"}));
    // Every list reads in the reverse of the file's order.
    EXPECT_EQ(ReferencePairs(record), (std::vector<Pairs>{{{2, 20}, {1, 10}}, {}, {{3, 30}}}));
    // The materials stand in the file with the reference indexes 0 and 1. Each one read goes to
    // the head of the list, so walking it gives 1, then 0.
    EXPECT_EQ(MaterialRefIndexes(record), (std::vector<int>{1, 0}));
    ASSERT_EQ(record->m_nTextureMapCount, 2);
    EXPECT_EQ(record->m_ppTextureMaps[0]->m_TextureFile.m_wID, 40);
    EXPECT_EQ(record->m_ppTextureMaps[1]->m_TextureFile.m_wID, 41);
}

// EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
// returns a string. After a failed write the test goes on with whatever bytes were produced.
std::string Written(CGFActionFrame& frame) {
    ByteStream out;
    EXPECT_EQ(frame.WriteFile(out.get()), 1);
    return out.Bytes();
}

class GFActionFrameTest : public ::testing::Test {
protected:
    // Both switches are static and outlive a test. Resetting them here and not in the test body
    // also covers a body left early by a failed ASSERT; otherwise the next test would read in the
    // wrong mode.
    void TearDown() override {
        CGFActionFrame::g_bVirDiskEnable = 0;
        CGFMaterial::m_bReadAsDib = 0;
    }
};

TEST_F(GFActionFrameTest, AWholeActionFrameReadsTheSameFromTheStreamAndThroughAMemoryCopy) {
    // The chunk starts at position 3 and is followed by 4 foreign bytes, so a reader that assumes
    // the start of the stream, or runs on to its end, is caught.
    const std::string bytes = "pad" + BuildChunk(FullActionFrame()) + "tail";
    for (int memoryCopy : {0, 1}) {
        CGFActionFrame::g_bVirDiskEnable = memoryCopy;
        CGFActionFrame frame;
        ByteStream stream(bytes);
        std::fseek(stream.get(), 3, SEEK_SET);
        ASSERT_EQ(frame.ReadFile(stream.get()), 1) << memoryCopy;
        ExpectFull(frame.GetObject());
        // Both ways of reading must leave the stream right behind the chunk, at the total size
        // less the 4 bytes of "tail", so that a caller can go on with the next chunk.
        EXPECT_EQ(std::ftell(stream.get()), static_cast<long>(bytes.size() - 4)) << memoryCopy;
    }
}

TEST_F(GFActionFrameTest, AnEmptyActionFrameIsATwelveByteChunkAndReadsBackEmpty) {
    CGFActionFrame empty;
    const std::string bytes = Written(empty);
    // A length counts the chunk's own header of 2 id bytes and 4 length bytes. The outer 12 is
    // therefore its header of 6 plus the closing header of 6, which has the id 0 and covers
    // nothing but itself.
    EXPECT_EQ(bytes, LeU16(GF_CHUNK_ACTION_FRAME) + LeU32(12) + LeU16(0) + LeU32(6));

    CGFActionFrame read;
    // A value that differs from the expected 0 is planted, as a fresh record could pass the last
    // check without any clearing.
    read.GetObject()->m_wInfo2 = 9;
    ByteStream stream(bytes);
    ASSERT_EQ(read.ReadFile(stream.get()), 1);
    const _SGFActionFrameData* record = read.GetObject();
    EXPECT_EQ(record->m_pFrame, nullptr);
    EXPECT_EQ(record->m_nNodeCollectionCount, 0);
    EXPECT_EQ(record->m_nMaterialRefCount, 0);
    EXPECT_EQ(record->m_pMaterials, nullptr);
    EXPECT_EQ(record->m_nTextureMapCount, 0);
    // Reading empties the record first.
    EXPECT_EQ(record->m_wInfo2, 0);
}

// Covers what a write changes: holes in the collection array are lost, while an empty reference
// list is kept as a chunk of its own.
TEST_F(GFActionFrameTest, TheWriterSkipsNullCollectionsAndWritesEachReferenceListByKind) {
    CGFActionFrame frame;
    ByteStream in(BuildChunk(FullActionFrame()));
    ASSERT_EQ(frame.ReadFile(in.get()), 1);
    _SGFActionFrameData* record = frame.GetObject();
    // Growing from 2 to 4 keeps A and B in front. The next two lines turn {A, B, null, null} into
    // {A, null, null, B}.
    ASSERT_EQ(frame.ResizeNodeCollection(4), 4);
    // B must be stored in slot 3 before slot 1 is set to null, or its pointer would be lost.
    // Setting a slot only replaces the pointer, and afterwards B stands in just one slot again.
    frame.SetNodeCollection(frame.GetNodeCollection(1), 3);
    frame.SetNodeCollection(nullptr, 1);

    const std::string bytes = Written(frame);
    // The lists are written in list order: the reversed pairs of the read.
    EXPECT_NE(bytes.find(BuildChunk(References({{{2, 20}, {1, 10}}, {}, {{3, 30}}}))), std::string::npos);
    // The list without pairs becomes a chunk of 6 bytes, a bare header under an id of its own,
    // with no pair count behind it.
    EXPECT_NE(bytes.find(LeU16(GF_CHUNK_MATERIAL_REFERENCE_A402) + LeU32(6)), std::string::npos);

    CGFActionFrame again;
    ByteStream reread(bytes);
    ASSERT_EQ(again.ReadFile(reread.get()), 1);
    // The two null slots leave no trace in the file: four slots were written, and two collections
    // come back.
    EXPECT_EQ(CollectionNames(again.GetObject()), (std::vector<std::string>{"A", "B"}));
    // A write-read cycle reverses the reference lists and the materials once more.
    EXPECT_EQ(ReferencePairs(again.GetObject()), (std::vector<Pairs>{{{1, 10}, {2, 20}}, {}, {{3, 30}}}));
    EXPECT_EQ(MaterialRefIndexes(again.GetObject()), (std::vector<int>{0, 1}));
    EXPECT_EQ(again.GetObject()->m_nTextureMapCount, record->m_nTextureMapCount);
    EXPECT_STREQ(again.GetObject()->m_szName, "tower");
}

// Shows the cycle of dropping the heavy parts and loading them again, which works only if the
// record keeps its file offset throughout.
TEST_F(GFActionFrameTest, InvalidatedPartsComeBackFromTheStoredOffset) {
    const std::string bytes = std::string(5, 'x') + BuildChunk(FullActionFrame());
    for (int withCollections : {0, 1}) {
        CGFActionFrame frame;
        ByteStream stream(bytes);
        std::fseek(stream.get(), 5, SEEK_SET);
        // The test stores the offset itself, before reading. It must survive both the read, which
        // empties other fields of the record, and InvalidateData, because the seek further down
        // depends on it.
        frame.GetObject()->m_dwFileOffset = 5;
        ASSERT_EQ(frame.ReadFile(stream.get()), 1);
        frame.InvalidateData(withCollections);
        const _SGFActionFrameData* record = frame.GetObject();
        EXPECT_EQ(record->m_pFrame, nullptr);
        EXPECT_EQ(record->m_pMaterials, nullptr);
        EXPECT_EQ(record->m_nTextureMapCount, 0);
        // The flag decides about the node collections only: with 1 they go too, with 0 both stay.
        // Material references, name and information values stay in either case.
        EXPECT_EQ(record->m_nNodeCollectionCount, withCollections ? 0 : 2);
        EXPECT_EQ(record->m_nMaterialRefCount, 3);
        EXPECT_STREQ(record->m_szName, "tower");
        EXPECT_EQ(record->m_wInfo1, 11);

        std::fseek(stream.get(), static_cast<long>(record->m_dwFileOffset), SEEK_SET);
        ASSERT_EQ(frame.ReadFile(stream.get()), 1);
        // The pointer was taken before the second read, so this relies on ReadFile filling the
        // same record again. With the flag at 0 two collections were still there; finding exactly
        // A and B shows they were replaced and not added to.
        ExpectFull(record);
    }
}

// The heavy parts are the frame, the materials and the texture maps. The record is given one
// collection and a name that differ from the file's two collections and "tower", so anything else
// taken from the file would show up.
TEST_F(GFActionFrameTest, RestoringReadsOnlyTheHeavyPartsAndKeepsTheRest) {
    CGFActionFrame frame;
    _SGFActionFrameData* record = frame.GetObject();
    record->AddNodeCollection(New_SGFNodeCollection());
    std::snprintf(record->m_szName, sizeof(record->m_szName), "kept");
    ByteStream stream(BuildChunk(FullActionFrame()));
    ASSERT_EQ(frame.ReadRestoreData(stream.get()), 1);
    EXPECT_NE(record->m_pFrame, nullptr);
    EXPECT_EQ(MaterialRefIndexes(record), (std::vector<int>{1, 0}));
    EXPECT_EQ(record->m_nTextureMapCount, 2);
    EXPECT_EQ(record->m_nNodeCollectionCount, 1);
    // The file has three reference lists, but the record had none before the call and must have
    // none after it.
    EXPECT_EQ(record->m_nMaterialRefCount, 0);
    EXPECT_STREQ(record->m_szName, "kept");

    // A material container that fails ends the reading: the texture maps behind it are not read.
    ChunkNode broken = Material(0, 5);
    // The first child of the material container gets an id the container does not accept in that
    // place, which makes this part fail while the chunk lengths stay valid.
    broken.children[0].id = GF_CHUNK_MATERIAL;
    ByteStream bad(BuildChunk(ActionFrame({broken, TextureMaps({1})})));
    EXPECT_EQ(frame.ReadRestoreData(bad.get()), 0);
    // The successful restore above left two maps. A count of 0 therefore also shows that the old
    // maps are dropped even when the new reading fails.
    EXPECT_EQ(record->m_nTextureMapCount, 0);
}

// ReadInfo searches the children of the action frame for the information chunk, and returns 0
// without touching the name if there is none or if it cannot be read.
TEST_F(GFActionFrameTest, InformationAloneIsReadAndTheStreamLeftAtTheChunkEnd) {
    struct Case {
        const char* name;
        ChunkNode chunk;
        int result;
        const char* frameName;
    };
    const Case cases[] = {
        {"information behind the frame", ActionFrame({Frame("m", 1), Information(3, 4, "shop")}), 1, "shop"},
        {"no information chunk", ActionFrame({Frame("m", 1), TextureMaps({2})}), 0, "old"},
        {"name without room for its terminator", ActionFrame({Information(3, 4, std::string(64, 'n'))}), 0,
         "old"},
    };
    // The name "old" is set before each call to tell a name that was left alone from one that was
    // emptied. In the last case 64 characters would need 65 bytes with the terminator, so the name
    // is refused and not cut.
    for (const Case& c : cases) {
        CGFActionFrame frame;
        std::snprintf(frame.GetObject()->m_szName, kGFActionFrameNameBytes, "old");
        const std::string bytes = BuildChunk(c.chunk);
        // The extra bytes keep the end of the chunk apart from the end of the stream; without them
        // a reader that ran to the end of the stream would pass.
        ByteStream stream(bytes + "after");
        EXPECT_EQ(frame.ReadInfo(stream.get()), c.result) << c.name;
        EXPECT_STREQ(frame.GetObject()->m_szName, c.frameName) << c.name;
        EXPECT_EQ(std::ftell(stream.get()), static_cast<long>(bytes.size())) << c.name;
        // The frame chunk in front of the information is stepped over, not loaded.
        EXPECT_EQ(frame.GetObject()->m_pFrame, nullptr) << c.name;
    }
}

// A count in the file must be checked against the bytes that its chunk really holds before it is
// used. Each case is damaged in one place and must fail the whole read.
TEST_F(GFActionFrameTest, CountsBeyondTheirChunkAndBrokenPartsFailTheRead) {
    // The two values and the name are valid, but the count announces 65535 collections and the
    // chunk ends right after it.
    const std::string hugeCollections = LeU16(1) + LeU16(2) + CString("n") + LeU16(0xFFFF);
    // At 4 bytes a pair, 65535 pairs would need 262140 bytes, and only the 4 bytes of one pair
    // follow.
    const std::string hugePairs = LeU16(0xFFFF) + LeU16(1) + LeU16(2);
    struct Case {
        const char* name;
        ChunkNode chunk;
    };
    const Case cases[] = {
        {"node-collection count", ActionFrame({Child(GF_CHUNK_ACTION_FRAME_INFO, hugeCollections)})},
        {"reference count", ActionFrame({Child(GF_CHUNK_MATERIAL_REFERENCES, LeU16(0xFFFF))})},
        {"pair count",
         ActionFrame({Child(GF_CHUNK_MATERIAL_REFERENCES, LeU16(1),
                            {Child(GF_CHUNK_MATERIAL_REFERENCE_A400, "",
                                   {Child(GF_CHUNK_MATERIAL_REFERENCE_A401, hugePairs)}, true)})})},
        {"texture-map count", ActionFrame({Child(GF_CHUNK_ACTION_TEXTURE_MAPS, LeU16(0xFFFF))})},
        {"references without their chunk", ActionFrame({Child(GF_CHUNK_MATERIAL_REFERENCES, LeU16(2))})},
        {"a collection of another kind",
         ActionFrame({Information(1, 2, "n", {Child(GF_CHUNK_MATERIAL, std::string(80, '\0'))})})},
        {"a material container of another kind", ActionFrame({Child(GF_CHUNK_ACTION_MATERIALS, "")})},
    };
    for (const Case& c : cases) {
        CGFActionFrame frame;
        const std::string bytes = BuildChunk(c.chunk);
        ByteStream stream(bytes);
        EXPECT_EQ(frame.ReadFile(stream.get()), 0) << c.name;
        // Even a failed read moves to the end of the action frame, so the position does not depend
        // on where the damage was met.
        EXPECT_EQ(std::ftell(stream.get()), static_cast<long>(bytes.size())) << c.name;
    }
}

// The id is checked before the record is emptied. A chunk of the wrong kind therefore leaves the
// old content in place, while an action frame, even an empty one, clears it.
TEST_F(GFActionFrameTest, AStreamWithoutAnActionFrameChangesNothing) {
    CGFActionFrame frame;
    frame.GetObject()->AddNodeCollection(New_SGFNodeCollection());
    frame.GetObject()->m_wInfo1 = 4;
    ByteStream stream(BuildChunk(Child(GF_CHUNK_ACTION_FRAME_LIST, "", {}, true)));
    EXPECT_EQ(frame.ReadFile(stream.get()), 0);
    EXPECT_EQ(frame.ReadRestoreData(stream.get()), 0);
    EXPECT_EQ(frame.GetObject()->m_nNodeCollectionCount, 1);
    EXPECT_EQ(frame.GetObject()->m_wInfo1, 4);
}

// The reader moves on by one slot for each child chunk, whatever its id, and uses the array size
// as its limit.
TEST_F(GFActionFrameTest, MaterialReferencesBeyondTheArrayAreNotReadAndOtherIdsAdvance) {
    CGFActionFrame frame;
    _SGFActionFrameData* record = frame.GetObject();
    record->m_nMaterialRefCount = 2;
    // ReadMaterialReference does not create the array: the count and an array of that length must
    // both be set before the call.
    record->m_ppMaterialRefs = New_SGFMaterialReferenceCollection_Array(2);
    const ChunkNode chunk =
        Child(GF_CHUNK_MATERIAL_REFERENCE_A400, "",
              {Child(GF_CHUNK_MATERIAL, ""), ReferenceList({{1, 2}}), ReferenceList({{3, 4}})}, true);
    ByteStream stream(BuildChunk(chunk));
    ASSERT_EQ(frame.ReadMaterialReference(stream.get()), 1);
    // The foreign chunk uses up slot 0, which stays empty, and {1, 2} lands in slot 1. The third
    // child, {3, 4}, would need slot 2 and is passed over without making the read fail.
    EXPECT_EQ(ReferencePairs(record), (std::vector<Pairs>{{}, {{1, 2}}}));
}

// Each call has its own answer to a bad index: getters return null, setters 0, and the count and
// the resizing calls -1.
TEST_F(GFActionFrameTest, CollectionAccessRejectsIndexesOutsideTheArrays) {
    CGFActionFrame frame;
    _SGFNodeCollection* a = New_SGFNodeCollection();
    frame.GetObject()->AddNodeCollection(a);
    // The neb slots belong to one collection, named by the first index, so collection 0 has to be
    // added before they can be sized.
    ASSERT_EQ(frame.ResizeNebNodeCollection(0, 2), 2);
    _SGFNodeCollection* neb = New_SGFNodeCollection();
    EXPECT_EQ(frame.SetNebNodeCollection(neb, 0, 1), 1);
    EXPECT_EQ(frame.GetNebNodeCollection(0, 1), neb);
    EXPECT_EQ(frame.GetNebNodeCollectionCount(0), 2);

    EXPECT_EQ(frame.GetNodeCollection(1), nullptr);
    EXPECT_EQ(frame.GetNodeCollection(-1), nullptr);
    EXPECT_EQ(frame.GetNebNodeCollectionCount(1), -1);
    EXPECT_EQ(frame.GetNebNodeCollection(0, 2), nullptr);
    EXPECT_EQ(frame.GetNebNodeCollection(1, 0), nullptr);
    EXPECT_EQ(frame.SetNodeCollection(a, 1), 0);
    EXPECT_EQ(frame.SetNebNodeCollection(neb, 0, 2), 0);
    // A size of 0 is refused like a bad index and does not empty the array. The last check proves
    // that the refused calls left slot 0 as it was.
    EXPECT_EQ(frame.ResizeNodeCollection(0), -1);
    EXPECT_EQ(frame.ResizeNebNodeCollection(1, 2), -1);
    EXPECT_EQ(frame.ResizeNebNodeCollection(0, 0), -1);
    EXPECT_EQ(frame.GetNodeCollection(0), a);
}

TEST_F(GFActionFrameTest, CompactingMovesTheCollectionsForwardAndFreesAnAllNullArray) {
    CGFActionFrame frame;
    _SGFActionFrameData* record = frame.GetObject();
    ASSERT_EQ(frame.ResizeNodeCollection(4), 4);
    _SGFNodeCollection* a = New_SGFNodeCollection();
    _SGFNodeCollection* b = New_SGFNodeCollection();
    frame.SetNodeCollection(a, 1);
    frame.SetNodeCollection(b, 3);
    // {null, a, null, b} becomes {a, b}: the order is kept, and the count drops from 4 to 2.
    frame.CompactArray();
    ASSERT_EQ(frame.GetNodeCollectionCount(), 2);
    EXPECT_EQ(frame.GetNodeCollection(0), a);
    EXPECT_EQ(frame.GetNodeCollection(1), b);

    // Replacing a slot does not free the collection it held. The slots are set to null first, so
    // the frame keeps no pointer to the memory that the test then frees.
    frame.SetNodeCollection(nullptr, 0);
    frame.SetNodeCollection(nullptr, 1);
    Delete_SGFNodeCollection(a);
    Delete_SGFNodeCollection(b);
    // With nothing left to move, the count goes to 0 and the array pointer to null.
    // ResizeNodeCollection cannot reach this state, as it refuses 0.
    frame.CompactArray();
    EXPECT_EQ(frame.GetNodeCollectionCount(), 0);
    EXPECT_EQ(record->m_ppNodeCollections, nullptr);
}

TEST_F(GFActionFrameTest, DeletingTheContentEmptiesTheRecordButKeepsItsIdentity) {
    CGFActionFrame frame;
    ByteStream stream(BuildChunk(FullActionFrame()));
    ASSERT_EQ(frame.ReadFile(stream.get()), 1);
    // Set after the read, so that 77 can only come from this line. The offset has to outlast the
    // content, as it tells where to read it again.
    frame.GetObject()->m_dwFileOffset = 77;
    frame.DeleteContent();
    const _SGFActionFrameData* record = frame.GetObject();
    EXPECT_EQ(record->m_wInfo1, 0);
    EXPECT_EQ(record->m_wInfo2, 0);
    EXPECT_EQ(record->m_pFrame, nullptr);
    EXPECT_EQ(record->m_ppNodeCollections, nullptr);
    EXPECT_EQ(record->m_ppMaterialRefs, nullptr);
    EXPECT_EQ(record->m_nMaterialRefCount, 0);
    EXPECT_EQ(record->m_ppTextureMaps, nullptr);
    EXPECT_EQ(record->m_dwFileOffset, 77u);
}

TEST_F(GFActionFrameTest, WholeFilesLoadAndSaveAndALongOrMissingPathFails) {
    fixtures::ScratchDir folder;
    const std::string path = folder.Write("frame.af", BuildChunk(FullActionFrame()));
    CGFActionFrame* frame = New_CGFActionFrame();
    ASSERT_EQ(frame->LoadFromFile(path.c_str()), 1);
    ExpectFull(frame->GetObject());
    const std::string saved = folder.File("saved.af");
    ASSERT_EQ(frame->SaveToFile(saved.c_str()), 1);
    EXPECT_EQ(Delete_CGFActionFrame(frame), nullptr);

    CGFActionFrame again;
    EXPECT_EQ(again.LoadFromFile(saved.c_str()), 1);
    // Only the name is compared, because ExpectFull would fail here: the file was saved in list
    // order, so reading it reverses the reference pairs and the materials a second time.
    EXPECT_STREQ(again.GetObject()->m_szName, "tower");
    EXPECT_EQ(again.LoadFromFile(folder.File("missing").c_str()), 0);
}

TEST_F(GFActionFrameTest, ListsReadInReverseOrderAndFailWholeOnAForeignChunk) {
    CGFActionFrameDataContainer list;
    // A list without cells is a failed write, unlike an empty action frame, which is written as a
    // chunk.
    EXPECT_EQ(list.WriteFile(ByteStream().get()), 0);
    for (const char* name : {"first", "second"}) {
        _SGFActionFrameData* record = New_SGFActionFrameData();
        record->AddNodeCollection(New_SGFNodeCollection());
        std::snprintf(record->m_szName, kGFActionFrameNameBytes, "%s", name);
        // Insert puts the record at the head, so the list, and with it the file, runs "second",
        // "first". Reading adds at the head again, which gives "first", "second" below.
        list.Insert(record);
    }
    ByteStream out;
    ASSERT_EQ(list.WriteFile(out.get()), 1);

    // The list starts with a record of its own. Finding just the two cells from the file shows
    // that reading replaces the old list and does not extend it.
    CGFActionFrameDataContainer read(New_SGFActionFrameData());
    ByteStream in(out.Bytes());
    ASSERT_EQ(read.ReadFile(in.get()), 1);
    ASSERT_NE(read.GetObject(), nullptr);
    EXPECT_STREQ(read.GetObject()->m_pData->m_szName, "first");
    ASSERT_NE(read.GetObject()->m_pNext, nullptr);
    EXPECT_STREQ(read.GetObject()->m_pNext->m_pData->m_szName, "second");
    EXPECT_EQ(read.GetObject()->m_pNext->m_pNext, nullptr);

    // The first child is a valid action frame and the second is of another kind, so the failure
    // comes after one record has already been read.
    const std::string foreign =
        BuildChunk(Child(GF_CHUNK_ACTION_FRAME_LIST, "", {ActionFrame({}), Child(GF_CHUNK_FRAME, "")}, true));
    _SGFActionFrameDataContainer* handed = nullptr;
    ByteStream bad(foreign + "x");
    EXPECT_EQ(CGFActionFrameDataContainer::ReadFile(&handed, bad.get()), 0);
    // The caller gets nothing of a list that failed, not even the good first record, and the
    // stream still stands behind the list chunk.
    EXPECT_EQ(handed, nullptr);
    EXPECT_EQ(std::ftell(bad.get()), static_cast<long>(foreign.size()));
}

TEST_F(GFActionFrameTest, ListWrappersAssignAndForgetTheirCells) {
    CGFActionFrameDataContainer borrowed;
    _SGFActionFrameDataContainer* cell = New_SGFActionFrameDataContainer(New_SGFActionFrameData());
    // The 0 marks the cell as not owned, so DeleteContent only lets go of it. It also sets the
    // owner flag back to 1, ready for cells the wrapper makes itself.
    borrowed.Attach(cell, 0);
    borrowed.DeleteContent();
    EXPECT_EQ(borrowed.GetObject(), nullptr);
    EXPECT_EQ(borrowed.m_bOwner, 1);
    // Not owned, so still ours to free.
    Delete_N_SGFActionFrameDataContainer(cell);

    _SGFActionFrameData* record = New_SGFActionFrameData();
    // Assign puts the bare record into a new cell without a successor. The wrapper counts as owner
    // again by now, and the test frees neither the cell nor the record.
    borrowed.Assign(record);
    ASSERT_NE(borrowed.GetObject(), nullptr);
    EXPECT_EQ(borrowed.GetObject()->m_pData, record);
    EXPECT_EQ(borrowed.GetObject()->m_pNext, nullptr);
}

}  // namespace
