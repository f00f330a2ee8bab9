#pragma once
// What the route painter's tests share: the route style (widths, arrows, turn-arrow reach and the
// route colours), a POI icon package whose route-node icons are red pins, and route control
// with a scratch node file and its start and target nodes set by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "databuilder/ui_package_writer.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_route.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/atlas_icon_fixture.h"

namespace mapview_test {

constexpr unsigned kRouteColour = MRGB(60, 100, 230);
constexpr unsigned kTurnArrowColour = MRGB(250, 200, 40);
constexpr unsigned kStraightLineColour = MRGB(220, 30, 40);
constexpr unsigned kPinColour = MRGB(210, 30, 30);
constexpr int kPinSide = 24;
// The route-node family's five size-class groups.
constexpr int kRouteNodeGroups[] = {6000, 6100, 6200, 6300, 6400};

// Widths in pixels, the direction arrows 10 long and 5 wide, the turn arrow 4 wide reaching 30 m
// on and 40 m back, the arrows spaced 40 arrow lengths of a scale 5.5 units a pixel.
inline void StyleRoute(CZoomCtrl& zoom, MM6_PROFILE_SCALEOBJECT& profile) {
    SZoomScaleSet& set = zoom.m_ScaleSet;
    set.RouteLineWidth = 8;
    set.TargetLineWidth = 2;
    set.RouteArrow = MMF_PROFILE_ARROWDRAW_SETV4{10, 5, 0};
    set.TurnArrow = MMF_PROFILE_ARROWDRAW_SETV4{4, 0, 0};
    set.FixedValue[0] = 30;
    set.FixedValue[1] = 40;
    profile.ScaleBasePixel = 10;
    zoom.m_nScale = 55;
    MM6_PROFILE_COLOR_PALETTE& palette = profile.ColorPalette[0];
    palette.LineRouteRGB = kRouteColour;
    palette.TurnArrowRGB = kTurnArrowColour;
    palette.TargetLineRGB = kStraightLineColour;
}

// A map pin: a round head with a white dot and a point at the bottom centre, cut out by its mask.
inline fixtures::PackageObject PinObject(int id) {
    fixtures::PackageBitmap bitmap = fixtures::BlankBitmap(kPinSide, kPinSide, true);
    const int cx = kPinSide / 2;
    const int cy = 8;
    for (int y = 0; y < kPinSide; ++y) {
        for (int x = 0; x < kPinSide; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            const bool head = d2 <= 64;
            const bool point = y > cy && std::abs(x - cx) * (kPinSide - cy) <= 6 * (kPinSide - 1 - y);
            if (!head && !point) {
                continue;
            }
            const unsigned c =
                d2 <= 6 ? MRGB(255, 255, 255) : (d2 >= 49 && head ? MRGB(110, 10, 10) : kPinColour);
            fixtures::SetScreenColour(bitmap, x, y, c);
            bitmap.mask[static_cast<size_t>(y * kPinSide + x)] = 255;
        }
    }
    return fixtures::PictureObject(static_cast<uint16_t>(id), bitmap);
}

// The POI icon package with pins for every route-node size class (icon index 0 of each group).
inline std::string RouteIconPackageBytes() {
    fixtures::PackageGroup package{1, "icons", {}};
    for (int group : POIGroups()) {
        fixtures::PackageUIFile file{static_cast<uint16_t>(group), "g" + std::to_string(group), {}};
        const bool routeNode = group >= kRouteNodeGroups[0] && group <= kRouteNodeGroups[4];
        file.objects.push_back(routeNode ? PinObject(group + 1)
                                         : IconObject(group + 1, 8, POIColour(0), false));
        package.files.push_back(file);
    }
    return fixtures::BuildUIPackage(package);
}

// Route control over a scratch node file.
struct RouteControlFixture {
    fixtures::ScratchDir dir;
    fixtures::WideText file{dir.File("route_nodes.dat").c_str()};
    CRouteCtrl ctrl{1};

    RouteControlFixture() { ctrl.SetFileName(file); }

    static SROUTINGNODE_DATA Node(tagPOINT snapped, tagPOINT given) {
        SROUTINGNODE_DATA node{};
        node.point.snapped = snapped;
        node.point.given = given;
        return node;
    }
};

}  // namespace mapview_test
