// Node frames: the record and its wrapper (what a deletion frees), the chunk 0x6707 written and read
// back under every access mode and read from files built by hand from the format, and the
// clean-ups of the forest (non-action nodes, lights alone, nodes of missing meshes, unrecognised
// object entry children, illegal meshes).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/threed/node_forest.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/meshes/gf_mesh.h"
#include "threed/model/frames/gf_node_frame.h"

namespace {

using fixtures::BuildChunk;
using fixtures::ByteStream;
using fixtures::ChunkNode;
using fixtures::CString;
using fixtures::LeU16;
using fixtures::LeU32;

// An unset id. On a node it means no mesh when used as the mesh id and no parent when used as the
// parent id.
constexpr uint16_t kNone = 0xFFFF;

// Count their destructions, to see what a deletion frees.
struct CountingNode final : _SGFNode {
    // Runs for nodes freed through an _SGFNode pointer as well, since the base destructor is
    // virtual.
    ~CountingNode() override { ++destroyed; }
    static int destroyed;
};
int CountingNode::destroyed = 0;

// The same device for meshes, which a frame holds through its mesh containers.
struct CountingMesh final : _SGFMesh {
    ~CountingMesh() override { ++destroyed; }
    static int destroyed;
};
int CountingMesh::destroyed = 0;

// ---- Records built in the test ----

_SGFNode* Named(_SGFNode* node, const char* name, uint16_t id = kNone, uint16_t parent = kNone) {
    // Returns the node it was given, so calls can be nested while a forest is being written down.
    // The caller still owns it.
    std::strncpy(node->m_szName, name, kGFNodeNameChars);
    node->m_nID = id;
    node->m_wParentID = parent;
    return node;
}

_SGFNode* WithMesh(_SGFNode* node, uint16_t meshId) {
    node->m_wMeshID = meshId;
    return node;
}

// Without a mesh id the node refers to no mesh, which the mesh filters below treat as a reason to
// keep it.
_SGFNode* Object(const char* name, uint16_t meshId = kNone) {
    return WithMesh(Named(CGFNode::NewObject(), name), meshId);
}

using threed_test::Shape;
using threed_test::Siblings;
using threed_test::Under;

_SGFMesh* Mesh(const char* name, uint16_t meshId, uint16_t materialId = 0) {
    _SGFMesh* mesh = CGFMesh::New(name);
    mesh->m_wMeshID = meshId;
    mesh->m_wMaterialID = materialId;
    return mesh;
}

_SGFMaterialContainer* Material(uint16_t refIndex) {
    _SGFMaterialContainer* container = New_SGFMaterialContainer();
    container->m_wRefIndex = refIndex;
    return container;
}

// A frame listing the meshes and materials in the given order.
_SGFFrame* Frame(std::vector<_SGFMesh*> meshes, std::vector<uint16_t> materials = {}) {
    _SGFFrame* frame = New_SGFFrame();
    // Points at the link to fill next, first the head in the frame and then m_pNext of the last
    // container. This keeps the given order and needs no special case for the first entry.
    _SGFMeshContainer** meshLink = &frame->m_pMeshes;
    for (_SGFMesh* mesh : meshes) {
        *meshLink = New_SGFMeshContainer(mesh);
        meshLink = &(*meshLink)->m_pNext;
    }
    _SGFMaterialContainer** materialLink = &frame->m_pMaterials;
    for (uint16_t refIndex : materials) {
        *materialLink = Material(refIndex);
        materialLink = &(*materialLink)->m_pNext;
    }
    return frame;
}

std::vector<std::string> MeshNames(const _SGFFrame* frame) {
    std::vector<std::string> names;
    for (const _SGFMeshContainer* c = frame->m_pMeshes; c != nullptr; c = c->m_pNext) {
        // Follows m_pMesh without a check, so it must not be called on a frame built with a null
        // mesh.
        names.push_back(c->m_pMesh->m_szName);
    }
    return names;
}

std::vector<int> RefIndexes(const _SGFFrame* frame) {
    std::vector<int> ids;
    for (const _SGFMaterialContainer* c = frame->m_pMaterials; c != nullptr; c = c->m_pNext) {
        // Lists the reference index of each material, the number that a mesh names in
        // m_wMaterialID.
        ids.push_back(c->m_wRefIndex);
    }
    return ids;
}

// A node frame with a frame (information values set, one mesh) and the forest "root(leaf)".
_SGFNodeFrameData* Sample() {
    _SGFFrame* frame = Frame({Mesh("GM_Building_A_1", 3)});
    // Four different values, so a write or read that swaps two of them is noticed.
    frame->m_nInfoA = 1;
    frame->m_nInfoB = 2;
    frame->m_nInfoC = 3;
    frame->m_nInfoD = 4;
    // The ids matter once the forest is written: the leaf names parent 1, and that is how reading
    // puts it below the root again. The frame and the forest then belong to the returned record.
    _SGFNode* root = Named(CGFNode::NewObject(), "root", 1);
    Under(root, {Named(CGFNode::NewObject(), "leaf", 2, 1)});
    return New_SGFNodeFrameData(frame, root);
}

// Checks the result of the write and returns whatever reached the stream, also after a failure.
// Tests of parts that cannot be written pass 0.
std::string Written(CGFNodeFrame* nodeFrame, int expected = 1) {
    ByteStream stream;
    EXPECT_EQ(nodeFrame->WriteFile(stream.get()), expected);
    return stream.Bytes();
}

int Read(CGFNodeFrame* nodeFrame, const std::string& bytes) {
    ByteStream stream(bytes);
    return nodeFrame->ReadFile(stream.get());
}

// ---- Chunk bytes, from the format ----

ChunkNode Leaf(uint16_t id, const std::string& fixed) {
    return ChunkNode{id, fixed, {}, false, {}};
}

// A chunk made of children. With terminated set to false no end mark follows them, which is how
// the two parts of a node frame, GF_CHUNK_FRAME and GF_CHUNK_NODE_TREE, are built.
ChunkNode Container(uint16_t id, std::vector<ChunkNode> children, bool terminated = true) {
    return ChunkNode{id, "", std::move(children), terminated, {}};
}

// An object node chunk: header (type 2) and name.
ChunkNode NodeChunk(uint16_t id, uint16_t parent, const std::string& name) {
    // The node's id closes the header and the parent's id closes the name chunk. The nodes of a
    // list lie side by side, and these two numbers alone make the tree.
    return Container(GF_CHUNK_NODE_OBJECT,
                     {Leaf(GF_CHUNK_NODE_HEADER, LeU16(GF_NODE_OBJECT) + LeU16(0) + LeU16(kNone) +
                                                     LeU16(kNone) + LeU16(kNone) + LeU16(id)),
                      Leaf(GF_CHUNK_NODE_NAME, CString(name) + LeU16(0) + LeU16(0) + LeU16(parent))});
}

// A frame file: information B, C, A, D and one named object holding a rigid mesh.
ChunkNode FrameFile(const ChunkNode& info) {
    // The fixed part of the mesh: its name, three 16-bit values of which the third, 9, is read
    // back as the mesh id, and 40 zero bytes.
    const std::string mesh = CString("GM_Model_X_1") + LeU16(1) + LeU16(0) + LeU16(9) + std::string(40, '\0');
    const ChunkNode rigid = ChunkNode{GF_CHUNK_RIGID_MESH,
                                      mesh,
                                      {Leaf(GF_CHUNK_MESH_COLOR_MATERIAL, std::string(3, '\0') + LeU16(0))},
                                      true,
                                      {}};
    // The object's name is fixed data in front of its child, and the object carries no terminator,
    // unlike the mesh inside it.
    const ChunkNode object{GF_CHUNK_NAMED_OBJECT, CString("obj"), {rigid}, false, {}};
    return Container(GF_CHUNK_FRAME_FILE, {info, Container(GF_CHUNK_MODEL_DATA, {object})});
}

ChunkNode GoodInfo() {
    // The file order is B, C, A, D, so these numbers must arrive as A = 10, B = 20, C = 30 and D =
    // 40. A reader that takes them in alphabetical order would give A = 20.
    return Leaf(GF_CHUNK_FRAME_INFO, LeU32(20) + LeU32(30) + LeU32(10) + LeU32(40) + LeU16(5));
}

ChunkNode Forest() {
    return Container(GF_CHUNK_NODE, {NodeChunk(1, kNone, "root"), NodeChunk(2, 1, "leaf")});
}

std::string NodeFrameFile(std::vector<ChunkNode> children) {
    return BuildChunk(Container(GF_CHUNK_NODE_FRAME, std::move(children)));
}

// ---- Records and wrappers ----

TEST(GFNodeFrameRecordTest, DeletingTheRecordOrAnOwningWrapperFreesFrameAndForest) {
    struct Case {
        const char* how;
        void (*destroy)(_SGFNodeFrameData*);
        int freed;
    };
    // The lambdas capture nothing and so convert to plain function pointers. Each gets a new
    // record and either frees it or, in the last case, leaves it to the test.
    const Case cases[] = {
        {"Delete_SGFNodeFrameData",
         [](_SGFNodeFrameData* d) { EXPECT_EQ(Delete_SGFNodeFrameData(d), nullptr); }, 1},
        {"owning wrapper", [](_SGFNodeFrameData* d) { CGFNodeFrame owner(d, 1); }, 1},
        {"Delete_CGFNodeFrame",
         [](_SGFNodeFrameData* d) {
             CGFNodeFrame* object = New_CGFNodeFrame();
             // Attach returns the record held so far, here the one the new object was created
             // with, and it is the caller's to delete.
             delete object->Attach(d, 1);
             EXPECT_EQ(Delete_CGFNodeFrame(object), nullptr);
         },
         1},
        {"borrowing wrapper", [](_SGFNodeFrameData* d) { CGFNodeFrame borrower(d, 0); }, 0},
    };
    for (const Case& c : cases) {
        CountingNode::destroyed = 0;
        CountingMesh::destroyed = 0;
        _SGFFrame* frame = New_SGFFrame();
        frame->m_pMeshes = New_SGFMeshContainer(new CountingMesh);
        _SGFNode* root = new CountingNode;
        Under(root, {new CountingNode});
        // Three nodes in all, a root with one child and a sibling, so a deletion that misses
        // either children or siblings gives a count below 3.
        _SGFNodeFrameData* data = New_SGFNodeFrameData(frame, Siblings({root, new CountingNode}));
        c.destroy(data);
        EXPECT_EQ(CountingMesh::destroyed, c.freed) << c.how;
        EXPECT_EQ(CountingNode::destroyed, 3 * c.freed) << c.how;
        // The borrowing wrapper left the record alone, so it is freed here, after the counters
        // were checked.
        if (c.freed == 0) {
            Delete_SGFNodeFrameData(data);
        }
    }
    EXPECT_EQ(Delete_CGFNodeFrame(nullptr), nullptr);
}

TEST(GFNodeFrameTest, DetachingHandsPartsOverAndDeleteContentKeepsTheRecord) {
    CGFNodeFrame nodeFrame(Sample(), 1);
    EXPECT_EQ(nodeFrame.m_bAccessFrame, 1);
    EXPECT_EQ(nodeFrame.m_bAccessNodes, 1);
    // After detaching, the frame belongs to the caller and the wrapper's pointer to it is null, so
    // the wrapper will not free it a second time.
    _SGFFrame* frame = nodeFrame.DetachFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(nodeFrame.GetFrame(), nullptr);
    Delete_SGFFrame(frame);
    _SGFNodeFrameData* record = nodeFrame.GetObject();
    // Frees the forest that is left but not the record, so a pointer to the record taken before
    // stays valid.
    nodeFrame.DeleteContent();
    EXPECT_EQ(nodeFrame.GetObject(), record);
    EXPECT_EQ(nodeFrame.GetNodes(), nullptr);
    EXPECT_EQ(nodeFrame.DetachNodes(), nullptr);

    CGFNodeFrame empty;
    EXPECT_EQ(empty.GetFrame(), nullptr);
    EXPECT_EQ(empty.GetNodes(), nullptr);
}

// ---- Chunk 0x6707 ----

// Written under an access mode, read back with both parts accessed: the parts written come back.
TEST(GFNodeFrameFileTest, WritingUnderEachAccessModeWritesOnlyTheAccessedParts) {
    struct Case {
        int frame;
        int nodes;
    };
    // With neither part accessed the write still succeeds and gives a chunk that can be read, just
    // without a frame or a forest.
    for (const Case c : {Case{1, 1}, Case{1, 0}, Case{0, 1}, Case{0, 0}}) {
        CGFNodeFrame written(Sample(), 1);
        written.SetAccessMode(c.frame, c.nodes);
        // A new wrapper accesses both parts, so a part that is missing after the read was missing
        // in the bytes.
        CGFNodeFrame read;
        ASSERT_EQ(Read(&read, Written(&written)), 1) << c.frame << c.nodes;
        ASSERT_EQ(read.GetFrame() != nullptr, c.frame == 1) << c.frame << c.nodes;
        ASSERT_EQ(read.GetNodes() != nullptr, c.nodes == 1) << c.frame << c.nodes;
        if (c.frame) {
            const _SGFFrame* f = read.GetFrame();
            EXPECT_EQ(MeshNames(f), std::vector<std::string>({"GM_Building_A_1"}));
            // Sample() gave the values 1 to 4 in this order. The file stores them as B, C, A, D,
            // so writer and reader must agree on that change of order.
            EXPECT_EQ(std::vector<int>({f->m_nInfoA, f->m_nInfoB, f->m_nInfoC, f->m_nInfoD}),
                      std::vector<int>({1, 2, 3, 4}));
        }
        if (c.nodes) {
            EXPECT_EQ(Shape(read.GetNodes()), "root(leaf)");
        }
    }
}

// Reading destroys both parts held whatever the flags say, and reads only the accessed parts.
TEST(GFNodeFrameFileTest, ReadingDropsWhatWasHeldAndReadsOnlyTheAccessedParts) {
    CGFNodeFrame source(Sample(), 1);
    const std::string bytes = Written(&source);
    struct Case {
        int frame;
        int nodes;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        // The old frame and forest have other names than those in the file, so leftovers cannot be
        // mistaken for what was read.
        CGFNodeFrame target(New_SGFNodeFrameData(Frame({Mesh("GM_Old_A_1", 1)}), Object("old")), 1);
        target.SetAccessMode(c.frame, c.nodes);
        ASSERT_EQ(Read(&target, bytes), 1);
        if (c.frame) {
            ASSERT_NE(target.GetFrame(), nullptr);
            EXPECT_EQ(MeshNames(target.GetFrame()), std::vector<std::string>({"GM_Building_A_1"}));
        } else {
            EXPECT_EQ(target.GetFrame(), nullptr);
        }
        // An empty shape means that there is no forest: the old one went even though the flag kept
        // the new one from being read.
        EXPECT_EQ(Shape(target.GetNodes()), c.nodes ? "root(leaf)" : "") << c.frame << c.nodes;
    }
}

TEST(GFNodeFrameFileTest, ReadsAHandMadeFileSkippingUnknownChildren) {
    CGFNodeFrame nodeFrame;
    // The unknown child stands first, so both parts are found only if the reader jumps over it by
    // its length. An unknown child does not end the read here, as it does in a collection
    // container.
    ASSERT_EQ(Read(&nodeFrame, NodeFrameFile({Leaf(0x1234, "skip"),
                                              Container(GF_CHUNK_FRAME, {FrameFile(GoodInfo())}, false),
                                              Container(GF_CHUNK_NODE_TREE, {Forest()}, false)})),
              1);
    const _SGFFrame* f = nodeFrame.GetFrame();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::vector<int>({f->m_nInfoA, f->m_nInfoB, f->m_nInfoC, f->m_nInfoD}),
              std::vector<int>({10, 20, 30, 40}));
    EXPECT_EQ(MeshNames(f), std::vector<std::string>({"GM_Model_X_1"}));
    EXPECT_EQ(f->m_pMeshes->m_pMesh->m_wMeshID, 9);
    EXPECT_EQ(Shape(nodeFrame.GetNodes()), "root(leaf)");
}

TEST(GFNodeFrameFileTest, FailingPartsMakeTheReadFail) {
    ChunkNode overlong = Container(GF_CHUNK_FRAME, {FrameFile(GoodInfo())}, false);
    // The frame file chunk claims 4000 bytes, far more than the part around it holds.
    overlong.children[0].length = 4000;
    // recordKept is true just for the wrong chunk id, which is noticed before the old parts are
    // dropped. Once the outer chunk is accepted, the old forest is gone, and a later failure does
    // not bring it back.
    const struct {
        const char* what;
        std::string bytes;
        bool recordKept;
    } cases[] = {
        {"another chunk at the start", BuildChunk(Container(GF_CHUNK_NODE_TREE, {Forest()})), true},
        {"frame information cut short",
         NodeFrameFile({Container(GF_CHUNK_FRAME, {FrameFile(Leaf(GF_CHUNK_FRAME_INFO, LeU32(1)))}, false)}),
         false},
        {"frame chunk running past its part", NodeFrameFile({overlong}), false},
        {"frame part holding no frame",
         NodeFrameFile({Container(GF_CHUNK_FRAME, {Leaf(GF_CHUNK_NAMED_OBJECT, "x")}, false)}), false},
        {"node part holding no node list",
         NodeFrameFile({Container(GF_CHUNK_NODE_TREE, {Leaf(GF_CHUNK_NODE_HEADER, "x")}, false)}), false},
    };
    for (const auto& c : cases) {
        CGFNodeFrame nodeFrame(New_SGFNodeFrameData(Frame({Mesh("GM_Old_A_1", 1)}), Object("old")), 1);
        EXPECT_EQ(Read(&nodeFrame, c.bytes), 0) << c.what;
        EXPECT_EQ(Shape(nodeFrame.GetNodes()), c.recordKept ? "old" : "") << c.what;
    }
}

// A frame or a node that cannot be written fails the write.
TEST(GFNodeFrameFileTest, APartThatCannotBeWrittenFailsTheWrite) {
    // A mesh container that holds no mesh. The forest is null, which is allowed, so the failure
    // comes from the frame.
    CGFNodeFrame meshless(New_SGFNodeFrameData(Frame({nullptr}), nullptr), 1);
    Written(&meshless, 0);
    _SGFNode* unwritable = Object("type 0");
    // No node chunk exists for type 0, so the forest cannot be written. The record has no frame,
    // which leaves the node as the one cause.
    unwritable->m_byType = 0;
    CGFNodeFrame badNode(New_SGFNodeFrameData(nullptr, unwritable), 1);
    Written(&badNode, 0);
    // A wrapper without any record has nothing to write and must report failure instead of
    // following the null pointer.
    CGFNodeFrame noRecord(nullptr, 1);
    Written(&noRecord, 0);
}

TEST(GFNodeFrameFileTest, SavedFilesLoadBackAndMissingFilesFail) {
    fixtures::ScratchDir folder;
    CGFNodeFrame saved(Sample(), 1);
    // The scratch folder exists, so this save can succeed, while the last check names a folder
    // that was not created and so cannot be opened for writing.
    ASSERT_EQ(saved.SaveToFile(folder.File("frame.bin").c_str()), 1);
    CGFNodeFrame loaded;
    ASSERT_EQ(loaded.LoadFromFile(folder.File("frame.bin").c_str()), 1);
    EXPECT_EQ(Shape(loaded.GetNodes()), "root(leaf)");
    EXPECT_EQ(loaded.LoadFromFile(folder.File("missing.bin").c_str()), 0);
    EXPECT_EQ(saved.SaveToFile(folder.File("no/such/folder.bin").c_str()), 0);
}

// ---- Clean-ups ----

TEST(GFNodeFrameFilterTest, ActionOnlyDropsAmbientsLightsAndCamerasKeepingTheirChildren) {
    _SGFNode* root = Named(CGFNode::NewDummy(), "root", 1);
    _SGFNode* light = Named(CGFNode::NewLight(), "light", 3, 1);
    // The bone sits below the light, which will be removed. It must move up to the root and take
    // the root's id 1 as its parent id in place of the light's 3.
    _SGFNode* bone = Named(CGFNode::NewBone(), "bone", 4, 3);
    Under(root, {Object("object"), Under(light, {bone}), Named(CGFNode::NewAmbient(), "ambient")});
    // The camera stands beside the root, so the filter also has to remove nodes at the top level.
    CGFNodeFrame nodeFrame(
        New_SGFNodeFrameData(nullptr, Siblings({root, Named(CGFNode::NewCamera(), "camera")})), 1);
    nodeFrame.FilterActionNodeOnly();
    // The bone takes the place of the light among the root's children, behind "object". The
    // ambient node had no children and simply goes.
    EXPECT_EQ(Shape(nodeFrame.GetNodes()), "root(object bone)");
    EXPECT_EQ(bone->m_wParentID, 1);
}

TEST(GFNodeFrameFilterTest, LightsAloneBecomeTheForestInPreOrder) {
    _SGFNode* first = Named(CGFNode::NewLight(), "first");
    // An object below a light is not kept: each light enters the new forest without its subtree.
    Under(first, {Object("bone below the light")});
    _SGFNode* root = Under(Object("root"), {Under(Object("a"), {first}),
                                            Under(Object("b"), {Named(CGFNode::NewLight(), "second")})});
    CGFNodeFrame nodeFrame(New_SGFNodeFrameData(nullptr, Siblings({root, Object("other")})), 1);
    nodeFrame.FilterLightNodeAsSilder();
    // The lights were at different depths under a and b and end as top-level siblings, in the
    // order in which a walk from parent to child meets them.
    EXPECT_EQ(Shape(nodeFrame.GetNodes()), "first second");

    CGFNodeFrame noLights(New_SGFNodeFrameData(nullptr, Object("x")), 1);
    noLights.FilterLightNodeAsSilder();
    // Without any light the whole forest is dropped and the pointer is null.
    EXPECT_EQ(noLights.GetNodes(), nullptr);
}

TEST(GFNodeFrameFilterTest, NodesOfMissingMeshesGoWithTheirSubtrees) {
    _SGFMeshContainer* meshes = New_SGFMeshContainer(Mesh("m", 1));
    struct Case {
        const char* what;
        _SGFNode* forest;
        std::string kept;
    };
    // The mesh list holds id 1 alone. A removed node takes its children along, even a child that
    // names the present mesh 1, while a light naming the missing mesh 9 stays, since the type of
    // the node counts too.
    const Case cases[] = {
        {"unset and present ids stay, a missing one goes last",
         Under(Named(CGFNode::NewDummy(), "root"),
               {Object("unset"), Object("present", 1), Under(Object("missing", 7), {Object("child", 1)})}),
         "root(unset present)"},
        {"first top-level node goes",
         Siblings({Under(Object("missing", 2), {Object("c")}), Object("next", 1)}), "next"},
        {"deep node of a kept parent", Under(Object("top", 1), {Under(Object("mid"), {Object("deep", 5)})}),
         "top(mid)"},
        {"a node of another type naming a missing mesh", WithMesh(Named(CGFNode::NewLight(), "light"), 9),
         "light"},
    };
    for (const Case& c : cases) {
        // The returned head must replace the old one: in the second case the first node is freed,
        // and c.forest no longer points at a live node.
        _SGFNode* kept = CGFNodeFrame::RemoveMeshNodeNoUsed(meshes, c.forest);
        EXPECT_EQ(Shape(kept), c.kept) << c.what;
        delete kept;
    }
    // The mesh list was only consulted, so it still belongs to the test.
    Delete_SGFMeshContainer(meshes);
}

TEST(GFNodeFrameFilterTest, RemovingTheFirstChildListMovesTheParentsFirstChild) {
    _SGFNode* parent = Under(Object("parent"), {Object("gone", 3), Object("stays")});
    // Without a mesh list every mesh id that is set counts as missing: "gone" with id 3 is
    // removed, and "stays" has no mesh id.
    EXPECT_EQ(Shape(CGFNodeFrame::RemoveMeshNodeNoUsed(nullptr, parent->m_pFirstChild), parent), "stays");
    // The list passed in began at the parent's first child, which was freed. The parent's own link
    // must have moved to "stays", or it would point at a deleted node.
    EXPECT_EQ(Shape(parent), "parent(stays)");
    delete parent;
}

TEST(GFNodeFrameFilterTest, ObjectEntryKeepsOnlyModelAndAttachChildren) {
    _SGFNode* entry = Named(CGFNode::NewObjectEntry(), "entry");
    // Names are tested on the direct children of the entry. "part" matches neither form but stays
    // under its kept parent, and "lost" goes with "Other". The lower-case prefix of
    // "gm_attach_Head" is accepted as well.
    Under(entry, {Under(Object("GM_Building_Tower"), {Object("part")}), Object("x"), Object("gm_attach_Head"),
                  Under(Object("Other"), {Object("lost")})});
    CGFNodeFrame nodeFrame(New_SGFNodeFrameData(nullptr, Siblings({Object("before"), entry})), 1);
    nodeFrame.FilterLegalObjectNode();
    // "before" is not below the entry, so its name is not tested.
    EXPECT_EQ(Shape(nodeFrame.GetNodes()), "before entry(GM_Building_Tower(part) gm_attach_Head)");

    CGFNodeFrame noEntry(New_SGFNodeFrameData(nullptr, Under(Object("a"), {Object("b")})), 1);
    noEntry.FilterLegalObjectNode();
    // A forest without an object entry is left as it was.
    EXPECT_EQ(Shape(noEntry.GetNodes()), "a(b)");
}

TEST(GFNodeFrameFilterTest, LegalMeshKeepsModelMeshesTheirMaterialsAndTheirNodes) {
    // The mesh to be dropped comes first, so the head of the mesh list must change. Material 6
    // goes because its mesh goes, and 7 because no mesh names it, which leaves 5.
    _SGFFrame* frame = Frame({Mesh("Junk", 2, 6), Mesh("GM_Building_A_1", 1, 5)}, {5, 6, 7});
    CGFNodeFrame nodeFrame(
        New_SGFNodeFrameData(frame, Siblings({Object("junk", 2), Object("kept", 1), Object("free")})), 1);
    nodeFrame.FilterLegalMesh();
    EXPECT_EQ(MeshNames(frame), std::vector<std::string>({"GM_Building_A_1"}));
    EXPECT_EQ(RefIndexes(frame), std::vector<int>({5}));
    // The nodes are filtered after the meshes: "junk" names mesh 2, which has just been removed,
    // while "free" names none and stays.
    EXPECT_EQ(Shape(nodeFrame.GetNodes()), "kept free");

    CGFNodeFrame frameless(New_SGFNodeFrameData(nullptr, Object("junk", 2)), 1);
    frameless.FilterLegalMesh();
    // Without a frame there is no mesh list to judge by, so nothing is removed, not even a node
    // that names mesh 2.
    EXPECT_EQ(Shape(frameless.GetNodes()), "junk");
}

}  // namespace
