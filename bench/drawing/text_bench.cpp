// One map frame of text: 100 labels of 8 CJK characters at 16 pixels on an 800 x 480 16-bit
// screen. Warm: the labels use 200 distinct characters, which the 349-entry caches hold after
// the first frame. Cold: the caches are rebuilt (empty) before every frame. Thrash: the labels
// cycle through 400 distinct characters, more than the caches hold. Anew: every glyph measured
// and rendered by FreeType and drawn, as without caches.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "drawing/batch_draw.h"
#include "drawing/font_host.h"
#include "drawing/font_lib.h"
#include "drawing/font_paths.h"
#include "drawing/glyph_image.h"
#include "drawing/glyph_render.h"
#include "drawing/shape_tables.h"
#include "drawing/text_draw.h"
#include "drawing/text_state.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kLabels = 100;
constexpr int kLabelLength = 8;
constexpr int kFontSize = 16;
constexpr unsigned short kFirstCharacter = 0x5000;  // CJK unified ideographs, all in the font

// Labels of kLabelLength characters taken in turn from `distinct` consecutive ideographs.
std::vector<std::vector<unsigned short>> MakeLabels(int distinct) {
    std::vector<std::vector<unsigned short>> labels(kLabels);
    int next = 0;
    for (auto& label : labels) {
        for (int i = 0; i < kLabelLength; ++i) {
            label.push_back(static_cast<unsigned short>(kFirstCharacter + next));
            next = (next + 1) % distinct;
        }
        label.push_back(0);
    }
    return labels;
}

class TextScreen {
public:
    TextScreen() {
        MGraphShapeInit(kWidth, kHeight);
        MGraphFontInit();
        m_font = Ext_CreateMFont(kFontSize, kDefaultFontWeight, nullptr);
        MSetFont(m_font);
        MDibCreate(&m_screen, kWidth, kHeight, 16, 0);
        MBeginBatchDraw(&m_screen);
    }
    ~TextScreen() {
        MEndBatchDraw();
        MDibRelease(&m_screen);
        MSetFont(nullptr);
        Ext_DeleteMFont(m_font);
        MGraphFontExit();
        MGraphShapeExit();
    }
    TextScreen(const TextScreen&) = delete;
    TextScreen& operator=(const TextScreen&) = delete;

    bool Ready() const { return m_font != nullptr; }
    void* Font() const { return m_font; }
    static int LabelX(int i) { return (i % 5) * 160; }
    static int LabelY(int i) { return (i / 5) * 24; }

    void DrawFrame(std::vector<std::vector<unsigned short>>& labels) {
        for (int i = 0; i < kLabels; ++i) {
            MDrawText(LabelX(i), LabelY(i), labels[i].data());
        }
    }
    // Clears the caches: the next frame renders every cluster again.
    void EmptyCaches() {
        MGraphFontInit();
        MSetFont(m_font);
    }

private:
    void* m_font = nullptr;
    M_DIB m_screen{nullptr, 255, nullptr, nullptr};
};

void ReportFrame(benchmark::State& state) {
    state.counters["labels/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLabels,
                                                    benchmark::Counter::kIsRate);
}

void RunCached(benchmark::State& state, int distinct, TEXT_STYLE style, bool cold) {
    TextScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("no system font");
        return;
    }
    const TEXT_STYLE saved = MSetTextStyle(style);
    auto labels = MakeLabels(distinct);
    screen.DrawFrame(labels);
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            screen.EmptyCaches();
            state.ResumeTiming();
        }
        screen.DrawFrame(labels);
    }
    MSetTextStyle(saved);
    ReportFrame(state);
}

void BM_TextWarmCache(benchmark::State& state) {
    RunCached(state, 200, TEXT_STYLE_PLAIN, false);
}

void BM_TextWarmCacheBordered(benchmark::State& state) {
    RunCached(state, 200, TEXT_STYLE_BORDERED, false);
}

void BM_TextColdCache(benchmark::State& state) {
    RunCached(state, 200, TEXT_STYLE_PLAIN, true);
}

void BM_TextThrashingCache(benchmark::State& state) {
    RunCached(state, 400, TEXT_STYLE_PLAIN, false);
}

// Without caches: each glyph measured and rendered by FreeType into one glyph image, then drawn.
void BM_TextFreeTypeAnew(benchmark::State& state) {
    TextScreen screen;
    GlyphImageBlock scratch;
    if (!screen.Ready() || !scratch.Build(1, kDefaultMaxFontSize, kDefaultMaxFontSize)) {
        state.SkipWithError("no system font");
        return;
    }
    M_DIB* image = scratch.Image(0);
    MTextPaintPalette(image);
    const tagSIZE maxSize = {static_cast<int32_t>(kDefaultMaxFontSize), static_cast<int32_t>(kDefaultMaxFontSize)};
    auto labels = MakeLabels(200);
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            int x = TextScreen::LabelX(i);
            for (int k = 0; k < kLabelLength; ++k) {
                tagSIZE cell{};
                Ext_GetTextSize(&labels[i][k], 1, &cell, screen.Font());
                Ext_MakeTextBitmap(image, &labels[i][k], &cell, 1, &maxSize, screen.Font());
                MGlyphPlain16(x, TextScreen::LabelY(i), image, 0, 0, cell.cx, cell.cy);
                x += cell.cx;
            }
        }
    }
    ReportFrame(state);
}

BENCHMARK(BM_TextWarmCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextWarmCacheBordered)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextColdCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextThrashingCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFreeTypeAnew)->Unit(benchmark::kMicrosecond);

}  // namespace
