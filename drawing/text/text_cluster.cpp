/*
 * Cuts text with Thai marks into clusters, packs each cluster into cache keys and adds up cluster
 * sizes. The inline Split takes a base without marks itself and passes other clusters to
 * SplitWithMarks, which fills the units that both key functions then read. Measuring splits
 * without a limit and looks sizes up by key, while drawing first measures on a copy of the cursor
 * and then splits the real one at its limit. The cursor's position and its pending SARA AA belong
 * together and must change together.
 */
#include "drawing/text/text_cluster.h"

#include "drawing/text/font_lib.h"
#include "drawing/text/text_state.h"

namespace {

constexpr unsigned short kFirstMark = kClusterFirstMark;  // MAI HAN-AKAT
constexpr unsigned short kLastMark = kClusterLastMark;    // YAMAKKAN
constexpr unsigned short kSaraAm = 0x0E33;
constexpr unsigned short kNikhahit = 0x0E4D;
constexpr unsigned short kSpace = 0x0020;
constexpr int kNotMark = -1;

// Codes of the units U+0E31 to U+0E4E: measuring code, drawing code; kNotMark for a base.
struct MarkCodes {
    signed char measuring;
    signed char drawing;
};

// Only MAI HAN-AKAT has two codes. Its measuring code 0 fits four bits, and its drawing code 16
// needs the fifth; every drawing code is nonzero, so a first mark always shows in the image key.
constexpr MarkCodes kMarkCodes[kLastMark - kFirstMark + 1] = {
    {0, 16},                                                               // U+0E31 MAI HAN-AKAT
    {kNotMark, kNotMark},                                                  // U+0E32 SARA AA
    {14, 14},                                                              // U+0E33 SARA AM, as NIKHAHIT
    {1, 1},           {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},      // U+0E34 SARA I .. PHINTHU
    {kNotMark, kNotMark}, {kNotMark, kNotMark}, {kNotMark, kNotMark},      // U+0E3B .. U+0E3D
    {kNotMark, kNotMark}, {kNotMark, kNotMark}, {kNotMark, kNotMark},      // U+0E3E .. U+0E40
    {kNotMark, kNotMark}, {kNotMark, kNotMark}, {kNotMark, kNotMark},      // U+0E41 .. U+0E43
    {kNotMark, kNotMark}, {kNotMark, kNotMark}, {kNotMark, kNotMark},      // U+0E44 .. U+0E46
    {8, 8},           {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15},  // U+0E47 ..
};

const MarkCodes* CodesOf(unsigned short unit) {
    return unit >= kFirstMark && unit <= kLastMark ? &kMarkCodes[unit - kFirstMark] : nullptr;
}

// Rebuilds the header's mark bits from the table, bit i standing for U+0E31 + i, so the assertion
// below stops the build if the inline test and the table disagree.
constexpr uint32_t MarkBitsOfTable() {
    uint32_t bits = 0;
    for (int i = 0; i <= kLastMark - kFirstMark; ++i) {
        bits |= kMarkCodes[i].measuring != kNotMark ? uint32_t{1} << i : 0;
    }
    return bits;
}
static_assert(MarkBitsOfTable() == kClusterMarkBits, "the mark bits follow the table of mark codes");

// Shifting a 32-bit value by 32 or more is undefined, so marks that far along add nothing to the
// key. Clusters whose keys then coincide are told apart by the text kept in the cache entry.
uint32_t ShiftedCode(int code, int shift) {
    return shift < 32 ? static_cast<uint32_t>(code) << shift : 0;
}

}  // namespace

void ClusterCursor::SplitWithMarks(TextCluster* cluster, int drawLimit) {
    int position = m_position;
    // Must be read before the flag is cleared, since UnitAt returns the pending SARA AA only while
    // it is set.
    const unsigned short first = UnitAt(position);
    m_saraAaHere = false;
    cluster->startsWithMark = MIsClusterMark(first);
    cluster->length = 0;
    cluster->markCount = 0;
    // The mark itself follows as the second unit, so length stays markCount + 1. A leading SARA AM
    // is stored whole here, which is why the table has a code for it.
    if (cluster->startsWithMark) {
        cluster->units[cluster->length++] = kSpace;
        ++cluster->markCount;
    }
    cluster->units[cluster->length++] = first;
    ++position;
    while (cluster->markCount < kClusterMaxMarks && (drawLimit < 0 || position < drawLimit)) {
        const unsigned short unit = m_text[position];
        if (!MIsClusterMark(unit)) {
            break;
        }
        ++cluster->markCount;
        if (unit == kSaraAm) {
            // Its NIKHAHIT joins this cluster; its SARA AA, read in its place, begins the next.
            cluster->units[cluster->length++] = kNikhahit;
            // The position stays on the SARA AM. For U+0E19 U+0E33 this cluster is U+0E19 U+0E4D,
            // and the next begins with U+0E32 at position 1.
            m_saraAaHere = true;
            break;
        }
        cluster->units[cluster->length++] = unit;
        ++position;
    }
    m_position = position;
}

uint32_t MMarkedClusterSizeKey(const TextCluster& cluster) {
    uint32_t key = static_cast<uint32_t>(cluster.units[0]) << 16;
    for (int k = 0; k < cluster.markCount; ++k) {
        // U+0E01 U+0E34 U+0E48 gives 0x0E010091: codes 1 and 9 in the low bits. From the fifth
        // mark on, codes overlap the base.
        key |= ShiftedCode(CodesOf(cluster.units[k + 1])->measuring, 4 * k);
    }
    return key;
}

uint32_t MMarkedClusterImageKey(const TextCluster& cluster, unsigned style) {
    // After a leading mark the high half holds that mark instead of the space, and the loop starts
    // at the mark after it.
    const int firstMark = cluster.startsWithMark ? 1 : 0;
    uint32_t key = (style & 15u) | static_cast<uint32_t>(cluster.units[firstMark]) << 16;
    for (int k = firstMark; k < cluster.markCount; ++k) {
        // The same three units in style 2 give 0x0E012422: 1 << 5, 9 << 10 and the style.
        key |= ShiftedCode(CodesOf(cluster.units[k + 1])->drawing, 5 + 5 * k);
    }
    return key;
}

void MMeasureText(const unsigned short* text, int length, tagSIZE* size) {
    if (size == nullptr) {
        return;
    }
    *size = tagSIZE{0, 0};
    if (text == nullptr) {
        return;
    }
    ClusterCursor cursor(text);
    bool measured = false;
    // A split SARA AM leaves the position on a nonzero unit, so its SARA AA is measured next if it
    // lies within length.
    while (cursor.Position() < length && text[cursor.Position()] != 0) {
        TextCluster cluster;
        cursor.Split(&cluster, -1);
        const tagSIZE part = MTextSizeLookup(MClusterSizeKey(cluster), cluster);
        size->cx += part.cx;
        size->cy = part.cy;
        measured = true;
    }
    if (measured && MGetTextStyle() == TEXT_STYLE_BORDERED) {
        // Two pixels per unit, as the bordered style has always measured (a cluster with marks
        // measures wider than it draws).
        const bool cutShort = text[cursor.Position()] == 0 && cursor.Position() < length;
        // A length of 10 on a text of 4 units adds 8, not 20.
        size->cx += 2 * (cutShort ? cursor.Position() : length);
        size->cy += 2;
    }
}

tagSIZE MMeasureClusterAt(const ClusterCursor& cursor) {
    // Splitting a copy leaves the caller's position and pending SARA AA untouched.
    ClusterCursor ahead = cursor;
    TextCluster cluster;
    ahead.Split(&cluster, -1);
    return MClusterCell(cluster);
}

tagSIZE MSplitMarkedClusterToDraw(ClusterCursor* cursor, int drawLimit, TextCluster* cluster) {
    // Must come before the split, which moves the cursor. With a base, two marks and a limit of 2,
    // the cell covers all three units but the cluster holds two.
    const tagSIZE cell = MMeasureClusterAt(*cursor);
    cursor->Split(cluster, drawLimit);
    return cell;
}
