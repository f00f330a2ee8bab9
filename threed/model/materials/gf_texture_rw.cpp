// Texture files (chunk 0xa104) and texture maps (chunk 0xa101) of the material reader and writer.
#include <cstring>

#include "foundation/gf_read_write.h"
#include "raster/dib_file.h"
#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/chunks/gf_chunk_window_file.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/nodes/gf_node_data_kinds.h"
#include "threed/model/materials/gf_texture_content.h"

namespace {

// Longest file name a texture file chunk carries.
constexpr int kMaxStoredName = 260;
// The word arrays in ReadStageStates and WriteStageStates have a quarter as many entries as this,
// so the record's size must stay a multiple of 4: 28 bytes make 7 words.
constexpr unsigned int kStageStatesBytes = sizeof(_SGFTextureStageStates);

// The string is read into a local buffer first, so a failed read leaves the field as it was. The
// buffer has one byte more than the limit, for the terminator.
int ReadName(char* field, FILE* s) {
    char read[kMaxStoredName + 1];
    if (!CGFReadWrite::ReadString(read, kMaxStoredName, s)) {
        return 0;
    }
    std::memcpy(field, read, std::strlen(read) + 1);
    return 1;
}

// An empty name writes no chunk and still counts as success; on reading, the missing chunk simply
// leaves the field alone. The length is checked before the header goes out, so a refused name
// leaves no half-written chunk. The payload includes the terminator: "a.dds" takes 6 bytes.
int WriteName(unsigned short id, const char* name, FILE* s) {
    const size_t length = std::strlen(name);
    if (length == 0) {
        return 1;
    }
    // A longer name could not be read back.
    return length <= kMaxStoredName &&
                   GFWriteFixedChunkHeader(id, static_cast<unsigned int>(length) + 1, s) &&
                   CGFReadWrite::WriteString(name, s)
               ? 1
               : 0;
}

// The main content as an image: decoded from the bytes inside the chunk, then turned top row first.
// An image that cannot be decoded stays empty.
int ReadContentAsImage(_SGFTextureFile* file, FILE* s, unsigned int end) {
    if (!GFHolds(s, end, 4)) {
        return 0;
    }
    const unsigned int size = CGFReadWrite::ReadDword(s);
    // The size comes from the file, so it is checked against the chunk before the window is built.
    // This also keeps start + size from passing end.
    if (!GFHolds(s, end, size)) {
        return 0;
    }
    // A size of 0 keeps the image already held. Otherwise that image is released and initialised
    // again before decoding, so a failed decode cannot leave the earlier picture in place.
    if (size > 0) {
        MDibRelease(&file->m_Image);
        MDibInit(&file->m_Image);
        const long start = CGFReadWrite::Tell(s);
        // The window ends at the last content byte, which gives the decoder an end of its own
        // inside the larger stream.
        GFChunkWindowFile window(s, static_cast<unsigned int>(start) + size);
        if (MDibReadFile4(&window, &file->m_Image)) {
            MDibFlipDibBits(&file->m_Image);
        }
    }
    return 1;
}

// Returning 0 reports a malformed child, while an id not listed here returns 1 and so does not
// count as an error. Children may come in any order, since each case fills only its own fields.
int ReadTextureFileChild(_SGFTextureFile* file, unsigned short id, FILE* s, unsigned int end) {
    switch (id) {
        case GF_CHUNK_TEXTURE_ID:
            if (!GFHolds(s, end, 2)) {
                return 0;
            }
            file->m_wID = CGFReadWrite::ReadWord(s);
            return 1;
        case GF_CHUNK_TEXTURE_FILE_NAME:
            return ReadName(file->m_szFileName, s);
        case GF_CHUNK_TEXTURE_SECOND_NAME:
            return ReadName(file->m_szFileName2, s);
        case GF_CHUNK_TEXTURE_CONTENT:
            // The static switch m_bReadAsDib applies to the main content only: it becomes either a
            // decoded image or raw bytes with their size. The second content is kept as bytes in
            // both modes.
            return CGFMaterial::m_bReadAsDib
                       ? ReadContentAsImage(file, s, end)
                       : GFReadTextureContent(&file->m_dwContentSize, &file->m_pContent, s, end);
        case GF_CHUNK_TEXTURE_SECOND_CONTENT:
            return GFReadTextureContent(&file->m_dwContentSize2, &file->m_pContent2, s, end);
        default:
            return 1;
    }
}

// Stage states: a u32 size, then that many bytes of the record (at most its 28; the rest of the
// chunk is skipped). Bytes not given keep the defaults.
int ReadStageStates(_SGFTextureMap* map, FILE* s, unsigned int end) {
    if (!GFHolds(s, end, 4)) {
        return 0;
    }
    const unsigned int size = CGFReadWrite::ReadDword(s);
    // Only the bytes that will be used have to be present. A stored size of 40 takes 28, and a
    // stored size of 6 takes 6.
    const unsigned int taken = size < kStageStatesBytes ? size : kStageStatesBytes;
    if (!GFHolds(s, end, taken)) {
        return 0;
    }
    // Reading goes into a fresh record that starts with the defaults, and the map's own record is
    // freed only after that, so the early returns above leave the map unchanged.
    _SGFTextureStageStates* states = New_SGFTextureStageStates();
    uint32_t words[kStageStatesBytes / 4];
    std::memcpy(words, states, kStageStatesBytes);
    for (unsigned int i = 0; i < taken; ++i) {
        const uint32_t byte = CGFReadWrite::ReadByte(s);
        // Clears one byte of the word and puts the new one there, lowest byte first, whatever the
        // byte order of the machine. With i = 5 this is word 1, shifted by 8, so the mask keeps
        // the other three bytes of that word.
        words[i / 4] = (words[i / 4] & ~(0xFFu << (8 * (i % 4)))) | byte << (8 * (i % 4));
    }
    std::memcpy(states, words, kStageStatesBytes);
    Delete_SGFTextureStageStates(map->m_pStageStates);
    map->m_pStageStates = states;
    return 1;
}

// The payload is the size field and the record, 4 + 28 = 32 bytes. A failed write is remembered in
// the result, but the loop still goes through the remaining words.
int WriteStageStates(const _SGFTextureStageStates* states, FILE* s) {
    uint32_t words[kStageStatesBytes / 4];
    std::memcpy(words, states, kStageStatesBytes);
    int written = GFWriteFixedChunkHeader(GF_CHUNK_TEXTURE_STAGE_STATES, 4 + kStageStatesBytes, s) &&
                  CGFReadWrite::WriteDword(kStageStatesBytes, s);
    for (uint32_t word : words) {
        written &= CGFReadWrite::WriteDword(word, s);
    }
    return written;
}

// Node data held by a texture map, read from the node-data chunk inside a child: a new record of
// the kind replaces the one held when it reads whole; otherwise it is dropped and the read fails.
template <typename Record>
int ReadMapNodeData(Record** held, FILE* s, unsigned int end) {
    unsigned int dataEnd = 0;
    // Only the success of this check matters; dataEnd is not used further. It comes before the
    // allocation, so this exit has nothing to free.
    if (!GFPeekChunkEnd(s, end, &dataEnd)) {
        return 0;
    }
    Record* record = new Record;
    GFInitNodeDataRecord(record);
    // The 0 leaves ownership with this function: the temporary handle is gone once the condition
    // has been evaluated, while the record is still needed afterwards, either to be deleted or to
    // be stored.
    if (!CGFNodeDataOf<Record>(record, 0).ReadData(s)) {
        delete record;
        return 0;
    }
    delete *held;
    *held = record;
    return 1;
}

// A null record writes nothing and succeeds, so optional node data is marked by the absence of its
// chunk. The outer chunk carries the id that tells the three uses apart; the node data is written
// inside it.
template <typename Record>
int WriteMapNodeData(unsigned short id, Record* record, FILE* s) {
    return record == nullptr ||
           GFWriteChunk(id, s, [&] { return CGFNodeDataOf<Record>(record, 0).WriteData(s); });
}

// When a child occurs twice, the later one wins, because each reader here frees the record held
// before it stores the new one.
int ReadTextureMapChild(_SGFTextureMap* map, unsigned short id, FILE* s, unsigned int end) {
    switch (id) {
        case GF_CHUNK_TEXTURE_STAGE_STATES:
            return ReadStageStates(map, s, end);
        case GF_CHUNK_IFL_ANI_TEX:
            return ReadMapNodeData(&map->m_pIFLAniTex, s, end);
        case GF_CHUNK_UV_ANI_TEX:
            return ReadMapNodeData(&map->m_pUVAniTex, s, end);
        case GF_CHUNK_TEXTURE_FACTOR:
            return ReadMapNodeData(&map->m_pTextureFactor, s, end);
        default:
            return 1;
    }
}

}  // namespace

// A child that is not in the chunk leaves its field as the caller passed it, so the record has to
// be initialised beforehand.
int CGFMaterial::ReadTexture(_SGFTextureFile* file, FILE* s) {
    return GFReadChunk(GF_CHUNK_TEXTURE_FILE, s, [&](unsigned short id, unsigned int end) {
        return ReadTextureFileChild(file, id, s, end);
    });
}

// The chain stops at the first part that fails. The id is written every time, while empty names
// are left out. The null chunk at the end closes the list of children.
int CGFMaterial::WriteTexture(const _SGFTextureFile* file, FILE* s) {
    return GFWriteChunk(GF_CHUNK_TEXTURE_FILE, s, [&] {
        return GFWriteFixedChunkHeader(GF_CHUNK_TEXTURE_ID, 2, s) &&
               CGFReadWrite::WriteWord(file->m_wID, s) &&
               WriteName(GF_CHUNK_TEXTURE_FILE_NAME, file->m_szFileName, s) &&
               WriteName(GF_CHUNK_TEXTURE_SECOND_NAME, file->m_szFileName2, s) &&
               GFWriteTextureContent(GF_CHUNK_TEXTURE_CONTENT, file->m_szFileName, file->m_dwContentSize,
                                     file->m_pContent, s) &&
               GFWriteTextureContent(GF_CHUNK_TEXTURE_SECOND_CONTENT, file->m_szFileName2,
                                     file->m_dwContentSize2, file->m_pContent2, s) &&
               CGFChunk::WriteNull(s);
    });
}

int CGFMaterial::ReadTexture(_SGFTextureMap* map, FILE* s) {
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_TEXTURE_MAP, s)) {
        return 0;
    }
    // The texture file comes first; whether it reads or not, the walk goes on behind it.
    unsigned int textureEnd = 0;
    // The end has to be taken while the stream is still at the texture file's header, because a
    // failed read may stop anywhere inside that chunk.
    if (!GFPeekChunkEnd(s, chunk.m_dwEnd, &textureEnd)) {
        return 0;
    }
    ReadTexture(&map->m_TextureFile, s);
    if (CGFReadWrite::Seek(s, static_cast<long>(textureEnd), SEEK_SET) != 0) {
        return 0;
    }
    // The seek moved the stream without the chunk record taking part, so the record is brought in
    // line with the new position before the children are walked.
    CGFChunk::ReadTell(&chunk, s);
    return GFReadChildren(
        &chunk, s, [&](unsigned short id, unsigned int end) { return ReadTextureMapChild(map, id, s, end); });
}

// The texture file is written even when it has no names or content, because the reader takes the
// first chunk to be the texture file. The other children are written only when their record is
// present.
int CGFMaterial::WriteTexture(const _SGFTextureMap* map, FILE* s) {
    return GFWriteChunk(GF_CHUNK_TEXTURE_MAP, s, [&] {
        return WriteTexture(&map->m_TextureFile, s) &&
               (map->m_pStageStates == nullptr || WriteStageStates(map->m_pStageStates, s)) &&
               WriteMapNodeData(GF_CHUNK_IFL_ANI_TEX, map->m_pIFLAniTex, s) &&
               WriteMapNodeData(GF_CHUNK_UV_ANI_TEX, map->m_pUVAniTex, s) &&
               WriteMapNodeData(GF_CHUNK_TEXTURE_FACTOR, map->m_pTextureFactor, s) && CGFChunk::WriteNull(s);
    });
}
