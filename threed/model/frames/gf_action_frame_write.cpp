// Writing an action frame (chunk 0x6706) and its material references (chunk 0xA400).
#include "foundation/gf_read_write.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/materials/gf_material_container.h"
#include "threed/model/frames/gf_node_collection.h"
#include "threed/model/materials/gf_texture_table_io.h"

namespace {

// Counts are stored in 16 bits; a record holding more cannot be written.
bool FitsWord(int n) {
    // The range is tested before the casts to unsigned short that follow the calls; without it
    // 65536 would be stored as 0.
    return n >= 0 && n <= 0xFFFF;
}

// Null slots are left out here and skipped again by the loop in WriteInformation, so the stored
// count equals the number of collection chunks behind it: slots {A, null, B} store 2. A null array
// counts as 0.
int CountNonNull(_SGFNodeCollection* const* collections, int n) {
    int count = 0;
    for (int i = 0; collections != nullptr && i < n; ++i) {
        count += collections[i] != nullptr ? 1 : 0;
    }
    return count;
}

int WriteInformation(const _SGFActionFrameData& record, FILE* s) {
    const int count = CountNonNull(record.m_ppNodeCollections, record.m_nNodeCollectionCount);
    if (!FitsWord(count) || !CGFReadWrite::WriteWord(record.m_wInfo1, s) ||
        !CGFReadWrite::WriteWord(record.m_wInfo2, s) || !CGFReadWrite::WriteString(record.m_szName, s) ||
        !CGFReadWrite::WriteWord(static_cast<unsigned short>(count), s)) {
        return 0;
    }
    // Runs over the slots rather than up to count, because nulls may lie between collections;
    // stopping at 2 in {A, null, B} would lose B.
    for (int i = 0; i < record.m_nNodeCollectionCount; ++i) {
        // Owner flag 0 makes the temporary handle borrow the record, which stays with the action
        // frame.
        if (record.m_ppNodeCollections[i] != nullptr &&
            !CGFNodeCollection(record.m_ppNodeCollections[i], 0).WriteFile(s)) {
            return 0;
        }
    }
    return 1;
}

int WriteReferenceList(SGFMaterialReferenceCollection list, FILE* s) {
    // A null list still writes a chunk with an empty payload, so each list keeps its position: the
    // i-th chunk inside 0xA400 belongs to m_ppMaterialRefs[i].
    if (list == nullptr) {
        return GFWriteFixedChunkHeader(GF_CHUNK_MATERIAL_REFERENCE_A402, 0, s);
    }
    return GFWriteChunk(GF_CHUNK_MATERIAL_REFERENCE_A401, s, [&] {
        unsigned short pairs = 0;
        for (const SGFMaterialReferenceContainer* cell = list; cell != nullptr; cell = cell->m_pNext) {
            ++pairs;
        }
        int ok = CGFReadWrite::WriteWord(pairs, s);
        // Testing ok in the loop condition stops at the first failed write, and that failure
        // becomes the result of the chunk.
        for (const SGFMaterialReferenceContainer* cell = list; ok && cell != nullptr; cell = cell->m_pNext) {
            ok = CGFReadWrite::WriteWord(cell->m_wMeshID, s) &&
                 CGFReadWrite::WriteWord(cell->m_wMaterialID, s);
        }
        return ok;
    });
}

int WriteMaterials(const _SGFMaterialContainer* materials, FILE* s) {
    // An empty list writes nothing and succeeds. Only m_pNext is followed here, with one chunk for
    // each container on that chain.
    for (const _SGFMaterialContainer* container = materials; container != nullptr;
         container = container->m_pNext) {
        if (!GFWriteChunk(GF_CHUNK_ACTION_MATERIALS, s,
                          [&] { return CGFMaterialContainer::WriteFile(container, s); })) {
            return 0;
        }
    }
    return 1;
}

}  // namespace

int CGFActionFrame::WriteMaterialReference(FILE* s) {
    const _SGFActionFrameData* record = m_pObject;
    if (record == nullptr) {
        return 0;
    }
    return GFWriteChunk(GF_CHUNK_MATERIAL_REFERENCE_A400, s, [&] {
        // Precondition: m_ppMaterialRefs is not null when m_nMaterialRefCount is above 0.
        // WriteFile tests both before it calls here.
        for (int i = 0; i < record->m_nMaterialRefCount; ++i) {
            if (!WriteReferenceList(record->m_ppMaterialRefs[i], s)) {
                return 0;
            }
        }
        return CGFChunk::WriteNull(s);
    });
}

int CGFActionFrame::WriteFile(FILE* s) {
    const _SGFActionFrameData* record = m_pObject;
    if (record == nullptr) {
        return 0;
    }
    return GFWriteChunk(GF_CHUNK_ACTION_FRAME, s, [&] {
        // Each part is optional and is left out when its data is absent; the first one that fails
        // ends the writing with 0.
        if (record->m_pFrame != nullptr &&
            !GFWriteChunk(GF_CHUNK_FRAME, s, [&] { return CGFFrame(record->m_pFrame, 0).WriteFile(s); })) {
            return 0;
        }
        // The collection array decides about the whole information chunk: when it is null, the two
        // information words and the name are not written either.
        if (record->m_ppNodeCollections != nullptr &&
            !GFWriteChunk(GF_CHUNK_ACTION_FRAME_INFO, s, [&] { return WriteInformation(*record, s); })) {
            return 0;
        }
        // The payload is the u16 number of lists followed by the nested 0xA400 chunk.
        if (record->m_nMaterialRefCount >= 1 && record->m_ppMaterialRefs != nullptr &&
            !GFWriteChunk(GF_CHUNK_MATERIAL_REFERENCES, s, [&] {
                return FitsWord(record->m_nMaterialRefCount) &&
                       CGFReadWrite::WriteWord(static_cast<unsigned short>(record->m_nMaterialRefCount), s) &&
                       WriteMaterialReference(s);
            })) {
            return 0;
        }
        if (!WriteMaterials(record->m_pMaterials, s)) {
            return 0;
        }
        // The table goes out after the materials, whose textures may be mere positions in it once
        // OptimizeTexture has run.
        if (record->m_nTextureMapCount >= 1 && record->m_ppTextureMaps != nullptr &&
            !GFWriteChunk(GF_CHUNK_ACTION_TEXTURE_MAPS, s, [&] {
                return GFWriteTextureTable(record->m_ppTextureMaps, record->m_nTextureMapCount, s);
            })) {
            return 0;
        }
        return CGFChunk::WriteNull(s);
    });
}
