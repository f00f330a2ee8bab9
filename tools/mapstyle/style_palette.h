#pragma once
// The colours of the map style: a day palette a driver reads at a glance (roads by class from
// orange motorways to white streets, green woods, blue water, a blue sky over a light ground, a
// strong blue route) and the night palette derived from it.
#include "mapengine/style/map_profile.h"

namespace mapstyle {

// The area classes and the number of road classes as the map import writes them.
constexpr unsigned kLandAreaClass = 0;
constexpr unsigned kWaterAreaClass = 1;
constexpr unsigned kBuildingAreaClass = 2;
constexpr unsigned kRoadClassCount = 10;

// The night palette's areas, and their textures, have this share of their day brightness.
constexpr double kNightAreaBrightness = 0.30;

// The colour times factor, channel by channel (at most 255 each).
unsigned Scaled(unsigned colour, double factor);

MM6_PROFILE_COLOR_PALETTE DayPalette();
MM6_PROFILE_COLOR_PALETTE NightPalette();

}  // namespace mapstyle
