// Frames and frame files: frame files built by hand from the format, read, written and read back;
// the list order, the information chunk's field order and the failures that stop a read or write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/meshes/gf_mesh.h"

namespace {

using fixtures::BuildChunk;
using fixtures::ByteStream;
using fixtures::Child;
using fixtures::ChunkNode;
using fixtures::CString;
using fixtures::LeFloats;
using fixtures::LeU16;
using fixtures::LeU32;

// A mesh chunk with a name, a kind, the mesh id and no children but the colour and material.
ChunkNode Mesh(uint16_t id, const std::string& name, uint16_t kind, uint16_t meshId) {
    // The fields have no ids, so their order and widths must match what the reader expects: name
    // with terminator, kind, a 16-bit zero, mesh id, then 40 zero bytes before the first child
    // chunk.
    const std::string fixed = CString(name) + LeU16(kind) + LeU16(0) + LeU16(meshId) + std::string(40, '\0');
    return Child(id, fixed, {Child(GF_CHUNK_MESH_COLOR_MATERIAL, std::string(3, '\0') + LeU16(0))}, true);
}

// The object has a name apart from the names of its meshes. The tests give the two different
// values to show which one ends up in the mesh.
ChunkNode Object(const std::string& name, std::vector<ChunkNode> meshes) {
    return Child(GF_CHUNK_NAMED_OBJECT, CString(name), std::move(meshes));
}

// A material container with a main material of the id and an empty sub-material list.
ChunkNode Material(uint16_t materialId) {
    // The id sits four levels deep: container, main material, material, material id. A test below
    // reaches into this nesting by child index, so a change of the layout must be carried over
    // there.
    const ChunkNode material =
        Child(GF_CHUNK_MATERIAL, "", {Child(GF_CHUNK_MATERIAL_ID, LeU16(materialId))}, true);
    return Child(
        GF_CHUNK_MATERIAL_CONTAINER, "",
        {Child(GF_CHUNK_MAIN_MATERIAL, LeU16(0), {material}), Child(GF_CHUNK_SUB_MATERIALS, "", {}, true)},
        true);
}

ChunkNode ModelData(std::vector<ChunkNode> children) {
    return Child(GF_CHUNK_MODEL_DATA, "", std::move(children), true);
}

// The parameters follow the order in the file, which is B, C, A, D and not the alphabet. Negative
// values keep their bit pattern in the unsigned conversion, so -2 is stored as 0xFFFFFFFE.
ChunkNode Info(int32_t b, int32_t c, int32_t a, int32_t d, uint16_t index) {
    return Child(GF_CHUNK_FRAME_INFO, LeU32(b) + LeU32(c) + LeU32(a) + LeU32(d) + LeU16(index));
}

// The frame is not cleared first, so a test can put content or values into it beforehand and see
// what a read leaves alone.
int Read(CGFFrame* frame, const ChunkNode& root) {
    ByteStream stream(BuildChunk(root));
    return frame->ReadFile(stream.get());
}

std::vector<std::string> MeshNames(const _SGFFrame* frame) {
    std::vector<std::string> names;
    for (const _SGFMeshContainer* c = frame->m_pMeshes; c != nullptr; c = c->m_pNext) {
        names.push_back(c->m_pMesh->m_szName);
    }
    return names;
}

// Each container must have its main material set, because the pointer is used without a check.
std::vector<int> MaterialIds(const _SGFFrame* frame) {
    std::vector<int> ids;
    for (const _SGFMaterialContainer* c = frame->m_pMaterials; c != nullptr; c = c->m_pNext) {
        ids.push_back(c->m_pMaterial->m_wID);
    }
    return ids;
}

TEST(GFFrameTest, ModelDataAloneReadsAsAFrameWithTheDefaultInformation) {
    CGFFrame frame;
    ASSERT_EQ(Read(&frame, ModelData({Material(4), Object("obj", {Mesh(GF_CHUNK_RIGID_MESH, "M1", 1, 3)})})),
              1);
    const _SGFFrame* f = frame.GetObject();
    // Without an information chunk the index stays at 0xFFFF and the four values at 0. An index of
    // 0 would look like a real one.
    EXPECT_EQ(f->m_wFrameIndex, 0xFFFF);
    EXPECT_EQ(std::vector<int>({f->m_nInfoA, f->m_nInfoB, f->m_nInfoC, f->m_nInfoD}), std::vector<int>(4, 0));
    // The mesh keeps "M1" from its own chunk; the object's name "obj" is not used for it.
    EXPECT_EQ(MeshNames(f), std::vector<std::string>({"M1"}));
    EXPECT_EQ(f->m_pMeshes->m_pMesh->m_wMeshID, 3);
    EXPECT_EQ(MaterialIds(f), std::vector<int>({4}));
}

// Meshes and materials of every model data chunk go to the head of the frame's lists; a named
// object may hold several meshes, each taking the name its own chunk stores.
TEST(GFFrameTest, FrameFilesCollectEveryModelDataChunkInReverseOrder) {
    // Chunks with unknown ids stand both between the model data chunks and between the meshes of
    // an object. They must be stepped over at both levels without ending the read.
    const ChunkNode file = Child(
        GF_CHUNK_FRAME_FILE, "",
        {Info(-2, 3, 1, 4, 17),
         ModelData({Material(1), Object("obj", {Mesh(GF_CHUNK_RIGID_MESH, "M1", 1, 1)})}),
         Child(0x0777, "skipped"),
         ModelData({Material(2), Object("obj2", {Mesh(GF_CHUNK_SKINNED_MESH, "M2", 2, 2), Child(0x4555, "x"),
                                                 Mesh(GF_CHUNK_RIGID_MESH, "M3", 1, 3)})})},
        true);
    CGFFrame frame;
    ASSERT_EQ(Read(&frame, file), 1);
    const _SGFFrame* f = frame.GetObject();
    EXPECT_EQ(f->m_nInfoA, 1);
    EXPECT_EQ(f->m_nInfoB, -2);
    EXPECT_EQ(f->m_nInfoC, 3);
    EXPECT_EQ(f->m_nInfoD, 4);
    EXPECT_EQ(f->m_wFrameIndex, 17);
    // Each mesh goes to the head when it is read: M1, then M2 in front of it, then M3. That M1
    // stays last shows the second model data chunk adds to the lists and does not start new ones.
    EXPECT_EQ(MeshNames(f), std::vector<std::string>({"M3", "M2", "M1"}));
    EXPECT_EQ(f->m_pMeshes->m_pNext->m_pMesh->m_byType, 2);
    EXPECT_EQ(MaterialIds(f), std::vector<int>({2, 1}));
}

TEST(GFFrameTest, WritingStoresTheInformationAsBCADAndTheListsInListOrder) {
    CGFFrame frame;
    _SGFFrame* f = frame.GetObject();
    // These values are set before the read. Model data without an information chunk does not reset
    // them, so they are still there when the frame is written.
    f->m_nInfoA = 1;
    f->m_nInfoB = 2;
    f->m_nInfoC = 3;
    f->m_nInfoD = 4;
    f->m_wFrameIndex = 9;
    ByteStream read(BuildChunk(ModelData({Object("a", {Mesh(GF_CHUNK_RIGID_MESH, "M1", 1, 1)}),
                                          Object("b", {Mesh(GF_CHUNK_RIGID_MESH, "M2", 1, 2)})})));
    ASSERT_EQ(frame.ReadFile(read.get()), 1);

    ByteStream written;
    ASSERT_EQ(frame.WriteFile(written.get()), 1);
    // Reading M1 and M2 leaves the list as M2, M1, and it is written that way. All meshes go into
    // one model data chunk, each in an object named after the mesh, so the names "a" and "b" are
    // gone.
    const ChunkNode expected =
        Child(GF_CHUNK_FRAME_FILE, "",
              {Info(2, 3, 1, 4, 9), ModelData({Object("M2", {Mesh(GF_CHUNK_RIGID_MESH, "M2", 1, 2)}),
                                               Object("M1", {Mesh(GF_CHUNK_RIGID_MESH, "M1", 1, 1)})})},
              true);
    EXPECT_EQ(written.Bytes(), BuildChunk(expected));
}

TEST(GFFrameTest, FramesRoundTripWithMaterialsAndSkinnedMeshes) {
    CGFFrame frame;
    ASSERT_EQ(Read(&frame, ModelData({Material(5), Material(6),
                                      Object("o", {Mesh(GF_CHUNK_SKINNED_MESH, "S", 2, 8),
                                                   Mesh(GF_CHUNK_RIGID_MESH, "R", 1, 9)})})),
              1);
    ByteStream once;
    ASSERT_EQ(frame.WriteFile(once.get()), 1);
    CGFFrame again;
    // Writing leaves the position behind the last byte, so the stream must go back to its start
    // before it is read.
    std::rewind(once.get());
    ASSERT_EQ(again.ReadFile(once.get()), 1);
    // Each pass reverses the lists.
    EXPECT_EQ(MeshNames(again.GetObject()), std::vector<std::string>({"S", "R"}));
    EXPECT_EQ(MaterialIds(again.GetObject()), std::vector<int>({5, 6}));
}

// The last field is the mesh list after the failed read, head first. "kept" is always at its end,
// because it was added before the read.
struct FailingRead {
    const char* what;
    ChunkNode root;
    std::vector<std::string> meshesKept;
};

// A failing part stops the read with 0; what was read before stays in the frame.
TEST(GFFrameTest, ReadsStopAtTheFirstPartThatFails) {
    // The mesh name has 64 characters and so needs 65 bytes with its terminator, which the reader
    // refuses.
    const ChunkNode badMesh = Mesh(GF_CHUNK_RIGID_MESH, std::string(64, 'n'), 1, 1);
    ChunkNode badMaterial = Material(3);
    // This is the material inside the main material chunk. A length counts the header of 6 bytes,
    // so 4 is too small for any chunk and the material cannot be read.
    badMaterial.children[0].children[0].length = 4;
    const std::vector<FailingRead> cases = {
        {"root of another id", Child(GF_CHUNK_NAMED_OBJECT, CString("x")), {"kept"}},
        {"mesh that fails",
         ModelData({Object("a", {Mesh(GF_CHUNK_RIGID_MESH, "M1", 1, 1)}), Object("b", {badMesh})}),
         {"M1", "kept"}},
        {"object name of 64 characters",
         ModelData({Object(std::string(64, 'o'), {Mesh(GF_CHUNK_RIGID_MESH, "M1", 1, 1)})}),
         {"kept"}},
        {"material that fails",
         Child(GF_CHUNK_FRAME_FILE, "",
               {ModelData({Object("a", {Mesh(GF_CHUNK_RIGID_MESH, "M1", 1, 1)}), badMaterial})}, true),
         {"M1", "kept"}},
        {"information cut short",
         Child(GF_CHUNK_FRAME_FILE, "", {Child(GF_CHUNK_FRAME_INFO, LeU32(1))}, true),
         {"kept"}},
    };
    for (const FailingRead& c : cases) {
        CGFFrame frame;
        // A mesh is put in beforehand to show that reading adds to the frame and that a failure
        // does not take away what it already held.
        frame.AddMesh(New_SGFMeshContainer(CGFMesh::New("kept")));
        EXPECT_EQ(Read(&frame, c.root), 0) << c.what;
        EXPECT_EQ(MeshNames(frame.GetObject()), c.meshesKept) << c.what;
        // A material that fails half-way must not be linked into the list, where later code would
        // take it for a complete one.
        EXPECT_EQ(frame.GetObject()->m_pMaterials, nullptr) << c.what;
    }
}

// One mesh that fails makes the whole write return 0. The first write proves that the same mesh
// can be written as created, so the kind alone causes the later failures.
TEST(GFFrameTest, AMeshThatCannotBeWrittenFailsTheFrame) {
    CGFFrame frame;
    _SGFMesh* mesh = CGFMesh::New("M");
    frame.AddMesh(New_SGFMeshContainer(mesh));
    ByteStream ok;
    EXPECT_EQ(frame.WriteFile(ok.get()), 1);
    // The meshes written elsewhere in these tests are of kind 1 or 2; the values just below and
    // above that range are refused.
    for (uint8_t kind : {0, 3}) {
        mesh->m_byType = kind;
        ByteStream stream;
        EXPECT_EQ(frame.WriteFile(stream.get()), 0) << int(kind);
    }
}

TEST(GFFrameTest, ListsAreAddedAtTheHeadAndCleared) {
    CGFFrame frame;
    frame.AddMesh(New_SGFMeshContainer(CGFMesh::New("a")));
    frame.AddMesh(New_SGFMeshContainer(CGFMesh::New("b")));
    frame.AddMaterial(New_SGFMaterialContainer());
    EXPECT_EQ(MeshNames(frame.GetObject()), std::vector<std::string>({"b", "a"}));
    // The two lists are emptied separately; neither call touches the frame itself, which is still
    // used afterwards.
    frame.CleanMesh();
    frame.CleanMaterial();
    EXPECT_EQ(frame.GetObject()->m_pMeshes, nullptr);
    EXPECT_EQ(frame.GetObject()->m_pMaterials, nullptr);
    // Chained frames go with the frame in front of them.
    frame.GetObject()->m_pNext = New_SGFFrame();
    frame.GetObject()->m_pNext->m_pNext = New_SGFFrame();
    frame.Clear();
    // Clear removes the frame object and not just its content. After it, reading and writing must
    // return 0 and not use the missing object.
    EXPECT_EQ(frame.GetObject(), nullptr);
    ByteStream stream;
    EXPECT_EQ(frame.WriteFile(stream.get()), 0);
    EXPECT_EQ(frame.ReadFile(stream.get()), 0);
}

TEST(GFFrameTest, LoadAndSaveReportTheReadAndWriteResults) {
    fixtures::ScratchDir folder;
    CGFFrame frame;
    frame.AddMesh(New_SGFMeshContainer(CGFMesh::New("M")));
    const std::string path = folder.File("frame.bin");
    ASSERT_EQ(frame.SaveToFile(path.c_str()), 1);
    CGFFrame loaded;
    ASSERT_EQ(loaded.LoadFromFile(path.c_str()), 1);
    EXPECT_EQ(MeshNames(loaded.GetObject()), std::vector<std::string>({"M"}));
    // A file that opens but has a root chunk of an unknown id fails just like a missing file, and
    // the result does not tell the two apart.
    EXPECT_EQ(loaded.LoadFromFile(folder.Write("other", BuildChunk(Child(0x1234, ""))).c_str()), 0);
    EXPECT_EQ(loaded.LoadFromFile(folder.File("missing").c_str()), 0);
    // Saving does not create missing folders: the parent "no" does not exist, so the file cannot
    // be opened and the result is 0.
    EXPECT_EQ(frame.SaveToFile(folder.File("no/folder").c_str()), 0);
}

}  // namespace
