// The step variant of the map motion: its motion formula and the frame steps toward the target.
#include "app/processes/map_motion_step_process.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mapengine/style/zoom_ctrl.h"

namespace {

TEST(MapStepFormula, VelocityAlongTheWayAndSpreadTurn) {
    struct Case {
        tagPOINT to;
        float speed;
        int fromHeading, toHeading;
        double vx, vy, rate;
    };
    const double v36 = 36 * 2.7777777;
    const Case cases[] = {
        {{300, 400}, 36.0f, 0, 90, v36 * 0.6, v36 * 0.8, 90 / 2.5},
        {{300, 400}, -2.0f, 350, 10, 150, 200, 20 / 2.5},  // covered in 2 s; the shorter way forward
        {{0, 0}, 36.0f, 10, 350, 0, 0, -20 / 2.5},         // no way to go: the turn only
        {{-100, 0}, 0.0f, 0, 180, 0, 0, 180 / 2.5},
    };
    for (const Case& c : cases) {
        const CMapStepProcess::SFormula f =
            CMapStepProcess::MakeFormula({0, 0}, c.to, c.speed, c.fromHeading, c.toHeading);
        EXPECT_NEAR(f.vx, c.vx, 1e-3) << c.speed;
        EXPECT_NEAR(f.vy, c.vy, 1e-3) << c.speed;
        EXPECT_NEAR(f.angularRate, c.rate, 1e-4) << c.speed;
    }
}

TEST(MapStepProcess, StepsReachTheTargetWithoutPassingIt) {
    SMapMarchRecord march;
    march.target = {MAP_MARCH_NEW_POSITION, 1000, 0, 20, -1.0f};  // 1000 units east in 1 s
    CZoomCtrl zoom;
    SMapMarchTarget data{&march, &zoom, nullptr, nullptr, 0, {0, 0}, 0};
    CProcessTargetOwner owner;
    owner.GetTarget()->SetData(&data, 0);
    owner.GetTarget()->AssignInstruction(nullptr, CMapStepProcess::kProcessID);
    CMapStepProcess step;
    step.SetSeed(owner.GetTarget()->ShareSeed());
    step.DoFunction();  // takes the new position
    EXPECT_EQ(march.State(), MAP_MARCH_GLIDING);
    const int expectedX[] = {250, 500, 750, 1000};
    for (int i = 0; i < 4; ++i) {
        step.Step(data, 0.25f);
        EXPECT_EQ(data.centre.x, expectedX[i]);
        EXPECT_EQ(zoom.m_ptHeart.x, expectedX[i]);
        EXPECT_EQ(data.northAngle, 2 * (i + 1));  // 8 degrees a second toward 20
    }
    EXPECT_EQ(march.State(), MAP_MARCH_IDLE);
    step.Step(data, 0.25f);
    EXPECT_EQ(data.centre.x, 1000);
}

}  // namespace
