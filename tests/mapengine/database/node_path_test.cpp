/*
 * Tests a reader of a binary road topology against a small file composed byte by byte, damaged
 * copies of it, and the topology of a built map. HandTopology lays out the bytes and keeps the
 * link lists it wrote, so results are compared with the very values stored. The fixture writes
 * such bytes to the scratch folder as SSC.rtb and opens them, which must succeed before a node, a
 * road end or a connection can be read. Refusals matter as much as values: a bad header refuses
 * the whole file, a bad record just the one read.
 */
#include "mapengine/database/node_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/map_filename.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using fixtures::map_build::ByteWriter;

// All 24 bits set stand for "no node". For the ends of a road the reader widens this to
// 0xFFFFFFFF.
constexpr uint32_t kNone24 = 0xFFFFFF;
// The top bit of a link's road word. Node 2's link carries it and gives no connection, while node
// 0's link to 4 has bits 24 to 30 set (127u << 24 is 0x7F000000) and still counts as one.
constexpr uint32_t kNotUsable = 1u << 31;

// The target's low 24 bits are the node id and the bits above hold something else, so 5 | 1u << 24
// leads to node 5. The shortcut fields reach the file in full links alone; for a short link their
// defaults here are not what the reader returns.
struct Link {
    uint32_t road;
    uint32_t target;
    uint16_t length;
    uint16_t shortcutLow = 0;
    uint32_t shortcut = 0;
};

// A short link takes 4 + 4 + 2 = 10 bytes and a full one 16. The record sizes and the 28-byte step
// between packed nodes follow from this.
void PutLink(ByteWriter& out, const Link& link, bool full) {
    out.U32(link.road);
    out.U32(link.target);
    out.U16(link.length);
    if (full) {
        out.U16(link.shortcutLow);
        out.U32(link.shortcut);
    }
}

// A small topology written by hand. Table nodes 0-4, packed nodes 5 and 6 at the end of the file:
//   0: flag set; short links to 1 and 2, then a full link to 4 with a shortcut to 6
//   1: two full links, to 0 and to 5
//   2: one short link to 0 that is no usable connection
//   3: claims 3 full links of 2
//   4: its record lies beyond the file
//   5: packed, short links to 1 and 6;  6: packed, short links to 5 and to no node
// Road table: 16 roads; road 0 holds FF FF FF 12 34 56, roads 10, 13 and 14 join nodes.
struct HandTopology {
    std::string bytes;
    // The header is five 32-bit words, so the node table starts at byte 20. Its five 4-byte
    // entries put the first record at byte 40.
    uint32_t tableOffset = 20;
    uint32_t packedOffset = 0;
    uint32_t roadOffset = 0;
    // Filled by Record in call order, so index i is node i for nodes 0 to 2. Nodes 3 and 4 have no
    // entry here.
    std::vector<uint32_t> recordOffset;

    const Link node0[3] = {{10 | 3u << 24, 1 | 2u << 24, 100},
                           {11, 2, 200},
                           {12 | 127u << 24, 4 | 5u << 24, 300, 0x2345, 0x01000006}};
    // The first full link stores all ones, which is also what a short link reads as; the second
    // stores a shortcut of 0, which must come back as 0 and not as "none".
    const Link node1[2] = {{10, 0, 100, 0xFFFF, 0xFFFFFFFF}, {13, 5 | 1u << 24, 400, 7, 0x00000000}};
    const Link node2[1] = {{11 | kNotUsable, 0, 200}};
    const Link packed5[2] = {{13, 1, 400}, {14, 6, 500}};
    const Link packed6[2] = {{14, 5, 500}, {kNone24, kNone24, 0}};

    // The header and the node table are reserved as zeros and patched last, since the offsets they
    // hold are known only once everything else is appended. Records of 44, 40, 18 and 40 bytes put
    // the road table at byte 182; its 16 entries of 6 bytes put the packed area at 278, and two
    // packed records of 28 bytes end the file at 334.
    HandTopology() {
        ByteWriter out(bytes);
        out.Zeros(20 + 5 * 4);
        Record(out, 0x00123456 | 1u << 28, 0x00654321 | 1u << 28, node0, 3, 1);
        Record(out, 1000, 2000 | 2u << 28, node1, 2, 2);
        Record(out, 3000, 4000, node2, 1, 0);
        const uint32_t node3 = static_cast<uint32_t>(out.Size());
        // Node 3's y word claims 3 full links in its top four bits while its table entry says 2
        // links. The 32 zero bytes are room for two full links, so the contradiction is what makes
        // the record unreadable, not its length.
        out.U32(1);
        out.U32(1 | 3u << 28);
        out.Zeros(32);
        roadOffset = static_cast<uint32_t>(out.Size());
        for (uint32_t r = 0; r < 16; ++r) {
            const uint32_t from = r == 10 ? 0 : r == 13 ? 1 : r == 14 ? 5 : kNone24;
            const uint32_t to = r == 10 ? 1 : r == 13 ? 5 : r == 14 ? 6 : kNone24;
            if (r == 0) {
                // Appended straight to the string that the writer also appends to, so the entries
                // of roads 1 to 15 follow on. It must stay 6 bytes long to keep them in place.
                bytes += std::string("\xFF\xFF\xFF\x12\x34\x56", 6);
                continue;
            }
            // A road entry packs two 24-bit ids into 6 bytes: the first word holds "from" and, in
            // its top byte, bits 16 to 23 of "to"; the half word holds the rest. A "to" of
            // 0x125634 is thus stored as 12 34 56.
            out.U32(from | (to >> 16) << 24);
            out.U16(to & 0xFFFF);
        }
        packedOffset = static_cast<uint32_t>(out.Size());
        for (const Link* packed : {packed5, packed6}) {
            out.U32(7000);
            out.U32(8000);
            PutLink(out, packed[0], false);
            PutLink(out, packed[1], false);
        }
        // An entry holds the link count in its top four bits and the record offset in bits 0 to
        // 26. Node 4's offset 0x07FFFFF0 fits those bits but lies far beyond the 334 bytes.
        const uint32_t table[5] = {recordOffset[0] | 3u << 28, recordOffset[1] | 2u << 28,
                                   recordOffset[2] | 1u << 28 | 1u << 27,  // bit 27 is not offset
                                   node3 | 2u << 28, 0x07FFFFF0 | 1u << 28};
        for (uint32_t i = 0; i < 5; ++i) {
            out.PatchU32(tableOffset + 4 * i, table[i]);
        }
        // Seven nodes in all, five of them in the table. Ids from 5 up are therefore packed, found
        // at packedOffset + 28 * (id - 5) with no table entry.
        out.PatchU32(0, 7);
        out.PatchU32(4, 5);
        out.PatchU32(8, packedOffset);
        out.PatchU32(12, tableOffset);
        out.PatchU32(16, roadOffset);
    }

    // The full links must come last in the list: with count 3 and full 1, index 2 alone is written
    // full. The subtraction is unsigned, so full must not exceed count. The number of full links
    // is not stored here; the caller puts it into the top four bits of y.
    void Record(ByteWriter& out, uint32_t x, uint32_t y, const Link* links, uint32_t count, uint32_t full) {
        recordOffset.push_back(static_cast<uint32_t>(out.Size()));
        out.U32(x);
        out.U32(y);
        for (uint32_t i = 0; i < count; ++i) {
            PutLink(out, links[i], i >= count - full);
        }
    }
};

// The count is checked with a fatal assertion first, because the loop would otherwise index links
// that were not read. That assertion leaves just this helper; the calling test goes on. A short
// link must read as all ones in both shortcut fields, whatever an earlier read left in the array.
void ExpectLinks(const SNodeFRT& node, const Link* expected, uint32_t count, uint32_t full) {
    ASSERT_EQ(count, node.linkCount);
    for (uint32_t i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "link " << i);
        const bool isFull = i >= count - full;
        EXPECT_EQ(expected[i].road, node.links[i].road);
        EXPECT_EQ(expected[i].target, node.links[i].target);
        EXPECT_EQ(expected[i].length, node.links[i].length);
        EXPECT_EQ(isFull ? expected[i].shortcutLow : 0xFFFF, node.links[i].shortcutLow);
        EXPECT_EQ(isFull ? expected[i].shortcut : 0xFFFFFFFF, node.links[i].shortcut);
    }
}

class NodePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, MFileSystemInit(0x400000));
        m_names.setFolder(m_dir.File("").c_str(), "");
    }

    // Replaces SSC.rtb and opens it with the same reader, handing back the result so that tests
    // can expect a refusal. Loops call it again without a Close in between.
    int OpenTopology(const std::string& bytes) {
        m_dir.Write("SSC.rtb", bytes);
        return m_path.Open(m_names);
    }

    fixtures::ScratchDir m_dir;
    CMapFilename m_names;
    CNodePath m_path;
    HandTopology m_hand;
};

TEST_F(NodePathTest, NodesReadWithShortAndFullLinks) {
    ASSERT_EQ(1, OpenTopology(m_hand.bytes));
    EXPECT_EQ(7, m_path.GetNodeCount());
    struct Case {
        uint32_t node;
        const Link* links;
        uint32_t count;
        uint32_t full;
        uint32_t xWord;
        bool flag;
    };
    const Case cases[] = {
        {0, m_hand.node0, 3, 1, 0x00123456 | 1u << 28, true},
        {1, m_hand.node1, 2, 2, 1000, false},
        {2, m_hand.node2, 1, 0, 3000, false},
        {5, m_hand.packed5, 2, 0, 7000, false},  // packed: two short links, no shortcut
        {6, m_hand.packed6, 2, 0, 7000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "node " << c.node);
        SNodeFRT node;
        // Starts as the opposite of the expected value, so a read that leaves the flag alone
        // fails. The flag is bit 28 of the x word, set in node 0 alone.
        bool flag = !c.flag;
        ASSERT_EQ(1, m_path.GetSNodeInfo_BySNodeID(c.node, &node, &flag));
        EXPECT_EQ(c.node, node.id);
        EXPECT_EQ(c.xWord, node.xWord);
        EXPECT_EQ(c.flag, flag);
        EXPECT_EQ(c.full, node.yWord >> 28);
        ExpectLinks(node, c.links, c.count, c.full);
    }
}

// With the hand-made layout the four offsets are 40, 124, 278 and 306. A packed node reports 2
// links by its kind, as no count is stored for it.
TEST_F(NodePathTest, NodeAddresses) {
    ASSERT_EQ(1, OpenTopology(m_hand.bytes));
    struct Case {
        uint32_t node;
        uint32_t offset;
        uint8_t links;
    };
    const Case cases[] = {
        {0, m_hand.recordOffset[0], 3},
        {2, m_hand.recordOffset[2], 1},  // bit 27 of the entry is not part of the offset
        {5, m_hand.packedOffset, 2},
        {6, m_hand.packedOffset + 28, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        SDataOffset address{};
        ASSERT_EQ(1, m_path.PhyID(c.node, address));
        EXPECT_EQ(c.offset, address.offset);
        EXPECT_EQ(c.links, address.links);
    }
    SDataOffset address{};
    EXPECT_EQ(0, m_path.PhyID(0xFFFFFFFF, address));  // packed offset beyond 32 bits
}

TEST_F(NodePathTest, UnreadableNodesAreRefusedAndLeaveTheRecord) {
    std::string cut = m_hand.bytes;
    cut.resize(cut.size() - 1);  // packed node 6 loses its last byte
    ASSERT_EQ(1, OpenTopology(cut));
    struct Case {
        const char* what;
        uint32_t node;
    };
    const Case cases[] = {
        {"more full links than links", 3},
        {"record beyond the file", 4},
        {"record cut by the end of the file", 6},
        {"id equal to the node count", 7},
        {"no node", 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SNodeFRT node;
        // Filling the record from node 0 first gives it known contents, so a refused read that
        // overwrote the id or the links would show below.
        ASSERT_EQ(1, m_path.GetSNodeInfo_BySNodeID(0, &node));
        bool flag = false;
        EXPECT_EQ(0, m_path.GetSNodeInfo_BySNodeID(c.node, &node, &flag));
        EXPECT_EQ(0u, node.id);
        EXPECT_FALSE(flag);
        ExpectLinks(node, m_hand.node0, 3, 1);
    }
}

TEST_F(NodePathTest, ReusedRecordGrowsItsArrayOnlyForMoreLinks) {
    ASSERT_EQ(1, OpenTopology(m_hand.bytes));
    SNodeFRT node;
    ASSERT_EQ(1, m_path.GetSNodeInfo_BySNodeID(1, &node));
    const SNodeLink* twoLinks = node.links;
    // Node 2 has one link and the array already holds two, so the same array must be kept. Node 0
    // then needs three, which forces a larger one.
    ASSERT_EQ(1, m_path.GetSNodeInfo_BySNodeID(2, &node));
    EXPECT_EQ(twoLinks, node.links);
    ExpectLinks(node, m_hand.node2, 1, 0);
    ASSERT_EQ(1, m_path.GetSNodeInfo_BySNodeID(0, &node));
    ExpectLinks(node, m_hand.node0, 3, 1);
}

// A result of 1 means that the entry was read, not that the road has end nodes: road 3 gives 1
// with both ids "none". On failure both ids are still set. For road 0xFFFFFFFF a 32-bit 182 + 6 *
// road would wrap to 176, a place inside the file, so the sum has to be made in a wider type.
TEST_F(NodePathTest, RoadEndNodes) {
    ASSERT_EQ(1, OpenTopology(m_hand.bytes));
    struct Case {
        uint32_t road;
        int read;
        uint32_t from;
        uint32_t to;
    };
    const Case cases[] = {
        {0, 1, 0xFFFFFFFF, 0x125634},  // FF FF FF 12 34 56
        {10, 1, 0, 1},
        {14, 1, 5, 6},
        {3, 1, 0xFFFFFFFF, 0xFFFFFFFF},
        {0x10000000, 0, 0xFFFFFFFF, 0xFFFFFFFF},  // beyond the file
        {0xFFFFFFFF, 0, 0xFFFFFFFF, 0xFFFFFFFF},  // beyond 32-bit offsets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        uint32_t from = 0;
        uint32_t to = 0;
        EXPECT_EQ(c.read, m_path.GetSNodeID_BySPathID(c.road, &from, &to));
        EXPECT_EQ(c.from, from);
        EXPECT_EQ(c.to, to);
    }
}

TEST_F(NodePathTest, EndNodesOfAnObjectsRoad) {
    ASSERT_EQ(1, OpenTopology(m_hand.bytes));
    SGisObject road{};
    SNodeFRT from;
    SNodeFRT to;
    // The object's uid is the road id. Unlike the lookup by road id, this call fails for road 3,
    // because there are no nodes to fill in.
    road.uid = 13;
    ASSERT_EQ(1, m_path.GetSNodeInfo_BySPathID_SGisObject(&road, &from, &to));
    EXPECT_EQ(1u, from.id);
    EXPECT_EQ(5u, to.id);
    road.uid = 3;  // no end nodes
    EXPECT_EQ(0, m_path.GetSNodeInfo_BySPathID_SGisObject(&road, &from, &to));
    EXPECT_EQ(0, m_path.GetSNodeInfo_BySPathID_SGisObject(nullptr, &from, &to));
}

// The answer comes from the links of the first node: 0 to 4 is connected although node 4's own
// record cannot be read.
TEST_F(NodePathTest, Connections) {
    ASSERT_EQ(1, OpenTopology(m_hand.bytes));
    struct Case {
        uint32_t a;
        uint32_t b;
        int connected;
    };
    const Case cases[] = {
        {0, 1, 1}, {1, 0, 1}, {0, 4, 1}, {5, 6, 1}, {2, 0, 0},  // the link is no usable connection
        {0, 5, 0},                                              // no link
        {3, 0, 0},                                              // a cannot be read
        {7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        EXPECT_EQ(c.connected, m_path.IsConnection(c.a, c.b));
    }
}

TEST_F(NodePathTest, BadHeadersAreRefused) {
    // Works on a copy, so the cases do not add up. The header words sit at bytes 0, 4, 8, 12 and
    // 16, and 19 bytes cut the last of them.
    auto patched = [&](std::size_t at, uint32_t value) {
        std::string s = m_hand.bytes;
        ByteWriter(s).PatchU32(at, value);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"node count 0", patched(0, 0)},
        {"negative node count", patched(0, 0x80000000)},
        {"no table nodes", patched(4, 0)},
        {"no packed area", patched(8, 0)},
        {"no node table", patched(12, 0)},
        {"no road table", patched(16, 0)},
        {"header cut short", m_hand.bytes.substr(0, 19)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(0, OpenTopology(c.bytes));
        SNodeFRT node;
        EXPECT_EQ(0, m_path.GetSNodeInfo_BySNodeID(0, &node));
    }
    std::filesystem::remove(m_dir.File("SSC.rtb"));
    EXPECT_EQ(0, m_path.Open(m_names));
}

TEST_F(NodePathTest, CloseForgetsTheTopology) {
    ASSERT_EQ(1, OpenTopology(m_hand.bytes));
    m_path.Close();
    EXPECT_EQ(0, m_path.GetNodeCount());
    SNodeFRT node;
    EXPECT_EQ(0, m_path.GetSNodeInfo_BySNodeID(0, &node));
    EXPECT_EQ(0, m_path.IsConnection(0, 1));
}

// Random damage to the hand-made topology: every read either fails or gives links within the
// 4-bit count, and nothing is read outside a buffer.
TEST_F(NodePathTest, RandomlyDamagedTopologiesNeverCrash) {
    // The fixed seed makes a failing round repeatable. A quarter of the rounds also cut the file,
    // possibly down to nothing; files refused on opening are skipped.
    std::mt19937 random(4242);
    for (int round = 0; round < 400; ++round) {
        std::string bytes = m_hand.bytes;
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < flips; ++i) {
            bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        if (random() % 4 == 0) {
            bytes.resize(random() % bytes.size());
        }
        if (OpenTopology(bytes) != 1) {
            continue;
        }
        SNodeFRT node;
        // Ids 0 to 9 cover table nodes, packed nodes and ids past the intact count of 7; roads 8
        // to 17 run past the 16 in the table.
        for (uint32_t id = 0; id < 10; ++id) {
            if (m_path.GetSNodeInfo_BySNodeID(id, &node)) {
                EXPECT_LE(node.linkCount, 15);
                EXPECT_LE(node.yWord >> 28, node.linkCount);
            }
            uint32_t from = 0;
            uint32_t to = 0;
            m_path.GetSNodeID_BySPathID(id + 8, &from, &to);
            m_path.IsConnection(id, id + 1);
        }
    }
}

// The topology of a built map as the builder laid it out: road end nodes, links both ways (one
// way for a one-way road), and two-link nodes stored packed.
TEST_F(NodePathTest, BuiltMapTopology) {
    fixtures::MapScene scene;
    scene.lineLayers = {{"road"}};
    scene.poiLayers = {{"poi"}};
    scene.polygonLayers = {{"area"}};
    auto road = [](std::vector<tagPOINT> points, uint8_t oneWay = 0) {
        fixtures::MapRoad r;
        r.points = std::move(points);
        r.oneWay = oneWay;
        return r;
    };
    // A crossing at (2000, 2000) with three arms; the east arm is one-way to a bend at 3000 and
    // goes on through a two-link node at 4000.
    scene.roads = {road({{1000, 2000}, {2000, 2000}}), road({{2000, 2000}, {2000, 3000}}),
                   road({{2000, 2000}, {3000, 2000}}, 1), road({{3000, 2000}, {4000, 2000}}),
                   road({{4000, 2000}, {5000, 2000}})};
    // Without shortcuts, the links checked at the end must read as all ones.
    scene.shortcuts = false;
    const fixtures::MapLayout layout =
        fixtures::WriteMapFolder(scene, m_dir.File("map"), fixtures::kMapTestKeys);
    CMapFilename names;
    names.setFolder(m_dir.File("map").c_str(), "");
    ASSERT_EQ(1, m_path.Open(names));
    EXPECT_EQ(static_cast<int32_t>(layout.nodeCount), m_path.GetNodeCount());

    for (std::size_t r = 0; r < scene.roads.size(); ++r) {
        SCOPED_TRACE(r);
        uint32_t from = 0;
        uint32_t to = 0;
        ASSERT_EQ(1, m_path.GetSNodeID_BySPathID(layout.roadIds[r], &from, &to));
        EXPECT_EQ(layout.roadFromNode[r], from);
        EXPECT_EQ(layout.roadToNode[r], to);
        // The direction along the road is open for both kinds of road; the way back must exist
        // exactly when the road is not one-way.
        EXPECT_EQ(1, m_path.IsConnection(from, to));
        EXPECT_EQ(scene.roads[r].oneWay == 0, m_path.IsConnection(to, from) == 1);
    }
    const uint32_t crossing = layout.NodeAt({2000, 2000});
    const uint32_t bend = layout.NodeAt({3000, 2000});
    SNodeFRT node;
    ASSERT_EQ(1, m_path.GetSNodeInfo_BySNodeID(crossing, &node));
    EXPECT_EQ(3, node.linkCount);
    // The mask drops the top four bits, which hold the flag in the x word and the number of full
    // links in the y word.
    EXPECT_EQ(2000u, node.xWord & 0x0FFFFFFF);
    EXPECT_EQ(2000u, node.yWord & 0x0FFFFFFF);
    ASSERT_EQ(1, m_path.GetSNodeInfo_BySNodeID(bend, &node));
    EXPECT_EQ(1, node.linkCount);  // the one-way arm has no link back out of the bend

    const uint32_t twoLinks = layout.NodeAt({4000, 2000});
    // Ids from tableNodeCount up are packed nodes, so this shows that the builder stored the
    // two-link node without a table entry.
    EXPECT_GE(twoLinks, layout.tableNodeCount);
    ASSERT_EQ(1, m_path.GetSNodeInfo_BySNodeID(twoLinks, &node));
    ASSERT_EQ(2, node.linkCount);
    EXPECT_EQ(4000u, node.xWord & 0x0FFFFFFF);
    // Either order of the two links is accepted. The target is masked to its 24-bit node id before
    // comparing.
    for (const SNodeLink* link = node.links; link != node.links + 2; ++link) {
        EXPECT_EQ(0xFFFFFFFFu, link->shortcut);
        EXPECT_TRUE((link->target & 0xFFFFFF) == bend ||
                    (link->target & 0xFFFFFF) == layout.NodeAt({5000, 2000}));
    }
}

}  // namespace
