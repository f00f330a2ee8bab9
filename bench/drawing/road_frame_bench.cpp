// One map frame of roads: 2,000 polylines of 5 to 20 points (widths 3 to 15, borders 1 to 3, about
// a fifth of them crossing the screen's edge) on an 800 x 480 RGB565 screen, drawn by MLine after
// MResetMask, and the same polylines stroked by Cairo on an RGB16_565 image surface with round caps
// and joins and anti-aliasing on (all borders, then all fills, so that fills lie above borders
// there too). A memcpy of the 768,000-byte frame is the floor. After the run the ratios and the
// allocations of one frame are printed.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "bench/common/frame_ratios.h"
#include "drawing/batch_draw.h"
#include "drawing/shape_tables.h"
#include "drawing/wide_lines.h"
#include "raster/dib.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kRoads = 2000;
constexpr unsigned int kFill = 0xFFFFFF;
constexpr unsigned int kBorder = 0x3080C0;

struct Road {
    std::vector<tagPOINT> points;
    int width;        // full width, 3 .. 15
    int borderWidth;  // 1 .. 3 on each side
};

// A random walk per road from a fixed seed: steps of 10 to 40 pixels turning by up to 45 degrees.
std::vector<Road> MakeRoads() {
    std::mt19937 random(4711);
    const auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    std::vector<Road> roads(kRoads);
    for (Road& road : roads) {
        const int points = 5 + static_cast<int>(random() % 16);
        double x = uniform(-40, kWidth + 40);
        double y = uniform(-40, kHeight + 40);
        double heading = uniform(0, 2 * M_PI);
        for (int p = 0; p < points; ++p) {
            road.points.push_back(
                tagPOINT{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
            const double step = uniform(10, 40);
            x += step * std::cos(heading);
            y += step * std::sin(heading);
            heading += uniform(-M_PI / 4, M_PI / 4);
        }
        road.width = 3 + static_cast<int>(random() % 13);
        road.borderWidth = 1 + static_cast<int>(random() % 3);
    }
    return roads;
}

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = MakeRoads();
    return roads;
}

// The widths MLine draws: an even width one pixel narrower, the border at most width − 1 in all.
int DrawnWidth(const Road& road) {
    return road.width % 2 == 0 ? road.width - 1 : road.width;
}

int DrawnFillWidth(const Road& road) {
    const int w = DrawnWidth(road);
    return w - std::min(2 * road.borderWidth, w - 1);
}

struct Screen {
    M_DIB dib{nullptr, 255, nullptr, nullptr};
    Screen() {
        MGraphShapeInit(kWidth, kHeight);
        MDibCreate(&dib, kWidth, kHeight, 16, 1);
        MBeginBatchDraw(&dib);
    }
    ~Screen() {
        MEndBatchDraw();
        MDibRelease(&dib);
        MGraphShapeExit();
    }
};

void DrawFrame(Screen& screen) {
    MResetMask(&screen.dib);
    for (const Road& road : Roads()) {
        MLine(const_cast<tagPOINT*>(road.points.data()), static_cast<int>(road.points.size()), kFill, kBorder,
              road.width, road.borderWidth);
    }
}

// Times drawFrame, then counts what one more frame allocates.
template <typename DrawFrameFn>
void TimeFrames(benchmark::State& state, DrawFrameFn&& drawFrame) {
    for (auto _ : state) {
        drawFrame();
        benchmark::ClobberMemory();
    }
    StartCountingAllocations();
    drawFrame();
    state.counters["allocations"] = static_cast<double>(StopCountingAllocations());
}

void BM_RoadFrame(benchmark::State& state) {
    Screen screen;
    TimeFrames(state, [&] { DrawFrame(screen); });
}
BENCHMARK(BM_RoadFrame)->Unit(benchmark::kMillisecond);

void SetCairoColour(cairo_t* cairo, unsigned int colour) {
    cairo_set_source_rgb(cairo, MGetRed(colour) / 255.0, MGetGreen(colour) / 255.0, MGetBlue(colour) / 255.0);
}

void StrokeRoads(cairo_t* cairo, unsigned int colour, int (*width)(const Road&)) {
    SetCairoColour(cairo, colour);
    for (const Road& road : Roads()) {
        cairo_new_path(cairo);
        cairo_move_to(cairo, road.points[0].x + 0.5, road.points[0].y + 0.5);
        for (size_t p = 1; p < road.points.size(); ++p) {
            cairo_line_to(cairo, road.points[p].x + 0.5, road.points[p].y + 0.5);
        }
        cairo_set_line_width(cairo, width(road));
        cairo_stroke(cairo);
    }
}

void DrawCairoFrame(cairo_t* cairo) {
    StrokeRoads(cairo, kBorder, DrawnWidth);
    StrokeRoads(cairo, kFill, DrawnFillWidth);
    cairo_surface_flush(cairo_get_target(cairo));
}

void BM_RoadFrameCairo(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB16_565, kWidth, kHeight);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_DEFAULT);
    TimeFrames(state, [&] { DrawCairoFrame(cairo); });
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_RoadFrameCairo)->Unit(benchmark::kMillisecond);

BENCHMARK(bench_frames::BM_FrameMemcpy)->Args({kWidth, kHeight})->Unit(benchmark::kMillisecond);

void PrintRatios(const bench_frames::RatioReporter& times) {
    const double road = times.Time("BM_RoadFrame");
    const double cairo = times.Time("BM_RoadFrameCairo");
    const double memcpy = times.Time("bench_frames::BM_FrameMemcpy");
    if (cairo > 0 && memcpy > 0) {
        std::printf("road frame / Cairo frame: %.3f\nroad frame / memcpy of the frame: %.1f\n", road / cairo,
                    road / memcpy);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench_frames::RunAndPrintRatios(argc, argv, PrintRatios);
}
