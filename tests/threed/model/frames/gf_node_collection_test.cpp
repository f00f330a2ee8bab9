// Node collections (records, pointer arrays, the wrapper, chunk 0x6705) and collection containers
// (list editing, searches, chunk 0x6709), read from chunk files built by hand from the format.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/frames/gf_node_collection.h"
#include "threed/model/frames/gf_node_collection_container.h"

namespace {

using fixtures::BuildChunk;
using fixtures::ByteStream;
using fixtures::ChunkNode;
using fixtures::LeFloat;
using fixtures::LeU16;
using fixtures::LeU32;

// Stands for an id that is not set. A new collection must carry it as m_wID, and Forest() writes
// it as the parent id of a node that has no parent.
constexpr uint16_t kNone = 0xFFFF;

// A node that counts its destructions, to see which forests a deletion frees.
struct CountingNode final : _SGFNode {
    // Overrides a virtual destructor, so a node deleted through an _SGFNode pointer is counted
    // too.
    ~CountingNode() override { ++destroyed; }
    static int destroyed;
};
// One counter serves the whole file, so a test that checks it sets it to zero first. Otherwise
// nodes freed by an earlier test would be added to its result.
int CountingNode::destroyed = 0;

// ---- Chunk bytes, from the format ----

// The fixed fields with the values every hand-built collection carries besides id, name, action.
std::string Fields(uint16_t id, const std::string& name, uint32_t action) {
    // The name is stored as its characters and a zero byte, without a length, so the offset of
    // every later field depends on it. With the one-letter name "c" the fields take 2 + 2 + 4 + 4
    // + 16 + 40 = 68 bytes.
    std::string bytes = LeU16(id) + name + std::string(1, '\0') + LeU32(action) + LeFloat(1.5f);
    // The negative value shows that the sign survives, and 40000 does not fit a signed 16-bit
    // integer, so a reader or writer that narrows the values is caught.
    for (const int32_t value : {-1, 2, 3, 40000}) {
        bytes += LeU32(static_cast<uint32_t>(value));
    }
    // Multiples of 0.25 are exact in binary floating point, so the tests can compare them with
    // EXPECT_EQ. The last one is 0.25 * 9 = 2.25.
    for (int i = 0; i < 10; ++i) {
        bytes += LeFloat(0.25f * static_cast<float>(i));
    }
    return bytes;
}

// A chunk whose payload is given as ready bytes, with no child chunks and no terminator after it.
ChunkNode Leaf(uint16_t id, const std::string& fixed) {
    return ChunkNode{id, fixed, {}, false, {}};
}

// An object node chunk: header and name.
ChunkNode ObjectNode(uint16_t id, uint16_t parent, const std::string& name) {
    // The node's own id ends the header chunk, while the id of its parent ends the name chunk. The
    // header's type field, its first value, must be GF_NODE_OBJECT to match the id of the
    // enclosing chunk.
    return ChunkNode{
        GF_CHUNK_NODE_OBJECT,
        "",
        {Leaf(GF_CHUNK_NODE_HEADER,
              LeU16(GF_NODE_OBJECT) + LeU16(0) + LeU16(kNone) + LeU16(kNone) + LeU16(kNone) + LeU16(id)),
         Leaf(GF_CHUNK_NODE_NAME, name + std::string(1, '\0') + LeU16(0) + LeU16(0) + LeU16(parent))},
        true,
        {}};
}

// A forest "root(leaf)" as a node list chunk.
std::string Forest() {
    // Both nodes lie side by side in the list chunk. The leaf becomes a child through its parent
    // id 1 alone, which is the id of the root.
    return BuildChunk(
        ChunkNode{GF_CHUNK_NODE, "", {ObjectNode(1, kNone, "root"), ObjectNode(2, 1, "leaf")}, true, {}});
}

// The parts of a collection chunk as ready bytes. An empty forest means that no node list chunk is
// written at all, and each entry of nebs is a complete collection chunk with its own header.
struct CollectionBytes {
    std::string fields;
    std::string forest;
    std::vector<std::string> nebs;
    // Written instead of the number of nebs when set.
    int count = -1;
};

std::string Collection(const CollectionBytes& c) {
    // The payload order is fixed: fields, the optional node list chunk, a 16-bit number of nebs,
    // then the neb chunks. Setting count makes that number disagree with the chunks that follow,
    // which the malformed cases need.
    std::string payload =
        c.fields + c.forest + LeU16(static_cast<uint16_t>(c.count >= 0 ? c.count : c.nebs.size()));
    for (const std::string& neb : c.nebs) {
        payload += neb;
    }
    return BuildChunk(Leaf(GF_CHUNK_NODE_COLLECTION, payload));
}

// The smallest valid collection: no node list chunk and a neb count of zero.
std::string Plain(const std::string& name, uint16_t id = 1, uint32_t action = 0) {
    return Collection({Fields(id, name, action), "", {}});
}

// levels collections, each but the innermost holding the next as its one Neb collection.
std::string Nested(int levels) {
    // Built from the inside out, so the innermost collection is L1 and the outermost carries the
    // highest number: Nested(3) gives L3 holding L2 holding L1.
    std::string inner = Plain("L1");
    for (int level = 2; level <= levels; ++level) {
        inner = Collection({Fields(1, "L" + std::to_string(level), 0), "", {inner}});
    }
    return inner;
}

std::string Container(const std::vector<ChunkNode>& children) {
    // The true flag appends the terminator, a chunk header with id 0 and length 6, after the last
    // child.
    return BuildChunk(ChunkNode{GF_CHUNK_NODE_COLLECTION_CONTAINER, "", children, true, {}});
}

ChunkNode Cell(const std::string& collection) {
    // A container does not hold collection chunks directly. Each one is wrapped in a node tree
    // chunk, and the bytes are taken as they are, so a test can pass a damaged or foreign chunk.
    return Leaf(GF_CHUNK_NODE_TREE, collection);
}

// ---- Records built in the test ----

// A collection carrying the values Fields writes.
_SGFNodeCollection* Named(const char* name, uint16_t id = 1, uint32_t action = 0) {
    // The caller owns the result until it hands it to a wrapper, a container or a neb array. The
    // values set below must stay equal to those in Fields, because the write tests compare whole
    // byte strings.
    _SGFNodeCollection* c = New_SGFNodeCollection();
    std::strncpy(c->m_szName, name, kGFNodeCollectionNameChars);
    c->m_wID = id;
    c->m_dwAction = action;
    c->m_fValue = 1.5f;
    const int32_t values[4] = {-1, 2, 3, 40000};
    std::memcpy(c->m_nValue, values, sizeof(values));
    for (int i = 0; i < 10; ++i) {
        c->m_fData[i] = 0.25f * static_cast<float>(i);
    }
    return c;
}

// Overwrites the forest pointer without freeing what it held, so it is meant for a record that has
// no forest yet. One node per record makes the counter equal the number of collections freed.
_SGFNodeCollection* WithCountingForest(_SGFNodeCollection* c) {
    c->m_pNodes = new CountingNode;
    return c;
}

void SetNebs(_SGFNodeCollection* c, std::vector<_SGFNodeCollection*> nebs) {
    // The collections now belong to c and go when it is deleted. Null entries are allowed and stay
    // in the array, and any array that c held before is not freed here.
    c->m_nNebCount = static_cast<int32_t>(nebs.size());
    c->m_ppNeb = New_SGFNodeCollection_PtrArray(c->m_nNebCount);
    for (size_t i = 0; i < nebs.size(); ++i) {
        c->m_ppNeb[i] = nebs[i];
    }
}

std::vector<std::string> NebNames(const _SGFNodeCollection* c) {
    std::vector<std::string> names;
    for (int i = 0; i < c->m_nNebCount; ++i) {
        // A null entry is shown as "(null)", so a test can tell an empty slot from a missing one.
        names.push_back(c->m_ppNeb[i] != nullptr ? c->m_ppNeb[i]->m_szName : "(null)");
    }
    return names;
}

std::vector<std::string> ListNames(const _SGFNodeCollectionContainer* cell) {
    std::vector<std::string> names;
    for (; cell != nullptr; cell = cell->m_pNext) {
        // A cell may exist without a collection. It is listed as "(empty)" so that such a list
        // differs from one with no cells, which gives an empty vector.
        names.push_back(cell->m_pCollection != nullptr ? cell->m_pCollection->m_szName : "(empty)");
    }
    return names;
}

// Runs write on an in-memory stream and checks its result. A test of a failing write passes 0 as
// expected. The bytes are returned even when the check fails, since EXPECT_EQ does not leave the
// function.
std::string Written(const std::function<int(FILE*)>& write, int expected = 1) {
    ByteStream stream;
    EXPECT_EQ(write(stream.get()), expected);
    return stream.Bytes();
}

int ReadInto(_SGFNodeCollection* c, const std::string& bytes) {
    ByteStream stream(bytes);
    // The temporary wrapper only borrows the record (owner flag 0), so the record outlives it and
    // the caller can look at what a failed read left behind.
    return CGFNodeCollection(c, 0).ReadFile(stream.get());
}

// ---- Records and arrays ----

TEST(GFNodeCollectionRecordTest, NewCollectionHoldsTheDefaults) {
    _SGFNode* node = CGFNode::NewObject();
    CGFNodeCollection plain(New_SGFNodeCollection(), 1);
    // The record takes the forest over and this wrapper owns the record, so node is freed with
    // withForest. Deleting it in the test would free it twice.
    CGFNodeCollection withForest(New_SGFNodeCollection(node), 1);
    const _SGFNodeCollection* c = plain.GetObject();
    EXPECT_EQ(c->m_wID, kNone);
    EXPECT_STREQ(c->m_szName, "");
    EXPECT_EQ(c->m_dwAction, 0u);
    EXPECT_EQ(c->m_fValue, 0.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c->m_nValue[i], 0);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(c->m_fData[i], 0.0f);
    }
    EXPECT_EQ(c->m_pNodes, nullptr);
    EXPECT_EQ(c->m_nNebCount, 0);
    EXPECT_EQ(c->m_ppNeb, nullptr);
    EXPECT_EQ(withForest.GetObject()->m_pNodes, node);
}

TEST(GFNodeCollectionRecordTest, DeletingACollectionFreesItsForestAndNestedNebCollections) {
    CountingNode::destroyed = 0;
    _SGFNodeCollection* inner = WithCountingForest(Named("inner"));
    _SGFNodeCollection* middle = WithCountingForest(Named("middle"));
    // The null entry comes first on purpose: deletion has to step over it and go on to inner, or
    // the count below would be 2 instead of 3.
    SetNebs(middle, {nullptr, inner});
    _SGFNodeCollection* outer = WithCountingForest(Named("outer"));
    SetNebs(outer, {middle});
    EXPECT_EQ(Delete_SGFNodeCollection(outer), nullptr);
    EXPECT_EQ(CountingNode::destroyed, 3);
    EXPECT_EQ(Delete_SGFNodeCollection(nullptr), nullptr);
}

TEST(GFNodeCollectionRecordTest, ResizeKeepsTheFirstEntriesAndDeletesTheRestFully) {
    struct Case {
        int newCount;
        int destroyed;
        std::vector<std::string> names;
    };
    // Each case starts from three entries a, b and c. Shrinking deletes from the end, growing
    // fills the new slots with null, and zero or a negative count deletes everything and returns
    // null.
    const Case cases[] = {
        {3, 0, {"a", "b", "c"}},
        {2, 1, {"a", "b"}},
        {5, 0, {"a", "b", "c", "(null)", "(null)"}},
        {0, 3, {}},
        {-1, 3, {}},
    };
    for (const Case& c : cases) {
        CountingNode::destroyed = 0;
        _SGFNodeCollection** array = New_SGFNodeCollection_PtrArray(3);
        array[0] = WithCountingForest(Named("a"));
        array[1] = WithCountingForest(Named("b"));
        array[2] = WithCountingForest(Named("c"));
        _SGFNodeCollection** resized = Resize_SGFNodeCollection_PtrArray(array, 3, c.newCount);
        EXPECT_EQ(CountingNode::destroyed, c.destroyed) << c.newCount;
        if (c.names.empty()) {
            EXPECT_EQ(resized, nullptr);
            continue;
        }
        // With an unchanged count the same array comes back, not a copy.
        if (c.newCount == 3) {
            EXPECT_EQ(resized, array);
        }
        // A record on the stack lends the array and its count to NebNames, which takes a
        // collection and not a bare array.
        _SGFNodeCollection holder;
        holder.m_ppNeb = resized;
        holder.m_nNebCount = c.newCount;
        EXPECT_EQ(NebNames(&holder), c.names) << c.newCount;
    }
}

TEST(GFNodeCollectionRecordTest, ContainerCellDeletionFreesCollectionsFully) {
    CountingNode::destroyed = 0;
    _SGFNodeCollectionContainer* first = New_SGFNodeCollectionContainer();
    _SGFNodeCollectionContainer* second = New_SGFNodeCollectionContainer();
    _SGFNodeCollectionContainer* third = New_SGFNodeCollectionContainer();
    first->m_pCollection = WithCountingForest(Named("1"));
    second->m_pCollection = WithCountingForest(Named("2"));
    third->m_pCollection = WithCountingForest(Named("3"));
    // The third collection has a neb with a forest of its own, so freeing the cells must reach one
    // level below the collections they hold.
    SetNebs(third->m_pCollection, {WithCountingForest(Named("3n"))});
    first->m_pNext = second;
    second->m_pNext = third;

    // Frees this one cell with its collection and does not follow m_pNext, so second remains a
    // valid list of two.
    EXPECT_EQ(Delete_1_SGFNodeCollectionContainer(first), nullptr);
    EXPECT_EQ(CountingNode::destroyed, 1);
    EXPECT_EQ(ListNames(second), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(Delete_N_SGFNodeCollectionContainer(second), nullptr);
    // One node from the first cell, then those of "2", "3" and "3n" when the rest of the list
    // goes.
    EXPECT_EQ(CountingNode::destroyed, 4);
    EXPECT_EQ(Delete_1_SGFNodeCollectionContainer(nullptr), nullptr);
}

// ---- The wrapper ----

TEST(GFNodeCollectionTest, OwningWrappersFreeFullyAndBorrowingOnesLeaveTheRecord) {
    CountingNode::destroyed = 0;
    _SGFNodeCollection* borrowed = WithCountingForest(Named("borrowed"));
    {
        // Both wrappers end with this block. The owner frees its record, which counts one node,
        // and the borrower leaves its record usable for the steps below.
        CGFNodeCollection owner(WithCountingForest(Named("owned")), 1);
        CGFNodeCollection borrower(borrowed, 0);
    }
    EXPECT_EQ(CountingNode::destroyed, 1);

    CGFNodeCollection wrapper(borrowed, 0);
    // Reset on a borrowing wrapper lets go of the record without freeing it, then creates a new
    // one that the wrapper owns. The counter therefore still stands at 1 afterwards.
    _SGFNodeCollection* fresh = wrapper.Reset();
    EXPECT_NE(fresh, borrowed);
    EXPECT_EQ(wrapper.m_bOwner, 1);
    EXPECT_EQ(CountingNode::destroyed, 1);
    fresh->m_pNodes = new CountingNode;
    // Now the wrapper owns its record, so the same call frees it together with the node just
    // attached.
    EXPECT_NE(wrapper.Reset(), nullptr);
    EXPECT_EQ(CountingNode::destroyed, 2);
    // The record was lent throughout, so the test has to free it itself.
    Delete_SGFNodeCollection(borrowed);
}

TEST(GFNodeCollectionTest, SetHeaderCopiesTheHeaderAndKeepsDataForestAndNebs) {
    _SGFNodeCollection* source = Named("source", 7, 9);
    source->m_fValue = 2.5f;
    source->m_nValue[3] = -8;
    source->m_fData[4] = 99.0f;
    SetNebs(source, {Named("source neb")});
    CGFNodeCollection target(Named("target", 1, 1), 1);
    // The pointer is taken before SetHeader and used after it, so the checks rely on the header
    // being copied into the existing record and not into a new one.
    _SGFNodeCollection* t = target.GetObject();
    t->m_fData[4] = 4.0f;
    _SGFNode* forest = CGFNode::NewObject();
    t->m_pNodes = forest;
    SetNebs(t, {Named("target neb")});

    // The id, name, action, m_fValue and m_nValue are copied. Entry 4 of m_fData differs between
    // the two records (99 and 4) to show that this array is left out, and the forest must remain
    // the very same pointer.
    EXPECT_EQ(target.SetHeader(source), 1);
    EXPECT_EQ(t->m_wID, 7);
    EXPECT_STREQ(t->m_szName, "source");
    EXPECT_EQ(t->m_dwAction, 9u);
    EXPECT_EQ(t->m_fValue, 2.5f);
    EXPECT_EQ(t->m_nValue[3], -8);
    EXPECT_EQ(t->m_fData[4], 4.0f);
    EXPECT_EQ(t->m_pNodes, forest);
    EXPECT_EQ(NebNames(t), std::vector<std::string>{"target neb"});
    EXPECT_EQ(target.SetHeader(nullptr), 0);
    // SetHeader takes nothing over from the source, whose neb and record are still the test's to
    // free.
    Delete_SGFNodeCollection(source);
}

// ---- Chunk 0x6705 ----

TEST(GFNodeCollectionReadTest, ReadsFieldsForestAndNestedNebsReplacingWhatTheRecordHeld) {
    const std::string bytes =
        Collection({Fields(12, "tower", 0x01020304),
                    Forest(),
                    {Plain("A", 20), Collection({Fields(21, "B", 0), "", {Plain("B1", 22)}})}});
    CountingNode::destroyed = 0;
    CGFNodeCollection collection(WithCountingForest(Named("old")), 1);
    SetNebs(collection.GetObject(), {WithCountingForest(Named("old neb"))});
    // Bytes after the chunk let the next check show that the read stops exactly at the end of the
    // collection and does not run on through the stream.
    ByteStream stream(bytes + "tail");

    ASSERT_EQ(collection.ReadFile(stream.get()), 1);
    EXPECT_EQ(std::ftell(stream.get()), static_cast<long>(bytes.size()));
    // The old forest and the forest of the old neb are both freed before they are replaced.
    EXPECT_EQ(CountingNode::destroyed, 2);
    const _SGFNodeCollection* c = collection.GetObject();
    EXPECT_EQ(c->m_wID, 12);
    EXPECT_STREQ(c->m_szName, "tower");
    EXPECT_EQ(c->m_dwAction, 0x01020304u);
    EXPECT_EQ(c->m_fValue, 1.5f);
    EXPECT_EQ(c->m_nValue[0], -1);
    EXPECT_EQ(c->m_nValue[3], 40000);
    EXPECT_EQ(c->m_fData[9], 2.25f);
    ASSERT_NE(c->m_pNodes, nullptr);
    EXPECT_STREQ(c->m_pNodes->m_szName, "root");
    ASSERT_NE(c->m_pNodes->m_pFirstChild, nullptr);
    EXPECT_STREQ(c->m_pNodes->m_pFirstChild->m_szName, "leaf");
    // The leaf was stored next to the root in the file, so this proves that it was moved below its
    // parent and is no longer a sibling.
    EXPECT_EQ(c->m_pNodes->m_pNext, nullptr);
    ASSERT_EQ(NebNames(c), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(c->m_ppNeb[0]->m_wID, 20);
    EXPECT_EQ(c->m_ppNeb[0]->m_pNodes, nullptr);
    EXPECT_EQ(NebNames(c->m_ppNeb[1]), std::vector<std::string>{"B1"});
}

TEST(GFNodeCollectionWriteTest, WritesNoNodeListWithoutForestAndSkipsNullNebs) {
    CGFNodeCollection collection(Named("tower", 12, 0x01020304), 1);
    // The array has three slots and the middle one is null. The written count must be 2, the
    // number of chunks that really follow, because a reader would look for a third chunk after a
    // count of 3.
    SetNebs(collection.GetObject(), {Named("A", 20), nullptr, Named("B", 21)});

    const std::string bytes = Written([&](FILE* s) { return collection.WriteFile(s); });
    EXPECT_EQ(bytes, Collection({Fields(12, "tower", 0x01020304), "", {Plain("A", 20), Plain("B", 21)}}));

    CGFNodeCollection back;
    // A null slot is not restored: the array read back has two entries and B moves from index 2 to
    // index 1.
    ASSERT_EQ(ReadInto(back.GetObject(), bytes), 1);
    EXPECT_EQ(back.GetObject()->m_pNodes, nullptr);
    EXPECT_EQ(NebNames(back.GetObject()), (std::vector<std::string>{"A", "B"}));
}

TEST(GFNodeCollectionWriteTest, ForestRoundTripsAndNestedWriteFailuresFailTheWrite) {
    CGFNodeCollection collection(Named("tower"), 1);
    _SGFNode* root = CGFNode::NewObject();
    std::strcpy(root->m_szName, "root");
    root->m_nID = 1;
    _SGFNode* leaf = CGFNode::NewObject();
    std::strcpy(leaf->m_szName, "leaf");
    leaf->m_nID = 2;
    // Reading rebuilds the tree from ids, so the parent id must equal the root's m_nID. The
    // pointers set next serve the writer, which works on the tree in memory.
    leaf->m_wParentID = 1;
    root->m_pFirstChild = root->m_pLastChild = leaf;
    leaf->m_pParent = root;
    collection.GetObject()->m_pNodes = root;

    CGFNodeCollection back;
    ASSERT_EQ(ReadInto(back.GetObject(), Written([&](FILE* s) { return collection.WriteFile(s); })), 1);
    ASSERT_NE(back.GetObject()->m_pNodes, nullptr);
    EXPECT_STREQ(back.GetObject()->m_pNodes->m_szName, "root");
    ASSERT_NE(back.GetObject()->m_pNodes->m_pFirstChild, nullptr);
    EXPECT_STREQ(back.GetObject()->m_pNodes->m_pFirstChild->m_szName, "leaf");

    // A node of a type that has no node chunk cannot be written, in the forest or in a Neb's forest.
    leaf->m_byType = 0;
    Written([&](FILE* s) { return collection.WriteFile(s); }, 0);
    // Makes the outer forest writable again, so the next failure can come from the neb's forest
    // alone.
    leaf->m_byType = GF_NODE_OBJECT;
    _SGFNodeCollection* neb = Named("neb");
    neb->m_pNodes = CGFNode::NewObject();
    neb->m_pNodes->m_byType = 0;
    SetNebs(collection.GetObject(), {neb});
    Written([&](FILE* s) { return collection.WriteFile(s); }, 0);
}

TEST(GFNodeCollectionReadTest, NestingIsBoundedWhenReadingAndWriting) {
    struct Case {
        int levels;
        int result;
    };
    // The deepest nesting allowed still succeeds in both directions, and one level more fails in
    // both, so a file that could not be read back is not written either.
    for (const Case& c : {Case{kGFMaxCollectionNesting, 1}, Case{kGFMaxCollectionNesting + 1, 0}}) {
        CGFNodeCollection read;
        EXPECT_EQ(ReadInto(read.GetObject(), Nested(c.levels)), c.result) << c.levels;

        CGFNodeCollection built(Named("L1"), 1);
        for (int level = 2; level <= c.levels; ++level) {
            _SGFNodeCollection* outer = Named(("L" + std::to_string(level)).c_str());
            // Detach takes the record out of the wrapper before Attach installs the outer one.
            // Otherwise the wrapper would still own the inner record that outer now holds.
            SetNebs(outer, {built.Detach()});
            built.Attach(outer, 1);
        }
        const std::string bytes = Written([&](FILE* s) { return built.WriteFile(s); }, c.result);
        // A refused write may already have put some bytes into the stream, so the content is
        // compared for the accepted depth alone.
        if (c.result == 1) {
            EXPECT_EQ(bytes, Nested(c.levels));
        }
    }
}

TEST(GFNodeCollectionReadTest, MalformedChunksFailWithoutOverrunning) {
    const std::string fields = Fields(1, "c", 0);
    std::string longName = Collection({Fields(1, std::string(65, 'n'), 0), "", {}});
    // Twenty bytes hold the id, name, action and float (2 + 2 + 4 + 4 = 12) and then just two of
    // the four integers, while the chunk length agrees with the cut.
    ChunkNode cutValues = Leaf(GF_CHUNK_NODE_COLLECTION, fields.substr(0, 20));
    std::string nebPastParent = Plain("neb");
    // Bytes 2 to 5 are the length field behind the 16-bit id. The neb now claims 1000 bytes,
    // although its whole parent chunk is only 154 bytes long.
    nebPastParent.replace(2, 4, LeU32(1000));
    ChunkNode shortNodeList = Leaf(GF_CHUNK_NODE, "");
    // A chunk length counts its own six-byte header, 2 for the id and 4 for the length, so 5 is
    // impossible and cannot be used to move forward.
    shortNodeList.length = 5;
    // The object node's payload ends after the two-byte id of its header chunk, before the length
    // that must follow.
    const std::string brokenNode = BuildChunk(
        ChunkNode{GF_CHUNK_NODE, "", {Leaf(GF_CHUNK_NODE_OBJECT, LeU16(GF_CHUNK_NODE_HEADER))}, true, {}});
    struct Case {
        const char* what;
        std::string bytes;
        // The Neb array's size after the failure: a count is checked before the array is made.
        int nebCount;
    };
    // The neb count tells how far a read got. With 0xFFFF nebs announced and one present, the
    // count is refused and no array is made. Where one neb is announced and proves bad, the array
    // of one entry already exists and stays.
    const Case cases[] = {
        {"another chunk id", BuildChunk(Leaf(GF_CHUNK_ACTION_FRAME, fields + LeU16(0))), 0},
        {"empty stream", "", 0},
        {"values cut by the chunk end", BuildChunk(cutValues), 0},
        {"name of 65 characters", longName, 0},
        {"no Neb count", BuildChunk(Leaf(GF_CHUNK_NODE_COLLECTION, fields)), 0},
        {"Neb count beyond the bytes", Collection({fields, "", {Plain("a")}, 0xFFFF}), 0},
        {"Neb chunk past its parent", Collection({fields, "", {nebPastParent}}), 1},
        {"Neb of another kind",
         Collection({fields, "", {BuildChunk(Leaf(GF_CHUNK_NODE_TREE, fields + LeU16(0)))}}), 1},
        {"broken node in the forest", Collection({fields, brokenNode, {}}), 0},
        {"node list shorter than a header", Collection({fields, BuildChunk(shortNodeList), {}}), 0},
    };
    for (const Case& c : cases) {
        CGFNodeCollection collection;
        EXPECT_EQ(ReadInto(collection.GetObject(), c.bytes), 0) << c.what;
        EXPECT_EQ(collection.GetObject()->m_nNebCount, c.nebCount) << c.what;
    }
}

TEST(GFNodeCollectionReadTest, MissingHeaderDropsOnlyTheForest) {
    CGFNodeCollection collection(WithCountingForest(Named("kept", 5)), 1);
    SetNebs(collection.GetObject(), {Named("neb")});
    CountingNode::destroyed = 0;
    // A container chunk stands where a collection is expected. The forest is dropped before the
    // chunk id is found to be wrong, while the fields and nebs are replaced later and so survive.
    EXPECT_EQ(ReadInto(collection.GetObject(), Container({})), 0);
    EXPECT_EQ(CountingNode::destroyed, 1);
    EXPECT_EQ(collection.GetObject()->m_pNodes, nullptr);
    EXPECT_STREQ(collection.GetObject()->m_szName, "kept");
    EXPECT_EQ(NebNames(collection.GetObject()), std::vector<std::string>{"neb"});
}

// ---- Containers ----

TEST(GFNodeCollectionContainerTest, InsertFindAndRemoveFollowListOrder) {
    CGFNodeCollectionContainer container;
    // c1 and c3 share id 1, and c1 and c2 share action 7, so the searches below show which of two
    // matches wins.
    _SGFNodeCollection* c1 = Named("c1", 1, 7);
    _SGFNodeCollection* c2 = Named("c2", 2, 7);
    _SGFNodeCollection* c3 = Named("c3", 1, 8);
    EXPECT_EQ(container.InsertCollection(nullptr), 0);
    for (_SGFNodeCollection* c : {c1, c2, c3}) {
        EXPECT_EQ(container.InsertCollection(c), 1);
    }
    // Each insert goes to the front. The list has exactly three cells, so no empty cell is left
    // between or behind them.
    EXPECT_EQ(ListNames(container.GetObject()), (std::vector<std::string>{"c3", "c2", "c1"}));

    // Searches run from the front and return the first match: c3, the latest insert, and not c1
    // with the same id.
    EXPECT_EQ(container.FindByID(1), c3);
    EXPECT_EQ(container.FindByID(2), c2);
    EXPECT_EQ(container.FindByID(3), nullptr);
    EXPECT_EQ(container.FindByName("c1"), c1);
    // Names are compared whole, so a mere prefix such as "c" finds nothing, and neither does a
    // name longer than the stored ones.
    EXPECT_EQ(container.FindByName("c"), nullptr);
    EXPECT_EQ(container.FindByName(std::string(70, 'c').c_str()), nullptr);
    // The second argument is the action that has to match. The first is 5, then 9, and the answer
    // is c2 both times, although its id is 2.
    EXPECT_EQ(container.FindByAction(5, 7), c2);
    EXPECT_EQ(container.FindByAction(9, 7), c2);
    EXPECT_EQ(container.FindByAction(1, 9), nullptr);

    // Takes the collection out of the list but does not free it: c2 is used again in the next call
    // and deleted by the test at the end.
    EXPECT_EQ(container.DeleteCollection(c2), 1);
    EXPECT_EQ(container.DeleteCollection(c2), 0);
    EXPECT_EQ(container.RemoveCollection(c3), c3);
    EXPECT_EQ(container.RemoveCollection(c3), nullptr);
    EXPECT_EQ(ListNames(container.GetObject()), std::vector<std::string>{"c1"});
    EXPECT_EQ(container.RemoveCollection(c1), c1);
    // Removing the last collection leaves no cell at all, so the insert that follows has to build
    // the list from a null head.
    EXPECT_EQ(container.GetObject(), nullptr);
    EXPECT_EQ(container.InsertCollection(c3), 1);
    EXPECT_EQ(ListNames(container.GetObject()), std::vector<std::string>{"c3"});
    // c1 and c2 are outside the list now and belong to the test, while c3 was inserted again and
    // stays with the container.
    Delete_SGFNodeCollection(c1);
    Delete_SGFNodeCollection(c2);
}

TEST(GFNodeCollectionContainerTest, NewContainerWritesOnlyTheTerminator) {
    CGFNodeCollectionContainer container;
    const std::string bytes = Written([&](FILE* s) { return container.WriteFile(s); });
    // The length 12 is the container's own header of 6 bytes plus the terminator of 6. A cell
    // without a collection adds nothing.
    EXPECT_EQ(bytes, LeU16(GF_CHUNK_NODE_COLLECTION_CONTAINER) + LeU32(12) + LeU16(0) + LeU32(6));
}

TEST(GFNodeCollectionContainerTest, ReadListsFileOrderReversedAndStopsAtOtherChildren) {
    const std::string bytes = Container(
        {Cell(Plain("f1")), Cell(Plain("f2")), Cell(Plain("f3")), Leaf(0x1234, ""), Cell(Plain("after"))});
    CountingNode::destroyed = 0;
    CGFNodeCollectionContainer container;
    container.InsertCollection(WithCountingForest(Named("old1")));
    container.InsertCollection(WithCountingForest(Named("old2")));
    ByteStream stream(bytes);
    // Every collection read is put at the front, which turns the file order f1, f2, f3 around. The
    // unknown child 0x1234 ends the list, so "after" is not read, yet the stream is still left at
    // the end of the whole container.
    ASSERT_EQ(container.ReadFile(stream.get()), 1);
    EXPECT_EQ(CountingNode::destroyed, 2);
    EXPECT_EQ(ListNames(container.GetObject()), (std::vector<std::string>{"f3", "f2", "f1"}));
    EXPECT_EQ(std::ftell(stream.get()), static_cast<long>(bytes.size()));
}

TEST(GFNodeCollectionContainerTest, FailingCollectionEndsTheReadKeepingThoseBefore) {
    ChunkNode cut = Cell(Plain("bad"));
    // Leaves the collection's six-byte header and 14 bytes of fields, up to just before the
    // integers. Its length field still says 78, more than the cell now holds.
    cut.fixed.resize(20);
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    };
    // A failing collection is not listed and nothing behind it is read, so f3 is missing although
    // its bytes are intact. When not even the first one succeeds, the list is a single empty cell.
    const Case cases[] = {
        {"collection cut short", Container({Cell(Plain("f1")), cut, Cell(Plain("f3"))}), {"f1"}},
        {"collection larger than its cell",
         Container({Cell(Plain("f1")), Cell(Plain("f2").substr(0, 30))}),
         {"f1"}},
        {"cell holding another chunk",
         Container({Cell(BuildChunk(Leaf(GF_CHUNK_NODE_COLLECTION_CONTAINER, "")))}),
         {"(empty)"}},
        {"no container", Plain("f1"), {"(empty)"}},
    };
    for (const Case& c : cases) {
        CGFNodeCollectionContainer container;
        ByteStream stream(c.bytes);
        EXPECT_EQ(container.ReadFile(stream.get()), 0) << c.what;
        EXPECT_EQ(ListNames(container.GetObject()), c.names) << c.what;
    }
}

TEST(GFNodeCollectionContainerTest, SavedAndLoadedContainerReversesTheList) {
    fixtures::ScratchDir folder;
    const std::string path = folder.File("set.ncc");
    CGFNodeCollectionContainer saved;
    for (const char* name : {"c1", "c2", "c3"}) {
        saved.InsertCollection(Named(name));
    }
    // Just one of the three gets a forest, so the check after loading shows that it stayed with
    // its own collection.
    saved.FindByName("c3")->m_pNodes = CGFNode::NewObject();
    ASSERT_EQ(saved.SaveToFile(path.c_str()), 1);

    CGFNodeCollectionContainer loaded;
    ASSERT_EQ(loaded.LoadFromFile(path.c_str()), 1);
    // The list c3, c2, c1 is written from the front, and reading inserts at the front again, so
    // one save and load reverses it. A second round would restore the first order.
    EXPECT_EQ(ListNames(loaded.GetObject()), (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_NE(loaded.FindByName("c3")->m_pNodes, nullptr);
    EXPECT_EQ(loaded.LoadFromFile(folder.File("missing").c_str()), 0);
    EXPECT_EQ(saved.SaveToFile(folder.File("no/such/folder").c_str()), 0);
}

TEST(GFNodeCollectionTest, SavedAndLoadedCollectionKeepsItsContent) {
    fixtures::ScratchDir folder;
    const std::string path = folder.File("one.nc");
    CGFNodeCollection saved(Named("one", 3, 4), 1);
    SetNebs(saved.GetObject(), {Named("neb")});
    ASSERT_EQ(saved.SaveToFile(path.c_str()), 1);
    // The file is the bare collection chunk, with nothing before or after it.
    EXPECT_EQ(fixtures::ScratchDir::Read(path), Collection({Fields(3, "one", 4), "", {Plain("neb")}}));

    CGFNodeCollection loaded;
    ASSERT_EQ(loaded.LoadFromFile(path.c_str()), 1);
    EXPECT_EQ(loaded.GetObject()->m_wID, 3);
    EXPECT_EQ(NebNames(loaded.GetObject()), std::vector<std::string>{"neb"});
    EXPECT_EQ(loaded.LoadFromFile(folder.File("missing").c_str()), 0);
    EXPECT_EQ(saved.SaveToFile(folder.File("no/such/folder").c_str()), 0);
}

}  // namespace
