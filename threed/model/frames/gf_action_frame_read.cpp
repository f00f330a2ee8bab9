// Reading an action frame (chunk 0x6706): the whole of it, its information alone, its heavy parts
// alone, and its material references (chunk 0xA400).
#include <cstring>

#include "foundation/gf_read_write.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/materials/gf_material_container.h"
#include "threed/model/chunks/gf_memory_stream.h"
#include "threed/model/frames/gf_node_collection.h"
#include "threed/model/materials/gf_texture_table_io.h"

namespace {

// Every sub-chunk takes at least its header.
constexpr unsigned int kChunkHeaderBytes = 6;
// A material assignment: mesh id and material id.
constexpr unsigned int kPairBytes = 4;

struct SInformation {
    unsigned short wInfo1;
    unsigned short wInfo2;
    char szName[kGFActionFrameNameBytes];
};

// The information words and the name at the start of an information chunk.
int ReadInformationHead(FILE* s, unsigned int end, SInformation* info) {
    if (!GFHolds(s, end, 4)) {
        return 0;
    }
    info->wInfo1 = CGFReadWrite::ReadWord(s);
    info->wInfo2 = CGFReadWrite::ReadWord(s);
    return CGFReadWrite::ReadString(info->szName, kGFActionFrameNameBytes - 1, s);
}

void SetInformation(_SGFActionFrameData* record, const SInformation& info) {
    record->m_wInfo1 = info.wInfo1;
    record->m_wInfo2 = info.wInfo2;
    std::memcpy(record->m_szName, info.szName, sizeof(record->m_szName));
}

// The node collections behind the information head into a new dense array; a collection that fails
// ends the loop (what was read stays).
int ReadNodeCollections(FILE* s, unsigned int end, _SGFActionFrameData* record) {
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    const int n = CGFReadWrite::ReadWord(s);
    if (!GFHolds(s, end, static_cast<unsigned long long>(n) * kChunkHeaderBytes)) {
        return 0;
    }
    Delete_SGFNodeCollection_PtrArray(record->m_ppNodeCollections, record->m_nNodeCollectionCount);
    record->m_ppNodeCollections = New_SGFNodeCollection_PtrArray(n);
    record->m_nNodeCollectionCount = n;
    for (int i = 0; i < n; ++i) {
        unsigned int collectionEnd = 0;
        record->m_ppNodeCollections[i] = New_SGFNodeCollection();
        if (!GFPeekChunkEnd(s, end, &collectionEnd) ||
            !CGFNodeCollection(record->m_ppNodeCollections[i], 0).ReadFile(s)) {
            return 0;
        }
    }
    return 1;
}

int ReadInformation(FILE* s, unsigned int end, _SGFActionFrameData* record) {
    SInformation info{};
    if (!ReadInformationHead(s, end, &info)) {
        return 0;
    }
    SetInformation(record, info);
    return ReadNodeCollections(s, end, record);
}

int ReadFrame(FILE* s, _SGFActionFrameData* record) {
    Delete_SGFFrame(record->m_pFrame);
    record->m_pFrame = New_SGFFrame();
    return CGFFrame(record->m_pFrame, 0).ReadFile(s);
}

// One material container, put first in the record's list.
int ReadMaterial(FILE* s, unsigned int end, _SGFActionFrameData* record) {
    unsigned int containerEnd = 0;
    _SGFMaterialContainer* container = New_SGFMaterialContainer();
    if (!GFPeekChunkEnd(s, end, &containerEnd) || !CGFMaterialContainer::ReadFile(container, s)) {
        Delete_N_SGFMaterialContainer(container);
        return 0;
    }
    container->m_pNext = record->m_pMaterials;
    record->m_pMaterials = container;
    return 1;
}

int ReadReferences(FILE* s, unsigned int end, CGFActionFrame* frame) {
    _SGFActionFrameData* record = frame->GetObject();
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    const int n = CGFReadWrite::ReadWord(s);
    if (!GFHolds(s, end, static_cast<unsigned long long>(n) * kChunkHeaderBytes)) {
        return 0;
    }
    Delete_SGFMaterialReferenceCollection_Array(record->m_ppMaterialRefs, record->m_nMaterialRefCount);
    record->m_ppMaterialRefs = New_SGFMaterialReferenceCollection_Array(n);
    record->m_nMaterialRefCount = n;
    return n < 1 || frame->ReadMaterialReference(s) ? 1 : 0;
}

// The pairs of one 0xA401 chunk, each put first in the list, which replaces the one held.
int ReadReferenceList(FILE* s, unsigned int end, SGFMaterialReferenceCollection* list) {
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    const unsigned int pairs = CGFReadWrite::ReadWord(s);
    if (!GFHolds(s, end, static_cast<unsigned long long>(pairs) * kPairBytes)) {
        return 0;
    }
    *list = Delete_N_SGFMaterialReferenceContainer(*list);
    for (unsigned int i = 0; i < pairs; ++i) {
        SGFMaterialReferenceContainer* cell = New_SGFMaterialReferenceContainer();
        cell->m_wMeshID = CGFReadWrite::ReadWord(s);
        cell->m_wMaterialID = CGFReadWrite::ReadWord(s);
        cell->m_pNext = *list;
        *list = cell;
    }
    return 1;
}

// Walks the action-frame chunk at the stream; the stream ends at the chunk's end whatever the walk
// found. readChild as for GFReadChildren.
template <typename ReadChild>
int WalkActionFrame(FILE* s, ReadChild readChild) {
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_ACTION_FRAME, s)) {
        return 0;
    }
    CGFChunk::ReadTell(&chunk, s);
    if (!GFReadChildren(&chunk, s, readChild)) {
        CGFChunk::ReadEnd(&chunk, s);
        return 0;
    }
    return 1;
}

// Whether an action-frame chunk starts at the stream; the stream is back at its start either way.
int HoldsActionFrame(FILE* s, unsigned int* length) {
    const long start = CGFReadWrite::Tell(s);
    _SGFChunk chunk{};
    const int found = start >= 0 && CGFChunk::ReadStart(&chunk, GF_CHUNK_ACTION_FRAME, s);
    *length = chunk.m_dwLength;
    return start >= 0 && CGFReadWrite::Seek(s, start, SEEK_SET) == 0 && found ? 1 : 0;
}

// Copies the chunk of length bytes at in into a memory stream and runs read there; in then stands
// at the chunk's end. 0 with in back at the chunk's start when the copy could not be made.
template <typename Read>
int ReadThroughMemoryCopy(FILE* in, unsigned int length, Read read, int* result) {
    const long start = CGFReadWrite::Tell(in);
    bool copied = false;
    GFRoundTripInMemory(
        [&](FILE* memory) {
            copied = CGFReadWrite::ReadFile(memory, in, static_cast<int>(length)) != 0;
            return copied ? 1 : 0;
        },
        [&](FILE* memory) {
            *result = read(memory);
            return 1;
        });
    const long to = copied ? start + static_cast<long>(length) : start;
    return CGFReadWrite::Seek(in, to, SEEK_SET) == 0 && copied ? 1 : 0;
}

}  // namespace

int CGFActionFrame::ReadFile(FILE* s) {
    unsigned int length = 0;
    if (m_pObject == nullptr || !HoldsActionFrame(s, &length)) {
        return 0;
    }
    DeleteContent();
    const auto readAll = [this](FILE* in) {
        int ok = 1;
        const int walked = WalkActionFrame(in, [&](unsigned short id, unsigned int end) {
            switch (id) {
                case GF_CHUNK_FRAME:
                    ok &= ReadFrame(in, m_pObject);
                    return 1;
                case GF_CHUNK_ACTION_FRAME_INFO:
                    ok &= ReadInformation(in, end, m_pObject);
                    return 1;
                case GF_CHUNK_MATERIAL_REFERENCES:
                    ok &= ReadReferences(in, end, this);
                    return 1;
                case GF_CHUNK_ACTION_MATERIALS:
                    ok &= ReadMaterial(in, end, m_pObject);
                    return 1;
                case GF_CHUNK_ACTION_TEXTURE_MAPS:
                    ok &= GFReadTextureTable(in, end, &m_pObject->m_ppTextureMaps,
                                             &m_pObject->m_nTextureMapCount);
                    return 1;
                default:
                    return 1;
            }
        });
        return walked && ok ? 1 : 0;
    };
    int result = 0;
    // The chunk's length is at most 32 bits, the copy counts in int.
    if (g_bVirDiskEnable && length <= 0x7FFFFFFFu && ReadThroughMemoryCopy(s, length, readAll, &result)) {
        return result;
    }
    return readAll(s);
}

int CGFActionFrame::ReadInfo(FILE* s) {
    if (m_pObject == nullptr) {
        return 0;
    }
    int found = 0;
    SInformation info{};
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_ACTION_FRAME, s)) {
        return 0;
    }
    CGFChunk::ReadTell(&chunk, s);
    for (unsigned short id = 1; !found && id != 0;) {
        id = CGFChunk::ReadNext(&chunk, s);
        found = id == GF_CHUNK_ACTION_FRAME_INFO && ReadInformationHead(s, chunk.m_dwCursor, &info);
    }
    CGFChunk::ReadEnd(&chunk, s);
    if (found) {
        SetInformation(m_pObject, info);
    }
    return found;
}

int CGFActionFrame::ReadRestoreData(FILE* s) {
    unsigned int length = 0;
    if (m_pObject == nullptr || !HoldsActionFrame(s, &length)) {
        return 0;
    }
    InvalidateData(0);
    int ok = 1;
    const int walked = WalkActionFrame(s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_FRAME:
                ok &= ReadFrame(s, m_pObject);
                return 1;
            case GF_CHUNK_ACTION_MATERIALS:
                return ReadMaterial(s, end, m_pObject);
            case GF_CHUNK_ACTION_TEXTURE_MAPS:
                ok &= GFReadTextureTable(s, end, &m_pObject->m_ppTextureMaps, &m_pObject->m_nTextureMapCount);
                return 1;
            default:
                return 1;
        }
    });
    return walked && ok ? 1 : 0;
}

int CGFActionFrame::ReadMaterialReference(FILE* s) {
    _SGFActionFrameData* record = m_pObject;
    if (record == nullptr) {
        return 0;
    }
    int index = 0;
    return GFReadChunk(GF_CHUNK_MATERIAL_REFERENCE_A400, s, [&](unsigned short id, unsigned int end) {
        const int at = index++;
        if (at >= record->m_nMaterialRefCount || record->m_ppMaterialRefs == nullptr) {
            return 1;
        }
        SGFMaterialReferenceCollection* list = &record->m_ppMaterialRefs[at];
        switch (id) {
            case GF_CHUNK_MATERIAL_REFERENCE_A401:
                return ReadReferenceList(s, end, list);
            case GF_CHUNK_MATERIAL_REFERENCE_A402:
                *list = Delete_N_SGFMaterialReferenceContainer(*list);
                return 1;
            default:
                return 1;
        }
    });
}
