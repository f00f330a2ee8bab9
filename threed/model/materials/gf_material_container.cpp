// Material containers (chunk 0xaaaa): the main material (0xabbb, after its reference index) and
// the sub-materials (0xaccc).
#include "threed/model/materials/gf_material_container.h"

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/chunks/gf_stdio_file.h"

namespace {

// The payload is a two-byte reference index followed directly by a nested material chunk. The
// index is stored before the material is read, so it has already changed when a bad material makes
// this return 0.
int ReadMainMaterial(_SGFMaterialContainer* container, FILE* s, unsigned int end) {
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    container->m_wRefIndex = CGFReadWrite::ReadWord(s);
    // The nested chunk must pass the peek against this chunk's end before it is read; materialEnd
    // itself is not used afterwards. No ReadReset is needed here, because the nested header has
    // not been consumed yet.
    unsigned int materialEnd = 0;
    return GFPeekChunkEnd(s, end, &materialEnd) && CGFMaterial::ReadFile(container->m_pMaterial, s) ? 1 : 0;
}

}  // namespace

int CGFMaterialContainer::LoadFromFile(const char* path) {
    GFFile file(m_pContainer != nullptr ? CGFReadWrite::OpenFile(path, "rb") : nullptr);
    return file && ReadFile(m_pContainer, file.get()) ? 1 : 0;
}

int CGFMaterialContainer::SaveToFile(const char* path) {
    // Opening with "wb" empties an existing file, so the container is tested first and a missing
    // one leaves the path untouched.
    GFFile file(m_pContainer != nullptr ? CGFReadWrite::OpenFile(path, "wb") : nullptr);
    return file && WriteFile(m_pContainer, file.get()) ? 1 : 0;
}

int CGFMaterialContainer::ReadFile(_SGFMaterialContainer* container, FILE* s) {
    return GFReadChunk(GF_CHUNK_MATERIAL_CONTAINER, s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_MAIN_MATERIAL:
                return ReadMainMaterial(container, s, end);
            case GF_CHUNK_SUB_MATERIALS:
                // ReadSub starts at the chunk's own header, which the walk has already passed, so
                // the stream goes back to it first.
                return CGFChunk::ReadReset(s) && ReadSub(container, s) ? 1 : 0;
            default:
                // Other chunk ids count as success, so extra data does not fail the container.
                return 1;
        }
    });
}

// Materials are added to whatever chain the container already has. Those inserted before a failure
// stay there and are freed with the container.
int CGFMaterialContainer::ReadSub(_SGFMaterialContainer* container, FILE* s) {
    return GFReadChunk(GF_CHUNK_SUB_MATERIALS, s, [&](unsigned short id, unsigned int) {
        if (id != GF_CHUNK_MATERIAL) {
            return 1;
        }
        // The new material belongs to this callback until InsertSub takes it, so a failed read has
        // to free it here.
        _SGFMaterial* material = New_SGFMaterial();
        if (!CGFChunk::ReadReset(s) || !CGFMaterial::ReadFile(material, s)) {
            Delete_SGFMaterial(material);
            return 0;
        }
        return InsertSub(container, material);
    });
}

int CGFMaterialContainer::InsertSub(_SGFMaterialContainer* container, _SGFMaterial* material) {
    _SGFMaterialContainer* sub = New_SGFMaterialContainer(material);
    // Walking the address of the link rather than the node makes inserting at the head the same as
    // inserting in the middle. With ids 1, 3, 3 in the chain, a new 3 goes last, since equal ids
    // are passed over, and a new 2 goes before the first 3.
    _SGFMaterialContainer** link = &container->m_pNextSub;
    while (*link != nullptr && (*link)->m_pMaterial->m_wID <= material->m_wID) {
        link = &(*link)->m_pNextSub;
    }
    sub->m_pNextSub = *link;
    *link = sub;
    return 1;
}

int CGFMaterialContainer::WriteFile(const _SGFMaterialContainer* container, FILE* s) {
    const auto writeMain = [&] {
        // The index precedes the material because ReadMainMaterial takes them in that order.
        return CGFReadWrite::WriteWord(container->m_wRefIndex, s) &&
               CGFMaterial::WriteFile(container->m_pMaterial, s);
    };
    const auto writeSubs = [&] {
        for (const _SGFMaterialContainer* sub = container->m_pNextSub; sub != nullptr;
             sub = sub->m_pNextSub) {
            if (!CGFMaterial::WriteFile(sub->m_pMaterial, s)) {
                return 0;
            }
        }
        // The null is written after the last sub-material, and also when the chain is empty.
        return CGFChunk::WriteNull(s);
    };
    return GFWriteChunk(GF_CHUNK_MATERIAL_CONTAINER, s, [&] {
        return GFWriteChunk(GF_CHUNK_MAIN_MATERIAL, s, writeMain) &&
               GFWriteChunk(GF_CHUNK_SUB_MATERIALS, s, writeSubs) && CGFChunk::WriteNull(s);
    });
}
