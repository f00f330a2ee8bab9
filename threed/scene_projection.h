#pragma once
// CSceneProjection: the camera of the moving map. The map state (centre, tilt, rotation, viewing
// distance, screen size) becomes a right-handed look-at camera with a perspective projection and
// one complete world-to-screen matrix through which every painter projects its points; the same
// object answers which ground point lies under a pixel and keeps the six planes of the view volume.
//
// World coordinates are GIS micro-degrees relative to the integer origin (callers subtract it),
// heights in the same unit; screen y grows downwards. Matrices are row-major with row vectors.
// The transforms leave the screen depth of their point in m_dLastDepth and its w in
// CGFMatrixMath::fLastW: read them right after the transform. Inputs are not checked: a zero
// distance, field of view or w gives infinities, as the caller chose them.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "threed/view_records.h"

class CSceneProjection {
public:
    CSceneProjection();
    virtual ~CSceneProjection() = default;
    CSceneProjection(const CSceneProjection&) = default;
    CSceneProjection& operator=(const CSceneProjection&) = default;

    // Setters and getters.
    void SetOrigin(int x, int y, int z);
    void ShiftWorld(float x, float y, float z);
    void GetShiftWorld(_D3DVECTOR* out) const;
    // Puts the origin at `fraction` of the screen height above the bottom edge (0 or less: no shift).
    void MoveWorldCenterByY(float fraction, float distance, float height);
    void ShiftView(int x, int y);
    void GetShiftView(tagPOINT* out) const;
    void SetDistanceView(float distance);
    void GetDistanceView(float* out) const;
    int GetDistanceView(int* out) const;
    void SetOffsetView(float x, float y, float z);
    void SetOffsetViewOff(float x, float y, float z);
    void GetOffsetView(float* x, float* y, float* z) const;
    void GetOffsetViewOff(int* x, int* y, int* z) const;
    // Moves the look-at offset to (x, y, z) and the pivot by the same displacement.
    void MoveViewCenter(float x, float y, float z);
    void SetRotateAxis(float x, float y, float z);
    void SetRotateAxisOff(int x, int y, int z);
    void GetRotateAxis(float* x, float* y, float* z) const;
    // Skips null pointers.
    void GetRotateAxisOff(int* x, int* y, int* z) const;
    void SetRotateView(float first, float pitch, float rotation);
    void GetRotateView(float* first, float* pitch, float* rotation) const;
    void SetPerspectiveFov(float fov, float aspect, float zn, float zf);
    // Field of view pi / 4, aspect width / height.
    void SetPerspective(float width, float height, float zn, float zf);
    void SetViewPort(unsigned x, unsigned y, unsigned width, unsigned height, float minZ, float maxZ);
    void GetViewPort(_D3DVIEWPORT8* out) const;
    // Zeroes distance, offset, view angles (with the pitch caches) and pivot.
    void ResetMatrixData();
    // Both screen dots become the integer quotient of the view width by the larger viewport side.
    void UpdateScreenDot(float ignored);

    // Camera and transforms.
    // Eye, view, projection, complete matrix (world null: m_mWorld), screen dots and frustum.
    void UpdateCompleteMatrix(_D3DMATRIX* world);
    // Eye, view scaled by m_fViewScale (into out, else m_mView) and projection only.
    void UpdateViewMatrix(_D3DMATRIX* out);
    // m_mComplete = m_mWorld x view x projection x the shifted viewport; null does nothing.
    void ProjectionViewMatrix(_D3DMATRIX* view);
    void TransformCompleteCoord(float* out, float x, float y, float z);
    void TransformCompleteCoord(float* out, float* in);
    // Screen x, y truncated toward zero.
    void TransformCompleteCoord(tagPOINT* out, int x, int y, int z);
    // Screen x, y rounded: trunc(value + 0.5).
    void TransformCompleteCoord(tagPOINT* out, _POINTXYZ p);
    void TransformCompleteCoord(tagPOINT* out, float (*m)[4], int x, int y, int z);
    void TransformViewCoord(float* out, float x, float y, float z);
    void TransformViewNormal(float* out, float x, float y, float z);
    // The perspective size factor of a world point: about 1 at the look-at depth, 0 for a
    // view-space z of 0.
    float GetScaleTransformViewCoord(float x, float y, float z);
    // A GIS point, its origin not yet subtracted, through the complete matrix (truncated) and its
    // perspective scale; the differences to the origin are taken in 64 bits, so that no map
    // coordinate overflows on the way.
    tagPOINT ProjectGis(int x, int y, int z);
    float GisScale(int x, int y, int z);
    // The ground point (z = 0) under a pixel; 0 when the ray runs parallel to the ground.
    int ScreenTo3D(int sx, int sy, _D3DVECTOR* out);
    // Ground point of b minus ground point of a (no screen shift); 0 when either ray fails.
    int ScreenVector(tagPOINT* a, tagPOINT* b, _D3DVECTOR* out);

    double m_dLastDepth = 0;
    int32_t m_nOriginX = 0;
    int32_t m_nOriginY = 0;
    int32_t m_nOriginZ = 0;
    float m_fScreenDotX = 1.0f;
    float m_fScreenDotY = 1.0f;
    float m_fTanHalfFov = 0.41421357f;
    float m_fTanPitch = 0;
    float m_fSinPitch = 0;
    float m_fTanHalfPitch = 0;
    int32_t m_nViewWidth = 0;  // 0 until the first complete update
    float m_fDistanceView = 0;
    float m_fOffsetViewX = 0;
    float m_fOffsetViewY = 0;
    float m_fOffsetViewZ = 0;
    float m_fRotateView[3] = {0, 0, 0};  // unused first angle, pitch, rotation about z
    float m_fViewScale = 1.0f;
    float m_fRotateAxisX = 0;
    float m_fRotateAxisY = 0;
    float m_fRotateAxisZ = 0;
    _D3DVECTOR m_vEye{0, 0, 0};
    _D3DVECTOR m_vLookAt{0, 0, 0};
    _D3DVECTOR m_vUp{0, 1, 0};
    _D3DVECTOR m_vShiftWorld{0, 0, 0};
    tagPOINT m_ptShiftView{0, 0};
    _D3DMATRIX m_mComplete;
    _D3DMATRIX m_mWorld;
    _D3DMATRIX m_mView;
    _D3DMATRIX m_mProjection;
    _D3DMATRIX m_mSpare;  // read by no operation of this class
    _D3DVIEWPORT8 m_Viewport{0, 0, 320, 240, 0.0f, 1.0f};
    float m_fFov = 0.7853982f;
    float m_fAspect = 1.0f;
    float m_fNear = 0;
    float m_fFar = 0;
    D3DXPLANE m_Frustum[6] = {};
    int32_t m_nFrustumSign[6] = {};

private:
    // Eye, look-at, up, view (into view) and projection.
    void UpdateCamera(_D3DMATRIX* view);
    // m_mComplete = world x view x projection x the viewport moved by the screen shift.
    void ProjectCompleteMatrix(_D3DMATRIX* view, _D3DMATRIX* world);
    // The ground plane's three points for the pick ray.
    int GroundUnder(int sx, int sy, _D3DVECTOR* out);
};
