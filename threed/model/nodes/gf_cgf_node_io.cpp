// One node as a node chunk: reading, writing, and cloning through an in-memory copy.
#include <cstring>
#include <memory>

#include "foundation/gf_read_write.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/chunks/gf_memory_stream.h"
#include "threed/model/nodes/gf_node_data_kinds.h"

namespace {

// Type, m_byExtra, m_wValueB, m_wMeshID, m_wValueA and m_nID, 16 bits each.
constexpr unsigned int kHeaderBytes = 12;
// m_wExtra1, m_wExtra2 and m_wParentID after the name.
constexpr unsigned int kNameValueBytes = 6;

using NodeData = std::unique_ptr<CGFNodeDataBase>;

// A borrowing node-data object over data when it is a record of the kind; null otherwise.
template <typename Record>
NodeData Borrow(_SGFNodeBase* data) {
    // The cast gives null both for a null data pointer and for a record of another kind. Owner 0
    // leaves the record with its node when the temporary wrapper is destroyed.
    Record* record = dynamic_cast<Record*>(data);
    return record != nullptr ? NodeData(new CGFNodeDataOf<Record>(record, 0)) : nullptr;
}

// The borrowing object a node chunk of the id reads or writes its node data with; null for the
// ids whose nodes carry no node data, or when the node's record is not of the id's kind.
NodeData BorrowForChunk(unsigned short id, _SGFNodeBase* data) {
    // Both light ids lead to the same record kind, so a light node can be read from either, while
    // GFNodeChunkId picks GF_CHUNK_NODE_LIGHT for writing.
    switch (id) {
        case GF_CHUNK_NODE_AMBIENT:
            return Borrow<_SGFAmbientData>(data);
        case GF_CHUNK_NODE_OBJECT:
            return Borrow<_SGFObjectData>(data);
        case GF_CHUNK_NODE_CAMERA:
            return Borrow<_SGFCameraData>(data);
        case GF_CHUNK_NODE_LIGHT:
        case GF_CHUNK_NODE_LIGHT_B00C:
            return Borrow<_SGFLightData>(data);
        default:
            return nullptr;
    }
}

// For these three ids a node-data child is accepted without being read, so it needs no matching
// record.
bool CarriesNodeData(unsigned short id) {
    return id != GF_CHUNK_NODE_NO_DATA_B004 && id != GF_CHUNK_NODE_NO_DATA_B006 &&
           id != GF_CHUNK_NODE_NO_DATA_B007;
}

// The range test needs the ids from GF_CHUNK_NODE_AMBIENT to GF_CHUNK_NODE_NO_DATA_B007 to stay
// contiguous; the second light id is tested on its own.
bool IsNodeChunk(unsigned short id) {
    return (id >= GF_CHUNK_NODE_AMBIENT && id <= GF_CHUNK_NODE_NO_DATA_B007) ||
           id == GF_CHUNK_NODE_LIGHT_B00C;
}

// The bound keeps the scan inside the 65-byte field even if its terminator was overwritten; the
// result is at most 64.
size_t NameLength(const _SGFNode* node) {
    return strnlen(node->m_szName, kGFNodeNameChars);
}

// The field order here is the stored order, not that of the struct, and must match ReadHeader. Six
// values of two bytes make up kHeaderBytes. An unset m_nID of 0xFFFF is written as -1 and becomes
// 0xFFFF again when read.
int WriteHeader(const _SGFNode* node, FILE* s) {
    return GFWriteFixedChunkHeader(GF_CHUNK_NODE_HEADER, kHeaderBytes, s) &&
           CGFReadWrite::WriteWord(node->m_byType, s) && CGFReadWrite::WriteWord(node->m_byExtra, s) &&
           CGFReadWrite::WriteWord(node->m_wValueB, s) && CGFReadWrite::WriteWord(node->m_wMeshID, s) &&
           CGFReadWrite::WriteWord(node->m_wValueA, s) &&
           CGFReadWrite::WriteShort(static_cast<short>(node->m_nID), s);
}

int WriteName(const _SGFNode* node, FILE* s) {
    const size_t length = NameLength(node);
    // The size goes out before the contents, so it must equal the bytes written below. A
    // three-letter name gives 3 + 1 + 6 = 10, an empty one 7.
    const unsigned int payload = static_cast<unsigned int>(length) + 1 + kNameValueBytes;
    const char zero = '\0';
    return GFWriteFixedChunkHeader(GF_CHUNK_NODE_NAME, payload, s) &&
           (length == 0 || CGFReadWrite::WriteData(node->m_szName, static_cast<unsigned int>(length), s)) &&
           CGFReadWrite::WriteData(&zero, 1, s) && CGFReadWrite::WriteWord(node->m_wExtra1, s) &&
           CGFReadWrite::WriteWord(node->m_wExtra2, s) && CGFReadWrite::WriteWord(node->m_wParentID, s);
}

int ReadHeader(_SGFNode* node, FILE* s, unsigned int end) {
    // Checking all twelve bytes first means a short chunk changes no field of the node.
    if (!GFHolds(s, end, kHeaderBytes)) {
        return 0;
    }
    // Only the low byte of the stored word is kept: 0x0102 would become type 2.
    node->m_byType = static_cast<uint8_t>(CGFReadWrite::ReadWord(s));
    node->m_byExtra = static_cast<uint8_t>(CGFReadWrite::ReadWord(s));
    node->m_wValueB = CGFReadWrite::ReadWord(s);
    node->m_wMeshID = CGFReadWrite::ReadWord(s);
    node->m_wValueA = CGFReadWrite::ReadWord(s);
    node->m_nID = static_cast<uint16_t>(CGFReadWrite::ReadShort(s));
    return 1;
}

int ReadName(_SGFNode* node, FILE* s, unsigned int end) {
    char name[kGFNodeNameChars + 1];
    // The name goes into a local buffer first, so a failure leaves the node's old name in place.
    // The space for the three values can only be checked afterwards, since their position depends
    // on the length of the name.
    if (!CGFReadWrite::ReadString(name, kGFNodeNameChars, s) || !GFHolds(s, end, kNameValueBytes)) {
        return 0;
    }
    std::memcpy(node->m_szName, name, std::strlen(name) + 1);
    node->m_wExtra1 = CGFReadWrite::ReadWord(s);
    node->m_wExtra2 = CGFReadWrite::ReadWord(s);
    node->m_wParentID = CGFReadWrite::ReadWord(s);
    return 1;
}

// The node-data child: read by the node's record, which must be of the chunk's kind.
int ReadData(unsigned short chunkId, _SGFNode* node, FILE* s) {
    if (!CarriesNodeData(chunkId)) {
        return 1;
    }
    // The chunk id picks the record kind, not m_byType, which an earlier header child may already
    // have replaced. A missing record or one of another kind fails before the stream is touched.
    const NodeData data = BorrowForChunk(chunkId, node->m_pData);
    return data != nullptr && CGFChunk::ReadReset(s) && data->ReadData(s) ? 1 : 0;
}

}  // namespace

int CGFNode::Read(_SGFNode* node, FILE* s) {
    _SGFChunk chunk{};
    // A null node is refused before anything is read, but a chunk with a foreign id is refused
    // only after its start has been consumed.
    if (node == nullptr || !CGFChunk::ReadStart(&chunk, 0, s) || !IsNodeChunk(chunk.m_wID)) {
        return 0;
    }
    CGFChunk::ReadTell(&chunk, s);
    return GFReadChildren(&chunk, s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_NODE_HEADER:
                return ReadHeader(node, s, end);
            case GF_CHUNK_NODE_NAME:
                return ReadName(node, s, end);
            case GF_CHUNK_NODE_DATA:
                return ReadData(chunk.m_wID, node, s);
            // An unknown child counts as success, so it does not fail the node.
            default:
                return 1;
        }
    });
}

int CGFNode::Write(_SGFNode* node, FILE* s) {
    // Null shares the exit of the types that have no chunk id, before any byte goes out.
    const unsigned short id = node != nullptr ? GFNodeChunkId(node->m_byType) : 0;
    if (id == 0) {
        return 0;
    }
    return GFWriteChunk(id, s, [&] {
        if (!WriteHeader(node, s) || !WriteName(node, s)) {
            return 0;
        }
        // A node without data is still valid and gets only its header and name. A record of the
        // wrong kind fails the write, but by then those two have been written.
        if (node->m_pData != nullptr) {
            const NodeData data = BorrowForChunk(id, node->m_pData);
            if (data == nullptr || !data->WriteData(s)) {
                return 0;
            }
        }
        return CGFChunk::WriteNull(s);
    });
}

_SGFNode* CGFNode::Clone(_SGFNode* node) {
    // The factory supplies a record of the right kind, which Read needs in order to load the node
    // data.
    _SGFNode* copy = node != nullptr ? NewOfType(node->m_byType) : nullptr;
    if (copy == nullptr) {
        return nullptr;
    }
    // Only what the chunk stores reaches the copy, so parent, sibling and child links stay null. A
    // source without node data yields a copy that still has the factory's default record.
    if (!GFRoundTripInMemory([node](FILE* s) { return Write(node, s); },
                             [copy](FILE* s) { return Read(copy, s); })) {
        delete copy;
        return nullptr;
    }
    return copy;
}
