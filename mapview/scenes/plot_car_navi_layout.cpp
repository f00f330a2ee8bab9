/*
 * Decides which panel layout suits a set of facts and gathers the freeway entries shown in it. The
 * choice passes through the gates for fix, road, route and turn data in that order, and the first
 * that fails gives the status code. Past the gates, a shown junction picture takes precedence over
 * the turn layouts. Nothing is stored between calls, so the same facts give the same layout.
 */
#include "mapview/scenes/plot_car_navi_layout.h"

#include <algorithm>

#include "foundation/mstring.h"
#include "mapview/painters/map_paint_navi_parts.h"

namespace {

constexpr uint32_t kShortLayoutMetres = 500;
constexpr uint32_t kSmallLayoutMetres = 800;

bool UsableFix(char source) {
    return source == 'S' || source == 'A' || source == 'I' || source == 'T';
}

SNaviPanelChoice NoGuidance(int code) {
    return {NAVI_PANEL_NO_GUIDANCE, code};
}

uint32_t JunctionLayout(const SNaviPanelFacts& facts) {
    if (facts.junctionViewMode == kJunctionViewPictureOnly) {
        return NAVI_PANEL_RAMP4;
    }
    // The larger count decides, not the sum: one entry and a following turn give k = 1 and RAMP2,
    // two entries give RAMP3.
    const int k = std::max(facts.freewayCount, facts.following);
    return k == 0 ? NAVI_PANEL_RAMP1 : k == 1 ? NAVI_PANEL_RAMP2 : NAVI_PANEL_RAMP3;
}

uint32_t TurnLayout(const SNaviPanelFacts& facts) {
    if (facts.roadClass >= facts.classThreshold && facts.turnDistance >= kShortLayoutMetres) {
        // With a road class at the threshold, 650 m gives M, 800 m gives S, and 499 m falls
        // through to the L layouts.
        if (facts.turnDistance < kSmallLayoutMetres) {
            return facts.roadTypeIcon ? NAVI_PANEL_M2 : NAVI_PANEL_M1;
        }
        return facts.roadTypeIcon ? NAVI_PANEL_S2 : NAVI_PANEL_S1;
    }
    // Here the extras are summed: an exit board plus two freeway entries make 3 and give L5.
    const int extras = facts.exitBoard + facts.following + facts.freewayCount;
    if (extras == 0) {
        return facts.roadTypeIcon ? NAVI_PANEL_L2 : NAVI_PANEL_L1;
    }
    if (extras == 1) {
        return facts.roadTypeIcon ? NAVI_PANEL_L4 : NAVI_PANEL_L3;
    }
    return NAVI_PANEL_L5;
}

bool HoldsAnyWord(const unsigned short* text, const unsigned short* const* words, int wordCount) {
    for (int i = 0; i < wordCount; ++i) {
        if (words[i] && words[i][0] != 0 && MStrStr(text, words[i])) {
            return true;
        }
    }
    return false;
}

}  // namespace

SNaviPanelChoice ChooseNaviPanelLayout(const SNaviPanelFacts& facts) {
    if (!UsableFix(facts.fixSource)) {
        return NoGuidance(kNaviStatusNoFix);
    }
    if (!facts.onRoad) {
        return NoGuidance(kNaviStatusNoRoad);
    }
    if (!facts.routed) {
        return NoGuidance(kNaviStatusNoRoute);
    }
    if (!facts.turnInfoValid) {
        return NoGuidance(kNaviStatusNoRoad);
    }
    if (facts.junctionViewMode != kJunctionViewOff && facts.junctionPictureShown) {
        return {JunctionLayout(facts), 0};
    }
    return {TurnLayout(facts), 0};
}

int CollectFreewayEntries(const SFreewayInfo (&records)[kFreewayFacilities],
                          const unsigned short* const* words, int wordCount, int wanted,
                          SDrawFreewayInfoIndex (&out)[CMapPaintNavi::kFreewayEntries]) {
    // A negative wanted also ends the loop at once and gives 0.
    const int limit = std::min(wanted, CMapPaintNavi::kFreewayEntries);
    int made = 0;
    for (const SFreewayInfo& record : records) {
        if (made >= limit) {
            break;
        }
        if (record.found == 0) {
            continue;
        }
        unsigned short text[kNextTurnTextUnits + 1];
        CopyRecordText(record.name, text);
        // The entry made points into records, which must therefore outlive out.
        if (HoldsAnyWord(text, words, wordCount)) {
            out[made++] = {&record, 1};
        } else if (text[0] != 0) {
            out[made++] = {&record, 0};
        }
    }
    return made;
}
