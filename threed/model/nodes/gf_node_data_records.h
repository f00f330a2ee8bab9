#pragma once
// Node-data records: what a node of a model's node tree is (an object, a light, an ambient light,
// a camera) or how a texture or material is animated or shaded. Each record starts with the
// _SGFNodeBase head and holds its kind's static values and key tracks. Destroying a record
// destroys its tracks and whatever it owns (the pixel shader, the texture file's contents).
#include <cstdint>

#include "threed/model/keys/gf_key_tracks.h"

// Characters of a node-data name, without its terminator.
constexpr int kGFNodeDataNameChars = 64;
// The id the Init_ functions give.
constexpr uint32_t kGFNodeDataInitID = 65535;

struct _SGFNodeBase {
    _SGFNodeBase() = default;
    _SGFNodeBase(const _SGFNodeBase&) = delete;
    _SGFNodeBase& operator=(const _SGFNodeBase&) = delete;
    virtual ~_SGFNodeBase() = default;

    char m_szName[kGFNodeDataNameChars + 1] = {};
    // Not stored in model files.
    uint32_t m_dwID = 0xFFFFFFFF;
};

// Built with the values of a new object: pivot, position, rotation (0, 0, 0, 0) and scale zero,
// visible, identity matrices, id 0xFFFFFFFF.
struct _SGFObjectData final : _SGFNodeBase {
    float m_vPivot[3] = {};
    float m_fVisible = 1.0f;
    _SGFVisibleTrack m_VisibleTrack;
    float m_mWSM[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    float m_mMatrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    float m_mMRotate[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    _SGFMatrixTrack m_MatrixTrack;
    float m_vPos[3] = {};
    _SGFPositionTrack m_PosTrack;
    float m_qRot[4] = {};
    _SGFRotateTrack m_RotTrack;
    float m_vScl[3] = {};
    _SGFScaleTrack m_SclTrack;
};

// m_bGlobal: 1 for a light, ambient light or camera of the whole scene, 0 for one of a model.
struct _SGFLightData final : _SGFNodeBase {
    int32_t m_bGlobal = 1;
    SGFLight m_Light{};
    _SGFLightTrack m_LightTrack;
};

struct _SGFAmbientData final : _SGFNodeBase {
    int32_t m_bGlobal = 1;
    _SGFRgba m_Ambient{};
    _SGFColorTrack m_AmbientTrack;
};

struct _SGFCameraData final : _SGFNodeBase {
    int32_t m_bGlobal = 1;
    SGFCamera m_Camera{};
    _SGFCameraTrack m_CameraTrack;
};

struct _SGFIFLAniTexData final : _SGFNodeBase {
    _SGFIFLAniTexData();
    ~_SGFIFLAniTexData() override;

    _SGFTextureFile m_TextureFile;
    _SGFIFLAniTexTrack m_IFLAniTexTrack;
};

struct _SGFUVAniTexData final : _SGFNodeBase {
    SGFUVAniTex m_UVAniTex{};
    _SGFUVAniTexTrack m_UVAniTexTrack;
};

struct _SGFTextureFactorData final : _SGFNodeBase {
    SGFTextureFactor m_TextureFactor = 0xFFFFFFFF;
    _SGFTextureFactorTrack m_TextureFactorTrack;
};

struct _SGFPixelShaderData final : _SGFNodeBase {
    ~_SGFPixelShaderData() override;

    // Owned, or null.
    _SGFPixelShader* m_pPixelShader = nullptr;
    _SGFPixelShaderTrack m_PixelShaderTrack;
};

// Declared for completeness: no class reads or writes it.
struct _SGFIndexAniTexData final : _SGFNodeBase {
    uint16_t m_wIndex = 0xFFFF;
};

// Empty name and id 65535, then the kind's defaults.
void Init_SGFLightData(_SGFLightData* data);
void Init_SGFAmbientData(_SGFAmbientData* data);
void Init_SGFCameraData(_SGFCameraData* data);
void Init_SGFIFLAniTexData(_SGFIFLAniTexData* data);
void Init_SGFUVAniTexData(_SGFUVAniTexData* data);
void Init_SGFTextureFactorData(_SGFTextureFactorData* data);
void Init_SGFPixelShaderData(_SGFPixelShaderData* data);
// Id 65535 and the value 0xFFFF.
void Init_SGFIndexAniTexData(_SGFIndexAniTexData* data);

// A new pixel shader record with an empty track, initialised.
_SGFPixelShaderData* New_SGFPixelShaderData();
// Deletes the record's pixel shader, then the record with its track; null accepted; returns 0.
int Delete_SGFPixelShaderData(_SGFPixelShaderData* data);
// Empties the texture file, then deletes the record; null accepted; returns null.
_SGFIFLAniTexData* Delete_SGFIFLAniTexData(_SGFIFLAniTexData* data);
