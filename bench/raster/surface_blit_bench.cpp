// A full-screen 16-bit blit (800 x 480, the size of a back buffer presented each frame) against a
// plain memcpy of the same bytes, and the scaled copy at the same size.
#include <benchmark/benchmark.h>

#include <cstring>

#include "raster/dib.h"
#include "raster/surface_blit.h"

namespace {

// Times three ways of filling one 16-bit screen from another: the blit, the scaled copy and memcpy
// as the baseline. Each benchmark creates its own pair of surfaces before the timed loop, so
// allocation is not measured, and reports through one helper, which keeps the rates comparable.
constexpr int kWidth = 800;
constexpr int kHeight = 480;

struct Screens {
    M_DIB dst{nullptr, 255, nullptr, nullptr};
    M_DIB src{nullptr, 255, nullptr, nullptr};
    Screens() {
        MDibCreate(&dst, kWidth, kHeight, 16, 0);
        MDibCreate(&src, kWidth, kHeight, 16, 0);
    }
    ~Screens() {
        MDibRelease(&dst);
        MDibRelease(&src);
    }
    // Read from dst alone, yet it fits src too, since both are created with the same size and
    // depth.
    size_t Bytes() const { return dst.lpbi->bmiHeader.biSizeImage; }
};

void SetPixelsProcessed(benchmark::State& state, const Screens& screens) {
    // One iteration counts 800 * 480 = 384,000 pixels.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * screens.Bytes()));
}

void BM_FullScreenBitBlt(benchmark::State& state) {
    Screens screens;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MBitBlt(&screens.dst, &screens.src));
        benchmark::ClobberMemory();
    }
    SetPixelsProcessed(state, screens);
}
BENCHMARK(BM_FullScreenBitBlt);

void BM_FullScreenMemcpy(benchmark::State& state) {
    Screens screens;
    for (auto _ : state) {
        std::memcpy(screens.dst.lpBits, screens.src.lpBits, screens.Bytes());
        // Nothing reads dst afterwards, so this keeps the compiler from dropping the copy.
        benchmark::ClobberMemory();
    }
    SetPixelsProcessed(state, screens);
}
BENCHMARK(BM_FullScreenMemcpy);

void BM_FullScreenScaledCopy(benchmark::State& state) {
    Screens screens;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MBitBlt_Fill(&screens.dst, &screens.src));
        benchmark::ClobberMemory();
    }
    SetPixelsProcessed(state, screens);
}
BENCHMARK(BM_FullScreenScaledCopy);

}  // namespace
