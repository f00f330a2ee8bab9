// Points/s of the projection every map painter runs per map point (TransformCoord through the
// complete matrix, which also keeps fLastW), and the per-frame work of the view set-up: building
// the complete matrix, inverting a view matrix, the six frustum planes and the ground under the
// four screen corners.
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/math_tables.h"
#include "threed/gf_matrix_math.h"
#include "threed/view_projection.h"

namespace {

// Measures projection cost from one fixed tilted camera. The view, projection and world matrices
// are built once, outside the timed loops; D3DXMatrixProject then joins them with the viewport
// into the complete matrix. The per-point benchmark does that join beforehand and times only the
// transforms, while the per-frame one repeats it in each iteration.
constexpr int kWidth = 800;
constexpr int kHeight = 480;

struct TiltedView {
    _D3DMATRIX view;
    _D3DMATRIX proj;
    _D3DMATRIX world;
    _D3DVIEWPORT8 viewport = {0, 0, kWidth, kHeight, 0.0f, 1.0f};

    TiltedView() {
        MMathInit();
        // The eye is 1,000 units from the target (600, 800, 1000 triangle), between the near and
        // far planes at 1 and 10,000.
        const float eye[3] = {0.0f, -600.0f, 800.0f};
        const float at[3] = {0.0f, 0.0f, 0.0f};
        const float up[3] = {0.0f, 0.0f, 1.0f};
        CGFMatrixMath::LookAtRH(view.m, eye, at, up);
        // 45 degrees in radians; without the cast, 800 / 480 would be integer division and give 1.
        CGFMatrixMath::PerspectiveFovRH(proj.m, 0.7853982f, static_cast<float>(kWidth) / kHeight, 1.0f,
                                        10000.0f);
        CGFMatrixMath::Identity(world.m);
    }
};

void BM_TransformCoordPerPoint(benchmark::State& state) {
    const TiltedView v;
    _D3DMATRIX complete;
    D3DXMatrixProject(&complete, &v.viewport, &v.proj, &v.view, &v.world);
    std::vector<float> points(3 * 4096);
    for (size_t i = 0; i < points.size(); ++i) {
        // Repeatable scattered coordinates from -500 to 499: i = 1 gives 919 - 500 = 419, i = 2
        // gives 338.
        points[i] = static_cast<float>((i * 7919) % 1000) - 500.0f;
    }
    for (auto _ : state) {
        for (size_t i = 0; i < points.size(); i += 3) {
            float out[3];
            CGFMatrixMath::TransformCoord(out, complete.m, &points[i]);
            benchmark::DoNotOptimize(out);
        }
    }
    // Three floats make a point, so a pass counts 4,096.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size() / 3));
}
BENCHMARK(BM_TransformCoordPerPoint);

void BM_FrameViewSetUp(benchmark::State& state) {
    const TiltedView v;
    const _D3DVECTOR origin = {0.0f, 0.0f, 0.0f};
    // With the origin, these two axes span the ground plane z = 0.
    const _D3DVECTOR alongY = {0.0f, 1.0f, 0.0f};
    const _D3DVECTOR alongX = {1.0f, 0.0f, 0.0f};
    // The upper pair sits at y = 160, a third of the way down the screen.
    const int corners[4][2] = {{0, kHeight / 3}, {kWidth, kHeight / 3}, {0, kHeight}, {kWidth, kHeight}};
    for (auto _ : state) {
        _D3DMATRIX complete;
        D3DXMatrixProject(&complete, &v.viewport, &v.proj, &v.view, &v.world);
        D3DXPLANE planes[6];
        FGCExtractFrustum(planes, &v.viewport, &v.proj, &v.view);
        for (const auto& corner : corners) {
            _D3DVECTOR ground;
            benchmark::DoNotOptimize(FGCScreenTo3D(corner[0], corner[1], kWidth, kHeight, &origin, &alongY,
                                                   &alongX, &ground, &v.view, &v.proj));
            benchmark::DoNotOptimize(ground);
        }
        benchmark::DoNotOptimize(complete);
        benchmark::DoNotOptimize(planes);
    }
}
BENCHMARK(BM_FrameViewSetUp);

}  // namespace
