#pragma once
// CGFSquat: quaternion operations for the model engine's rotation keys and their interpolation. A
// quaternion is four floats x, y, z, w (w last); the identity is (0, 0, 0, 1). Results go to the
// first argument, which may also be one of the inputs. Lengths below 1e-8 count as zero.
class CGFSquat final {
public:
    virtual ~CGFSquat() = default;

    static void Zero(float* q);
    static void Identity(float* q);
    static void Copy(float* dst, const float* src);
    static void Neg(float* q);
    static void Abs(float* q);
    // Conjugate: negates x, y, z.
    static void Cnj(float* q);
    // The Hamilton product a b.
    static void Mul(float* out, const float* a, const float* b);
    static void Scalar(float* q, float s);
    static float Dot(const float* a, const float* b);
    static float Squared(const float* q);
    static float Length(const float* q);
    // q / |q|, or the identity for a zero-length q.
    static void Normalize(float* q);
    // The conjugate divided by the length (not the squared length), or the identity.
    static void Inv(float* q);
    // The exponential of the pure quaternion (x, y, z); the input w is not used.
    static void Exp(float* out, const float* q);
    // The logarithm of q: (x, y, z) scaled to atan2(|xyz|, w), w = 0.
    static void Ln(float* out, const float* q);
    // Ln(Inv(p) q).
    static void Ln_dif(float* out, const float* p, const float* q);
    // The quaternion of the 3-float axis and angle, built from the negative half angle: the axis
    // scaled by sin(-angle / 2) / |axis|, w = cos(-angle / 2); the identity for a zero axis.
    static void AxisAngle(float* out, const float* axis, float angle);
    // Spherical interpolation from a (t = 0) to b (t = 1); b's sign is never flipped.
    static void Slerp(float* out, const float* a, const float* b, float t);
    // Slerp(Slerp(q0, q1, t), Slerp(s0, s1, t), 2t(1 - t)).
    static void Squad(float* out, const float* q0, const float* s0, const float* s1, const float* q1,
                      float t);
    // The inner control quaternion of q between its neighbours for Squad.
    static void Tangent(float* out, const float* qPrev, const float* q, const float* qNext);
    // "%f %f %f %f\n" on standard output.
    static void Dump(const float* q);
};
