// Road-name comparison: "Main St(East);ref|phone" and "Main St" name the same road.
#include "app/search/find_road_names.h"

#include "foundation/mstring.h"

namespace {

constexpr int kRoadNameUnits = 512;  // at most 511 units of a name are compared

// The comparable part of name into out: up to the first '|', ';' or '('.
void RoadNameKey(const unsigned short* name, unsigned short* out) {
    int n = 0;
    for (; name[n] && n + 1 < kRoadNameUnits; ++n) {
        const unsigned short c = name[n];
        if (c == '|' || c == ';' || c == '(') {
            break;
        }
        out[n] = c;
    }
    out[n] = 0;
}

}  // namespace

int IsTheSameRoad(const unsigned short* a, const unsigned short* b) {
    if (!a || !b) {
        return 0;
    }
    unsigned short keyA[kRoadNameUnits];
    unsigned short keyB[kRoadNameUnits];
    RoadNameKey(a, keyA);
    RoadNameKey(b, keyB);
    return MStrCmp(keyA, keyB) == 0 ? 1 : 0;
}
