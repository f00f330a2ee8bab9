/*
 * Gives uniform access to the values and key tracks of a node-data record through a set of view
 * pointers. LinkAddress sets every view to null here, and a null view means the record has no such
 * value. Getters and setters copy through the views, while the Add functions pass keys to
 * GFInsertKey for the viewed track. Except in GetPixelShader, a null view makes the accessor
 * return 0, so callers can ask for any value without knowing the record kind. The Insert functions
 * use no view and work on the track they are given.
 */
#include "threed/model/nodes/gf_node_data_base.h"

#include <cstring>

namespace {

// Copies bytes between a view and an argument; 0 when either is null.
int CopyValue(void* to, const void* from, size_t bytes) {
    // Getters pass the view as from and setters pass it as to, so this one test covers both a
    // value the record lacks and a null argument. In either case nothing is changed.
    if (to == nullptr || from == nullptr) {
        return 0;
    }
    std::memcpy(to, from, bytes);
    return 1;
}

// Matrix parameters are pointers to rows of four floats, so their own sizeof would not give the
// size of the matrix. This is the full 4x4 size, 64 bytes with four-byte floats.
constexpr size_t kMatrixBytes = sizeof(float[4][4]);

// A zero-terminated name into out, whole or not at all.
bool CopyName(char* out, size_t outSize, const char* name) {
    // name must not be null, as it is measured before any check. The comparison reserves room for
    // the terminator: eight characters need an outSize of 9, and 8 is refused.
    const size_t length = std::strlen(name);
    if (out == nullptr || length >= outSize) {
        return false;
    }
    std::memcpy(out, name, length + 1);
    return true;
}

// Copies in into a field of fieldSize bytes, cut to fit; null leaves the field empty.
void CopyNameCut(char* field, size_t fieldSize, const char* in) {
    // fieldSize must be at least 1, since one byte is kept for the terminator. With a field of 5
    // bytes, "object" is stored as "obje".
    const size_t length = in == nullptr ? 0 : strnlen(in, fieldSize - 1);
    if (length > 0) {
        std::memcpy(field, in, length);
    }
    field[length] = '\0';
}

// When the track or key is null the key is left untouched, so it still belongs to the caller.
template <typename Track>
int AddKey(Track* track, typename Track::KeyType* key) {
    return track == nullptr || key == nullptr ? 0 : GFInsertKey(track, key);
}

}  // namespace

CGFNodeDataBase::CGFNodeDataBase() : m_bOwner(0), m_pObject(nullptr) {
    // The derived part of the object does not exist yet at this point, so only this version can
    // run. Views into a concrete record have to be set later.
    CGFNodeDataBase::LinkAddress();
}

// A view added to the class must be reset here too, or the null tests in its accessors would read
// an uninitialized pointer. m_ppPixelShader points to the record's pointer, because SetPixelShader
// replaces the whole shader object.
void CGFNodeDataBase::LinkAddress() {
    m_pPivot = nullptr;
    m_pszInstance = nullptr;
    m_pID = nullptr;
    m_pVisible = nullptr;
    m_pVisibleTrack = nullptr;
    m_pWSM = nullptr;
    m_pMatrix = nullptr;
    m_pMRotate = nullptr;
    m_pMatrixTrack = nullptr;
    m_pPos = nullptr;
    m_pPosTrack = nullptr;
    m_pRot = nullptr;
    m_pRotTrack = nullptr;
    m_pScl = nullptr;
    m_pSclTrack = nullptr;
    m_pLight = nullptr;
    m_pLightTrack = nullptr;
    m_pAmbient = nullptr;
    m_pAmbientTrack = nullptr;
    m_pCamera = nullptr;
    m_pCameraTrack = nullptr;
    m_pIFLAniTex = nullptr;
    m_pIFLAniTexTrack = nullptr;
    m_pUVAniTex = nullptr;
    m_pUVAniTexTrack = nullptr;
    m_pTextureFactor = nullptr;
    m_pTextureFactorTrack = nullptr;
    m_ppPixelShader = nullptr;
    m_pPixelShaderTrack = nullptr;
}

// Returning 0 makes CGFNode::Write fail for a record kind that does not supply its own writer.
int CGFNodeDataBase::WriteData(FILE* /*s*/) {
    return 0;
}

// Likewise, CGFNode::Read fails when a node-data child meets a kind without its own reader.
int CGFNodeDataBase::ReadData(FILE* /*s*/) {
    return 0;
}

// The caller provides room for three floats, which stay as they were when 0 is returned.
int CGFNodeDataBase::GetPivot(float* pivot) const {
    return CopyValue(pivot, m_pPivot, 3 * sizeof(float));
}
int CGFNodeDataBase::SetPivot(const float* pivot) {
    return CopyValue(m_pPivot, pivot, 3 * sizeof(float));
}
int CGFNodeDataBase::GetID(uint32_t* id) const {
    return CopyValue(id, m_pID, sizeof(uint32_t));
}
int CGFNodeDataBase::SetID(const uint32_t* id) {
    return CopyValue(m_pID, id, sizeof(uint32_t));
}
int CGFNodeDataBase::GetVisible(float* visible) const {
    return CopyValue(visible, m_pVisible, sizeof(float));
}
int CGFNodeDataBase::SetVisible(const float* visible) {
    return CopyValue(m_pVisible, visible, sizeof(float));
}
// matrix points to the first of four rows, and the caller must provide all four.
int CGFNodeDataBase::GetWSM(float (*matrix)[4]) const {
    return CopyValue(matrix, m_pWSM, kMatrixBytes);
}
int CGFNodeDataBase::SetWSM(const float (*matrix)[4]) {
    return CopyValue(m_pWSM, matrix, kMatrixBytes);
}
int CGFNodeDataBase::GetMatrix(float (*matrix)[4]) const {
    return CopyValue(matrix, m_pMatrix, kMatrixBytes);
}
int CGFNodeDataBase::SetMatrix(const float (*matrix)[4]) {
    return CopyValue(m_pMatrix, matrix, kMatrixBytes);
}
int CGFNodeDataBase::GetMRotate(float (*matrix)[4]) const {
    return CopyValue(matrix, m_pMRotate, kMatrixBytes);
}
int CGFNodeDataBase::SetMRotate(const float (*matrix)[4]) {
    return CopyValue(m_pMRotate, matrix, kMatrixBytes);
}
int CGFNodeDataBase::GetPos(float* pos) const {
    return CopyValue(pos, m_pPos, 3 * sizeof(float));
}
int CGFNodeDataBase::SetPos(const float* pos) {
    return CopyValue(m_pPos, pos, 3 * sizeof(float));
}
// A rotation is a quaternion, so four floats are copied here, against three for position and
// scale.
int CGFNodeDataBase::GetRot(float* rot) const {
    return CopyValue(rot, m_pRot, 4 * sizeof(float));
}
int CGFNodeDataBase::SetRot(const float* rot) {
    return CopyValue(m_pRot, rot, 4 * sizeof(float));
}
int CGFNodeDataBase::GetScl(float* scl) const {
    return CopyValue(scl, m_pScl, 3 * sizeof(float));
}
int CGFNodeDataBase::SetScl(const float* scl) {
    return CopyValue(m_pScl, scl, 3 * sizeof(float));
}
// The structure is copied byte for byte, 104 bytes for a light, so the caller's copy is
// independent of the record.
int CGFNodeDataBase::GetLight(SGFLight* light) const {
    return CopyValue(light, m_pLight, sizeof(SGFLight));
}
int CGFNodeDataBase::SetLight(const SGFLight* light) {
    return CopyValue(m_pLight, light, sizeof(SGFLight));
}
int CGFNodeDataBase::GetAmbient(_SGFRgba* ambient) const {
    return CopyValue(ambient, m_pAmbient, sizeof(_SGFRgba));
}
int CGFNodeDataBase::SetAmbient(const _SGFRgba* ambient) {
    return CopyValue(m_pAmbient, ambient, sizeof(_SGFRgba));
}
int CGFNodeDataBase::GetCamera(SGFCamera* camera) const {
    return CopyValue(camera, m_pCamera, sizeof(SGFCamera));
}
int CGFNodeDataBase::SetCamera(const SGFCamera* camera) {
    return CopyValue(m_pCamera, camera, sizeof(SGFCamera));
}
int CGFNodeDataBase::GetUVAniTex(SGFUVAniTex* uv) const {
    return CopyValue(uv, m_pUVAniTex, sizeof(SGFUVAniTex));
}
int CGFNodeDataBase::SetUVAniTex(const SGFUVAniTex* uv) {
    return CopyValue(m_pUVAniTex, uv, sizeof(SGFUVAniTex));
}
int CGFNodeDataBase::GetTextureFactor(SGFTextureFactor* factor) const {
    return CopyValue(factor, m_pTextureFactor, sizeof(SGFTextureFactor));
}
int CGFNodeDataBase::SetTextureFactor(const SGFTextureFactor* factor) {
    return CopyValue(m_pTextureFactor, factor, sizeof(SGFTextureFactor));
}

// A name that does not fit is refused instead of cut, leaving out unchanged.
int CGFNodeDataBase::GetInstance(char* out, size_t outSize) const {
    return m_pszInstance != nullptr && CopyName(out, outSize, m_pszInstance) ? 1 : 0;
}

// Null is refused and keeps the old name, while an empty string clears it. A name that is too long
// is cut and still returns 1, unlike in GetInstance.
int CGFNodeDataBase::SetInstance(const char* in) {
    if (m_pszInstance == nullptr || in == nullptr) {
        return 0;
    }
    // The view is a plain pointer and does not know the size of its field, so the constant must
    // match the array in the record.
    CopyNameCut(m_pszInstance, kGFNodeDataNameChars + 1, in);
    return 1;
}

int CGFNodeDataBase::GetIFLAniTex(char* fileName, char* fileName2, size_t outSize) const {
    // Both lengths are tested before either copy, so the caller never receives one name without
    // the other. outSize applies to each buffer separately.
    if (m_pIFLAniTex == nullptr || fileName == nullptr || fileName2 == nullptr ||
        std::strlen(m_pIFLAniTex->m_szFileName) >= outSize ||
        std::strlen(m_pIFLAniTex->m_szFileName2) >= outSize) {
        return 0;
    }
    CopyName(fileName, outSize, m_pIFLAniTex->m_szFileName);
    CopyName(fileName2, outSize, m_pIFLAniTex->m_szFileName2);
    return 1;
}

int CGFNodeDataBase::SetIFLAniTex(const char* fileName, const char* fileName2) {
    if (m_pIFLAniTex == nullptr) {
        return 0;
    }
    // The old texture contents belong to the old names, so they are dropped before new names are
    // stored. A null argument leaves its name empty. The arguments should not point into this
    // record, whose fields are being rewritten.
    Destroy_SGFTextureFile(m_pIFLAniTex);
    CopyNameCut(m_pIFLAniTex->m_szFileName, kGFTextureNameBytes, fileName);
    CopyNameCut(m_pIFLAniTex->m_szFileName2, kGFTextureNameBytes, fileName2);
    return 1;
}

int CGFNodeDataBase::GetPixelShader(_SGFPixelShader** out) const {
    if (out == nullptr) {
        return 0;
    }
    // Without a shader *out is left alone and the result is still 1, so a caller should set *out
    // to null beforehand to tell the cases apart. Otherwise it receives a copy, separate from the
    // record's shader.
    if (m_ppPixelShader != nullptr && *m_ppPixelShader != nullptr) {
        *out = GFCopyPixelShader(*m_ppPixelShader);
    }
    return 1;
}

int CGFNodeDataBase::SetPixelShader(const _SGFPixelShader* shader) {
    if (m_ppPixelShader == nullptr || shader == nullptr) {
        return 0;
    }
    // Copying before deleting keeps the call valid when shader is the very object the record
    // already holds.
    _SGFPixelShader* copy = GFCopyPixelShader(shader);
    Delete_SGFPixelShader(*m_ppPixelShader);
    *m_ppPixelShader = copy;
    return 1;
}

// The Add functions choose the track from the views, so on a record without that track they return
// 0 and the key is not inserted.
int CGFNodeDataBase::AddVisibleKey(_SGFVisibleKey* key) {
    return AddKey(m_pVisibleTrack, key);
}
int CGFNodeDataBase::AddMatKey(_SGFMatrixKey* key) {
    return AddKey(m_pMatrixTrack, key);
}
int CGFNodeDataBase::AddPosKey(_SGFPositionKey* key) {
    return AddKey(m_pPosTrack, key);
}
int CGFNodeDataBase::AddRotKey(_SGFRotateKey* key) {
    return AddKey(m_pRotTrack, key);
}
int CGFNodeDataBase::AddSclKey(_SGFScaleKey* key) {
    return AddKey(m_pSclTrack, key);
}
int CGFNodeDataBase::AddLightKey(_SGFLightKey* key) {
    return AddKey(m_pLightTrack, key);
}
int CGFNodeDataBase::AddAmbientKey(_SGFColorKey* key) {
    return AddKey(m_pAmbientTrack, key);
}
int CGFNodeDataBase::AddCameraKey(_SGFCameraKey* key) {
    return AddKey(m_pCameraTrack, key);
}
int CGFNodeDataBase::AddIFLAniTexKey(_SGFIFLAniTexKey* key) {
    return AddKey(m_pIFLAniTexTrack, key);
}
int CGFNodeDataBase::AddUVAniTexKey(_SGFUVAniTexKey* key) {
    return AddKey(m_pUVAniTexTrack, key);
}
int CGFNodeDataBase::AddTextureFactorKey(_SGFTextureFactorKey* key) {
    return AddKey(m_pTextureFactorTrack, key);
}
int CGFNodeDataBase::AddPixelShaderKey(_SGFPixelShaderKey* key) {
    return AddKey(m_pPixelShaderTrack, key);
}

// Unlike the Add functions, the Insert functions make no null check of their own and pass both
// arguments on as they are.
int CGFNodeDataBase::InsertVisibleKey(_SGFVisibleTrack* track, _SGFVisibleKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertMatKey(_SGFMatrixTrack* track, _SGFMatrixKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertPosKey(_SGFPositionTrack* track, _SGFPositionKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertRotKey(_SGFRotateTrack* track, _SGFRotateKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertSclKey(_SGFScaleTrack* track, _SGFScaleKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertLightKey(_SGFLightTrack* track, _SGFLightKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertAmbientKey(_SGFColorTrack* track, _SGFColorKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertCameraKey(_SGFCameraTrack* track, _SGFCameraKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertUVAniTexKey(_SGFUVAniTexTrack* track, _SGFUVAniTexKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertTextureFactorKey(_SGFTextureFactorTrack* track, _SGFTextureFactorKey* key) {
    return GFInsertKey(track, key);
}
int CGFNodeDataBase::InsertPixelShaderKey(_SGFPixelShaderTrack* track, _SGFPixelShaderKey* key) {
    return GFInsertKey(track, key);
}
