/*
 * Reads, writes and edits the bone record held in m_pObject; its methods report failure or an
 * empty value when no record is held. The record's index count governs two parallel arrays,
 * indexes and weights, and SetIndices is the one place here that changes the count, replacing both
 * arrays along with it. ReadData sizes the arrays through SetIndices, fills them and then looks
 * for an optional node chunk. WriteData produces the same order, so the two have to be changed
 * together.
 */
#include "threed/model/meshes/gf_bone_data.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "foundation/gf_read_write.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/chunks/gf_holder_replace.h"
#include "threed/model/chunks/gf_mesh_names.h"
#include "threed/model/chunks/gf_model_rw.h"
#include "threed/model/nodes/gf_node_manager.h"

namespace {

// u16 bone id, the matrix, u32 index count.
constexpr unsigned int kFixedBytes = 2 + 16 * 4 + 4;
// A vertex index and its weight.
constexpr unsigned int kIndexBytes = 4 + 4;
constexpr unsigned int kChunkHeaderBytes = 6;

// n entries holding the first min(oldCount, n) of old, the rest 0; null when n is 0 or memory
// runs out.
template <typename Entry>
std::unique_ptr<Entry[]> Resized(const Entry* old, uint32_t oldCount, uint32_t n) {
    // The trailing parentheses zero the entries. A null result stands for both n = 0 and a failed
    // allocation, which is why callers test n as well.
    std::unique_ptr<Entry[]> entries(n > 0 ? new (std::nothrow) Entry[n]() : nullptr);
    if (entries && old != nullptr) {
        std::copy(old, old + std::min(oldCount, n), entries.get());
    }
    return entries;
}

// The node chunk 0x4181 when it comes next before end: its node list goes into the bone's tree.
// Anything else there is left for the reader of the chunk around (1).
int ReadBoneNodes(_SGFBoneData* bone, FILE* s, unsigned int end) {
    // Fewer bytes than a header means that the bone has no node chunk, which is not an error.
    if (!GFHolds(s, end, kChunkHeaderBytes)) {
        return 1;
    }
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_SKIN_BONE_NODES, s)) {
        // ReadStart fails in two ways. With another id, the stream is set back so that the
        // surrounding reader finds that chunk; with the expected id, the chunk itself is bad and
        // the bone fails.
        return chunk.m_wID != GF_CHUNK_SKIN_BONE_NODES && CGFChunk::ReadReset(s) ? 1 : 0;
    }
    // The chunk's end is compared first, so a node chunk reaching past the bone is refused before
    // any node is read.
    return chunk.m_dwEnd <= end && CGFNodeManager::ReadNodes(bone->m_pNodeManager, s) &&
                   CGFChunk::ReadEnd(&chunk, s)
               ? 1
               : 0;
}

}  // namespace

int CGFBoneData::ReadData(FILE* s) {
    return ReadData(s, UINT32_MAX);
}

int CGFBoneData::ReadData(FILE* s, unsigned int end) {
    _SGFBoneData* bone = m_pObject;
    // The name has a variable length and is read first; the check then covers the 2 + 64 + 4 = 70
    // bytes that follow it.
    if (bone == nullptr || !GFReadMeshName(bone->m_szName, s) || !GFHolds(s, end, kFixedBytes)) {
        return 0;
    }
    bone->m_wBoneID = CGFReadWrite::ReadWord(s);
    CGFModelRW::ReadMatrix(bone->m_mOffset, s);
    const uint32_t n = CGFReadWrite::ReadDword(s);
    // The product is formed in 64 bits. In 32 bits a count of 0x20000000 times 8 would wrap to 0
    // and pass the check.
    if (!GFHolds(s, end, static_cast<unsigned long long>(n) * kIndexBytes) || !SetIndices(n)) {
        return 0;
    }
    for (uint32_t i = 0; i < n; ++i) {
        bone->m_pIndices[i] = CGFReadWrite::ReadDword(s);
    }
    for (uint32_t i = 0; i < n; ++i) {
        bone->m_pWeights[i] = CGFReadWrite::ReadFloat(s);
    }
    // The loops above do not test their reads one by one; a failure in any of them is picked up
    // here through the stream's error state.
    return !CGFReadWrite::Error(s) && ReadBoneNodes(bone, s, end) ? 1 : 0;
}

int CGFBoneData::WriteData(FILE* s) {
    const _SGFBoneData* bone = m_pObject;
    // A count without its arrays is refused before the first byte is written.
    if (bone == nullptr ||
        (bone->m_dwIndices > 0 && (bone->m_pIndices == nullptr || bone->m_pWeights == nullptr))) {
        return 0;
    }
    int written = GFWriteMeshName(bone->m_szName, s) && CGFReadWrite::WriteWord(bone->m_wBoneID, s) &&
                  CGFModelRW::WriteMatrix(bone->m_mOffset, s) &&
                  CGFReadWrite::WriteDword(bone->m_dwIndices, s);
    for (uint32_t i = 0; i < bone->m_dwIndices; ++i) {
        written &= CGFReadWrite::WriteDword(bone->m_pIndices[i], s);
    }
    for (uint32_t i = 0; i < bone->m_dwIndices; ++i) {
        written &= CGFReadWrite::WriteFloat(bone->m_pWeights[i], s);
    }
    // The reader treats this chunk as optional, so an empty tree is left out. The node manager
    // itself must exist, even when it holds no nodes.
    return written && (bone->m_pNodeManager->m_pFirst == nullptr ||
                       GFWriteChunk(GF_CHUNK_SKIN_BONE_NODES, s,
                                    [&] { return CGFNodeManager::WriteNodes(bone->m_pNodeManager, s); }))
               ? 1
               : 0;
}

int CGFBoneData::SetName(const char* name) {
    if (m_pObject == nullptr) {
        return 0;
    }
    GFSetMeshName(m_pObject->m_szName, name);
    return 1;
}

int CGFBoneData::SetMatrixOffset(const float (*matrix)[4]) {
    if (m_pObject == nullptr) {
        return 0;
    }
    std::memcpy(m_pObject->m_mOffset, matrix, sizeof(m_pObject->m_mOffset));
    return 1;
}

int CGFBoneData::SetIndices(uint32_t n) {
    _SGFBoneData* bone = m_pObject;
    if (bone == nullptr) {
        return 0;
    }
    // Both arrays are built before either old one is freed, so running out of memory leaves count
    // and arrays matching. Going from 3 to 5 entries keeps 3 and adds 2 zeros.
    std::unique_ptr<uint32_t[]> indices = Resized(bone->m_pIndices, bone->m_dwIndices, n);
    std::unique_ptr<float[]> weights = Resized(bone->m_pWeights, bone->m_dwIndices, n);
    if (n > 0 && (!indices || !weights)) {
        return 0;
    }
    delete[] bone->m_pIndices;
    delete[] bone->m_pWeights;
    bone->m_pIndices = indices.release();
    bone->m_pWeights = weights.release();
    bone->m_dwIndices = n;
    return 1;
}

// Passing no old array to Resized gives zeros only. The count and the weights stay as they are,
// and a count of 0 leaves the index array null.
int CGFBoneData::NewIndexList() {
    if (m_pObject == nullptr) {
        return 0;
    }
    std::unique_ptr<uint32_t[]> indices = Resized<uint32_t>(nullptr, 0, m_pObject->m_dwIndices);
    if (m_pObject->m_dwIndices > 0 && !indices) {
        return 0;
    }
    delete[] m_pObject->m_pIndices;
    m_pObject->m_pIndices = indices.release();
    return 1;
}

int CGFBoneData::NewWeightList() {
    if (m_pObject == nullptr) {
        return 0;
    }
    std::unique_ptr<float[]> weights = Resized<float>(nullptr, 0, m_pObject->m_dwIndices);
    if (m_pObject->m_dwIndices > 0 && !weights) {
        return 0;
    }
    delete[] m_pObject->m_pWeights;
    m_pObject->m_pWeights = weights.release();
    return 1;
}

uint32_t CGFBoneData::GetIndices() const {
    return m_pObject != nullptr ? m_pObject->m_dwIndices : 0;
}

// The array still belongs to the bone. SetIndices, NewIndexList and ReadData can free it, so the
// pointer must be fetched again after them.
uint32_t* CGFBoneData::GetIndexArray() const {
    return m_pObject != nullptr ? m_pObject->m_pIndices : nullptr;
}

float* CGFBoneData::GetWeightArray() const {
    return m_pObject != nullptr ? m_pObject->m_pWeights : nullptr;
}

// A null node leaves the bone with an empty tree. Unlike InsertNode, this keeps the node's type.
// The old tree is deleted first, so node must not still belong to it.
int CGFBoneData::SetNode(_SGFNode* node) {
    if (m_pObject == nullptr) {
        return 0;
    }
    delete m_pObject->m_pNodeManager;
    m_pObject->m_pNodeManager = new _SGFNodeManager;
    if (node != nullptr) {
        CGFNodeManager::InsertNode(m_pObject->m_pNodeManager, node);
    }
    return 1;
}

int CGFBoneData::InsertNode(_SGFNode* node) {
    if (m_pObject == nullptr || node == nullptr) {
        return 0;
    }
    node->m_byType = GF_NODE_BONE;
    CGFNodeManager::InsertNode(m_pObject->m_pNodeManager, node);
    return 1;
}

int CGFBoneData::RemoveTopNode(_SGFNode* node) {
    return m_pObject != nullptr ? CGFNodeManager::RemoveTopNode(m_pObject->m_pNodeManager, node) : 0;
}

_SGFBoneDataContainer* CGFBoneDataContainer::Assign(_SGFBoneData* bone) {
    return GFReplaceHeld<_SGFBoneDataContainer>(this, New_SGFBoneDataContainer(bone));
}
