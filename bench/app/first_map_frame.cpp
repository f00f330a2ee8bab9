/*
 * Times the application's start by playing the host: it calls the library through the Java host,
 * asks for a frame a tick and after each one tests the library's state to see which screen is up.
 * StartToFirstMapFrame runs the same tick loop twice, first until MenuShown holds and then until
 * MapShown does, with the button tap between them. A failed step leaves its reason in problem and
 * returns early with the figures gathered so far.
 */
#include "bench/app/first_map_frame.h"

#include <thread>

#include "app/core/wendax_core_data.h"
#include "app/functions/process_function_app.h"
#include "app/processes/map_fetch_process.h"
#include "host/host_bridge.h"
#include "host/process_core.h"
#include "mapengine/view/map_view_elements.h"
#include "tests/screens/screen_taps.h"
#include "ui/scenes/scene_base.h"

namespace appbench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStartupScene = 3017;
constexpr int kMainMenuScene = 3020;
constexpr unsigned short kBackToMapButton = 29013;
constexpr uint32_t kJobFamilyMask = 0xFF000000;
constexpr uint32_t kMapJobFamily = 0x01000000;
constexpr auto kHostTick = std::chrono::microseconds(40000);
constexpr auto kStartUpPatience = std::chrono::minutes(2);

bool Running(int process) {
    return g_ProcessCore.FindProcess(process, 1, 0) != nullptr;
}

bool MenuShown(jvmtest::JvmHost& host) {
    // The pixel scan stands last, so it runs only on frames where the state tests already hold.
    return !Running(APP_PROCESS_STARTUP) && CSceneBase::Find(kStartupScene) == nullptr &&
           Running(APP_PROCESS_MAP_FETCH) && screentest::OpenScreen(kMainMenuScene) != nullptr &&
           !FrameIsOneColour(host);
}

// The map job's frame, with roads or areas of the map in view (the buttons over an empty place
// would give more than one colour too).
bool MapShown(jvmtest::JvmHost& host) {
    // Only the top byte of the job number counts: 0x01000005 masked with 0xFF000000 gives
    // 0x01000000, which matches.
    return (g_pCoreData->m_ForegroundJobInfo.m_nActiveJob & kJobFamilyMask) == kMapJobFamily &&
           screentest::OpenScreen(kMainMenuScene) == nullptr && g_nFetchMapCount > 0 &&
           line_num + polygon_num > 0 && !FrameIsOneColour(host);
}

double Ms(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

bool FrameIsOneColour(jvmtest::JvmHost& host) {
    const auto* pixels = static_cast<const unsigned short*>(host.FrameAddress());
    if (!pixels) {
        // Without a frame buffer the answer is one colour, so both screen tests fail and the wait
        // goes on.
        return true;
    }
    const size_t count = static_cast<size_t>(Ext_GetWidth()) * static_cast<size_t>(Ext_GetHeight());
    for (size_t i = 1; i < count; ++i) {
        if (pixels[i] != pixels[0]) {
            return false;
        }
    }
    return true;
}

Clock::duration TimedFrame(jvmtest::JvmHost& host) {
    const Clock::time_point start = Clock::now();
    host.CallInt("updateMap", "()I");
    const Clock::duration took = Clock::now() - start;
    // The host calls are taken after the clock has been read, so their cost stays out of the
    // figure.
    host.TakeHostCalls();
    return took;
}

SStartUpFigures StartToFirstMapFrame(jvmtest::JvmHost& host, const std::string& dataRoot) {
    SStartUpFigures figures;
    // Both waits measure their two minutes from here: a menu that shows after 50 s leaves 70 s for
    // the map.
    const Clock::time_point start = Clock::now();
    const jint started = host.CallInt("jniInit", "(Ljava/lang/String;Ljava/lang/String;)I",
                                      host.String(dataRoot), host.String(""));
    figures.initMs = Ms(Clock::now() - start);
    if (started != 1) {
        figures.problem = "jniInit answered " + std::to_string(started);
        return figures;
    }
    host.CallVoid("enableUI_Present", "(I)V", 1);
    CFrameTimes library;
    Clock::time_point tick = Clock::now();
    // Host ticks until shown holds after a frame; false after the patience.
    auto ticksUntil = [&](bool (*shown)(jvmtest::JvmHost&)) {
        while (true) {
            library.Add(TimedFrame(host));
            ++figures.frames;
            if (shown(host)) {
                return true;
            }
            if (Clock::now() - start > kStartUpPatience) {
                return false;
            }
            // Ticks lie on a fixed grid rather than 40 ms after each frame's end. After a 60 ms
            // frame the next tick has already passed, so the sleep returns at once and the loop
            // catches up.
            tick += kHostTick;
            std::this_thread::sleep_until(tick);
        }
    };
    if (!ticksUntil(&MenuShown)) {
        figures.problem = "no main menu within two minutes";
        return figures;
    }
    figures.menuMs = Ms(Clock::now() - start);
    tick += kHostTick;
    std::this_thread::sleep_until(tick);
    if (!screentest::TapObject(host, kMainMenuScene, kBackToMapButton)) {
        figures.problem = "the main menu has no back-to-map button";
        return figures;
    }
    if (!ticksUntil(&MapShown)) {
        figures.problem = "no map frame within two minutes";
        return figures;
    }
    figures.firstMapMs = Ms(Clock::now() - start);
    figures.libraryFrames = library.Summary();
    return figures;
}

}  // namespace appbench
