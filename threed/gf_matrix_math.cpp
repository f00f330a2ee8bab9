/*
 * View, projection and point-transform mathematics for row vectors, built on the matrix4 and
 * CXGFVector helpers. The two perspective builders work out only their x and y scales and share
 * one routine for the rest. Point transforms compute a full four-component row and then divide by
 * its w; the float version also leaves that w in a shared static, which the next float call
 * overwrites.
 */
#include "threed/gf_matrix_math.h"

#include "foundation/math_tables.h"
#include "threed/matrix4_ops.h"
#include "threed/xgf_vector.h"

float CGFMatrixMath::fLastW = 0.0f;

namespace {

// The perspective terms shared by both perspective builders.
void SetPerspective(float (*m)[4], float xScale, float yScale, float zn, float zf) {
    matrix4::Identity(m);
    m[0][0] = xScale;
    m[1][1] = yScale;
    // Depth runs from 0 at the near plane to 1 at the far one. With zn 1 and zf 3 both depth terms
    // are -1.5, so z = -3 gives 4.5 - 1.5 = 3, and the divide by w = 3 makes it 1.
    m[2][2] = zf / (zn - zf);
    m[2][3] = -1.0f;
    m[3][2] = zn * zf / (zn - zf);
    m[3][3] = 0.0f;
}

template <typename T>
void DivideByW(T* out, const T* row) {
    for (int i = 0; i < 3; ++i) {
        out[i] = row[i] / row[3];
    }
}

}  // namespace

void CGFMatrixMath::Identity(double (*m)[4]) {
    matrix4::Identity(m);
}

void CGFMatrixMath::Copy(double (*dst)[4], const float (*src)[4]) {
    matrix4::Copy(dst, src);
}

void CGFMatrixMath::Translation(float (*m)[4], float x, float y, float z) {
    matrix4::Translation(m, x, y, z);
}

void CGFMatrixMath::Translation(double (*m)[4], double x, double y, double z) {
    matrix4::Translation(m, x, y, z);
}

void CGFMatrixMath::LookAtRH(float (*m)[4], const float* eye, const float* at, const float* up) {
    float z[3];
    float x[3];
    float y[3];
    CXGFVector::Sub(z, eye, at);
    CXGFVector::Normalize(z);
    CXGFVector::Cross(x, up, z);
    CXGFVector::Normalize(x);
    // No normalizing is needed here: z and x are perpendicular unit vectors, so their cross
    // product is already unit length.
    CXGFVector::Cross(y, z, x);
    matrix4::Identity(m);
    for (int r = 0; r < 3; ++r) {
        m[r][0] = x[r];
        m[r][1] = y[r];
        m[r][2] = z[r];
    }
    // Row 3 holds minus the eye's coordinates along each axis, which puts the eye itself at the
    // origin of view space.
    m[3][0] = -CXGFVector::Dot(x, eye);
    m[3][1] = -CXGFVector::Dot(y, eye);
    m[3][2] = -CXGFVector::Dot(z, eye);
}

void CGFMatrixMath::PerspectiveRH(float (*m)[4], float w, float h, float zn, float zf) {
    // A point at half the width on the near plane becomes zn, and the divide by zn then makes it
    // 1.
    SetPerspective(m, 2.0f * zn / w, 2.0f * zn / h, zn, zf);
}

void CGFMatrixMath::PerspectiveFovRH(float (*m)[4], float fovy, float aspect, float zn, float zf) {
    const float yScale = 1.0f / MTan(fovy * 0.5f);
    SetPerspective(m, yScale / aspect, yScale, zn, zf);
}

void CGFMatrixMath::TransformCoord(float* out, const float (*m)[4], float x, float y, float z) {
    float row[4];
    matrix4::TransformRow(row, m, x, y, z);
    fLastW = row[3];
    DivideByW(out, row);
}

void CGFMatrixMath::TransformCoord(float* out, const float (*m)[4], const float* in) {
    TransformCoord(out, m, in[0], in[1], in[2]);
}

void CGFMatrixMath::TransformCoord(double* out, const double (*m)[4], double x, double y, double z) {
    double row[4];
    matrix4::TransformRow(row, m, x, y, z);
    DivideByW(out, row);
}

void CGFMatrixMath::TransformCoord(double* out, const double (*m)[4], const double* in) {
    TransformCoord(out, m, in[0], in[1], in[2]);
}

void CGFMatrixMath::TransformNormal(float* out, const float (*m)[4], float x, float y, float z) {
    const float in[3] = {x, y, z};
    CXGFVector::TransformNormal(out, m, in);
}

_D3DMATRIX* D3DXMatrixInverse(_D3DMATRIX* out, float* /*det*/, const _D3DMATRIX* m) {
    if (out == nullptr || m == nullptr) {
        return nullptr;
    }
    // The inversion works in place, so m is copied first and stays intact unless out is m itself.
    if (out != m) {
        *out = *m;
    }
    return CGFMatrixMath::Inv(out->m) != 0 ? out : nullptr;
}
