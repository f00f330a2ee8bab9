#include "threed/gf_matrix_math.h"

#include "foundation/math_tables.h"
#include "threed/gf_quaternion.h"
#include "threed/matrix4_ops.h"
#include "threed/xgf_vector.h"

float CGFMatrixMath::fLastW = 0.0f;

namespace {

// The perspective terms shared by both perspective builders.
void SetPerspective(float (*m)[4], float xScale, float yScale, float zn, float zf) {
    matrix4::Identity(m);
    m[0][0] = xScale;
    m[1][1] = yScale;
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

void CGFMatrixMath::Zero(float (*m)[4]) {
    matrix4::Zero(m);
}

void CGFMatrixMath::Identity(float (*m)[4]) {
    matrix4::Identity(m);
}

void CGFMatrixMath::Identity(double (*m)[4]) {
    matrix4::Identity(m);
}

void CGFMatrixMath::Copy(float (*dst)[4], const float (*src)[4]) {
    matrix4::Copy(dst, src);
}

void CGFMatrixMath::Copy(double (*dst)[4], const float (*src)[4]) {
    matrix4::Copy(dst, src);
}

void CGFMatrixMath::Neg(float (*m)[4]) {
    matrix4::Neg(m);
}

void CGFMatrixMath::Abs(float (*m)[4]) {
    matrix4::Abs(m);
}

void CGFMatrixMath::Transpose(float (*m)[4]) {
    matrix4::Transpose(m);
}

void CGFMatrixMath::Add(float (*out)[4], const float (*a)[4], const float (*b)[4]) {
    matrix4::Add(out, a, b);
}

void CGFMatrixMath::Sub(float (*out)[4], const float (*a)[4], const float (*b)[4]) {
    matrix4::Sub(out, a, b);
}

void CGFMatrixMath::Mul(float (*out)[4], const float (*a)[4], const float (*b)[4]) {
    matrix4::Mul(out, a, b);
}

void CGFMatrixMath::Scalar(float (*m)[4], float s) {
    matrix4::Scalar(m, s);
}

float CGFMatrixMath::Det(const float (*m)[4]) {
    return matrix4::Det(m);
}

void CGFMatrixMath::Adjoint(float (*m)[4]) {
    matrix4::Adjoint(m);
}

int CGFMatrixMath::Inv(float (*m)[4]) {
    return matrix4::Inv(m);
}

void CGFMatrixMath::Translation(float (*m)[4], float x, float y, float z) {
    matrix4::Translation(m, x, y, z);
}

void CGFMatrixMath::Translation(double (*m)[4], double x, double y, double z) {
    matrix4::Translation(m, x, y, z);
}

void CGFMatrixMath::TranslateXyz(float (*m)[4], float x, float y, float z) {
    matrix4::TranslateXyz(m, x, y, z);
}

void CGFMatrixMath::Translate(float (*m)[4], const float* v) {
    matrix4::TranslateXyz(m, v[0], v[1], v[2]);
}

void CGFMatrixMath::ScaleXyz(float (*m)[4], float x, float y, float z) {
    matrix4::ScaleXyz(m, x, y, z);
}

void CGFMatrixMath::Scale(float (*m)[4], const float* v) {
    matrix4::ScaleXyz(m, v[0], v[1], v[2]);
}

void CGFMatrixMath::RotateX(float (*m)[4], float a) {
    matrix4::RotateX(m, MSin(a), MCos(a));
}

void CGFMatrixMath::RotateY(float (*m)[4], float a) {
    matrix4::RotateY(m, MSin(a), MCos(a));
}

void CGFMatrixMath::RotateZ(float (*m)[4], float a) {
    matrix4::RotateZ(m, MSin(a), MCos(a));
}

void CGFMatrixMath::Rotate(float (*m)[4], const float* q) {
    matrix4::Rotate(m, q);
}

void CGFMatrixMath::RotateAxis(float (*m)[4], const float* axis, float angle) {
    float q[4];
    CGFSquat::AxisAngle(q, axis, angle);
    matrix4::Rotate(m, q);
}

void CGFMatrixMath::LookAtRH(float (*m)[4], const float* eye, const float* at, const float* up) {
    float z[3];
    float x[3];
    float y[3];
    CXGFVector::Sub(z, eye, at);
    CXGFVector::Normalize(z);
    CXGFVector::Cross(x, up, z);
    CXGFVector::Normalize(x);
    CXGFVector::Cross(y, z, x);
    matrix4::Identity(m);
    for (int r = 0; r < 3; ++r) {
        m[r][0] = x[r];
        m[r][1] = y[r];
        m[r][2] = z[r];
    }
    m[3][0] = -CXGFVector::Dot(x, eye);
    m[3][1] = -CXGFVector::Dot(y, eye);
    m[3][2] = -CXGFVector::Dot(z, eye);
}

void CGFMatrixMath::PerspectiveRH(float (*m)[4], float w, float h, float zn, float zf) {
    SetPerspective(m, 2.0f * zn / w, 2.0f * zn / h, zn, zf);
}

void CGFMatrixMath::PerspectiveFovRH(float (*m)[4], float fovy, float aspect, float zn, float zf) {
    const float yScale = 1.0f / MTan(fovy * 0.5f);
    SetPerspective(m, yScale / aspect, yScale, zn, zf);
}

void CGFMatrixMath::Camera(float (*m)[4], const float* eye, const float* at, float roll) {
    matrix4::Camera<CXGFVector>(m, eye, at, roll, RotateY);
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

void CGFMatrixMath::Dump(const float (*m)[4]) {
    matrix4::Dump(m);
}

_D3DMATRIX* D3DXMatrixInverse(_D3DMATRIX* out, float* /*det*/, const _D3DMATRIX* m) {
    if (out == nullptr || m == nullptr) {
        return nullptr;
    }
    if (out != m) {
        *out = *m;
    }
    return CGFMatrixMath::Inv(out->m) != 0 ? out : nullptr;
}
