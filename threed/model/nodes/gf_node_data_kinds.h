#pragma once
// The eight node-data classes. Each wraps one record of its kind, points the base's views at the
// record's fields (LinkAddress) and reads and writes the record as one node-data chunk 0xB050.
//
// Constructed over a record, an object owns it when owner is 1 and borrows it when owner is 0, and
// links its views at once. Default-constructed, it owns a new record with the kind's defaults but
// links no views until LinkAddress runs (ReadData and WriteData work at once). An owning object
// destroys its record; a borrowing one leaves the record, its texture file included, as it is.
#include <cstdio>

#include "threed/model/nodes/gf_node_data_base.h"

// The kind's defaults on a new record (the object record is built with them).
inline void GFInitNodeDataRecord(_SGFObjectData*) {}
inline void GFInitNodeDataRecord(_SGFLightData* data) {
    Init_SGFLightData(data);
}
inline void GFInitNodeDataRecord(_SGFAmbientData* data) {
    Init_SGFAmbientData(data);
}
inline void GFInitNodeDataRecord(_SGFCameraData* data) {
    Init_SGFCameraData(data);
}
inline void GFInitNodeDataRecord(_SGFIFLAniTexData* data) {
    Init_SGFIFLAniTexData(data);
}
inline void GFInitNodeDataRecord(_SGFUVAniTexData* data) {
    Init_SGFUVAniTexData(data);
}
inline void GFInitNodeDataRecord(_SGFTextureFactorData* data) {
    Init_SGFTextureFactorData(data);
}
inline void GFInitNodeDataRecord(_SGFPixelShaderData* data) {
    Init_SGFPixelShaderData(data);
}

template <typename Record>
class CGFNodeDataOf final : public CGFNodeDataBase {
public:
    CGFNodeDataOf() {
        Record* record = new Record;
        GFInitNodeDataRecord(record);
        m_bOwner = 1;
        m_pObject = record;
    }
    CGFNodeDataOf(Record* record, int owner) {
        m_bOwner = owner;
        m_pObject = record;
        if (record != nullptr) {
            LinkAddress();
        }
    }
    // Destroying the record frees its tracks with their keys, its pixel shader and its texture
    // file's contents.
    ~CGFNodeDataOf() override {
        if (m_bOwner && m_pObject != nullptr) {
            delete m_pObject;
            m_pObject = nullptr;
        }
    }

    void LinkAddress() override;
    int WriteData(FILE* s) override;
    int ReadData(FILE* s) override;

private:
    Record* Data() const { return static_cast<Record*>(m_pObject); }
};

using CGFObjectNodeData = CGFNodeDataOf<_SGFObjectData>;
using CGFLightNodeData = CGFNodeDataOf<_SGFLightData>;
using CGFAmbientNodeData = CGFNodeDataOf<_SGFAmbientData>;
using CGFCameraNodeData = CGFNodeDataOf<_SGFCameraData>;
using CGFIFLAniTexNodeData = CGFNodeDataOf<_SGFIFLAniTexData>;
using CGFUVAniTexNodeData = CGFNodeDataOf<_SGFUVAniTexData>;
using CGFTextureFactorNodeData = CGFNodeDataOf<_SGFTextureFactorData>;
using CGFPixelShaderNodeData = CGFNodeDataOf<_SGFPixelShaderData>;

#define GF_NODE_DATA_KIND_OPERATIONS(Record)       \
    template <>                                    \
    void CGFNodeDataOf<Record>::LinkAddress();     \
    template <>                                    \
    int CGFNodeDataOf<Record>::WriteData(FILE* s); \
    template <>                                    \
    int CGFNodeDataOf<Record>::ReadData(FILE* s)

GF_NODE_DATA_KIND_OPERATIONS(_SGFObjectData);
GF_NODE_DATA_KIND_OPERATIONS(_SGFLightData);
GF_NODE_DATA_KIND_OPERATIONS(_SGFAmbientData);
GF_NODE_DATA_KIND_OPERATIONS(_SGFCameraData);
GF_NODE_DATA_KIND_OPERATIONS(_SGFIFLAniTexData);
GF_NODE_DATA_KIND_OPERATIONS(_SGFUVAniTexData);
GF_NODE_DATA_KIND_OPERATIONS(_SGFTextureFactorData);
GF_NODE_DATA_KIND_OPERATIONS(_SGFPixelShaderData);

#undef GF_NODE_DATA_KIND_OPERATIONS
