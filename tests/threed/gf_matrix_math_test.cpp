/*
 * Checks the float matrix and vector routines against references worked out in double precision by
 * the small helpers at the top. A typical test builds a float matrix, widens it before the routine
 * under test overwrites it, forms the expected result with ProductD, ExactRotationD or DetD, and
 * compares entry by entry. Points are row vectors throughout, so in a product the left factor acts
 * first and a translation sits in row 3. Tolerances follow the arithmetic in use: tight where the
 * angle falls on a step of the sine table, wider where the table or MSqrt rounds.
 */
#include "threed/gf_matrix_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/math_tables.h"
#include "threed/mm_matrix_math.h"
#include "threed/xgf_vector.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// One step of the 512-step sine table.
constexpr double kTableStep = 2.0 * kPi / 512.0;
// MSqrt keeps about 12 significant bits.
constexpr double kTableSqrtRelative = 5e-4;

using Matrix = float[4][4];
using MatrixD = double[4][4];

// MMathInit runs once, ahead of the first test of the suite, and not again for the tests after it.
class MatrixMathTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }
};

void IdentityD(MatrixD m) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m[r][c] = r == c ? 1.0 : 0.0;
        }
    }
}

// out = a x b in double precision.
void ProductD(MatrixD out, const MatrixD a, const MatrixD b) {
    // out is cleared and summed while a and b are still being read, so it must be a different
    // array from both.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out[r][c] = 0.0;
            for (int k = 0; k < 4; ++k) {
                out[r][c] += a[r][k] * b[k][c];
            }
        }
    }
}

// Float to double is exact, so the reference starts from the very values the routine under test
// was given.
void Widen(MatrixD out, const Matrix m) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out[r][c] = m[r][c];
        }
    }
}

// The exact rotation by angle about axis 0 (x), 1 (y) or 2 (z) for row vectors: a point p
// becomes p x R, turning counter-clockwise seen from the positive axis.
void ExactRotationD(MatrixD out, int axis, double angle) {
    IdentityD(out);
    // The two axes that turn, in cyclic order. For z (axis 2) this gives i = 0 and j = 1, so the
    // point (1, 0, 0) goes to (cos, sin, 0); for y it gives i = 2 and j = 0, which puts the sines
    // in the right corners without a special case.
    const int i = (axis + 1) % 3;
    const int j = (axis + 2) % 3;
    out[i][i] = std::cos(angle);
    out[i][j] = std::sin(angle);
    out[j][i] = -std::sin(angle);
    out[j][j] = std::cos(angle);
}

void ExpectNear(const Matrix actual, const MatrixD expected, double tolerance) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(actual[r][c], expected[r][c], tolerance) << "[" << r << "][" << c << "]";
        }
    }
}

// A well-conditioned matrix with a zero on its diagonal, so inversion must exchange rows.
void SampleMatrix(Matrix m) {
    const float values[4][4] = {{0.0f, 2.0f, 1.0f, 0.0f},
                                {3.0f, 0.5f, -1.0f, 0.0f},
                                {1.0f, -2.0f, 4.0f, 0.0f},
                                {7.0f, -3.0f, 2.0f, 1.0f}};
    CGFMatrixMath::Copy(m, values);
}

// The determinant by cofactor expansion along the first row, in double precision.
double DetD(const MatrixD m, int n, const int* rows, const int* cols) {
    // rows and cols list the n rows and columns still in play, which lets a minor be taken without
    // copying the matrix. A single entry is its own determinant and ends the recursion.
    if (n == 1) {
        return m[rows[0]][cols[0]];
    }
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        // Collects the columns other than the k-th. From {0, 1, 2, 3} with k = 1 it becomes {0, 2,
        // 3}, and that term carries a minus sign. Four slots suffice because n is at most 4.
        int subCols[4];
        for (int c = 0, s = 0; c < n; ++c) {
            if (c != k) {
                subCols[s++] = cols[c];
            }
        }
        const double sign = k % 2 == 0 ? 1.0 : -1.0;
        // rows + 1 drops the row just expanded, so the callee sees n - 1 rows and n - 1 columns.
        sum += sign * m[rows[0]][cols[k]] * DetD(m, n - 1, rows + 1, subCols);
    }
    return sum;
}

TEST_F(MatrixMathTest, MulAppliesTheSecondFactorFirst) {
    Matrix translate;
    Matrix rotate;
    Matrix out;
    CGFMatrixMath::Translation(translate, 1.0f, 0.0f, 0.0f);
    CGFMatrixMath::Identity(rotate);
    CGFMatrixMath::RotateZ(rotate, static_cast<float>(kPi / 2));
    // For row vectors this has to come out as rotate x translate. The other order would move the
    // point to (2, 0, 0) first and then turn it to (0, 2, 0).
    CGFMatrixMath::Mul(out, translate, rotate);
    float point[3];
    CGFMatrixMath::TransformCoord(point, out, 1.0f, 0.0f, 0.0f);
    // Rotated to (0, 1, 0), then moved to (1, 1, 0); the quarter turn is a whole table step.
    EXPECT_NEAR(point[0], 1.0, 1e-6);
    EXPECT_NEAR(point[1], 1.0, 1e-6);
    EXPECT_NEAR(point[2], 0.0, 1e-6);
}

TEST_F(MatrixMathTest, MulOfGeneralMatricesIsTheSecondTimesTheFirst) {
    Matrix a;
    Matrix b;
    Matrix out;
    SampleMatrix(a);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Quarter steps from -1.5 to 2.25, exact in float. The matrix does not commute with
            // the sample, so a swapped product order would show.
            b[r][c] = static_cast<float>(r * 4 + c) * 0.25f - 1.5f;
        }
    }
    CGFMatrixMath::Mul(out, a, b);
    MatrixD ad;
    MatrixD bd;
    MatrixD expected;
    Widen(ad, a);
    Widen(bd, b);
    ProductD(expected, bd, ad);
    ExpectNear(out, expected, 1e-5);
}

// One diagonal matrix and the answer Inv must give: 1 when it inverts, 0 when it refuses.
struct InverseCase {
    const char* name;
    float diagonal[4];
    int expected;
};

// The first two cases share the pivot 0.01 and differ in the w entry alone, yet 1e-6 is accepted
// and 1e-8 refused. That shows the running product decides and not the size of a single pivot,
// with the limit somewhere between those two values.
TEST_F(MatrixMathTest, InvStopsWhenThePivotProductFallsBelowTheEpsilon) {
    const InverseCase cases[] = {
        {"scale 0.01 of x, y, z: determinant 1e-6", {0.01f, 0.01f, 0.01f, 1.0f}, 1},
        {"uniform scale 0.01 of all four rows: determinant 1e-8", {0.01f, 0.01f, 0.01f, 0.01f}, 0},
        {"scale 0.001 of x, y, z: determinant 1e-9", {0.001f, 0.001f, 0.001f, 1.0f}, 0},
        {"scale 0.1 of all four rows: determinant 1e-4", {0.1f, 0.1f, 0.1f, 0.1f}, 1},
    };
    for (const InverseCase& c : cases) {
        SCOPED_TRACE(c.name);
        _D3DMATRIX m;
        CGFMatrixMath::Zero(m.m);
        for (int i = 0; i < 4; ++i) {
            m.m[i][i] = c.diagonal[i];
        }
        _D3DMATRIX out;
        // A marker value, so that a write to the determinant argument would be noticed below.
        float det = 123.0f;
        _D3DMATRIX* result = D3DXMatrixInverse(&out, &det, &m);
        EXPECT_EQ(result != nullptr, c.expected == 1);
        EXPECT_EQ(det, 123.0f);  // never written
        Matrix copy;
        // Inv works in place, so it gets a copy. The second Inv then overwrites m itself, which is
        // why it comes last, after the other two have read m.
        CGFMatrixMath::Copy(copy, m.m);
        EXPECT_EQ(CGFMatrixMath::Inv(copy), c.expected);
        EXPECT_EQ(CMMatrixMath::Inv(m.m), c.expected);
        if (c.expected == 1) {
            for (int i = 0; i < 4; ++i) {
                // The tolerance grows with the expected entry: 1 / 0.01 = 100 is held to 1e-4,
                // while an entry of 1 is held to 1e-6.
                EXPECT_NEAR(out.m[i][i], 1.0 / c.diagonal[i], 1e-6 / c.diagonal[i]);
            }
        }
    }
}

TEST_F(MatrixMathTest, InvWithPivotExchangesGivesTheInverse) {
    Matrix m;
    SampleMatrix(m);
    MatrixD original;
    Widen(original, m);
    // Stops the test here on failure, because multiplying by a matrix that was not inverted would
    // only bury the cause under sixteen further errors.
    ASSERT_EQ(CGFMatrixMath::Inv(m), 1);
    MatrixD inverse;
    MatrixD product;
    Widen(inverse, m);
    ProductD(product, original, inverse);
    MatrixD identity;
    IdentityD(identity);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(product[r][c], identity[r][c], 1e-5) << r << "," << c;
        }
    }
}

TEST_F(MatrixMathTest, DetAndAdjointMatchTheCofactorExpansion) {
    Matrix m;
    SampleMatrix(m);
    MatrixD md;
    Widen(md, m);
    // Serves as both the row list and the column list, so the expansion starts from the full
    // matrix. Column 3 of the sample is (0, 0, 0, 1), which leaves the upper 3x3 part: 0 - 2 * 13
    // - 6.5 = -32.5.
    const int all[4] = {0, 1, 2, 3};
    const double det = DetD(md, 4, all, all);
    EXPECT_NEAR(CGFMatrixMath::Det(m), det, 1e-4);
    // Replaces m by its adjugate; md keeps the original for the product below.
    CGFMatrixMath::Adjoint(m);
    // m x adj(m) = det(m) x I.
    MatrixD adjugate;
    MatrixD product;
    Widen(adjugate, m);
    ProductD(product, md, adjugate);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(product[r][c], r == c ? det : 0.0, 1e-3) << r << "," << c;
        }
    }
}

TEST_F(MatrixMathTest, TranslateAppliesBeforeAndScaleAfterTheMatrix) {
    Matrix m;
    SampleMatrix(m);
    MatrixD md;
    Widen(md, m);
    Matrix translated;
    CGFMatrixMath::Copy(translated, m);
    const float offset[3] = {2.0f, -3.0f, 0.5f};
    CGFMatrixMath::Translate(translated, offset);
    MatrixD t;
    IdentityD(t);
    t[3][0] = 2.0;
    t[3][1] = -3.0;
    t[3][2] = 0.5;
    MatrixD expected;
    // With the translation on the left, row 3 becomes 2 * row 0 - 3 * row 1 + 0.5 * row 2 + row 3,
    // which is (-1.5, -1.5, 9) in its first three columns.
    ProductD(expected, t, md);
    expected[3][3] = md[3][3];  // column 3 is left alone
    ExpectNear(translated, expected, 1e-5);

    Matrix scaled;
    CGFMatrixMath::Copy(scaled, m);
    const float factors[3] = {2.0f, 0.5f, -1.0f};
    CGFMatrixMath::Scale(scaled, factors);
    MatrixD s;
    IdentityD(s);
    s[0][0] = 2.0;
    s[1][1] = 0.5;
    s[2][2] = -1.0;
    // With the scale on the right, columns are scaled and not rows: row 3 goes from (7, -3, 2) to
    // (14, -1.5, -2).
    ProductD(expected, md, s);
    ExpectNear(scaled, expected, 1e-6);
}

// The view matrices step angles by 1/512 of a turn; the model engine's rotations are exact.
TEST_F(MatrixMathTest, TableRotationsQuantiseAndExactRotationsDoNot) {
    using Rotation = void (*)(float(*)[4], float);
    struct Case {
        const char* name;
        int axis;
        Rotation table;
        Rotation exact;
    };
    const Case cases[] = {
        {"x", 0, CGFMatrixMath::RotateX, CMMatrixMath::RotateX},
        {"y", 1, CGFMatrixMath::RotateY, CMMatrixMath::RotateY},
        {"z", 2, CGFMatrixMath::RotateZ, CMMatrixMath::RotateZ},
    };
    const double angle = 0.7;
    // 0.7 is about 57.04 steps, so it rounds to step 57, or 0.699495.
    const double quantised = std::nearbyint(angle / kTableStep) * kTableStep;
    // Guards the choice of angle. Were 0.7 on a step, the table and exact rotations would agree
    // and the last check of the loop could not hold.
    ASSERT_GT(std::fabs(angle - quantised), 1e-4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix byAngle;
        Matrix byStep;
        CGFMatrixMath::Identity(byAngle);
        CGFMatrixMath::Identity(byStep);
        c.table(byAngle, static_cast<float>(angle));
        c.table(byStep, static_cast<float>(quantised));
        for (int r = 0; r < 4; ++r) {
            for (int col = 0; col < 4; ++col) {
                // Exact equality is right here: both angles select the same table step, so the
                // arithmetic after the lookup is identical.
                EXPECT_EQ(byAngle[r][col], byStep[r][col]);
            }
        }
        MatrixD expected;
        ExactRotationD(expected, c.axis, quantised);
        ExpectNear(byAngle, expected, 1e-6);

        Matrix exact;
        CMMatrixMath::Identity(exact);
        c.exact(exact, static_cast<float>(angle));
        ExactRotationD(expected, c.axis, angle);
        ExpectNear(exact, expected, 1e-6);
        // The table rotation is off by at most half a step.
        ExpectNear(byAngle, expected, kTableStep / 2);
        EXPECT_GT(std::fabs(exact[(c.axis + 1) % 3][(c.axis + 1) % 3] -
                            byAngle[(c.axis + 1) % 3][(c.axis + 1) % 3]),
                  1e-4);
    }
}

// Rotate applies the quaternion's rotation q p q* to row vectors; the axis-angle quaternion uses
// the negative half angle, so RotateAxis about +z by a turns by -a.
TEST_F(MatrixMathTest, RotateAxisTurnsByTheNegativeAngle) {
    // The lengths 3, 1 and 2 show that the axis need not be a unit vector.
    const float axes[][3] = {{0.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}};
    const int axisIndex[] = {2, 0, 1};
    const double angle = 0.9;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Matrix m;
        CGFMatrixMath::Identity(m);
        CGFMatrixMath::RotateAxis(m, axes[i], static_cast<float>(angle));
        MatrixD expected;
        ExactRotationD(expected, axisIndex[i], -angle);
        ExpectNear(m, expected, 1e-6);
        // m still holds the first rotation, so it goes back to the identity before the other class
        // is tried.
        CMMatrixMath::Identity(m);
        CMMatrixMath::RotateAxis(m, axes[i], static_cast<float>(angle));
        ExpectNear(m, expected, 1e-6);
    }
}

TEST_F(MatrixMathTest, TransformCoordDividesByWAndKeepsIt) {
    Matrix projection;
    // 32 of 512 steps is a sixteenth of a turn, 22.5 degrees, so the full field of view is 45
    // degrees and ys is about 2.4142.
    const double fovHalf = 32 * kTableStep;  // a whole table step: the table tangent is exact enough
    CGFMatrixMath::PerspectiveFovRH(projection, static_cast<float>(2 * fovHalf), 1.5f, 1.0f, 10000.0f);
    const double ys = 1.0 / std::tan(fovHalf);
    EXPECT_NEAR(projection[1][1], ys, 1e-5);
    EXPECT_NEAR(projection[0][0], ys / 1.5, 1e-5);
    struct Case {
        float z;
        double depth;
    };
    // Depth runs from 0 at the near plane to 1 at the far plane as f / (f - n) * (1 - n / -z).
    // With n = 1 and z = -2 the bracket is 0.5.
    for (const Case& c : {Case{-1.0f, 0.0}, Case{-10000.0f, 1.0}, Case{-2.0f, (10000.0 / 9999.0) * 0.5}}) {
        float out[3];
        CGFMatrixMath::TransformCoord(out, projection, 3.0f, -2.0f, c.z);
        EXPECT_FLOAT_EQ(CGFMatrixMath::fLastW, -c.z);
        EXPECT_NEAR(out[0], 3.0 * ys / 1.5 / -c.z, 1e-5);
        EXPECT_NEAR(out[2], c.depth, 1e-5);
    }
    // The double transform leaves fLastW alone.
    MatrixD wide;
    CGFMatrixMath::Copy(wide, projection);
    double outD[3];
    CGFMatrixMath::TransformCoord(outD, wide, 0.0, 0.0, -5.0);
    // The 2 was left by the last case of the loop, z = -2; had the double version written it, it
    // would be 5.
    EXPECT_FLOAT_EQ(CGFMatrixMath::fLastW, 2.0f);
    EXPECT_NEAR(outD[2], (-5.0 * wide[2][2] + wide[3][2]) / 5.0, 1e-12);

    // w = 0: the divide goes through and fLastW holds 0.
    float out[3];
    // x is about 1.61 before the divide, so dividing it by 0 gives infinity.
    CGFMatrixMath::TransformCoord(out, projection, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(CGFMatrixMath::fLastW, 0.0f);
    EXPECT_FALSE(std::isfinite(out[0]));
}

TEST_F(MatrixMathTest, PerspectiveRHMapsTheNearRectangleToTheUnitSquare) {
    Matrix m;
    CGFMatrixMath::PerspectiveRH(m, 4.0f, 2.0f, 2.0f, 100.0f);
    float out[3];
    // Width 4 and height 2 at near distance 2 put the corner of the near rectangle at (2, 1, -2),
    // which maps to (1, 1) at depth 0.
    CGFMatrixMath::TransformCoord(out, m, 2.0f, 1.0f, -2.0f);
    EXPECT_NEAR(out[0], 1.0, 1e-6);
    EXPECT_NEAR(out[1], 1.0, 1e-6);
    EXPECT_NEAR(out[2], 0.0, 1e-6);
}

// The eye goes to the origin and the target onto view -z at their distance.
TEST_F(MatrixMathTest, LookAtRHPutsTheTargetOnNegativeZ) {
    const float eye[3] = {30.0f, -40.0f, 120.0f};
    const float at[3] = {10.0f, 5.0f, 0.0f};
    const float up[3] = {0.0f, 0.0f, 1.0f};
    Matrix view;
    CGFMatrixMath::LookAtRH(view, eye, at, up);
    // eye - at is (20, -45, 120), so the distance is about 129.7 and the tolerance about 0.065. It
    // scales with distance because a relative error in the normalised axes grows with the
    // coordinates they multiply.
    const double distance = std::sqrt(20.0 * 20.0 + 45.0 * 45.0 + 120.0 * 120.0);
    float out[3];
    CGFMatrixMath::TransformCoord(out, view, eye);
    for (float v : out) {
        EXPECT_NEAR(v, 0.0, distance * kTableSqrtRelative);
    }
    CGFMatrixMath::TransformCoord(out, view, at);
    EXPECT_NEAR(out[0], 0.0, distance * kTableSqrtRelative);
    EXPECT_NEAR(out[1], 0.0, distance * kTableSqrtRelative);
    EXPECT_NEAR(out[2], -distance, distance * kTableSqrtRelative);
}

// View space of the camera: x to the right, y forward, z up.
TEST_F(MatrixMathTest, CameraLooksAlongViewY) {
    const float eye[3] = {0.0f, 0.0f, -50.0f};
    const float at[3] = {0.0f, 0.0f, 50.0f};
    using CameraFn = void (*)(float(*)[4], const float*, const float*, float);
    struct Case {
        const char* name;
        CameraFn camera;
        double tolerance;
    };
    // The target lies 100 units from the eye, so the map view, which is allowed the table square
    // root's error, gets 0.05, while the model engine is held to 1e-4.
    for (const Case& c : {Case{"map view", CGFMatrixMath::Camera, 100.0 * kTableSqrtRelative},
                          Case{"model engine", CMMatrixMath::Camera, 1e-4}}) {
        SCOPED_TRACE(c.name);
        Matrix m;
        c.camera(m, eye, at, 0.0f);
        float out[3];
        CGFMatrixMath::TransformCoord(out, m, at);
        EXPECT_NEAR(out[0], 0.0, c.tolerance);
        EXPECT_NEAR(out[1], 100.0, c.tolerance);
        EXPECT_NEAR(out[2], 0.0, c.tolerance);
        // Forward is world +z, so the camera's up (forward x world y, crossed back) is world +y.
        CGFMatrixMath::TransformCoord(out, m, 0.0f, 1.0f, -50.0f);
        EXPECT_NEAR(out[2], 1.0, 1e-3);
    }
}

TEST_F(MatrixMathTest, DumpPrintsOneLinePerColumn) {
    Matrix m;
    CGFMatrixMath::Translation(m, 7.0f, 8.0f, 9.0f);
    testing::internal::CaptureStdout();
    CGFMatrixMath::Dump(m);
    // The offsets are stored in row 3, so printing by column puts them at the end of the first
    // three lines.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "1.000000 0.000000 0.000000 7.000000\n0.000000 1.000000 0.000000 8.000000\n"
              "0.000000 0.000000 1.000000 9.000000\n0.000000 0.000000 0.000000 1.000000\n");
}

TEST_F(MatrixMathTest, VectorNormalizeOfZeroGivesUnitX) {
    float zero[3] = {0.0f, 0.0f, 0.0f};
    CXGFVector::Normalize(zero);
    EXPECT_EQ(zero[0], 1.0f);
    EXPECT_EQ(zero[1], 0.0f);
    EXPECT_EQ(zero[2], 0.0f);
    // Three different points on one line. The edges are parallel, their cross product is zero, and
    // the unit x fallback applies.
    const float a[3] = {1.0f, 1.0f, 1.0f};
    const float b[3] = {2.0f, 2.0f, 2.0f};
    const float c[3] = {3.0f, 3.0f, 3.0f};
    float normal[3];
    CXGFVector::Normal(normal, a, b, c);
    EXPECT_EQ(normal[0], 1.0f);
    float v[3] = {3.0f, 4.0f, 12.0f};
    CXGFVector::Normalize(v);
    EXPECT_NEAR(v[2], 12.0 / 13.0, kTableSqrtRelative);
    // Normalise scales to a length and has no zero guard.
    _D3DVECTOR d = {3.0f, 4.0f, 0.0f};
    // The length is 5, so reaching 10 doubles the vector to (6, 8, 0).
    Normalise(&d, 10.0f);
    EXPECT_FLOAT_EQ(d.x, 6.0f);
    EXPECT_FLOAT_EQ(d.y, 8.0f);
    EXPECT_FLOAT_EQ(D3DXVec3Length(&d), 10.0f);
    _D3DVECTOR nothing = {0.0f, 0.0f, 0.0f};
    Normalise(&nothing, 1.0f);
    // A zero component scaled by a division by the zero length is not a number, so callers have to
    // rule out zero vectors themselves.
    EXPECT_TRUE(std::isnan(nothing.x));
}

TEST_F(MatrixMathTest, CubicFollowsTheHermiteBasis) {
    const float p0[3] = {0.0f, 1.0f, -2.0f};
    const float t0[3] = {1.0f, 0.0f, 3.0f};
    const float t1[3] = {-1.0f, 2.0f, 0.5f};
    const float p1[3] = {4.0f, -1.0f, 2.0f};
    // The end values must return p0 and p1 untouched by the tangents. At s = 0.5 the weights are
    // 0.5, 0.5, 0.125 and -0.125, which gives x = 0 + 2 + 0.125 + 0.125 = 2.25.
    for (double s : {0.0, 0.25, 0.5, 1.0}) {
        float out[3];
        CXGFVector::Cubic(out, p0, t0, t1, p1, static_cast<float>(s));
        for (int i = 0; i < 3; ++i) {
            const double expected = (2 * s * s * s - 3 * s * s + 1) * p0[i] +
                                    (-2 * s * s * s + 3 * s * s) * p1[i] +
                                    (s * s * s - 2 * s * s + s) * t0[i] + (s * s * s - s * s) * t1[i];
            EXPECT_NEAR(out[i], expected, 1e-6) << s << " " << i;
        }
    }
}

}  // namespace
