// The route search keeps its tables from one search to the next: once a set of routes has been
// searched, searching them again allocates nothing. Counts every allocation of this test binary
// through replaced global allocation functions.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_generator.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_node_cache.h"
#include "mapengine/routing/route_search.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/osm_route_pairs.h"
#include "tests/fixtures/routing_map.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) {
    if (g_counting.load()) {
        ++g_allocations;
    }
    return std::malloc(size == 0 ? 1 : size);
}

// Kept out of line: inlined into the replaced operator delete, GCC would see free() given a
// pointer from a new-expression elsewhere in this file and warn of a mismatched release.
__attribute__((noinline)) void Release(void* p) {
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

struct Pair {
    SRoutingPoint from;
    SRoutingPoint to;
};

// A grid city of about 30,000 nodes with chains between its crossings and one-way streets.
TEST(RouteSearchMemory, RepeatedSearchesAllocateNothing) {
    MMathInit();
    MFileSystemInit(0xA00000);
    CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    fixtures::GridMapParams params;
    params.spacing = 4000;
    params.segmentsPerEdge = 2;
    params.roads = 2 * 100 * 99 * 2;
    fixtures::RoutingMap map(fixtures::GenerateGridMap(params));
    ASSERT_TRUE(map.Open());
    CRouting& routing = map.routing;
    const fixtures::MapScene& scene = map.scene;

    std::mt19937 random(5);
    std::vector<Pair> pairs;
    while (pairs.size() < 50) {
        Pair pair{};
        if (fixtures::RandomSnappedPoint(routing, scene, random, &pair.from) &&
            fixtures::RandomSnappedPoint(routing, scene, random, &pair.to) &&
            pair.from.road != pair.to.road) {
            pairs.push_back(pair);
        }
    }
    auto searchAll = [&routing, &pairs] {
        int routed = 0;
        for (const Pair& pair : pairs) {
            SRoutingPoint to = pair.to;
            fixtures::SetRouteTestWeights(routing);
            routed += routing.Dijkstra_Global(pair.from, to, nullptr, nullptr, false) == 1;
        }
        return routed;
    };
    const int routed = searchAll();
    EXPECT_GT(routed, 40);
    g_allocations = 0;
    g_counting = true;
    const int again = searchAll();
    g_counting = false;
    EXPECT_EQ(again, routed);
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(routing.GetSearchStats().pagesDecoded, 0u);
}

// What a node reads as: its position words and every link, or nothing when unreadable.
std::vector<uint32_t> NodeWords(CRouteNodeCache& cache, uint32_t id) {
    const SRouteNode* node = cache.Find(id);
    std::vector<uint32_t> words;
    for (unsigned int i = 0; node && i < node->linkCount; ++i) {
        const route_link::SRouteLink& link = node->Links()[i];
        const bool shortcut = route_link::HasShortcut(link);
        words.insert(words.end(), {link.road, link.target, link.length, route_link::IsWellFormed(link),
                                   shortcut ? route_link::ShortcutNode(link) : kNoTopologyId,
                                   shortcut ? route_link::ShortcutLength(link) : 0});
    }
    if (node) {
        words.insert(words.end(), {node->id, node->xWord, node->yWord});
    }
    return words;
}

// The same words of the node as read from the file.
std::vector<uint32_t> FileWords(CNodePath& path, uint32_t id) {
    SNodeFRT node;
    std::vector<uint32_t> words;
    if (path.GetSNodeInfo_BySNodeID(id, &node) != 1) {
        return words;
    }
    const uint32_t count = static_cast<uint32_t>(path.GetNodeCount());
    for (unsigned int i = 0; i < node.linkCount; ++i) {
        const SNodeLink& link = node.links[i];
        const bool shortcut = route_link::HasShortcut(link);
        words.insert(words.end(), {link.road, link.target, link.length, route_link::IsWellFormed(link, count),
                                   shortcut ? route_link::ShortcutNode(link) : kNoTopologyId,
                                   shortcut ? route_link::ShortcutLength(link) : 0});
    }
    words.insert(words.end(), {node.id, node.xWord, node.yWord});
    return words;
}

// A grid of 1,740 roads with chains between its crossings (about 1,700 nodes), opened.
struct SmallGrid {
    fixtures::ScratchDir dir;
    CSSCore core;

    SmallGrid() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        fixtures::GridMapParams params;
        params.segmentsPerEdge = 2;
        params.roads = 2 * 30 * 29;
        fixtures::WriteMapFolder(fixtures::GenerateGridMap(params), dir.File("map"), fixtures::kMapTestKeys);
        EXPECT_EQ(core.Open(dir.File("map").c_str(), ""), 1);
    }
    ~SmallGrid() { core.Close(); }
};

// Every 97th node as the cache reads it.
std::vector<std::vector<uint32_t>> SampledNodes(CRouteNodeCache& cache, uint32_t count) {
    std::vector<std::vector<uint32_t>> nodes;
    for (uint32_t id = 0; id < count; id += 97) {
        nodes.push_back(NodeWords(cache, id));
    }
    return nodes;
}

// A node reads as in the file, and a map within its budget is decoded once: the next searches
// find every page as it was.
TEST(RouteSearchMemory, NodesReadAsStoredAndStayFromSearchToSearchWithinTheBudget) {
    SmallGrid grid;
    CNodePath& path = grid.core.GetNodePath();
    const uint32_t count = static_cast<uint32_t>(path.GetNodeCount());
    ASSERT_GT(count, 3 * CRouteNodeCache::kPageNodes);
    CRouteNodeCache cache;
    ASSERT_TRUE(cache.Prepare(path));
    EXPECT_EQ(cache.Budget(), std::size_t{count} * CRouteNodeCache::kBudgetBytesPerNode);
    const std::vector<std::vector<uint32_t>> first = SampledNodes(cache, count);
    bool anyShortcut = false;
    for (uint32_t id = 0, k = 0; id < count; id += 97, ++k) {
        EXPECT_EQ(first[k], FileWords(path, id)) << id;
        const SRouteNode* node = cache.Find(id);
        anyShortcut = anyShortcut || (node && node->HasShortcuts());
    }
    EXPECT_TRUE(anyShortcut);  // the chains between the crossings have them
    const std::size_t bytes = cache.PageBytes();
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, cache.Budget());
    for (int search = 0; search < 3; ++search) {
        ASSERT_TRUE(cache.Prepare(path));
        EXPECT_EQ(cache.PageBytes(), bytes);
        EXPECT_EQ(SampledNodes(cache, count), first);
        EXPECT_EQ(cache.PagesDecoded(), 0u);
    }
    EXPECT_EQ(cache.Find(count), nullptr);
    EXPECT_FALSE(cache.LostPage());
    CRouteNodeCache capped(1000);
    ASSERT_TRUE(capped.Prepare(path));
    EXPECT_EQ(capped.Budget(), 1000u);
}

// Past the budget, the pages untouched for longest leave to make room, never one the running
// search has read; asked to, the cache gives up every page the running search has not read.
// Whatever left is decoded again alike.
TEST(RouteSearchMemory, NodePagesLeaveOnlyWhenMemoryAsks) {
    SmallGrid grid;
    CNodePath& path = grid.core.GetNodePath();
    const uint32_t count = static_cast<uint32_t>(path.GetNodeCount());
    const uint32_t page = CRouteNodeCache::kPageNodes;
    CRouteNodeCache roomy;
    ASSERT_TRUE(roomy.Prepare(path));
    const std::vector<std::vector<uint32_t>> expected = SampledNodes(roomy, count);
    CRouteNodeCache measure;
    ASSERT_TRUE(measure.Prepare(path));
    ASSERT_NE(measure.Find(0), nullptr);
    ASSERT_NE(measure.Find(page), nullptr);
    const std::size_t twoPages = measure.PageBytes();

    CRouteNodeCache bounded(twoPages);
    ASSERT_TRUE(bounded.Prepare(path));  // search 1 reads pages 0 and 1
    ASSERT_NE(bounded.Find(0), nullptr);
    ASSERT_NE(bounded.Find(page), nullptr);
    ASSERT_TRUE(bounded.Prepare(path));  // search 2 finds both, reads page 0, then page 2
    EXPECT_EQ(bounded.PageBytes(), twoPages);
    ASSERT_NE(bounded.Find(1), nullptr);
    EXPECT_EQ(bounded.PagesDecoded(), 0u);
    ASSERT_NE(bounded.Find(2 * page), nullptr);
    EXPECT_EQ(bounded.PagesDecoded(), 1u);  // page 1 left for page 2
    EXPECT_LE(bounded.PageBytes(), bounded.Budget());
    ASSERT_NE(bounded.Find(page + 1), nullptr);  // page 1 again: no page left to give up
    EXPECT_EQ(bounded.PagesDecoded(), 2u);
    EXPECT_GT(bounded.PageBytes(), bounded.Budget());
    EXPECT_NE(bounded.Find(0), nullptr);
    EXPECT_EQ(bounded.PagesDecoded(), 2u);
    bounded.ReleasePages(0);  // within the search: its pages stay
    EXPECT_GT(bounded.PageBytes(), bounded.Budget());

    ASSERT_TRUE(bounded.Prepare(path));
    bounded.ReleasePages(0);
    EXPECT_EQ(bounded.PageBytes(), 0u);
    EXPECT_EQ(SampledNodes(bounded, count), expected);
    EXPECT_FALSE(bounded.LostPage());
}

}  // namespace
