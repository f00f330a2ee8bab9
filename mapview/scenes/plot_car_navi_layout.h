#pragma once
// The layouts of the navigation panel and the choice among them: by the GPS fix, the matched
// road, the route and the next-turn facts, the junction picture and the extras to show (exit
// board, following turn, freeway entries). The ids are the UI groups of the navigation scene
// package that hold the layouts.
#include <cstdint>

#include "guidance/next_turn_info.h"
#include "mapview/painters/map_paint_navi.h"

enum ENaviPanelLayout : uint32_t {
    NAVI_PANEL_NONE = 0,
    NAVI_PANEL_NO_GUIDANCE = 25007,
    NAVI_PANEL_S1 = 25242,
    NAVI_PANEL_S2 = 25252,
    NAVI_PANEL_M1 = 25263,
    NAVI_PANEL_M2 = 25273,
    NAVI_PANEL_L1 = 25011,
    NAVI_PANEL_L2 = 25022,
    NAVI_PANEL_L3 = 25034,
    NAVI_PANEL_L4 = 25056,
    NAVI_PANEL_L5 = 25079,
    NAVI_PANEL_RAMP1 = 25108,
    NAVI_PANEL_RAMP2 = 25118,
    NAVI_PANEL_RAMP3 = 25134,
    NAVI_PANEL_RAMP4 = 25284,
};

// Every layout group, in the order the scene loads them.
constexpr uint32_t kNaviPanelLayouts[] = {
    NAVI_PANEL_NO_GUIDANCE, NAVI_PANEL_S1,    NAVI_PANEL_S2,    NAVI_PANEL_M1,    NAVI_PANEL_M2,
    NAVI_PANEL_L1,          NAVI_PANEL_L2,    NAVI_PANEL_L3,    NAVI_PANEL_L4,    NAVI_PANEL_L5,
    NAVI_PANEL_RAMP1,       NAVI_PANEL_RAMP2, NAVI_PANEL_RAMP3, NAVI_PANEL_RAMP4,
};

// The status codes of the no-guidance layout.
constexpr int kNaviStatusNoRoute = 0;
constexpr int kNaviStatusNoFix = 1;
constexpr int kNaviStatusNoRoad = 2;

// Junction-view modes of the options.
constexpr int kJunctionViewOff = 0;
constexpr int kJunctionViewPictureOnly = 2;

// What the choice looks at.
struct SNaviPanelFacts {
    char fixSource = 0;  // 'S', 'A', 'I' or 'T' for a usable position
    bool onRoad = false;
    bool routed = false;
    bool turnInfoValid = false;
    int junctionViewMode = kJunctionViewOff;
    bool junctionPictureShown = false;
    int freewayCount = 0;
    int following = 0;
    int exitBoard = 0;
    bool roadTypeIcon = false;
    int roadClass = 0;
    int classThreshold = 2;
    uint32_t turnDistance = 0;
};

struct SNaviPanelChoice {
    uint32_t layout;
    int statusCode;  // of the no-guidance layout; 0 otherwise
};

SNaviPanelChoice ChooseNaviPanelLayout(const SNaviPanelFacts& facts);

// The freeway entries of the panel from the three records, skipping absent ones: a text holding
// one of the service words (empty words match nothing) is a service entry (icon 1), any other
// non-empty text an ordinary one (icon 0). At most wanted entries; the number made.
int CollectFreewayEntries(const SFreewayInfo (&records)[kFreewayFacilities],
                          const unsigned short* const* words, int wordCount, int wanted,
                          SDrawFreewayInfoIndex (&out)[CMapPaintNavi::kFreewayEntries]);
