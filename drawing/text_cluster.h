#pragma once
// Character clusters: a base character with the Thai combining marks that sit on it. Text is
// measured, cached and drawn cluster by cluster; a text without marks is one cluster per unit.
// A cluster beginning with a mark gets a space as its base. SARA AM (U+0E33) after a base is
// split: its NIKHAHIT (U+0E4D) joins the cluster and its SARA AA (U+0E32) begins the next one.
#include <cstdint>

#include "foundation/geometry_types.h"

constexpr int kClusterUnits = 16;                   // a base and up to 15 marks
constexpr int kClusterMaxMarks = kClusterUnits - 1;  // a longer run of marks starts a new cluster

struct TextCluster {
    unsigned short units[kClusterUnits];  // the base, then the marks in text order
    int length;                           // units used: the marks plus the base
    int markCount;
    bool startsWithMark;                  // the base is the space put in front of a mark
};

// 1 for a Thai combining mark.
bool MIsClusterMark(unsigned short unit);

// Walks a zero-terminated text cluster by cluster without changing it.
class ClusterCursor {
public:
    explicit ClusterCursor(const unsigned short* text) : m_text(text) {}

    int Position() const { return m_position; }
    // Splits off the cluster at the position and moves past it. With a limit below 0 (measuring)
    // marks are taken up to the first unit that is not one; drawing passes the number of units
    // it draws and takes no mark at or beyond it.
    void Split(TextCluster* cluster, int drawLimit);

private:
    unsigned short UnitAt(int position) const;

    const unsigned short* m_text;
    int m_position = 0;
    bool m_saraAaHere = false;  // the unit at the position is the SARA AA of a split SARA AM
};

// The size-cache key of a cluster: a lone base is its own key; otherwise the base in the high
// half and four bits of measuring code per mark from bit 0.
uint32_t MClusterSizeKey(const TextCluster& cluster);
// The image-cache key: the style in bits 0-3, the first unit in the high half and five bits of
// drawing code per further mark from bit 5.
uint32_t MClusterImageKey(const TextCluster& cluster, unsigned style);

// Measures the clusters that begin within the first `length` units (stopping at the text's
// terminator): the sum of their advances and the last one's height; in the bordered style the
// width grows by 2 per unit of length and the height by 2.
void MMeasureText(const unsigned short* text, int length, tagSIZE* size);
// The advance and cell of the one cluster at the cursor, measured as MMeasureText over one unit.
tagSIZE MMeasureClusterAt(const ClusterCursor& cursor);
