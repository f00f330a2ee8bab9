// Nodes (factories, the node chunk, cloning, the wrapper) and node trees (insertion by parent id,
// searches, removals, deletion by type, copies, node list chunks), on chunks built by hand from
// the format and on forests built in the test.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/threed/node_forest.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/nodes/gf_node_data_kinds.h"
#include "threed/model/nodes/gf_node_manager.h"
#include "threed/model/nodes/gf_node_walk.h"

namespace {

using fixtures::BuildChunk;
using fixtures::ByteStream;
using fixtures::ChunkNode;
using fixtures::LeU16;

// Stands for "no id". Factories leave every id field of a new node at this value, and a node whose
// parent id is 0xFFFF belongs at the top of the forest.
constexpr uint16_t kNone = 0xFFFF;

// Counts the records destroyed, to see what a destructor frees.
struct CountingData final : _SGFNodeBase {
    // The count is static, so it runs on across nodes and tests. Set it to zero before each
    // measurement.
    ~CountingData() override { ++destroyed; }
    static int destroyed;
};
int CountingData::destroyed = 0;

// Builds a chunk that carries bytes and no children. The last member, the length, stays unset
// here; tests that need a wrong length assign it afterwards.
ChunkNode Leaf(uint16_t id, const std::string& fixed) {
    return ChunkNode{id, fixed, {}, false, {}};
}

// The values are split over two children of the chunk: type and id go into the header child,
// parent and name into the name child.
struct NodeFields {
    uint16_t type;
    uint16_t id;
    uint16_t parent;
    std::string name;
};

// A node chunk: header, name and optionally a node-data chunk with an object's pivot child.
ChunkNode NodeChunk(uint16_t chunkId, const NodeFields& f, std::vector<ChunkNode> more = {}) {
    // The header child holds six 16-bit values, type first and id last, so its payload is 12
    // bytes. The name child holds the name, its zero byte, two 16-bit values and then the parent
    // id. The 3, 4 and 5 are fillers that no test compares.
    std::vector<ChunkNode> children = {
        Leaf(GF_CHUNK_NODE_HEADER, LeU16(f.type) + LeU16(0) + LeU16(3) + LeU16(4) + LeU16(5) + LeU16(f.id)),
        Leaf(GF_CHUNK_NODE_NAME, f.name + std::string(1, '\0') + LeU16(0) + LeU16(0) + LeU16(f.parent)),
    };
    // Extra children go after the header and the name, so a data child is the last thing met when
    // the node is read.
    children.insert(children.end(), more.begin(), more.end());
    return ChunkNode{chunkId, "", children, true, {}};
}

// Chunk kind and node type agree here. Tests about a mismatch call NodeChunk directly with a
// different pair.
ChunkNode ObjectChunk(uint16_t id, uint16_t parent, const std::string& name) {
    return NodeChunk(GF_CHUNK_NODE_OBJECT, {GF_NODE_OBJECT, id, parent, name});
}

// Returns the finished bytes of a whole list, in the form ReadNodes takes from a stream.
std::string NodeList(std::vector<ChunkNode> nodes) {
    return BuildChunk(ChunkNode{GF_CHUNK_NODE, "", std::move(nodes), true, {}});
}

// Returns the node it was given, so calls can be nested inside Under and Siblings. strncpy adds no
// terminator when the name fills all kGFNodeNameChars characters, so pass shorter names.
_SGFNode* Named(_SGFNode* node, const char* name, uint16_t id = kNone, uint16_t parent = kNone) {
    std::strncpy(node->m_szName, name, kGFNodeNameChars);
    node->m_nID = id;
    node->m_wParentID = parent;
    return node;
}

// The links are not touched: a parent id given here is just a number until Under or an insertion
// connects the nodes.
_SGFNode* Object(const char* name, uint16_t id = kNone, uint16_t parent = kNone) {
    return Named(CGFNode::NewObject(), name, id, parent);
}

using threed_test::Shape;
using threed_test::Siblings;
using threed_test::Under;

// Runs a writer on an in-memory stream and returns what it wrote. A result other than the expected
// one is recorded without stopping, so the bytes come back for failed writes too.
std::string Written(const std::function<int(FILE*)>& write, int expected = 1) {
    ByteStream stream;
    EXPECT_EQ(write(stream.get()), expected);
    return stream.Bytes();
}

// ---- Nodes ----

TEST(GFNodeFactoryTest, EveryFactoryMakesAnUnlinkedNodeOfItsTypeAndData) {
    struct Case {
        _SGFNode* (*make)();
        uint8_t type;
        std::function<bool(_SGFNodeBase*)> dataOk;
    };
    // The cast gives null for a record of another class, so this tests the real type of the
    // record. Many node types share _SGFObjectData, which is why one check serves most rows of the
    // table.
    const auto object = [](_SGFNodeBase* d) { return dynamic_cast<_SGFObjectData*>(d) != nullptr; };
    // Global and local factories give the same node type and the same record class, so the flag
    // alone tells them apart: NewLight gives type 5 with flag 1, NewLocalLight type 5 with flag 0.
    const auto light = [](int global) {
        return [global](_SGFNodeBase* d) {
            auto* l = dynamic_cast<_SGFLightData*>(d);
            return l != nullptr && l->m_bGlobal == global;
        };
    };
    const auto ambient = [](int global) {
        return [global](_SGFNodeBase* d) {
            auto* a = dynamic_cast<_SGFAmbientData*>(d);
            return a != nullptr && a->m_bGlobal == global;
        };
    };
    const auto camera = [](int global) {
        return [global](_SGFNodeBase* d) {
            auto* c = dynamic_cast<_SGFCameraData*>(d);
            return c != nullptr && c->m_bGlobal == global;
        };
    };
    // Types are written as plain numbers because they are stored in files. A renumbered constant
    // would then fail here, where comparing it with itself would pass.
    const Case cases[] = {
        {CGFNode::NewAmbient, 1, ambient(1)},    {CGFNode::NewLocalAmbient, 1, ambient(0)},
        {CGFNode::NewObject, 2, object},         {CGFNode::NewCamera, 3, camera(1)},
        {CGFNode::NewLocalCamera, 3, camera(0)}, {CGFNode::NewLight, 5, light(1)},
        {CGFNode::NewLocalLight, 5, light(0)},   {CGFNode::NewBone, 7, object},
        {CGFNode::NewDummy, 8, object},          {CGFNode::NewShadow, 15, object},
        {CGFNode::NewObjectEntry, 17, object},   {CGFNode::NewLockX, 18, object},
        {CGFNode::NewLockY, 19, object},         {CGFNode::NewLockZ, 20, object},
        {CGFNode::NewLockXYZ, 21, object},       {CGFNode::NewWSM, 22, object},
        {CGFNode::NewBoneEntry, 23, object},     {CGFNode::NewBlend, 25, object},
        {CGFNode::NewLockPOS, 26, object},       {CGFNode::NewLockZBlend, 27, object},
        {CGFNode::NewLockXYZBlend, 28, object},
    };
    for (const Case& c : cases) {
        // Deleting the node also frees its record, so the raw m_pData passed to the checks must
        // not be deleted separately.
        std::unique_ptr<_SGFNode> node(c.make());
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(node->m_byType, c.type);
        EXPECT_TRUE(c.dataOk(node->m_pData));
        EXPECT_STREQ(node->m_pData->m_szName, "");
        EXPECT_STREQ(node->m_szName, "");
        // All five id fields have to start at 0xFFFF. A zero would count as a real value, as the
        // IsBonesInside test shows for m_wValueA.
        for (uint16_t value :
             {node->m_wParentID, node->m_wValueA, node->m_wMeshID, node->m_wValueB, node->m_nID}) {
            EXPECT_EQ(value, kNone);
        }
        EXPECT_TRUE(node->m_pParent == nullptr && node->m_pNext == nullptr &&
                    node->m_pFirstChild == nullptr && node->m_pLastChild == nullptr);
    }
}

TEST(GFNodeFactoryTest, TextureAndShaderNodesTakeTheRecordGivenOrMakeOne) {
    // The factory adopts this record instead of copying it, so the pointers match below and the
    // node frees it. It also clears the record's name: "named" becomes empty, while the factor of
    // 7 is not checked afterwards.
    auto* factor = new _SGFTextureFactorData;
    factor->m_TextureFactor = 7;
    std::strcpy(factor->m_szName, "named");
    std::unique_ptr<_SGFNode> given(CGFNode::NewTextureFactor(factor));
    EXPECT_EQ(given->m_pData, factor);
    EXPECT_STREQ(factor->m_szName, "");
    EXPECT_EQ(given->m_byType, 12);

    // With no record given, the factory makes one whose factor has all 32 bits set.
    std::unique_ptr<_SGFNode> made(CGFNode::NewTextureFactor(nullptr));
    EXPECT_EQ(dynamic_cast<_SGFTextureFactorData*>(made->m_pData)->m_TextureFactor, 0xFFFFFFFFu);
    std::unique_ptr<_SGFNode> shader(CGFNode::NewPixelShader(nullptr));
    EXPECT_NE(dynamic_cast<_SGFPixelShaderData*>(shader->m_pData), nullptr);
    EXPECT_EQ(shader->m_byType, 14);

    // The destroyers free node and record (the sanitizer sees any leak) and answer null.
    auto* images = new _SGFIFLAniTexData;
    // The record owns this buffer as well, so a destroyer that stopped at the record would leak
    // these four bytes.
    images->m_TextureFile.m_pContent = new unsigned char[4];
    images->m_TextureFile.m_dwContentSize = 4;
    EXPECT_EQ(CGFNode::DeleteIFLAniTex(CGFNode::NewIFLAniTex(images)), nullptr);
    EXPECT_EQ(CGFNode::DeleteUVAniTex(CGFNode::NewUVAniTex(nullptr)), nullptr);
    // Destroyers accept null, so a caller can write node = Delete(node) without testing it first.
    EXPECT_EQ(CGFNode::DeletePixelShader(nullptr), nullptr);
}

TEST(GFNodeWrapperTest, OwningWrappersFreeSiblingsAndDetachKeepsThem) {
    // Each node gets its own counted record, so the count tells whether one sibling or both were
    // freed.
    const auto twoSiblings = [] {
        _SGFNode* first = new _SGFNode;
        first->m_pData = new CountingData;
        first->m_pNext = new _SGFNode;
        first->m_pNext->m_pData = new CountingData;
        return first;
    };
    CountingData::destroyed = 0;
    { CGFNode wrapper(twoSiblings(), 1); }
    // Two, not one: the owning flag covers the whole sibling list that starts at the wrapped node.
    EXPECT_EQ(CountingData::destroyed, 2);

    CountingData::destroyed = 0;
    _SGFNode* kept = nullptr;
    {
        CGFNode wrapper(twoSiblings(), 1);
        // Detach hands the nodes back and leaves the wrapper with nothing to free, so the count is
        // still 0 after the scope ends.
        kept = wrapper.Detach();
    }
    EXPECT_EQ(CountingData::destroyed, 0);
    // With flag 0 the wrapper borrows. Attach returns the node held before, and that node still
    // has to be deleted by hand below.
    CGFNode borrowing(kept, 0);
    EXPECT_EQ(borrowing.Attach(nullptr, 1), kept);
    // Deleting the head frees its sibling too. Many tests here rely on this when one unique_ptr
    // holds a whole sibling list.
    delete kept;

    // A default wrapper makes an object node without a record, unlike CGFNode::NewObject, which
    // supplies one. Code that reads m_pData has to allow for null here.
    CGFNode fresh;
    EXPECT_EQ(fresh.GetObject()->m_byType, GF_NODE_OBJECT);
    EXPECT_EQ(fresh.GetObject()->m_pData, nullptr);
    auto* record = new _SGFObjectData;
    // SetData returns the record it replaces and passes ownership to the caller: null on the first
    // call, then the record itself, which the test deletes.
    EXPECT_EQ(fresh.SetData(record), nullptr);
    EXPECT_EQ(fresh.SetData(nullptr), record);
    delete record;
}

TEST(GFNodeChunkTest, NodesWithoutAChunkKindAreNotWritten) {
    // The bare _SGFNode at the end covers a node that no factory has given a type or a record.
    for (_SGFNode* node :
         {CGFNode::NewIFLAniTex(nullptr), CGFNode::NewUVAniTex(nullptr), CGFNode::NewTextureFactor(nullptr),
          CGFNode::NewPixelShader(nullptr), new _SGFNode}) {
        // The result must be 0 and the stream must stay empty. A half-written header would spoil
        // the list around it.
        EXPECT_EQ(Written([node](FILE* s) { return CGFNode::Write(node, s); }, 0), "")
            << static_cast<int>(node->m_byType);
        delete node;
    }
}

TEST(GFNodeChunkTest, NameChildLengthFollowsTheName) {
    struct Case {
        const char* name;
        uint32_t length;
    };
    // The length counts the 6-byte chunk header, the name, its zero byte and three 16-bit values.
    // An empty name gives 6 + 0 + 1 + 6 = 13, and the 14 characters of GM_Attach_Head give 27.
    for (const Case& c : {Case{"", 13}, Case{"GM_Attach_Head", 27}}) {
        std::unique_ptr<_SGFNode> node(Object(c.name));
        const std::string bytes = Written([&](FILE* s) { return CGFNode::Write(node.get(), s); });
        // Node header (6), header child (18), then the name child.
        ASSERT_GT(bytes.size(), 30u);
        // The name child starts at 6 + 18 = 24: two bytes of id, then four of length. That is why
        // more than 30 bytes are required before slicing.
        EXPECT_EQ(bytes.substr(24, 2), LeU16(GF_CHUNK_NODE_NAME));
        EXPECT_EQ(bytes.substr(26, 4), fixtures::LeU32(c.length)) << c.name;
        EXPECT_EQ(bytes.substr(6, 2), LeU16(GF_CHUNK_NODE_HEADER));
        EXPECT_EQ(bytes.substr(8, 4), fixtures::LeU32(18));
    }
}

TEST(GFNodeChunkTest, ABoneReadThroughAnObjectNodeIsABoneAgain) {
    // Every id field gets a different number, so two fields swapped between writing and reading
    // would show up.
    std::unique_ptr<_SGFNode> bone(Named(CGFNode::NewBone(), "GM_Bone_1", 12, 3));
    bone->m_wMeshID = 4;
    bone->m_wValueA = 9;
    bone->m_wValueB = 10;
    bone->m_wExtra2 = 77;
    // Flag 0 leaves the record with the bone. An owning wrapper would free it at the end of the
    // test, and the bone would free it again.
    CGFObjectNodeData data(static_cast<_SGFObjectData*>(bone->m_pData), 0);
    const float pivot[3] = {1.5f, -2, 3};
    data.SetPivot(pivot);
    data.AddPosKey(CGFNodeDataBase::CreatePosKey(5, 1, 2, 3));
    ByteStream stream(Written([&](FILE* s) { return CGFNode::Write(bone.get(), s); }));

    // The target starts as an object and takes its type from the header child. This works because
    // bones and objects use the same record class.
    std::unique_ptr<_SGFNode> read(CGFNode::NewObject());
    ASSERT_EQ(CGFNode::Read(read.get(), stream.get()), 1);
    EXPECT_EQ(read->m_byType, GF_NODE_BONE);
    EXPECT_STREQ(read->m_szName, "GM_Bone_1");
    EXPECT_EQ(read->m_nID, 12);
    EXPECT_EQ(read->m_wParentID, 3);
    EXPECT_EQ(read->m_wMeshID, 4);
    EXPECT_EQ(read->m_wValueA, 9);
    EXPECT_EQ(read->m_wValueB, 10);
    EXPECT_EQ(read->m_wExtra2, 77);
    const auto* readData = static_cast<_SGFObjectData*>(read->m_pData);
    // A byte comparison is exact here, since 1.5, -2 and 3 are represented in a float without
    // rounding.
    EXPECT_EQ(std::memcmp(readData->m_vPivot, pivot, sizeof(pivot)), 0);
    ASSERT_NE(readData->m_PosTrack.m_pKeys, nullptr);
    EXPECT_EQ(readData->m_PosTrack.m_pKeys->m_dwTime, 5u);
}

TEST(GFNodeChunkTest, ChunkKindsDecideWhatIsReadAndMalformedChunksFail) {
    // The data child holds nothing but a name, so the record's name afterwards tells whether this
    // child was read: "data" if it was, "old" if not.
    const ChunkNode pivotData{
        GF_CHUNK_NODE_DATA, "", {Leaf(GF_CHUNK_NODE_DATA_NAME, "data" + std::string(1, '\0'))}, true, {}};
    // The type is a dummy although the node read into is an object, so a successful read must
    // visibly change the type.
    const NodeFields fields{GF_NODE_DUMMY, 6, 2, "n"};
    ChunkNode shortHeader = NodeChunk(GF_CHUNK_NODE_OBJECT, fields);
    // Ten of the twelve header bytes remain, so the id, which comes last, is missing.
    shortHeader.children[0].fixed.resize(10);
    ChunkNode overlong = NodeChunk(GF_CHUNK_NODE_OBJECT, fields);
    // The child claims 400 bytes, far more than the node around it holds, and must not be followed
    // past the node's end.
    overlong.children[0].length = 400;
    struct Case {
        const char* what;
        ChunkNode chunk;
        int result;
        const char* dataName;
    };
    // The outer chunk id picks the treatment. The object kind reads the data child, the no-data
    // kind passes over it and still succeeds, and the light kind expects a light record, so it
    // fails on a node that holds object data. A name of 65 characters fails the node as well.
    const Case cases[] = {
        {"object with data", NodeChunk(GF_CHUNK_NODE_OBJECT, fields, {pivotData}), 1, "data"},
        {"no-data kind skips the data child", NodeChunk(GF_CHUNK_NODE_NO_DATA_B004, fields, {pivotData}), 1,
         "old"},
        {"refused id", NodeChunk(0xB00B, fields, {pivotData}), 0, "old"},
        {"id past the kinds", NodeChunk(0xB00D, fields), 0, "old"},
        {"name of 65 characters",
         NodeChunk(GF_CHUNK_NODE_OBJECT, {GF_NODE_DUMMY, 6, 2, std::string(65, 'x')}), 0, "old"},
        {"header cut short", shortHeader, 0, "old"},
        {"child longer than the node", overlong, 0, "old"},
        {"light data into an object", NodeChunk(GF_CHUNK_NODE_LIGHT, fields, {pivotData}), 0, "old"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<_SGFNode> node(CGFNode::NewObject());
        // Marks the record before the read. Each failing case must leave this name in place.
        std::strcpy(node->m_pData->m_szName, "old");
        ByteStream stream(BuildChunk(c.chunk));
        EXPECT_EQ(CGFNode::Read(node.get(), stream.get()), c.result) << c.what;
        EXPECT_STREQ(node->m_pData->m_szName, c.dataName) << c.what;
        // The node's own fields are compared after successful reads alone. After a failure their
        // contents are left open, so don't rely on them being unchanged.
        if (c.result == 1) {
            EXPECT_EQ(node->m_byType, GF_NODE_DUMMY) << c.what;
            EXPECT_EQ(node->m_nID, 6) << c.what;
            EXPECT_EQ(node->m_wParentID, 2) << c.what;
        }
    }
}

TEST(GFNodeCloneTest, ClonesCopyNodeAndDataBeyondAKilobyteAndRefuseTypesWithoutFactory) {
    std::unique_ptr<_SGFNode> light(Named(CGFNode::NewLocalLight(), "lamp", 4, 1));
    // The sibling must not be followed: the clone's m_pNext has to be null, or deleting both would
    // free the sibling twice.
    light->m_pNext = new _SGFNode;
    std::unique_ptr<_SGFNode> clone(CGFNode::Clone(light.get()));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_byType, GF_NODE_LIGHT);
    EXPECT_STREQ(clone->m_szName, "lamp");
    EXPECT_EQ(clone->m_nID, 4);
    EXPECT_EQ(clone->m_pNext, nullptr);
    EXPECT_EQ(dynamic_cast<_SGFLightData*>(clone->m_pData)->m_bGlobal, 0);

    std::unique_ptr<_SGFNode> animated(Object("moving"));
    CGFObjectNodeData data(static_cast<_SGFObjectData*>(animated->m_pData), 0);
    // A hundred keys, each a time and three floats, take at least 1600 bytes, so a copy that
    // passed through a buffer of one kilobyte would lose some of them.
    for (uint32_t t = 0; t < 100; ++t) {
        data.AddPosKey(CGFNodeDataBase::CreatePosKey(t, float(t), 0, 0));
    }
    std::unique_ptr<_SGFNode> animatedClone(CGFNode::Clone(animated.get()));
    ASSERT_NE(animatedClone, nullptr);
    EXPECT_EQ(CGFNodeManager::IsTheSameValue(animated.get(), animatedClone.get()), 1);

    // Null means "not cloned" for a type without a factory and for null input alike, so callers
    // have to test the result.
    std::unique_ptr<_SGFNode> uv(CGFNode::NewUVAniTex(nullptr));
    EXPECT_EQ(CGFNode::Clone(uv.get()), nullptr);
    EXPECT_EQ(CGFNode::Clone(nullptr), nullptr);
}

// ---- Node trees ----

// Reads a node list into a manager: its shape, with the read's result and whether m_pLast is the
// true last top-level node.
struct ManagerRead {
    int result;
    std::string shape;
    bool lastIsTrue;
};

// The shape is turned into text before returning, because the manager and its nodes go away with
// this function.
ManagerRead ReadIntoManager(const std::string& bytes) {
    CGFNodeManager manager;
    ByteStream stream(bytes);
    const int result = manager.ReadNodes(stream.get());
    const _SGFNodeManager* record = manager.GetObject();
    // Walks to the real end of the top level instead of trusting m_pLast. In an empty manager the
    // walk yields null, so m_pLast must be null there too.
    const _SGFNode* last = record->m_pFirst;
    while (last != nullptr && last->m_pNext != nullptr) {
        last = last->m_pNext;
    }
    return {result, Shape(record->m_pFirst), record->m_pLast == last};
}

TEST(GFNodeTreeReadTest, TreesAreRebuiltFromIdsWhateverTheOrderOfTheNodes) {
    const auto a = ObjectChunk(1, kNone, "a");
    const auto b = ObjectChunk(2, 1, "b");
    const auto c = ObjectChunk(3, 1, "c");
    const auto d = ObjectChunk(4, 2, "d");
    const auto e = ObjectChunk(5, kNone, "e");
    struct Case {
        const char* what;
        std::vector<ChunkNode> nodes;
        const char* shape;
    };
    // In a shape, brackets hold a node's children in order. In the two-orphan case b and c name
    // parent 2, so they wait at the top beside r. When a arrives with id 2 it goes under r and
    // takes both; m_pLast pointed at c and must fall back to r. With mutual parents, q goes under
    // p and must not then adopt p, its own ancestor. The own-root case is the same one level
    // deeper: n has the id that o names as parent, yet o stays on top, since adopting it would
    // close a loop.
    const Case cases[] = {
        {"parents first", {a, b, d, c, e}, "a(b(d) c) e"},
        {"children first", {d, b, c, a, e}, "a(b(d) c) e"},
        {"orphan last", {e, d, a, b, c}, "e a(b(d) c)"},
        {"two orphans in a row, the second last at the top",
         {ObjectChunk(1, kNone, "r"), ObjectChunk(3, 2, "b"), ObjectChunk(4, 2, "c"), ObjectChunk(2, 1, "a")},
         "r(a(b c))"},
        {"id 0xFFFF never adopts", {b, ObjectChunk(kNone, kNone, "x")}, "b x"},
        {"parent naming no node", {ObjectChunk(7, 42, "lost"), a}, "lost a"},
        {"own id as parent", {ObjectChunk(9, 9, "self"), ObjectChunk(9, 9, "twin")}, "self twin"},
        {"mutual parents", {ObjectChunk(1, 2, "p"), ObjectChunk(2, 1, "q")}, "p(q)"},
        {"adopting its own root",
         {ObjectChunk(1, 3, "o"), ObjectChunk(2, 1, "p"), ObjectChunk(3, 2, "n")},
         "o(p(n))"},
        {"skipped kinds", {NodeChunk(GF_CHUNK_NODE_NO_DATA_B004, {2, 1, kNone, "skip"}), a}, "a"},
    };
    for (const Case& c : cases) {
        const ManagerRead read = ReadIntoManager(NodeList(c.nodes));
        EXPECT_EQ(read.result, 1) << c.what;
        EXPECT_EQ(read.shape, c.shape) << c.what;
        EXPECT_TRUE(read.lastIsTrue) << c.what;
    }
}

TEST(GFNodeTreeReadTest, MalformedListsAreRefusedKeepingTheNodesReadBefore) {
    const auto a = ObjectChunk(1, kNone, "a");
    ChunkNode broken = ObjectChunk(2, 1, "b");
    // A length counts its own 6-byte header, so 3 is impossible. A reader that accepted it would
    // move on to a position inside the same node.
    broken.length = 3;
    ChunkNode tooLong = ObjectChunk(2, 1, "b");
    tooLong.length = 5000;
    const std::string whole = NodeList({a, ObjectChunk(2, 1, "b")});
    struct Case {
        const char* what;
        std::string bytes;
        const char* shape;
    };
    // A failed read returns 0 but keeps what was already linked, so callers must look at the
    // result and not just at whether nodes exist. For the cut file, node b takes 38 bytes;
    // removing 20 leaves its header and 12 of the 18 bytes of its header child.
    const Case cases[] = {
        {"node shorter than a header", NodeList({a, broken}), "a"},
        {"node running past the list", NodeList({a, tooLong}), "a"},
        {"file cut inside the second node", whole.substr(0, whole.size() - 20), "a"},
        {"another chunk", BuildChunk(ChunkNode{GF_CHUNK_NODE_DATA, "", {a}, true, {}}), ""},
        {"failing node", NodeList({a, NodeChunk(GF_CHUNK_NODE_OBJECT, {2, 2, 1, std::string(70, 'n')})}),
         "a"},
    };
    for (const Case& c : cases) {
        const ManagerRead read = ReadIntoManager(c.bytes);
        EXPECT_EQ(read.result, 0) << c.what;
        EXPECT_EQ(read.shape, c.shape) << c.what;
        EXPECT_TRUE(read.lastIsTrue) << c.what;
    }
}

TEST(GFNodeTreeReadTest, ListsAboveTheNodeLimitAreRefusedAtTheNodePastIt) {
    for (const int count : {kGFMaxNodesInList, kGFMaxNodesInList + 1}) {
        // One chunk is repeated, with neither id nor parent, so all the nodes stay at the top
        // level and no adoption plays a part.
        std::vector<ChunkNode> nodes(static_cast<size_t>(count), ObjectChunk(kNone, kNone, "n"));
        CGFNodeManager manager;
        ByteStream stream(NodeList(nodes));
        EXPECT_EQ(manager.ReadNodes(stream.get()), count <= kGFMaxNodesInList ? 1 : 0);
        // With base 0, GetFreeID equals the number of nodes. Both lists end with kGFMaxNodesInList
        // nodes: the longer one fails at the extra node and keeps those before it.
        EXPECT_EQ(CGFNodeManager::GetFreeID(manager.GetObject()->m_pFirst, 0), kGFMaxNodesInList);
    }
}

// a(b(d) c) e, ids 1 to 5, with some types and data.
_SGFNodeManager* SampleForest() {
    // The record is filled by hand, so links, ids and parent ids have to agree here. The writer
    // stores parent ids, and the reader rebuilds the tree from them. The caller owns the result.
    auto* manager = new _SGFNodeManager;
    _SGFNode* b = Object("b", 2, 1);
    _SGFNode* a = Under(Object("a", 1), {Under(b, {Named(CGFNode::NewBone(), "d", 4, 2)}),
                                         Named(CGFNode::NewLocalLight(), "c", 3, 1)});
    _SGFNode* e = Named(CGFNode::NewCamera(), "e", 5);
    // First and last are set together. Nothing derives m_pLast from the list, and appending
    // through a stale one would damage the forest.
    manager->m_pFirst = Siblings({a, e});
    manager->m_pLast = e;
    return manager;
}

TEST(GFNodeTreeWriteTest, WrittenForestsReadBackWithTheSameShapeAndOrder) {
    std::unique_ptr<_SGFNodeManager> forest(SampleForest());
    const std::string bytes = Written([&](FILE* s) { return CGFNodeManager::WriteNodes(forest.get(), s); });
    const ManagerRead read = ReadIntoManager(bytes);
    EXPECT_EQ(read.result, 1);
    EXPECT_EQ(read.shape, "a(b(d) c) e");

    // The second read keeps its manager, since ReadIntoManager returns nothing but text and the
    // types and flags have to be looked at on the nodes.
    CGFNodeManager again;
    ByteStream stream(bytes);
    ASSERT_EQ(again.ReadNodes(stream.get()), 1);
    const _SGFNode* d = CGFNodeManager::NodeById(again.GetObject()->m_pFirst, 4);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_byType, GF_NODE_BONE);
    const _SGFNode* c = CGFNodeManager::NodeById(again.GetObject()->m_pFirst, 3);
    EXPECT_EQ(dynamic_cast<_SGFLightData*>(c->m_pData)->m_bGlobal, 0);
    // Writing what was read gives the same bytes, which also covers fields that the shape does not
    // show.
    EXPECT_EQ(Written([&](FILE* s) { return again.WriteNodes(s); }), bytes);
}

TEST(GFNodeTreeWriteTest, NodesThatCannotBeWrittenFailTheList) {
    std::unique_ptr<_SGFNodeManager> forest(SampleForest());
    _SGFNode* c = CGFNodeManager::NodeById(forest->m_pFirst, 3);
    // Under adds to the children already there. This node has no chunk kind and sits two levels
    // down, yet it fails the whole list.
    Under(c, {CGFNode::NewUVAniTex(nullptr)});
    Written([&](FILE* s) { return CGFNodeManager::WriteNodes(forest.get(), s); }, 0);
    _SGFNode* top = CGFNode::NewPixelShader(nullptr);
    // The temporary stream lives until the end of the full expression, so the FILE* is valid
    // throughout the call.
    EXPECT_EQ(CGFNodeManager::WriteNodes(top, ByteStream().get()), 0);
    delete top;
}

TEST(GFNodeTreeReadTest, ListHeadReadsKeepTheFirstNodeAndOrderTheOthersByName) {
    // Top nodes arrive as m, z, b and the children of m as y, c, c. The head returned is b, not
    // the m that was read first, so callers have to use the returned pointer.
    const std::string bytes =
        NodeList({ObjectChunk(1, kNone, "m"), ObjectChunk(2, kNone, "z"), ObjectChunk(3, kNone, "b"),
                  ObjectChunk(4, 1, "y"), ObjectChunk(5, 1, "c"), ObjectChunk(6, 1, "c")});
    ByteStream stream(bytes);
    std::unique_ptr<_SGFNode> head(CGFNodeManager::ReadNodes(static_cast<_SGFNode*>(nullptr), stream.get()));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(Shape(head.get()), "b m(c c y) z");
    // Equal names keep their order of arrival: c with id 5, then c with id 6, then y with id 4.
    EXPECT_EQ(CGFNodeManager::NodeById(head.get(), 6)->m_pNext->m_nID, 4);

    const std::string cut = bytes.substr(0, bytes.size() - 10);
    ByteStream failing(cut);
    // This overload returns null when the file is cut short, whereas the manager's read keeps the
    // nodes that came before the failure.
    EXPECT_EQ(CGFNodeManager::ReadNodes(static_cast<_SGFNode*>(nullptr), failing.get()), nullptr);
}

TEST(GFNodeTreeSearchTest, SearchesGoInPreOrder) {
    std::unique_ptr<_SGFNodeManager> forest(SampleForest());
    _SGFNode* first = forest->m_pFirst;
    // Both e and d get mesh id 8. Pre-order visits a, b, d, c, e, so d is found although e stands
    // at the top level.
    CGFNodeManager::NodeById(first, 5)->m_wMeshID = 8;
    CGFNodeManager::NodeById(first, 4)->m_wMeshID = 8;
    EXPECT_STREQ(CGFNodeManager::FindMeshNodeById(first, 8)->m_szName, "d");
    EXPECT_STREQ(CGFNodeManager::FindNodeEntryByType(first, GF_NODE_OBJECT)->m_szName, "a");
    EXPECT_STREQ(CGFNodeManager::FindNodeEntryByType(first, GF_NODE_CAMERA)->m_szName, "e");
    EXPECT_STREQ(CGFNodeManager::ChildNodeById(first, 4)->m_szName, "d");
    // The search starts below the given node, so a does not find itself, although NodeById would.
    EXPECT_EQ(CGFNodeManager::ChildNodeById(first, 1), nullptr);
    EXPECT_EQ(CGFNodeManager::FindNodeById(first, 99), nullptr);
    // The result is the base plus the number of nodes: 5 nodes give 5 from base 0 and 15 from base
    // 10, and an empty list gives back the base.
    EXPECT_EQ(CGFNodeManager::GetFreeID(first, 0), 5);
    EXPECT_EQ(CGFNodeManager::GetFreeID(first, 10), 15);
    EXPECT_EQ(CGFNodeManager::GetFreeID(nullptr, 3), 3);
}

TEST(GFNodeTreeSearchTest, IsBonesInsideFindsNestedObjectNodesWithValueASet) {
    std::unique_ptr<_SGFNode> first(
        Siblings({Object("x"), Under(Object("y"), {Under(Object("z"), {Object("w")})})}));
    // The path runs from y, the second top node, through its child z to w, so a match lies two
    // levels below the top.
    _SGFNode* w = first->m_pNext->m_pFirstChild->m_pFirstChild;
    w->m_wValueB = 6;
    w->m_wMeshID = 7;
    // Both numbers match, yet the answer is 0 while m_wValueA is 0xFFFF. Setting it to 0 is
    // enough, because 0 counts as set.
    EXPECT_EQ(CGFNodeManager::IsBonesInside(first.get(), 6, 7), 0);
    w->m_wValueA = 0;
    EXPECT_EQ(CGFNodeManager::IsBonesInside(first.get(), 6, 7), 1);
    EXPECT_EQ(CGFNodeManager::IsBonesInside(first.get(), 6, 8), 0);
    // Nothing but the type changes here, and that alone stops the match: a bone node does not
    // count.
    w->m_byType = GF_NODE_BONE;
    EXPECT_EQ(CGFNodeManager::IsBonesInside(first.get(), 6, 7), 0);
}

// Linkers form a tree of their own: m_pNext joins matches of one level and m_pChildren leads to
// matches below. The text uses the same notation as Shape.
std::string LinkerNames(const _SGFNodeLinker* linker) {
    std::string names;
    for (; linker != nullptr; linker = linker->m_pNext) {
        names += std::string(names.empty() ? "" : " ") + linker->m_pNode->m_szName;
        if (linker->m_pChildren != nullptr) {
            names += "(" + LinkerNames(linker->m_pChildren) + ")";
        }
    }
    return names;
}

TEST(GFNodeTreeSearchTest, GlobalScenerySearchesListLaterNodesFirstAndLookBelowMatchesOnly) {
    // "hidden" is a global light but lies below an object, which does not match, so the search
    // does not reach it. g1a lies below a match and is listed under it. "local" lacks the global
    // flag, and g2 comes first because later siblings are put in front.
    std::unique_ptr<_SGFNode> first(
        Siblings({Under(Object("o"), {Named(CGFNode::NewLight(), "hidden")}),
                  Under(Named(CGFNode::NewLight(), "g1"), {Named(CGFNode::NewLight(), "g1a")}),
                  Named(CGFNode::NewLocalLight(), "local"), Named(CGFNode::NewLight(), "g2")}));
    _SGFNodeLinker* lights = CGFNodeManager::FindGlobalLightNode(first.get());
    EXPECT_EQ(LinkerNames(lights), "g2 g1(g1a)");
    // Frees the linkers, not the nodes they point to; those still belong to the unique_ptr.
    Delete_SGFNodeLinker(lights);
    EXPECT_EQ(CGFNodeManager::FindGlobalCameraNode(first.get()), nullptr);
    EXPECT_EQ(CGFNodeManager::FindGlobalAmbientNode(nullptr), nullptr);

    // This search does go through nodes that do not match: top leads to cam, and mid leads to
    // cam2, a local camera. The camera called "second child" is not reported.
    std::unique_ptr<_SGFNode> chain(
        Under(Object("top"), {Under(Named(CGFNode::NewCamera(), "cam"),
                                    {Under(Object("mid"), {Named(CGFNode::NewLocalCamera(), "cam2")}),
                                     Named(CGFNode::NewCamera(), "second child")})}));
    _SGFNodeLinker* cameras = CGFNodeManager::FindCameraNode(chain.get());
    EXPECT_EQ(LinkerNames(cameras), "cam(cam2)");
    Delete_SGFNodeLinker(cameras);
    EXPECT_EQ(CGFNodeManager::FindLightNode(chain.get()), nullptr);
}

// kSplice puts the node's children in its place, kSubtree takes the node out with everything below
// it, and kTop looks among the top-level nodes.
enum class Removal { kSplice, kSubtree, kTop };

TEST(GFNodeTreeEditTest, RemovalsSpliceOrTakeSubtreesAndKeepLastPointers) {
    struct Case {
        const char* what;
        // Where to remove from: a node's id, 0 for the manager, kNone for the list head.
        uint16_t from;
        uint16_t node;
        Removal removal;
        const char* result;
        const char* shape;
    };
    // The expected name is that of the first node left on the level searched from: the parent's
    // first child when removing below a parent, otherwise the first top node. Splicing a out of
    // the manager lifts b and c into its place, so the answer is b and the shape becomes b(d) c e.
    const Case cases[] = {
        {"splice b into a", 1, 2, Removal::kSplice, "d", "a(d c) e"},
        {"splice a at the top of the manager", 0, 1, Removal::kSplice, "b", "b(d) c e"},
        {"splice from a list head", kNone, 2, Removal::kSplice, "a", "a(d c) e"},
        {"last child with its subtree", 1, 3, Removal::kSubtree, "b", "a(b(d)) e"},
        {"last top node with its subtree", 0, 5, Removal::kSubtree, "a", "a(b(d) c)"},
        {"deep node from a list head", kNone, 4, Removal::kSubtree, "a", "a(b c) e"},
        {"node not below the parent", 2, 5, Removal::kSplice, nullptr, "a(b(d) c) e"},
        {"top node not in the list", kNone, 2, Removal::kTop, nullptr, "a(b(d) c) e"},
        {"first top node from a list head", kNone, 1, Removal::kTop, "e", "e"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<_SGFNodeManager> forest(SampleForest());
        _SGFNode* node = CGFNodeManager::NodeById(forest->m_pFirst, c.node);
        // Used in the last branch alone. For 0 and kNone the value of from picks a call and names
        // no node.
        _SGFNode* parent = CGFNodeManager::NodeById(forest->m_pFirst, c.from);
        _SGFNode* result = nullptr;
        if (c.from == 0) {
            result = c.removal == Removal::kSplice ? CGFNodeManager::RemoveNode(forest.get(), node)
                                                   : CGFNodeManager::RemoveNodeInherit(forest.get(), node);
        } else if (c.from == kNone) {
            _SGFNode* first = forest->m_pFirst;
            result = c.removal == Removal::kSplice    ? CGFNodeManager::RemoveNode(first, node)
                     : c.removal == Removal::kSubtree ? CGFNodeManager::RemoveNodeInherit(first, node)
                                                      : CGFNodeManager::RemoveTopNode(first, node);
            // A list-head call cannot reach the manager's record, so the new head is stored here.
            // Without this, m_pFirst would still point at a after a was taken out and deleted. On
            // a miss the old head stays.
            if (result != GFNodeNotFound()) {
                forest->m_pFirst = result;
            }
        } else {
            result = c.removal == Removal::kSplice ? CGFNodeManager::RemoveChildNode(parent, node)
                                                   : CGFNodeManager::RemoveChildNodeInherit(parent, node);
        }
        // A miss is reported by a special node pointer, not by null, so the result has to be
        // compared with it before its name is used.
        if (c.result == nullptr) {
            EXPECT_EQ(result, GFNodeNotFound()) << c.what;
        } else {
            ASSERT_NE(result, GFNodeNotFound()) << c.what;
            EXPECT_STREQ(result->m_szName, c.result) << c.what;
            // The removed node belongs to the caller and must have no links left. A remaining
            // m_pNext would make the delete below free siblings that are still in the forest.
            EXPECT_TRUE(node->m_pParent == nullptr && node->m_pNext == nullptr) << c.what;
            delete node;
        }
        EXPECT_EQ(Shape(forest->m_pFirst), c.shape) << c.what;
        // The manager overloads are the ones that maintain m_pLast, so it is compared with the
        // real last sibling for them.
        if (c.from == 0) {
            EXPECT_EQ(forest->m_pLast, GFLastSibling(forest->m_pFirst)) << c.what;
        }
    }
    std::unique_ptr<_SGFNodeManager> forest(SampleForest());
    _SGFNode* d = CGFNodeManager::NodeById(forest->m_pFirst, 4);
    // With a manager, RemoveTopNode returns 1 or 0 instead of a node. d lies deeper, so the call
    // refuses it and changes nothing.
    EXPECT_EQ(CGFNodeManager::RemoveTopNode(forest.get(), d), 0);
    _SGFNode* e = forest->m_pLast;
    EXPECT_EQ(CGFNodeManager::RemoveTopNode(forest.get(), e), 1);
    // e was the last top node, so m_pLast has to step back to a before e is deleted.
    EXPECT_STREQ(forest->m_pLast->m_szName, "a");
    delete e;
}

TEST(GFNodeTreeEditTest, SplicedChildrenTakeTheRemovedNodesParentAndParentId) {
    std::unique_ptr<_SGFNodeManager> forest(SampleForest());
    _SGFNode* b = CGFNodeManager::NodeById(forest->m_pFirst, 2);
    CGFNodeManager::RemoveNode(forest.get(), b);
    delete b;
    const _SGFNode* d = CGFNodeManager::NodeById(forest->m_pFirst, 4);
    // The parent id changes from 2 to 1 together with the link. If it stayed at 2, a written
    // forest would read back with d as an orphan.
    EXPECT_EQ(d->m_wParentID, 1);
    EXPECT_STREQ(d->m_pParent->m_szName, "a");
}

// Changes the type alone; the record stays that of an object. That is enough here, as deletion
// goes by m_byType.
_SGFNode* Typed(uint8_t type, const char* name) {
    _SGFNode* node = Object(name);
    node->m_byType = type;
    return node;
}

TEST(GFNodeTreeEditTest, DeletingByTypeSplicesChildrenBottomUpAndKeepsTheLastPointer) {
    struct Case {
        const char* what;
        // Forests are built when their case runs, and the call under test consumes each of them.
        std::function<_SGFNode*()> make;
        const char* shape;
        const char* last;
    };
    // Type 5 is the light being deleted, type 2 an object that stays. In the nested case Q goes
    // first, leaving P with q1 and p1; then P goes and both move to the top in front of R, which
    // loses r1. When the last node is deleted, last moves to its last child, or to the sibling
    // before it if it had none.
    const Case cases[] = {
        {"lights with and without children",
         [] {
             return Siblings(
                 {Under(Typed(5, "A"), {Typed(2, "a1"), Typed(2, "a2")}), Typed(5, "B"), Typed(2, "C")});
         },
         "a1 a2 C", "C"},
        {"deleted last node with children",
         [] {
             return Siblings({Typed(2, "X"), Under(Typed(5, "Y"), {Typed(2, "y1")})});
         },
         "X y1", "y1"},
        {"deleted last node without children",
         [] {
             return Siblings({Typed(2, "X"), Typed(5, "Y")});
         },
         "X", "X"},
        {"nested deletions",
         [] {
             return Siblings({Under(Typed(5, "P"), {Under(Typed(5, "Q"), {Typed(2, "q1")}), Typed(2, "p1")}),
                              Under(Typed(2, "R"), {Typed(5, "r1")})});
         },
         "q1 p1 R", "R"},
        {"everything deleted",
         [] {
             return Siblings({Typed(5, "S"), Typed(5, "T")});
         },
         "", ""},
    };
    for (const Case& c : cases) {
        _SGFNode* first = c.make();
        _SGFNode* last = GFLastSibling(first);
        // Both ends of the list may change, so the head is returned and last is updated through
        // the pointer. If every node goes, both become null.
        first = CGFNodeManager::DeleteNodeByType(first, GF_NODE_LIGHT, &last);
        EXPECT_EQ(Shape(first), c.shape) << c.what;
        EXPECT_EQ(last != nullptr ? std::string(last->m_szName) : "", c.last) << c.what;
        delete first;
    }
    std::unique_ptr<_SGFNode> parent(
        Under(Typed(2, "p"), {Typed(5, "x"), Under(Typed(2, "k"), {Typed(5, "z")})}));
    // Returns the first child left after x is deleted. The given parent itself stays, and z is
    // removed from below k in the same call.
    EXPECT_STREQ(CGFNodeManager::DeleteChildNodeByType(parent.get(), GF_NODE_LIGHT)->m_szName, "k");
    EXPECT_EQ(Shape(parent.get()), "p(k)");
}

TEST(GFNodeTreeEditTest, ChangeMeshIDVisitsOnlyBelowNodesThatHaveAMeshId) {
    std::unique_ptr<_SGFNode> first(
        Siblings({Under(Object("with"), {Object("child")}), Under(Object("without"), {Object("hidden")})}));
    // Three different numbers, so each node shows whether it was visited. "without" keeps 0xFFFF,
    // which ends the walk there: its child still has 3 at the end, while "with" and its child both
    // become 9.
    first->m_wMeshID = 1;
    first->m_pFirstChild->m_wMeshID = 2;
    first->m_pNext->m_pFirstChild->m_wMeshID = 3;
    CGFNodeManager::ChangeMeshID(first.get(), 9);
    EXPECT_EQ(first->m_wMeshID, 9);
    EXPECT_EQ(first->m_pFirstChild->m_wMeshID, 9);
    EXPECT_EQ(first->m_pNext->m_wMeshID, kNone);
    EXPECT_EQ(first->m_pNext->m_pFirstChild->m_wMeshID, 3);
}

TEST(GFNodeTreeCompareTest, NodesCompareByTypeThenObjectValuesAndTracks) {
    // One matrix element is enough to make two locks differ in value while their tracks stay
    // equal.
    const auto lockWithMatrix = [](float m00) {
        _SGFNode* node = CGFNode::NewLockXYZ();
        static_cast<_SGFObjectData*>(node->m_pData)->m_mMatrix[0][0] = m00;
        return node;
    };
    const auto objectWithKey = [](float x) {
        _SGFNode* node = CGFNode::NewObject();
        // The temporary wrapper borrows the record, so the key stays with the node when the
        // wrapper goes away at the end of the statement.
        CGFObjectNodeData(static_cast<_SGFObjectData*>(node->m_pData), 0)
            .AddPosKey(CGFNodeDataBase::CreatePosKey(1, x, 0, 0));
        return node;
    };
    struct Case {
        const char* what;
        _SGFNode* a;
        _SGFNode* b;
        int sameKeys;
        int sameValues;
    };
    // The key comparison looks at type and tracks, the value comparison at the matrix as well, so
    // locks with different matrices give 1 and 0. Two lights count as equal in both although their
    // global flags differ: beyond the type, nothing of a light is compared.
    const Case cases[] = {
        {"locks with different matrices", lockWithMatrix(1), lockWithMatrix(2), 1, 0},
        {"equal locks", lockWithMatrix(1), lockWithMatrix(1), 1, 1},
        {"two lights", CGFNode::NewLight(), CGFNode::NewLocalLight(), 1, 1},
        {"different types", CGFNode::NewObject(), CGFNode::NewBone(), 0, 0},
        {"different keys", objectWithKey(1), objectWithKey(2), 0, 0},
        {"same keys", objectWithKey(1), objectWithKey(1), 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CGFNodeManager::IsTheSameKeyValue(c.a, c.b), c.sameKeys) << c.what;
        EXPECT_EQ(CGFNodeManager::IsTheSameValue(c.a, c.b), c.sameValues) << c.what;
        delete c.a;
        delete c.b;
    }
}

TEST(GFNodeTreeCopyTest, DuplicatesKeepTheShapeLinkEveryParentAndSkipWhatCannotBeCloned) {
    std::unique_ptr<_SGFNodeManager> forest(SampleForest());
    // The texture node cannot be cloned, so the copy drops it together with its child "lost",
    // although that child is an ordinary object.
    Under(CGFNodeManager::NodeById(forest->m_pFirst, 2),
          {Under(CGFNode::NewUVAniTex(nullptr), {Object("lost")})});
    // Added after c, so the copy also has to keep the order of siblings that follow a skipped
    // branch.
    Under(CGFNodeManager::NodeById(forest->m_pFirst, 1), {Object("f", 6, 1)});
    _SGFNode* last = nullptr;
    std::unique_ptr<_SGFNode> copy(CGFNodeManager::DuplicateNodes(forest->m_pFirst, &last));
    EXPECT_EQ(Shape(copy.get()), "a(b(d) c f) e");
    // The second argument receives the last top node of the copy, which a manager needs for its
    // m_pLast. The calls below pass null where it is not wanted.
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->m_szName, "e");
    EXPECT_NE(copy.get(), forest->m_pFirst);
    EXPECT_EQ(CGFNodeManager::NodeById(copy.get(), 4)->m_byType, GF_NODE_BONE);

    _SGFNodeLinker* found = CGFNodeManager::FindGlobalCameraNode(forest->m_pFirst);
    std::unique_ptr<_SGFNode> cameras(CGFNodeManager::DuplicateNodes(found, nullptr));
    // The copies do not depend on the linkers, so these can be freed before the result is
    // examined.
    Delete_SGFNodeLinker(found);
    EXPECT_EQ(Shape(cameras.get()), "e");
    // Copies a alone, leaving out its children and its sibling e.
    std::unique_ptr<_SGFNode> one(CGFNodeManager::DuplicateCurrentOneNode(forest->m_pFirst));
    EXPECT_EQ(Shape(one.get()), "a");
}

TEST(GFNodeTreeInsertTest, ListHeadInsertionOrdersByNameAndAdoptsOrphans) {
    _SGFNode* first = Object("m", 1);
    // After m, k goes under it by id. x names parent 9, which does not exist yet, so it waits at
    // the top and receives c. b sorts before k, and a becomes the new head. At the end z arrives
    // with id 9 and adopts x along with its child c.
    for (_SGFNode* node : {Object("k", 2, 1), Object("x", 3, 9), Object("c", 4, 3), Object("b", 5, 1),
                           Object("a", 6), Object("z", 9)}) {
        // The head has to be taken from each call, since a node that sorts first replaces it, as a
        // does in front of m.
        first = CGFNodeManager::InsertNode(first, node);
    }
    EXPECT_EQ(Shape(first), "a m(b k) z(x(c))");
    delete first;

    CGFNodeManager manager;
    // Null is refused with 0. An accepted node belongs to the manager from then on, so the test
    // does not delete it.
    EXPECT_EQ(manager.InsertNode(nullptr), 0);
    EXPECT_EQ(manager.InsertNode(Object("only", 1)), 1);
}

}  // namespace
