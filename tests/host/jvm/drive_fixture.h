#pragma once
// A drive through the real Java host on the map the project's map builder made from the
// Liechtenstein extract: the application starts up and opens the map, an external command asks
// for navigation to a destination, the route is planned on its own thread while the planning
// screen is handed the progress, navigation kicks off, and the test then sends fixes along the
// route through the position service as a car's would. Time runs on a fake clock, one 125 ms
// frame per host tick. Each test suite that derives from the fixture runs in a process of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "foundation/geometry_types.h"
#include "guidance/route_simulate.h"
#include "tests/fixtures/host_port.h"
#include "tests/fixtures/process_harness.h"
#include "tests/host/jvm/jvm_host.h"
#include "tests/host/jvm/position_feed.h"

namespace drive {

constexpr unsigned kFrameMs = 125;
// Vaduz, Städtle, and the destination in Schaan, in map micro-degrees.
constexpr tagPOINT kStart{9521500, 47139500};
constexpr tagPOINT kDestination{9510000, 47166000};
// The fixes the drive sends are this far apart along the route, one every half second (four
// frames): a steady 108 km/h.
constexpr double kFixSpacingMetres = 15.0;
constexpr int kFramesPerFix = 4;
constexpr int kSpeedKmh = 108;

class DriveJvmFixture : public ::testing::Test {
protected:
    // The screen the host gives the application when it starts it: the desktop host's landscape
    // screen unless a derived fixture's constructor asks for another (the application starts once
    // a process, so one program drives one screen).
    DriveJvmFixture() = default;
    DriveJvmFixture(int screenWidth, int screenHeight) : m_screenWidth(screenWidth), m_screenHeight(screenHeight) {}

    static void SetUpTestSuite();
    void SetUp() override;
    // Navigation ends and the route is cleared, so that the application is idle again.
    void TearDown() override;

    // One host tick: the clock moves a frame, then the host asks for the next frame.
    void Frame();
    // Frames until done holds; false when it still does not after limit frames.
    template <typename Done>
    bool FramesUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    // Frames until done holds while another thread works beside them: each frame leaves the
    // thread a millisecond, and the wait is bounded in real time, not in frames, so that a busy
    // machine only makes it longer. False when it still does not hold after the time-out.
    template <typename Done>
    bool FramesUntilThreadDone(Done done, std::chrono::seconds timeout = std::chrono::minutes(1)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A valid fix from the position service at p, heading counter-clockwise from north.
    void SendFix(tagPOINT p, int heading, int speedKmh);
    // One fix of the drive followed by its frames. Its speed is the one the desktop host sends:
    // the distance from the drive's fix before over the half second; the first fix of a drive is
    // that of a car standing at the start.
    void DriveFix(const SCPS_BASE_RIPINFO& fix);

    // Start-up until the map is open, the car's first fix at the start, the navigate command to
    // the named destination, the planning until its result is taken, and the kick-off of
    // navigation.
    void StartNavigation(tagPOINT start = kStart, tagPOINT destination = kDestination,
                         const char* destinationName = "Schaan");
    // The percentages the planning screen was handed by the last StartNavigation.
    static const std::vector<int>& ProgressShown();
    // The fixes a car driving the planned route at a steady speed would send, one every
    // kFixSpacingMetres along it: those of the desktop host's drive.
    std::vector<SCPS_BASE_RIPINFO> RouteTrack();

    static bool Running(int id);

    jvmtest::JvmHost& host = jvmtest::JvmHost::Get();
    fixtures::FakeProcessClock m_clock;
    CPositionFeed m_feed;
    fixtures::HostPort& m_gps = m_feed.Port();

private:
    // The map folder and a style profile for the screen, where the configuration looks for them.
    void InstallMap();

    int m_screenWidth = 800;
    int m_screenHeight = 480;
};

}  // namespace drive
