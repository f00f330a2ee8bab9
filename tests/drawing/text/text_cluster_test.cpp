// Splitting text into clusters of a base and its Thai marks, the cluster keys and measuring.
#include "drawing/text/text_cluster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/text/text_draw.h"
#include "tests/drawing/text/fake_font_backend.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fake_font::FakeFontTest;
using fake_font::kFakeAdvance;
using fake_font::kFakeHeight;

constexpr char16_t kKoKai = u'\u0E01';

struct Split {
    std::u16string text;
    int markCount;
    uint32_t sizeKey;
};

std::vector<Split> SplitAll(const std::u16string& text, int drawLimit = -1) {
    std::vector<unsigned short> units = fixtures::Wide(text);
    ClusterCursor cursor(units.data());
    std::vector<Split> clusters;
    const int end = drawLimit >= 0 ? drawLimit : static_cast<int>(text.size());
    while (cursor.Position() < end) {
        TextCluster cluster;
        cursor.Split(&cluster, drawLimit);
        clusters.push_back({std::u16string(cluster.units, cluster.units + cluster.length), cluster.markCount,
                            MClusterSizeKey(cluster)});
    }
    return clusters;
}

TEST(TextClusterTest, TextSplitsIntoBasesWithTheirMarks) {
    const struct {
        std::u16string text;
        std::vector<Split> clusters;
    } cases[] = {
        {u"AB", {{u"A", 0, 0x41}, {u"B", 0, 0x42}}},
        {u"\u0E01\u0E34\u0E48", {{u"\u0E01\u0E34\u0E48", 2, (0x0E01u << 16) | 1 | (9 << 4)}}},
        // SARA AM: its NIKHAHIT stays with the consonant, its SARA AA begins the next cluster.
        {u"\u0E01\u0E33", {{u"\u0E01\u0E4D", 1, (0x0E01u << 16) | 14}, {u"\u0E32", 0, 0x0E32}}},
        // A leading mark gets a space as its base; nothing after the run is skipped.
        {u"\u0E48\u0E01", {{u" \u0E48", 1, (0x20u << 16) | 9}, {u"\u0E01", 0, 0x0E01}}},
        {u"\u0E01\u0E31", {{u"\u0E01\u0E31", 1, 0x0E01u << 16}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first unit " << std::hex << static_cast<unsigned>(c.text[0]));
        const std::vector<Split> clusters = SplitAll(c.text);
        ASSERT_EQ(clusters.size(), c.clusters.size());
        for (size_t i = 0; i < clusters.size(); ++i) {
            EXPECT_TRUE(clusters[i].text == c.clusters[i].text) << i;
            EXPECT_EQ(clusters[i].markCount, c.clusters[i].markCount) << i;
            EXPECT_EQ(clusters[i].sizeKey, c.clusters[i].sizeKey) << i;
        }
    }
}

// A run of 20 marks fills one cluster with 15 and starts another (with a space base) for the
// rest; no cluster holds more than its buffer.
TEST(TextClusterTest, LongMarkRunsAreSplitAtFifteenMarks) {
    std::u16string text(1, kKoKai);
    text.append(20, u'\u0E48');
    const std::vector<Split> clusters = SplitAll(text);
    ASSERT_EQ(clusters.size(), 2u);
    EXPECT_EQ(clusters[0].markCount, 15);
    EXPECT_EQ(clusters[0].text.size(), 16u);
    EXPECT_EQ(clusters[1].markCount, 5);
    EXPECT_EQ(clusters[1].text, u" " + std::u16string(5, u'\u0E48'));
}

TEST(TextClusterTest, DrawingTakesNoMarkBeyondItsCount) {
    const std::vector<Split> clusters = SplitAll(u"\u0E01\u0E34\u0E48", 2);
    ASSERT_EQ(clusters.size(), 1u);
    EXPECT_EQ(clusters[0].text, u"\u0E01\u0E34");
}

TEST(TextClusterTest, ImageKeysCarryStyleFirstUnitAndDrawingCodes) {
    const struct {
        std::u16string text;
        unsigned style;
        uint32_t key;
    } cases[] = {
        {u"A", 2, 2 | (0x41u << 16)},
        {u"\u0E01\u0E31", 1, 1 | (0x0E01u << 16) | (16 << 5)},
        {u"\u0E01\u0E34\u0E48", 0, (0x0E01u << 16) | (1 << 5) | (9 << 10)},
        // A leading mark is the first unit itself; the marks after it count from the second.
        {u"\u0E48\u0E34", 0, (0x0E48u << 16) | (1 << 10)},
    };
    for (const auto& c : cases) {
        std::vector<unsigned short> units = fixtures::Wide(c.text);
        ClusterCursor cursor(units.data());
        TextCluster cluster;
        cursor.Split(&cluster, -1);
        EXPECT_EQ(MClusterImageKey(cluster, c.style), c.key) << std::hex << c.key;
    }
}

class TextMeasureTest : public FakeFontTest {};

tagSIZE Measure(const std::u16string& text) {
    std::vector<unsigned short> units = fixtures::Wide(text);
    tagSIZE size{};
    MGetTextSize(units.data(), &size);
    return size;
}

// Each unit advances kFakeAdvance. A split SARA AM measures as NIKHAHIT plus SARA AA, as drawn.
TEST_F(TextMeasureTest, MeasuresClusterByCluster) {
    EXPECT_EQ(Measure(u"AB").cx, 2 * kFakeAdvance);
    EXPECT_EQ(Measure(u"AB").cy, kFakeHeight);
    EXPECT_EQ(Measure(u"\u0E01\u0E33").cx, 3 * kFakeAdvance);
    EXPECT_EQ(Measure(u"").cx, 0);
    const tagSIZE noGlyph = Measure(std::u16string(1, static_cast<char16_t>(fake_font::kFakeNoGlyph)));
    EXPECT_EQ(noGlyph.cx, 0);
    EXPECT_EQ(noGlyph.cy, 0);
}

// The bordered style adds 2 per unit, marks included, and 2 to the height: five units, two of
// them marks, measure 10 wider though only three clusters are drawn.
TEST_F(TextMeasureTest, BorderedStyleAddsTwoPerUnit) {
    const std::u16string text = u"\u0E01\u0E34A\u0E02\u0E48";
    const tagSIZE plain = Measure(text);
    MSetTextStyle(TEXT_STYLE_BORDERED);
    const tagSIZE bordered = Measure(text);
    EXPECT_EQ(bordered.cx, plain.cx + 10);
    EXPECT_EQ(bordered.cy, plain.cy + 2);
    EXPECT_EQ(Measure(u"AB").cx, 2 * kFakeAdvance + 4);
}

TEST_F(TextMeasureTest, LengthCountsClustersBeginningWithinIt) {
    std::vector<unsigned short> units = fixtures::Wide(u"\u0E01\u0E34\u0E48B");
    tagSIZE size{};
    MGetTextSizeEx(units.data(), 1, &size);  // the marks after the first unit come along
    EXPECT_EQ(size.cx, 3 * kFakeAdvance);
    MGetTextSizeEx(units.data(), 40, &size);  // stops at the terminator
    EXPECT_EQ(size.cx, 4 * kFakeAdvance);
}

}  // namespace
