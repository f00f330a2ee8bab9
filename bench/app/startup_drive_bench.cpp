// Start-up to the first map frame and the frame rate of the drive, through the real Java host.
//
// usage: bench_app_startup_drive DATA_ROOT [RUNS]
// DATA_ROOT is a data root written by scripts/make-data-root (its key file Maps/map.keys is used
// unless NAVCORE_MAP_KEY_FILE names another). Each run is a process of its own (the library
// starts once a process), on a fresh data root of its own that links the given one's folders
// (no Save/ folder: a first start, with no last position); the program prints each run's figures
// and then their medians, least and greatest. RUNS is 5 unless given. With NAVCORE_BENCH_FRAMES=DIR
// each run writes the first map frame and the last frame of each drive there as PNG files.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "bench/app/first_map_frame.h"
#include "bench/app/route_drive.h"
#include "app/functions/scene_function_app.h"
#include "ui/scenes/scene_base.h"
#include "tests/fixtures/host_port.h"
#include "tests/fixtures/png_writer.h"
#include "tests/host/jvm/jvm_host.h"

namespace {

namespace fs = std::filesystem;
using appbench::SFrameSummary;

constexpr char kOneRun[] = "--one-run";
constexpr char kFiguresTag[] = "figures";
constexpr int kDefaultRuns = 5;

// The columns of a run's figures line, in order.
const std::vector<std::string> kColumns = {
    "virtual machine and library load (ms)", "jniInit (ms)", "jniInit to the main menu's first frame (ms)",
    "jniInit to the first map frame (ms)",
    "host ticks to first map frame", "the library's time in those frames (ms)", "3-D drive: mean frame (ms)", "3-D drive: 95th percentile (ms)",
    "3-D drive: longest frame (ms)", "3-D drive: frames a second at the mean", "2-D drive: mean frame (ms)",
    "2-D drive: 95th percentile (ms)", "2-D drive: longest frame (ms)", "2-D drive: frames a second at the mean"};

// A data root of the run's own: every entry of the given one but Save/, linked.
fs::path RunDataRoot(const fs::path& source) {
    const fs::path root = fs::temp_directory_path() / ("navcore-bench-root-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.path().filename() != "Save") {
            fs::create_symlink(fs::absolute(entry.path()), root / entry.path().filename());
        }
    }
    return root;
}

// The frame now shown, as DIR/<name>.png when NAVCORE_BENCH_FRAMES names DIR.
void KeepFrame(const std::string& name) {
    const char* folder = std::getenv("NAVCORE_BENCH_FRAMES");
    CSceneBase* screen = CSceneBase::Find(SCENE_ROOT);
    if (folder && screen && screen->GetBackBuffer()) {
        fs::create_directories(folder);
        fixtures::WriteDibPng(*screen->GetBackBuffer(), (fs::path(folder) / (name + ".png")).string());
    }
}

void AppendDrive(std::vector<double>& figures, const SFrameSummary& drive) {
    figures.insert(figures.end(), {drive.meanMs, drive.p95Ms, drive.longestMs, drive.framesPerSecond});
}

// Starts the application on root, drives, and gives the figures in the order of kColumns; none,
// with a line on standard error, when a step failed.
std::vector<double> MeasureRun(const fs::path& root) {
    const auto loadStart = std::chrono::steady_clock::now();
    jvmtest::JvmHost& host = jvmtest::JvmHost::Get();
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();
    host.SetScreen(800, 480);
    host.SetInt("width", 800);
    host.SetInt("height", 480);
    fixtures::HostPort position("gps");
    if (host.CallInt("jniIPCGInit", "(Ljava/lang/String;Ljava/lang/String;)I", host.String(position.dir()),
                     host.String(position.name())) != 1 ||
        !position.AcceptClients()) {
        std::fprintf(stderr, "the position service stand-in was not reached\n");
        return {};
    }
    const appbench::SStartUpFigures startUp = appbench::StartToFirstMapFrame(host, root.string() + "/");
    if (!startUp.problem.empty()) {
        std::fprintf(stderr, "start-up: %s\n", startUp.problem.c_str());
        return {};
    }
    const SHeartPoint& centre = g_pCoreData->m_ZoomCtrl.m_ptHeart;
    std::printf("first map frame at the view centre %d,%d\n", static_cast<int>(centre.x), static_cast<int>(centre.y));
    KeepFrame("first-map-frame");
    std::vector<double> figures = {
        loadMs, startUp.initMs, startUp.menuMs, startUp.firstMapMs, static_cast<double>(startUp.frames),
        startUp.libraryFrames.meanMs * static_cast<double>(startUp.libraryFrames.frames)};
    for (appbench::EDriveView view : {appbench::EDriveView::k3D, appbench::EDriveView::k2D}) {
        const appbench::SDriveFigures drive = appbench::DriveRoute(host, position, view);
        if (!drive.problem.empty()) {
            std::fprintf(stderr, "drive: %s\n", drive.problem.c_str());
            return {};
        }
        const char* name = view == appbench::EDriveView::k3D ? "3d" : "2d";
        std::printf("drive in %s: %zu fixes, %zu frames\n", name, drive.fixes, drive.frames.frames);
        KeepFrame(std::string("drive-") + name);
        AppendDrive(figures, drive.frames);
    }
    return figures;
}

// One run in this process: its figures as one line on standard output.
[[noreturn]] void OneRun(const fs::path& source) {
    if (!std::getenv("NAVCORE_MAP_KEY_FILE")) {
        setenv("NAVCORE_MAP_KEY_FILE", (source / "Maps/map.keys").c_str(), 1);
    }
    const fs::path root = RunDataRoot(source);
    const std::vector<double> figures = MeasureRun(root);
    fs::remove_all(root);
    if (!figures.empty()) {
        std::printf("%s", kFiguresTag);
        for (double figure : figures) {
            std::printf(" %.3f", figure);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // The virtual machine and the library's threads are left to the process's end.
    std::_Exit(figures.empty() ? 1 : 0);
}

// Runs one run in a process of its own (this program, its arguments passed as they are, no
// shell); its figures, or none when it failed. Every other line it prints is passed on.
std::vector<double> ChildRun(const std::string& self, const std::string& source) {
    std::vector<double> figures;
    int out[2];
    if (pipe(out) != 0) {
        return figures;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {self, kOneRun, source};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[1024];
    while (lines && std::fgets(line, sizeof line, lines)) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag != kFiguresTag) {
            std::fputs(line, stdout);
            continue;
        }
        for (double figure; words >> figure;) {
            figures.push_back(figure);
        }
    }
    if (lines) {
        std::fclose(lines);
    } else {
        close(out[0]);
    }
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        figures.size() != kColumns.size()) {
        figures.clear();
    }
    return figures;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintTable(const std::vector<std::vector<double>>& runs) {
    std::printf("\n%zu runs:\n| figure | median | least | greatest |\n|---|---|---|---|\n", runs.size());
    for (size_t column = 0; column < kColumns.size(); ++column) {
        std::vector<double> values;
        for (const std::vector<double>& run : runs) {
            values.push_back(run[column]);
        }
        std::printf("| %s | %.1f | %.1f | %.1f |\n", kColumns[column].c_str(), Median(values),
                    *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == kOneRun) {
        OneRun(argv[2]);
    }
    if (argc < 2 || argc > 3 || !fs::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: bench_app_startup_drive DATA_ROOT [RUNS]\n");
        return 2;
    }
    if (!fs::is_directory(fs::path(argv[1]) / "Maps/CN")) {
        std::fprintf(stderr, "%s holds no map (Maps/CN): write it with scripts/make-data-root\n", argv[1]);
        return 2;
    }
    const int runs = argc == 3 ? std::atoi(argv[2]) : kDefaultRuns;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::vector<double>> figures;
    for (int run = 0; run < runs; ++run) {
        std::printf("run %d\n", run + 1);
        std::fflush(stdout);
        std::vector<double> one = ChildRun(self, fs::absolute(argv[1]).string());
        if (one.empty()) {
            std::fprintf(stderr, "run %d failed\n", run + 1);
            return 1;
        }
        figures.push_back(one);
    }
    PrintTable(figures);
    return 0;
}
