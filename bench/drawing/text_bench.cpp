// One map frame of text: 100 labels of 8 CJK characters at 16 pixels on an 800 x 480 16-bit
// screen. Warm: the labels use 200 distinct characters, which the 349-entry caches hold after
// the first frame. Cold: the caches are rebuilt (empty) before every frame. Thrash: the labels
// cycle through 400 distinct characters, more than the caches hold. Anew: every glyph measured
// and rendered by FreeType and drawn, as without caches. Hash map: the simplest glyph cache, an
// unordered map from (font, size, code point, style) to the glyph's image and cell, made with
// one FreeType rendering a miss and drawn through the same renderer.
//
// After the benchmarks the program draws the warm engine caches and the warm hash map in turn,
// round by round (--rounds=N, 201 unless given, 0 for none; --comparison_only leaves the
// benchmarks out), then a frame of each right after emptying it, and prints min, median and max
// of each and of their ratio per round, and the FreeType loads and renderings per miss.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <unordered_map>
#include <vector>

#include "drawing/batch_draw.h"
#include "drawing/text/font_host.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/font_paths.h"
#include "drawing/text/freetype_font.h"
#include "drawing/text/glyph_image.h"
#include "drawing/text/glyph_render.h"
#include "drawing/shape_tables.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kLabels = 100;
constexpr int kLabelLength = 8;
constexpr int kFontSize = 16;
constexpr unsigned short kFirstCharacter = 0x5000;  // CJK unified ideographs, all in the font
constexpr tagSIZE kMaxCell = {static_cast<int32_t>(kDefaultMaxFontSize),
                              static_cast<int32_t>(kDefaultMaxFontSize)};

using Labels = std::vector<std::vector<unsigned short>>;

// Labels of kLabelLength characters taken in turn from `distinct` consecutive ideographs.
Labels MakeLabels(int distinct) {
    Labels labels(kLabels);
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

    void DrawFrame(const Labels& labels) {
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

// The simplest glyph cache: one hash map entry per (font, size, code point, style) holding the
// glyph's image and its cell, made by FreeType on a miss and drawn by the installed renderer.
class HashMapGlyphCache {
public:
    HashMapGlyphCache(void* font, int size) : m_font(font), m_size(size) {}

    void DrawLabel(int x, int y, const unsigned short* text) {
        const GlyphPointRenderer render = MTextPointRenderer();
        for (; *text != 0 && x < g_width; ++text) {
            Glyph& glyph = Find(*text);
            M_DIB* image = glyph.image.Image(0);
            MTextPaintPalette(image);
            render(x, y, image, 0, 0, glyph.cell.cx, glyph.cell.cy);
            x += glyph.cell.cx;
        }
    }
    void DrawFrame(const Labels& labels) {
        for (int i = 0; i < kLabels; ++i) {
            DrawLabel(TextScreen::LabelX(i), TextScreen::LabelY(i), labels[i].data());
        }
    }
    void Clear() { m_glyphs.clear(); }

private:
    struct Key {
        void* font;
        int size;
        unsigned short code;
        TEXT_STYLE style;
        bool operator==(const Key& other) const {
            return font == other.font && size == other.size && code == other.code && style == other.style;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            const uint64_t packed = uint64_t{key.code} | uint64_t{key.style} << 16 | uint64_t(key.size) << 24;
            return std::hash<uint64_t>{}(packed) ^ std::hash<void*>{}(key.font);
        }
    };
    struct Glyph {
        GlyphImageBlock image;
        tagSIZE cell{0, 0};
    };

    Glyph& Find(unsigned short code) {
        const auto [place, made] = m_glyphs.try_emplace(Key{m_font, m_size, code, MGetTextStyle()});
        Glyph& glyph = place->second;
        if (made) {
            glyph.image.Build(1, kMaxCell.cx, kMaxCell.cy);
            MFTGetCharSize(static_cast<MFTFont*>(m_font), code, &glyph.cell);
            glyph.cell = MGlyphCellOf(glyph.cell, kMaxCell);
            if (Ext_MakeTextBitmap(glyph.image.Image(0), &code, &glyph.cell, 1, &kMaxCell, m_font) == 0) {
                MGlyphImageClearCell(glyph.image.Image(0), glyph.cell);
            }
        }
        return glyph;
    }

    void* m_font;
    int m_size;
    std::unordered_map<Key, Glyph, KeyHash> m_glyphs;
};

void ReportFrame(benchmark::State& state) {
    state.counters["labels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kLabels, benchmark::Counter::kIsRate);
}

void RunCached(benchmark::State& state, int distinct, TEXT_STYLE style, bool cold) {
    TextScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("no system font");
        return;
    }
    const TEXT_STYLE saved = MSetTextStyle(style);
    const Labels labels = MakeLabels(distinct);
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

void RunHashMap(benchmark::State& state, bool cold) {
    TextScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("no system font");
        return;
    }
    HashMapGlyphCache cache(screen.Font(), kFontSize);
    const Labels labels = MakeLabels(200);
    cache.DrawFrame(labels);
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            cache.Clear();
            state.ResumeTiming();
        }
        cache.DrawFrame(labels);
    }
    ReportFrame(state);
}

void BM_TextHashMapWarm(benchmark::State& state) {
    RunHashMap(state, false);
}

void BM_TextHashMapCold(benchmark::State& state) {
    RunHashMap(state, true);
}

// Without caches: each glyph measured and rendered by FreeType into one glyph image, then drawn.
void BM_TextFreeTypeAnew(benchmark::State& state) {
    TextScreen screen;
    GlyphImageBlock scratch;
    if (!screen.Ready() || !scratch.Build(1, kMaxCell.cx, kMaxCell.cy)) {
        state.SkipWithError("no system font");
        return;
    }
    M_DIB* image = scratch.Image(0);
    MTextPaintPalette(image);
    const Labels labels = MakeLabels(200);
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            int x = TextScreen::LabelX(i);
            for (int k = 0; k < kLabelLength; ++k) {
                tagSIZE cell{};
                Ext_GetTextSize(&labels[i][k], 1, &cell, screen.Font());
                Ext_MakeTextBitmap(image, &labels[i][k], &cell, 1, &kMaxCell, screen.Font());
                MGlyphPlain16(x, TextScreen::LabelY(i), image, 0, 0, cell.cx, cell.cy);
                x += cell.cx;
            }
        }
    }
    ReportFrame(state);
}

BENCHMARK(BM_TextWarmCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextHashMapWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextWarmCacheBordered)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextColdCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextHashMapCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextThrashingCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFreeTypeAnew)->Unit(benchmark::kMicrosecond);

// --- The interleaved comparison -------------------------------------------------------------

// The warm frames of the comparison, each side in a function of its own so that callgrind counts
// them apart (callgrind_annotate --inclusive=yes; divide by the frames).
[[gnu::noinline]] void DrawEngineFrames(TextScreen& screen, const Labels& labels, int frames) {
    for (int i = 0; i < frames; ++i) {
        screen.DrawFrame(labels);
    }
}

[[gnu::noinline]] void DrawHashMapFrames(HashMapGlyphCache& cache, const Labels& labels, int frames) {
    for (int i = 0; i < frames; ++i) {
        cache.DrawFrame(labels);
    }
}

// Microseconds of this thread's processor time: the machine is shared, and time spent waiting
// for a processor would count against whichever side happened to be running.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Microseconds per frame of `frames` frames drawn by `draw(frames)`.
double TimeFrames(int frames, const std::function<void(int)>& draw) {
    const double start = ThreadMicroseconds();
    draw(frames);
    return (ThreadMicroseconds() - start) / frames;
}

struct Spread {
    double min, median, max;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return Spread{values.front(), values[values.size() / 2], values.back()};
}

void PrintSpread(const char* what, const std::vector<double>& values) {
    const Spread spread = SpreadOf(values);
    std::printf("%-28s min %9.3f  median %9.3f  max %9.3f\n", what, spread.min, spread.median, spread.max);
}

// Per-frame times of the two sides and their ratio, round by round.
struct Comparison {
    std::vector<double> engine, hash, ratio;

    void Print(const char* state) const {
        char line[64];
        std::snprintf(line, sizeof line, "engine caches, %s", state);
        PrintSpread(line, engine);
        std::snprintf(line, sizeof line, "hash map cache, %s", state);
        PrintSpread(line, hash);
        std::snprintf(line, sizeof line, "%s engine / hash map", state);
        PrintSpread(line, ratio);
    }
};

// `rounds` rounds of one measurement of each side (microseconds per frame), in turn, the side
// that goes first alternating from round to round.
Comparison Interleave(int rounds, const std::function<double()>& engine,
                      const std::function<double()>& hash) {
    Comparison times;
    for (int round = 0; round < rounds; ++round) {
        const bool engineFirst = round % 2 == 0;
        const double first = engineFirst ? engine() : hash();
        const double second = engineFirst ? hash() : engine();
        times.engine.push_back(engineFirst ? first : second);
        times.hash.push_back(engineFirst ? second : first);
        times.ratio.push_back(times.engine.back() / times.hash.back());
    }
    return times;
}

// FreeType's work per miss in one frame drawn by `draw` on empty caches: every distinct
// character misses once.
void PrintWorkPerMiss(const char* what, int misses, const std::function<void()>& draw) {
    const MFTGlyphWork before = MFTGetGlyphWork();
    draw();
    const MFTGlyphWork after = MFTGetGlyphWork();
    std::printf("%-28s %.2f glyph loads and %.2f renderings per miss\n", what,
                static_cast<double>(after.loads - before.loads) / misses,
                static_cast<double>(after.renders - before.renders) / misses);
}

// The warm engine caches against the warm hash map, `kWarmFrames` frames of each per round;
// then, as many rounds again, one frame of each drawn right after emptying it.
void CompareInterleaved(int rounds) {
    if (rounds < 1) {
        return;
    }
    TextScreen screen;
    if (!screen.Ready()) {
        std::printf("no system font\n");
        return;
    }
    constexpr int kWarmFrames = 10;
    constexpr int kDistinct = 200;
    HashMapGlyphCache hashMap(screen.Font(), kFontSize);
    const Labels labels = MakeLabels(kDistinct);
    screen.DrawFrame(labels);
    hashMap.DrawFrame(labels);
    const Comparison warm = Interleave(
        rounds,
        [&] {
            return TimeFrames(kWarmFrames, [&](int frames) { DrawEngineFrames(screen, labels, frames); });
        },
        [&] {
            return TimeFrames(kWarmFrames, [&](int frames) { DrawHashMapFrames(hashMap, labels, frames); });
        });
    const Comparison cold = Interleave(
        rounds,
        [&] {
            screen.EmptyCaches();
            return TimeFrames(1, [&](int) { screen.DrawFrame(labels); });
        },
        [&] {
            hashMap.Clear();
            return TimeFrames(1, [&](int) { hashMap.DrawFrame(labels); });
        });
    std::printf("\nInterleaved, %d rounds of %d warm frames each (us per frame, processor time):\n", rounds,
                kWarmFrames);
    warm.Print("warm");
    std::printf("%d rounds of one frame right after emptying either cache (us):\n", rounds);
    cold.Print("cold");
    screen.EmptyCaches();
    PrintWorkPerMiss("engine caches, cold frame:", kDistinct, [&] { screen.DrawFrame(labels); });
    hashMap.Clear();
    PrintWorkPerMiss("hash map cache, cold frame:", kDistinct, [&] { hashMap.DrawFrame(labels); });
}

// The program's own arguments, taken out of the command line before the benchmark library
// reads it: --rounds=N, and --comparison_only to leave the benchmarks out.
struct Arguments {
    int rounds = 201;
    bool comparisonOnly = false;
};

Arguments TakeArguments(int* argc, char** argv) {
    Arguments arguments;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            arguments.rounds = std::max(0, std::atoi(argv[i] + 9));
        } else if (std::strcmp(argv[i], "--comparison_only") == 0) {
            arguments.comparisonOnly = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    *argc = kept;
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments = TakeArguments(&argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (!arguments.comparisonOnly) {
        benchmark::RunSpecifiedBenchmarks();
    }
    CompareInterleaved(arguments.rounds);
    benchmark::Shutdown();
    return 0;
}
