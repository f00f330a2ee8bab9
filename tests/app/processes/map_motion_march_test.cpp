// The map march: glide timing, heading steps, north-up and the held view, frame by frame on a
// fake clock of 125 ms frames.
#include <gtest/gtest.h>

#include <cmath>

#include "app/functions/function_apps.h"
#include "app/processes/map_motion_march_process.h"
#include "app/functions/process_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "foundation/math_tables.h"
#include "mapengine/style/zoom_ctrl.h"
#include "tests/fixtures/process_harness.h"

namespace {

constexpr double kEarthRadius = 6367000.0;
constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kX = 116400000;
constexpr int32_t kY = 39900000;

// Haversine metres between two micro-degree points, in double precision.
double Metres(tagPOINT a, tagPOINT b) {
    const double rad = kPi / 180.0 / 1e6;
    const double dLat = (b.y - a.y) * rad;
    const double dLon = (b.x - a.x) * rad;
    const double h = std::pow(std::sin(dLat / 2), 2) +
                     std::cos(a.y * rad) * std::cos(b.y * rad) * std::pow(std::sin(dLon / 2), 2);
    return 2 * kEarthRadius * std::asin(std::sqrt(h));
}

class MapMarchTest : public ::testing::Test {
protected:
    void SetUp() override {
        MMathInit();
        m_target.GetTarget()->SetData(&m_data, 0);
        ASSERT_NE(g_obProcessFunctionApp.InsertStdTargetProcess(m_target.GetTarget(), APP_PROCESS_MAP_MARCH,
                                                                PROCESS_PRIORITY_DEFAULT),
                  nullptr);
        m_option.SetByte(SWendaxCfg_Option::kMap2North, 0);
        m_march.target.heading = kNaviUnknown;
    }

    // A new position for the march, as route following gives it.
    void NewPosition(tagPOINT p, float speed, uint32_t heading = kNaviUnknown) {
        m_march.target.x = p.x;
        m_march.target.y = p.y;
        m_march.target.speed = speed;
        m_march.target.heading = heading;
        m_march.SetState(MAP_MARCH_NEW_POSITION);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            m_session.Frame(125);
        }
    }
    tagPOINT Heart() const { return {m_zoom.m_ptHeart.x, m_zoom.m_ptHeart.y}; }

    fixtures::ProcessCoreSession m_session;
    SMapMarchRecord m_march;
    CZoomCtrl m_zoom;
    SWendaxCfg_Option m_option;
    uint32_t m_zoomHeld = 0;
    SMapMarchTarget m_data{&m_march, &m_zoom, &m_option, &m_zoomHeld, 0, {}, 0};
    CProcessTargetOwner m_target;
};

TEST_F(MapMarchTest, FirstFrameJumpsToTheRecordAndReleasesIt) {
    m_march.target.x = kX;
    m_march.target.y = kY;
    Frames(1);
    EXPECT_EQ(Heart().x, kX);
    EXPECT_EQ(Heart().y, kY);
    EXPECT_EQ(m_data.centre.x, kX);
    EXPECT_EQ(m_march.State(), MAP_MARCH_IDLE);
}

TEST_F(MapMarchTest, At36KmhTenMetresGlideForOneSecond) {
    const tagPOINT from{kX, kY};
    const tagPOINT to{kX, kY + 90};  // 10.0012 m north
    m_march.target.x = from.x;
    m_march.target.y = from.y;
    Frames(1);
    NewPosition(to, 36.0f);
    Frames(1);  // the glide starts: elapsed 0
    const double duration = Metres(from, to) * 3.6 / 36.0;
    EXPECT_NEAR(m_march.glideDuration, duration, 1e-3);
    EXPECT_NEAR(m_march.glideDuration, 1.0, 2e-3);
    EXPECT_EQ(m_march.State(), MAP_MARCH_GLIDING);
    Frames(4);  // 0.5 s
    EXPECT_NEAR(Heart().y, from.y + 90 * 0.5 / duration, 1.0);
    EXPECT_EQ(Heart().x, kX);
    Frames(4);  // 1.0 s: just before the end of a 1.0001 s glide
    EXPECT_NEAR(Heart().y, from.y + 90 * 1.0 / duration, 1.0);
    EXPECT_EQ(m_march.State(), MAP_MARCH_GLIDING);
    Frames(1);
    EXPECT_EQ(Heart().y, to.y);
    EXPECT_EQ(m_march.State(), MAP_MARCH_IDLE);
}

TEST_F(MapMarchTest, SlowCarGlideIsLimitedOutsideSimulation) {
    struct Case {
        uint32_t simulating;
        double expected;  // seconds
    };
    const tagPOINT from{kX, kY};
    const tagPOINT to{kX, kY + 900};  // about 100 m
    const double full = Metres(from, to) * 3.6 / 3.6;
    for (const Case& c : {Case{0, 2.0}, Case{1, full}}) {
        m_data.simulating = c.simulating;
        NewPosition(from, 0);
        Frames(1);
        NewPosition(to, 3.6f);
        Frames(1);
        EXPECT_NEAR(m_march.glideDuration, c.expected, 1e-2 * c.expected) << c.simulating;
        EXPECT_EQ(m_march.State(), MAP_MARCH_GLIDING);
    }
    // A limited glide ends on its end point after 2 s, without running past it.
    m_data.simulating = 0;
    NewPosition(from, 0);
    Frames(1);
    NewPosition(to, 3.6f);
    Frames(1 + 15);  // 1.875 s
    EXPECT_NEAR(Heart().y, from.y + 900 * 1.875 / 2.0, 1.0);
    Frames(1);
    EXPECT_EQ(Heart().y, to.y);
    EXPECT_EQ(m_march.State(), MAP_MARCH_IDLE);
}

TEST_F(MapMarchTest, GlideClearsTheSimulationRestartedWord) {
    NewPosition({kX, kY}, 0);
    Frames(1);
    m_march.simulationRestarted = 1;
    NewPosition({kX, kY + 90}, 36.0f);
    Frames(1);
    EXPECT_EQ(m_march.simulationRestarted, 0u);
}

TEST(MapMarchAngle, StepsAtMostTenDegreesTheShorterWay) {
    struct Case {
        int target, current, expected;
    };
    const Case cases[] = {
        {5, 355, 5},    // -350: lands at once
        {355, 5, 355},  // +350: lands at once
        {90, 0, 10},    // +90: one step of 10
        {0, 90, 80},    // -90: one step back
        {200, 0, 350},  // +200: the shorter way is back
        {0, 200, 210},  // -200: the shorter way is forward
        {7, 0, 7},      // within 10: at once
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMapMarchProcess::GetPerfectAngle(c.target, c.current), c.expected)
            << c.target << " from " << c.current;
    }
}

TEST_F(MapMarchTest, HeadingTurnsTheMapTenDegreesPerFrame) {
    NewPosition({kX, kY}, 0, 90);
    m_march.SetState(MAP_MARCH_IDLE);
    for (int expected : {10, 20, 30}) {
        Frames(1);
        EXPECT_EQ(m_zoom.m_nNorthAngle, expected);
        EXPECT_EQ(m_data.northAngle, expected);
    }
    m_data.northAngle = 355;
    m_march.target.heading = 365;  // taken modulo 360: 5
    Frames(1);
    EXPECT_EQ(m_zoom.m_nNorthAngle, 5);
}

TEST_F(MapMarchTest, NorthUpKeepsTheMapAtZero) {
    m_option.SetByte(SWendaxCfg_Option::kMap2North, 1);
    NewPosition({kX, kY}, 0, 90);
    m_march.SetState(MAP_MARCH_IDLE);
    Frames(3);
    EXPECT_EQ(m_zoom.m_nNorthAngle, 0);
    EXPECT_EQ(m_data.northAngle, 30);  // the car's angle is still followed
}

// A view the user holds (browsing) or pans (during navigation) stays where it is while the car
// moves on; once panning ends the next frame brings the map back to the car.
TEST_F(MapMarchTest, HeldOrPannedViewDoesNotFollowTheCarUntilReleased) {
    uint8_t panning = 0;
    m_data.panning = &panning;
    for (const bool panned : {false, true}) {
        SCOPED_TRACE(panned ? "panned" : "held");
        m_zoomHeld = panned ? 0 : 1;
        panning = panned ? 1 : 0;
        m_zoom.m_ptHeart = {1, 2, 0};
        m_zoom.SetNorthAngle(45);
        NewPosition({kX, kY}, 36.0f, 90);
        Frames(3);
        EXPECT_EQ(Heart().x, 1);
        EXPECT_EQ(Heart().y, 2);
        EXPECT_EQ(m_zoom.m_nNorthAngle, 45);
        EXPECT_EQ(m_data.centre.x, kX);  // the march itself goes on
    }
    panning = 0;
    Frames(1);
    EXPECT_EQ(Heart().x, kX);
    EXPECT_EQ(Heart().y, kY);
    EXPECT_NE(m_zoom.m_nNorthAngle, 45);
}

}  // namespace
