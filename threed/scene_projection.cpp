/*
 * Keeps the camera of the scene and converts between ground and screen with it. The setters mostly
 * just store values; UpdateCompleteMatrix then builds the view, projection and complete matrices,
 * the frustum and the ground size of a pixel from them. Projections use these results, so a
 * changed setting has no effect on them until the matrices are rebuilt. GIS integers are first
 * made relative to the origin. The transform methods also leave the depth of their last point in
 * m_dLastDepth.
 */
#include "threed/scene_projection.h"

#include <algorithm>
#include <cmath>

#include "foundation/math_tables.h"
#include "threed/gf_matrix_math.h"
#include "threed/view_projection.h"

namespace {

// The second constant is the tangent of half the first, so SetPerspective needs no call to tan.
constexpr float kQuarterTurnFov = 0.7853982f;
constexpr float kTanHalfQuarterTurnFov = 0.41421357f;

// p transformed by m as a point, in place.
void TransformInPlace(_D3DVECTOR* p, _D3DMATRIX* m) {
    float out[3];
    CGFMatrixMath::TransformCoord(out, m->m, p->x, p->y, p->z);
    *p = _D3DVECTOR{out[0], out[1], out[2]};
}

tagPOINT Truncated(const float* screen) {
    return tagPOINT{MInt(screen[0]), MInt(screen[1])};
}

tagPOINT Rounded(const float* screen) {
    return tagPOINT{MInt(screen[0] + 0.5f), MInt(screen[1] + 0.5f)};
}

// Subtracts as integers before going to float, which is exact only up to 24 bits: 100000001 -
// 100000000 gives 1 here, while as floats both would be 100000000 and give 0.
float Relative(int value, int origin) {
    return static_cast<float>(static_cast<int64_t>(value) - origin);
}

// Packs the signs of the plane's normal into three bits, a highest: negative a and c with positive
// b give 5.
int32_t FrustumSign(const D3DXPLANE& plane) {
    return (plane.a < 0 ? 4 : 0) + (plane.b < 0 ? 2 : 0) + (plane.c < 0 ? 1 : 0);
}

}  // namespace

CSceneProjection::CSceneProjection() {
    for (_D3DMATRIX* m : {&m_mComplete, &m_mWorld, &m_mView, &m_mProjection, &m_mSpare}) {
        CGFMatrixMath::Identity(m->m);
    }
}

void CSceneProjection::SetOrigin(int x, int y, int z) {
    m_nOriginX = x;
    m_nOriginY = y;
    m_nOriginZ = z;
}

void CSceneProjection::ShiftWorld(float x, float y, float z) {
    m_vShiftWorld = _D3DVECTOR{x, y, z};
}

void CSceneProjection::GetShiftWorld(_D3DVECTOR* out) const {
    *out = m_vShiftWorld;
}

// Shifts the scene in y so that its centre sits at a given fraction of the view. 2 * distance *
// m_fTanHalfFov is the extent seen at that distance, so a fraction of 0.25 moves by a quarter of
// it and 0.5 by nothing, before the pitch term. The field of view and pitch must be set first, as
// later changes do not update the shift.
void CSceneProjection::MoveWorldCenterByY(float fraction, float distance, float height) {
    if (fraction <= 0) {
        m_vShiftWorld.y = 0;
        return;
    }
    m_vShiftWorld.y = (0.5f - fraction) * 2 * distance * m_fTanHalfFov - 0.5f * m_fSinPitch * height;
}

void CSceneProjection::ShiftView(int x, int y) {
    m_ptShiftView = tagPOINT{x, y};
}

void CSceneProjection::GetShiftView(tagPOINT* out) const {
    *out = m_ptShiftView;
}

void CSceneProjection::SetDistanceView(float distance) {
    m_fDistanceView = distance;
}

void CSceneProjection::GetDistanceView(float* out) const {
    *out = m_fDistanceView;
}

int CSceneProjection::GetDistanceView(int* out) const {
    *out = MInt(m_fDistanceView);
    return *out;
}

void CSceneProjection::SetOffsetView(float x, float y, float z) {
    m_fOffsetViewX = x;
    m_fOffsetViewY = y;
    m_fOffsetViewZ = z;
}

void CSceneProjection::SetOffsetViewOff(float x, float y, float z) {
    SetOffsetView(x, y, z);
}

void CSceneProjection::GetOffsetView(float* x, float* y, float* z) const {
    *x = m_fOffsetViewX;
    *y = m_fOffsetViewY;
    *z = m_fOffsetViewZ;
}

void CSceneProjection::GetOffsetViewOff(int* x, int* y, int* z) const {
    *x = MInt(m_fOffsetViewX);
    *y = MInt(m_fOffsetViewY);
    *z = MInt(m_fOffsetViewZ);
}

// Moves the rotation axis along with the offset, so their distance stays the same: an offset from
// 10 to 15 takes an axis at 12 to 17. The axis must be updated first, while the old offset is
// still there.
void CSceneProjection::MoveViewCenter(float x, float y, float z) {
    m_fRotateAxisX += x - m_fOffsetViewX;
    m_fRotateAxisY += y - m_fOffsetViewY;
    m_fRotateAxisZ += z - m_fOffsetViewZ;
    SetOffsetView(x, y, z);
}

void CSceneProjection::SetRotateAxis(float x, float y, float z) {
    m_fRotateAxisX = x;
    m_fRotateAxisY = y;
    m_fRotateAxisZ = z;
}

void CSceneProjection::SetRotateAxisOff(int x, int y, int z) {
    SetRotateAxis(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void CSceneProjection::GetRotateAxis(float* x, float* y, float* z) const {
    *x = m_fRotateAxisX;
    *y = m_fRotateAxisY;
    *z = m_fRotateAxisZ;
}

void CSceneProjection::GetRotateAxisOff(int* x, int* y, int* z) const {
    // Each output may be null here, unlike in GetRotateAxis, which writes through all three.
    if (x) {
        *x = MInt(m_fRotateAxisX);
    }
    if (y) {
        *y = MInt(m_fRotateAxisY);
    }
    if (z) {
        *z = MInt(m_fRotateAxisZ);
    }
}

// Angles are in radians. The cached pitch functions are recomputed only when the pitch differs, so
// code that writes m_fRotateView[1] directly must update them too, as ResetMatrixData does.
void CSceneProjection::SetRotateView(float first, float pitch, float rotation) {
    if (pitch != m_fRotateView[1]) {
        m_fTanPitch = static_cast<float>(std::tan(static_cast<double>(pitch)));
        m_fTanHalfPitch = static_cast<float>(std::tan(static_cast<double>(pitch) * 0.5));
        m_fSinPitch = static_cast<float>(std::sin(static_cast<double>(pitch)));
    }
    m_fRotateView[0] = first;
    m_fRotateView[1] = pitch;
    m_fRotateView[2] = rotation;
}

void CSceneProjection::GetRotateView(float* first, float* pitch, float* rotation) const {
    *first = m_fRotateView[0];
    *pitch = m_fRotateView[1];
    *rotation = m_fRotateView[2];
}

void CSceneProjection::SetPerspectiveFov(float fov, float aspect, float zn, float zf) {
    // Must compare before m_fFov is overwritten, otherwise the cached tangent would never be
    // renewed.
    if (fov != m_fFov) {
        m_fTanHalfFov = static_cast<float>(std::tan(static_cast<double>(fov) * 0.5));
    }
    m_fFov = fov;
    m_fAspect = aspect;
    m_fNear = zn;
    m_fFar = zf;
}

void CSceneProjection::SetPerspective(float width, float height, float zn, float zf) {
    if (m_fFov != kQuarterTurnFov) {
        m_fTanHalfFov = kTanHalfQuarterTurnFov;
    }
    m_fFov = kQuarterTurnFov;
    m_fAspect = width / height;
    m_fNear = zn;
    m_fFar = zf;
}

void CSceneProjection::SetViewPort(unsigned x, unsigned y, unsigned width, unsigned height, float minZ,
                                   float maxZ) {
    m_Viewport = _D3DVIEWPORT8{x, y, width, height, minZ, maxZ};
}

void CSceneProjection::GetViewPort(_D3DVIEWPORT8* out) const {
    *out = m_Viewport;
}

// Clears distance, offset, rotation and axis. The shifts, perspective, viewport and the matrices
// already built stay as they are.
void CSceneProjection::ResetMatrixData() {
    m_fDistanceView = 0;
    SetOffsetView(0, 0, 0);
    m_fRotateView[0] = m_fRotateView[1] = m_fRotateView[2] = 0;
    m_fTanPitch = m_fSinPitch = m_fTanHalfPitch = 0;
    SetRotateAxis(0, 0, 0);
}

void CSceneProjection::UpdateScreenDot(float /*ignored*/) {
    // The zero test avoids a division by zero for an empty viewport.
    const int larger = static_cast<int>(std::max(m_Viewport.Width, m_Viewport.Height));
    m_fScreenDotX = m_fScreenDotY = static_cast<float>(larger ? m_nViewWidth / larger : 0);
}

// Writes the view matrix to the caller's target, but m_mProjection, m_vEye, m_vLookAt and m_vUp
// are updated in the object whatever the target is.
void CSceneProjection::UpdateCamera(_D3DMATRIX* view) {
    // The camera tilts by the pitch about x and turns by the rotation about z, both about the pivot.
    _D3DMATRIX pivot;
    CGFMatrixMath::Translation(pivot.m, m_fRotateAxisX, m_fRotateAxisY, m_fRotateAxisZ);
    CGFMatrixMath::RotateZ(pivot.m, m_fRotateView[2]);
    CGFMatrixMath::RotateX(pivot.m, m_fRotateView[1]);
    CGFMatrixMath::TranslateXyz(pivot.m, -m_fRotateAxisX, -m_fRotateAxisY, -m_fRotateAxisZ);

    m_vLookAt =
        _D3DVECTOR{m_fOffsetViewX + m_vShiftWorld.x, m_fOffsetViewY + m_vShiftWorld.y, m_fOffsetViewZ};
    // Before the turn the eye is straight above the look-at point, apart by m_fDistanceView +
    // m_vShiftWorld.z, the same length GetScaleTransformViewCoord uses as its reference.
    m_vEye = _D3DVECTOR{m_vLookAt.x, m_vLookAt.y, m_fOffsetViewZ + m_fDistanceView + m_vShiftWorld.z};
    m_vUp = _D3DVECTOR{0, 1, 0};
    TransformInPlace(&m_vEye, &pivot);
    TransformInPlace(&m_vLookAt, &pivot);
    // The up vector is a direction, so it gets only the rotation about z; the pivot's translation
    // would distort it.
    _D3DMATRIX turn;
    CGFMatrixMath::Identity(turn.m);
    CGFMatrixMath::RotateZ(turn.m, m_fRotateView[2]);
    TransformInPlace(&m_vUp, &turn);

    CGFMatrixMath::LookAtRH(view->m, &m_vEye.x, &m_vLookAt.x, &m_vUp.x);
    CGFMatrixMath::PerspectiveFovRH(m_mProjection.m, m_fFov, m_fAspect, m_fNear, m_fFar);
}

// UpdateCamera has to come first, because both the complete matrix and the frustum are built from
// the view and projection it fills. A null world means m_mWorld.
void CSceneProjection::UpdateCompleteMatrix(_D3DMATRIX* world) {
    UpdateCamera(&m_mView);
    ProjectCompleteMatrix(&m_mView, world ? world : &m_mWorld);
    // The width of ground seen at the view distance: with a half tangent of 0.41421357 and
    // distance 1000 it is 2 * 414 = 828, and a viewport 800 pixels on its larger side gives 1.035
    // units per pixel.
    m_nViewWidth = 2 * MInt(m_fTanHalfFov * m_fDistanceView);
    m_fScreenDotX = m_fScreenDotY =
        static_cast<float>(m_nViewWidth) / static_cast<float>(std::max(m_Viewport.Width, m_Viewport.Height));
    FGCExtractFrustum(m_Frustum, &m_Viewport, &m_mProjection, &m_mView);
    for (int i = 0; i < 6; ++i) {
        m_nFrustumSign[i] = FrustumSign(m_Frustum[i]);
    }
}

// With a null target m_mView itself is replaced by the scaled view, while m_mComplete and the
// frustum keep their former state.
void CSceneProjection::UpdateViewMatrix(_D3DMATRIX* out) {
    _D3DMATRIX* view = out ? out : &m_mView;
    UpdateCamera(view);
    CGFMatrixMath::Scalar(view->m, m_fViewScale);
}

// Rebuilds only m_mComplete from the given view; m_mView is left alone, so view-space methods
// still use the old one.
void CSceneProjection::ProjectionViewMatrix(_D3DMATRIX* view) {
    if (view) {
        ProjectCompleteMatrix(view, &m_mWorld);
    }
}

// Works on a copy of the viewport, so the shift does not add up over repeated calls.
void CSceneProjection::ProjectCompleteMatrix(_D3DMATRIX* view, _D3DMATRIX* world) {
    // The screen shift moves the viewport's origin.
    _D3DVIEWPORT8 shifted = m_Viewport;
    shifted.X += m_ptShiftView.x;
    shifted.Y += m_ptShiftView.y;
    D3DXMatrixProject(&m_mComplete, &shifted, &m_mProjection, view, world);
}

void CSceneProjection::TransformCompleteCoord(float* out, float x, float y, float z) {
    CGFMatrixMath::TransformCoord(out, m_mComplete.m, x, y, z);
    // TranslatePolygon reads this depth for its far-plane test right after projecting a point.
    m_dLastDepth = out[2];
}

void CSceneProjection::TransformCompleteCoord(float* out, float* in) {
    TransformCompleteCoord(out, in[0], in[1], in[2]);
}

void CSceneProjection::TransformCompleteCoord(tagPOINT* out, int x, int y, int z) {
    float screen[3];
    TransformCompleteCoord(screen, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    *out = Truncated(screen);
}

void CSceneProjection::TransformCompleteCoord(tagPOINT* out, _POINTXYZ p) {
    float screen[3];
    TransformCompleteCoord(screen, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    *out = Rounded(screen);
}

// Uses the caller's matrix in place of m_mComplete but still updates m_dLastDepth.
void CSceneProjection::TransformCompleteCoord(tagPOINT* out, float (*m)[4], int x, int y, int z) {
    float screen[3];
    CGFMatrixMath::TransformCoord(screen, m, static_cast<float>(x), static_cast<float>(y),
                                  static_cast<float>(z));
    m_dLastDepth = screen[2];
    *out = Rounded(screen);
}

void CSceneProjection::TransformViewCoord(float* out, float x, float y, float z) {
    CGFMatrixMath::TransformCoord(out, m_mView.m, x, y, z);
    // This depth is the z in view space, not the screen depth the complete transform leaves in the
    // same field.
    m_dLastDepth = out[2];
}

void CSceneProjection::TransformViewNormal(float* out, float x, float y, float z) {
    CGFMatrixMath::TransformNormal(out, m_mView.m, x, y, z);
    m_dLastDepth = out[2];
}

// Gives the size of things at a point relative to the look-at distance. View z is negative in
// front of the camera, hence the minus sign: with a reference of 1000, a view z of -1000 gives 1
// and -2000 gives 0.5. A point level with the eye gives 0 instead of dividing by zero.
float CSceneProjection::GetScaleTransformViewCoord(float x, float y, float z) {
    const float(*v)[4] = m_mView.m;
    const float viewZ = x * v[0][2] + y * v[1][2] + z * v[2][2] + v[3][2];
    return viewZ == 0 ? 0.0f : -(m_fDistanceView + m_vShiftWorld.z) / viewZ;
}

tagPOINT CSceneProjection::ProjectGis(int x, int y, int z) {
    float screen[3];
    TransformCompleteCoord(screen, Relative(x, m_nOriginX), Relative(y, m_nOriginY), Relative(z, m_nOriginZ));
    return Truncated(screen);
}

float CSceneProjection::GisScale(int x, int y, int z) {
    return GetScaleTransformViewCoord(Relative(x, m_nOriginX), Relative(y, m_nOriginY),
                                      Relative(z, m_nOriginZ));
}

// Intersects with the plane z = 0 spanned by the x and y axes. The result is relative to the
// origin set by SetOrigin, not a GIS coordinate.
int CSceneProjection::GroundUnder(int sx, int sy, _D3DVECTOR* out) {
    _D3DVECTOR origin{0, 0, 0};
    _D3DVECTOR north{0, 1, 0};
    _D3DVECTOR east{1, 0, 0};
    return FGCScreenTo3D(sx, sy, static_cast<int>(m_Viewport.Width), static_cast<int>(m_Viewport.Height),
                         &origin, &north, &east, out, &m_mView, &m_mProjection);
}

int CSceneProjection::ScreenTo3D(int sx, int sy, _D3DVECTOR* out) {
    // ProjectCompleteMatrix adds the screen shift to the viewport, so it is taken off again before
    // going back to the ground.
    return GroundUnder(sx - m_ptShiftView.x, sy - m_ptShiftView.y, out);
}

int CSceneProjection::ScreenVector(tagPOINT* a, tagPOINT* b, _D3DVECTOR* out) {
    _D3DVECTOR groundA;
    _D3DVECTOR groundB;
    // When either point has no ground under it, the result is 0 and out is not written.
    if (!GroundUnder(a->x, a->y, &groundA) || !GroundUnder(b->x, b->y, &groundB)) {
        return 0;
    }
    *out = _D3DVECTOR{groundB.x - groundA.x, groundB.y - groundA.y, groundB.z - groundA.z};
    return 1;
}
