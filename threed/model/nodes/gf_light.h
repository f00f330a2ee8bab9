#pragma once
// The light record of light node data and light keys: a fixed-function light of 26 32-bit words.
// Files hold the words in field order, little-endian (CGFModelRW::ReadLight / WriteLight); the
// engine carries the values unchanged.
#include <cstdint>

#include "threed/model/materials/gf_color.h"

struct SGFLight {
    // Point, spot or directional.
    uint32_t m_dwType;
    _SGFRgba m_Diffuse;
    _SGFRgba m_Specular;
    _SGFRgba m_Ambient;
    float m_vPosition[3];
    float m_vDirection[3];
    float m_fRange;
    float m_fFalloff;
    // Constant, linear and quadratic attenuation.
    float m_fAttenuation0;
    float m_fAttenuation1;
    float m_fAttenuation2;
    // Inner and outer cone angles of a spot light, radians.
    float m_fTheta;
    float m_fPhi;
};

static_assert(sizeof(SGFLight) == 104, "the light record is 26 words without padding");
