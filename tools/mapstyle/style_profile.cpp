#include "tools/mapstyle/style_profile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <iterator>

#include "tools/mapstyle/style_palette.h"
#include "tools/mapstyle/wide_path.h"
#include "tools/mapstyle/write_failure.h"

namespace mapstyle {
namespace {

// Metres shown over the scale's base pixels, close-up first.
constexpr unsigned kScales[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
constexpr unsigned kScaleCount = sizeof(kScales) / sizeof(kScales[0]);
constexpr unsigned char kMenuStartScale = 4;  // 200 m
constexpr unsigned char kNaviStartScale = 3;  // 100 m
// The record of the 3-D navigation view (the menus use record 0, the map record 1).
constexpr unsigned kNaviProfile = 2;

// Line widths follow the scale in bands; each band interpolates between its two ends.
constexpr unsigned kBandEnds[] = {10, 50, 200, 1000, 5000, 100000};
constexpr unsigned kBands = sizeof(kBandEnds) / sizeof(kBandEnds[0]) - 1;

struct SRoadStyle {
    unsigned char widths[kBands + 1];  // pixels at the band ends on the 320 × 480 screen
    unsigned lastScale;                // the road is drawn up to this scale
    unsigned lastNamedScale;           // and named up to this one
    // Up to this scale the name is written along the road (bordered in the road's fill colour),
    // beyond it on plates; 0: always on plates.
    unsigned lastNamedAlongScale;
};

// By road class, motorway to service. Motorways, expressways and ramps carry their names and
// numbers on plates; the other roads have their names written along them wherever they are named,
// the main roads out to the scales at which a town is seen whole, the streets at street scales.
constexpr SRoadStyle kRoadStyles[kRoadClassCount] = {
    {{24, 16, 10, 6, 4, 2}, 100000, 5000, 0}, {{22, 14, 9, 6, 3, 2}, 100000, 5000, 0},
    {{14, 10, 6, 4, 2, 1}, 20000, 1000, 0},   {{20, 14, 9, 5, 3, 1}, 50000, 2000, 2000},
    {{18, 12, 8, 4, 2, 1}, 20000, 1000, 1000}, {{16, 11, 7, 3, 2, 1}, 10000, 1000, 1000},
    {{14, 10, 6, 3, 1, 1}, 5000, 500, 500},   {{14, 10, 6, 2, 1, 1}, 2000, 500, 500},
    {{12, 8, 5, 2, 1, 1}, 1000, 200, 200},    {{10, 6, 3, 1, 1, 1}, 500, 200, 200},
};

constexpr unsigned char kNamesShown = 0x10;
// The 3-D text flag of a line layer's font: its names are written along the road.
constexpr unsigned char kNamesAlongRoad = 0x01;
// The polygon kind of buildings, which the tilted map raises as boxes (the flat map leaves them
// out), and the last scale they are drawn at.
constexpr unsigned char kBuildingKind = 2;
constexpr unsigned kLastBuildingScale = 500;

unsigned char Sized(double pixels, double factor) {
    return static_cast<unsigned char>(std::clamp(std::lround(pixels * factor), 0L, 255L));
}

MM6_PROFILE_PIXEL Pair(double atLow, double atHigh, double factor) {
    return MM6_PROFILE_PIXEL{Sized(atHigh, factor), Sized(atLow, factor)};
}

MM6_PROFILE_SEGMENT Segment(unsigned low, unsigned high) {
    return MM6_PROFILE_SEGMENT{high, low};
}

void FillScaleTable(MM6_PROFILE_SCALEOBJECT& r, const SScreenStyle& screen) {
    r.ScaleLayerNum = kScaleCount;
    r.ScaleBasePixel = screen.basePixel;
    std::copy(std::begin(kScales), std::end(kScales), r.ScaleArray);
}

// One line set per band of every road class up to the class's last scale.
void FillRoads(MM6_PROFILE_SCALEOBJECT& r, double factor) {
    unsigned next = 0;
    for (unsigned c = 0; c < kRoadClassCount; ++c) {
        const SRoadStyle& style = kRoadStyles[c];
        for (unsigned b = 0; b < kBands && kBandEnds[b] < style.lastScale; ++b) {
            MM6_PROFILE_LINE_SET& set = r.LineSet[next++];
            set.Layer = static_cast<unsigned char>(c);
            set.Range = Segment(kBandEnds[b], std::min(kBandEnds[b + 1], style.lastScale));
            set.Line = Pair(style.widths[b], style.widths[b + 1], factor);
            const bool named = kBandEnds[b] < style.lastNamedScale;
            const bool along = kBandEnds[b] < style.lastNamedAlongScale;
            const unsigned char mode = named ? (along ? kNamesShown | kNamesAlongRoad : kNamesShown) : 0;
            set.Font = MM6_PROFILE_FONT_1{mode, Sized(13, factor)};
        }
    }
}

void FillAreasAndPoints(MM6_PROFILE_SCALEOBJECT& r, double factor) {
    MM6_PROFILE_POLYGON_SET& land = r.PolyLayer[kLandAreaClass];
    land.Range = Segment(0, 20000);
    land.FontRange = Segment(0, 2000);
    land.TextureRange = Segment(0, 500);
    MM6_PROFILE_POLYGON_SET& water = r.PolyLayer[kWaterAreaClass];
    water.Range = Segment(0, 100000);
    water.FontRange = Segment(0, 5000);
    water.TextureRange = Segment(0, 500);
    MM6_PROFILE_POLYGON_SET& buildings = r.PolyLayer[kBuildingAreaClass];
    buildings.LayerType = kBuildingKind;
    buildings.Range = Segment(0, kLastBuildingScale);
    // The map's point layers: amenity, shop, tourism, drawn with the icons of those families.
    for (unsigned char layer = 0; layer < 3; ++layer) {
        MMF_PROFILE_POI_SET& poi = r.POILayer[layer];
        poi.Layer = layer;
        poi.Range = Segment(10, 2000);
        poi.Width = Pair(24, 16, factor);
        poi.FontRange = Segment(10, 500);
        r.POIDrawIndex[layer] = layer;
    }
    r.MyPOILayer.Range = Segment(10, 50000);
    r.MyPOILayer.Width = Pair(28, 20, factor);
    r.MyPOILayer.FontRange = Segment(10, 1000);
    r.PolygonFont = MM6_PROFILE_FONT_1{kNamesShown, Sized(13, factor)};
    r.POIFont = MM6_PROFILE_FONT_1{kNamesShown, Sized(12, factor)};
    r.MaxTextRoadLen = 40;
    r.MaxTextRoadObj = 12;
    r.MaxTextPolygonObj = 30;
    r.MaxTextPOIObj = 60;
    r.MaxDrawPOIObj = 120;
}

// Route, track, focus and target lines keep one width at every scale.
void FillRouteAndArrows(MM6_PROFILE_SCALEOBJECT& r, double factor) {
    r.RouteLine.Mode = Sized(8, factor);
    r.TrackLine.Mode = Sized(3, factor);
    r.FocusObj.Mode = Sized(4, factor);
    r.TargetLine.Mode = Sized(2, factor);
    r.OneWayArrow =
        MM6_PROFILE_ARROW{Pair(12, 6, factor), Pair(5, 3, factor), Pair(0, 0, factor), {}, Segment(10, 500)};
    r.RouteArrow = MM6_PROFILE_ARROW{
        Pair(16, 10, factor), Pair(7, 5, factor), Pair(0, 0, factor), {}, Segment(10, 100000)};
    // The turn arrow's width is the half-width of its band: a band a little wider than the route
    // line, with a head three band widths across.
    r.TurnArrow = MM6_PROFILE_ARROW{
        Pair(8, 6, factor), Pair(10, 6, factor), Pair(0, 0, factor), {}, Segment(10, 2000)};
}

// Only the navigation view tilts the map; the menus and the map keep it flat (a pitch of 0).
void FillView3DAndAutoZoom(MM6_PROFILE_SCALEOBJECT& r, bool tilted) {
    const MM6_PROFILE_PIXEL pitch = tilted ? MM6_PROFILE_PIXEL{30, 60} : MM6_PROFILE_PIXEL{0, 0};
    r.ViewportRange[0] = MM6_PROFILE_VIEWPORT{pitch, {}, 0.125f, Segment(10, 5000)};
    r.ZShiftPitch[0] = MM6_PROFILE_PITCHZSHIFT{{50, 20}, {80, 60}, {30, 10}, 65};
    // Faster driving and farther turns show more of the map.
    const MM6_PROFILE_AUTOZOOM bySpeed[] = {{Segment(0, 30), 100, 50},
                                            {Segment(30, 60), 200, 100},
                                            {Segment(60, 90), 500, 200},
                                            {Segment(90, 160), 1000, 500}};
    const MM6_PROFILE_AUTOZOOM byTurn[] = {{Segment(0, 200), 50, 20}, {Segment(200, 1000), 200, 50}};
    const MM6_PROFILE_AUTOZOOM byHighwayTurn[] = {{Segment(0, 500), 200, 100},
                                                  {Segment(500, 2000), 500, 200}};
    std::copy(std::begin(bySpeed), std::end(bySpeed), r.AutoZoomSpeed);
    std::copy(std::begin(byTurn), std::end(byTurn), r.AutoZoomTurn);
    std::copy(std::begin(byHighwayTurn), std::end(byHighwayTurn), r.AutoZoomTurnHW);
}

}  // namespace

const std::vector<SScreenStyle>& ScreenStyles() {
    static const std::vector<SScreenStyle> styles = {
        {"Standard_QVGA", 0.75, 60},
        {"Standard", 1.0, 80},
        {"Standard_WVGA", 1.5, 120},
    };
    return styles;
}

void FillProfiles(const SScreenStyle& screen, MM6_PROFILE_SCALEOBJECT records[CMMapProfile::kProfileCount]) {
    for (unsigned n = 0; n < CMMapProfile::kProfileCount; ++n) {
        MM6_PROFILE_SCALEOBJECT& r = records[n];
        r = MM6_PROFILE_SCALEOBJECT{};
        FillScaleTable(r, screen);
        r.StartScale = n == kNaviProfile ? kNaviStartScale : kMenuStartScale;
        r.ColorPalette[0] = DayPalette();
        r.ColorPalette[1] = NightPalette();
        r.ColorPalette[2] = DayPalette();
        FillRoads(r, screen.factor);
        FillAreasAndPoints(r, screen.factor);
        FillRouteAndArrows(r, screen.factor);
        FillView3DAndAutoZoom(r, n == kNaviProfile);
    }
}

bool WriteProfiles(const std::string& folder, std::string* error) {
    // Three records are 73 KB: kept off the stack.
    static MM6_PROFILE_SCALEOBJECT records[CMMapProfile::kProfileCount];
    for (const SScreenStyle& screen : ScreenStyles()) {
        FillProfiles(screen, records);
        CMMapProfile profile;
        for (unsigned char n = 0; n < CMMapProfile::kProfileCount; ++n) {
            profile.SetProfile(n, &records[n]);
        }
        const std::string path = folder + "/" + screen.fileName + ".mb6";
        errno = 0;
        if (!profile.SaveMPB(Utf16Units(path).data(), Utf16Units(screen.fileName).data())) {
            *error = CannotWrite(path);
            return false;
        }
    }
    return true;
}

}  // namespace mapstyle
