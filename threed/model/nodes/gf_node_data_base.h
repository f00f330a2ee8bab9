#pragma once
// The base of the node-data classes: a fixed set of typed views into the node-data record the
// derived class works on. Every operation goes through a view, so it works for any kind that has
// the value; a kind without it leaves the view null and the operation answers 0.
//
// The static operations work on a track given explicitly: ordered insertion, the track payloads of
// model files and the key factories. A track payload is the body of a sub-chunk of a node-data
// chunk; its readers take the stream just after the sub-chunk's header and the sub-chunk's end,
// and check every count read against the bytes there before looping or allocating.
#include <cstddef>
#include <cstdio>

#include "threed/model/nodes/gf_node_data_records.h"

class CGFNodeDataBase {
public:
    // Every view null (the base LinkAddress).
    CGFNodeDataBase();
    CGFNodeDataBase(const CGFNodeDataBase&) = delete;
    CGFNodeDataBase& operator=(const CGFNodeDataBase&) = delete;
    // Frees nothing: the derived destructors free an owned record.
    virtual ~CGFNodeDataBase() = default;

    // Points the views into m_pObject's record; the base form sets them all null.
    virtual void LinkAddress();
    // The record as one node-data chunk at the stream position: 1 on success, 0 on failure. The
    // base forms do nothing and return 0.
    virtual int WriteData(FILE* s);
    virtual int ReadData(FILE* s);

    // Value accessors: Get copies the value out of the view, Set copies it in; 1, or 0 with nothing
    // copied when the view or the argument is null.
    int GetPivot(float* pivot) const;
    int SetPivot(const float* pivot);
    int GetID(uint32_t* id) const;
    int SetID(const uint32_t* id);
    int GetVisible(float* visible) const;
    int SetVisible(const float* visible);
    int GetWSM(float (*matrix)[4]) const;
    int SetWSM(const float (*matrix)[4]);
    int GetMatrix(float (*matrix)[4]) const;
    int SetMatrix(const float (*matrix)[4]);
    int GetMRotate(float (*matrix)[4]) const;
    int SetMRotate(const float (*matrix)[4]);
    int GetPos(float* pos) const;
    int SetPos(const float* pos);
    int GetRot(float* rot) const;
    int SetRot(const float* rot);
    int GetScl(float* scl) const;
    int SetScl(const float* scl);
    int GetLight(SGFLight* light) const;
    int SetLight(const SGFLight* light);
    int GetAmbient(_SGFRgba* ambient) const;
    int SetAmbient(const _SGFRgba* ambient);
    int GetCamera(SGFCamera* camera) const;
    int SetCamera(const SGFCamera* camera);
    int GetUVAniTex(SGFUVAniTex* uv) const;
    int SetUVAniTex(const SGFUVAniTex* uv);
    int GetTextureFactor(SGFTextureFactor* factor) const;
    int SetTextureFactor(const SGFTextureFactor* factor);

    // The instance name into out (outSize bytes); 0 with out untouched when the name does not fit.
    int GetInstance(char* out, size_t outSize) const;
    // Copies in into the name field, cut at the field's 64 characters.
    int SetInstance(const char* in);
    // Both file names of the embedded texture file, each into an output of outSize bytes; 0 with
    // nothing copied when a name does not fit.
    int GetIFLAniTex(char* fileName, char* fileName2, size_t outSize) const;
    // Empties the embedded texture file (contents, image, id), then copies both names in (null
    // leaves a name empty; names are cut at the field's size).
    int SetIFLAniTex(const char* fileName, const char* fileName2);
    // *out receives a new copy of the record's pixel shader, owned by the caller, when there is one.
    // 1 also without a pixel shader view (out untouched); 0 for a null out.
    int GetPixelShader(_SGFPixelShader** out) const;
    // Replaces the record's pixel shader by a copy of shader; 0 without a view or a shader.
    int SetPixelShader(const _SGFPixelShader* shader);

    // Key adders: 0 when the view is null (the caller keeps the key); otherwise the key is inserted
    // into that track by the ordered insertion (an equal time replaces) and the track owns it.
    // AddIFLAniTexKey inserts the key as it is, without the texture-table step.
    int AddVisibleKey(_SGFVisibleKey* key);
    int AddMatKey(_SGFMatrixKey* key);
    int AddPosKey(_SGFPositionKey* key);
    int AddRotKey(_SGFRotateKey* key);
    int AddSclKey(_SGFScaleKey* key);
    int AddLightKey(_SGFLightKey* key);
    int AddAmbientKey(_SGFColorKey* key);
    int AddCameraKey(_SGFCameraKey* key);
    int AddIFLAniTexKey(_SGFIFLAniTexKey* key);
    int AddUVAniTexKey(_SGFUVAniTexKey* key);
    int AddTextureFactorKey(_SGFTextureFactorKey* key);
    int AddPixelShaderKey(_SGFPixelShaderKey* key);

    // Ordered insertion into a given track; 1.
    static int InsertVisibleKey(_SGFVisibleTrack* track, _SGFVisibleKey* key);
    static int InsertMatKey(_SGFMatrixTrack* track, _SGFMatrixKey* key);
    static int InsertPosKey(_SGFPositionTrack* track, _SGFPositionKey* key);
    static int InsertRotKey(_SGFRotateTrack* track, _SGFRotateKey* key);
    static int InsertSclKey(_SGFScaleTrack* track, _SGFScaleKey* key);
    static int InsertLightKey(_SGFLightTrack* track, _SGFLightKey* key);
    static int InsertAmbientKey(_SGFColorTrack* track, _SGFColorKey* key);
    static int InsertCameraKey(_SGFCameraTrack* track, _SGFCameraKey* key);
    static int InsertUVAniTexKey(_SGFUVAniTexTrack* track, _SGFUVAniTexKey* key);
    static int InsertTextureFactorKey(_SGFTextureFactorTrack* track, _SGFTextureFactorKey* key);
    static int InsertPixelShaderKey(_SGFPixelShaderTrack* track, _SGFPixelShaderKey* key);
    // First, for a key without texture id: a table entry with the same file name (ignoring case)
    // and second file name takes the key's id and the key's own texture is emptied; without one
    // the key's texture moves into a new entry at the end of the table. Then the ordered insertion.
    static int InsertIFLAniTexKey(_SGFIFLAniTexTrack* track, _SGFIFLAniTexKey* key);

    // Track payloads: a signed 32-bit key count (below 1: no keys), then per key its unsigned
    // 32-bit time and its value; keys read merge into the track by time. The readers return 1, or
    // 0 when the count claims more keys than the payload's bytes can hold or a key cannot be read
    // whole (the keys read before it stay).
    static int ReadVisibleTrack(_SGFVisibleTrack* track, FILE* s, unsigned int end);
    static int ReadMatTrack(_SGFMatrixTrack* track, FILE* s, unsigned int end);
    static int ReadPosTrack(_SGFPositionTrack* track, FILE* s, unsigned int end);
    static int ReadRotTrack(_SGFRotateTrack* track, FILE* s, unsigned int end);
    static int ReadSclTrack(_SGFScaleTrack* track, FILE* s, unsigned int end);
    static int ReadLightTrack(_SGFLightTrack* track, FILE* s, unsigned int end);
    // The colour's stored alpha is skipped: keys read hold alpha 1.
    static int ReadAmbientTrack(_SGFColorTrack* track, FILE* s, unsigned int end);
    static int ReadCameraTrack(_SGFCameraTrack* track, FILE* s, unsigned int end);
    static int ReadUVAniTexTrack(_SGFUVAniTexTrack* track, FILE* s, unsigned int end);
    static int ReadTextureFactorTrack(_SGFTextureFactorTrack* track, FILE* s, unsigned int end);
    // Per key a 16-bit flag, and when it is not 0 a pixel shader record.
    static int ReadPixelShaderTrack(_SGFPixelShaderTrack* track, FILE* s, unsigned int end);
    // A 16-bit texture count and that many texture file chunks (the new texture table, replacing
    // the old one), then the keys, each a time and a texture file chunk, inserted with
    // InsertIFLAniTexKey.
    static int ReadIFLAniTexTrack(_SGFIFLAniTexTrack* track, FILE* s, unsigned int end);

    // The key count as unsigned 32 bits, then the keys in order; 1, or 0 when a write failed.
    static int WriteVisibleTrack(const _SGFVisibleTrack* track, FILE* s);
    static int WriteMatTrack(const _SGFMatrixTrack* track, FILE* s);
    static int WritePosTrack(const _SGFPositionTrack* track, FILE* s);
    static int WriteRotTrack(const _SGFRotateTrack* track, FILE* s);
    static int WriteSclTrack(const _SGFScaleTrack* track, FILE* s);
    static int WriteLightTrack(const _SGFLightTrack* track, FILE* s);
    static int WriteAmbientTrack(const _SGFColorTrack* track, FILE* s);
    static int WriteCameraTrack(const _SGFCameraTrack* track, FILE* s);
    static int WriteUVAniTexTrack(const _SGFUVAniTexTrack* track, FILE* s);
    static int WriteTextureFactorTrack(const _SGFTextureFactorTrack* track, FILE* s);
    static int WritePixelShaderTrack(const _SGFPixelShaderTrack* track, FILE* s);
    static int WriteIFLAniTexTrack(const _SGFIFLAniTexTrack* track, FILE* s);

    // One pixel shader record: its 32-bit value, a 16-bit register count C and C registers of four
    // floats. ReadPixelShader makes *shader a new record; 0 (and null) when the registers are not
    // all before end. WritePixelShader writes nothing for null; 0 when a write failed.
    static int ReadPixelShader(_SGFPixelShader** shader, FILE* s, unsigned int end);
    static int WritePixelShader(const _SGFPixelShader* shader, FILE* s);

    // Key factories: a new key with no successor, for the caller to insert.
    static _SGFVisibleKey* CreateVisibleKey(uint32_t time, float visible);
    static _SGFPositionKey* CreatePosKey(uint32_t time, float x, float y, float z);
    static _SGFScaleKey* CreateSclKey(uint32_t time, float x, float y, float z);
    static _SGFRotateKey* CreateRotKey(uint32_t time, float x, float y, float z, float w);
    // Sixteen floats, row after row.
    static _SGFMatrixKey* CreateMatKey(uint32_t time, const float* values);
    static _SGFColorKey* CreateColorKey(uint32_t time, const _SGFRgba* color);
    static _SGFLightKey* CreateLightKey(uint32_t time, const SGFLight* light);
    static _SGFCameraKey* CreateCameraKey(uint32_t time, const SGFCamera* camera);
    // Seven floats.
    static _SGFUVAniTexKey* CreateUVAniTexKey(uint32_t time, const float* values);
    static _SGFTextureFactorKey* CreateTextureFactorKey(uint32_t time, SGFTextureFactor factor);
    // A new pixel shader of count registers (count x 4 floats copied from registers) holding value.
    static _SGFPixelShaderKey* CreatePixelShaderKey(uint32_t time, uint32_t value, const float* registers,
                                                    int count);
    // An initialised texture file without texture id; each name copied in when not null.
    static _SGFIFLAniTexKey* CreateIFLAniTexKey(uint32_t time, const char* fileName, const char* fileName2);

    // 1 when the object destroys its record, 0 when it borrows it.
    int m_bOwner;
    _SGFNodeBase* m_pObject;

    float* m_pPivot;
    char* m_pszInstance;
    uint32_t* m_pID;
    float* m_pVisible;
    _SGFVisibleTrack* m_pVisibleTrack;
    float (*m_pWSM)[4];
    float (*m_pMatrix)[4];
    float (*m_pMRotate)[4];
    _SGFMatrixTrack* m_pMatrixTrack;
    float* m_pPos;
    _SGFPositionTrack* m_pPosTrack;
    float* m_pRot;
    _SGFRotateTrack* m_pRotTrack;
    float* m_pScl;
    _SGFScaleTrack* m_pSclTrack;
    SGFLight* m_pLight;
    _SGFLightTrack* m_pLightTrack;
    _SGFRgba* m_pAmbient;
    _SGFColorTrack* m_pAmbientTrack;
    SGFCamera* m_pCamera;
    _SGFCameraTrack* m_pCameraTrack;
    _SGFTextureFile* m_pIFLAniTex;
    _SGFIFLAniTexTrack* m_pIFLAniTexTrack;
    SGFUVAniTex* m_pUVAniTex;
    _SGFUVAniTexTrack* m_pUVAniTexTrack;
    SGFTextureFactor* m_pTextureFactor;
    _SGFTextureFactorTrack* m_pTextureFactorTrack;
    _SGFPixelShader** m_ppPixelShader;
    _SGFPixelShaderTrack* m_pPixelShaderTrack;
};
