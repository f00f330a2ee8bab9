// The camera of the moving map: the complete matrix against a projection computed here in double
// precision, the pick ray back to the ground, the rounding rules of the transforms and the
// setters' caches.
#include "threed/scene_projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/math_tables.h"
#include "threed/gf_matrix_math.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class SceneProjectionTest : public ::testing::Test {
protected:
    void SetUp() override { MMathInit(); }

    // The map-fetch set-up: origin 0, pitch and rotation in radians, distance, 1.0 .. 10000 planes.
    void Camera(float pitch, float rotation, float distance, unsigned width = 320, unsigned height = 240) {
        // The field of view is pi / 4, so the expectations below use tan(pi / 8) for its half.
        // UpdateCompleteMatrix comes last because the transforms read the matrix it builds from
        // the values set before it.
        projection.SetViewPort(0, 0, width, height, 0.0f, 1.0f);
        projection.SetRotateView(0, pitch, rotation);
        projection.SetPerspectiveFov(0.7853982f, static_cast<float>(width) / static_cast<float>(height), 1.0f,
                                     10000.0f);
        projection.SetDistanceView(distance);
        projection.UpdateCompleteMatrix(nullptr);
    }

    CSceneProjection projection;
};

// Straight down from height D: ground (x, y) lands at centre + (x, -y) * ys / (aspect * D) * half
// size, with ys = 1 / tan(fov / 2) (the table tangent is within 1/512 of a turn of it).
TEST_F(SceneProjectionTest, TopDownViewMatchesAnIndependentProjection) {
    const double distance = 1000;
    Camera(0, 0, static_cast<float>(distance));
    const double ys = 1 / std::tan(kPi / 8);
    const double aspect = 320.0 / 240.0;
    struct Case {
        int x, y;
    } cases[] = {{0, 0}, {100, 0}, {0, 100}, {-250, 80}, {300, -200}};
    for (const Case& c : cases) {
        float screen[3];
        projection.TransformCompleteCoord(screen, static_cast<float>(c.x), static_cast<float>(c.y), 0.0f);
        // For (100, 0): ys is 2.4142, so x is 160 + 100 * 2.4142 / (1.3333 * 1000) * 160 = 188.97.
        // The same 100 units north give y = 120 - 28.97, because screen y grows downwards.
        const double wantX = 160 + c.x * ys / (aspect * distance) * 160;
        const double wantY = 120 - c.y * ys / distance * 120;
        EXPECT_NEAR(screen[0], wantX, 0.01 * std::abs(wantX - 160) + 0.01) << c.x << "," << c.y;
        EXPECT_NEAR(screen[1], wantY, 0.01 * std::abs(wantY - 120) + 0.01) << c.x << "," << c.y;
        // The w left behind by the last transform is the depth in front of the eye. Looking
        // straight down, that is the camera distance for every ground point.
        EXPECT_NEAR(CGFMatrixMath::fLastW, distance, 1e-3 * distance);
    }
}

TEST_F(SceneProjectionTest, OddViewportWidthCentresOnTheLowerPixel) {
    Camera(0, 0, 500, 321, 240);
    float centre[3];
    projection.TransformCompleteCoord(centre, 0, 0, 0);
    EXPECT_NEAR(centre[0], 160, 1e-3);  // not 160.5
    EXPECT_NEAR(centre[1], 120, 1e-3);
    float north[3];
    projection.TransformCompleteCoord(north, 0, 50, 0);
    EXPECT_LT(north[1], centre[1]);
}

// A tilted, turned camera: the ground point under the projected pixel is the point itself.
TEST_F(SceneProjectionTest, PickRayReturnsTheProjectedGroundPoint) {
    Camera(0.6f, 0.4f, 2000);
    const float points[][2] = {{0, 0}, {300, 500}, {-400, 200}, {150, -100}};
    for (const auto& p : points) {
        float screen[3];
        projection.TransformCompleteCoord(screen, p[0], p[1], 0.0f);
        _D3DVECTOR ground;
        // The pick takes whole pixels, so the projected position is rounded to the nearest one.
        // The half pixel that may be lost is what the tolerance of 15 units below has to cover.
        ASSERT_EQ(projection.ScreenTo3D(static_cast<int>(std::lround(screen[0])),
                                        static_cast<int>(std::lround(screen[1])), &ground),
                  1);
        // One pixel is a few world units at this distance.
        EXPECT_NEAR(ground.x, p[0], 15) << p[0] << "," << p[1];
        EXPECT_NEAR(ground.y, p[1], 15) << p[0] << "," << p[1];
        EXPECT_NEAR(ground.z, 0, 1e-3);
    }
}

TEST_F(SceneProjectionTest, IntegerTransformsTruncateWhileTheHeightedPointRounds) {
    // A complete matrix scaling x by 0.9 maps 3 to 2.7 and -3 to -2.7.
    CGFMatrixMath::Identity(projection.m_mComplete.m);
    // The matrix is written directly, so no camera setter or update may run after this or the
    // factor would be lost.
    projection.m_mComplete.m[0][0] = 0.9f;
    struct Case {
        int x;
        int truncated;
        int rounded;
    } cases[] = {{3, 2, 3}, {-3, -2, -2}};
    // The rounded column fits adding 0.5 and then truncating: 2.7 gives 3.2 and so 3, while -2.7
    // gives -2.2 and so -2, not the nearest integer -3. The three overloads differ only in this
    // rule, so swapping one for another can move a pixel.
    for (const Case& c : cases) {
        tagPOINT out;
        projection.TransformCompleteCoord(&out, c.x, 0, 0);
        EXPECT_EQ(out.x, c.truncated) << c.x;
        projection.TransformCompleteCoord(&out, _POINTXYZ{c.x, 0, 0});
        EXPECT_EQ(out.x, c.rounded) << c.x;
        projection.TransformCompleteCoord(&out, projection.m_mComplete.m, c.x, 0, 0);
        EXPECT_EQ(out.x, c.rounded) << c.x;
    }
}

TEST_F(SceneProjectionTest, WorldCentreShiftFollowsTheFraction) {
    projection.SetRotateView(0, 0, 0);
    const float fractions[] = {0.5f, 0.0f, -1.0f};
    for (float fraction : fractions) {
        // The 7s are markers: y must be overwritten with 0 for these fractions, while x must
        // survive the call.
        projection.ShiftWorld(7, 7, 7);
        projection.MoveWorldCenterByY(fraction, 1000, 200);
        EXPECT_EQ(projection.m_vShiftWorld.y, 0.0f) << fraction;
        EXPECT_EQ(projection.m_vShiftWorld.x, 7.0f);
    }
    // A quarter up from the bottom: half a view height minus a quarter, at pitch 0.
    projection.MoveWorldCenterByY(0.25f, 1000, 200);
    // Half the view height at distance 1000 is 1000 * tan(pi / 8) = 414.2, and the quarter of the
    // full height that is left over makes 207.1. No field of view is set in this test.
    EXPECT_NEAR(projection.m_vShiftWorld.y, 0.5 * 1000 * std::tan(kPi / 8), 1e-3);
}

TEST_F(SceneProjectionTest, CachesAreRecomputedOnlyForANewAngle) {
    projection.SetRotateView(0, 0.3f, 0);
    EXPECT_NEAR(projection.m_fTanPitch, std::tan(0.3), 1e-6);
    EXPECT_NEAR(projection.m_fSinPitch, std::sin(0.3), 1e-6);
    EXPECT_NEAR(projection.m_fTanHalfPitch, std::tan(0.15), 1e-6);
    // A false value is planted in the cache. Setting the same pitch again with other first and
    // third angles must leave it there, which shows that only a changed pitch triggers the
    // computation.
    projection.m_fTanPitch = 42;
    projection.SetRotateView(1, 0.3f, 2);
    EXPECT_EQ(projection.m_fTanPitch, 42.0f);
    EXPECT_EQ(projection.m_fRotateView[2], 2.0f);

    projection.SetPerspectiveFov(1.0f, 1, 1, 100);
    EXPECT_NEAR(projection.m_fTanHalfFov, std::tan(0.5), 1e-6);
    // The same trick for the field of view: the aspect ratio changes from 1 to 2, but the angle
    // does not, so the planted 42 stays.
    projection.m_fTanHalfFov = 42;
    projection.SetPerspectiveFov(1.0f, 2, 1, 100);
    EXPECT_EQ(projection.m_fTanHalfFov, 42.0f);
}

TEST_F(SceneProjectionTest, ScaleFactorIsZeroAtViewDepthZeroAndAboutOneAtTheLookAtPoint) {
    Camera(0, 0, 1000);
    // The factor behaves like camera distance over view depth: 1000 / 1000 = 1 on the ground and
    // 1000 / 500 = 2 halfway up. At the eye the depth is 0, and the result is 0 instead of a
    // division by zero.
    EXPECT_NEAR(projection.GetScaleTransformViewCoord(0, 0, 0), 1.0f, 1e-4);
    EXPECT_GT(projection.GetScaleTransformViewCoord(0, 0, 500), 1.5f);
    EXPECT_EQ(projection.GetScaleTransformViewCoord(0, 0, 1000), 0.0f);  // at the eye
}

TEST_F(SceneProjectionTest, ScreenDotsOfTheCompleteUpdateAndOfTheIntegerRule) {
    // 2 x trunc(tan(pi / 8) x 603.6) = 500 world units across.
    Camera(0, 0, 603.6f, 320, 240);
    ASSERT_EQ(projection.m_nViewWidth, 500);
    // World units per pixel: 500 / 320 = 1.5625.
    EXPECT_FLOAT_EQ(projection.m_fScreenDotX, 1.5625f);
    // This call works with the integer quotient, so 500 / 320 becomes 1 and the fraction is gone.
    projection.UpdateScreenDot(123);
    EXPECT_FLOAT_EQ(projection.m_fScreenDotX, 1.0f);
    EXPECT_FLOAT_EQ(projection.m_fScreenDotY, 1.0f);
}

TEST_F(SceneProjectionTest, FrustumOfTheTopDownViewHoldsTheGroundUnderTheScreen) {
    Camera(0, 0, 1000);
    const float inside[3] = {0, 0, 0};
    // The ground seen from 1000 units reaches about 552 units to the right (1000 * 0.4142 * 4 /
    // 3), so 5000 is far outside.
    const float beyondRight[3] = {5000, 0, 0};
    bool insideAll = true;
    bool outsideOne = false;
    for (int i = 0; i < 6; ++i) {
        // The inner side of a plane is where a * x + b * y + c * z + d is not negative. A point is
        // inside only if all six agree, and one negative value is enough to put it outside.
        const D3DXPLANE& p = projection.m_Frustum[i];
        insideAll = insideAll && p.a * inside[0] + p.b * inside[1] + p.c * inside[2] + p.d >= 0;
        outsideOne =
            outsideOne || p.a * beyondRight[0] + p.b * beyondRight[1] + p.c * beyondRight[2] + p.d < 0;
        // The sign code packs the negative components of the normal into three bits, a as 4, b as
        // 2 and c as 1: a normal with signs (-, +, -) gives 5.
        const int sign = (p.a < 0 ? 4 : 0) + (p.b < 0 ? 2 : 0) + (p.c < 0 ? 1 : 0);
        EXPECT_EQ(projection.m_nFrustumSign[i], sign) << i;
    }
    EXPECT_TRUE(insideAll);
    EXPECT_TRUE(outsideOne);
}

TEST_F(SceneProjectionTest, ScreenShiftMovesTheProjectionAndIsTakenBackByThePickRay) {
    Camera(0.4f, 0, 1500);
    tagPOINT unshifted;
    projection.TransformCompleteCoord(&unshifted, 100, 200, 0);
    // The shift reaches the projection through the update that follows. It is in whole pixels and
    // both positions stay positive, so truncation drops the same fraction before and after and the
    // integer comparison can be exact.
    projection.ShiftView(30, -20);
    projection.UpdateCompleteMatrix(nullptr);
    tagPOINT shifted;
    projection.TransformCompleteCoord(&shifted, 100, 200, 0);
    EXPECT_EQ(shifted.x, unshifted.x + 30);
    EXPECT_EQ(shifted.y, unshifted.y - 20);
    _D3DVECTOR a;
    _D3DVECTOR b;
    ASSERT_EQ(projection.ScreenTo3D(shifted.x, shifted.y, &a), 1);
    ASSERT_EQ(projection.ScreenTo3D(unshifted.x, unshifted.y + 40, &b), 1);
    // The pixel was truncated to integers, so the pick may miss the original point by up to about
    // a pixel in each direction.
    EXPECT_NEAR(a.x, 100, 10);
    EXPECT_NEAR(a.y, 200, 10);
    tagPOINT from{unshifted.x, unshifted.y};
    tagPOINT to{unshifted.x, unshifted.y + 40};
    _D3DVECTOR step;
    ASSERT_EQ(projection.ScreenVector(&from, &to, &step), 1);
    EXPECT_LT(step.y, 0);  // down the screen is south
}

}  // namespace
