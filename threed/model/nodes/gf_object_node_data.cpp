// Object node data: pivot, visibility and three matrices as one fixed child, the name and five
// key tracks.
#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_model_rw.h"
#include "threed/model/nodes/gf_node_data_chunk.h"
#include "threed/model/nodes/gf_node_data_kinds.h"

namespace {

// Pivot (3 floats), visibility and three matrices of 16 floats.
constexpr unsigned int kFixedBytes = 4 * (3 + 1 + 3 * 16);

// The header announces kFixedBytes, 4 * (3 + 1 + 48) = 208 bytes, before any value is written. A
// field added here therefore needs the constant and ReadFixed changed with it, in the same order.
int WriteFixed(const _SGFObjectData* data, FILE* s) {
    return GFWriteFixedChunkHeader(GF_CHUNK_NODE_DATA_FIXED, kFixedBytes, s) &&
           CGFModelRW::WriteVector(data->m_vPivot, s) && CGFReadWrite::WriteFloat(data->m_fVisible, s) &&
           CGFModelRW::WriteMatrix(data->m_mWSM, s) && CGFModelRW::WriteMatrix(data->m_mMatrix, s) &&
           CGFModelRW::WriteMatrix(data->m_mMRotate, s);
}

int ReadFixed(_SGFObjectData* data, FILE* s, unsigned int end) {
    // The size is checked first, so when GFHolds refuses, nothing has been read and data is
    // unchanged.
    if (!GFHolds(s, end, kFixedBytes) || !CGFModelRW::ReadVector(data->m_vPivot, s)) {
        return 0;
    }
    // ReadFloat returns the value itself, so there is no status to test here; the result rests on
    // the pivot and matrix reads around it.
    data->m_fVisible = CGFReadWrite::ReadFloat(s);
    return CGFModelRW::ReadMatrix(data->m_mWSM, s) && CGFModelRW::ReadMatrix(data->m_mMatrix, s) &&
           CGFModelRW::ReadMatrix(data->m_mMRotate, s);
}

}  // namespace

template <>
void CGFObjectNodeData::LinkAddress() {
    // The pointers set below lead into the held record and copy nothing: writing through them
    // changes the record, and they are good only while that record lives. Data() must give a
    // record here, as it is used without a null test.
    CGFNodeDataBase::LinkAddress();
    _SGFObjectData* data = Data();
    m_pPivot = data->m_vPivot;
    m_pszInstance = data->m_szName;
    m_pID = &data->m_dwID;
    m_pVisible = &data->m_fVisible;
    m_pVisibleTrack = &data->m_VisibleTrack;
    m_pWSM = data->m_mWSM;
    m_pMatrix = data->m_mMatrix;
    m_pMRotate = data->m_mMRotate;
    m_pMatrixTrack = &data->m_MatrixTrack;
    // Position, rotation and scale are linked next to their tracks, but neither WriteFixed nor
    // ReadFixed touches these plain values.
    m_pPos = data->m_vPos;
    m_pPosTrack = &data->m_PosTrack;
    m_pRot = data->m_qRot;
    m_pRotTrack = &data->m_RotTrack;
    m_pScl = data->m_vScl;
    m_pSclTrack = &data->m_SclTrack;
}

template <>
int CGFObjectNodeData::WriteData(FILE* s) {
    const _SGFObjectData* data = Data();
    // The && chain stops at the first child that fails, so none of the later ones is attempted.
    return GFWriteNodeData(data, s, [&] {
        return WriteFixed(data, s) && GFWriteNodeDataNameOf(data, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_VISIBILITY, &data->m_VisibleTrack, WriteVisibleTrack, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_MATRIX, &data->m_MatrixTrack, WriteMatTrack, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_POSITION, &data->m_PosTrack, WritePosTrack, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_ROTATION, &data->m_RotTrack, WriteRotTrack, s) &&
               GFWriteTrackChunk(GF_CHUNK_TRACK_SCALE, &data->m_SclTrack, WriteSclTrack, s);
    });
}

template <>
int CGFObjectNodeData::ReadData(FILE* s) {
    _SGFObjectData* data = Data();
    // Children are told apart by id, so this switch does not depend on the order WriteData uses. A
    // child that never comes leaves its field as it was, and a repeated fixed child overwrites the
    // earlier values.
    return GFReadNodeData(data, s, [&](unsigned short id, unsigned int end) {
        switch (id) {
            case GF_CHUNK_NODE_DATA_FIXED:
                return ReadFixed(data, s, end);
            case GF_CHUNK_TRACK_VISIBILITY:
                return ReadVisibleTrack(&data->m_VisibleTrack, s, end);
            case GF_CHUNK_TRACK_MATRIX:
                return ReadMatTrack(&data->m_MatrixTrack, s, end);
            case GF_CHUNK_TRACK_POSITION:
                return ReadPosTrack(&data->m_PosTrack, s, end);
            case GF_CHUNK_TRACK_ROTATION:
                return ReadRotTrack(&data->m_RotTrack, s, end);
            case GF_CHUNK_TRACK_SCALE:
                return ReadSclTrack(&data->m_SclTrack, s, end);
            default:
                // An id without a case counts as success, so it does not make the read fail.
                return 1;
        }
    });
}
