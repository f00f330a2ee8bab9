#pragma once
// The pixel shader record of pixel shader node data, pixel shader keys and materials: a 32-bit
// value and a block of registers of four floats each. The engine carries both unchanged.
#include <cstdint>

struct _SGFPixelShader {
    uint32_t m_dwValue;
    int m_nRegisterCount;
    // m_nRegisterCount registers, owned; null when there are none.
    float (*m_pRegisters)[4];
};

// Value 0 and count registers of zeros (no block when count < 1; the count is then 0).
_SGFPixelShader* New_SGFPixelShader(int count);
// Frees the registers and the record; null accepted; returns null.
_SGFPixelShader* Delete_SGFPixelShader(_SGFPixelShader* shader);
// A new record with the same value and registers.
_SGFPixelShader* GFCopyPixelShader(const _SGFPixelShader* shader);
