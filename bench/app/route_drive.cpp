/*
 * Plans a route, drives it and times the frames. DriveRoute sets the view and has CDrive send the
 * first fix and the navigate command; RouteTrack then turns the planned route into fixes, which
 * CDrive sends back through the position port. The track comes from the route, so StartNavigation
 * has to succeed first. Whether or not the drive ran, navigation is stopped and the route deleted,
 * followed by one more frame.
 */
#include "bench/app/route_drive.h"

#include <cmath>
#include <thread>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/processes/route_planning_process.h"
#include "bench/app/first_map_frame.h"
#include "foundation/geodesic.h"
#include "host/local_socket.h"
#include "host/process_core.h"
#include "tests/fixtures/process_harness.h"
#include "tests/fixtures/steady_track.h"

namespace appbench {
namespace {

constexpr unsigned kFrameMs = 40;
constexpr int kFramesPerFix = 12;
constexpr double kFixSpacingMetres = 15.0;
// Vaduz, Städtle, and the destination in Schaan, in map micro-degrees.
constexpr tagPOINT kStart{9521500, 47139500};
constexpr tagPOINT kDestination{9510000, 47166000};
constexpr int kRunAtOnce = 10;
constexpr int kKickOffFrames = 40;
constexpr auto kPlanningPatience = std::chrono::minutes(1);

bool Running(int process) {
    return g_ProcessCore.FindProcess(process, 1, 0) != nullptr;
}

// A planning process that is not found counts as not idle, so the caller keeps waiting.
bool PlanningIdle() {
    auto* planning =
        dynamic_cast<CRoutingPathProcess*>(g_ProcessCore.FindProcess(APP_PROCESS_ROUTING_PATH, 1, 0));
    return planning && planning->GetStep() == CRoutingPathProcess::STEP_IDLE;
}

// Keeps references to the host and the port, so both must outlive it.
class CDrive {
public:
    CDrive(jvmtest::JvmHost& host, fixtures::HostPort& position) : m_host(host), m_position(position) {}

    std::chrono::steady_clock::duration Frame() {
        // The clock moves before the frame is asked for, so each frame finds library time 40 ms
        // further on.
        m_clock.Advance(kFrameMs);
        return TimedFrame(m_host);
    }

    bool SendFix(tagPOINT at, int headingCounterClockwise, int speedKmh) {
        // A heading of 90 becomes 270; the remainder turns the 360 that heading 0 gives back into
        // 0.
        const int angle = (360 - headingCounterClockwise) % 360;  // the service sends clockwise angles
        return m_position.SendToReceiver(
            fixtures::LocationMessage('A', at.y, at.x, angle, 450, speedKmh, 5, IpcPeerCheckWord()));
    }

    // The car's first fix, the navigate command and frames until navigation has kicked off.
    std::string StartNavigation() {
        if (!SendFix(kStart, 0, 0)) {
            return "the position service's client is gone";
        }
        Frame();
        m_host.CallVoid("commandxWendax", "(ILjava/lang/String;II)V", kRunAtOnce, m_host.String("Schaan"),
                        kDestination.x, kDestination.y);
        CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
        const auto deadline = std::chrono::steady_clock::now() + kPlanningPatience;
        // A result alone is not enough: the planning process must also be back in its idle step.
        // The deadline runs on real time, while each pass adds 40 ms of library time and sleeps 1
        // ms.
        while (route.GetNavigatorResult(0) == nullptr || !PlanningIdle()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return "no route within a minute";
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Gives the kick-off at most 40 frames, or 1.6 s of library time. The process is looked up
        // again afterwards because the loop may have ended on the count.
        for (int i = 0; i < kKickOffFrames && !Running(APP_PROCESS_NAVI_KICK_OFF); ++i) {
            Frame();
        }
        return Running(APP_PROCESS_NAVI_KICK_OFF) ? "" : "navigation did not kick off";
    }

    // Every fix of the track followed by its frames, each frame timed.
    SFrameSummary Drive(const std::vector<SCPS_BASE_RIPINFO>& track) {
        CFrameTimes times;
        constexpr double kFixSeconds = kFramesPerFix * kFrameMs / 1000.0;
        for (size_t i = 0; i < track.size(); ++i) {
            const tagPOINT at{track[i].x, track[i].y};
            const tagPOINT before = i == 0 ? at : tagPOINT{track[i - 1].x, track[i - 1].y};
            // Speed is the distance from the previous fix over 12 × 40 ms = 0.48 s of library
            // time: 15 m gives 31.25 m/s, or 112.5 km/h before rounding. The first fix is its own
            // predecessor and so reports 0.
            const auto speed =
                static_cast<int>(std::lround(DistLoLa_WGS84_Haversine(before, at) / kFixSeconds * 3.6));
            SendFix(at, track[i].heading, speed);
            for (int frame = 0; frame < kFramesPerFix; ++frame) {
                times.Add(Frame());
            }
        }
        return times.Summary();
    }

private:
    jvmtest::JvmHost& m_host;
    fixtures::HostPort& m_position;
    fixtures::FakeProcessClock m_clock;
};

// The fixes of a car driving the planned route at a steady speed, from the route's simulation.
std::vector<SCPS_BASE_RIPINFO> RouteTrack() {
    g_obDataFunctionApp.MakeSimulation();
    // The track is taken while the simulation is still set up, and as a vector of its own it stays
    // usable after the stop.
    std::vector<SCPS_BASE_RIPINFO> track = fixtures::SteadyTrack(g_pCoreData->m_RouteSimulate, kFixSpacingMetres);
    g_obDataFunctionApp.StopSimulation();
    return track;
}

}  // namespace

SDriveFigures DriveRoute(jvmtest::JvmHost& host, fixtures::HostPort& position, EDriveView view) {
    SDriveFigures figures;
    // The view's number is passed on as it is, so the values of EDriveView must stay in step with
    // the plot numbers.
    g_obNaviFunctionApp.SwitchScenarioPlot(static_cast<uint8_t>(view));
    CDrive drive(host, position);
    figures.problem = drive.StartNavigation();
    if (figures.problem.empty()) {
        const std::vector<SCPS_BASE_RIPINFO> track = RouteTrack();
        figures.fixes = track.size();
        figures.frames = drive.Drive(track);
    }
    g_obNaviFunctionApp.StopNavi();
    g_obDataFunctionApp.Route_DeleteAllNodes();
    drive.Frame();
    return figures;
}

}  // namespace appbench
