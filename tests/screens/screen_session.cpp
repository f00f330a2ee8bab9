/*
 * Brings the application up once per process on a data root it fills, then drives it one host tick
 * at a time. Get checks for the map and the fonts; the constructor then loads the map keys, starts
 * the host, copies the data and runs the start-up to its end, in that order. Failures travel
 * through the shared g_problem, which Get reads once the constructor is done. Layout switches, job
 * changes and restarts all advance through Frame, which moves the fake clock before it asks the
 * host for the next picture.
 */
#include "tests/screens/screen_session.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "app/core/foreground_job_info.h"
#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"
#include "app/functions/system_function_app.h"
#include "host/host_bridge.h"
#include "host/process_core.h"
#include "mapengine/database/map_key_file.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_ui_set.h"
#include "ui/scenes/screen_scene.h"
#include "ui/views/ui_view.h"

namespace screentest {
namespace {

namespace fs = std::filesystem;

constexpr int kStartupScene = 3017;
constexpr uint32_t kHelpJob = 0x07020000;
constexpr unsigned short kStartupGroup = 29100;
constexpr auto kStartUpPatience = std::chrono::minutes(2);

// Empty means no failure. The constructor and RunStartUp can report only through this text, so it
// has to be empty before either runs.
std::string g_problem;

bool Running(int process) {
    return g_ProcessCore.FindProcess(process, 1, 0) != nullptr;
}

// Copies every file under from into the same place under to.
void CopyTree(const fs::path& from, const fs::path& to) {
    // create_directories also makes missing parents, which copy would not. Files already under to
    // are overwritten, and those with no counterpart under from stay.
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Compares each byte with the same channel of the first pixel: byte 7 with byte 1, for example. An
// empty picture never enters the loop and counts as one colour, so a start-up frame without a back
// buffer is recorded as blank.
bool OneColour(const fixtures::RgbPicture& picture) {
    for (size_t i = 3; i < picture.rgb.size(); ++i) {
        if (picture.rgb[i] != picture.rgb[i % 3]) {
            return false;
        }
    }
    return true;
}

const M_DIB* ShownDib() {
    return m_pScreenScene ? m_pScreenScene->GetBackBuffer() : nullptr;
}

fixtures::RgbPicture ShownFrame() {
    const M_DIB* frame = ShownDib();
    return frame ? fixtures::PictureOfDib(*frame) : fixtures::RgbPicture{};
}

// The scene alone is not enough: without its picture group loaded the screen does not count as
// shown.
bool StartupScreenShown() {
    auto* startup = dynamic_cast<CUIView*>(CSceneBase::Find(kStartupScene));
    return startup && startup->FindGroup(kStartupGroup) != nullptr;
}

}  // namespace

CScreenSession* CScreenSession::Get() {
    // The initialiser runs once, so a failure is kept as well: later calls return the same null
    // without trying again.
    static CScreenSession* session = [] {
        if (!fs::exists(fs::path(SCREENS_MAP_DIR) / "J8_Q2_SSC.hdr")) {
            g_problem = "no map built from the Liechtenstein extract at " SCREENS_MAP_DIR;
            return static_cast<CScreenSession*>(nullptr);
        }
        g_problem = MissingFonts({kMFTDebianDroidFont, kMFTDebianMicroHeiFont});
        if (!g_problem.empty()) {
            return static_cast<CScreenSession*>(nullptr);
        }
        auto* started = new CScreenSession;
        if (!g_problem.empty()) {
            return static_cast<CScreenSession*>(nullptr);  // the host's machine is kept for the process
        }
        return started;
    }();
    return session;
}

const std::string& CScreenSession::Problem() {
    return g_problem;
}

CScreenSession::CScreenSession() : m_host(jvmtest::JvmHost::Get()) {
    // Comes before the first early return, so that m_firstFrame is initialised even when the start
    // fails.
    MDibInit(&m_firstFrame);
    // The keys the map builder made for the map, from the key file it wrote beside the folder.
    if (LoadMapKeyFile(SCREENS_MAP_DIR ".keys") != 1) {
        g_problem = "no key file " SCREENS_MAP_DIR ".keys";
        return;
    }
    m_host.SetScreen(800, 480);
    m_host.SetInt("width", 800);
    m_host.SetInt("height", 480);
    if (m_host.StartUp().first != 1 || !g_pCoreData) {
        g_problem = "the application did not start";
        return;
    }
    // The root folder is known only after StartUp, and the data must lie there before RunStartUp
    // runs the frames in which the map is opened.
    m_root = fixtures::Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ROOT));
    InstallData();
    RunStartUp();
}

void CScreenSession::InstallData() {
    const fs::path maps = fs::path(m_root) / "Maps/CN";
    fs::create_directories(maps);
    // The map folder must hold plain files only, as copy_file does not take a directory.
    for (const fs::directory_entry& file : fs::directory_iterator(SCREENS_MAP_DIR)) {
        fs::copy_file(file.path(), maps / file.path().filename(), fs::copy_options::overwrite_existing);
    }
    CopyTree(SCREENS_PROFILES_DIR, maps);
    CopyTree(SCREENS_UI_DIR, m_root);
    CopyTree(SCREENS_QPIN_DIR, fs::path(m_root) / "QPin");
    CopyTree(SCREENS_TRAVEL_BOOK_DIR, fs::path(m_root) / "TravelBook");
}

void CScreenSession::RunStartUp() {
    // Measured in real time, because the start-up thread does not follow the fake clock that Frame
    // moves.
    const auto deadline = std::chrono::steady_clock::now() + kStartUpPatience;
    while (true) {
        Frame();
        if (m_startupFrames.empty()) {
            KeepFirstFrame();
        }
        // Checked between the tick and the recording: the frame that ends the start-up no longer
        // shows its screen, and recording it would break the rule that every recorded frame does.
        if (!Running(APP_PROCESS_STARTUP)) {
            break;  // this frame closed the start-up screen
        }
        m_startupFrames.push_back({StartupScreenShown(), OneColour(ShownFrame())});
        if (std::chrono::steady_clock::now() > deadline) {
            g_problem = "the start-up did not end";
            return;
        }
        // The start-up thread opens the map beside the frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_startupClosed = CSceneBase::Find(kStartupScene) == nullptr;
    m_offeredUISets.clear();
    const CSystemConfigAgenda& config = g_pCoreData->m_SystemConfig;
    for (int i = 0; i < config.GetUISetCount(); ++i) {
        // One byte more than the longest name, for the terminator that emplace_back relies on.
        char name[SWendaxCfg_Runtime::kUISetNameBytes + 1];
        config.GetUISetName(i, name, sizeof(name));
        m_offeredUISets.emplace_back(name);
    }
    Frame();  // the job that follows the start-up is set up
    if (!Running(APP_PROCESS_MAP_FETCH)) {
        g_problem = "the map did not open";
    }
}

void CScreenSession::KeepFirstFrame() {
    const M_DIB* frame = ShownDib();
    if (!frame || !MDibCreate(&m_firstFrame, MDibWidth(frame), MDibHeight(frame), MDibBitCount(frame), 0)) {
        return;
    }
    // The pixels are copied because later frames are drawn into the same back buffer. The size is
    // taken from the row stride, so any row padding is included.
    std::memcpy(m_firstFrame.lpBits, frame->lpBits,
                static_cast<size_t>(MDibRowStride(MDibWidth(frame), MDibBitCount(frame)) * MDibHeight(frame)));
}

// The watcher runs last and so sees the state the tick left behind. It must not call Frame itself,
// which would call the watcher again without end.
void CScreenSession::Frame(unsigned ms) {
    m_clock.Advance(ms);
    m_host.CallInt("updateMap", "()I");
    if (m_watcher) {
        m_watcher();
    }
}

void CScreenSession::UseScreen(int width, int height) {
    if (Ext_GetWidth() == width && Ext_GetHeight() == height) {
        return;
    }
    m_host.SetScreen(width, height);
    m_host.SetInt("width", width);
    m_host.SetInt("height", height);
    m_host.CallVoid("jniUpdateLayout", "()V");
    Frame();
}

void CScreenSession::UseUISet(const std::string& name) {
    const std::string problem = SelectUISet(name);
    // ASSERT_EQ leaves only this function: the test is marked as failed and the layout is not
    // updated, but the caller carries on.
    ASSERT_EQ(problem, "");
    m_host.CallVoid("jniUpdateLayout", "()V");
    Frame();
}

// InstallData is not run again, so whatever whileStopped changes in the data root is what the new
// start finds.
bool CScreenSession::Restart(const std::function<void()>& whileStopped) {
    m_host.ShutDown();
    if (whileStopped) {
        whileStopped();
    }
    if (m_host.StartUp().first != 1 || !g_pCoreData) {
        return false;
    }
    m_startupFrames.clear();
    g_problem.clear();
    RunStartUp();
    return g_problem.empty();
}

bool CScreenSession::OpenJob(uint32_t job, void* param) {
    CForegroundJobInfo& jobs = g_pCoreData->m_ForegroundJobInfo;
    // The detour calls OpenJob once more at most, since the help job itself is excluded here.
    if (jobs.m_nActiveJob == job && job != kHelpJob) {
        // The job is set up already: the help job, which opens nothing, comes between, so that the
        // job's screens are opened afresh.
        OpenJob(kHelpJob);
    }
    g_obSystemFunctionApp.ChangeJob(job, -1, param);
    // The condition is tested before each frame, so a job that is active at once costs none; 20
    // frames are 800 ms on the fake clock.
    const bool setUp = FramesUntil([&] { return jobs.m_nActiveJob == job; }, 20);
    Frame();  // the job's screens drawn once
    return setUp;
}

std::string CScreenSession::CompareScreen(const std::string& name) {
    const M_DIB* frame = ShownDib();
    return frame ? fixtures::CompareWithGolden(*frame, "screens", name) : "no root screen";
}

std::string CScreenSession::CompareFirstFrame(const std::string& name) const {
    return MDibIsExist(&m_firstFrame) ? fixtures::CompareWithGolden(m_firstFrame, "screens", name) : "no first frame";
}

}  // namespace screentest
