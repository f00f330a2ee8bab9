// The label overlap control on an 800 x 480 view whose label area starts 30 pixels down.
//
// One test against the number of items placed before it (argument 0: 0, 100, 1000, 2998 or
// 2999; argument 1: 0 miss, 1 hit). Placed items are road-name plates of 13 x 9 pixels side by
// side in a 60 x 50 grid, every one with a name "Road nnnn": all names share their first units,
// so each item costs a full name comparison as well as a rectangle test (the worst case for the
// text scan). A miss overlaps nothing and has a new name, so the whole table is scanned (and for
// CheckTextItemExists the label is placed: every timed call runs on a fresh copy of the table); a
// hit overlaps the item placed halfway. 2998 is the longest scan: with 2999 items the table is
// full and every placing test is refused at once.
//
// The frame: the POI pass (300 icons of radius 8 to 12 at random places, each tested with
// IsItemRectEmpty and placed with CheckPointItemExists), the table emptied again, then the plate
// pass (100 plates of 40 to 120 x 20 pixels named from 60 road names, CheckTextItemExists). The
// worst frame fills the table: 2999 plates that all fit, each one scanning all before it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "mapview/stores/rect_lmt_ctrl.h"

namespace {

constexpr tagRECT kLabelArea{0, 30, 800, 480};
constexpr int kGridColumns = 60;
constexpr int kCellWidth = 13;
constexpr int kCellHeight = 9;

using Name = std::vector<unsigned short>;

Name MakeName(const char* format, int number) {
    char ascii[32];
    std::snprintf(ascii, sizeof(ascii), format, number);
    Name name(ascii, ascii + std::char_traits<char>::length(ascii));
    name.push_back(0);
    return name;
}

tagRECT Cell(int i) {
    const int left = (i % kGridColumns) * kCellWidth;
    const int top = kLabelArea.top + (i / kGridColumns) * kCellHeight;
    return tagRECT{left, top, left + kCellWidth, top + kCellHeight};
}

// A control with count plates placed; the names live as long as the table.
struct PlacedTable {
    explicit PlacedTable(int count) : control(std::make_unique<CRectLmtCtrl>()) {
        control->SetBoundary(&kLabelArea);
        for (int i = 0; i < count; ++i) {
            names.push_back(MakeName("Road %04d", i));
        }
        for (int i = 0; i < count; ++i) {
            const tagRECT cell = Cell(i);
            control->CheckTextItemExists(&cell, names[static_cast<size_t>(i)].data());
        }
    }
    std::unique_ptr<CRectLmtCtrl> control;
    std::vector<Name> names;
};

// The rectangle and name of the probe: overlapping the item halfway for a hit, else in a free
// spot (right of the grid, inside the label area) with a name no item has.
struct Probe {
    Probe(const PlacedTable& table, bool hit)
        : rect(hit ? Cell(static_cast<int>(table.names.size()) / 2) : tagRECT{785, 400, 798, 409}),
          name(MakeName("Road %05d", 99999)) {}
    tagRECT rect;
    Name name;
};

void PlacedArguments(benchmark::internal::Benchmark* bench) {
    for (int placed : {0, 100, 1000, 2998, 2999}) {
        bench->Args({placed, 0});
        if (placed > 0) {
            bench->Args({placed, 1});
        }
    }
}

void BM_IsItemRectEmpty(benchmark::State& state) {
    PlacedTable table(static_cast<int>(state.range(0)));
    Probe probe(table, state.range(1) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.control->IsItemRectEmpty(&probe.rect));
    }
}
BENCHMARK(BM_IsItemRectEmpty)->Apply(PlacedArguments);

// A miss places its label, so each timed call runs on a fresh copy of the table; kCopies calls are
// timed together to keep the clock's own cost small against the call.
void BM_CheckTextItemExists(benchmark::State& state) {
    constexpr int kCopies = 16;
    PlacedTable table(static_cast<int>(state.range(0)));
    Probe probe(table, state.range(1) != 0);
    std::vector<std::unique_ptr<CRectLmtCtrl>> copies;
    for (int i = 0; i < kCopies; ++i) {
        copies.push_back(std::make_unique<CRectLmtCtrl>(*table.control));
    }
    for (auto _ : state) {
        for (auto& copy : copies) {
            *copy = *table.control;
        }
        const auto start = std::chrono::steady_clock::now();
        for (auto& copy : copies) {
            benchmark::DoNotOptimize(copy->CheckTextItemExists(&probe.rect, probe.name.data()));
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count() / kCopies);
    }
}
// A fixed count of iterations: the copies, not timed, would otherwise make the run very long.
BENCHMARK(BM_CheckTextItemExists)->Apply(PlacedArguments)->UseManualTime()->Iterations(20000);

struct Label {
    tagRECT rect;
    const unsigned short* name;
};

// The icons and plates of one frame at random places of the label area, from a fixed seed.
struct FrameLabels {
    FrameLabels() {
        std::mt19937 random(20270101);
        std::uniform_int_distribution<int> x(0, 800), y(kLabelArea.top, 480), radius(8, 12), width(40, 120),
            nameIndex(0, 59);
        for (int i = 0; i < 60; ++i) {
            names.push_back(MakeName("Road %04d", i));
        }
        for (int i = 0; i < 300; ++i) {
            const int cx = x(random), cy = y(random), r = radius(random);
            icons.push_back(tagRECT{cx - r, cy - r, cx + r, cy + r});
        }
        for (int i = 0; i < 100; ++i) {
            const int left = x(random), top = y(random);
            plates.push_back(Label{tagRECT{left - 12, top - 36, left + width(random), top + 5},
                                   names[static_cast<size_t>(nameIndex(random))].data()});
        }
    }
    std::vector<Name> names;
    std::vector<tagRECT> icons;
    std::vector<Label> plates;
};

void BM_FrameLabelPasses(benchmark::State& state) {
    const FrameLabels frame;
    CRectLmtCtrl control;
    int placedIcons = 0;
    int placedPlates = 0;
    for (auto _ : state) {
        control.SetBoundary(&kLabelArea);
        control.ResetObjects();
        placedIcons = 0;
        for (const tagRECT& icon : frame.icons) {
            if (control.IsItemRectEmpty(&icon)) {
                placedIcons += control.CheckPointItemExists(&icon);
            }
        }
        control.ResetObjects();
        placedPlates = 0;
        for (const Label& plate : frame.plates) {
            placedPlates += control.CheckTextItemExists(&plate.rect, plate.name);
        }
        benchmark::DoNotOptimize(placedPlates);
    }
    state.counters["icons placed"] = placedIcons;
    state.counters["plates placed"] = placedPlates;
}
BENCHMARK(BM_FrameLabelPasses);

void BM_FrameFillingTheTable(benchmark::State& state) {
    std::vector<Name> plateNames;
    for (int i = 0; i < CRectLmtCtrl::kMaxItems; ++i) {
        plateNames.push_back(MakeName("Road %04d", i));
    }
    CRectLmtCtrl control;
    control.SetBoundary(&kLabelArea);
    int placed = 0;
    for (auto _ : state) {
        control.ResetObjects();
        placed = 0;
        for (int i = 0; i < CRectLmtCtrl::kMaxItems; ++i) {
            const tagRECT cell = Cell(i);
            placed += control.CheckTextItemExists(&cell, plateNames[static_cast<size_t>(i)].data());
        }
        benchmark::DoNotOptimize(placed);
    }
    state.counters["placed"] = placed;
}
BENCHMARK(BM_FrameFillingTheTable);

}  // namespace
