#pragma once
// The sparsity found around each end node, kept from one route search to the next: the probe
// around the end is a plain search over the links and their cost factors, so for the same end
// node, the same factors and the same network it finds the same value. Route control plans every
// reroute, alternative and via leg towards the same end, so most probes are answered here. The
// values are forgotten when the factors change or the network is closed.
#include <cstdint>
#include <cstring>
#include <vector>

#include "mapengine/routing/route_link.h"

class CRouteSparsityMemo {
public:
    // Prepares for a network of nodeCount nodes searched with factors (one per road level),
    // forgetting every value when either differs from the last call. False when the memory cannot
    // be had (nothing is then remembered). Inline: a search asks this every time, and the factors
    // are compared bit for bit (the same bits give the same probe).
    bool Prepare(uint32_t nodeCount, const float* factors) {
        return (m_values.size() == nodeCount && std::memcmp(factors, m_factors, sizeof m_factors) == 0) ||
               Refill(nodeCount, factors);
    }
    void Clear();

    // The value found around node; null when none is known.
    const uint64_t* Find(uint32_t node) const {
        return node < m_values.size() && m_values[node] != kUnknown ? &m_values[node] : nullptr;
    }
    void Store(uint32_t node, uint64_t sparsity) {
        if (node < m_values.size()) {
            m_values[node] = sparsity;
        }
    }

private:
    static constexpr uint64_t kUnknown = ~uint64_t{0};

    // Takes the network and the factors with no value known.
    bool Refill(uint32_t nodeCount, const float* factors);

    std::vector<uint64_t> m_values;  // per node, kUnknown for none
    float m_factors[route_link::kLevels] = {};
};
