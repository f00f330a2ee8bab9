// Freeway facility hints: a rest or parking area and a toll station ahead are each announced once
// in each of three distance windows (about 2 km, 1 km and 500 m). A latch keeps a window from
// repeating; it opens again only in a gap between windows, so the next window speaks once more.
#include "voice/navi_check_state.h"
#include "voice/play_sound_navi_bond.h"

namespace voice {

namespace {

constexpr uint8_t kTollStation = 10;
constexpr uint8_t kRestArea = 11;
constexpr uint8_t kParkingArea = 12;
// Hint code = kWindows x facility group + window.
constexpr int kWindows = 3;
constexpr int kRestGroup = 0;
constexpr int kTollGroup = 2;

struct SDistanceRange {
    uint32_t from;
    uint32_t to;  // included
};

constexpr SDistanceRange kHintWindows[kWindows] = {{1900, 2100}, {900, 1100}, {500, 600}};
constexpr SDistanceRange kGaps[] = {{2101, UINT32_MAX}, {1101, 1899}, {601, 899}};

bool Within(const SDistanceRange& range, uint32_t metres) {
    return metres >= range.from && metres <= range.to;
}

// The window metres lies in; -1 for none.
int HintWindow(uint32_t metres) {
    for (int w = 0; w < kWindows; ++w) {
        if (Within(kHintWindows[w], metres)) {
            return w;
        }
    }
    return -1;
}

bool InGap(uint32_t metres) {
    for (const SDistanceRange& gap : kGaps) {
        if (Within(gap, metres)) {
            return true;
        }
    }
    return false;
}

// The first facility found of a kind in [firstKind, lastKind]; null for none.
SFreewayInfo* FirstFacility(SNextTurnInfo& next, uint8_t firstKind, uint8_t lastKind) {
    for (SFreewayInfo& facility : next.facilities) {
        if (facility.found && facility.form >= firstKind && facility.form <= lastKind) {
            return &facility;
        }
    }
    return nullptr;
}

}  // namespace

void CPlaySoundNaviBond::Sound_TWHW_TollNRest(SNextTurnInfo* next) {
    if (!next) {
        return;
    }
    SNaviCheckState& state = NaviCheckState();
    HintFacility(*next, kRestArea, kParkingArea, kRestGroup, state.restOrParkingLatch);
    HintFacility(*next, kTollStation, kTollStation, kTollGroup, state.tollLatch);
}

void CPlaySoundNaviBond::HintFacility(SNextTurnInfo& next, uint8_t firstKind, uint8_t lastKind,
                                      int firstGroup, bool& latch) {
    SFreewayInfo* facility = FirstFacility(next, firstKind, lastKind);
    if (!facility) {
        latch = false;
        return;
    }
    const int window = HintWindow(facility->distance);
    if (!latch && window >= 0) {
        latch = true;
        const int group = firstGroup + (facility->form - firstKind);
        PlaySound_RampHint(static_cast<unsigned char>(kWindows * group + window), facility->name);
    } else if (InGap(facility->distance)) {
        latch = false;
    }
}

}  // namespace voice
