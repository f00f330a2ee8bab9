#pragma once
// The strongest simple baseline for the route search: a textbook Dijkstra over the road network
// packed into flat arrays, read once from an open map's topology. The links of all nodes lie in
// one array of (target, cost) pairs, node by node, behind one offset per node; the queue is a
// binary heap of 64-bit entries (cost in the high word, node in the low word) with stale entries
// skipped when taken; the costs are those the route search gives a link without penalties
// (length × the factor of its level, truncated in single precision). Restricted links and links
// the search would refuse (level without factor, target outside the network) are left out.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "mapengine/database/node_path.h"
#include "mapengine/routing/route_link.h"

namespace bench {

class PackedDijkstra {
public:
    static constexpr int64_t kNoPath = -1;

    PackedDijkstra(CNodePath& nodes, const float* factors) {
        const uint32_t count = static_cast<uint32_t>(std::max(0, nodes.GetNodeCount()));
        m_first.reserve(count + 1);
        SNodeFRT node;
        for (uint32_t id = 0; id < count; ++id) {
            m_first.push_back(static_cast<uint32_t>(m_links.size()));
            if (nodes.GetSNodeInfo_BySNodeID(id, &node) != 1) {
                continue;
            }
            for (unsigned int i = 0; i < node.linkCount; ++i) {
                const SNodeLink& link = node.links[i];
                if (route_link::IsRestricted(link) || !route_link::IsWellFormed(link, count)) {
                    continue;
                }
                const float cost = static_cast<float>(link.length) * factors[route_link::Level(link)];
                m_links.push_back({route_link::Target(link), static_cast<uint32_t>(cost)});
            }
        }
        m_first.push_back(static_cast<uint32_t>(m_links.size()));
        m_cost.assign(count, kUnreached);
    }

    uint32_t NodeCount() const { return static_cast<uint32_t>(m_cost.size()); }
    // Nodes settled by the last search.
    uint32_t Settled() const { return m_settled; }

    // The cheapest cost from node from to node to; kNoPath when to cannot be reached.
    int64_t Search(uint32_t from, uint32_t to) {
        std::fill(m_cost.begin(), m_cost.end(), kUnreached);
        m_heap.clear();
        m_settled = 0;
        if (from >= NodeCount() || to >= NodeCount()) {
            return kNoPath;
        }
        m_cost[from] = 0;
        m_heap.push_back(uint64_t{from});
        while (!m_heap.empty()) {
            std::pop_heap(m_heap.begin(), m_heap.end(), std::greater<uint64_t>());
            const uint64_t top = m_heap.back();
            m_heap.pop_back();
            const uint32_t node = static_cast<uint32_t>(top);
            const uint32_t cost = static_cast<uint32_t>(top >> 32);
            if (cost != m_cost[node]) {
                continue;  // a stale entry: the node was reached more cheaply since
            }
            ++m_settled;
            if (node == to) {
                return cost;
            }
            for (uint32_t i = m_first[node]; i < m_first[node + 1]; ++i) {
                const Link& link = m_links[i];
                const uint32_t reached = cost + link.cost;
                if (reached < m_cost[link.target]) {
                    m_cost[link.target] = reached;
                    m_heap.push_back(uint64_t{reached} << 32 | link.target);
                    std::push_heap(m_heap.begin(), m_heap.end(), std::greater<uint64_t>());
                }
            }
        }
        return kNoPath;
    }

private:
    static constexpr uint32_t kUnreached = std::numeric_limits<uint32_t>::max();

    struct Link {
        uint32_t target;
        uint32_t cost;
    };

    std::vector<uint32_t> m_first;  // per node, its first link; one more entry closes the last node
    std::vector<Link> m_links;
    std::vector<uint32_t> m_cost;
    std::vector<uint64_t> m_heap;
    uint32_t m_settled = 0;
};

}  // namespace bench
