// Mpixels/s of every icon routine for every icon depth, drawing a full 800 x 480 icon onto an
// 800 x 480 target (16-bit for the _16 routines, 24-bit for the _24 ones); and the two frame
// workloads that lean on icons most: a dialog dimming the screen by drawing it onto itself at
// brightness -160, and 300 masked 24 x 24 map symbols.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "drawing/batch_draw.h"
#include "drawing/shape_tables.h"
#include "raster/dib.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"

namespace {

// The shape tables are built for this size too, so the targets and the tables agree.
constexpr int kWidth = 800;
constexpr int kHeight = 480;

// Owns one bitmap filled with repeatable noise, plus a mask on request, and releases it on
// destruction.
class Surface {
public:
    Surface(int width, int height, int bitCount, bool withMask) {
        MDibCreate(&m_dib, width, height, bitCount, withMask ? 1 : 0);
        // Seeded by the depth, so surfaces of equal size and depth hold the same pixels in every
        // run.
        std::mt19937 random(static_cast<uint32_t>(bitCount));
        // Uses the row stride, so any padding at the row ends is filled too.
        const size_t bytes = static_cast<size_t>(MDibRowStride(width, bitCount)) * height;
        for (size_t i = 0; i < bytes; ++i) {
            m_dib.lpBits[i] = static_cast<unsigned char>(random());
        }
        if (withMask) {
            // Mostly opaque or transparent, as anti-aliased symbols are, with blended edges.
            for (size_t i = 0; i < static_cast<size_t>(MDibMaskStride(width)) * height; ++i) {
                // Of the eight values, 0 to 3 give 255, 4 and 5 give 0, and 6 and 7 draw a random
                // byte: about half opaque, a quarter transparent and a quarter blended.
                const uint32_t r = random() % 8;
                m_dib.lpMask[i] = r < 4 ? 255 : r < 6 ? 0 : static_cast<unsigned char>(random());
            }
        }
    }
    ~Surface() { MDibRelease(&m_dib); }
    // A copy would hold the same buffers and release them a second time.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    M_DIB* get() { return &m_dib; }

private:
    M_DIB m_dib{nullptr, 255, nullptr, nullptr};
};

// The order must match kModeNames: registration uses one index both for the name and, by a cast,
// for the mode.
enum class Mode { kPlain, kOpacity, kColourKey, kColourKeyOpacity };
const char* const kModeNames[] = {"Plain", "Opacity", "ColorKey", "ColorKeyOpacity"};

// Selects the icon for the following blits; BM_IconRoutine takes any result but 1 as failure.
int Begin(Mode mode, M_DIB* icon) {
    switch (mode) {
        case Mode::kPlain:
            return MDibBeginIcon(icon);
        case Mode::kOpacity:
            return MDibBeginIconOpacity(icon, 160);
        case Mode::kColourKey:
            return MDibBeginIconColorKey(icon, 0x00FF20FFu);
        // Stands for kColourKeyOpacity and gives every path a return value.
        default:
            return MDibBeginIconColorKeyOpacity(icon, 0x00FF20FFu, 160);
    }
}

// kIsRate divides the total by the measured seconds. A full screen is 384,000 pixels, so 1,000
// iterations in 0.5 s report 768.
void SetPixelRate(benchmark::State& state, int64_t pixelsPerIteration) {
    state.counters["Mpixels"] = benchmark::Counter(
        static_cast<double>(pixelsPerIteration) * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_IconRoutine(benchmark::State& state, Mode mode, bool mask, bool bright, int targetBits,
                    int iconBits) {
    MGraphBuildShapeTables(kWidth, kHeight);
    Surface target(kWidth, kHeight, targetBits, false);
    Surface icon(kWidth, kHeight, iconBits, mask);
    MBeginBatchDraw(target.get());
    // Set before the icon begins, and reset afterwards: the setting takes no surface or state
    // argument, so it would carry over into the next benchmark.
    MDibIconSetBrightness(bright ? 20 : 0);
    if (Begin(mode, icon.get()) != 1) {
        // No return is needed: the loop below then runs no iterations and the clean-up still takes
        // place.
        state.SkipWithError("the icon did not begin");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(MDibBitBlt(0, 0, 0, 0, kWidth, kHeight));
        // Makes the compiler treat the drawn pixels as used, so the writes are kept.
        benchmark::ClobberMemory();
    }
    MDibEndIcon();
    MDibIconSetBrightness(0);
    MEndBatchDraw();
    SetPixelRate(state, int64_t{kWidth} * kHeight);
}

// IconBlt_<mode>[Mask][Bright]_<target>/icon<bits>, one benchmark each.
const bool kIconRoutinesRegistered = [] {
    // Runs during static initialisation, so the benchmarks exist before main starts. The loops
    // register 4 x 2 x 2 x 2 x 5 = 160 of them; m = 1 with mask, bright, target 16 and 8 icon bits
    // is IconBlt_OpacityMaskBright_16/icon8.
    for (int m = 0; m < 4; ++m) {
        for (const bool mask : {false, true}) {
            for (const bool bright : {false, true}) {
                for (const int target : {16, 24}) {
                    for (const int iconBits : {1, 4, 8, 16, 24}) {
                        const std::string name = std::string("IconBlt_") + kModeNames[m] +
                                                 (mask ? "Mask" : "") + (bright ? "Bright" : "") + "_" +
                                                 std::to_string(target) + "/icon" + std::to_string(iconBits);
                        benchmark::RegisterBenchmark(name.c_str(), BM_IconRoutine, static_cast<Mode>(m), mask,
                                                     bright, target, iconBits);
                    }
                }
            }
        }
    }
    return true;
}();

// The screen drawn onto itself at brightness -160, as a dialog dims what lies behind it.
void BM_SelfDimFullScreen(benchmark::State& state) {
    MGraphBuildShapeTables(kWidth, kHeight);
    Surface screen(kWidth, kHeight, 16, false);
    M_DIB alias{nullptr, 255, nullptr, nullptr};
    // The alias shares the screen's header and pixels, so source and target are the same memory
    // and each iteration reads what the previous one wrote.
    MDibLinkEx(&alias, screen.get()->lpbi, screen.get()->lpBits, nullptr);
    MBeginBatchDraw(screen.get());
    MDibIconSetBrightness(-160);
    MDibBeginIcon(&alias);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MDibBitBlt(0, 0, 0, 0, kWidth, kHeight));
        benchmark::ClobberMemory();
    }
    MDibEndIcon();
    MDibIconSetBrightness(0);
    MEndBatchDraw();
    // Delinked, not released, because the buffers belong to screen.
    MDibDelink(&alias);
    SetPixelRate(state, int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_SelfDimFullScreen);

// 300 masked 24 x 24 symbols of 16 bits per frame, spread over the screen, a few cut by its edges.
void BM_MapSymbolsPerFrame(benchmark::State& state) {
    MGraphBuildShapeTables(kWidth, kHeight);
    Surface screen(kWidth, kHeight, 16, false);
    Surface symbol(24, 24, 16, true);
    std::mt19937 random(300);
    int places[300][2];
    for (auto& p : places) {
        // The remainder by 812 is 0 to 811, so x runs from -12, with half the symbol cut off, to
        // 799, with one column left; y runs from -12 to 479.
        p[0] = static_cast<int>(random() % (kWidth + 12)) - 12;
        p[1] = static_cast<int>(random() % (kHeight + 12)) - 12;
    }
    MBeginBatchDraw(screen.get());
    for (auto _ : state) {
        for (const auto& p : places) {
            // Beginning and ending the icon is timed for every symbol, as part of the cost of a
            // frame.
            MDibBeginIcon(symbol.get());
            benchmark::DoNotOptimize(MDibBitBlt(p[0], p[1], 0, 0, 24, 24));
            MDibEndIcon();
        }
        benchmark::ClobberMemory();
    }
    MEndBatchDraw();
    // Counts 172,800 pixels per frame at full symbol size, including those cut off at the edges.
    SetPixelRate(state, int64_t{300} * 24 * 24);
}
BENCHMARK(BM_MapSymbolsPerFrame);

}  // namespace
