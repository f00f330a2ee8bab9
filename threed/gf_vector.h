#pragma once
// CGFVector: the model engine's 3-float vector operations (x, y, z). Lengths use the C library's
// square root. The operations are class-wide; an output may be one of the inputs.
class CGFVector final {
public:
    virtual ~CGFVector() = default;

    static void Zero(float* v);
    static void Copy(float* dst, const float* src);
    static void Neg(float* v);
    static void Add(float* out, const float* a, const float* b);
    // a - b.
    static void Sub(float* out, const float* a, const float* b);
    static void Scalar(float* v, float s);
    static void Cross(float* out, const float* a, const float* b);
    static float Dot(const float* a, const float* b);
    static float Squared(const float* v);
    static float Length(const float* v);
    // A length below 1e-8 gives (1, 0, 0).
    static void Normalize(float* v);
    // Normalize((c - b) x (a - b)).
    static void Normal(float* out, const float* a, const float* b, const float* c);
    // out = (v, 1) x m without divide.
    static void Transform(float* out, const float (*m)[4], const float* v);
    // Hermite interpolation from p0 (tangent t0) to p1 (tangent t1) at s; the end point comes last.
    static void Cubic(float* out, const float* p0, const float* t0, const float* t1, const float* p1,
                      float s);
    // "%f %f %f\n" on the standard error stream.
    static void Dump(const float* v);
};

// x² + y² + z².
float FGFVecLengthSq(const float* v);
