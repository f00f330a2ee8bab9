/*
 * Checks picking, projection, unprojection and frustum extraction against a reference camera
 * computed in double precision. CameraD supplies both sides of each comparison: its View and
 * Projection matrices go into the functions under test, while Ray, Ground and World give the
 * expected points without using those matrices. Cases that must fail start from marker values in
 * the output, which have to survive the call. The math tables must be set up before any of this,
 * which the fixture does once for the suite.
 */
#include "threed/view_projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/math_tables.h"
#include "threed/gf_matrix_math.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// MSqrt keeps about 12 significant bits.
constexpr double kTableSqrtRelative = 5e-4;
constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr double kNear = 1.0;
constexpr double kFar = 10000.0;

struct Vec {
    double x, y, z;
};

Vec operator-(const Vec& a, const Vec& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator+(const Vec& a, const Vec& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator*(double s, const Vec& v) {
    return {s * v.x, s * v.y, s * v.z};
}
double Dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec Unit(const Vec& v) {
    // The vector must not be zero, or the length would divide by zero.
    return (1.0 / std::sqrt(Dot(v, v))) * v;
}

// A right-handed camera in double precision: it looks along -z of view space.
struct CameraD {
    Vec eye, x, y, z;
    double xScale, yScale;

    // The basis is built in order: z points from the target back to the eye, x is square to up and
    // z, and y completes the right-handed set. The up vector must not be parallel to the view
    // direction, or the cross product is zero; that is why the top-down camera uses +y as up and
    // the others +z.
    CameraD(const Vec& eyeAt, const Vec& target, const Vec& up, double fovy, double aspect) : eye(eyeAt) {
        z = Unit(eye - target);
        x = Unit(Cross(up, z));
        y = Cross(z, x);
        // For 45 degrees yScale is 2.4142, and with the aspect 800 / 480 xScale is 1.4485.
        yScale = 1.0 / std::tan(fovy / 2);
        xScale = yScale / aspect;
    }
    _D3DMATRIX View() const {
        // Vectors are rows multiplied from the left, so the camera axes form the columns and the
        // translation sits in the last row. The eye itself maps to the view-space origin.
        const Vec axes[3] = {x, y, z};
        _D3DMATRIX m = {};
        for (int c = 0; c < 3; ++c) {
            m.m[0][c] = static_cast<float>(axes[c].x);
            m.m[1][c] = static_cast<float>(axes[c].y);
            m.m[2][c] = static_cast<float>(axes[c].z);
            m.m[3][c] = static_cast<float>(-Dot(axes[c], eye));
        }
        m.m[3][3] = 1.0f;
        return m;
    }
    _D3DMATRIX Projection() const {
        _D3DMATRIX m = {};
        m.m[0][0] = static_cast<float>(xScale);
        m.m[1][1] = static_cast<float>(yScale);
        // Together with m[3][2] this maps depth 1 to 0 and depth 10000 to 1 after the division by
        // w. The -1 in m[2][3] makes w equal to -z, which is positive in front of the eye.
        m.m[2][2] = static_cast<float>(kFar / (kNear - kFar));
        m.m[2][3] = -1.0f;
        m.m[3][2] = static_cast<float>(kNear * kFar / (kNear - kFar));
        return m;
    }
    // The world direction of the ray through a pixel.
    Vec Ray(double sx, double sy) const {
        // The pixel goes to -1 .. 1 and is then divided by the scale, which undoes the projection;
        // y changes sign because rows count downwards. The ray is not normalised: its part along
        // the view direction is 1.
        const double vx = (2 * sx / kWidth - 1) / xScale;
        const double vy = -(2 * sy / kHeight - 1) / yScale;
        return vx * x + vy * y - z;
    }
    // Where the line through the eye and the pixel meets the ground z = 0.
    Vec Ground(double sx, double sy) const {
        const Vec ray = Ray(sx, sy);
        // The factor is negative for a ray that rises from an eye above the ground, which puts the
        // point behind the eye. The ray must not be horizontal. For the tilted camera's centre
        // pixel the ray is (0, 0.6, -0.8), the factor 1000 and the point (0, 0, 0).
        return eye + (-eye.z / ray.z) * ray;
    }
    // A view-space point in world coordinates.
    Vec World(const Vec& v) const { return eye + v.x * x + v.y * y + v.z * z; }
};

const double kFov = kPi / 4;
const double kAspect = static_cast<double>(kWidth) / kHeight;

// These three points span the ground. They are passed as origin, +y, +x, so that out.x comes out
// as world x and out.y as world y.
const _D3DVECTOR kOrigin = {0.0f, 0.0f, 0.0f};
const _D3DVECTOR kAlongY = {0.0f, 1.0f, 0.0f};
const _D3DVECTOR kAlongX = {1.0f, 0.0f, 0.0f};

_D3DMATRIX Identity() {
    _D3DMATRIX m;
    CGFMatrixMath::Identity(m.m);
    return m;
}

class ViewProjectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }
};

TEST_F(ViewProjectionTest, ScreenTo3DFindsTheGroundUnderThePixel) {
    struct Case {
        const char* what;
        CameraD camera;
        double sx, sy;
    };
    const CameraD topDown({0, 0, 1000}, {0, 0, 0}, {0, 1, 0}, kFov, kAspect);
    const CameraD tilted({0, -600, 800}, {0, 0, 0}, {0, 0, 1}, kFov, kAspect);
    const CameraD shifted({250, -900, 400}, {300, 100, 0}, {0, 0, 1}, kFov, kAspect);
    const Case cases[] = {
        {"top-down, centre pixel: the look-at point", topDown, kWidth / 2, kHeight / 2},
        {"top-down, corner", topDown, 0, 0},
        {"tilted, centre pixel: the look-at point", tilted, kWidth / 2, kHeight / 2},
        {"tilted, bottom left", tilted, 0, kHeight - 1},
        {"tilted, top right", tilted, kWidth - 1, 0},
        {"shifted", shifted, 123, 345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const _D3DMATRIX view = c.camera.View();
        const _D3DMATRIX proj = c.camera.Projection();
        _D3DVECTOR out;
        ASSERT_EQ(FGCScreenTo3D(static_cast<int>(c.sx), static_cast<int>(c.sy), kWidth, kHeight, &kOrigin,
                                &kAlongY, &kAlongX, &out, &view, &proj),
                  1);
        const Vec expected = c.camera.Ground(c.sx, c.sy);
        // The allowed error grows with the distance from the eye to the point: at 1000 units it is
        // 0.021.
        const double tolerance =
            2e-5 * std::sqrt(Dot(expected - c.camera.eye, expected - c.camera.eye)) + 1e-3;
        EXPECT_NEAR(out.x, expected.x, tolerance);
        EXPECT_NEAR(out.y, expected.y, tolerance);
        EXPECT_NEAR(out.z, 0.0, tolerance);
    }
    // A check of the reference itself: the top-down camera must see the origin in its centre.
    EXPECT_NEAR(cases[0].camera.Ground(kWidth / 2, kHeight / 2).x, 0.0, 1e-9);
}

// A pixel above the horizon still gives 1: the line through the eye meets the ground behind it.
TEST_F(ViewProjectionTest, ScreenTo3DAboveTheHorizonGivesAPointBehindTheEye) {
    const CameraD low({0, -1000, 200}, {0, 0, 0}, {0, 0, 1}, kFov, kAspect);
    ASSERT_GT(low.Ray(kWidth / 2, 0).z, 0.0);  // the top row looks upwards
    const _D3DMATRIX view = low.View();
    const _D3DMATRIX proj = low.Projection();
    _D3DVECTOR out;
    ASSERT_EQ(FGCScreenTo3D(kWidth / 2, 0, kWidth, kHeight, &kOrigin, &kAlongY, &kAlongX, &out, &view, &proj),
              1);
    const Vec expected = low.Ground(kWidth / 2, 0);
    // The ray through the top row is about (0, 1.06, 0.21), so the factor is 200 / 0.21 with a
    // minus sign, about -952, and the crossing lies near y = -2011.
    EXPECT_LT(expected.y, low.eye.y);  // behind the eye, which looks towards +y
    EXPECT_NEAR(out.x, expected.x, 1.0);
    EXPECT_NEAR(out.y, expected.y, 1e-4 * std::fabs(expected.y));
    EXPECT_LT(out.y, -1000.0f);
}

TEST_F(ViewProjectionTest, ScreenTo3DExpressesThePointAlongThePlaneEdges) {
    const CameraD tilted({0, -600, 800}, {0, 0, 0}, {0, 0, 1}, kFov, kAspect);
    const _D3DMATRIX view = tilted.View();
    const _D3DMATRIX proj = tilted.Projection();
    // The wall y = 300 with e1 = +z and e2 = 2 x: out = (2 x, z, 0) of the crossing point.
    const _D3DVECTOR p0 = {0.0f, 300.0f, 0.0f};
    // The output is the dot product with each edge, not a coordinate in units of that edge: the
    // edge of length 2 along x yields 2 * x, where a coordinate would be x / 2. The third point
    // governs out.x and the second out.y.
    const _D3DVECTOR p1 = {0.0f, 300.0f, 1.0f};
    const _D3DVECTOR p2 = {2.0f, 300.0f, 0.0f};
    _D3DVECTOR out;
    ASSERT_EQ(FGCScreenTo3D(600, 100, kWidth, kHeight, &p0, &p1, &p2, &out, &view, &proj), 1);
    const Vec ray = tilted.Ray(600, 100);
    const Vec hit = tilted.eye + ((300 - tilted.eye.y) / ray.y) * ray;
    EXPECT_NEAR(out.x, 2 * hit.x, 0.01);
    EXPECT_NEAR(out.y, hit.z, 0.01);
    EXPECT_NEAR(out.z, 0.0, 0.01);
}

TEST_F(ViewProjectionTest, ScreenTo3DOfARayParallelToThePlaneLeavesOutAlone) {
    const CameraD level({0, 0, 100}, {0, 100, 100}, {0, 0, 1}, kFov, kAspect);
    const _D3DMATRIX view = level.View();
    const _D3DMATRIX proj = level.Projection();
    // The centre ray of a level camera never meets the ground. A zero screen width and a null
    // plane point are refused in the same way, and the markers must outlast all three calls.
    _D3DVECTOR out = {7.0f, 8.0f, 9.0f};
    EXPECT_EQ(FGCScreenTo3D(kWidth / 2, kHeight / 2, kWidth, kHeight, &kOrigin, &kAlongY, &kAlongX, &out,
                            &view, &proj),
              0);
    EXPECT_EQ(out.x, 7.0f);
    EXPECT_EQ(FGCScreenTo3D(1, 1, 0, kHeight, &kOrigin, &kAlongY, &kAlongX, &out, &view, &proj), 0);
    EXPECT_EQ(FGCScreenTo3D(1, 1, kWidth, kHeight, nullptr, &kAlongY, &kAlongX, &out, &view, &proj), 0);
    EXPECT_EQ(out.z, 9.0f);
}

// The points are rescaled in integers, truncating toward zero (-1.5 becomes -1, not -2).
TEST_F(ViewProjectionTest, ScreenVectorRescalesByTruncationAndSubtracts) {
    const CameraD tilted({0, -600, 800}, {0, 0, 0}, {0, 0, 1}, kFov, kAspect);
    const _D3DMATRIX view = tilted.View();
    const _D3DMATRIX proj = tilted.Projection();
    // Given on a 1600 x 960 screen and brought to 800 x 480: (-3, 301) becomes (-1, 150) and (801,
    // 955) becomes (400, 477).
    const tagPOINT a = {-3, 301};
    const tagPOINT b = {801, 955};
    _D3DVECTOR out;
    FGCScreenVector(kWidth, kHeight, 2 * kWidth, 2 * kHeight, &a, &b, &out, &view, &proj);
    const Vec expected = tilted.Ground(400, 477) - tilted.Ground(-1, 150);
    EXPECT_NEAR(out.x, expected.x, 0.05);
    EXPECT_NEAR(out.y, expected.y, 0.05);
    EXPECT_NEAR(out.z, 0.0, 0.05);
    // The counter-check: rounding down would have picked column -2, and the result must differ
    // clearly from that.
    const Vec floored = tilted.Ground(400, 477) - tilted.Ground(-2, 150);
    EXPECT_GT(std::fabs(out.x - floored.x), 0.5);

    _D3DVECTOR untouched = {1.0f, 2.0f, 3.0f};
    FGCScreenVector(kWidth, kHeight, 0, kHeight, &a, &b, &untouched, &view, &proj);
    EXPECT_EQ(untouched.x, 1.0f);
    const CameraD level({0, 0, 100}, {0, 100, 100}, {0, 0, 1}, kFov, kAspect);
    const _D3DMATRIX levelView = level.View();
    const tagPOINT centre = {kWidth / 2, kHeight / 2};
    // Only the second point fails here, since its ray is parallel to the ground; one failed pick
    // is enough to leave the output alone.
    FGCScreenVector(kWidth, kHeight, kWidth, kHeight, &a, &centre, &untouched, &levelView, &proj);
    EXPECT_EQ(untouched.y, 2.0f);
}

// Normalised x, y in [-1, 1] to pixels with y = +1 on the top row; the halving is an integer
// shift, so an odd width centres on the lower whole pixel.
TEST_F(ViewProjectionTest, ProjectMapsNormalisedCoordinatesToTheViewport) {
    // The odd width shows the integer halving: 801 / 2 gives 400, so x runs from 10 to 810 and not
    // to 811. Depth 0 .. 1 is mapped to 0.25 .. 0.75.
    const _D3DVIEWPORT8 vp = {10, 20, 801, 480, 0.25f, 0.75f};
    const _D3DMATRIX identity = Identity();
    struct Case {
        _D3DVECTOR in;
        double x, y, z;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 10 + 400, 20 + 240, 0.25},
        {{1.0f, 1.0f, 1.0f}, 10 + 800, 20, 0.75},
        {{-1.0f, -1.0f, 0.5f}, 10, 20 + 480, 0.5},
    };
    for (const Case& c : cases) {
        _D3DVECTOR out;
        ASSERT_EQ(D3DXVec3Project(&out, &c.in, &vp, &identity, &identity, &identity), &out);
        EXPECT_FLOAT_EQ(out.x, static_cast<float>(c.x));
        EXPECT_FLOAT_EQ(out.y, static_cast<float>(c.y));
        EXPECT_FLOAT_EQ(out.z, static_cast<float>(c.z));
        EXPECT_EQ(CGFMatrixMath::fLastW, 1.0f);
    }
    _D3DMATRIX out;
    // A missing matrix or viewport yields a null result instead of a matrix.
    EXPECT_EQ(D3DXMatrixProject(&out, &vp, &identity, nullptr, &identity), nullptr);
    EXPECT_EQ(D3DXMatrixUnproject(&out, nullptr, &identity, &identity, &identity), nullptr);
}

TEST_F(ViewProjectionTest, ProjectAndUnprojectAreInverse) {
    const CameraD tilted({0, -600, 800}, {0, 0, 0}, {0, 0, 1}, kFov, kAspect);
    const _D3DMATRIX view = tilted.View();
    const _D3DMATRIX proj = tilted.Projection();
    _D3DMATRIX world;
    CGFMatrixMath::Translation(world.m, 50.0f, -20.0f, 0.0f);
    const _D3DVIEWPORT8 vp = {0, 0, kWidth, kHeight, 0.0f, 1.0f};
    const Vec points[] = {{0, 0, 0}, {-150, 200, 10}, {300, -100, 0}};
    for (const Vec& p : points) {
        const _D3DVECTOR in = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
        _D3DVECTOR screen;
        D3DXVec3Project(&screen, &in, &vp, &proj, &view, &world);
        // The reference: the world point in view space, then the pixel.
        const Vec v = (p + Vec{50, -20, 0}) - tilted.eye;
        const double depth = Dot(v, tilted.z);  // negative in front of the eye
        const double px = (Dot(v, tilted.x) * tilted.xScale / -depth + 1) * (kWidth / 2);
        const double py = (1 - Dot(v, tilted.y) * tilted.yScale / -depth) * (kHeight / 2);
        EXPECT_NEAR(screen.x, px, 1e-2);
        EXPECT_NEAR(screen.y, py, 1e-2);
        // fLastW is shared by the transforms, so it is compared before the unprojection below can
        // replace it.
        EXPECT_NEAR(CGFMatrixMath::fLastW, -depth, 1e-3);
        _D3DVECTOR back;
        D3DXVec3Unproject(&back, &screen, &vp, &proj, &view, &world);
        // Screen depth crowds towards 1 for distant points. At 1000 units one float step of about
        // 6e-8 already stands for roughly 0.06 world units (depth squared times the step), so the
        // way back is far coarser than the way out.
        EXPECT_NEAR(back.x, p.x, 0.5);
        EXPECT_NEAR(back.y, p.y, 0.5);
        EXPECT_NEAR(back.z, p.z, 0.5);
    }
}

TEST_F(ViewProjectionTest, FrustumOfTheIdentityIsTheUnitCube) {
    const _D3DMATRIX identity = Identity();
    D3DXPLANE planes[6];
    FGCExtractFrustum(planes, nullptr, &identity, &identity);
    // The order is right, left, bottom, top, far, near, with normals pointing inwards: (-1, 0, 0,
    // 1) means 1 - x >= 0. The near plane is taken at z = -1, not at 0.
    const double expected[6][4] = {{-1, 0, 0, 1}, {1, 0, 0, 1},  {0, 1, 0, 1},
                                   {0, -1, 0, 1}, {0, 0, -1, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(planes[i].a, expected[i][0], kTableSqrtRelative);
        EXPECT_NEAR(planes[i].b, expected[i][1], kTableSqrtRelative);
        EXPECT_NEAR(planes[i].c, expected[i][2], kTableSqrtRelative);
        EXPECT_NEAR(planes[i].d, expected[i][3], kTableSqrtRelative);
    }
}

// Points on each bounding surface of the view volume lie on its plane; a point well inside is on
// the inner side of all six.
TEST_F(ViewProjectionTest, FrustumPlanesBoundTheViewVolume) {
    const CameraD tilted({100, -600, 800}, {50, 0, 0}, {0, 0, 1}, kFov, kAspect);
    const _D3DMATRIX view = tilted.View();
    const _D3DMATRIX proj = tilted.Projection();
    D3DXPLANE planes[6];
    FGCExtractFrustum(planes, nullptr, &proj, &view);
    const double depth = 500;
    // Half the width and height of the view at that depth: 500 / 1.4485 = 345.2 and 500 / 2.4142 =
    // 207.1.
    const double halfX = depth / tilted.xScale;
    const double halfY = depth / tilted.yScale;
    // In view space: right, left, bottom, top edges at depth 500, the far plane, depth -1. The far
    // plane rests on the float difference 1 + m[2][2] = zn / (zf - zn) ~ 1e-4, which places it only
    // to about 2^-24 x zf² / zn ~ 6 units; the others to float rounding of their coefficients.
    const double minusOneDepth = kNear * kFar / (2 * kFar - kNear);
    struct Case {
        Vec point;
        double tolerance;
    };
    const double farTolerance = 8.0;
    // Entry i belongs to plane i, so the order must match that of the extraction. The offsets such
    // as 20 and 30 move the points along their plane, away from its middle.
    const Case cases[6] = {{{halfX, 20, -depth}, 0.05},   {{-halfX, -20, -depth}, 0.05},
                           {{30, -halfY, -depth}, 0.05},  {{-30, halfY, -depth}, 0.05},
                           {{5, 5, -kFar}, farTolerance}, {{0.1, 0.1, -minusOneDepth}, 0.05}};
    auto value = [](const D3DXPLANE& p, const Vec& w) { return p.a * w.x + p.b * w.y + p.c * w.z + p.d; };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(value(planes[i], tilted.World(cases[i].point)), 0.0, cases[i].tolerance);
        EXPECT_GT(value(planes[i], tilted.World({0, 0, -depth})), 0.0);
        // The normals have unit length to the table square root's precision.
        EXPECT_NEAR(
            std::sqrt(planes[i].a * planes[i].a + planes[i].b * planes[i].b + planes[i].c * planes[i].c), 1.0,
            kTableSqrtRelative);
    }
    // The plane value is close to a signed distance because the normals have about unit length; 10
    // units past the right edge must already be negative.
    EXPECT_LT(value(planes[0], tilted.World({halfX + 10, 0, -depth})), 0.0);
    EXPECT_LT(value(planes[4], tilted.World({0, 0, -kFar - 100})), 0.0);
    // The near bound sits at about 0.5, so a point at 0.9 still counts as inside although it is
    // closer than kNear, while one at 0.4 is outside.
    EXPECT_GT(value(planes[5], tilted.World({0, 0, -0.9 * kNear})), 0.0);
    EXPECT_LT(value(planes[5], tilted.World({0, 0, -0.4 * kNear})), 0.0);
}

}  // namespace
