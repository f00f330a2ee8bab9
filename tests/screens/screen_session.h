#pragma once
// The application itself, driven through the real Java host for the tests of its screens: once
// per test program a short data root in the system's temporary folder gets the map built from
// the Liechtenstein extract (with its key file, the data root's style profiles and the map's
// parameter file, which lists the UI sets and the voices), the packages of data/ui and the
// language strings of data/strings in every UI set of both screen sizes, as the build drew them,
// the map's pinyin tables and the travel book of the extract's sights; the
// application starts on it at 800 x 480 and runs its start-up to the end while every frame it
// shows is recorded. Tests then choose the screen size and the UI set, open jobs, tap objects and
// compare frames with golden pictures.
// Time runs on a fake clock, one 40 ms frame per host tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "raster/dib.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/process_harness.h"
#include "tests/host/jvm/jvm_host.h"
#include "tests/fixtures/required.h"
#include "tests/screens/screen_ui_set.h"

namespace screentest {

constexpr unsigned kFrameMs = 40;

// One frame of the start-up: whether the start-up screen (scene 3017) was open and drawn, and
// whether the frame showed one colour only.
struct SStartupFrame {
    bool startupShown;
    bool blank;
};

class CScreenSession {
public:
    // The process's session, started on first use; null when it cannot start (no map built from
    // the extract, no fonts), and Problem says why.
    static CScreenSession* Get();
    static const std::string& Problem();

    jvmtest::JvmHost& Host() { return m_host; }
    std::string DataRoot() const { return m_root; }

    // One host tick: the clock moves a frame (or ms), then the host asks for the next frame.
    void Frame(unsigned ms = kFrameMs);
    // Runs after every frame from now on (an empty function: no longer): what a test follows
    // frame by frame, such as the jobs that open.
    void WatchFrames(std::function<void()> watcher) { m_watcher = std::move(watcher); }
    template <typename Done>
    bool FramesUntil(Done done, int limit = 100) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    // A layout switch to a host screen of that size, unless the screen has it already.
    void UseScreen(int width, int height);
    // The UI set of that name (kUISets), selected through the configuration's UI set list; the
    // packages and the language strings of the set are opened afresh.
    void UseUISet(const std::string& name);
    // Asks for the job and runs frames until it is set up, then one more that draws its screens;
    // false when it is not set up within 20 frames. A job that is set up already is left for the
    // help job (which opens nothing) first, so that its screens open afresh.
    bool OpenJob(uint32_t job, void* param = nullptr);
    // The library shut down and started again through the host over the same data root (what a
    // user's restart of the application does), until its start-up has ended; false when it did
    // not start or its start-up did not end. whileStopped runs between (files changed as if by
    // hand while the application is not running).
    bool Restart(const std::function<void()>& whileStopped = {});

    // Every frame of the start-up, from the first one the application showed.
    const std::vector<SStartupFrame>& StartupFrames() const { return m_startupFrames; }
    // Whether the start-up screen was gone once the start-up ended.
    bool StartupClosed() const { return m_startupClosed; }
    // The names of the UI sets the configuration listed when the start-up last ended, as the
    // application read them (a test's choice of a set comes later).
    const std::vector<std::string>& OfferedUISets() const { return m_offeredUISets; }
    // Compares the first frame the application showed with tests/golden/screens/<name>.png.
    std::string CompareFirstFrame(const std::string& name) const;
    // Empty when the screen now shown matches tests/golden/screens/<name>.png (or the golden was
    // rewritten under NAVCORE_UPDATE_GOLDEN=1), else what differs.
    static std::string CompareScreen(const std::string& name);

private:
    CScreenSession();
    void InstallData();
    void RunStartUp();
    void KeepFirstFrame();

    fixtures::FakeProcessClock m_clock;
    jvmtest::JvmHost& m_host;
    std::string m_root;
    std::vector<SStartupFrame> m_startupFrames;
    bool m_startupClosed = false;
    std::vector<std::string> m_offeredUISets;
    M_DIB m_firstFrame;
    std::function<void()> m_watcher;
};

// The session for a test's SetUp: the test is skipped when the session cannot start, except
// under CI=true, where it fails.
#define SCREEN_SESSION_OR_SKIP(session)                                                  \
    do {                                                                                 \
        (session) = screentest::CScreenSession::Get();                                   \
        REQUIRE_PRESENT((session) ? std::string() : screentest::CScreenSession::Problem()); \
    } while (0)

}  // namespace screentest
