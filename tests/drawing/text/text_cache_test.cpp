// The glyph and size caches over a back end whose calls are counted: entry counts from the
// budget, recycling of fonts and clusters, promotion, and fonts deleted and made again.
#include "drawing/text/font_lib.h"
#include "drawing/text/text_cluster.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "drawing/batch_draw.h"
#include "drawing/text/glyph_image.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "foundation/mstring.h"
#include "tests/drawing/drawing_surface.h"
#include "tests/drawing/text/fake_font_backend.h"

namespace {

using fake_font::Counts;
using fake_font::Font;
using fake_font::FakeFontTest;

constexpr unsigned kSmallBudgetFor48 = 1328 + 2996;  // exactly one entry at 48 × 48

TextCluster Single(unsigned short unit) {
    TextCluster cluster{};
    cluster.units[0] = unit;
    cluster.length = 1;
    return cluster;
}

// Measures one single-unit cluster (the unit is its own size key); true when it was measured
// anew.
bool MeasureMissed(unsigned short unit) {
    const int before = Counts().measured;
    MTextSizeLookup(unit, Single(unit));
    return Counts().measured != before;
}

bool RenderMissed(unsigned short unit) {
    const int before = Counts().rendered;
    const tagSIZE cell = {8, 10};
    MTextImageLookup(unit << 16, Single(unit), cell);
    return Counts().rendered != before;
}

TEST(GlyphCacheSizing, EntriesFollowTheBudgetFormula) {
    const struct {
        unsigned size, budget;
        uint64_t cost, entries, imageBytes;
    } cases[] = {
        {48, 1048576, 2996, 349, 2952},
        {80, 3145728, 8116, 387, 8072},
        {0, 1048576, 44, (1048576 - 1328) / 44, 72},
        {48, 1000, 2996, 0, 2952},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(MGlyphCacheEntryCost(c.size, c.size), c.cost);
        EXPECT_EQ(MGlyphCacheEntryCount(c.size, c.size, c.budget), c.entries);
        EXPECT_EQ(MGlyphImageBytes(c.size, c.size), c.imageBytes);
    }
}

class TextCacheTest : public FakeFontTest {};

// The start-up settings give 349 and 387 entries on each side: that many clusters stay cached,
// and one more recycles the tail, the first cluster cached.
TEST_F(TextCacheTest, BudgetDecidesHowManyClustersStayCached) {
    const struct {
        unsigned size, budget;
        int entries;
    } cases[] = {{48, 1048576, 349}, {80, 3145728, 387}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        BuildCaches(c.size, c.budget);
        const auto first = static_cast<unsigned short>(0x4E00);
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_TRUE(MeasureMissed(static_cast<unsigned short>(first + i)));
            EXPECT_TRUE(RenderMissed(static_cast<unsigned short>(first + i)));
        }
        for (int i = 0; i < c.entries; ++i) {
            ASSERT_FALSE(MeasureMissed(static_cast<unsigned short>(first + i))) << i;
            ASSERT_FALSE(RenderMissed(static_cast<unsigned short>(first + i))) << i;
        }
        EXPECT_TRUE(MeasureMissed(static_cast<unsigned short>(first + c.entries)));
        EXPECT_TRUE(RenderMissed(static_cast<unsigned short>(first + c.entries)));
        EXPECT_FALSE(MeasureMissed(static_cast<unsigned short>(first + 1)));
        EXPECT_TRUE(MeasureMissed(first));
        EXPECT_TRUE(RenderMissed(first));
    }
}

// An entry is moved forward on its 33rd use (the miss that made it counts as the first): with
// 31 more hits the entry is still the tail and is recycled; with 32 the next entry is. Drawing
// a cluster uses its entries on both sides as the two lookups do.
TEST_F(TextCacheTest, EntriesMoveForwardEvery33Uses) {
    drawing_test::DrawingSurface surface(64, 64, 16);
    const auto lookUp = [](unsigned short unit) {
        MeasureMissed(unit);
        RenderMissed(unit);
    };
    const auto draw = [](unsigned short unit) {
        const unsigned short text[] = {unit, 0};
        MDrawText(0, 0, text);
    };
    const struct {
        int hits;
        bool firstSurvives;
    } cases[] = {{31, false}, {32, true}};
    for (const auto& use :
         {std::function<void(unsigned short)>(lookUp), std::function<void(unsigned short)>(draw)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.hits);
            BuildCaches(48, 1048576);
            for (int i = 0; i < 349; ++i) {
                use(static_cast<unsigned short>(0x100 + i));
            }
            const fake_font::Calls filled = Counts();
            for (int i = 0; i < c.hits; ++i) {
                use(0x100);
            }
            ASSERT_EQ(Counts().measured, filled.measured);
            ASSERT_EQ(Counts().rendered, filled.rendered);
            use(0x7000);
            const fake_font::Calls recycled = Counts();
            use(0x100);
            EXPECT_EQ(Counts().measured != recycled.measured, !c.firstSurvives);
            EXPECT_EQ(Counts().rendered != recycled.rendered, !c.firstSurvives);
        }
    }
}

// 32 fonts keep their clusters; the 33rd takes the slot of the font least recently moved
// forward, and that font's clusters are made again when it returns.
TEST_F(TextCacheTest, ThirtyThirdFontRecyclesASlot) {
    for (int f = 0; f < kTextCacheFonts; ++f) {
        MSetFont(Font(f));
        EXPECT_TRUE(MeasureMissed('A'));
        EXPECT_TRUE(RenderMissed('A'));
        EXPECT_EQ(Counts().lastFont, Font(f));
    }
    for (int f = 0; f < kTextCacheFonts; ++f) {
        MSetFont(Font(f));
        ASSERT_FALSE(MeasureMissed('A')) << f;
        ASSERT_FALSE(RenderMissed('A')) << f;
    }
    MSetFont(Font(kTextCacheFonts));
    EXPECT_TRUE(MeasureMissed('A'));
    MSetFont(Font(1));
    EXPECT_FALSE(MeasureMissed('A'));
    MSetFont(Font(0));
    EXPECT_TRUE(MeasureMissed('A'));
    EXPECT_TRUE(RenderMissed('A'));
}

// An entry recycled from another font's cache leaves that cache: the other font misses it.
TEST_F(TextCacheTest, RecycledEntryLeavesTheOtherFontsCache) {
    BuildCaches(48, kSmallBudgetFor48);
    MSetFont(Font(0));
    EXPECT_TRUE(MeasureMissed('A'));
    MSetFont(Font(1));
    EXPECT_TRUE(MeasureMissed('B'));
    MSetFont(Font(0));
    EXPECT_TRUE(MeasureMissed('A'));
}

TEST_F(TextCacheTest, SetFontSwitchesAndReturnsThePrevious) {
    EXPECT_EQ(MGetCurrentFont(), fake_font::DefaultFont());
    EXPECT_EQ(MSetFont(Font(3)), fake_font::DefaultFont());
    EXPECT_EQ(MSetFont(Font(3)), Font(3));
    EXPECT_EQ(MGetCurrentFont(), Font(3));
    EXPECT_EQ(MSetFont(nullptr), Font(3));
    EXPECT_EQ(MGetCurrentFont(), fake_font::DefaultFont());
}

// A deleted font's handle may come back for a new font: nothing cached for the old one is
// served to it, and the default font takes over while the deleted one was current.
TEST_F(TextCacheTest, ForgottenFontIsNeverServedItsOldClusters) {
    MSetFont(Font(5));
    EXPECT_TRUE(MeasureMissed('A'));
    EXPECT_TRUE(RenderMissed('A'));
    MForgetFont(Font(5));
    EXPECT_EQ(MGetCurrentFont(), fake_font::DefaultFont());
    MSetFont(Font(5));
    EXPECT_TRUE(MeasureMissed('A'));
    EXPECT_TRUE(RenderMissed('A'));
    EXPECT_EQ(Counts().lastFont, Font(5));
}

// Keys stop telling clusters apart after a few marks; the cached text does.
TEST_F(TextCacheTest, ClustersWithTheSameKeyAreToldApart) {
    TextCluster a{}, b{};
    a.units[0] = b.units[0] = 0x0E01;
    for (int k = 1; k <= 9; ++k) {
        a.units[k] = b.units[k] = 0x0E48;
    }
    b.units[9] = 0x0E49;
    a.length = b.length = 10;
    a.markCount = b.markCount = 9;
    const uint32_t key = MClusterSizeKey(a);
    ASSERT_EQ(MClusterSizeKey(b), key);
    MTextSizeLookup(key, a);
    MTextSizeLookup(key, b);
    EXPECT_EQ(Counts().measured, 2);
    MTextSizeLookup(key, b);
    EXPECT_EQ(Counts().measured, 2);
}

// A cluster without glyphs gets an empty cell, not the coverage its entry held before.
TEST_F(TextCacheTest, UnrenderableClusterShowsNothing) {
    BuildCaches(48, kSmallBudgetFor48);
    const tagSIZE cell = {8, 10};
    M_DIB* image = MTextImageLookup('A' << 16, Single('A'), cell);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->lpMask[0], fake_font::kFakeCoverage);
    M_DIB* again = MTextImageLookup(fake_font::kFakeNoGlyph << 16, Single(fake_font::kFakeNoGlyph), cell);
    ASSERT_EQ(again, image);
    EXPECT_EQ(MDibWidth(image), 8);
    EXPECT_EQ(MDibHeight(image), 10);
    for (int i = 0; i < 8 * 10; ++i) {
        ASSERT_EQ(image->lpMask[i], 0) << i;
    }
}

// Settings that leave no entry, or no usable default font, leave text without caches: sizes are
// (0, 0) and no image is handed out.
TEST_F(TextCacheTest, WithoutCachesOrFontNothingIsMeasured) {
    const struct {
        unsigned size, budget;
        bool defaultFont;
    } cases[] = {{48, 1000, true}, {0, 1048576, true}, {2000, 1048576 * 64u, true}, {48, 1048576, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        fake_font::DefaultFont() = c.defaultFont ? Font(63) : nullptr;
        BuildCaches(c.size, c.budget);
        const tagSIZE size = MTextSizeLookup('A', Single('A'));
        EXPECT_EQ(size.cx, 0);
        EXPECT_EQ(size.cy, 0);
        EXPECT_EQ(MTextImageLookup('A' << 16, Single('A'), tagSIZE{8, 10}), nullptr);
        EXPECT_EQ(Counts().measured, 0);
    }
}

// The point form as the size and image lookups give it, one after the other for each cluster:
// the cell measured, the cluster split off, its image looked up and drawn unless it lies wholly
// left of the target.
void DrawThroughTheLookups(int x, int y, const unsigned short* text) {
    const GlyphPointRenderer render = MTextPointRenderer();
    const int count = MStrLen(text);
    ClusterCursor cursor(text);
    while (cursor.Position() < count && x < g_width) {
        const tagSIZE cell = MMeasureClusterAt(cursor);
        TextCluster cluster;
        cursor.Split(&cluster, count);
        if (x + cell.cx >= 0) {
            M_DIB* image = MTextImageLookup(MClusterImageKey(cluster, MGetTextStyle()), cluster, cell);
            MTextPaintPalette(image);
            render(x, y, image, 0, 0, std::min(cell.cx, g_width - x), cell.cy);
        }
        x += cell.cx;
    }
}

struct Step {
    int font;
    TEXT_STYLE style;
    std::vector<unsigned short> text;  // zero-terminated
    int x, y;
};

// Texts of Latin letters, Thai with marks and SARA AM, and a unit without a glyph, in three
// fonts and all styles, at places that cut them at either edge. A few letters, fonts and styles
// come up far more often than the others, so that some entries are used often enough to move
// forward while the rest are recycled.
std::vector<Step> RandomScript(int steps) {
    const unsigned short units[] = {'A', 'A', 'A', 'A', 'A', 'A',    'B',    'B',    'B',
                                    'C', 'C', 'D', 'E', 'F', 0x0E01, 0x0E48, 0x0E33, fake_font::kFakeNoGlyph};
    const int fonts[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2};
    const TEXT_STYLE styles[] = {TEXT_STYLE_PLAIN, TEXT_STYLE_PLAIN,    TEXT_STYLE_PLAIN,
                                 TEXT_STYLE_PLAIN, TEXT_STYLE_BORDERED, TEXT_STYLE_PLATE};
    const int places[] = {-12, -3, 0, 9, 50};
    std::mt19937 random(53);
    const auto pick = [&random](const auto& from) { return from[random() % std::size(from)]; };
    std::vector<Step> script;
    for (int i = 0; i < steps; ++i) {
        Step step{pick(fonts), pick(styles), {}, pick(places), static_cast<int>(random() % 6) * 10};
        for (unsigned n = 1 + random() % 6; n > 0; --n) {
            step.text.push_back(pick(units));
        }
        step.text.push_back(0);
        script.push_back(step);
    }
    return script;
}

struct Outcome {
    std::vector<std::u16string> calls;
    std::vector<unsigned> pixels;
};

template <typename Draw>
Outcome Play(const std::vector<Step>& script, Draw draw) {
    Counts() = fake_font::Calls{};
    drawing_test::DrawingSurface surface(64, 64, 16, MRGB(96, 96, 96));
    for (const Step& step : script) {
        MSetFont(Font(step.font));
        MSetTextStyle(step.style);
        draw(step.x, step.y, step.text.data());
    }
    return Outcome{Counts().log, surface.Pixels()};
}

// Drawing finds a cluster's image through the size entry that measured it, not the tree; it must
// reach the back end and draw exactly as the two lookups do, through recycled entries, fonts
// and styles.
TEST_F(TextCacheTest, DrawingDoesWhatTheLookupsDo) {
    const std::vector<Step> script = RandomScript(1000);
    const unsigned sixEntries = 1328 + 6 * 2996;  // so that clusters are recycled
    BuildCaches(48, sixEntries);
    const Outcome drawn =
        Play(script, [](int x, int y, const unsigned short* text) { MDrawText(x, y, text); });
    BuildCaches(48, sixEntries);
    const Outcome lookedUp = Play(script, DrawThroughTheLookups);
    EXPECT_GT(drawn.calls.size(), 1000u);
    EXPECT_EQ(drawn.calls, lookedUp.calls);
    EXPECT_EQ(drawn.pixels, lookedUp.pixels);
}

}  // namespace
