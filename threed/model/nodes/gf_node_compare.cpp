// Whether two nodes hold the same values and key tracks.
#include "threed/gf_key_compare.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/nodes/gf_node_data_records.h"
#include "threed/model/nodes/gf_node_manager.h"

namespace {

// The answer before any value is compared: 0 for different types, 1 for a common type without
// object data, -1 when both hold object data to compare (then in *dataA and *dataB). Object nodes
// lacking a record are the same only when both lack it.
int CompareKinds(const _SGFNode* a, const _SGFNode* b, const _SGFObjectData** dataA,
                 const _SGFObjectData** dataB) {
    if (a == nullptr || b == nullptr || a->m_byType != b->m_byType) {
        return a == b ? 1 : 0;
    }
    if (!GFIsObjectDataType(a->m_byType)) {
        return 1;
    }
    *dataA = dynamic_cast<const _SGFObjectData*>(a->m_pData);
    *dataB = dynamic_cast<const _SGFObjectData*>(b->m_pData);
    if (*dataA == nullptr || *dataB == nullptr) {
        return *dataA == *dataB ? 1 : 0;
    }
    return -1;
}

bool SameTracks(const _SGFObjectData* a, const _SGFObjectData* b) {
    return GFCompareMatrixTrack(&a->m_MatrixTrack, &b->m_MatrixTrack) == 1 &&
           GFComparePositionTrack(&a->m_PosTrack, &b->m_PosTrack) == 1 &&
           GFCompareRotateTrack(&a->m_RotTrack, &b->m_RotTrack) == 1 &&
           GFCompareScaleTrack(&a->m_SclTrack, &b->m_SclTrack) == 1;
}

bool SameStaticValues(const _SGFObjectData* a, const _SGFObjectData* b) {
    return GFCompareMatrix(a->m_mWSM, b->m_mWSM) && GFCompareMatrix(a->m_mMatrix, b->m_mMatrix) &&
           GFCompareMatrix(a->m_mMRotate, b->m_mMRotate) && GFCompareVector(a->m_vPivot, b->m_vPivot) &&
           GFCompareVector(a->m_vPos, b->m_vPos) && GFCompareQuat(a->m_qRot, b->m_qRot) &&
           GFCompareVector(a->m_vScl, b->m_vScl);
}

}  // namespace

int CGFNodeManager::IsTheSameKeyValue(const _SGFNode* a, const _SGFNode* b) {
    const _SGFObjectData* dataA = nullptr;
    const _SGFObjectData* dataB = nullptr;
    const int kinds = CompareKinds(a, b, &dataA, &dataB);
    if (kinds >= 0) {
        return kinds;
    }
    return SameTracks(dataA, dataB) ? 1 : 0;
}

int CGFNodeManager::IsTheSameValue(const _SGFNode* a, const _SGFNode* b) {
    const _SGFObjectData* dataA = nullptr;
    const _SGFObjectData* dataB = nullptr;
    const int kinds = CompareKinds(a, b, &dataA, &dataB);
    if (kinds >= 0) {
        return kinds;
    }
    return SameStaticValues(dataA, dataB) && SameTracks(dataA, dataB) ? 1 : 0;
}
