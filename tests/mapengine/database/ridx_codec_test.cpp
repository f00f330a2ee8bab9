/*
 * Tests a reader of a tree index over map elements: one file holds a tree of boxes per layer, a
 * second one the element headers that the leaves point to by position. The helpers compose both
 * files; a Recorder is then handed to the walk and notes which elements were reported, in which
 * order and through which operation. The hand-made index checks node arithmetic, box tests and
 * result codes with exact numbers. Contradicting or cut indexes must be refused on opening, since
 * the walk relies on the counts in them. At the end, a built map is searched and compared with
 * brute force.
 */
#include "mapengine/database/ridx_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapengine/database/map_filename.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::map_build::ByteWriter;

// Spans the whole int32_t range, so no box or point can lie outside it.
constexpr tagSBndBox kEverywhere{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

// One layer of a hand-written index: its descriptor fields and node boxes.
struct Layer {
    // For level i, count[i] is the number of nodes, partial[i] the node that is not full and
    // rem[i] how many children that node has; count[levels] is the number of elements. Nodes are
    // numbered through all levels from the root, 0. The defaults describe a root that is itself
    // the leaf.
    uint32_t levels = 1;
    uint32_t nodes = 1;
    std::array<uint32_t, 10> count{};
    std::array<uint32_t, 10> rem{};
    std::array<uint32_t, 10> partial{};
    std::vector<tagSBndBox> boxes;
};

// Writes left, top, right, bottom, 16 bytes. The index and the line and polygon headers share this
// order.
void PutBox(ByteWriter& out, const tagSBndBox& b) {
    out.I32(b.left);
    out.I32(b.top);
    out.I32(b.right);
    out.I32(b.bottom);
}

// The file header takes 32 bytes. Each layer follows with a descriptor of 3 * 4 + 3 * 40 = 132
// bytes and 16 bytes per box. The layer's tag contains its position, so the second layer's is
// 0xAFABAA01. The number of boxes written is that of the vector, not of the nodes field, which
// lets a test make the two disagree.
std::string IndexFile(const std::vector<Layer>& layers) {
    std::string file;
    ByteWriter out(file);
    out.U32(0xAABBCCDD);
    out.U32(static_cast<uint32_t>(layers.size()));
    out.Zeros(24);
    for (std::size_t j = 0; j < layers.size(); ++j) {
        const Layer& layer = layers[j];
        out.U32(0xAFABAA00 + static_cast<uint32_t>(j));
        out.U32(layer.levels);
        out.U32(layer.nodes);
        for (const auto* field : {&layer.count, &layer.rem, &layer.partial}) {
            for (uint32_t v : *field) {
                out.U32(v);
            }
        }
        for (const tagSBndBox& b : layer.boxes) {
            PutBox(out, b);
        }
    }
    return file;
}

// Point-of-interest headers with uid = position in the file.
std::string PoiHeaders(const std::vector<tagPOINT>& points) {
    std::string file;
    ByteWriter out(file);
    for (std::size_t i = 0; i < points.size(); ++i) {
        out.U32(static_cast<uint32_t>(i));
        out.U32(0xFFFFFFFF);
        out.I32(points[i].x);
        out.I32(points[i].y);
        out.U16(0);
        out.U16(0);
        out.U8(0);
        out.Zeros(3);
    }
    return file;
}

tagSBndBox BoxOf(const std::vector<tagPOINT>& points, std::size_t first, std::size_t end) {
    // Starts inside out, so the first point sets all four edges. The range is half-open, and an
    // empty one would return this inverted box.
    tagSBndBox box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (std::size_t i = first; i < end; ++i) {
        box = {std::min(box.left, points[i].x), std::min(box.top, points[i].y),
               std::max(box.right, points[i].x), std::max(box.bottom, points[i].y)};
    }
    return box;
}

// Layer 0: a root with three leaves; the middle leaf (node 2) is the partial one with 20 elements,
// so leaf 1 holds elements 0-59, leaf 2 60-79 and leaf 3, after the partial node, 80-139. Leaf k's
// elements lie at x = 1000 (k - 1) + position, y = 0.
// Layer 1: a single root leaf with 45 elements at y = 5000 (elements 140-184 of the file).
struct TwoLayerIndex {
    std::vector<tagPOINT> points;
    std::vector<Layer> layers;

    TwoLayerIndex() {
        for (int i = 0; i < 140; ++i) {
            const int leaf = i < 60 ? 0 : i < 80 ? 1 : 2;
            points.push_back({1000 * leaf + i, 0});
        }
        for (int i = 0; i < 45; ++i) {
            points.push_back({i * 10, 5000});
        }
        // The counts must agree with each other: 1 + 3 nodes make the 4 in nodes, and two full
        // leaves of 60 plus the partial one with 20 make 140 elements. The root has 3 children of
        // 60 possible, so it is the partial node of its level.
        Layer tree;
        tree.levels = 2;
        tree.nodes = 4;
        tree.count = {1, 3, 140};
        tree.rem = {3, 20};
        tree.partial = {0, 2};
        tree.boxes = {BoxOf(points, 0, 140), BoxOf(points, 0, 60), BoxOf(points, 60, 80),
                      BoxOf(points, 80, 140)};
        // The uids run on through the file, so this layer's first element is 140 and its end 185.
        // Levels and nodes keep their default of 1.
        Layer single;
        single.count = {1, 45};
        single.rem = {45};
        single.partial = {0};
        single.boxes = {BoxOf(points, 140, 185)};
        layers = {tree, single};
    }
};

// Records every operation the walk calls: which slot, which element, which context.
class Recorder : public ICBTravHitOP {
public:
    // The slot is the number given to Note by the operation that was called. The context stays
    // null for the operations that receive none.
    struct Call {
        int slot;
        uint32_t uid;
        void* context;
    };

    // stopAt is the number of the call that answers 0 and so ends the walk. The default is never
    // reached.
    explicit Recorder(uint8_t kind, void* context = nullptr, std::size_t stopAt = SIZE_MAX)
        : ICBTravHitOP(kind, context), m_stopAt(stopAt) {}

    int _cbfSPoiRetrieve(tagSPoiElemHdr* h) override { return Note(1, h->uid, nullptr); }
    int _cbfSLineRetrieve(tagSLineElemHdr* h) override { return Note(2, h->uid, nullptr); }
    int _cbfSPolyRetrieve(tagSPolyElemHdr* h) override { return Note(3, h->uid, nullptr); }
    int _cbfSLineNearestRetrieve(tagSLineElemHdr* h, void* c) override { return Note(4, h->uid, c); }
    int _cbfNoRouteGPSCorrection(tagSLineElemHdr* h, void* c) override { return Note(5, h->uid, c); }
    int _cbFindByPosition_SLine(tagSLineElemHdr* h, void* c) override { return Note(6, h->uid, c); }
    int _cbFindByPosition_SPOI(tagSPoiElemHdr* h, void* c) override { return Note(7, h->uid, c); }
    int _cbFindByPosition_SPOICB(tagSPoiElemHdr* h, void* c) override { return Note(8, h->uid, c); }

    std::vector<uint32_t> Uids() const {
        std::vector<uint32_t> uids;
        for (const Call& c : calls) {
            uids.push_back(c.uid);
        }
        return uids;
    }

    std::vector<Call> calls;

private:
    // The call is noted before the limit is tested, so with stopAt 1 the first element is recorded
    // and then answered with 0.
    int Note(int slot, uint32_t uid, void* context) {
        calls.push_back({slot, uid, context});
        return calls.size() < m_stopAt ? 1 : 0;
    }

    std::size_t m_stopAt;
};

// Half-open, like the element ranges of the reader.
std::vector<uint32_t> Range(uint32_t first, uint32_t end) {
    std::vector<uint32_t> v;
    for (uint32_t i = first; i < end; ++i) {
        v.push_back(i);
    }
    return v;
}

// Keeps the order of the parts, because the tests compare the order of the walk as well as its
// contents.
std::vector<uint32_t> Concat(std::vector<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

class RidxCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, MFileSystemInit(0x400000));
        m_names.setFolder(m_dir.File("").c_str(), "");
    }

    // Writes the point-of-interest files and opens them.
    int OpenPoi(const std::string& index, const std::string& headers) {
        m_dir.Write("SSC.spi", index);
        m_dir.Write("SSC.sph", headers);
        return m_codec.Open(m_names, RIDX_POI);
    }

    int OpenTwoLayers() { return OpenPoi(IndexFile(m_tree.layers), PoiHeaders(m_tree.points)); }

    fixtures::ScratchDir m_dir;
    CMapFilename m_names;
    CRidxCodec m_codec;
    TwoLayerIndex m_tree;
};

// Node 3 is the third leaf: one full leaf of 60 and the partial one with 20 lie before it, so it
// starts at 80 and ends at 140. Layer 1 starts at 140, the element count of layer 0. For an inner
// node the last column counts child nodes, not the elements below them.
TEST_F(RidxCodecTest, TreeArithmeticFollowsThePartialNode) {
    ASSERT_EQ(1, OpenTwoLayers());
    ASSERT_EQ(2u, m_codec.GetLayerCount());
    EXPECT_EQ(140u, m_codec.GetLayerElemCount(0));
    EXPECT_EQ(45u, m_codec.GetLayerElemCount(1));
    EXPECT_EQ(0u, m_codec.GetLayerElemCount(2));

    struct Case {
        uint32_t layer;
        uint32_t node;
        int leaf;
        uint32_t childFirst, childEnd;  // child nodes
        uint32_t elemFirst, elemEnd;    // element indexes in the header file
        uint32_t elemNum;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 4, 0, 0, 3},       // root: three children
        {0, 1, 1, 0, 0, 0, 60, 60},     // before the partial node
        {0, 2, 1, 0, 0, 60, 80, 20},    // the partial node
        {0, 3, 1, 0, 0, 80, 140, 60},   // after it: 60 (k - 1) + rem
        {1, 0, 1, 0, 0, 140, 185, 45},  // a root that is the leaf, after layer 0's elements
        {0, 4, 0, 0, 0, 0, 0, 0},       // no such node
        {2, 0, 0, 0, 0, 0, 0, 0},       // no such layer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " node " << c.node);
        // Preset to a value that appears in no case, so the calls must write both ends, with 0 for
        // a node, layer or kind of range that does not exist.
        uint32_t first = 99;
        uint32_t end = 99;
        EXPECT_EQ(c.leaf, m_codec.isLeafLev(c.layer, c.node));
        // childEnd doubles as the expected result: in this table it is above 0 exactly for the
        // inner node.
        EXPECT_EQ(c.childEnd > 0, m_codec.GetLevNidRange(c.layer, c.node, &first, &end) == 1);
        EXPECT_EQ(c.childFirst, first);
        EXPECT_EQ(c.childEnd, end);
        EXPECT_EQ(c.leaf, m_codec.GetGisIbIdx(c.layer, c.node, &first, &end));
        EXPECT_EQ(c.elemFirst, first);
        EXPECT_EQ(c.elemEnd, end);
        EXPECT_EQ(c.elemNum, m_codec.GetElemNum(c.layer, c.node));
    }
}

// Children are visited from the last to the first, while the elements inside a leaf come in rising
// order. Uids 80 to 139 are therefore reported before 60 to 79 and 0 to 59.
TEST_F(RidxCodecTest, WalkIsDepthFirstHighestChildFirst) {
    ASSERT_EQ(1, OpenTwoLayers());
    Recorder all(ICBTravHitOP::kBrowsePoi);
    EXPECT_EQ(1, m_codec.RTraverse(0, &kEverywhere, &all));
    EXPECT_EQ(Concat({Range(80, 140), Range(60, 80), Range(0, 60)}), all.Uids());

    Recorder single(ICBTravHitOP::kBrowsePoi);
    EXPECT_EQ(1, m_codec.RTraverse(1, &kEverywhere, &single));
    EXPECT_EQ(Range(140, 185), single.Uids());
}

// The leaves cover x from 0 to 59, 1060 to 1079 and 2080 to 2139, at y = 0. The box from 1080 to
// 2079 meets the root but no leaf, and the one from y = 1 misses even the root. Both walks still
// return 1, as finding nothing is no failure.
TEST_F(RidxCodecTest, BoxesMeetEdgesIncluded) {
    ASSERT_EQ(1, OpenTwoLayers());
    struct Case {
        const char* what;
        tagSBndBox box;
        std::vector<uint32_t> uids;
    };
    const Case cases[] = {
        // Leaf 3's box starts at x = 2080: touching it there descends and finds element 80.
        {"right edge on a node's left edge", {1500, -5, 2080, 5}, {80}},
        {"left edge on the last point", {2139, 0, 3000, 0}, {139}},
        {"a point box on an element", {1065, 0, 1065, 0}, {65}},
        {"just beside every element", {1080, -5, 2079, 5}, {}},
        {"just below", {0, 1, 3000, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder hits(ICBTravHitOP::kBrowsePoi);
        EXPECT_EQ(1, m_codec.RTraverse(0, &c.box, &hits));
        EXPECT_EQ(c.uids, hits.Uids());
    }
}

// A finished walk gives 1, also for a layer that does not exist; -3 means that an operation
// answered 0, and -2 that the object is null or its kind unknown. Stopping at call 70 falls ten
// elements into the second leaf visited, after the 60 of the first, and shows that the stop ends
// the whole walk and not just one leaf.
TEST_F(RidxCodecTest, WalkResults) {
    ASSERT_EQ(1, OpenTwoLayers());
    int context = 0;
    struct Case {
        const char* what;
        uint32_t layer;
        uint8_t kind;
        std::size_t stopAt;
        int result;
        std::size_t calls;
    };
    const Case cases[] = {
        {"layer equal to the layer count", 2, ICBTravHitOP::kBrowsePoi, SIZE_MAX, 1, 0},
        {"callback stops at the first element", 0, ICBTravHitOP::kBrowsePoi, 1, -3, 1},
        {"callback stops later", 0, ICBTravHitOP::kFindPoi, 70, -3, 70},
        {"unknown kind", 0, 9, SIZE_MAX, -2, 0},
        {"kind 0", 0, 0, SIZE_MAX, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder hits(c.kind, &context, c.stopAt);
        EXPECT_EQ(c.result, m_codec.RTraverse(c.layer, &kEverywhere, &hits));
        EXPECT_EQ(c.calls, hits.calls.size());
    }
    EXPECT_EQ(-2, m_codec.RTraverse(0, &kEverywhere, nullptr));
}

TEST(TravHitOpTest, EachKindCallsItsOwnOperation) {
    int context = 0;
    // Three headers with different uids, so the recorded uid shows that the header passed in is
    // the one the operation received.
    tagSPoiElemHdr poi{7, 0, 0, 0, 0, 0, 0, {}};
    tagSLineElemHdr line{8, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0};
    tagSPolyElemHdr poly{9, 0, 0, {}, 0, 0, 0, {}};
    struct Case {
        uint8_t kind;
        void* header;
        // Kinds and slots are not in the same order: kind 5 leads to slot 6, 6 to 8, 7 to 4 and 8
        // to 5.
        int slot;  // 0: nothing called
        uint32_t uid;
        bool withContext;
    };
    const Case cases[] = {
        {1, &poi, 1, 7, false}, {2, &line, 2, 8, false}, {3, &poly, 3, 9, false}, {4, &poi, 7, 7, true},
        {5, &line, 6, 8, true}, {6, &poi, 8, 7, true},   {7, &line, 4, 8, true},  {8, &line, 5, 8, true},
        {0, &poi, 0, 0, false}, {9, &poi, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind});
        // A context is supplied for every kind, yet kinds 1 to 3 must record null, since their
        // operations take no context.
        Recorder op(c.kind, &context);
        EXPECT_EQ(c.slot != 0, op.CallBackMatchObject(c.header) == 1);
        if (c.slot == 0) {
            EXPECT_TRUE(op.calls.empty());
            continue;
        }
        ASSERT_EQ(1u, op.calls.size());
        EXPECT_EQ(c.slot, op.calls[0].slot);
        EXPECT_EQ(c.uid, op.calls[0].uid);
        EXPECT_EQ(c.withContext ? &context : nullptr, op.calls[0].context);
    }
}

// A base-class operation answers 0, so a walk with an object that overrides nothing stops at once.
TEST_F(RidxCodecTest, DefaultOperationsStopTheWalk) {
    ASSERT_EQ(1, OpenTwoLayers());
    // The kind is a known one, so the operation is called and its 0 gives -3, not the -2 of an
    // unknown kind.
    struct Bare : ICBTravHitOP {
        Bare() : ICBTravHitOP(kBrowsePoi) {}
    } bare;
    EXPECT_EQ(-3, m_codec.RTraverse(0, &kEverywhere, &bare));
}

TEST_F(RidxCodecTest, TruncatedHeaderFileOffersOnlyWholeHeaders) {
    std::string headers = PoiHeaders(m_tree.points);
    // Leaves 2,410 bytes: 100 whole headers and a piece of the next. The index still promises 140
    // elements, so opening succeeds and the leaf from 80 to 139 delivers just 80 to 99.
    headers.resize(100 * kPoiElemHdrBytes + 10);
    ASSERT_EQ(1, OpenPoi(IndexFile(m_tree.layers), headers));
    Recorder all(ICBTravHitOP::kBrowsePoi);
    EXPECT_EQ(1, m_codec.RTraverse(0, &kEverywhere, &all));
    EXPECT_EQ(Concat({Range(80, 100), Range(60, 80), Range(0, 60)}), all.Uids());
}

TEST_F(RidxCodecTest, HeadersReadByOffset) {
    ASSERT_EQ(1, OpenTwoLayers());
    tagSPoiElemHdr hdr{};
    // The offset counts bytes, not elements. Element 65 lies in the second leaf, hence x = 1000 +
    // 65.
    ASSERT_EQ(1, m_codec.HdrFromFile(65 * kPoiElemHdrBytes, &hdr));
    EXPECT_EQ(65u, hdr.uid);
    EXPECT_EQ(0xFFFFFFFFu, hdr.nameOffset);
    EXPECT_EQ(1065, hdr.x);

    // Past the end: the typed read refuses and leaves the record; the raw read copies what is there.
    hdr.uid = 1234;
    // One byte past the start of the last header, so 23 bytes are left where 24 are needed.
    EXPECT_EQ(0, m_codec.HdrFromFile(184 * kPoiElemHdrBytes + 1, &hdr));
    EXPECT_EQ(1234u, hdr.uid);
    unsigned char raw[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    // Four of the eight bytes asked for exist, and the call still returns 1. The preset 0xEE tells
    // copied bytes from untouched ones.
    EXPECT_EQ(1, m_codec.HdrFromFile(185 * kPoiElemHdrBytes - 4, raw, sizeof raw));
    EXPECT_EQ(0, raw[0]);     // the last header's unused bytes
    EXPECT_EQ(0xEE, raw[4]);  // beyond the file: left as it was
}

// The bytes inside a value differ, so a wrong byte order or a neighbouring field read by mistake
// changes the result. A stored line header takes 44 bytes, a polygon's 36 and a point of
// interest's 24.
TEST(ElementHeaderTest, DecodesEveryStoredField) {
    std::string bytes;
    ByteWriter out(bytes);
    // Line: ids and offsets, box, city, town, attributes, layer.
    for (uint32_t v : {0x01020304u, 0x11121314u, 0x21222324u, 0x31323334u, 0x41424344u}) {
        out.U32(v);
    }
    PutBox(out, {-5, -6, 7, 8});
    out.U16(0xA1A2);
    out.U16(0xB1B2);
    out.U16(0x8C05);
    out.U8(9);
    // Fills the last byte of the header, next to the layer; the 9 expected below shows that it is
    // not taken into the value.
    out.U8(0xEE);
    tagSLineElemHdr line{};
    DecodeElemHdr(reinterpret_cast<const unsigned char*>(bytes.data()), &line);
    EXPECT_EQ(0x01020304u, line.uid);
    EXPECT_EQ(0x11121314u, line.nameOffset);
    EXPECT_EQ(0x21222324u, line.subNameOffset);
    EXPECT_EQ(0x31323334u, line.pointOffset);
    EXPECT_EQ(0x41424344u, line.extraOffset);
    EXPECT_EQ(-5, line.box.left);
    EXPECT_EQ(-6, line.box.top);
    EXPECT_EQ(7, line.box.right);
    EXPECT_EQ(8, line.box.bottom);
    EXPECT_EQ(0xA1A2, line.city);
    EXPECT_EQ(0xB1B2, line.town);
    EXPECT_EQ(0x8C05, line.attributes);
    EXPECT_EQ(9, line.layer);

    // The writer appends to this same string, so clearing it makes the polygon header start at
    // byte 0.
    bytes.clear();
    for (uint32_t v : {0x01020304u, 0x11121314u, 0x21222324u}) {
        out.U32(v);
    }
    PutBox(out, {1, 2, 3, 4});
    out.U16(0xA1A2);
    out.U16(0xB1B2);
    out.U8(9);
    out.Zeros(3);
    tagSPolyElemHdr poly{};
    DecodeElemHdr(reinterpret_cast<const unsigned char*>(bytes.data()), &poly);
    EXPECT_EQ(0x01020304u, poly.uid);
    EXPECT_EQ(0x11121314u, poly.nameOffset);
    EXPECT_EQ(0x21222324u, poly.pointOffset);
    EXPECT_EQ(1, poly.box.left);
    EXPECT_EQ(4, poly.box.bottom);
    EXPECT_EQ(0xA1A2, poly.city);
    EXPECT_EQ(0xB1B2, poly.town);
    EXPECT_EQ(9, poly.layer);

    bytes.clear();
    // The third and fourth words are the coordinates, which are signed: 0xFFFFFFFE must come back
    // as -2, and 0x7FFFFFFF is the largest value possible.
    for (uint32_t v : {0x01020304u, 0x11121314u, 0xFFFFFFFEu, 0x7FFFFFFFu}) {
        out.U32(v);
    }
    out.U16(0xA1A2);
    out.U16(0xB1B2);
    out.U8(9);
    out.Zeros(3);
    tagSPoiElemHdr poi{};
    DecodeElemHdr(reinterpret_cast<const unsigned char*>(bytes.data()), &poi);
    EXPECT_EQ(0x01020304u, poi.uid);
    EXPECT_EQ(0x11121314u, poi.nameOffset);
    EXPECT_EQ(-2, poi.x);
    EXPECT_EQ(0x7FFFFFFF, poi.y);
    EXPECT_EQ(0xA1A2, poi.city);
    EXPECT_EQ(0xB1B2, poi.town);
    EXPECT_EQ(9, poi.layer);
}

// The files here are complete and rightly tagged, but their numbers contradict each other.
// Examples: the leaves occupy nodes 1 to 3, so a partial node 4 or 0 lies outside the level; 2 *
// 60 + 20 = 140 elements do not fit a count of 139; and ten levels would need count[10], one past
// the end of the array, for the number of elements.
TEST_F(RidxCodecTest, ContradictingIndexesAreRefused) {
    struct Case {
        const char* what;
        void (*breakIt)(std::vector<Layer>&);
    };
    const Case cases[] = {
        {"no levels", [](std::vector<Layer>& l) { l[0].levels = 0; }},
        {"ten levels", [](std::vector<Layer>& l) { l[0].levels = 10; }},
        {"counts do not add up to N",
         [](std::vector<Layer>& l) {
             // Adding the box as well keeps the file long enough for five nodes, so the sum 1 + 3
             // is what fails to match.
             l[0].nodes = 5;
             l[0].boxes.push_back({});
         }},
        {"partial node beyond its level", [](std::vector<Layer>& l) { l[0].partial[1] = 4; }},
        {"partial node before its level", [](std::vector<Layer>& l) { l[0].partial[1] = 0; }},
        {"leaves address more elements than the layer has",
         [](std::vector<Layer>& l) { l[0].count[2] = 139; }},
        {"root addresses more nodes than the next level has", [](std::vector<Layer>& l) { l[0].rem[0] = 4; }},
        {"more than 60 children in one node",
         [](std::vector<Layer>& l) {
             // Count and remainder are raised together and agree with each other; what is broken
             // is the limit of 60 children per node.
             l[1].count[1] = 61;
             l[1].rem[0] = 61;
         }},
        {"a level without nodes",
         [](std::vector<Layer>& l) {
             // 0 + 4 still equals the node count of 4, so the sum alone would not reveal the empty
             // root level.
             l[0].count = {0, 4, 140};
             l[0].partial = {0, 2};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case breaks a fresh copy, so it is refused for its own contradiction.
        std::vector<Layer> layers = m_tree.layers;
        c.breakIt(layers);
        EXPECT_EQ(0, OpenPoi(IndexFile(layers), PoiHeaders(m_tree.points)));
        // A refused file must leave no layers behind, or later calls would walk a tree that failed
        // the checks.
        EXPECT_EQ(0u, m_codec.GetLayerCount());
    }
}

TEST_F(RidxCodecTest, DamagedIndexFilesAreRefused) {
    const std::string good = IndexFile(m_tree.layers);
    auto patched = [&](std::size_t at, uint32_t value) {
        std::string s = good;
        ByteWriter(s).PatchU32(at, value);
        return s;
    };
    // Where layer 1's descriptor starts: 32 bytes of file header, 132 of layer 0's descriptor and
    // four boxes of 16, which is byte 228.
    const std::size_t secondLayer = 32 + 132 + 4 * 16;
    struct Case {
        const char* what;
        std::string index;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"file tag", patched(0, 0xAABBCCDE)},
        {"layer tag", patched(32, 0xAFABAA01)},
        {"second layer's tag of the first", patched(secondLayer, 0xAFABAA00)},
        {"more layers than stored", patched(4, 3)},
        {"layer count near 2^32", patched(4, 0xFFFFFFFF)},
        {"node count near 2^32", patched(32 + 8, 0xFFFFFFFF)},
        {"cut in the file header", good.substr(0, 20)},
        {"cut in a descriptor", good.substr(0, secondLayer + 100)},
        {"cut in the node boxes", good.substr(0, good.size() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(0, OpenPoi(c.index, PoiHeaders(m_tree.points)));
        Recorder none(ICBTravHitOP::kBrowsePoi);
        // With nothing open there are no layers, so the walk ends like one on a layer that does
        // not exist: result 1 and no calls.
        EXPECT_EQ(1, m_codec.RTraverse(0, &kEverywhere, &none));
        EXPECT_TRUE(none.calls.empty());
    }
}

// The order of the steps matters: the first Open runs before the header file exists, and the two
// refusals after it happen with both point-of-interest files in place, so the type is what they
// are refused for.
TEST_F(RidxCodecTest, OpenNeedsBothFilesAndAKnownType) {
    m_dir.Write("SSC.spi", IndexFile(m_tree.layers));
    EXPECT_EQ(0, m_codec.Open(m_names, RIDX_POI));  // no SSC.sph
    m_dir.Write("SSC.sph", PoiHeaders(m_tree.points));
    EXPECT_EQ(0, m_codec.Open(m_names, static_cast<RidxType>(3)));
    EXPECT_EQ(0, m_codec.Open(m_names, RIDX_LINE));  // no line files
    EXPECT_EQ(1, m_codec.Open(m_names, RIDX_POI));
    m_codec.Close();
    EXPECT_EQ(0u, m_codec.GetLayerCount());
}

// Random bytes written over a valid index, or a valid index cut short, never make the reader
// touch memory it does not own; whatever opens can be walked.
TEST_F(RidxCodecTest, RandomlyDamagedIndexesNeverCrash) {
    const std::string good = IndexFile(m_tree.layers);
    m_dir.Write("SSC.sph", PoiHeaders(m_tree.points));
    std::mt19937 random(20240611);
    int opened = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string index = good;
        const int flips = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < flips; ++i) {
            // Mostly the descriptors, where the counts live.
            const std::size_t span = random() % 4 ? 32 + 132 : index.size();
            index[random() % span] = static_cast<char>(random());
        }
        if (random() % 5 == 0) {
            index.resize(random() % index.size());
        }
        m_dir.Write("SSC.spi", index);
        if (m_codec.Open(m_names, RIDX_POI) != 1) {
            continue;
        }
        ++opened;
        for (uint32_t layer = 0; layer < 3; ++layer) {
            Recorder hits(ICBTravHitOP::kBrowsePoi);
            const int result = m_codec.RTraverse(layer, &kEverywhere, &hits);
            // This recorder never answers 0, so -3 would be wrong here. Wrong boxes may hide
            // elements or offer others, so the uids are not checked.
            EXPECT_TRUE(result == 1 || result == -2) << result;
            for (uint32_t node = 0; node < 6; ++node) {
                uint32_t first = 0;
                uint32_t end = 0;
                m_codec.GetLevNidRange(layer, node, &first, &end);
                EXPECT_LE(first, end);
                m_codec.GetGisIbIdx(layer, node, &first, &end);
                // The difference is unsigned, so a range with its end before its start would wrap
                // to a huge number and fail too.
                EXPECT_LE(end - first, CRidxCodec::kFanOut);
            }
        }
    }
    EXPECT_GT(opened, 0);  // some damage (a box, an unread byte) leaves the index valid
}

// Brute force against the walk on a built map: every element whose box meets the query, and no
// other, is reported exactly once.
class RidxCodecBuiltMapTest : public ::testing::Test {
protected:
    static constexpr int kExtent = 1000000;

    void SetUp() override {
        ASSERT_EQ(1, MFileSystemInit(0x400000));
        std::mt19937 random(7);
        // Coordinates lie from 100,000,000 to 100,999,999, dense enough for queries of up to
        // 60,000 units to hit something.
        auto coordinate = [&] { return 100000000 + static_cast<int32_t>(random() % kExtent); };
        m_scene.poiLayers = {{"poi0"}, {"poi1"}};
        m_scene.lineLayers = {{"line0"}, {"line1"}};
        m_scene.polygonLayers = {{"area0"}};
        // Layer 0 gets 3,750 roads: a tree of three levels.
        for (int i = 0; i < 5000; ++i) {
            fixtures::MapRoad road;
            road.layer = static_cast<uint8_t>(i % 4 == 0 ? 1 : 0);
            road.routable = false;
            const tagPOINT start{coordinate(), coordinate()};
            // A road may consist of a single point, which gives a box without width or height.
            const int points = 1 + static_cast<int>(random() % 4);
            for (int p = 0; p < points; ++p) {
                road.points.push_back({start.x + static_cast<int32_t>(random() % 30000),
                                       start.y + static_cast<int32_t>(random() % 30000)});
            }
            m_scene.roads.push_back(road);
        }
        for (int i = 0; i < 2000; ++i) {
            fixtures::MapPoi poi;
            poi.layer = static_cast<uint8_t>(i % 2);
            poi.position = {coordinate(), coordinate()};
            m_scene.pois.push_back(poi);
        }
        for (int i = 0; i < 500; ++i) {
            fixtures::MapPolygon polygon;
            const tagPOINT corner{coordinate(), coordinate()};
            // The size is at least 1, so the triangle never shrinks to a point. Its box is the
            // square from the corner to corner + size.
            const int32_t size = 1 + static_cast<int32_t>(random() % 20000);
            polygon.points = {corner, {corner.x + size, corner.y}, {corner.x, corner.y + size}};
            m_scene.polygons.push_back(polygon);
        }
        m_layout = fixtures::WriteMapFolder(m_scene, m_dir.File("map"), fixtures::kMapTestKeys);
        m_names.setFolder(m_dir.File("map").c_str(), "");

        // Every third query is at most 1 unit wide, to test the edges closely. The shift by 20,000
        // lets some queries begin outside the area that holds elements.
        for (int i = 0; i < 300; ++i) {
            const int32_t left = coordinate() - 20000;
            const int32_t top = coordinate() - 20000;
            const int32_t size = static_cast<int32_t>(random() % (i % 3 == 0 ? 2 : 60000));
            m_queries.push_back({left, top, left + size, top + size});
        }
        m_queries.push_back(kEverywhere);
    }

    // The edges belong to the query, as in the reader; a strict comparison here would report
    // differences for elements lying on an edge.
    static bool PointMeets(const tagSBndBox& q, const tagPOINT& p) {
        return q.left <= p.x && p.x <= q.right && q.top <= p.y && p.y <= q.bottom;
    }

    // Compares the box around the points, not the shape itself: a road or polygon counts as met
    // even when just an empty corner of its box touches the query.
    static bool BoxMeets(const tagSBndBox& q, const std::vector<tagPOINT>& points) {
        int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
        for (const tagPOINT& p : points) {
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
        return q.left <= right && left <= q.right && q.top <= bottom && top <= q.bottom;
    }

    // Walks every query on every layer and compares the sorted uids with the expected ones.
    template <class Element>
    void CheckCategory(RidxType type, uint8_t kind, const std::vector<Element>& elements,
                       const std::vector<uint32_t>& ids, bool (*meets)(const tagSBndBox&, const Element&)) {
        // Each category gets its own reader, opened on the same map folder.
        CRidxCodec codec;
        ASSERT_EQ(1, codec.Open(m_names, type));
        std::size_t found = 0;
        for (uint32_t layer = 0; layer < codec.GetLayerCount(); ++layer) {
            for (const tagSBndBox& q : m_queries) {
                std::vector<uint32_t> expected;
                for (std::size_t i = 0; i < elements.size(); ++i) {
                    // ids[i] belongs to elements[i]; the two vectors must have the same order and
                    // length.
                    if (elements[i].layer == layer && meets(q, elements[i])) {
                        expected.push_back(ids[i]);
                    }
                }
                Recorder hits(kind);
                ASSERT_EQ(1, codec.RTraverse(layer, &q, &hits));
                std::vector<uint32_t> uids = hits.Uids();
                // The order of the walk depends on how the tree was built, so both lists are
                // sorted. Duplicates are kept, so an element reported twice makes the comparison
                // fail.
                std::sort(uids.begin(), uids.end());
                std::sort(expected.begin(), expected.end());
                ASSERT_EQ(expected, uids) << "layer " << layer << " query " << q.left << "," << q.top << " "
                                          << q.right << "," << q.bottom;
                found += uids.size();
            }
        }
        // The query for everything finds each element once in its own layer, which already sums up
        // to elements.size(). A larger total needs at least one hit from the random queries.
        EXPECT_GT(found, elements.size());  // the queries did find things
    }

    fixtures::ScratchDir m_dir;
    fixtures::MapScene m_scene;
    fixtures::MapLayout m_layout;
    CMapFilename m_names;
    std::vector<tagSBndBox> m_queries;
};

TEST_F(RidxCodecBuiltMapTest, WalksMatchBruteForce) {
    // The element type is written out because it cannot be deduced from a lambda; once it is
    // fixed, the lambda converts to the function pointer that the parameter asks for.
    CheckCategory<fixtures::MapPoi>(
        RIDX_POI, ICBTravHitOP::kBrowsePoi, m_scene.pois, m_layout.poiIds,
        [](const tagSBndBox& q, const fixtures::MapPoi& p) { return PointMeets(q, p.position); });
    CheckCategory<fixtures::MapRoad>(
        RIDX_LINE, ICBTravHitOP::kBrowseLine, m_scene.roads, m_layout.roadIds,
        [](const tagSBndBox& q, const fixtures::MapRoad& r) { return BoxMeets(q, r.points); });
    CheckCategory<fixtures::MapPolygon>(
        RIDX_POLY, ICBTravHitOP::kBrowsePoly, m_scene.polygons, m_layout.polygonIds,
        [](const tagSBndBox& q, const fixtures::MapPolygon& p) { return BoxMeets(q, p.points); });
}

}  // namespace
