/*
 * Checks the quaternion routines of CGFSquat, and a few of CGFVector, against formulas worked out
 * in double precision. Quaternions are four floats with w last. RotationD builds reference
 * rotations, Narrow turns them into float input, and ExpectQuatNear compares the output component
 * by component. Many cases use rotations about one shared axis, because there the half angles
 * simply add and the expected result can be written down directly. A tolerance of 0.0 marks the
 * places where a fallback must give its value exactly.
 */
#include "threed/gf_quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "threed/gf_vector.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Double precision counterpart of float[4], in the same x, y, z, w order.
struct QuatD {
    double x, y, z, w;
};

QuatD Widen(const float* q) {
    return {q[0], q[1], q[2], q[3]};
}

// The Hamilton product a b in double precision.
QuatD ProductD(const QuatD& a, const QuatD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The quaternion of a rotation by angle about a unit axis, standard half-angle form.
QuatD RotationD(double ax, double ay, double az, double angle) {
    // A quarter turn about z gives (0, 0, 0.7071, 0.7071).
    const double s = std::sin(angle / 2);
    return {ax * s, ay * s, az * s, std::cos(angle / 2)};
}

// Signs count: q and -q describe the same rotation but do not pass as equal here.
void ExpectQuatNear(const float* actual, const QuatD& expected, double tolerance) {
    EXPECT_NEAR(actual[0], expected.x, tolerance);
    EXPECT_NEAR(actual[1], expected.y, tolerance);
    EXPECT_NEAR(actual[2], expected.z, tolerance);
    EXPECT_NEAR(actual[3], expected.w, tolerance);
}

void Narrow(const QuatD& q, float* out) {
    out[0] = static_cast<float>(q.x);
    out[1] = static_cast<float>(q.y);
    out[2] = static_cast<float>(q.z);
    out[3] = static_cast<float>(q.w);
}

TEST(QuaternionTest, MulIsTheHamiltonProduct) {
    const float a[4] = {0.1f, -0.7f, 0.3f, 0.6f};
    const float b[4] = {-0.4f, 0.2f, 0.8f, -0.1f};
    float out[4];
    CGFSquat::Mul(out, a, b);
    ExpectQuatNear(out, ProductD(Widen(a), Widen(b)), 1e-6);
    // In place on the first argument.
    float inPlace[4] = {0.1f, -0.7f, 0.3f, 0.6f};
    // out and a are the same array, so Mul must finish reading a component of a before overwriting
    // it.
    CGFSquat::Mul(inPlace, inPlace, b);
    ExpectQuatNear(inPlace, ProductD(Widen(a), Widen(b)), 1e-6);
}

TEST(QuaternionTest, AxisAngleUsesTheNegativeHalfAngleOverTheAxisLength) {
    const float axis[3] = {0.0f, 0.0f, 2.0f};
    float q[4];
    CGFSquat::AxisAngle(q, axis, static_cast<float>(kPi / 2));
    // The axis has length 2. Without dividing by it, z would come out as -1.4142 instead of
    // -0.7071.
    ExpectQuatNear(q, {0.0, 0.0, std::sin(-kPi / 4), std::cos(-kPi / 4)}, 1e-6);
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    CGFSquat::AxisAngle(q, zero, 1.0f);
    // An axis without direction gives the identity, whatever the angle.
    ExpectQuatNear(q, {0, 0, 0, 1}, 0.0);
}

TEST(QuaternionTest, InvDividesTheConjugateByTheLength) {
    struct Case {
        float q[4];
        QuatD expected;
    };
    // The divisor is the length, not its square: (0, 3, 0, 4) has length 5 and gives (0, -0.6, 0,
    // 0.8). The result has unit length and equals the true inverse when the input is a unit
    // quaternion.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f, 2.0f}, {0.0, 0.0, 0.0, 1.0}},
        {{0.0f, 3.0f, 0.0f, 4.0f}, {0.0, -0.6, 0.0, 0.8}},
        {{0.0f, 0.0f, 0.0f, 1e-9f}, {0.0, 0.0, 0.0, 1.0}},  // zero length: the identity
    };
    for (const Case& c : cases) {
        // Inv works in place and the case table is const, so it gets a copy.
        float q[4] = {c.q[0], c.q[1], c.q[2], c.q[3]};
        CGFSquat::Inv(q);
        ExpectQuatNear(q, c.expected, 1e-7);
    }
    float tiny[4] = {1e-9f, 0.0f, 0.0f, 0.0f};
    CGFSquat::Normalize(tiny);
    ExpectQuatNear(tiny, {0, 0, 0, 1}, 0.0);
}

TEST(QuaternionTest, ExpAndLnAreInverseOnUnitQuaternions) {
    // The axis (0.6, 0, 0.8) has unit length and the half angle is 0.6, so the log is (0.36, 0,
    // 0.48, 0).
    const QuatD rotation = RotationD(0.6, 0.0, 0.8, 1.2);
    float q[4];
    Narrow(rotation, q);
    float log[4];
    CGFSquat::Ln(log, q);
    // ln of a unit rotation is the axis times the half angle.
    ExpectQuatNear(log, {0.6 * 0.6, 0.0, 0.8 * 0.6, 0.0}, 1e-6);
    float back[4];
    CGFSquat::Exp(back, log);
    ExpectQuatNear(back, rotation, 1e-6);
    // The identity has no axis to recover, since its vector part is zero. The log must be exactly
    // zero, and Exp must lead back from it without dividing by the zero length.
    const float identity[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    CGFSquat::Ln(log, identity);
    ExpectQuatNear(log, {0, 0, 0, 0}, 0.0);
    CGFSquat::Exp(back, log);
    ExpectQuatNear(back, {0, 0, 0, 1}, 0.0);
}

TEST(QuaternionTest, LnDifIsTheLogOfTheRelativeRotation) {
    float p[4];
    float q[4];
    // The half angles are 0.2 and 0.5, so the log of the turn from p to q is 0.3 along x. Swapping
    // p and q would make it -0.3.
    Narrow(RotationD(1, 0, 0, 0.4), p);
    Narrow(RotationD(1, 0, 0, 1.0), q);
    float out[4];
    CGFSquat::Ln_dif(out, p, q);
    ExpectQuatNear(out, {0.3, 0.0, 0.0, 0.0}, 1e-6);
}

// The angle between the two inputs is zero, where the usual sine ratio would be 0 / 0. The result
// has to hold for t beyond 1 as well.
TEST(QuaternionTest, SlerpOfAQuaternionWithItselfReturnsIt) {
    float q[4];
    Narrow(RotationD(0.0, 0.6, 0.8, 2.0), q);
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f, 1.5f}) {
        float out[4];
        CGFSquat::Slerp(out, q, q, t);
        ExpectQuatNear(out, Widen(q), 1e-6);
    }
}

TEST(QuaternionTest, SlerpFollowsTheGreatArc) {
    const QuatD a = RotationD(0, 0, 1, 0.2);
    const QuatD b = RotationD(0, 0, 1, 1.4);
    float qa[4];
    float qb[4];
    Narrow(a, qa);
    Narrow(b, qb);
    for (double t : {0.0, 0.25, 0.5, 1.0}) {
        float out[4];
        CGFSquat::Slerp(out, qa, qb, static_cast<float>(t));
        // The angle grows evenly with t: 0.2 + 1.2 * 0.25 = 0.5 at the first quarter.
        ExpectQuatNear(out, RotationD(0, 0, 1, 0.2 + 1.2 * t), 1e-6);
    }
    // No sign flip: -b's half angle is 0.7 + pi, and the shorter arc to it runs downwards through
    // 0.7 - pi, halfway at the mean of 0.1 and 0.7 - pi.
    float negB[4] = {-qb[0], -qb[1], -qb[2], -qb[3]};
    float out[4];
    CGFSquat::Slerp(out, qa, negB, 0.5f);
    // This is about -1.1708, so the result is near (0, 0, -0.921, 0.389). Flipping the sign of b
    // first would instead give the half angle 0.4.
    const double half = (0.1 + 0.7 - kPi) / 2;
    ExpectQuatNear(out, {0.0, 0.0, std::sin(half), std::cos(half)}, 1e-6);
}

// For b = -a the arc is undefined; the blend turns a towards its companion (-y, x, -w, z).
TEST(QuaternionTest, SlerpOfOppositeQuaternionsTakesTheCompanionBranch) {
    struct Case {
        float a[4];
        QuatD companion;
    };
    // The companion is at right angles to a, as the products -xy + xy - wz + zw cancel. For (0.5,
    // 0.5, -0.5, 0.5) it is (-0.5, 0.5, -0.5, -0.5).
    const Case cases[] = {
        {{0.5f, 0.5f, -0.5f, 0.5f}, {-0.5, 0.5, -0.5, -0.5}},
        {{0.0f, 0.0f, 0.0f, 1.0f}, {0.0, 0.0, -1.0, 0.0}},
    };
    for (const Case& c : cases) {
        const float b[4] = {-c.a[0], -c.a[1], -c.a[2], -c.a[3]};
        const QuatD a = Widen(c.a);
        for (double t : {0.0, 0.25, 0.5, 1.0}) {
            SCOPED_TRACE(t);
            float out[4];
            CGFSquat::Slerp(out, c.a, b, static_cast<float>(t));
            // The weights are the cosine and sine of a quarter turn scaled by t, so their squares
            // add up to 1 and the blend keeps unit length. At t = 1 it ends on the companion and
            // not on b.
            const double k0 = std::sin((1 - t) * kPi / 2);
            const double k1 = std::sin(t * kPi / 2);
            ExpectQuatNear(out,
                           {k0 * a.x + k1 * c.companion.x, k0 * a.y + k1 * c.companion.y,
                            k0 * a.z + k1 * c.companion.z, k0 * a.w + k1 * c.companion.w},
                           1e-6);
        }
    }
}

TEST(QuaternionTest, SquadMeetsItsEndsAndTangentIsNeutralOnAnEvenTurn) {
    float q0[4], s0[4], s1[4], q1[4];
    Narrow(RotationD(1, 0, 0, 0.2), q0);
    Narrow(RotationD(0, 1, 0, 0.5), s0);
    Narrow(RotationD(0, 0, 1, 0.7), s1);
    Narrow(RotationD(1, 0, 0, 1.0), q1);
    float out[4];
    // s0 and s1 lie about other axes than the ends, so any influence they had at t = 0 or t = 1
    // would show.
    CGFSquat::Squad(out, q0, s0, s1, q1, 0.0f);
    ExpectQuatNear(out, Widen(q0), 1e-6);
    CGFSquat::Squad(out, q0, s0, s1, q1, 1.0f);
    ExpectQuatNear(out, Widen(q1), 1e-6);
    // Keys evenly spaced about one axis: the logs towards both neighbours cancel.
    float prev[4], mid[4], next[4];
    // The half angles are 0.15, 0.4 and 0.65, so the logs from mid are -0.25 and 0.25 and their
    // sum is zero.
    Narrow(RotationD(0, 0.6, 0.8, 0.3), prev);
    Narrow(RotationD(0, 0.6, 0.8, 0.8), mid);
    Narrow(RotationD(0, 0.6, 0.8, 1.3), next);
    CGFSquat::Tangent(out, prev, mid, next);
    ExpectQuatNear(out, Widen(mid), 1e-6);
    // Uneven spacing: out = q Exp(-(Ln(q⁻¹ next) + Ln(q⁻¹ prev)) / 4) about the same axis.
    Narrow(RotationD(0, 0.6, 0.8, 2.0), next);
    CGFSquat::Tangent(out, prev, mid, next);
    // The logs are now 0.6 and -0.25, which makes the shift -0.35 / 4 = -0.0875.
    const double shift = -((2.0 - 0.8) / 2 + (0.3 - 0.8) / 2) / 4;  // half angles of the logs
    ExpectQuatNear(
        out, ProductD(Widen(mid), {0, 0.6 * std::sin(shift), 0.8 * std::sin(shift), std::cos(shift)}), 1e-6);
}

TEST(QuaternionTest, DumpPrintsFourComponents) {
    const float q[4] = {1.0f, -2.0f, 0.5f, 0.25f};
    testing::internal::CaptureStdout();
    CGFSquat::Dump(q);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.000000 -2.000000 0.500000 0.250000\n");
}

TEST(ModelVectorTest, NormalOfCollinearPointsIsUnitX) {
    const float a[3] = {0.0f, 0.0f, 0.0f};
    // c is twice b and a is the origin, so the edges are parallel and their cross product is zero.
    const float b[3] = {1.0f, 2.0f, 3.0f};
    const float c[3] = {2.0f, 4.0f, 6.0f};
    float normal[3];
    CGFVector::Normal(normal, a, b, c);
    EXPECT_EQ(normal[0], 1.0f);
    EXPECT_EQ(normal[1], 0.0f);
    EXPECT_EQ(normal[2], 0.0f);
    // A counter-clockwise triangle in the x-y plane, seen from +z: (c - b) x (a - b) = (-4, 3, 0) x (-4, 0,
    // 0) along +z.
    const float p[3] = {0.0f, 0.0f, 0.0f};
    const float q[3] = {4.0f, 0.0f, 0.0f};
    const float r[3] = {0.0f, 3.0f, 0.0f};
    CGFVector::Normal(normal, p, q, r);
    EXPECT_NEAR(normal[2], 1.0, 1e-7);
}

TEST(ModelVectorTest, TransformAddsTheFourthRowAndCubicBlendsTheEnds) {
    // Row vector times matrix plus row 3: (1, 2, 3) gives (-2 + 10, 1 + 20, 6 + 30) = (8, 21, 36).
    const float m[4][4] = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 2, 0}, {10, 20, 30, 1}};
    const float v[3] = {1.0f, 2.0f, 3.0f};
    float out[3];
    CGFVector::Transform(out, m, v);
    EXPECT_FLOAT_EQ(out[0], 1.0f * 0 + 2.0f * -1 + 10);
    EXPECT_FLOAT_EQ(out[1], 1.0f * 1 + 20);
    EXPECT_FLOAT_EQ(out[2], 3.0f * 2 + 30);
    EXPECT_FLOAT_EQ(FGFVecLengthSq(v), 14.0f);
    const float p0[3] = {1, 2, 3};
    const float t0[3] = {0, 1, 0};
    const float t1[3] = {1, 0, 0};
    const float p1[3] = {5, 6, 7};
    // At 0.3 the weights of p0, p1, t0 and t1 are 0.784, 0.216, 0.147 and -0.063, so x is 0.784 +
    // 1.08 - 0.063 = 1.801. No two weights are equal, so a mix-up of arguments shows.
    const double s = 0.3;
    CGFVector::Cubic(out, p0, t0, t1, p1, static_cast<float>(s));
    for (int i = 0; i < 3; ++i) {
        const double expected = (2 * s * s * s - 3 * s * s + 1) * p0[i] +
                                (-2 * s * s * s + 3 * s * s) * p1[i] + (s * s * s - 2 * s * s + s) * t0[i] +
                                (s * s * s - s * s) * t1[i];
        EXPECT_NEAR(out[i], expected, 1e-5);
    }
}

}  // namespace
