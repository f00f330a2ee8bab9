/*
 * Gives node-data records their starting values and frees what they own. The Init functions leave
 * the key tracks alone, so they do not empty a record already in use. Pixel shaders and texture
 * file contents are released in the destructors, so deleting through the virtual base is enough.
 */
#include "threed/model/nodes/gf_node_data_records.h"

namespace {

void InitHead(_SGFNodeBase* head) {
    head->m_szName[0] = '\0';
    // Replaces the 0xFFFFFFFF that construction gives, so the id shows 65535 only after an Init
    // function has run.
    head->m_dwID = kGFNodeDataInitID;
}

}  // namespace

_SGFIFLAniTexData::_SGFIFLAniTexData() {
    Init_SGFTextureFile(&m_TextureFile);
}

_SGFIFLAniTexData::~_SGFIFLAniTexData() {
    Destroy_SGFTextureFile(&m_TextureFile);
}

_SGFPixelShaderData::~_SGFPixelShaderData() {
    m_pPixelShader = Delete_SGFPixelShader(m_pPixelShader);
}

void Init_SGFLightData(_SGFLightData* data) {
    InitHead(data);
    data->m_bGlobal = 1;
}

void Init_SGFAmbientData(_SGFAmbientData* data) {
    InitHead(data);
    data->m_bGlobal = 1;
}

void Init_SGFCameraData(_SGFCameraData* data) {
    InitHead(data);
    data->m_bGlobal = 1;
}

void Init_SGFIFLAniTexData(_SGFIFLAniTexData* data) {
    InitHead(data);
    Init_SGFTextureFile(&data->m_TextureFile);
}

void Init_SGFUVAniTexData(_SGFUVAniTexData* data) {
    InitHead(data);
    data->m_UVAniTex = SGFUVAniTex{};
}

void Init_SGFTextureFactorData(_SGFTextureFactorData* data) {
    InitHead(data);
    data->m_TextureFactor = 0xFFFFFFFF;
}

void Init_SGFPixelShaderData(_SGFPixelShaderData* data) {
    InitHead(data);
    // Drops the pointer without freeing it, so the record must not own a shader here.
    data->m_pPixelShader = nullptr;
}

void Init_SGFIndexAniTexData(_SGFIndexAniTexData* data) {
    data->m_dwID = kGFNodeDataInitID;
    data->m_wIndex = 0xFFFF;
}

_SGFPixelShaderData* New_SGFPixelShaderData() {
    _SGFPixelShaderData* data = new _SGFPixelShaderData;
    Init_SGFPixelShaderData(data);
    return data;
}

int Delete_SGFPixelShaderData(_SGFPixelShaderData* data) {
    if (data != nullptr) {
        // The result is stored because the delete below runs the destructor, which hands this
        // field to Delete_SGFPixelShader again.
        data->m_pPixelShader = Delete_SGFPixelShader(data->m_pPixelShader);
        delete data;
    }
    return 0;
}

_SGFIFLAniTexData* Delete_SGFIFLAniTexData(_SGFIFLAniTexData* data) {
    delete data;
    return nullptr;
}
