#pragma once
// The navigation panel's world for the tests: a navigation icon package (turn arrows, distance
// units, exit boards, freeway and status icons, compass), the navigation scene package with the
// fourteen panel layouts for an 800 x 480 screen and an information strip, a junction picture
// pack, a small built map with named roads, a route control holding a one-leg route, and the
// navigation data, configuration, status block, zoom controller and projection the painters are
// linked to.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/core/navi_device_status.h"
#include "app/settings/system_config_blocks.h"
#include "databuilder/navi_scene_package.h"
#include "databuilder/picture_text.h"
#include "databuilder/ramp_pack_writer.h"
#include "databuilder/ui_package_writer.h"
#include "guidance/navigation_route.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_navi.h"
#include "mapview/painters/map_paint_navi_indicate_area.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/stores/ramp_bitmap.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/imagekit/bmp_file.h"
#include "threed/line_intersection.h"

namespace mapview_test {

using fixtures::IconCanvas;

constexpr int kPanelWidth = 800;
constexpr int kPanelHeight = 480;

// Icon colours (0xRRGGBB).
constexpr unsigned kArrowGreen = 0x2ECC71;
constexpr unsigned kWhite = fixtures::kPanelWhite;
constexpr unsigned kBoardGreen = 0x0B7A3E;
constexpr unsigned kBoardYellow = 0xF4C430;
constexpr unsigned kServiceBlue = 0x1F5FBF;
constexpr unsigned kKey = 0xFF20FF;  // the junction picture's colour key (0xBBGGRR reads the same)

// The strip of the navigation toolbar the golden pictures show beside the panel.
constexpr uint16_t kStripGroup = 26000;
constexpr uint16_t kStripCompass = 26001;
constexpr uint16_t kStripSpeed = 26002;
constexpr uint16_t kStripRoad = 26003;

// The turn icon shapes of icon indices 0 to 6, in a box of the side: straight, left, right, keep
// left, keep right, U-turn left, U-turn right.
inline IconCanvas TurnArrow(int index, int side) {
    IconCanvas c(side, side);
    const double s = side / 128.0;
    auto p = [s](double x, double y) { return std::pair<double, double>{x * s, y * s}; };
    std::vector<std::pair<double, double>> path;
    switch (index) {
        case 1:
            path = {p(80, 122), p(80, 62), p(46, 62)};
            break;
        case 2:
            path = {p(48, 122), p(48, 62), p(82, 62)};
            break;
        case 3:
            path = {p(78, 122), p(78, 80), p(50, 48)};
            break;
        case 4:
            path = {p(50, 122), p(50, 80), p(78, 48)};
            break;
        case 5:
            path = {p(86, 122), p(86, 44), p(42, 44), p(42, 76)};
            break;
        case 6:
            path = {p(42, 122), p(42, 44), p(86, 44), p(86, 76)};
            break;
        default:
            path = {p(64, 122), p(64, 46)};
            break;
    }
    c.Arrow(path, 22 * s, 30 * s, kArrowGreen);
    return c;
}

// The shape of a turn icon index of the icon set: the indices of left, right, keep and U-turn
// manoeuvres of ordinary junctions and motorway ramps; everything else points straight on.
inline int TurnShape(int index) {
    switch (index) {
        case 13:
            return 3;
        case 14:
            return 4;
        case 15:
            return 1;
        case 16:
            return 2;
        default:
            return index >= 1 && index <= 6 ? index : 0;
    }
}
constexpr int kTurnIcons = 53;

// The unit standing on row 27, where the distance's baseline crosses its anchor.
inline IconCanvas UnitIcon(bool metres) {
    IconCanvas c(48, 32);
    const databuilder::PictureText unit = databuilder::RenderPictureText(metres ? "m" : "km", 24, 400);
    c.Text(unit, 2, 27 - unit.ascent, kWhite);
    return c;
}

inline IconCanvas BoardIcon(bool withNumber) {
    IconCanvas c(212, 72, kWhite, true);
    c.Rect(3, 3, 209, 69, kBoardGreen);
    if (withNumber) {
        c.Rect(150, 8, 204, 64, kBoardYellow);
    }
    c.Arrow({{18, 62}, {18, 34}, {28, 24}}, 5, 7, kWhite);
    return c;
}

inline IconCanvas FreewayIcon(bool service) {
    IconCanvas c(48, 48, service ? kServiceBlue : kBoardGreen, true);
    c.Rect(0, 0, 48, 2, kWhite);
    c.Rect(0, 46, 48, 48, kWhite);
    c.Rect(0, 0, 2, 48, kWhite);
    c.Rect(46, 0, 48, 48, kWhite);
    if (service) {
        const databuilder::PictureText letter = databuilder::RenderPictureText("P", 30, 700);
        const databuilder::PictureTextOrigin at = databuilder::InkCentredOn(letter, 24, 24);
        c.Text(letter, at.left, at.top, kWhite);
    } else {
        c.Arrow({{14, 40}, {14, 22}, {28, 12}}, 6, 8, kWhite);
    }
    return c;
}

// Status icons: 0 no route, 1 no position fix, 2 no road; 4 a via point, 5 the destination.
inline IconCanvas StatusIcon(int index) {
    IconCanvas c(64, 64);
    if (index == 4 || index == 5) {
        c.Rect(14, 6, 19, 60, 0x333333);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 5; ++col) {
                const bool dark = index == 5 ? (row + col) % 2 == 0 : false;
                c.Rect(19 + col * 8, 8 + row * 7, 27 + col * 8, 15 + row * 7, dark ? 0x111111 : 0xE8E8E8);
            }
        }
        if (index == 4) {
            c.Rect(19, 8, 59, 36, 0x1F7FE0);
        }
        return c;
    }
    const unsigned colour = index == 1 ? 0xD93A2B : index == 2 ? 0xF08A24 : 0x8A8F99;
    c.Disc(32, 32, 29, colour);
    c.Ring(32, 32, 29, 3, kWhite);
    c.Rect(16, 28, 48, 36, kWhite);
    return c;
}

// The compass of a 30-degree sector: a red needle to the north of the map turned by the sector.
inline IconCanvas CompassIcon(int sector) {
    IconCanvas c(48, 48);
    c.Disc(24, 24, 22, 0xF7F7F7);
    c.Ring(24, 24, 22, 2, 0x555555);
    const double a = sector * M_PI / 6;
    const double nx = std::sin(a);
    const double ny = -std::cos(a);
    c.Triangle({24 + nx * 18, 24 + ny * 18}, {24 - ny * 6, 24 + nx * 6}, {24 + ny * 6, 24 - nx * 6},
               0xD93A2B);
    c.Triangle({24 - nx * 18, 24 - ny * 18}, {24 - ny * 6, 24 + nx * 6}, {24 + ny * 6, 24 - nx * 6},
               0x3A4A5A);
    return c;
}

inline fixtures::PackageObject IconObject(uint16_t id, const IconCanvas& canvas) {
    fixtures::PackageObject object = fixtures::PictureObject(id, canvas.Bitmap());
    object.name = "icon" + std::to_string(id);
    return object;
}

// The navigation icon package: every group the icon set opens, the families the panel uses
// filled in.
inline std::string NaviIconPackageBytes() {
    std::vector<fixtures::PackageUIFile> files;
    auto group = [&files](uint16_t id) -> std::vector<fixtures::PackageObject>& {
        files.push_back({id, "g" + std::to_string(id), {}});
        return files.back().objects;
    };
    for (uint16_t id : {21271, 21021, 21192, 21203, 21214, 21104, 21225, 21127, 21273, 21093, 21124}) {
        group(id).push_back(IconObject(static_cast<uint16_t>(id + 1), IconCanvas(8, 8, kWhite, true)));
    }
    auto& compass = group(21008);
    for (int sector = 0; sector < 12; ++sector) {
        compass.push_back(IconObject(static_cast<uint16_t>(21009 + sector), CompassIcon(sector)));
    }
    auto& turns = group(21028);
    auto& following = group(21130);
    for (int i = 0; i < kTurnIcons; ++i) {
        turns.push_back(IconObject(static_cast<uint16_t>(21029 + i), TurnArrow(TurnShape(i), 128)));
        following.push_back(IconObject(static_cast<uint16_t>(21131 + i), TurnArrow(TurnShape(i), 64)));
    }
    auto& units = group(21005);
    units.push_back(IconObject(21006, UnitIcon(false)));
    units.push_back(IconObject(21007, UnitIcon(true)));
    auto& boards = group(21090);
    boards.push_back(IconObject(21091, BoardIcon(true)));
    boards.push_back(IconObject(21092, BoardIcon(false)));
    auto& status = group(21096);
    for (int i = 0; i < 6; ++i) {
        status.push_back(IconObject(static_cast<uint16_t>(21097 + i), StatusIcon(i)));
    }
    auto& freeway = group(21001);
    freeway.push_back(IconObject(21002, FreewayIcon(false)));
    freeway.push_back(IconObject(21003, FreewayIcon(true)));
    return fixtures::BuildUIPackage(fixtures::PackageGroup{12, "NaviCommonObject", files});
}

// The navigation scene package of the panel's screen, written by the data root's code, with the
// information strip of the toolbar that the golden pictures show beside the panel.
inline std::string NaviScenePackageBytes() {
    std::vector<fixtures::PackageUIFile> files = fixtures::NaviSceneLayouts(kPanelWidth, kPanelHeight);
    const fixtures::PanelTextStyle speed{36, 700, "10,10,10", true};
    const fixtures::PanelTextStyle road{22, 400, "10,10,10", false};
    files.push_back({kStripGroup,
                     "strip",
                     {fixtures::BackdropObject(26900, 360, 0, 440, 64, 0xF4F4F4),
                      fixtures::AnchorObject(kStripCompass, 368, 8, 48, 48),
                      fixtures::TextObject(kStripSpeed, 420, 4, 80, 56, speed),
                      fixtures::TextObject(kStripRoad, 506, 4, 288, 56, road)}});
    return fixtures::BuildUIPackage(fixtures::PackageGroup{13, "NaviSence", files});
}

// A junction picture of 400 x 300: sky, a motorway running to the horizon with its lane marks,
// the exit ramp leaving it to the right with the route's arrow on it, and key-coloured corners
// that must stay undrawn.
inline std::string JunctionPictureBmp() {
    IconCanvas c(400, 300, 0x9CC9EE, true);
    c.Rect(0, 110, 400, 300, 0x6FAF5A);
    auto quad = [&c](std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> d,
                     std::pair<double, double> e, unsigned rgb) {
        c.Triangle(a, b, d, rgb);
        c.Triangle(a, d, e, rgb);
    };
    quad({30, 300}, {290, 300}, {206, 110}, {176, 110}, 0x5A5A5A);   // the motorway
    quad({300, 300}, {396, 300}, {300, 110}, {288, 110}, 0x5A5A5A);  // the exit ramp
    c.Stroke({{30, 300}, {176, 110}}, 3, kWhite);
    c.Stroke({{396, 300}, {300, 110}}, 3, kWhite);
    for (double t = 0.05; t < 1; t += 0.16) {
        const double y0 = 300 - 190 * t;
        const double y1 = 300 - 190 * (t + 0.08);
        c.Stroke({{160 + 31 * t, y0}, {160 + 31 * (t + 0.08), y1}}, 5 - 3 * t, kWhite);
    }
    c.Arrow({{346, 290}, {330, 210}, {310, 165}}, 22, 26, kArrowGreen);
    for (int corner = 0; corner < 4; ++corner) {
        const int x = corner % 2 ? 380 : 0;
        const int y = corner / 2 ? 280 : 0;
        c.Rect(x, y, x + 20, y + 20, kKey);
    }
    imagekit_test::BmpSpec bmp;
    bmp.width = 400;
    bmp.height = 300;
    bmp.bpp = 24;
    bmp.rows = c.BmpRows();
    return imagekit_test::BuildBmp(bmp);
}

constexpr uint32_t kJunctionPictureId = 7;

// A free-standing map scene: a city with one town and the roads the panel names.
inline fixtures::MapScene NaviPanelMapScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Sight", 1, 1}};
    s.lineLayers = {{"Road", 1, 0}};
    const tagPOINT origin{9520000, 47140000};
    s.cities.push_back({"Vaduz", origin, {{"Vaduz", origin}, {"Triesen", {origin.x, origin.y - 2000}}}});
    auto road = [&s, origin](const std::string& name, int dy, uint16_t town) {
        fixtures::MapRoad r;
        r.name = name;
        r.points = {{origin.x, origin.y + dy}, {origin.x + 3000, origin.y + dy}};
        r.town = town;
        s.roads.push_back(r);
    };
    road("Zollstrasse|E77;Vaduz(Zentrum)", 0, 0);  // the road after the turn
    road("Landstrasse", 500, 1);                   // the car's road
    road("Austrasse(alt);Nord", 1000, 0);
    return s;
}

// Everything the painters and the scene are linked to, set up as a driver on a planned route
// sees it: a valid fix at 72 km/h on Landstrasse (class 3), a left turn 350 m ahead onto
// Zollstrasse, 12.4 km to go.
class NaviPanelWorld {
public:
    NaviPanelWorld() : m_map(NaviPanelMapScene()) {
        fixtures::WideText icons(m_dir.Write("navi.psu", NaviIconPackageBytes()).c_str());
        EXPECT_EQ(1, m_icons.OpenPSU_Navi(icons));
        const std::string pack =
            m_dir.Write("ramp.pck", fixtures::BuildRampPack({{kJunctionPictureId, 1, JunctionPictureBmp()}}));
        EXPECT_EQ(1, m_ramp.OpenPackImageFile(fixtures::WideText(pack.c_str())));
        PlanRoute();
        SetUpNavigation();
    }
    NaviPanelWorld(const NaviPanelWorld&) = delete;
    NaviPanelWorld& operator=(const NaviPanelWorld&) = delete;

    // Links a painter (or the scene) to the world.
    template <class Painter>
    void Link(Painter& painter) {
        painter.m_pAniPOIBitmaps = &m_icons;
        painter.m_pRampBitmap = &m_ramp;
        painter.m_pMapEngine = &m_map.engine;
        painter.m_pRouteCtrl = &m_route;
        painter.m_pNaviCtrlData = &navi;
        painter.m_pCfgOption = &config.option;
        painter.m_pCfgRuntime = &config.runtime;
        painter.m_pZoomCtrl = &zoom;
        painter.m_pLineIntersection = &view;
        painter.m_pNaviDeviceStatus = &status;
    }

    // The junction-view process's part: the picture is decoded into the cache and shown.
    void ShowJunctionPicture() {
        ASSERT_NE(nullptr, m_ramp.GetDib(kJunctionPictureId));
        m_ramp.SetDisplayState(CRampBitmap::kPictureShown);
    }
    uint32_t RoadId(int index) const { return m_map.layout.roadIds.at(static_cast<size_t>(index)); }
    CRampBitmap& Ramp() { return m_ramp; }
    CRouteCtrl& Route() { return m_route; }
    CAniPOIShareBitmaps& Icons() { return m_icons; }
    void SetText(unsigned short* out, int units, const std::u16string& text) {
        for (int i = 0; i < units; ++i) {
            out[i] = i < static_cast<int>(text.size()) ? text[static_cast<size_t>(i)] : 0;
        }
    }
    // A freeway information record of the navigation data.
    void SetFacility(int i, uint32_t distance, const std::u16string& text) {
        SFreewayInfo& record = navi.turnInfo.facilities[i];
        record.found = 1;
        record.distance = distance;
        SetText(record.name, kNextTurnTextUnits, text);
    }

    SNaviCtrlData navi;
    SGisObject carRoad{};
    SWendax_Config config;
    SNaviDeviceStatusData status;
    CZoomCtrl zoom;
    CLineIntersection view;

private:
    void PlanRoute() {
        m_routeMap.AddRoad(501, {{fixtures::OriginAt(0, 0), fixtures::OriginAt(0, 300)}, "Road", 3, 0, 0});
        m_routeMap.AddNode(1, fixtures::OriginAt(0, 300));
        m_route.SetMapEngine(&m_routeMap);
        SROUTINGNODE_DATA start =
            fixtures::RouteNode(fixtures::kOriginX, fixtures::kOriginY + 10, "Home", 501, 0);
        SROUTINGNODE_DATA end =
            fixtures::RouteNode(fixtures::kOriginX, fixtures::kOriginY + 290, "Work", 501, 0);
        m_route.SetStartRouteNode(&start);
        m_route.AddRouteNode(-1, &end);
        fixtures::FakeRouteMap::Search search;
        search.records = {{0, kNoTopologyId, 0}, {1, 501, 1}};
        m_routeMap.QueueSearch(search);
        EXPECT_EQ(1, m_route.MakeRouting(nullptr, 0, nullptr, 0));
    }
    void SetUpNavigation() {
        ResetTurnInfo(&navi.turnInfo);
        navi.fix.validity = 'A';
        navi.fix.speed = 72;
        carRoad.layer = 3;
        carRoad.town = 1;
        SetText(carRoad.name, SGisObject::kNameUnits, u"Landstrasse");
        navi.matched.road = RoadId(1);
        navi.matched.object = &carRoad;
        navi.nextTurnValid = 1;
        navi.arrivalDistance = 12400;
        navi.turnInfo.turnRecord = {1, 1, 0, 0};  // an ordinary turn to the left
        navi.turnInfo.turnDistance = 350;
        navi.turnInfo.turnOutRoad = RoadId(0);
        config.option.SetBytes(593, {1, 1, 1, 1});  // area names, road name, speed, compass
        config.runtime.SetByte(SWendaxCfg_Runtime::kTableB + 3, 80);
    }

    fixtures::ScratchDir m_dir;
    CAniPOIShareBitmaps m_icons;
    CRampBitmap m_ramp;
    fixtures::BuiltEngineMap m_map;
    fixtures::FakeRouteMap m_routeMap;
    CRouteCtrl m_route{1};
};

}  // namespace mapview_test
