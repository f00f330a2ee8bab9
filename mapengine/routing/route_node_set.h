#pragma once
// One bit per node of the road network: the nodes a route search has settled, or the nodes of a
// previous route it may join. Node ids outside the network are never members. The words that
// got a first member since the last clear are listed, so that clearing costs what the search
// touched, not a pass over the whole network.
#include <cstdint>
#include <memory>

class CRouteNodeSet {
public:
    CRouteNodeSet() = default;
    CRouteNodeSet(const CRouteNodeSet&) = delete;
    CRouteNodeSet& operator=(const CRouteNodeSet&) = delete;

    // Room for nodeCount nodes, all clear (the room already held for as many is kept); false
    // (nothing held) when it cannot be had.
    bool Allocate(uint32_t nodeCount);
    void Free();
    void Clear();

    // Adds a node of the network; ids outside it are ignored. Inline: the search asks once per
    // link it looks at.
    void Insert(uint32_t node) {
        if (node >= m_nodeCount) {
            return;
        }
        uint64_t& word = m_words[node / 64];
        if (word == 0) {
            m_touched[m_touchedCount++] = node / 64;
        }
        word |= uint64_t{1} << (node % 64);
    }
    bool Contains(uint32_t node) const { return node < m_nodeCount && Holds(node); }
    // Contains for a node known to lie in the network: no test, no branch.
    bool Holds(uint32_t node) const { return (m_words[node / 64] >> (node % 64) & 1) != 0; }

private:
    std::unique_ptr<uint64_t[]> m_words;
    std::unique_ptr<uint32_t[]> m_touched;  // the words that are not zero
    uint32_t m_touchedCount = 0;
    uint32_t m_nodeCount = 0;
};
