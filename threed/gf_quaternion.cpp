/*
 * Quaternion arithmetic on float[4] stored as x, y, z, w, with interpolation built in layers.
 * Logarithm and exponential turn rotations into vectors that can be added and back again; Tangent
 * uses them to derive a control point from a key and its two neighbours. Squad then blends keys
 * and control points with three Slerp calls. Near-zero lengths take a separate branch wherever a
 * division by them would follow.
 */
#include "threed/gf_quaternion.h"

#include <cmath>
#include <cstdio>

#include "threed/float_array_ops.h"

namespace {

constexpr double kHalfPi = 1.57079632679489661923;

bool IsTiny(float length) {
    return std::fabs(length) < float_array::kEpsilon;
}

float VectorLength(const float* q) {
    return std::sqrt(float_array::Dot<3>(q, q));
}

// out = k0 a + k1 b, blended in double precision.
void Blend(float* out, const float* a, double k0, const float* b, double k1) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<float>(k0 * a[i] + k1 * b[i]);
    }
}

// The interpolation between a and -a: a turned towards its companion (-y, x, -w, z).
void SlerpOpposite(float* out, const float* a, double t) {
    // The companion is perpendicular to a and equally long, and the squares of the two weights add
    // up to 1, so the result keeps a's length. At t = 0.5 both weights are about 0.7071.
    const double k0 = std::sin((1.0 - t) * kHalfPi);
    const double k1 = std::sin(t * kHalfPi);
    const float companion[4] = {-a[1], a[0], -a[3], a[2]};
    Blend(out, a, k0, companion, k1);
}

}  // namespace

void CGFSquat::Zero(float* q) {
    float_array::Fill<4>(q, 0.0f);
}

void CGFSquat::Identity(float* q) {
    float_array::Fill<3>(q, 0.0f);
    q[3] = 1.0f;
}

void CGFSquat::Copy(float* dst, const float* src) {
    float_array::Copy<4>(dst, src);
}

void CGFSquat::Neg(float* q) {
    float_array::Scale<4>(q, -1.0f);
}

void CGFSquat::Abs(float* q) {
    for (int i = 0; i < 4; ++i) {
        q[i] = std::fabs(q[i]);
    }
}

void CGFSquat::Cnj(float* q) {
    float_array::Scale<3>(q, -1.0f);
}

void CGFSquat::Mul(float* out, const float* a, const float* b) {
    // Both inputs are read in full before the first write, so out may be a or b.
    const float ax = a[0], ay = a[1], az = a[2], aw = a[3];
    const float bx = b[0], by = b[1], bz = b[2], bw = b[3];
    out[0] = aw * bx + ax * bw + ay * bz - az * by;
    out[1] = aw * by + ay * bw + az * bx - ax * bz;
    out[2] = aw * bz + az * bw + ax * by - ay * bx;
    out[3] = aw * bw - ax * bx - ay * by - az * bz;
}

void CGFSquat::Scalar(float* q, float s) {
    float_array::Scale<4>(q, s);
}

float CGFSquat::Dot(const float* a, const float* b) {
    return float_array::Dot<4>(a, b);
}

float CGFSquat::Squared(const float* q) {
    return float_array::Dot<4>(q, q);
}

float CGFSquat::Length(const float* q) {
    return std::sqrt(Squared(q));
}

void CGFSquat::Normalize(float* q) {
    const float length = Length(q);
    if (IsTiny(length)) {
        Identity(q);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        q[i] /= length;
    }
}

void CGFSquat::Inv(float* q) {
    const float length = Length(q);
    if (IsTiny(length)) {
        Identity(q);
        return;
    }
    Cnj(q);
    for (int i = 0; i < 4; ++i) {
        q[i] /= length;
    }
}

void CGFSquat::Exp(float* out, const float* q) {
    const float theta = VectorLength(q);
    // sin(theta) / theta tends to 1 as theta goes to 0, so the substitute is the limit and avoids
    // 0 / 0. The w of q is not used.
    const float s = IsTiny(theta) ? 1.0f : std::sin(theta) / theta;
    float_array::Copy<3>(out, q);
    float_array::Scale<3>(out, s);
    out[3] = std::cos(theta);
}

void CGFSquat::Ln(float* out, const float* q) {
    const float r = VectorLength(q);
    // atan2 yields an angle from 0 to pi, stays correct for negative w and does not need a unit q.
    // For (0, 0, 1, 0) it is pi / 2, so out becomes (0, 0, 1.5708, 0).
    const float scale = IsTiny(r) ? 0.0f : std::atan2(r, q[3]) / r;
    float_array::Copy<3>(out, q);
    float_array::Scale<3>(out, scale);
    out[3] = 0.0f;
}

void CGFSquat::Ln_dif(float* out, const float* p, const float* q) {
    float inverse[4];
    Copy(inverse, p);
    Inv(inverse);
    Mul(out, inverse, q);
    // Working in place is fine, because Ln takes the length and w before it writes.
    Ln(out, out);
}

void CGFSquat::AxisAngle(float* out, const float* axis, float angle) {
    const float length = VectorLength(axis);
    if (IsTiny(length)) {
        Identity(out);
        return;
    }
    // The half angle is negated, which flips the vector part: axis (0, 0, 1) with angle pi / 2
    // gives z = -0.7071 and w = 0.7071.
    const float half = angle * -0.5f;
    // Dividing by the length here lets the axis have any non-zero length.
    const float s = std::sin(half) / length;
    float_array::Copy<3>(out, axis);
    float_array::Scale<3>(out, s);
    out[3] = std::cos(half);
}

void CGFSquat::Slerp(float* out, const float* a, const float* b, float t) {
    double c = Dot(a, b);
    // For opposite quaternions the sine below approaches 0 and no single arc is defined, so they
    // are handled apart.
    if (1.0 + c <= float_array::kEpsilon) {
        SlerpOpposite(out, a, t);
        return;
    }
    // Rounding can push the dot product of unit quaternions just above 1, where acos would return
    // NaN. Values below -1 have already left through the branch above.
    if (std::fabs(c) > 1.0) {
        c = c / std::fabs(c);
    }
    const double omega = std::acos(c);
    const double s = std::sin(omega);
    // With c = 0.5 and t = 0.5, omega is 60 degrees and both weights are sin 30 / sin 60, about
    // 0.577. Nearly equal inputs make s vanish, and a linear blend replaces the quotient. A
    // negative c is not flipped, so b and -b lead along different arcs.
    if (std::fabs(s) > float_array::kEpsilon) {
        Blend(out, a, std::sin((1.0 - t) * omega) / s, b, std::sin(t * omega) / s);
    } else {
        Blend(out, a, 1.0 - t, b, t);
    }
}

void CGFSquat::Squad(float* out, const float* q0, const float* s0, const float* s1, const float* q1,
                     float t) {
    float outer[4];
    float inner[4];
    Slerp(outer, q0, q1, t);
    Slerp(inner, s0, s1, t);
    // The weight is 0 at both ends and 0.5 at t = 0.5, so the curve meets q0 and q1 exactly and s0
    // and s1 only bend it in between.
    Slerp(out, outer, inner, 2.0f * t * (1.0f - t));
}

void CGFSquat::Tangent(float* out, const float* qPrev, const float* q, const float* qNext) {
    float toNext[4];
    float toPrev[4];
    Ln_dif(toNext, q, qNext);
    Ln_dif(toPrev, q, qPrev);
    float exponent[4];
    float_array::Add<4>(exponent, toNext, toPrev);
    // When the neighbours lie symmetrically about q, the two logarithms cancel, the exponent is
    // zero and the result is q itself.
    float_array::Scale<4>(exponent, -0.25f);
    float turn[4];
    Exp(turn, exponent);
    Mul(out, q, turn);
}

void CGFSquat::Dump(const float* q) {
    std::printf("%f %f %f %f\n", q[0], q[1], q[2], q[3]);
}
