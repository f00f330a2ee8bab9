// Pixel shader node data: the name, then one child holding the data's own pixel shader (behind a
// flag) followed by the pixel shader key track.
#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/nodes/gf_node_data_chunk.h"
#include "threed/model/nodes/gf_node_data_kinds.h"

namespace {

// Links, writes and reads the node data of a pixel shader node. The writer puts a 16-bit flag
// before the shader, and the reader uses it to decide whether shader bytes precede the key track,
// so both sides must keep the order flag, shader, track.
constexpr unsigned int kFlagBytes = 2;

}  // namespace

template <>
void CGFPixelShaderNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    m_ppPixelShader = &Data()->m_pPixelShader;
    m_pPixelShaderTrack = &Data()->m_PixelShaderTrack;
}

template <>
int CGFPixelShaderNodeData::WriteData(FILE* s) {
    const _SGFPixelShaderData* data = Data();
    return GFWriteNodeData(data, s, [&] {
        const unsigned short flag = data->m_pPixelShader != nullptr ? 1 : 0;
        return GFWriteNodeDataNameOf(data, s) && GFWriteChunk(GF_CHUNK_TRACK_PIXEL_SHADER, s, [&] {
                   return CGFReadWrite::WriteWord(flag, s) && WritePixelShader(data->m_pPixelShader, s) &&
                          WritePixelShaderTrack(&data->m_PixelShaderTrack, s);
               });
    });
}

template <>
int CGFPixelShaderNodeData::ReadData(FILE* s) {
    _SGFPixelShaderData* data = Data();
    const auto readShaderAndTrack = [&](unsigned int end) {
        if (!GFHolds(s, end, kFlagBytes)) {
            return 0;
        }
        if (CGFReadWrite::ReadWord(s) != 0) {
            // Reading into a local first means a failed read leaves the record's present shader in
            // place. The old shader is freed only once the new one is complete; a flag of 0 leaves
            // it untouched.
            _SGFPixelShader* shader = nullptr;
            if (!ReadPixelShader(&shader, s, end)) {
                return 0;
            }
            Delete_SGFPixelShader(data->m_pPixelShader);
            data->m_pPixelShader = shader;
        }
        return ReadPixelShaderTrack(&data->m_PixelShaderTrack, s, end);
    };
    return GFReadNodeData(data, s, [&](unsigned short id, unsigned int end) {
        // Other child ids return 1, so an unknown child is not an error.
        return id == GF_CHUNK_TRACK_PIXEL_SHADER ? readShaderAndTrack(end) : 1;
    });
}
