#pragma once
// The application's start as the Java host starts it: jniInit on the data root, the frames
// switched on, then one frame every host tick (25 a second, as the desktop host asks for them).
// The start-up ends on the main menu: the first frame after the start-up screen is the menu's,
// once the start-up has ended, its screen is closed, the map is open and the host's frame buffer
// holds more than one colour. At the next tick a person's tap on the menu's "返回地图" button (at
// its place on the screen, through the host's touch entry) asks for the map, and the first map
// frame is the first one after it that the map job draws with roads or areas of the map in view,
// again in more than one colour.
#include <string>

#include "bench/app/frame_times.h"
#include "tests/host/jvm/jvm_host.h"

namespace appbench {

struct SStartUpFigures {
    double initMs = 0;      // jniInit alone
    double menuMs = 0;      // from jniInit to the end of the main menu's first frame
    double firstMapMs = 0;  // from jniInit to the end of the frame that first showed the map
    int frames = 0;         // host ticks until then
    SFrameSummary libraryFrames;  // the library's own time in those frames
    std::string problem;          // empty when the map was shown
};

// Starts the application on dataRoot (with a trailing '/') and runs frames until the map shows.
SStartUpFigures StartToFirstMapFrame(jvmtest::JvmHost& host, const std::string& dataRoot);

// Whether the host's frame buffer shows one colour only.
bool FrameIsOneColour(jvmtest::JvmHost& host);

// One frame the host asks for, timed; the library's calls into the host are taken as the host
// takes them.
std::chrono::steady_clock::duration TimedFrame(jvmtest::JvmHost& host);

}  // namespace appbench
