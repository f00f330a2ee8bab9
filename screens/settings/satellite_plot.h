#pragma once
// Where the GPS status page draws the satellites of a raw GPS record. The plot is a chart of
// elevation (0 degrees at its left edge, 90 at its right) against azimuth (south at the top and
// the bottom, north in the middle); each satellite's signal bar lies beside the plot at the height
// of its dot. The record comes from the receiver (or the host's satellite report): every count,
// number and angle in it is outside input, so the entries are taken only as far as the record
// holds them and points outside the plot are left out.
#include "foundation/geometry_types.h"
#include "foundation/gps_records.h"

// The signal-to-noise ratio at which the bar fills its whole area.
constexpr int kFullSignalSnr = 43;

struct SSatelliteMark {
    int prn;
    tagPOINT point;  // the dot's centre, inside the plot
    bool used;       // the satellite takes part in the fix
    int barWidth;    // pixels of its signal bar; 0 for no bar
};

// Fills marks (room for capacity) with the satellites of the record that fall inside the plot,
// in the record's order; the number filled. Entries with number 0 are empty; the record's count
// is taken up to the record's capacity. barAreaWidth is the width of the signal bars' area.
int PlaceSatellites(const SCPS_BASE_RAWINFO& raw, const tagRECT& plot, int barAreaWidth,
                    SSatelliteMark* marks, int capacity);

// The fix state of the record: 'A' valid, 'V' void, anything else no fix at all.
enum class EFixState { kValid, kVoid, kNone };
EFixState FixState(const SCPS_BASE_RAWINFO& raw);
