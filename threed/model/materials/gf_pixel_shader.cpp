/*
 * Creates, frees and copies pixel shader records, each owning one block of four-float registers.
 */
#include "threed/model/materials/gf_pixel_shader.h"

#include <cstring>

_SGFPixelShader* New_SGFPixelShader(int count) {
    _SGFPixelShader* shader = new _SGFPixelShader;
    shader->m_dwValue = 0;
    shader->m_nRegisterCount = count < 1 ? 0 : count;
    // The trailing parentheses zero the registers. A negative count gives no block and a stored
    // count of 0.
    shader->m_pRegisters = count < 1 ? nullptr : new float[count][4]();
    return shader;
}

_SGFPixelShader* Delete_SGFPixelShader(_SGFPixelShader* shader) {
    if (shader != nullptr) {
        delete[] shader->m_pRegisters;
        delete shader;
    }
    return nullptr;
}

_SGFPixelShader* GFCopyPixelShader(const _SGFPixelShader* shader) {
    _SGFPixelShader* copy = New_SGFPixelShader(shader->m_nRegisterCount);
    copy->m_dwValue = shader->m_dwValue;
    // Without registers both pointers may be null, so memcpy is skipped. Three registers copy 48
    // bytes.
    if (copy->m_nRegisterCount > 0) {
        std::memcpy(copy->m_pRegisters, shader->m_pRegisters, sizeof(float[4]) * copy->m_nRegisterCount);
    }
    return copy;
}
