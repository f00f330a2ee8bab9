// Light, ambient light and camera node data: the name with the global flag, the kind's record as
// one fixed child and its key track.
#include "foundation/gf_read_write.h"
#include "threed/model/gf_chunk_limits.h"
#include "threed/model/gf_model_rw.h"
#include "threed/model/gf_node_data_chunk.h"
#include "threed/model/gf_node_data_kinds.h"

namespace {

// The ambient colour takes four bytes on file, while _SGFRgba takes 16 in memory, so sizeof would
// give the wrong chunk size.
constexpr unsigned int kColorBytes = 4;

// A failed word clears the result for good, though the words after it are still attempted.
int WriteCamera(const SGFCamera* camera, FILE* s) {
    int written = 1;
    for (uint32_t word : camera->m_dwWords) {
        written &= CGFReadWrite::WriteDword(word, s);
    }
    return written;
}

int ReadCamera(SGFCamera* camera, FILE* s, unsigned int end) {
    // All 52 bytes must lie before end before the first word is read, so a chunk that is too short
    // leaves the camera as it was.
    if (!GFHolds(s, end, sizeof(SGFCamera))) {
        return 0;
    }
    for (uint32_t& word : camera->m_dwWords) {
        word = CGFReadWrite::ReadDword(s);
    }
    return 1;
}

}  // namespace

// Runs the base linking first, then points the light members at fields inside the record that
// Data() returns. They own nothing and hold only as long as that record lives.
template <>
void CGFLightNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    m_pLight = &Data()->m_Light;
    m_pLightTrack = &Data()->m_LightTrack;
}

template <>
int CGFLightNodeData::WriteData(FILE* s) {
    // Without a record, nothing is written and the call fails.
    const _SGFLightData* data = Data();
    if (data == nullptr) {
        return 0;
    }
    return GFWriteNodeDataChunk(s, [&] {
        // The && chain fixes the order on file (name, record, track) and stops at the first
        // failure. The record's header is written before its contents with a fixed size, so
        // WriteLight has to produce exactly sizeof(SGFLight) bytes.
        return GFWriteNodeDataName(data->m_szName, &data->m_bGlobal, s) &&
               GFWriteFixedChunkHeader(GF_CHUNK_LIGHT_RECORD, sizeof(SGFLight), s) &&
               CGFModelRW::WriteLight(&data->m_Light, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_LIGHT, &data->m_LightTrack, WriteLightTrack, s);
    });
}

template <>
int CGFLightNodeData::ReadData(FILE* s) {
    _SGFLightData* data = Data();
    if (data == nullptr) {
        return 0;
    }
    // The callback handles one child at a time and picks the field by id, so it relies on no order
    // among the children.
    return GFReadNodeDataChunk(s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_NODE_DATA_NAME:
                return GFReadNodeDataName(data->m_szName, &data->m_bGlobal, s, end);
            case GF_CHUNK_LIGHT_RECORD:
                // The size check comes first, so ReadLight runs only when a whole record fits
                // before end. The conditional operator binds last and turns the whole && result
                // into 1 or 0.
                return GFHolds(s, end, sizeof(SGFLight)) && CGFModelRW::ReadLight(&data->m_Light, s) ? 1 : 0;
            case GF_CHUNK_TRACK_LIGHT:
                return ReadLightTrack(&data->m_LightTrack, s, end);
            // An unknown id counts as success, so extra children do not make the read fail.
            default:
                return 1;
        }
    });
}

template <>
void CGFAmbientNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    m_pAmbient = &Data()->m_Ambient;
    m_pAmbientTrack = &Data()->m_AmbientTrack;
}

template <>
int CGFAmbientNodeData::WriteData(FILE* s) {
    const _SGFAmbientData* data = Data();
    if (data == nullptr) {
        return 0;
    }
    // Same layout as a light, but the record is the four-byte colour, so the header takes
    // kColorBytes.
    return GFWriteNodeDataChunk(s, [&] {
        return GFWriteNodeDataName(data->m_szName, &data->m_bGlobal, s) &&
               GFWriteFixedChunkHeader(GF_CHUNK_AMBIENT_COLOR, kColorBytes, s) &&
               CGFModelRW::WriteColorA(&data->m_Ambient, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_AMBIENT, &data->m_AmbientTrack, WriteAmbientTrack, s);
    });
}

template <>
int CGFAmbientNodeData::ReadData(FILE* s) {
    _SGFAmbientData* data = Data();
    if (data == nullptr) {
        return 0;
    }
    return GFReadNodeDataChunk(s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_NODE_DATA_NAME:
                return GFReadNodeDataName(data->m_szName, &data->m_bGlobal, s, end);
            case GF_CHUNK_AMBIENT_COLOR:
                // Needs four bytes before end, not the 16 that the colour fills in memory.
                return GFHolds(s, end, kColorBytes) && CGFModelRW::ReadColorA(&data->m_Ambient, s) ? 1 : 0;
            case GF_CHUNK_TRACK_AMBIENT:
                return ReadAmbientTrack(&data->m_AmbientTrack, s, end);
            default:
                return 1;
        }
    });
}

template <>
void CGFCameraNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    m_pCamera = &Data()->m_Camera;
    m_pCameraTrack = &Data()->m_CameraTrack;
}

template <>
int CGFCameraNodeData::WriteData(FILE* s) {
    const _SGFCameraData* data = Data();
    if (data == nullptr) {
        return 0;
    }
    return GFWriteNodeDataChunk(s, [&] {
        // The header announces 52 bytes, which match the thirteen words of WriteCamera.
        return GFWriteNodeDataName(data->m_szName, &data->m_bGlobal, s) &&
               GFWriteFixedChunkHeader(GF_CHUNK_CAMERA_RECORD, sizeof(SGFCamera), s) &&
               WriteCamera(&data->m_Camera, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_CAMERA, &data->m_CameraTrack, WriteCameraTrack, s);
    });
}

template <>
int CGFCameraNodeData::ReadData(FILE* s) {
    _SGFCameraData* data = Data();
    if (data == nullptr) {
        return 0;
    }
    return GFReadNodeDataChunk(s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_NODE_DATA_NAME:
                return GFReadNodeDataName(data->m_szName, &data->m_bGlobal, s, end);
            case GF_CHUNK_CAMERA_RECORD:
                // ReadCamera checks the size itself, so no GFHolds is needed here.
                return ReadCamera(&data->m_Camera, s, end);
            case GF_CHUNK_TRACK_CAMERA:
                return ReadCameraTrack(&data->m_CameraTrack, s, end);
            default:
                return 1;
        }
    });
}
