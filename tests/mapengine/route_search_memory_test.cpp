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
}

// What a node reads as: its position words and every link, or nothing when unreadable.
std::vector<uint32_t> NodeWords(CRouteNodeCache& cache, uint32_t id) {
    const SRouteNode* node = cache.Find(id);
    std::vector<uint32_t> words;
    for (unsigned int i = 0; node && i < node->linkCount; ++i) {
        const SNodeLink& link = node->links[i];
        words.insert(words.end(), {link.road, link.target, link.length, link.shortcutLow, link.shortcut});
    }
    if (node) {
        words.insert(words.end(), {node->id, node->xWord, node->yWord});
    }
    return words;
}

// Pages past the budget are dropped when the next search begins and decoded again alike; within
// the budget they stay.
TEST(RouteSearchMemory, NodePagesPastTheBudgetAreDroppedAndReadAgainAlike) {
    MMathInit();
    MFileSystemInit(0xA00000);
    CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    fixtures::GridMapParams params;
    params.segmentsPerEdge = 2;
    params.roads = 2 * 30 * 29;
    fixtures::ScratchDir dir;
    fixtures::WriteMapFolder(fixtures::GenerateGridMap(params), dir.File("map"), fixtures::kMapTestKeys);
    CSSCore core;
    ASSERT_EQ(core.Open(dir.File("map").c_str(), ""), 1);
    CNodePath& path = core.GetNodePath();
    const uint32_t count = static_cast<uint32_t>(path.GetNodeCount());
    ASSERT_GT(count, 3 * CRouteNodeCache::kPageNodes);

    CRouteNodeCache bounded(1);
    CRouteNodeCache roomy;
    ASSERT_TRUE(bounded.Prepare(path));
    ASSERT_TRUE(roomy.Prepare(path));
    std::vector<std::vector<uint32_t>> first;
    for (uint32_t id = 0; id < count; id += 97) {
        first.push_back(NodeWords(bounded, id));
        EXPECT_EQ(NodeWords(roomy, id), first.back()) << id;
    }
    ASSERT_GT(bounded.PageBytes(), 1u);
    const std::size_t roomyBytes = roomy.PageBytes();
    ASSERT_TRUE(bounded.Prepare(path));
    ASSERT_TRUE(roomy.Prepare(path));
    EXPECT_EQ(bounded.PageBytes(), 0u);
    EXPECT_EQ(roomy.PageBytes(), roomyBytes);
    for (uint32_t id = 0, k = 0; id < count; id += 97, ++k) {
        EXPECT_EQ(NodeWords(bounded, id), first[k]) << id;
    }
    EXPECT_EQ(bounded.Find(count), nullptr);
    EXPECT_FALSE(bounded.LostPage());
    core.Close();
}

}  // namespace
