#pragma once
// The road topology of a map (SSC.rtb): nodes with their links to neighbouring nodes, and the end
// nodes of every road. Node ids below N1 find their record through the node table; the others are
// packed two-link records of 28 bytes, one after the other from the packed area.
#include <cstdint>

#include "foundation/mm_file.h"

class CMapFilename;
struct SGisObject;

// A node id, road id or target that names nothing.
constexpr uint32_t kNoTopologyId = 0xFFFFFFFF;

// One link of a node as read into memory (16 bytes). A link stored in the short form (its first
// 10 bytes) reads with shortcutLow 0xFFFF and shortcut 0xFFFFFFFF: no shortcut.
struct SNodeLink {
    uint32_t road;         // bit 31: no usable connection; 24-30 province; 0-23 road id (0xFFFFFF none)
    uint32_t target;       // 24-31 road level; 0-23 node at the other end (0xFFFFFF none)
    uint16_t length;       // of the link
    uint16_t shortcutLow;  // low 16 bits of the shortcut length
    uint32_t shortcut;     // 24-31 high 8 bits of the shortcut length; 0-23 its end node (0xFFFFFF none)
};

// Where a node's record lies and how many links it has.
struct SDataOffset {
    uint32_t offset;
    uint8_t links;
};

// One node read from the topology. The record owns its link array (new[]), which holds
// linkCount links; a reused record keeps its array and enlarges it only for a node with more links.
struct SNodeFRT {
    uint32_t id = 0;
    uint32_t xWord = 0;  // bits 0-27 x; bit 28 the node flag
    uint32_t yWord = 0;  // bits 0-27 y; bits 28-31 the number of full links as stored
    SNodeLink* links = nullptr;
    uint8_t linkCount = 0;

    SNodeFRT() = default;
    ~SNodeFRT() { delete[] links; }
    SNodeFRT(const SNodeFRT&) = delete;
    SNodeFRT& operator=(const SNodeFRT&) = delete;
};

class CNodePath {
public:
    CNodePath() = default;
    CNodePath(const CNodePath&) = delete;
    CNodePath& operator=(const CNodePath&) = delete;

    // Opens SSC.rtb of the map folder and reads its header; 0 (file closed) when it cannot be read,
    // its node count is not above 0 or any of its other four words is 0.
    int Open(CMapFilename& names);
    void Close();

    // The address of a node's record; 0 when its table entry cannot be read or it lies beyond
    // the 32-bit offsets.
    int PhyID(uint32_t node, SDataOffset& address);
    // Reads a node with all its links, in stored order, into out, and the node flag into flag
    // when given. 0 (out untouched) when the node is not below the node count or its record is
    // not whole or contradicts its address (more full links than links).
    int GetSNodeInfo_BySNodeID(uint32_t node, SNodeFRT* out, bool* flag = nullptr);
    // The end nodes of a road (kNoTopologyId for none); 0 (both none) when its entry cannot be read.
    int GetSNodeID_BySPathID(uint32_t road, uint32_t* from, uint32_t* to);
    // Both end nodes of the road with the object's id; 1 when both were read.
    int GetSNodeInfo_BySPathID_SGisObject(const SGisObject* road, SNodeFRT* from, SNodeFRT* to);
    // 1 when node a has a usable link to node b, else 0 (also when a cannot be read).
    int IsConnection(uint32_t a, uint32_t b);

    int32_t GetNodeCount() const { return m_nodeCount; }

private:
    CMMFile m_file;
    uint32_t m_tableNodes = 0;  // N1
    uint32_t m_packedOffset = 0;
    uint32_t m_tableOffset = 0;
    uint32_t m_roadOffset = 0;
    int32_t m_nodeCount = 0;
};
