/*
 * Builds the two colour sets of the map style as plain values. The day palette starts from a
 * zeroed struct, fills whole arrays with a fallback colour and then overwrites the entries of the
 * known area and road classes, so the fills have to come first. The night palette takes the day
 * palette as its start and scales or replaces parts of it. A changed day colour therefore reaches
 * the night as well, unless the night sets that entry itself.
 */
#include "tools/mapstyle/style_palette.h"

#include <algorithm>

#include "raster/dib.h"
#include "tools/mapstyle/picture_packs.h"

namespace mapstyle {
namespace {

// The fill goes to LineRGBInner and the border to LineRGB; the row number is the road class, so
// the rows must stay in class order.
struct SRoadColours {
    unsigned fill;
    unsigned border;
};

// Motorway, trunk, ramp, primary, secondary, tertiary, unclassified, residential, living
// street, service.
constexpr SRoadColours kRoadColours[kRoadClassCount] = {
    {MRGB(242, 140, 60), MRGB(176, 86, 30)},    {MRGB(248, 176, 90), MRGB(184, 114, 46)},
    {MRGB(250, 192, 112), MRGB(184, 120, 52)},  {MRGB(252, 214, 118), MRGB(186, 146, 58)},
    {MRGB(255, 238, 150), MRGB(178, 162, 88)},  {MRGB(255, 255, 255), MRGB(168, 168, 168)},
    {MRGB(255, 255, 255), MRGB(184, 184, 184)}, {MRGB(255, 255, 255), MRGB(190, 190, 190)},
    {MRGB(248, 248, 248), MRGB(186, 186, 186)}, {MRGB(246, 246, 246), MRGB(190, 190, 190)},
};

}  // namespace

// Fractions are cut off, not rounded: 228 at 0.30 gives 68.4 and becomes 68. Only the upper end is
// limited, so the factor must not be negative.
unsigned Scaled(unsigned colour, double factor) {
    auto channel = [&](unsigned value) { return static_cast<unsigned>(std::min(255.0, value * factor)); };
    return MRGB(channel(MGetRed(colour)), channel(MGetGreen(colour)), channel(MGetBlue(colour)));
}

MM6_PROFILE_COLOR_PALETTE DayPalette() {
    MM6_PROFILE_COLOR_PALETTE p{};
    // Fallback for area classes without a colour of their own; kBuildingAreaClass keeps it.
    std::fill(std::begin(p.PolyRGBBrush), std::end(p.PolyRGBBrush), MRGB(228, 224, 216));
    std::fill(std::begin(p.PolyRGBFrame), std::end(p.PolyRGBFrame), MRGB(196, 190, 182));
    p.PolyRGBBrush[kLandAreaClass] = MRGB(200, 228, 178);
    p.PolyRGBBrush[kWaterAreaClass] = MRGB(164, 202, 240);
    p.PolyRGBFont = MRGB(70, 96, 70);
    p.PolyRGBFontFrame = MRGB(255, 255, 255);
    // Classes not set here keep index 0 from the zeroed struct; the texture numbers start at 1.
    p.PolyTextureIndex[kLandAreaClass] = kWoodsTexture;
    p.PolyTextureIndex[kWaterAreaClass] = kWaterTexture;
    std::fill(std::begin(p.LineRGB), std::end(p.LineRGB), MRGB(190, 190, 190));
    std::fill(std::begin(p.LineRGBInner), std::end(p.LineRGBInner), MRGB(255, 255, 255));
    std::fill(std::begin(p.LineRGBFont), std::end(p.LineRGBFont), MRGB(50, 50, 50));
    std::fill(std::begin(p.LineRGBFontFrame), std::end(p.LineRGBFontFrame), MRGB(255, 255, 255));
    // Entries from kRoadClassCount up keep the grey and white filled in above.
    for (unsigned c = 0; c < kRoadClassCount; ++c) {
        p.LineRGBInner[c] = kRoadColours[c].fill;
        p.LineRGB[c] = kRoadColours[c].border;
    }
    p.POIRGBFont = MRGB(60, 60, 60);
    p.POIRGBFontFrame = MRGB(255, 255, 255);
    p.BackgroundRGB[0] = MRGB(242, 239, 233);  // the map's ground
    p.BackgroundRGB[1] = MRGB(150, 196, 240);  // the sky of the 3-D view
    p.BackgroundRGB[2] = MRGB(222, 226, 232);  // the haze at the horizon
    p.LineRouteRGB = MRGB(50, 110, 230);
    p.LineTrackRGB[0] = MRGB(210, 70, 190);
    p.LineTrackRGB[1] = MRGB(150, 40, 140);
    p.LineFocusRGB = MRGB(230, 40, 40);
    p.LineGridRGB = MRGB(222, 220, 214);
    p.OneWayArrowRGB = MRGB(96, 116, 200);
    p.OneWayLineRGB = MRGB(50, 60, 120);
    p.TurnArrowRGB = MRGB(255, 255, 255);
    p.TurnLineRGB = MRGB(30, 60, 150);
    p.RouteArrowRGB = MRGB(255, 255, 255);
    p.RouteLineRGB = MRGB(30, 70, 180);
    p.TargetLineRGB = MRGB(220, 50, 50);
    return p;
}

// Night: dark ground and areas (their textures dimmed alike), dimmed roads, light names on dark
// frames; the route, the arrows and the marks keep their day colours so that they stand out more.
MM6_PROFILE_COLOR_PALETTE NightPalette() {
    MM6_PROFILE_COLOR_PALETTE p = DayPalette();
    for (unsigned& c : p.PolyRGBBrush) {
        c = Scaled(c, kNightAreaBrightness);
    }
    p.PolyTextureIndex[kLandAreaClass] = kWoodsNightTexture;
    p.PolyTextureIndex[kWaterAreaClass] = kWaterNightTexture;
    for (unsigned& c : p.PolyRGBFrame) {
        c = Scaled(c, 0.40);
    }
    // Four arrays share this bound, so none may be shorter than 64. The motorway fill (242, 140,
    // 60) becomes (133, 77, 33).
    for (unsigned c = 0; c < 64; ++c) {
        p.LineRGBInner[c] = Scaled(p.LineRGBInner[c], 0.55);
        p.LineRGB[c] = Scaled(p.LineRGB[c], 0.40);
        p.LineRGBFont[c] = MRGB(225, 225, 225);
        p.LineRGBFontFrame[c] = MRGB(30, 34, 40);
    }
    // Names get new light colours, since scaling the dark day fonts down would lose them against
    // the dark ground.
    p.PolyRGBFont = MRGB(190, 210, 190);
    p.PolyRGBFontFrame = MRGB(30, 34, 40);
    p.POIRGBFont = MRGB(225, 225, 225);
    p.POIRGBFontFrame = MRGB(30, 34, 40);
    p.BackgroundRGB[0] = MRGB(44, 50, 60);
    p.BackgroundRGB[1] = MRGB(20, 28, 56);
    p.BackgroundRGB[2] = MRGB(60, 64, 80);
    p.LineGridRGB = MRGB(60, 66, 76);
    return p;
}

}  // namespace mapstyle
