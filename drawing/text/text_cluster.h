#pragma once
// Character clusters: a base character with the Thai combining marks that sit on it. Text is
// measured, cached and drawn cluster by cluster; a text without marks is one cluster per unit.
// A cluster beginning with a mark gets a space as its base. SARA AM (U+0E33) after a base is
// split: its NIKHAHIT (U+0E4D) joins the cluster and its SARA AA (U+0E32) begins the next one.
#include <cstdint>

#include "drawing/text/font_lib.h"
#include "drawing/text/text_state.h"
#include "foundation/geometry_types.h"

constexpr int kClusterUnits = 16;                   // a base and up to 15 marks
constexpr int kClusterMaxMarks = kClusterUnits - 1;  // a longer run of marks starts a new cluster

struct TextCluster {
    unsigned short units[kClusterUnits];  // the base, then the marks in text order
    int length;                           // units used: the marks plus the base
    int markCount;
    bool startsWithMark;                  // the base is the space put in front of a mark
};

// The Thai combining marks, U+0E31 and U+0E33 to U+0E3A and U+0E47 to U+0E4E, as bits from
// U+0E31 up.
constexpr unsigned short kClusterFirstMark = 0x0E31;
constexpr unsigned short kClusterLastMark = 0x0E4E;
constexpr uint32_t kClusterMarkBits = 0x3FC003FDu;

// 1 for a Thai combining mark.
inline bool MIsClusterMark(unsigned short unit) {
    const unsigned offset = unsigned{unit} - kClusterFirstMark;
    return offset <= kClusterLastMark - kClusterFirstMark && ((kClusterMarkBits >> offset) & 1u) != 0;
}

// The cluster of a base without marks.
inline TextCluster MLoneBaseCluster(unsigned short base) {
    TextCluster cluster;
    cluster.units[0] = base;
    cluster.length = 1;
    cluster.markCount = 0;
    cluster.startsWithMark = false;
    return cluster;
}

// Walks a zero-terminated text cluster by cluster without changing it.
class ClusterCursor {
public:
    explicit ClusterCursor(const unsigned short* text) : m_text(text) {}

    int Position() const { return m_position; }
    // The position is at the text's terminator.
    bool AtEnd() const { return UnitAt(m_position) == 0; }
    // Splits off the cluster at the position and moves past it. With a limit below 0 (measuring)
    // marks are taken up to the first unit that is not one; drawing passes the number of units
    // it draws and takes no mark at or beyond it.
    void Split(TextCluster* cluster, int drawLimit) {
        const unsigned short base = TakeLoneBase();
        if (base != 0) {
            *cluster = MLoneBaseCluster(base);
        } else {
            SplitWithMarks(cluster, drawLimit);
        }
    }
    // Moves past the cluster at the position when it is a base without marks, which splits alike
    // for measuring and drawing, and returns the base; 0, with nothing changed, for any other.
    unsigned short TakeLoneBase() {
        const unsigned short first = UnitAt(m_position);
        if (first == 0 || MIsClusterMark(first) || MIsClusterMark(m_text[m_position + 1])) {
            return 0;
        }
        ++m_position;
        m_saraAaHere = false;
        return first;
    }

private:
    void SplitWithMarks(TextCluster* cluster, int drawLimit);
    unsigned short UnitAt(int position) const {
        return m_saraAaHere && position == m_position ? kSaraAa : m_text[position];
    }

    static constexpr unsigned short kSaraAa = 0x0E32;

    const unsigned short* m_text;
    int m_position = 0;
    bool m_saraAaHere = false;  // the unit at the position is the SARA AA of a split SARA AM
};

// The keys of a cluster with marks, below.
uint32_t MMarkedClusterSizeKey(const TextCluster& cluster);
uint32_t MMarkedClusterImageKey(const TextCluster& cluster, unsigned style);

// The keys of a base without marks, which belong to no other cluster: the size keys of the
// others carry their base above bit 15, their image keys a mark code in bits 5-14 or, for a lone
// mark, the mark as first unit.
inline uint32_t MLoneBaseSizeKey(unsigned short base) {
    return base;
}
inline uint32_t MLoneBaseImageKey(unsigned short base, unsigned style) {
    return (style & 15u) | uint32_t{base} << 16;
}

// The size-cache key of a cluster: a lone base is its own key; otherwise the base in the high
// half and four bits of measuring code per mark from bit 0.
inline uint32_t MClusterSizeKey(const TextCluster& cluster) {
    return cluster.markCount == 0 ? MLoneBaseSizeKey(cluster.units[0]) : MMarkedClusterSizeKey(cluster);
}
// The image-cache key: the style in bits 0-3, the first unit in the high half and five bits of
// drawing code per further mark from bit 5.
inline uint32_t MClusterImageKey(const TextCluster& cluster, unsigned style) {
    return cluster.markCount == 0 ? MLoneBaseImageKey(cluster.units[0], style)
                                  : MMarkedClusterImageKey(cluster, style);
}

// Measures the clusters that begin within the first `length` units (stopping at the text's
// terminator): the sum of their advances and the last one's height; in the bordered style the
// width grows by 2 per unit of length and the height by 2.
void MMeasureText(const unsigned short* text, int length, tagSIZE* size);
// The advance and cell of the one cluster at the cursor, measured as MMeasureText over one unit.
tagSIZE MMeasureClusterAt(const ClusterCursor& cursor);
// The cell a cluster split for measuring is drawn in: its size, in the bordered style 2 more
// each way.
inline tagSIZE MClusterCell(const TextCluster& cluster) {
    return MTextCellOf(MTextSizeLookup(MClusterSizeKey(cluster), cluster));
}
// MSplitClusterToDraw for a cluster with marks.
tagSIZE MSplitMarkedClusterToDraw(ClusterCursor* cursor, int drawLimit, TextCluster* cluster);

// Splits off the cluster at the cursor for drawing the first `drawLimit` units and returns its
// cell, measured as MMeasureClusterAt does before the split (measuring takes marks beyond the
// limit too). A cluster without marks is split once for both.
inline tagSIZE MSplitClusterToDraw(ClusterCursor* cursor, int drawLimit, TextCluster* cluster) {
    const unsigned short base = cursor->TakeLoneBase();
    if (base == 0) {
        return MSplitMarkedClusterToDraw(cursor, drawLimit, cluster);
    }
    *cluster = MLoneBaseCluster(base);
    return MClusterCell(*cluster);
}
