// The key factories of the node-data base: new keys without successor, for the caller to insert.
#include <cstring>

#include "threed/model/nodes/gf_node_data_base.h"

namespace {

// The key starts with a zeroed or default value and a null m_pNext. The caller owns it until a
// track takes it in.
template <typename Key>
Key* NewKey(uint32_t time) {
    Key* key = new Key;
    key->m_dwTime = time;
    return key;
}

// The byte count comes from the key's value and not from the source type, so value must point to
// at least that many bytes. Copying bytes also serves the kinds whose value is an array, which
// cannot be assigned.
template <typename Key, typename Value>
Key* NewKeyCopying(uint32_t time, const Value* value) {
    Key* key = NewKey<Key>(time);
    std::memcpy(&key->m_Value, value, sizeof(key->m_Value));
    return key;
}

// A null name leaves the field as it is. A longer name is cut to kGFTextureNameBytes - 1
// characters, which leaves room for the terminator.
void CopyName(char* field, const char* name) {
    if (name != nullptr) {
        const size_t length = strnlen(name, kGFTextureNameBytes - 1);
        std::memcpy(field, name, length);
        field[length] = '\0';
    }
}

}  // namespace

_SGFVisibleKey* CGFNodeDataBase::CreateVisibleKey(uint32_t time, float visible) {
    _SGFVisibleKey* key = NewKey<_SGFVisibleKey>(time);
    key->m_Value = visible;
    return key;
}

_SGFPositionKey* CGFNodeDataBase::CreatePosKey(uint32_t time, float x, float y, float z) {
    const float value[3] = {x, y, z};
    return NewKeyCopying<_SGFPositionKey>(time, &value);
}

_SGFScaleKey* CGFNodeDataBase::CreateSclKey(uint32_t time, float x, float y, float z) {
    const float value[3] = {x, y, z};
    return NewKeyCopying<_SGFScaleKey>(time, &value);
}

_SGFRotateKey* CGFNodeDataBase::CreateRotKey(uint32_t time, float x, float y, float z, float w) {
    const float value[4] = {x, y, z, w};
    return NewKeyCopying<_SGFRotateKey>(time, &value);
}

// Values must hold sixteen floats, 64 bytes, which fill the 4x4 matrix row by row.
_SGFMatrixKey* CGFNodeDataBase::CreateMatKey(uint32_t time, const float* values) {
    return NewKeyCopying<_SGFMatrixKey>(time, values);
}

_SGFColorKey* CGFNodeDataBase::CreateColorKey(uint32_t time, const _SGFRgba* color) {
    return NewKeyCopying<_SGFColorKey>(time, color);
}

_SGFLightKey* CGFNodeDataBase::CreateLightKey(uint32_t time, const SGFLight* light) {
    return NewKeyCopying<_SGFLightKey>(time, light);
}

_SGFCameraKey* CGFNodeDataBase::CreateCameraKey(uint32_t time, const SGFCamera* camera) {
    return NewKeyCopying<_SGFCameraKey>(time, camera);
}

// Reads seven floats, 28 bytes, from values.
_SGFUVAniTexKey* CGFNodeDataBase::CreateUVAniTexKey(uint32_t time, const float* values) {
    return NewKeyCopying<_SGFUVAniTexKey>(time, values);
}

_SGFTextureFactorKey* CGFNodeDataBase::CreateTextureFactorKey(uint32_t time, SGFTextureFactor factor) {
    _SGFTextureFactorKey* key = NewKey<_SGFTextureFactorKey>(time);
    key->m_Value = factor;
    return key;
}

_SGFPixelShaderKey* CGFNodeDataBase::CreatePixelShaderKey(uint32_t time, uint32_t value,
                                                          const float* registers, int count) {
    _SGFPixelShaderKey* key = NewKey<_SGFPixelShaderKey>(time);
    // The record is made even for a count of zero, so a key from here differs from one read with
    // flag 0, which holds null.
    key->m_Value = New_SGFPixelShader(count);
    key->m_Value->m_dwValue = value;
    // The size follows the record's own count: three registers copy 48 bytes. With null registers
    // the record keeps what New_SGFPixelShader put there.
    if (key->m_Value->m_nRegisterCount > 0 && registers != nullptr) {
        std::memcpy(key->m_Value->m_pRegisters, registers, sizeof(float[4]) * key->m_Value->m_nRegisterCount);
    }
    return key;
}

_SGFIFLAniTexKey* CGFNodeDataBase::CreateIFLAniTexKey(uint32_t time, const char* fileName,
                                                      const char* fileName2) {
    _SGFIFLAniTexKey* key = NewKey<_SGFIFLAniTexKey>(time);
    // Has to come before the names, because CopyName skips a null name and the field then keeps
    // its initial state.
    Init_SGFTextureFile(&key->m_Value);
    CopyName(key->m_Value.m_szFileName, fileName);
    CopyName(key->m_Value.m_szFileName2, fileName2);
    return key;
}
