// Image-list animated texture, UV animated texture and texture factor node data.
#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/nodes/gf_node_data_chunk.h"
#include "threed/model/nodes/gf_node_data_kinds.h"

namespace {

// Links, writes and reads the node data of three texture kinds. The writers put the name first,
// then the kind's own value if it stores one, then the key track; the readers choose by child id
// and let unknown ids pass. The stored value is a texture for the image list and a block of floats
// for the UV kind, while the texture factor stores its track alone.
constexpr unsigned int kUVBytes = sizeof(SGFUVAniTex);

int WriteUV(const SGFUVAniTex* uv, FILE* s) {
    // The header announces sizeof(SGFUVAniTex) bytes, so the floats written below have to fill
    // exactly that size.
    int written = GFWriteFixedChunkHeader(GF_CHUNK_NODE_DATA_FIXED, kUVBytes, s);
    for (float value : uv->m_fValues) {
        written &= CGFReadWrite::WriteFloat(value, s);
    }
    return written;
}

int ReadUV(SGFUVAniTex* uv, FILE* s, unsigned int end) {
    // One check covers the whole block, so the loop needs none, and a short child leaves the
    // values unchanged.
    if (!GFHolds(s, end, kUVBytes)) {
        return 0;
    }
    for (float& value : uv->m_fValues) {
        value = CGFReadWrite::ReadFloat(s);
    }
    return 1;
}

}  // namespace

template <>
void CGFIFLAniTexNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    m_pIFLAniTex = &Data()->m_TextureFile;
    m_pIFLAniTexTrack = &Data()->m_IFLAniTexTrack;
}

template <>
int CGFIFLAniTexNodeData::WriteData(FILE* s) {
    const _SGFIFLAniTexData* data = Data();
    return GFWriteNodeData(data, s, [&] {
        // WriteTexture gets no chunk wrapper here, yet the reader finds the texture under its own
        // id, so that call has to bring its own header.
        return GFWriteNodeDataNameOf(data, s) && CGFMaterial::WriteTexture(&data->m_TextureFile, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_IFL_ANI_TEX, &data->m_IFLAniTexTrack, WriteIFLAniTexTrack, s);
    });
}

template <>
int CGFIFLAniTexNodeData::ReadData(FILE* s) {
    _SGFIFLAniTexData* data = Data();
    return GFReadNodeData(data, s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_TEXTURE_FILE:
                // ReadReset has to come before ReadTexture, because the walk has already taken the
                // child's header to learn its id.
                return CGFChunk::ReadReset(s) && CGFMaterial::ReadTexture(&data->m_TextureFile, s) ? 1 : 0;
            case GF_CHUNK_TRACK_IFL_ANI_TEX:
                return ReadIFLAniTexTrack(&data->m_IFLAniTexTrack, s, end);
            default:
                return 1;
        }
    });
}

template <>
void CGFUVAniTexNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    m_pUVAniTex = &Data()->m_UVAniTex;
    m_pUVAniTexTrack = &Data()->m_UVAniTexTrack;
}

template <>
int CGFUVAniTexNodeData::WriteData(FILE* s) {
    const _SGFUVAniTexData* data = Data();
    return GFWriteNodeData(data, s, [&] {
        return GFWriteNodeDataNameOf(data, s) && WriteUV(&data->m_UVAniTex, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_UV_ANI_TEX, &data->m_UVAniTexTrack, WriteUVAniTexTrack, s);
    });
}

template <>
int CGFUVAniTexNodeData::ReadData(FILE* s) {
    _SGFUVAniTexData* data = Data();
    return GFReadNodeData(data, s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            // Must stay the id that WriteUV puts in its header, or the floats would be passed over
            // as an unknown child.
            case GF_CHUNK_NODE_DATA_FIXED:
                return ReadUV(&data->m_UVAniTex, s, end);
            case GF_CHUNK_TRACK_UV_ANI_TEX:
                return ReadUVAniTexTrack(&data->m_UVAniTexTrack, s, end);
            default:
                return 1;
        }
    });
}

template <>
void CGFTextureFactorNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    // The factor itself is linked here but gets no child in WriteData, which stores only the name
    // and the track.
    m_pTextureFactor = &Data()->m_TextureFactor;
    m_pTextureFactorTrack = &Data()->m_TextureFactorTrack;
}

template <>
int CGFTextureFactorNodeData::WriteData(FILE* s) {
    const _SGFTextureFactorData* data = Data();
    return GFWriteNodeData(data, s, [&] {
        return GFWriteNodeDataNameOf(data, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_TEXTURE_FACTOR, &data->m_TextureFactorTrack,
                                 WriteTextureFactorTrack, s);
    });
}

template <>
int CGFTextureFactorNodeData::ReadData(FILE* s) {
    _SGFTextureFactorData* data = Data();
    return GFReadNodeData(data, s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_TRACK_TEXTURE_FACTOR:
                return ReadTextureFactorTrack(&data->m_TextureFactorTrack, s, end);
            default:
                return 1;
        }
    });
}
