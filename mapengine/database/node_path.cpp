#include "mapengine/database/node_path.h"

#include "foundation/text_convert.h"
#include "mapengine/database/element_headers.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/map_filename.h"

namespace {

constexpr uint32_t kHeaderBytes = 20;
constexpr uint32_t kTableEntryBytes = 4;
constexpr uint32_t kPackedNodeBytes = 28;
constexpr uint32_t kPackedNodeLinks = 2;
constexpr uint32_t kRoadEntryBytes = 6;
constexpr uint32_t kNodeHeadBytes = 8;
constexpr uint32_t kShortLinkBytes = 10;
constexpr uint32_t kFullLinkBytes = 16;
constexpr uint32_t kMaxLinks = 15;  // the 4-bit link count of a node address
constexpr uint32_t kOffsetMask = 0x07FFFFFF;
constexpr uint32_t kId24 = 0xFFFFFF;
constexpr uint32_t kNodeFlag = 1u << 28;
constexpr uint32_t kNotUsable = 1u << 31;
constexpr uint64_t kMaxOffset = 0xFFFFFFFF;

uint32_t Id24OrNone(uint32_t id) {
    return id == kId24 ? kNoTopologyId : id;
}

SNodeLink DecodeLink(const unsigned char* p, bool full) {
    SNodeLink link{LoadLeU32(p), LoadLeU32(p + 4), LoadLeU16(p + 8), 0xFFFF, 0xFFFFFFFF};
    if (full) {
        link.shortcutLow = LoadLeU16(p + 10);
        link.shortcut = LoadLeU32(p + 12);
    }
    return link;
}

// Gives the record room for links links.
void ReserveLinks(SNodeFRT* node, uint32_t links) {
    if (links > 0 && (!node->links || node->linkCount < links)) {
        delete[] node->links;
        node->links = new SNodeLink[links];
    }
}

}  // namespace

int CNodePath::Open(CMapFilename& names) {
    Close();
    unsigned char header[kHeaderBytes];
    if (!m_file.Open(names.getFilename(Ext_Text("SSC.rtb"))) ||
        m_file.ReadFrom(0, header, kHeaderBytes) != kHeaderBytes) {
        Close();
        return 0;
    }
    m_nodeCount = LoadLeI32(header);
    m_tableNodes = LoadLeU32(header + 4);
    m_packedOffset = LoadLeU32(header + 8);
    m_tableOffset = LoadLeU32(header + 12);
    m_roadOffset = LoadLeU32(header + 16);
    if (m_nodeCount <= 0 || m_tableNodes == 0 || m_packedOffset == 0 || m_tableOffset == 0 ||
        m_roadOffset == 0) {
        Close();
        return 0;
    }
    return 1;
}

void CNodePath::Close() {
    m_file.Close();
    m_tableNodes = m_packedOffset = m_tableOffset = m_roadOffset = 0;
    m_nodeCount = 0;
}

int CNodePath::PhyID(uint32_t node, SDataOffset& address) {
    if (node >= m_tableNodes) {
        const uint64_t offset = m_packedOffset + uint64_t{node - m_tableNodes} * kPackedNodeBytes;
        if (offset > kMaxOffset) {
            return 0;
        }
        address = {static_cast<uint32_t>(offset), kPackedNodeLinks};
        return 1;
    }
    const uint64_t entry = m_tableOffset + uint64_t{node} * kTableEntryBytes;
    unsigned char bytes[kTableEntryBytes];
    if (entry > kMaxOffset ||
        m_file.ReadFrom(static_cast<uint32_t>(entry), bytes, kTableEntryBytes) != kTableEntryBytes) {
        return 0;
    }
    const uint32_t word = LoadLeU32(bytes);
    address = {word & kOffsetMask, static_cast<uint8_t>(word >> 28)};
    return 1;
}

// The record is read into a buffer of this call, so several threads may read nodes at once.
int CNodePath::GetSNodeInfo_BySNodeID(uint32_t node, SNodeFRT* out, bool* flag) {
    SDataOffset address{};
    if (m_nodeCount <= 0 || node >= static_cast<uint32_t>(m_nodeCount) || !PhyID(node, address)) {
        return 0;
    }
    const uint32_t links = address.links;
    unsigned char record[kNodeHeadBytes + kMaxLinks * kFullLinkBytes];
    const uint32_t got = m_file.ReadFrom(address.offset, record, kNodeHeadBytes + links * kFullLinkBytes);
    if (got < kNodeHeadBytes) {
        return 0;
    }
    const uint32_t xWord = LoadLeU32(record);
    const uint32_t yWord = LoadLeU32(record + 4);
    const uint32_t full = yWord >> 28;
    const uint32_t shorts = links - full;
    if (full > links || got < kNodeHeadBytes + shorts * kShortLinkBytes + full * kFullLinkBytes) {
        return 0;
    }
    ReserveLinks(out, links);
    const unsigned char* p = record + kNodeHeadBytes;
    for (uint32_t i = 0; i < links; ++i) {
        const bool isFull = i >= shorts;
        out->links[i] = DecodeLink(p, isFull);
        p += isFull ? kFullLinkBytes : kShortLinkBytes;
    }
    out->id = node;
    out->xWord = xWord;
    out->yWord = yWord;
    out->linkCount = static_cast<uint8_t>(links);
    if (flag) {
        *flag = (xWord & kNodeFlag) != 0;
    }
    return 1;
}

int CNodePath::GetSNodeID_BySPathID(uint32_t road, uint32_t* from, uint32_t* to) {
    *from = *to = kNoTopologyId;
    const uint64_t entry = m_roadOffset + uint64_t{road} * kRoadEntryBytes;
    unsigned char bytes[kRoadEntryBytes];
    if (entry > kMaxOffset ||
        m_file.ReadFrom(static_cast<uint32_t>(entry), bytes, kRoadEntryBytes) != kRoadEntryBytes) {
        return 0;
    }
    const uint32_t word = LoadLeU32(bytes);
    *from = Id24OrNone(word & kId24);
    *to = Id24OrNone((word >> 24) << 16 | LoadLeU16(bytes + 4));
    return 1;
}

int CNodePath::GetSNodeInfo_BySPathID_SGisObject(const SGisObject* road, SNodeFRT* from, SNodeFRT* to) {
    uint32_t fromId = 0;
    uint32_t toId = 0;
    return road && GetSNodeID_BySPathID(road->uid, &fromId, &toId) && GetSNodeInfo_BySNodeID(fromId, from) &&
           GetSNodeInfo_BySNodeID(toId, to);
}

int CNodePath::IsConnection(uint32_t a, uint32_t b) {
    SNodeFRT node;
    if (!GetSNodeInfo_BySNodeID(a, &node)) {
        return 0;
    }
    for (uint32_t i = 0; i < node.linkCount; ++i) {
        if ((node.links[i].target & kId24) == b && (node.links[i].road & kNotUsable) == 0) {
            return 1;
        }
    }
    return 0;
}
