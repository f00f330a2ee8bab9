#pragma once
// One bit per node of the road network: the nodes a route search has settled, or the nodes of a
// previous route it may join. Node ids outside the network are never members.
#include <cstdint>
#include <memory>

class CRouteNodeSet {
public:
    CRouteNodeSet() = default;
    CRouteNodeSet(const CRouteNodeSet&) = delete;
    CRouteNodeSet& operator=(const CRouteNodeSet&) = delete;

    // Room for nodeCount nodes, all clear; false (nothing held) when it cannot be had.
    bool Allocate(uint32_t nodeCount);
    void Free();
    void Clear();

    // Adds a node of the network; ids outside it are ignored.
    void Insert(uint32_t node);
    bool Contains(uint32_t node) const;

private:
    std::unique_ptr<uint8_t[]> m_bits;
    uint32_t m_nodeCount = 0;
};
