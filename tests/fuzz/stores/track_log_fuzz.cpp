// Opens arbitrary bytes as a track log for replay (every record, the route section) and as a
// display track, then as a recording's log and side file left behind by a crash, which the next
// recording on that path folds together.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/stores/track_log_ctrl.h"
#include "foundation/math_tables.h"
#include "tests/fixtures/track_log_writer.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

// Logs with and without a route section and display points, as the format lays them out.
fuzz::SeedList TrackLogSeeds() {
    fixtures::TrackLogContent plain;
    plain.records = {{116000000, 40000000, 'A', 30, 90, 0}, {116000100, 40000100, 'V', 0, 0, 0xFF}};
    plain.points = {{116000000, 40000000}};
    fixtures::TrackLogContent routed = plain;
    routed.withRoute = true;
    routed.start = {116000000, 40000000, "Start"};
    routed.targets = {{116001000, 40001000, "Goal"}};
    fixtures::TrackLogContent unfinished = plain;
    unfinished.points.clear();
    return {fixtures::TrackLogBytes(plain), fixtures::TrackLogBytes(routed),
            fixtures::TrackLogBytes(unfinished)};
}

void Replay(const unsigned short* path) {
    CTrackLogCtrl ctrl;
    if (!ctrl.InitPLAYFile(path)) {
        return;
    }
    tagGpsLogItem record{};
    for (unsigned i = 0; i <= ctrl.GetHeader().recordCount && ctrl.PlayLog(&record); ++i) {
    }
    tagRoutePointInfo start{};
    tagRoutePointInfo targets[255];
    int count = 255;
    ctrl.GetRoutePointInfo(&start, targets, &count);
    ctrl.GetCurrentFileSize();
    ctrl.DeInitPLAYFile();
}

void LoadForDisplay(const unsigned short* path) {
    CTrackLogCtrl ctrl;
    tagTrackPointsForDisp* track = nullptr;
    if (ctrl.InitEntireTrackPointsForDisp(path, &track) == 0 && track->pointCount) {
        static_cast<void>(track->points[track->pointCount - 1]);
    }
}

// The bytes as both the log and the side file of a recording that never closed.
void FoldAsOrphan(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string log = fuzz::Folder().Write("orphan.log", bytes);
    fuzz::Folder().Write("orphan.pts", bytes);
    CTrackLogCtrl ctrl;
    if (ctrl.InitRECFile(fuzz::Utf16Path(log).data(), 0)) {
        ctrl.DeInitRECFile(nullptr, nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MMathInit();
    fuzz::WriteSeedsWhenAsked(TrackLogSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    Replay(path.data());
    LoadForDisplay(path.data());
    FoldAsOrphan(data, size);
    return 0;
}
