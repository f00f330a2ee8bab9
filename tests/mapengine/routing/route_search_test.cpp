// Route search over built map folders: the open list's order, the record table, the weights, the
// search's costs, restrictions, avoided roads, provinces, heading ban, joining, progress and
// cancelling, malformed links, and shortest paths checked against a plain reference Dijkstra.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <queue>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_builder_topology.h"
#include "mapbuilder/map_generator.h"
#include "mapbuilder/map_restrictions_writer.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_hierarchy.h"
#include "mapengine/routing/route_link.h"
#include "mapengine/routing/route_open_list.h"
#include "mapengine/routing/route_records.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/routing/rt_page.h"
#include "raster/point_in_rect.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::MapFiles;
using fixtures::MapRoad;
using fixtures::MapScene;
using fixtures::OriginAt;

// The road id a stored route gives for its first record, since no link leads into the first node.
constexpr uint32_t kNone = 0xFFFFFFFF;

// A straight road of two points. With oneWay at 0 it is driven both ways, with 1 only from a to b:
// on such a road a search from 0.8 back to 0.2 of its length ends with -6.
MapRoad Road(const tagPOINT& a, const tagPOINT& b, uint8_t oneWay = 0) {
    MapRoad road;
    road.points = {a, b};
    road.oneWay = oneWay;
    road.name = "Road";
    return road;
}

// Shape points lie within 32,767 × multiplier of their road's centre.
MapScene SceneOf(std::vector<MapRoad> roads, uint32_t multiplier = 1) {
    MapScene scene;
    // The single layer is number 0 and so also the highest road layer, which the IsSLineRoutable
    // checks further down rely on.
    scene.lineLayers = {{"Road", multiplier, 0}};
    scene.roads = std::move(roads);
    return scene;
}

// ---------------------------------------------------------------------------------------------
// Containers

TEST(IsPointInRect, IncludesEveryEdge) {
    const tagRECT rect{10, 20, 30, 40};
    struct Case {
        tagPOINT p;
        int inside;
    };
    // Two opposite corners and one inner point lie inside; the other four points lie one unit past
    // the left, right, top and bottom side in turn.
    const Case cases[] = {{{10, 20}, 1}, {{30, 40}, 1}, {{20, 30}, 1}, {{9, 30}, 0},
                          {{31, 30}, 0}, {{20, 19}, 0}, {{20, 41}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsPointInRect(&rect, c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    const tagRECT upsideDown{10, 40, 30, 20};  // top below bottom: nothing is inside
    EXPECT_EQ(IsPointInRect(&upsideDown, {20, 30}), 0);
}

// An open list together with the records it orders by. The list is given node ids alone and reads
// their costs from the records, so a node needs its record and cost before it is added.
class RouteOpenList : public ::testing::Test {
protected:
    void SetUp() override {
        // The network has to cover every id the tests add: Take returns null for an id outside it,
        // and Add writes through that pointer unchecked. The full-list test goes up to kCapacity
        // itself, one id more than the list holds.
        ASSERT_TRUE(records.Prepare(20000));
        ASSERT_TRUE(list.Open(CRouteOpenList::kCapacity));
    }
    // Sets the cost first, because the list places the node by the cost it finds in the record at
    // that moment.
    void Add(uint32_t node, int32_t cost) {
        records.Take(node)->cost = cost;
        list.Add(node);
    }
    // Empties the list and returns the nodes in the order they came out, so a test can call it
    // once per filling.
    std::vector<uint32_t> TakeAll() {
        std::vector<uint32_t> order;
        for (uint32_t n = list.Take(); n != CRouteOpenList::kEmpty; n = list.Take()) {
            order.push_back(n);
        }
        return order;
    }

    // Declared before the list, which is constructed from it and must be destroyed first.
    CRouteRecords records;
    CRouteOpenList list{records};
};

// Cost 10 comes out first as 2, 4, then 5 at cost 30, then 1, 3 at cost 50: among equals the
// earlier added node leads, which a plain binary heap would not guarantee.
TEST_F(RouteOpenList, TakesCheapestFirstAndEqualCostsInTheOrderAdded) {
    Add(1, 50);
    Add(2, 10);
    Add(3, 50);
    Add(4, 10);
    Add(5, 30);
    EXPECT_EQ(TakeAll(), (std::vector<uint32_t>{2, 4, 5, 1, 3}));
}

TEST_F(RouteOpenList, ALoweredNodeGoesBeforeEveryNodeOfItsNewCost) {
    Add(1, 10);
    Add(2, 10);
    Add(3, 40);
    Add(4, 60);
    // Update writes the new cost into the record itself and moves the node. Node 4 drops from 60
    // to 10 and passes 1 and 2, which were already waiting at 10; an added node of cost 10 would
    // have gone behind them.
    EXPECT_EQ(list.Update(4, 10), 1);
    EXPECT_EQ(records.Find(4)->cost, 10);
    EXPECT_EQ(list.Update(9, 5), 0);  // not listed
    EXPECT_EQ(TakeAll(), (std::vector<uint32_t>{4, 1, 2, 3}));
}

TEST_F(RouteOpenList, AFullListDropsWhatItIsGiven) {
    // The loop includes kCapacity, so it adds one node more than fits, and that last one is the
    // node to be dropped.
    for (uint32_t n = 0; n <= CRouteOpenList::kCapacity; ++n) {
        Add(n, static_cast<int32_t>(n % 7));
    }
    EXPECT_EQ(list.Count(), CRouteOpenList::kCapacity);
    EXPECT_EQ(list.HighWater(), CRouteOpenList::kCapacity);
    EXPECT_EQ(list.Dropped(), 1u);
    const std::vector<uint32_t> order = TakeAll();
    // The dropped node still has a record with a cost, as Add wrote it beforehand; it must merely
    // be absent from the list.
    EXPECT_EQ(std::count(order.begin(), order.end(), CRouteOpenList::kCapacity), 0);
    // The costs are still in the records after the nodes were taken. The comparison is strict, so
    // runs of equal cost count as sorted.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [this](uint32_t a, uint32_t b) {
        return records.Find(a)->cost < records.Find(b)->cost;
    }));
}

// Takes, adds and cost changes in any order (a take leaves the top of the heap to be filled by
// whatever comes next) keep the order of a list kept by the rules themselves: an added node goes
// after every listed node of its cost or less, a node whose cost changes goes before every listed
// node of its new cost or more, and a full list drops what it is given. The second round of each
// list starts from a reset of what the first left in it.
TEST_F(RouteOpenList, TakesAddsAndCostChangesInAnyOrderKeepTheOrder) {
    // Shares its records with the fixture's list. That works because a round uses one of the two
    // lists and starts by resetting both its list and the records.
    CRouteOpenList small{records};
    ASSERT_TRUE(small.Open(6));
    struct Round {
        CRouteOpenList* open;
        uint32_t seed;
    };
    // The two lists take turns, so each list's second round comes after the other list has used
    // the same records.
    for (const Round round : {Round{&small, 0}, Round{&list, 0}, Round{&small, 1}, Round{&list, 1}}) {
        CRouteOpenList* const open = round.open;
        const uint32_t capacity = open == &small ? 6 : CRouteOpenList::kCapacity;
        open->Reset();
        records.Reset();
        std::vector<std::pair<uint32_t, int32_t>> order;  // node and cost, in the order to be taken
        // Finds a node's place in the model list, or its end when the node was dropped, was
        // already taken or has not been added yet.
        const auto listed = [&order](uint32_t node) {
            return std::find_if(order.begin(), order.end(),
                                [node](const auto& e) { return e.first == node; });
        };
        std::mt19937 random(capacity + round.seed);
        uint32_t added = 0;
        uint32_t dropped = 0;
        uint32_t highWater = 0;
        for (int step = 0; step < 2000; ++step) {
            // Six different costs over 2,000 steps make ties frequent, and the tie rules are what
            // is hardest to keep.
            const int32_t cost = static_cast<int32_t>(random() % 6);
            // Half the steps add, a quarter change a cost and a quarter take. The list therefore
            // tends to grow, and the one of six places fills up.
            switch (random() % 4) {
                case 0:
                case 1: {
                    // The record gets its cost even when the list is full. A later Update of that
                    // dropped node must then return 0 and leave this cost as it is.
                    records.Take(added)->cost = cost;
                    open->Add(added);
                    if (order.size() >= capacity) {
                        ++dropped;
                    } else {
                        // The place is before the first dearer entry. With costs 1, 3, 3, 5
                        // listed, a new 3 goes in front of the 5, behind its equals.
                        order.insert(std::find_if(order.begin(), order.end(),
                                                  [cost](const auto& e) { return e.second > cost; }),
                                     {added, cost});
                    }
                    // The id moves on even after a drop, so no node is added twice within a round.
                    ++added;
                    break;
                }
                case 2: {
                    // May pick a node that is listed, taken or dropped. While nothing has been
                    // added it is node 0, which has no record yet; the checks below use -1 as its
                    // cost in that case.
                    const uint32_t node = added > 0 ? static_cast<uint32_t>(random() % added) : 0;
                    const auto at = listed(node);
                    const int32_t before = records.Find(node) ? records.Find(node)->cost : -1;
                    // The return value tells whether the node was listed, not whether its cost
                    // changed.
                    ASSERT_EQ(open->Update(node, cost), at != order.end() ? 1 : 0) << step;
                    if (at == order.end()) {
                        // For an unlisted node Update must not touch the record, nor create one
                        // where there was none.
                        EXPECT_EQ(records.Find(node) ? records.Find(node)->cost : -1, before) << step;
                        break;
                    }
                    EXPECT_EQ(records.Find(node)->cost, cost) << step;
                    // The old entry has to go before the new place is sought, or the node could be
                    // placed relative to itself.
                    order.erase(at);
                    // The place is before the first entry of the same or higher cost. With 1, 3,
                    // 3, 5 left, a node set to 3 goes right behind the 1. A node set to the cost
                    // it already has also moves to the front of its equals.
                    order.insert(std::find_if(order.begin(), order.end(),
                                              [cost](const auto& e) { return e.second >= cost; }),
                                 {node, cost});
                    break;
                }
                default: {
                    const uint32_t taken = open->Take();
                    // An empty list answers kEmpty, and the step after it must work as usual.
                    ASSERT_EQ(taken, order.empty() ? CRouteOpenList::kEmpty : order.front().first) << step;
                    if (!order.empty()) {
                        order.erase(order.begin());
                    }
                }
            }
            // Measured after the step. Only an add lengthens the list, so no peak is missed.
            highWater = std::max(highWater, static_cast<uint32_t>(order.size()));
            ASSERT_EQ(open->Count(), order.size()) << step;
        }
        EXPECT_EQ(open->Dropped(), dropped);
        EXPECT_EQ(open->HighWater(), highWater);
        // Makes sure the small list really overflowed, since otherwise the drop rule would go
        // untested; the large one must have had room for everything.
        if (open == &small) {
            EXPECT_GT(dropped, 0u);
        } else {
            EXPECT_EQ(dropped, 0u);
        }
    }
}

// The page map starts with no pages. Find looks without taking, so it returns null for an
// untouched page, while Take brings the page in and fills it.
TEST(RTPage, PagesAreTakenOnFirstTouchAndFilledWithOnes) {
    CRTPage<unsigned int> map;
    EXPECT_EQ(map.Take(0), nullptr);  // nothing created
    // Three full pages and five ids more, so the last page is only partly covered by valid ids.
    const uint32_t ids = 3 * CRTPage<unsigned int>::kPageSize + 5;
    ASSERT_TRUE(map.Create(ids));
    EXPECT_EQ(map.Find(1030), nullptr);
    unsigned int* slot = map.Take(1030);
    ASSERT_NE(slot, nullptr);
    // A fresh slot has all bits set, which lets the reader of a slot tell an unused one from a
    // stored small number.
    EXPECT_EQ(*slot, 0xFFFFFFFFu);
    *slot = 7;
    EXPECT_EQ(map.Find(1030), slot);
    EXPECT_EQ(*map.Find(1024), 0xFFFFFFFFu);  // the same page
    EXPECT_EQ(map.Find(5), nullptr);          // another page, not taken
    EXPECT_NE(map.Take(ids - 1), nullptr);    // the last id, on the partial last page
    // The bound is the number of ids given to Create, not the end of the last page: ids itself
    // would still fit on that page.
    EXPECT_EQ(map.Take(ids), nullptr);
    EXPECT_EQ(map.Take(0xFFFFFFFF), nullptr);
    // Dropping the pages loses their contents: the 7 stored above must not come back.
    map.DropPages();
    EXPECT_EQ(map.Find(1030), nullptr);
    EXPECT_EQ(*map.Take(1030), 0xFFFFFFFFu);  // taken anew, filled anew
}

TEST(RouteRecords, HandsOutAFixedTableAndNothingOutsideTheNetwork) {
    CRouteRecords records;
    // Ten nodes more than there are records, so the table can run out while ids of the network are
    // still left.
    const uint32_t nodes = CRouteRecords::kCapacity + 10;
    ASSERT_TRUE(records.Prepare(nodes));
    EXPECT_EQ(records.Take(nodes), nullptr);
    EXPECT_EQ(records.Take(0xFFFFFF), nullptr);
    EXPECT_EQ(records.Find(7), nullptr);
    // Uses up the whole table with a record for each of the first kCapacity nodes.
    for (uint32_t n = 0; n < CRouteRecords::kCapacity; ++n) {
        ASSERT_NE(records.Take(n), nullptr) << n;
    }
    // This id lies within the network. It gets null because no record is free, the condition that
    // ends a search with -2.
    EXPECT_EQ(records.Take(CRouteRecords::kCapacity), nullptr);
    // A full table still serves nodes that already have a record, so Take can be used for a known
    // node without asking Find first.
    EXPECT_EQ(records.Take(5), records.Find(5));  // a node keeps its record
    // A cost of -1 marks a record that was handed out but not reached yet.
    EXPECT_EQ(records.Find(5)->cost, -1);
    records.Reset();
    EXPECT_EQ(records.Used(), 0u);
    EXPECT_EQ(records.Find(5), nullptr);
}

// A network of up to kCapacity nodes keeps its records at the node ids, a larger one behind the
// paged map: either way a dropped map forgets the records, and a reset hands them out unreached.
TEST(RouteRecords, ForgetAndRefillRecordsWhateverTheNetworkSize) {
    // Below the limit, exactly at it and above it: the middle size is the last one kept directly
    // at the node ids.
    for (const uint32_t nodes : {100u, CRouteRecords::kCapacity, CRouteRecords::kCapacity + 10}) {
        SCOPED_TRACE(nodes);
        CRouteRecords records;
        ASSERT_TRUE(records.Prepare(nodes));
        EXPECT_EQ(records.Take(nodes), nullptr);
        // The highest valid id, to test the upper end of either way of keeping the records.
        SRtNodeRecord* record = records.Take(nodes - 1);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->cost, -1);
        *record = {5, 1, 2};
        EXPECT_EQ(records.Find(nodes - 1), record);
        // Dropping the map cuts the tie between node and record but does not give the record back,
        // so Used stays at 1. Only Reset makes the table empty again.
        records.DropPages();
        EXPECT_EQ(records.Find(nodes - 1), nullptr);
        EXPECT_EQ(records.Used(), 1u);
        records.Reset();
        EXPECT_EQ(records.Used(), 0u);
        record = records.Take(nodes - 1);
        ASSERT_NE(record, nullptr);
        // All three fields must be back at their unreached values. The cost 5, predecessor 1 and
        // road 2 written above would otherwise leak into the next search as a node already
        // reached.
        EXPECT_EQ(record->cost, -1);
        EXPECT_EQ(record->predecessor, 0xFFFFFFFFu);
        EXPECT_EQ(record->road, 0xFFFFFFFFu);
        EXPECT_EQ(records.Used(), 1u);
    }
}

TEST(RouteHierarchy, WidensTheZonesAroundSparseEnds) {
    struct Case {
        uint64_t sparsity;
        int32_t latitude;
        uint64_t d0, d1, d2;
        int l0, l1, l2;
    };
    const uint64_t e9 = 1000000000ull;
    // The base zones are 2.5, 40 and 360 × 10^9. A sparsity of 4 × 10^9 leaves them alone, one
    // more adds 20 × 10^9 to the nearest. At 50 × 10^9 the zones grow by 2,000, 2,000 and 2,200 ×
    // 10^9 and the level limits by 1, 1 and 2. In the last case the latitude alone moves the outer
    // zone to 14,000 × 10^9.
    const Case cases[] = {
        {4 * e9, 39000000, 2500000000ull, 40 * e9, 360 * e9, 7, 6, 3},
        {4 * e9 + 1, 39000000, 22500000000ull, 40 * e9, 360 * e9, 7, 6, 3},
        {50 * e9, 39000000, 2002500000000ull, 2040 * e9, 2560 * e9, 8, 7, 5},
        {250 * e9, 39000000, 4002500000000ull, 4040 * e9, 4360 * e9, 7, 7, 4},
        {500 * e9, 39000000, 6400 * e9, 6400 * e9, 6400 * e9, 8, 7, 6},
        {4 * e9, 44908415, 2500000000ull, 40 * e9, 14000 * e9, 7, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sparsity << " at " << c.latitude);
        // Built anew for each case, because the widening changes the weights in place and would
        // otherwise add up.
        SRoutingWeights w;
        w.zones[0] = {2500000000ull, 7};
        w.zones[1] = {40 * e9, 6};
        w.zones[2] = {360 * e9, 3};
        WidenZonesForSparseEnd(w, c.sparsity, {kOriginX, c.latitude});
        EXPECT_EQ(w.zones[0].squaredDistance, c.d0);
        EXPECT_EQ(w.zones[1].squaredDistance, c.d1);
        EXPECT_EQ(w.zones[2].squaredDistance, c.d2);
        EXPECT_EQ(w.zones[0].levelLimit, c.l0);
        EXPECT_EQ(w.zones[1].levelLimit, c.l1);
        EXPECT_EQ(w.zones[2].levelLimit, c.l2);
    }
}

TEST(RouteHierarchy, TheLevelGateNarrowsWithTheSpan) {
    SRoutingWeights w;
    struct Case {
        uint64_t span;
        int level;
        int limit;
        bool passes;
    };
    // The gate lets levels pass a little above the limit: by two below a span of 3 × 10^12, by one
    // from there on, and by none from 5 × 10^12. With limit 3 the highest level passing is 5, then
    // 4, then 3.
    const Case cases[] = {{2999999999999ull, 5, 3, true}, {2999999999999ull, 6, 3, false},
                          {3000000000000ull, 4, 3, true}, {3000000000000ull, 5, 3, false},
                          {5000000000000ull, 3, 3, true}, {5000000000000ull, 4, 3, false}};
    for (const Case& c : cases) {
        CRouteHierarchy hierarchy;
        hierarchy.Begin(w, c.span, false);
        EXPECT_EQ(hierarchy.PassesLevelGate(c.level, c.limit), c.passes) << c.span << " level " << c.level;
    }
    // Fast mode comes with the span alone: the rectangle for short searches holds no point.
    EXPECT_TRUE(IsFastRoutingEnable(40000000001ull, {0, 0}, {0, 0}));
    // The bound of 40 × 10^9 is exclusive: exactly that span does not switch fast mode on, one
    // more does.
    EXPECT_FALSE(IsFastRoutingEnable(40000000000ull, {113500000, 22500000}, {113500000, 22500000}));
    // Provinces 3 and 30 have limits of 3 and 4; their neighbours 2 and 31 both get 2.
    EXPECT_EQ(ProvinceLevelLimit(3), 3);
    EXPECT_EQ(ProvinceLevelLimit(30), 4);
    EXPECT_EQ(ProvinceLevelLimit(2), 2);
    EXPECT_EQ(ProvinceLevelLimit(31), 2);
}

// The zone level limits of a node under every candidate, whatever nodes came before it: the
// hierarchy keeps its last answer for a range of distances, which must never outlive the range,
// the carried limit or the zones it was found under (a search under the same zones may keep it).
TEST(RouteHierarchy, ZoneLevelLimitsHoldUnderEveryCandidateWhateverCameBefore) {
    const uint64_t e9 = 1000000000ull;
    SRoutingWeights base;
    base.zones[0] = {2500000000ull, 7};
    base.zones[1] = {40 * e9, 6};
    base.zones[2] = {360 * e9, 3};
    // One set of zones per sparsity class. The hierarchy can be given several at once and then
    // answers with the lowest and highest limit among them.
    SRoutingWeights candidates[kWidestSparsityClass + 1];
    for (int c = 0; c <= kWidestSparsityClass; ++c) {
        candidates[c] = base;
        WidenZonesForClass(candidates[c], c, {0, 0});
    }
    // The limits over the candidates, straight from the zones.
    const auto expected = [](const SRoutingWeights* weights, int count, int carried, uint64_t a, uint64_t b) {
        // Starts at the opposite extremes, so the first candidate sets both ends of the range.
        SLevelLimits limits{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
        for (int c = 0; c < count; ++c) {
            int limit = carried;
            // Goes from the outermost zone inward and stops at the first that both distances
            // exceed; a distance equal to the zone's still counts as within. Under the base zones
            // 50 × 10^9 twice gives limit 6, as it exceeds 40 but not 360 × 10^9. If one of the
            // two is 10^9, no zone applies and the carried limit stays.
            for (int k = 2; k >= 0; --k) {
                if (a > weights[c].zones[k].squaredDistance && b > weights[c].zones[k].squaredDistance) {
                    limit = weights[c].zones[k].levelLimit;
                    break;
                }
            }
            limits = {std::min(limits.low, limit), std::max(limits.high, limit)};
        }
        return limits;
    };
    // Distances on, just past and between the zone distances of the candidates, up and down.
    std::vector<uint64_t> distances = {0, 1, ~uint64_t{0}};
    for (const SRoutingWeights& w : candidates) {
        for (const SRoutingZone& zone : w.zones) {
            // One below, on and one above each bound catches a wrong comparison. Half as much
            // again lands away from the bound, where a kept answer may be reused.
            distances.insert(distances.end(), {zone.squaredDistance - 1, zone.squaredDistance,
                                               zone.squaredDistance + 1, zone.squaredDistance * 3 / 2});
        }
    }
    // The walk starts in a range the search before answered for under other zones.
    std::vector<uint64_t> walk = {50 * e9};
    walk.insert(walk.end(), distances.begin(), distances.end());
    // Sorts from the second entry on, so that the walk's first distance stays the one asked about
    // before the zones changed.
    std::sort(walk.begin() + 1, walk.end());
    const std::vector<uint64_t> up = walk;
    // After the way up comes the way down, then the unsorted distances, which jump back and forth
    // across several bounds at a time.
    walk.insert(walk.end(), up.rbegin(), up.rend());
    walk.insert(walk.end(), distances.begin(), distances.end());
    const std::vector<uint64_t> once = walk;
    // The whole walk is repeated, so its second half is a copy of the first and meets the same
    // distances under the other carried limit.
    walk.insert(walk.end(), once.begin(), once.end());
    // Every candidate; the one of the search before (class 0 leaves the zones as they are); one
    // with other zones than the search before.
    struct Searched {
        int first;
        int count;
    };
    for (const Searched searched : {Searched{0, kWidestSparsityClass + 1}, Searched{0, 1},
                                    Searched{kWidestSparsityClass, 1}}) {
        const SRoutingWeights* weights = candidates + searched.first;
        CRouteHierarchy hierarchy;
        // A first search under the base zones leaves an answer for 50 × 10^9 behind. The second
        // Begin has to discard it when the zones differ, and the walk asks for just that distance
        // first.
        hierarchy.Begin(base, 0, false);
        hierarchy.ZoneLevelLimits(11, 50 * e9, 50 * e9);
        hierarchy.Begin(weights, static_cast<unsigned int>(searched.count), 0, false);
        for (size_t i = 0; i < walk.size(); ++i) {
            // The other distance lies alternately beyond and at the nearer one; the carried
            // limit changes once, half way.
            const uint64_t other = i % 2 == 0 ? ~uint64_t{0} : walk[i];
            const int carried = i < walk.size() / 2 ? 11 : 4;
            const SLevelLimits got = hierarchy.ZoneLevelLimits(carried, other, walk[i]);
            const SLevelLimits want = expected(weights, searched.count, carried, other, walk[i]);
            SCOPED_TRACE(testing::Message() << searched.count << " candidates from " << searched.first
                                            << ", node " << i << ", distance " << walk[i]);
            EXPECT_EQ(got.low, want.low);
            EXPECT_EQ(got.high, want.high);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A map open for routing

class RouteSearch : public ::testing::Test {
protected:
    // Runs once per suite, before its first test, so the tables, file cache and keys are in place
    // when a map is first opened. The keys belong to the ones BuildMap is given below.
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
    // Routing goes first, as it was opened on core. Loops call this before their first Open and
    // the framework calls it once more at the end, so it also runs with nothing open.
    void TearDown() override {
        routing.Close();
        core.Close();
    }

    // Builds and opens the scene; edit may change the stored files first.
    void Open(const MapScene& scene, const fixtures::RestrictionScene& extra = {},
              const std::function<void(MapFiles&)>& edit = {}) {
        fixtures::BuiltMap built = fixtures::BuildMap(scene, fixtures::kMapTestKeys);
        // Restriction files go in after the map's own and replace a file of the same name.
        for (auto& [name, bytes] : fixtures::BuildRestrictionFiles(extra)) {
            built.files[name] = bytes;
        }
        // Must be set before edit runs: the edits look up the node ids of the link to change in
        // this member.
        layout = built.layout;
        if (edit) {
            edit(built.files);
        }
        roads = scene.roads;
        // A fresh folder for every map, so that no file of an earlier one stays behind.
        const std::string folder = dir.File("map" + std::to_string(++m_maps));
        fixtures::WriteMapFiles(built.files, folder);
        // A failed assertion here leaves only Open; the calling test goes on and fails at its own
        // search.
        ASSERT_EQ(core.Open(folder.c_str(), ""), 1);
        ASSERT_EQ(routing.Open(&core), 1);
        // Sets the default zones and mode 4. A test that wants others has to call SetWeights after
        // Open, not before.
        SetWeights(RoutingMode(4));
    }

    // Each zone pair is a distance and a level limit. All twelve factors are 1, so a road's cost
    // is its length, which the comparison with the shortest path in metres depends on.
    void SetWeights(RoutingMode mode, int zones[3][2] = nullptr) {
        int defaults[3][2] = {{5, 7}, {20, 6}, {60, 3}};
        float factors[12];
        std::fill(std::begin(factors), std::end(factors), 1.0f);
        ASSERT_EQ(routing.SetRoutingWeight(zones ? zones : defaults, factors, mode, 0), 1);
    }

    // A point a fraction of the way along a scene road from its first point, its node the nearer end.
    SRoutingPoint PointOn(size_t road, double fraction) const {
        const tagPOINT a = roads[road].points.front();
        const tagPOINT b = roads[road].points.back();
        // Rounded toward the first point to whole units: 0.2 along a road from 0 to 9,000 is
        // 1,800.
        const tagPOINT p{a.x + static_cast<int32_t>((b.x - a.x) * fraction),
                         a.y + static_cast<int32_t>((b.y - a.y) * fraction)};
        // At exactly one half the last node counts as the nearer one.
        const bool nearFirst = fraction < 0.5;
        const uint32_t first = layout.roadFromNode[road];
        const uint32_t last = layout.roadToNode[road];
        // The given and the snapped point are the same, as the point lies on the road already. The
        // nearer node comes before the other one.
        return {p, p, 0, layout.roadIds[road], nearFirst ? first : last, nearFirst ? last : first};
    }

    int Search(size_t fromRoad, double fromAt, size_t toRoad, double toAt, SRtParamIn* params = nullptr,
               RoutingProgressCallback progress = nullptr) {
        // Kept in a member because the search may change the end it is given; the tests then read
        // here where it was moved. Each call overwrites it.
        end = PointOn(toRoad, toAt);
        return routing.Dijkstra_Global(PointOn(fromRoad, fromAt), end, params, progress, false);
    }

    std::vector<uint32_t> RouteNodes() {
        const SRoutingResult* result = routing.GetRoutingResult();
        std::vector<uint32_t> nodes;
        for (int32_t i = 0; i < result->count; ++i) {
            nodes.push_back(result->records[i].node);
        }
        return nodes;
    }

    // Lets a test write its expected route as coordinates, without knowing how the builder numbers
    // the nodes.
    std::vector<uint32_t> NodesAt(const std::vector<tagPOINT>& points) const {
        std::vector<uint32_t> nodes;
        for (const tagPOINT& p : points) {
            nodes.push_back(layout.NodeAt(p));
        }
        return nodes;
    }

    // Every step of the stored route follows a link of the stated road and length.
    void ExpectRouteFollowsLinks() {
        // Not for routes along a single road: there the second record's length is 0 and would not
        // match the link.
        const SRoutingResult* result = routing.GetRoutingResult();
        ASSERT_GT(result->count, 0);
        EXPECT_EQ(result->records[0].road, kNone);
        for (int32_t i = 1; i < result->count; ++i) {
            SNodeFRT node;
            // Reads the node through the node path rather than from the search's own results, so
            // the check does not depend on what the search remembered.
            ASSERT_EQ(core.GetNodePath().GetSNodeInfo_BySNodeID(result->records[i - 1].node, &node), 1);
            const SNodeLink* link = route_link::LinkTo(node, result->records[i].node);
            ASSERT_NE(link, nullptr) << "step " << i;
            // A record describes the link that leads into its node, so record i is compared with
            // the link from node i - 1.
            EXPECT_EQ(route_link::Road(*link), result->records[i].road) << "step " << i;
            EXPECT_EQ(link->length, result->records[i].length) << "step " << i;
        }
    }

    fixtures::ScratchDir dir;
    CSSCore core;
    // Declared after core and so destroyed before it.
    CRouting routing;
    fixtures::MapLayout layout;
    std::vector<MapRoad> roads;
    SRoutingPoint end{};

private:
    // Numbers the map folders of one test.
    int m_maps = 0;
};

TEST_F(RouteSearch, SetRoutingWeightTakesZonesFactorsModeAndLimit) {
    Open(SceneOf({Road(OriginAt(0, 0), OriginAt(0, 9000))}));
    int pairs[3][2] = {{5, 7}, {20, 6}, {60, 3}};
    float factors[12] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(routing.SetRoutingWeight(pairs, factors, kRoutingModeUnrestricted, 0), 1);
    // A reference to the engine's own weights: the checks below see later calls without fetching
    // it again.
    const SRoutingWeights& w = routing.GetRoutingWeights();
    // A distance is multiplied by 10,000 and squared: 5 becomes 50,000, squared 2,500,000,000.
    // Comparing squares spares the search a root.
    EXPECT_EQ(w.zones[0].squaredDistance, 2500000000ull);
    EXPECT_EQ(w.zones[1].squaredDistance, 40000000000ull);
    EXPECT_EQ(w.zones[2].squaredDistance, 360000000000ull);
    EXPECT_EQ(w.zones[2].levelLimit, 3);
    EXPECT_EQ(w.factors[11], 13.0f);
    EXPECT_EQ(w.mode, kRoutingModeUnrestricted);
    // A limit of 0 is stored as 999.
    EXPECT_EQ(w.limit, 999.0f);
    EXPECT_EQ(routing.SetRoutingWeight(pairs, factors, RoutingMode(1), 2.5f), 1);
    EXPECT_EQ(w.limit, 2.5f);

    // 2,000,000,000 × 10,000 squared is about 4 × 10^26, far past 64 bits. The result stops at the
    // largest signed value instead of wrapping round to a small zone.
    int other[3][2] = {{1, 1}, {2, 2}, {2000000000, 3}};  // a huge distance saturates
    float otherFactors[12] = {};
    // Without factors the call returns 0 but has already taken the zones; the mode stays as it
    // was. Without zones, in the second call, the zones stay too.
    EXPECT_EQ(routing.SetRoutingWeight(other, nullptr, RoutingMode(0), 0), 0);
    EXPECT_EQ(w.zones[0].squaredDistance, 100000000ull);
    EXPECT_EQ(w.zones[2].squaredDistance, 9223372036854775807ull);
    EXPECT_EQ(w.factors[0], 2.0f);  // factors untouched
    EXPECT_EQ(routing.SetRoutingWeight(nullptr, otherFactors, RoutingMode(0), 0), 0);
    EXPECT_EQ(w.zones[0].squaredDistance, 100000000ull);
    EXPECT_EQ(w.mode, RoutingMode(1));
}

// ---------------------------------------------------------------------------------------------
// Both points on one road

TEST_F(RouteSearch, OnOneRoadTheRouteIsTheRoadInTheDirectionOfTravel) {
    struct Case {
        uint8_t oneWay;
        double from;
        double to;
        int result;
        bool forward;
    };
    // Driving forward and backward on a two-way road, then along and against a one-way road. The
    // last has no route and gives -6.
    const Case cases[] = {
        {0, 0.2, 0.8, 1, true}, {0, 0.8, 0.2, 1, false}, {1, 0.2, 0.8, 1, true}, {1, 0.8, 0.2, -6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "one-way " << int{c.oneWay} << " from " << c.from);
        TearDown();
        Open(SceneOf({Road(OriginAt(0, 0), OriginAt(0, 9000), c.oneWay),
                      Road(OriginAt(0, 9000), OriginAt(0, 18000))}));
        ASSERT_EQ(Search(0, c.from, 0, c.to), c.result);
        if (c.result != 1) {
            // The map was just opened, so no earlier route exists and the failed search must not
            // leave a partial one.
            EXPECT_EQ(routing.GetRoutingResult()->count, 0);
            continue;
        }
        const uint32_t a = layout.roadFromNode[0];
        const uint32_t b = layout.roadToNode[0];
        // The route names the node behind the car and the node ahead of the destination, in
        // driving order. From 0.8 to 0.2 that is the road's last node, then its first.
        const uint32_t behind = c.forward ? a : b;
        const uint32_t ahead = c.forward ? b : a;
        EXPECT_EQ(RouteNodes(), (std::vector<uint32_t>{behind, ahead}));
        const SRoutingResult* result = routing.GetRoutingResult();
        EXPECT_EQ(result->records[0].road, kNone);
        EXPECT_EQ(result->records[1].road, layout.roadIds[0]);
        // The points lie inside the road and no whole link is driven, hence the length of 0.
        EXPECT_EQ(result->records[1].length, 0u);
        EXPECT_EQ(result->start.node, behind);
        EXPECT_EQ(result->start.otherNode, ahead);
        EXPECT_EQ(end.node, ahead);
        EXPECT_EQ(end.otherNode, behind);
    }
}

// ---------------------------------------------------------------------------------------------
// An end that cannot be reached

TEST_F(RouteSearch, AnUnreachableEndMovesToTheNearestReachedNode) {
    struct Case {
        int32_t gap;  // from the line's last node to the island (micro-degrees north)
        int result;
    };
    // The end point lies a tenth of the way along the island road, 900 units further on. It is
    // thus 20,900 or 40,900 units from the last node that can be reached: the first is near enough
    // to move the end, the second gives -5.
    const Case cases[] = {{20000, 1}, {40000, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        TearDown();
        const int32_t island = 18000 + c.gap;
        Open(SceneOf({Road(OriginAt(0, 0), OriginAt(0, 9000)), Road(OriginAt(0, 9000), OriginAt(0, 18000)),
                      Road(OriginAt(0, island), OriginAt(0, island + 9000))}));
        ASSERT_EQ(Search(0, 0.1, 1, 0.9), 1);  // a first route, which a failure must leave alone
        const std::vector<uint32_t> before = RouteNodes();
        ASSERT_EQ(Search(0, 0.1, 2, 0.1), c.result);
        if (c.result != 1) {
            // A failed search keeps the previous route rather than clearing it, so callers must go
            // by the return value.
            EXPECT_EQ(RouteNodes(), before);
            continue;
        }
        EXPECT_EQ(RouteNodes(), NodesAt({OriginAt(0, 0), OriginAt(0, 9000), OriginAt(0, 18000)}));
        EXPECT_EQ(end.node, layout.NodeAt(OriginAt(0, 18000)));
        // The end takes over the road by which the last node was reached, so that its road and
        // node still belong together.
        EXPECT_EQ(end.road, layout.roadIds[1]);
        EXPECT_EQ(end.snapped.x, OriginAt(0, 18000).x);
        EXPECT_EQ(end.snapped.y, OriginAt(0, 18000).y);
        ExpectRouteFollowsLinks();
    }
}

// ---------------------------------------------------------------------------------------------
// Costs: restricted turns, avoided roads, restricted links, routing mode 3, malformed links

// Start road A-S, end road E-F; S reaches E directly over S-P-E (200 m, P-E the road under test)
// or over the detour S-Q-R-E, whose width w sets its length.
struct Diamond {
    int32_t w;
    bool restrictedLink = false;
    bool shortcuts = false;

    static constexpr int32_t kU = 900;  // about 100 m of latitude
    // The values index the roads in Scene, so the order here and there must stay the same.
    enum { kStartRoad, kEndRoad, kSP, kPE, kSQ, kQR, kRE };

    MapScene Scene() const {
        // In units, S-P-E is 1,800 long and the detour at most 2w + 1,800, as a unit of longitude
        // is no longer than one of latitude.
        MapScene scene =
            SceneOf({Road(OriginAt(0, -kU), OriginAt(0, 0)), Road(OriginAt(0, 2 * kU), OriginAt(0, 3 * kU)),
                     Road(OriginAt(0, 0), OriginAt(0, kU)), Road(OriginAt(0, kU), OriginAt(0, 2 * kU)),
                     Road(OriginAt(0, 0), OriginAt(w, 0)), Road(OriginAt(w, 0), OriginAt(w, 2 * kU)),
                     Road(OriginAt(w, 2 * kU), OriginAt(0, 2 * kU))});
        scene.roads[kPE].restricted = restrictedLink;
        scene.flaggedNodes = {OriginAt(0, kU)};
        scene.shortcuts = shortcuts;
        return scene;
    }
    std::vector<tagPOINT> Direct() const {
        return {OriginAt(0, -kU), OriginAt(0, 0), OriginAt(0, kU), OriginAt(0, 2 * kU), OriginAt(0, 3 * kU)};
    }
    std::vector<tagPOINT> Detour() const {
        return {OriginAt(0, -kU),    OriginAt(0, 0),      OriginAt(w, 0),
                OriginAt(w, 2 * kU), OriginAt(0, 2 * kU), OriginAt(0, 3 * kU)};
    }
};

TEST_F(RouteSearch, RestrictedTurnsCostThreeTimesAndAvoidedRoadsAHundredTimes) {
    struct Case {
        const char* name;
        int32_t w;
        bool turnRestriction;
        bool avoid;
        bool restrictedLink;
        RoutingMode mode;
        bool direct;
    };
    // A restricted turn triples P-E: 900 + 2,700 = 3,600, against at most 2,800 for the detour at
    // w = 500. Avoiding makes the direct way 900 + 90,000 = 90,900, against at most 7,800 at w =
    // 3,000. Both together give 900 + 270,000 = 270,900, above the at most 121,800 at w = 60,000.
    const Case cases[] = {
        {"free", 500, false, false, false, RoutingMode(4), true},
        {"restricted turn, detour below 3x", 500, true, false, false, RoutingMode(4), false},
        {"restricted turn, detour above 3x", 3000, true, false, false, RoutingMode(4), true},
        {"avoided, detour below 100x", 3000, false, true, false, RoutingMode(4), false},
        {"avoided, detour above 100x", 60000, false, true, false, RoutingMode(4), true},
        {"avoided and restricted turn: 300x", 60000, true, true, false, RoutingMode(4), false},
        {"mode 3 ignores the restricted turn", 500, true, false, false, kRoutingModeUnrestricted, true},
        {"restricted link", 60000, false, false, true, RoutingMode(4), false},
        {"mode 3 uses the restricted link", 60000, false, false, true, kRoutingModeUnrestricted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Diamond diamond{c.w, c.restrictedLink};
        fixtures::RestrictionScene restrictions;
        const MapScene scene = diamond.Scene();
        if (c.turnRestriction) {
            restrictions.turns = {{static_cast<uint32_t>(Diamond::kPE)}};  // ids follow the scene order
        }
        Open(scene, restrictions);
        // After Open, which has set mode 4.
        SetWeights(c.mode);
        // Out of order on purpose, with the higher id first, so that the check at the end can tell
        // that the search sorted the caller's array.
        uint32_t avoid[] = {layout.roadIds[Diamond::kRE] + 100, layout.roadIds[Diamond::kPE]};
        // The count says how much of the array is used; with 0 the list has no effect although the
        // pointer is set.
        SRtParamIn params{0, 0, 0, avoid, c.avoid ? 2 : 0, SRtParamIn::kNoHeadingNode};
        ASSERT_EQ(Search(Diamond::kStartRoad, 0.2, Diamond::kEndRoad, 0.2, &params), 1);
        EXPECT_EQ(RouteNodes(), NodesAt(c.direct ? diamond.Direct() : diamond.Detour()));
        ExpectRouteFollowsLinks();
        if (c.avoid) {
            EXPECT_EQ(avoid[0], layout.roadIds[Diamond::kPE]);  // sorted in place
        }
    }
}

// Byte offset of the stored link from -> to in SSC.rtb, and whether it is stored in full.
size_t LinkOffset(const std::string& rtb, uint32_t from, uint32_t to, bool* full) {
    // Reads a little-endian word. Going through unsigned char keeps bytes above 127 from being
    // sign-extended into the higher ones.
    auto u32 = [&rtb](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(rtb[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(rtb[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(rtb[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(rtb[at + 3])) << 24;
    };
    // The words at 4, 8 and 12 are the number of nodes with a table entry, the start of the
    // fixed-size records and the start of the table.
    const uint32_t tableNodes = u32(4);
    size_t record = 0;
    // Nodes past the table have two links. Their records take 28 bytes: 8 for the head and twice
    // 10 for the links.
    uint32_t links = 2;
    if (from < tableNodes) {
        // A table entry packs the record's offset into its low 27 bits and the number of links
        // into its top 4.
        const uint32_t entry = u32(u32(12) + 4 * size_t{from});
        record = entry & 0x07FFFFFF;
        links = entry >> 28;
    } else {
        record = u32(8) + 28 * size_t{from - tableNodes};
    }
    // The top 4 bits of the record's second word count the links stored in full, which stand after
    // the short ones. With three links, one of them full, the links start 8, 18 and 28 bytes into
    // the record.
    const uint32_t fullLinks = u32(record + 4) >> 28;
    size_t at = record + 8;
    for (uint32_t i = 0; i < links; ++i) {
        *full = i >= links - fullLinks;
        // The link's second word holds the target in its low 24 bits and the level in the top
        // byte, which is why the level is changed at offset 7.
        if ((u32(at + 4) & 0xFFFFFF) == to) {
            return at;
        }
        at += *full ? 16 : 10;
    }
    // Marks the test as failed but lets it go on with offset 0.
    ADD_FAILURE() << "no link " << from << " -> " << to;
    return 0;
}

// Writes all four bytes in little-endian order. Used on a link's target it also overwrites the
// level byte, which becomes 0 for the values written here.
void PutU32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

TEST_F(RouteSearch, LinksWithALevelOrNodeOutsideTheNetworkAreSkipped) {
    struct Case {
        const char* name;
        bool shortcuts;
        // Rewrites the link S -> P given the offset of its road word, whether it is stored in full
        // and the node count.
        std::function<void(std::string&, size_t, bool, uint32_t)> damage;
    };
    const Case cases[] = {
        {"level 200", false, [](std::string& b, size_t at, bool, uint32_t) { b[at + 7] = char(200); }},
        {"level 12", false, [](std::string& b, size_t at, bool, uint32_t) { b[at + 7] = char(12); }},
        {"target past the nodes", false,
         [](std::string& b, size_t at, bool, uint32_t nodes) { PutU32(b, at + 4, nodes + 7); }},
        {"target none", false,
         [](std::string& b, size_t at, bool, uint32_t) { PutU32(b, at + 4, 0xFFFFFF); }},
        {"shortcut past the nodes", true,
         [](std::string& b, size_t at, bool full, uint32_t nodes) {
             // Only a link stored in full is 16 bytes long and has a word at offset 12. In a short
             // one this would land in the following link.
             ASSERT_TRUE(full);
             PutU32(b, at + 12, nodes + 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Diamond diamond{500, false, c.shortcuts};
        Open(diamond.Scene(), {}, [&](MapFiles& files) {
            std::string& rtb = files["SSC.rtb"];
            bool full = false;
            const size_t at = LinkOffset(rtb, layout.NodeAt(OriginAt(0, 0)),
                                         layout.NodeAt(OriginAt(0, Diamond::kU)), &full);
            c.damage(rtb, at, full, layout.nodeCount);
        });
        ASSERT_EQ(Search(Diamond::kStartRoad, 0.2, Diamond::kEndRoad, 0.2), 1);
        // With w = 500 the direct way would win, so taking the detour shows that the damaged link
        // was passed over and the search went on with the node's other links.
        EXPECT_EQ(RouteNodes(), NodesAt(diamond.Detour()));
    }
}

TEST_F(RouteSearch, GetRoutingPointSnapsToTheNearestRoadAndItsNearerEnd) {
    Open(SceneOf({Road(OriginAt(0, 0), OriginAt(9000, 0)), Road(OriginAt(9000, 0), OriginAt(9000, 9000))}));
    struct Case {
        tagPOINT p;
        tagPOINT nearEnd;
    };
    // The first point is 2,000 units along the 9,000 unit road, nearer its start; the second is
    // 7,000 along, nearer its end. One lies north and one south of the road.
    const Case cases[] = {{OriginAt(2000, 300), OriginAt(0, 0)}, {OriginAt(7000, -300), OriginAt(9000, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p.x);
        SRoutingPoint point{};
        ASSERT_EQ(routing.GetRoutingPoint(c.p, {0, 0}, &point), 1);
        EXPECT_EQ(point.given.x, c.p.x);
        // Allows a few units for rounding when the point is projected onto the road.
        EXPECT_NEAR(point.snapped.x, c.p.x, 8);
        EXPECT_NEAR(point.snapped.y, kOriginY, 8);
        EXPECT_EQ(point.road, layout.roadIds[0]);
        EXPECT_EQ(point.node, layout.NodeAt(c.nearEnd));
        EXPECT_EQ(point.otherNode,
                  layout.NodeAt(c.nearEnd.x == kOriginX ? OriginAt(9000, 0) : OriginAt(0, 0)));
    }
    SRoutingPoint none{};
    // More than 40,000 units from either road: nothing is found and the call returns 0.
    EXPECT_EQ(routing.GetRoutingPoint(OriginAt(4500, 50000), {0, 0}, &none), 0);
    EXPECT_EQ(routing.IsSLineRoutable(0), 1);  // the highest road layer of a one-layer map
    EXPECT_EQ(routing.IsSLineRoutable(1), 0);
}

// ---------------------------------------------------------------------------------------------
// Heading ban

// Start road A-B (1 km), the car driving toward B; the end road runs south from A. Turning back
// at B is banned, so the route must take the loop B-C-D-A, whose width sets its length.
TEST_F(RouteSearch, AHeadingBanForbidsTurningBackUnlessTheDetourIsTooLong) {
    struct Case {
        const char* name;
        int32_t loopWidth;
        bool headingAtB;
        RoutingMode mode;
        bool turnsBack;
    };
    // Back to A is 9,000 units. The loop is at most 2w + 9,000, so 49,000 at a width of 20,000 and
    // 409,000 at 200,000, where the ban gives way.
    const Case cases[] = {
        {"short loop keeps the ban", 20000, true, RoutingMode(4), false},
        {"long loop lifts the ban", 200000, true, RoutingMode(4), true},
        {"no heading node", 20000, false, RoutingMode(4), true},
        {"mode 3 ignores the heading", 20000, true, kRoutingModeUnrestricted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        const int32_t w = c.loopWidth;
        // The widest road is 200,000 units long, its ends 100,000 from the centre. That is more
        // than 32,767 but within 4 × 32,767 = 131,068, hence the multiplier of 4.
        Open(SceneOf({Road(OriginAt(0, 0), OriginAt(0, 9000)), Road(OriginAt(0, -9000), OriginAt(0, -18000)),
                      Road(OriginAt(0, 0), OriginAt(0, -9000)), Road(OriginAt(0, 9000), OriginAt(w, 9000)),
                      Road(OriginAt(w, 9000), OriginAt(w, 0)), Road(OriginAt(w, 0), OriginAt(0, 0))},
                     4));
        SetWeights(c.mode);
        const uint32_t b = layout.NodeAt(OriginAt(0, 9000));
        SRtParamIn params{0, 0, 0, nullptr, 0, c.headingAtB ? b : SRtParamIn::kNoHeadingNode};
        ASSERT_EQ(Search(0, 0.8, 1, 0.1, &params), 1);
        // Turning back starts at B, the nearer node. On the loop the car first finishes the road
        // it is on, so that route begins with A, the node behind it.
        const std::vector<tagPOINT> back = {OriginAt(0, 9000), OriginAt(0, 0), OriginAt(0, -9000),
                                            OriginAt(0, -18000)};
        const std::vector<tagPOINT> loop = {OriginAt(0, 0),     OriginAt(0, 9000), OriginAt(w, 9000),
                                            OriginAt(w, 0),     OriginAt(0, 0),    OriginAt(0, -9000),
                                            OriginAt(0, -18000)};
        EXPECT_EQ(RouteNodes(), NodesAt(c.turnsBack ? back : loop));
        // The start node is B either way, even where the route's first record is A.
        EXPECT_EQ(routing.GetRoutingResult()->start.node, b);
        ExpectRouteFollowsLinks();
    }
}

// ---------------------------------------------------------------------------------------------
// Provinces

// The start node's links lie in provinces 1 (start road), 2 (direct) and 3 (detour); the end
// node's first link in province 1. The pair (2, 1) forbids province 2; the pair (1, 1) allows all.
TEST_F(RouteSearch, TheProvinceMaskComesFromTheEndsLinks) {
    Diamond diamond{500};
    MapScene scene = diamond.Scene();
    // In the order of Diamond's enum: start and end road, the two direct roads, then the three of
    // the detour.
    const uint8_t provinces[] = {1, 1, 2, 2, 3, 3, 3};
    for (size_t i = 0; i < scene.roads.size(); ++i) {
        scene.roads[i].province = provinces[i];
    }
    fixtures::RestrictionScene table;
    table.provinces = {{1, 2, "1101"}};
    Open(scene, table);
    struct Case {
        RoutingMode mode;
        bool direct;
    };
    for (const Case& c : {Case{RoutingMode(4), false}, Case{kRoutingModeUnrestricted, true}}) {
        SCOPED_TRACE(int{c.mode});
        SetWeights(c.mode);
        // At 0.8 the nearer node is S, whose links supply the provinces. From 0.2 the search would
        // start at A, which has the start road alone.
        ASSERT_EQ(Search(Diamond::kStartRoad, 0.8, Diamond::kEndRoad, 0.2), 1);  // starts at S
        EXPECT_EQ(RouteNodes(), NodesAt(c.direct ? diamond.Direct() : diamond.Detour()));
    }
}

// ---------------------------------------------------------------------------------------------
// Joining the previous result

// A line N0 .. N5 to the north with a bypass N3-G-N4 and a loop N1-L-N3 to the west. The first
// route runs N0 .. N5; the second starts on N1-N2. Joining takes over the first route, avoided
// road and all; a join also lifts a heading ban, however short the detour it would take.
TEST_F(RouteSearch, JoiningTakesOverThePreviousRoute) {
    std::vector<MapRoad> line;
    // Roads 0 to 4 form the line, so road 3 is N3-N4, the one to avoid. Roads 5 and 6 are the
    // bypass, 7 and 8 the loop.
    for (int32_t i = 0; i < 5; ++i) {
        line.push_back(Road(OriginAt(0, 9000 * i), OriginAt(0, 9000 * (i + 1))));
    }
    line.push_back(Road(OriginAt(0, 27000), OriginAt(3000, 31500)));
    line.push_back(Road(OriginAt(3000, 31500), OriginAt(0, 36000)));
    line.push_back(Road(OriginAt(0, 9000), OriginAt(-3000, 18000)));
    line.push_back(Road(OriginAt(-3000, 18000), OriginAt(0, 27000)));
    Open(SceneOf(line));
    const std::vector<tagPOINT> first = {OriginAt(0, 0),     OriginAt(0, 9000),  OriginAt(0, 18000),
                                         OriginAt(0, 27000), OriginAt(0, 36000), OriginAt(0, 45000)};
    const std::vector<tagPOINT> joined = {OriginAt(0, 9000), OriginAt(0, 18000), OriginAt(0, 27000),
                                          OriginAt(0, 36000), OriginAt(0, 45000)};
    const std::vector<tagPOINT> bypass = {OriginAt(0, 9000),     OriginAt(0, 18000), OriginAt(0, 27000),
                                          OriginAt(3000, 31500), OriginAt(0, 36000), OriginAt(0, 45000)};
    const std::vector<tagPOINT> loop = {OriginAt(0, 18000), OriginAt(0, 9000),  OriginAt(-3000, 18000),
                                        OriginAt(0, 27000), OriginAt(0, 36000), OriginAt(0, 45000)};
    struct Case {
        const char* name;
        uint32_t join;
        int32_t costLimit;
        bool avoidN3N4;
        bool headingN1;
        double toAt;
        const std::vector<tagPOINT>& route;
    };
    // The first three cases differ in the join flag and the cost limit alone, the last two in the
    // join flag alone, so the change of route can be put down to that setting.
    const Case cases[] = {
        {"joins", 1, 1000000, true, false, 0.1, joined},
        {"no join asked", 0, 1000000, true, false, 0.1, bypass},
        {"too dear to join", 1, 10, true, false, 0.1, bypass},
        {"a join lifts the heading ban", 1, 1000000, false, true, 0.9, joined},
        {"the heading ban holds without a join", 0, 1000000, false, true, 0.9, loop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Searched again for each case, since the case before replaced the stored route that a
        // join would take over.
        ASSERT_EQ(Search(0, 0.9, 4, 0.1), 1);
        ASSERT_EQ(RouteNodes(), NodesAt(first));
        uint32_t avoid[] = {layout.roadIds[3]};
        SRtParamIn params{0,
                          c.join,
                          c.costLimit,
                          avoid,
                          c.avoidN3N4 ? 1 : 0,
                          c.headingN1 ? layout.NodeAt(OriginAt(0, 9000)) : SRtParamIn::kNoHeadingNode};
        ASSERT_EQ(Search(1, 0.9, 4, c.toAt, &params), 1);
        EXPECT_EQ(RouteNodes(), NodesAt(c.route));
        ExpectRouteFollowsLinks();
    }
}

// ---------------------------------------------------------------------------------------------
// Progress and cancelling

struct ProgressLog {
    // Every call's value and total, in order. The search thread fills it; a test that searches on
    // another thread reads it after joining that thread.
    std::vector<std::pair<unsigned int, unsigned int>> calls;
    // Called at the given call number (1 = first) on the routing thread, when set.
    unsigned int pauseAt = 0;
    std::function<void()> pause;
};
// Global because the callback receives two numbers and nothing that could point to a test's own
// log. Tests empty it before use.
ProgressLog g_progress;

void LogProgress(unsigned int value, unsigned int total) {
    // Logged before pausing, so the call that pauses is already counted.
    g_progress.calls.emplace_back(value, total);
    if (g_progress.pause && g_progress.calls.size() == g_progress.pauseAt) {
        g_progress.pause();
    }
}

MapScene Grid(int32_t spacing, uint32_t side, uint32_t segments = 1, uint32_t oneWayEvery = 7) {
    fixtures::GridMapParams params;
    params.oneWayEvery = oneWayEvery;
    params.spacing = spacing;
    params.segmentsPerEdge = segments;
    // A square of side crossings has 2 × side × (side - 1) edges: 760 for a side of 20, and twice
    // as many roads when an edge has two segments.
    params.roads = 2 * side * (side - 1) * segments;
    return fixtures::GenerateGridMap(params);
}

TEST_F(RouteSearch, ProgressRunsFromZeroToTheTotal) {
    struct Case {
        int32_t spacing;
        bool zeroTotal;
    };
    // On the small grid the total is 0 and so every reported value must be 0 too; the large one
    // has a real range to run through.
    for (const Case& c : {Case{200, true}, Case{20000, false}}) {
        SCOPED_TRACE(c.spacing);
        TearDown();
        Open(Grid(c.spacing, 20));
        g_progress = {};
        ASSERT_EQ(Search(0, 0.1, roads.size() - 1, 0.9, nullptr, LogProgress), 1);
        ASSERT_FALSE(g_progress.calls.empty());
        const unsigned int total = g_progress.calls.front().second;
        EXPECT_EQ(total == 0, c.zeroTotal);
        unsigned int last = 0;
        for (const auto& [value, callTotal] : g_progress.calls) {
            // Values may repeat but not fall, and must stay within the total. The total itself
            // must be the same in every call, as a caller may scale its display by the first one.
            EXPECT_EQ(callTotal, total);
            EXPECT_LE(value, total);
            EXPECT_GE(value, last);
            last = value;
        }
        EXPECT_GE(last, total / 2);
    }
}

TEST_F(RouteSearch, CancelFromAnotherThreadEndsTheSearchAfterTheNodeItExpands) {
    Open(Grid(200, 30));  // progress is reported after every expanded node
    std::mutex mutex;
    std::condition_variable changed;
    bool paused = false;
    bool cancelled = false;
    g_progress = {};
    g_progress.pauseAt = 10;
    // Stops the search inside its tenth progress call until the test has cancelled. Waiting
    // releases the mutex, so the other thread can get at both flags.
    g_progress.pause = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        paused = true;
        changed.notify_all();
        changed.wait(lock, [&] { return cancelled; });
    };
    int result = 0;
    std::thread search([&] { result = Search(0, 0.1, roads.size() - 1, 0.9, nullptr, LogProgress); });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return paused; });
    }
    // Cancelled while the search is held in the callback and before it is let go. It therefore
    // finds the request as soon as it returns, which is what makes the counts below exact.
    routing.Dijkstra_Cancel();
    {
        std::lock_guard<std::mutex> lock(mutex);
        cancelled = true;
    }
    changed.notify_all();
    search.join();
    EXPECT_EQ(result, -7);
    // No eleventh call: the search stopped without expanding another node after the one it was
    // reporting.
    EXPECT_EQ(g_progress.calls.size(), 10u);
    EXPECT_EQ(routing.GetSearchStats().relaxations, 10u);
    // Also drops the pause function, which refers to local variables of this test and must not
    // outlive them.
    g_progress = {};
    EXPECT_EQ(Search(0, 0.1, roads.size() - 1, 0.9), 1);  // the next search runs again
}

// ---------------------------------------------------------------------------------------------
// The record table

TEST_F(RouteSearch, AFullRecordTableEndsTheSearchWithMinusTwo) {
    // A chain of more nodes than there are records, swapped in for the topology of a small map.
    constexpr uint32_t kChainRoads = CRouteRecords::kCapacity + 1000;
    MapScene chain = SceneOf({});
    // Without shortcuts the search has to walk the chain node by node and needs a record for each.
    chain.shortcuts = false;
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < kChainRoads; ++i) {
        chain.roads.push_back(
            Road(OriginAt(100 * static_cast<int32_t>(i), 0), OriginAt(100 * static_cast<int32_t>(i + 1), 0)));
        ids.push_back(i);
    }
    fixtures::MapLayout chainLayout;
    // Built apart from Open so that its layout can be kept: the fixture's layout describes the
    // small map, whose node ids have nothing to do with the chain's.
    const std::string topology = fixtures::map_build::TopologyFile(chain, ids, chainLayout);
    Open(SceneOf({Road(OriginAt(0, 0), OriginAt(9000, 0)), Road(OriginAt(9000, 0), OriginAt(18000, 0))}), {},
         [&](MapFiles& files) { files["SSC.rtb"] = topology; });
    // Put together by hand, since PointOn would use the small map's roads and nodes. The start is
    // on the chain's first road, the end on its last.
    SRoutingPoint from{OriginAt(50, 0),          OriginAt(50, 0), 0, 0, chainLayout.roadFromNode[0],
                       chainLayout.roadToNode[0]};
    SRoutingPoint to{OriginAt(0, 0),
                     OriginAt(0, 0),
                     0,
                     kChainRoads - 1,
                     chainLayout.roadToNode.back(),
                     chainLayout.roadFromNode.back()};
    EXPECT_EQ(routing.Dijkstra_Global(from, to, nullptr, nullptr, false), -2);
    // The search gave up because the records ran out, not earlier, and it stored no route.
    EXPECT_EQ(routing.GetSearchStats().recordsUsed, CRouteRecords::kCapacity);
    EXPECT_EQ(routing.GetRoutingResult()->count, 0);
}

// ---------------------------------------------------------------------------------------------
// Shortest paths against a plain Dijkstra over the same stored network

// Metres from start to every node over usable links.
std::vector<int64_t> ReferenceDistances(CNodePath& nodes, uint32_t start) {
    // A plain search without levels, turns or shortcuts, for comparison. It uses each link's
    // target as an index, so it needs a map whose links all lead to nodes of the network.
    const int64_t unreached = std::numeric_limits<int64_t>::max();
    std::vector<int64_t> distance(static_cast<size_t>(nodes.GetNodeCount()), unreached);
    using Entry = std::pair<int64_t, uint32_t>;
    // Ordered by greater, which puts the smallest distance on top.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    distance[start] = 0;
    open.push({0, start});
    SNodeFRT node;
    while (!open.empty()) {
        const auto [d, n] = open.top();
        open.pop();
        // A node is pushed again whenever its distance falls, and the older entries stay in the
        // queue. An entry that no longer matches the node's distance is out of date and is
        // skipped.
        if (d != distance[n] || !nodes.GetSNodeInfo_BySNodeID(n, &node)) {
            continue;
        }
        for (unsigned int i = 0; i < node.linkCount; ++i) {
            const SNodeLink& link = node.links[i];
            const uint32_t t = route_link::Target(link);
            if (!route_link::IsRestricted(link) && d + link.length < distance[t]) {
                distance[t] = d + link.length;
                open.push({distance[t], t});
            }
        }
    }
    return distance;
}

class RouteSearchOptimum : public RouteSearch {
protected:
    // The stored route's metres from the node the search started at to the node it ended at,
    // and the optimum between the two.
    std::pair<int64_t, int64_t> RouteAndOptimum() {
        const SRoutingResult* result = routing.GetRoutingResult();
        const std::vector<uint32_t> nodes = RouteNodes();
        // The stored route can begin with the node behind the car, before the node the search
        // started from, and can likewise run on past the end node. Those outer links are not part
        // of what the search minimised.
        const auto first = std::find(nodes.begin(), nodes.end(), result->start.node);
        // Searched from the back to find the last occurrence, as a route may pass a node twice.
        const auto last = std::find(nodes.rbegin(), nodes.rend(), result->end.node);
        EXPECT_TRUE(first != nodes.end() && last != nodes.rend());
        int64_t metres = 0;
        // Starts one past the first node because a record's length belongs to the link leading
        // into it. The upper bound turns the reverse position into an index: with six nodes and
        // the end at index 4, rend - last is 5, less 1 is 4.
        for (auto i = (first - nodes.begin()) + 1; i <= (nodes.rend() - last) - 1; ++i) {
            metres += result->records[i].length;
        }
        return {metres, ReferenceDistances(core.GetNodePath(), result->start.node)[result->end.node]};
    }
};

TEST_F(RouteSearchOptimum, OnAUniformGridTheRouteIsAShortestPath) {
    Open(Grid(2000, 20, 2));  // chains of two-link nodes between the crossings, some one-way streets
    const size_t last = roads.size() - 1;
    const std::pair<size_t, size_t> pairs[] = {{0, last},  {last, 0},  {37, 512},
                                               {300, 301}, {1000, 45}, {760, 20}};
    for (const auto& [from, to] : pairs) {
        SCOPED_TRACE(testing::Message() << from << " -> " << to);
        ASSERT_EQ(Search(from, 0.3, to, 0.3), 1);
        ExpectRouteFollowsLinks();
        const auto [metres, optimum] = RouteAndOptimum();
        // Nineteen edges of 2,000 make the grid about 38,000 units wide, less than the 50,000
        // where the nearest default zone begins, so the level limits should cost nothing here.
        EXPECT_EQ(metres, optimum);
    }
}

TEST_F(RouteSearchOptimum, ReportsWhatTheHierarchyCostsOnALargeGrid) {
    // About 2° across; far from both ends only motorways and main roads are kept.
    Open(Grid(30000, 60, 1, 0));
    // Much lower limits than the defaults of 7, 6 and 3, so that the zones really do leave roads
    // out on this grid.
    int zones[3][2] = {{5, 2}, {20, 2}, {60, 1}};
    SetWeights(RoutingMode(4), zones);
    const size_t last = roads.size() - 1;
    const std::pair<size_t, size_t> pairs[] = {
        {0, last}, {150, last - 150}, {151, last - 151}, {3000, 4100}, {1200, 5000}};
    for (const auto& [from, to] : pairs) {
        SCOPED_TRACE(testing::Message() << from << " -> " << to);
        ASSERT_EQ(Search(from, 0.3, to, 0.3), 1);
        ExpectRouteFollowsLinks();
        const auto [metres, optimum] = RouteAndOptimum();
        // Leaving out roads can lengthen a route but not beat the optimum. How much longer it gets
        // is reported below and not limited.
        EXPECT_GE(metres, optimum);
        // A route of 1,100 m against an optimum of 1,000 m is 10 % dearer. An optimum of 0 counts
        // as 0 % to avoid dividing by it.
        const double dearer = optimum > 0 ? 100.0 * static_cast<double>(metres - optimum) / optimum : 0;
        std::printf("route %zu -> %zu: %lld m, optimum %lld m, %.1f %% dearer, %u nodes expanded\n", from, to,
                    static_cast<long long>(metres), static_cast<long long>(optimum), dearer,
                    routing.GetSearchStats().relaxations);
        // Stored with the test's result, so that the figures can be read from the report as well
        // as from the printed lines.
        RecordProperty("dearer_" + std::to_string(from) + "_" + std::to_string(to), std::to_string(dearer));
    }
}

}  // namespace
