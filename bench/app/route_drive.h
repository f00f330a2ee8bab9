#pragma once
// The simulated drive, once the map is shown: the car stands at the start in Vaduz, an external
// command asks for navigation to Schaan, the route is planned and navigation kicks off; then the
// car drives the planned route at a steady speed, one fix every twelve frames (about half a
// second at the host's 25 frames a second) through the position service, and every frame of the
// drive is timed. Library time runs on a fake clock, 40 ms a frame, so the library sees the
// host's frame rate whatever the frames cost; the timings are real.
#include <string>

#include "bench/app/frame_times.h"
#include "tests/fixtures/host_port.h"
#include "tests/host/jvm/jvm_host.h"

namespace appbench {

struct SDriveFigures {
    SFrameSummary frames;
    size_t fixes = 0;
    std::string problem;  // empty when the drive ran
};

// The navigation views of the scenario's plots.
enum class EDriveView { k3D = 0, k2D = 1 };

SDriveFigures DriveRoute(jvmtest::JvmHost& host, fixtures::HostPort& position, EDriveView view);

}  // namespace appbench
