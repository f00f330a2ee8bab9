// The whole map frame of the map scene over a dense real view: the middle of Vaduz in the
// Liechtenstein extract on RGB565 screens of 800 x 480, 1280 x 720 and 1920 x 1080 (the same
// ground scale, so a larger screen shows more of the map), with a planned route, road names in the
// installed fonts (the main roads' on plates, the streets' written along them) and, tilted, the
// houses extruded and the raised roads over their shadow. The frame is timed flat and tilted (the
// gathering is done once before, as the map-fetch step does it only when the view changes),
// against a memcpy of the frame and against Cairo drawing the same content: the flat view's areas
// (filled in their colours), roads (border then fill, last to first as the road pass does), the
// route (border then fill), as many plates (a filled box and the road's name in the toy font API)
// and as many characters of the streets' names along the same paths (each turned along the road
// and stroked in the road's colour under its fill, Cairo's haloed text); Cairo draws on its own
// 32-bit surface and, as the engine's frame, on a 16-bit one. The ratios are printed per size after
// the run.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/navi_device_status.h"
#include "app/core/navi_state.h"
#include "app/functions/scene_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "bench/common/frame_ratios.h"
#include "drawing/batch_draw.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/font_paths.h"
#include "drawing/shape_tables.h"
#include "drawing/text/text_state.h"
#include "foundation/mstring.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/road_name_layout.h"
#include "mapview/scenes/map_atlas_scene.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "mapview/stores/share_gdi_res.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/extract_map_folder.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/extract_road_styles.h"
#include "tests/threed/tilted_camera.h"
#include "threed/line_intersection.h"
#include "ui/scenes/screen_scene.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize kSizes[] = {{800, 480}, {1280, 720}, {1920, 1080}};
constexpr tagPOINT kVaduz{9521800, 47139300};
// The gathered square of the 800 x 480 screen; larger screens gather more, at the same scale.
constexpr int32_t kGatherSpan = 16000;
constexpr float kDistance = 4000;
constexpr int kTiltDegrees = 50;
constexpr unsigned kRoadClasses = mapview_test::kExtractRoadClasses;
constexpr unsigned kPlates = 12;
constexpr float kRadiansPerDegree = 0.017453292f;

using mapview_test::ExtractRoadStyle;
constexpr const ExtractRoadStyle* kRoads = mapview_test::kExtractRoadStyles;

// The classes below this have their names on plates, the others along the roads.
constexpr unsigned kPlatedClasses = 3;
constexpr unsigned char kNameSize = 13;
constexpr unsigned kNameText = MRGB(40, 40, 40);
constexpr unsigned kPlateFill = MRGB(255, 255, 240);

// UTF-8 of one UTF-16 unit (the map's names lie in the basic plane).
std::string Utf8Unit(unsigned c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A road of the flat view as Cairo gets it: screen points, class, width and colours, and its
// shown name in UTF-8 one unit at a time.
struct ScreenRoad {
    std::vector<tagPOINT> points;
    unsigned lineClass;
    const ExtractRoadStyle* style;
    std::vector<std::string> name;

    std::string WholeName() const {
        std::string whole;
        for (const std::string& unit : name) {
            whole += unit;
        }
        return whole;
    }
};

// An area of the flat view as Cairo gets it: screen points and the fill colour.
struct ScreenArea {
    std::vector<tagPOINT> points;
    unsigned fill;
};

// The route's lines in the flat view on the screen, with the route's width and colours.
struct ScreenRoute {
    std::vector<std::vector<tagPOINT>> lines;
    int width;
    unsigned fill;
    unsigned border;
};

// The map, its style, one screen size and the map scene, made once a size.
class MapFrame {
public:
    explicit MapFrame(ScreenSize size) : m_size(size) {
        m_extract = fixtures::WriteExtractMapFolder(m_folder.Folder());
        if (!m_extract || !m_folder.Open(m_extract->layout)) {
            return;
        }
        MGraphShapeInit(m_size.width, m_size.height);
        m_fonts = MissingFonts({kMFTDebianDroidFont, kMFTDebianMicroHeiFont}).empty();
        if (m_fonts) {
            MGraphFontInit();
        }
        Style();
        m_root = std::make_unique<CScreenScene>(nullptr, CScreenScene::kSceneID, 1);
        if (!m_root->CreateBufferDevice(nullptr, nullptr, m_size.width, m_size.height, 16, 0) || !m_root->InitRes()) {
            return;
        }
        m_scene = new CMapAtlasScene(m_root.get(), SCENE_MAP_ATLAS, 1);
        m_scene->CreateVirtualScene(m_root.get(), 0);
        Link();
        PlanRoute();
        m_ready = true;
    }
    ~MapFrame() {
        m_root.reset();  // deletes the map scene with it
        if (m_fonts) {
            m_labelFonts.Cleanup();
            MGraphFontExit();
        }
        MGraphShapeExit();
    }

    bool Ready() const { return m_ready; }
    ScreenSize Size() const { return m_size; }
    bool Fonts() const { return m_fonts; }

    // The camera over Vaduz and the engine's gathering for it.
    void LookAt(int tiltDegrees) {
        threed_test::UseTiltedCamera(m_view, kVaduz, tiltDegrees * kRadiansPerDegree, 0.0f, kDistance, 1.0f,
                                     m_size.width, m_size.height);
        m_zoom.m_nPitch = tiltDegrees;
        SMapViewParam& param = *m_folder.engine.GetMapViewParam();
        param = SMapViewParam{};
        param.centreX = kVaduz.x;
        param.centreY = kVaduz.y;
        const double wider = std::max(m_size.width / 800.0, m_size.height / 480.0);
        param.width = static_cast<int32_t>(kGatherSpan * wider);
        param.height = static_cast<int32_t>(kGatherSpan * wider);
        for (unsigned category = 0; category < 3; ++category) {
            m_layers[category].assign(m_folder.engine.GetLayerNum(category) + 1, 1);
            param.enable[category] = m_layers[category].data();
            param.values[category] = m_layers[category].data();
        }
        m_folder.engine.GetMapViewElements(&param, false);
    }

    void Render() { m_scene->Render(); }
    // The frame's road names alone, over the last frame, the labels of the frame emptied first.
    void DrawNames() {
        MBeginBatchDraw(m_root->GetBackBuffer());
        const TEXT_STYLE style = MSetTextStyle(TEXT_STYLE_BORDERED);
        m_labels.ResetObjects();
        m_scene->GisDrawText_Road(nullptr);
        MSetTextStyle(style);
        MEndBatchDraw();
    }
    // Road signs, plates and characters of names along roads the last frame placed.
    int PlacedLabels() const { return m_labels.GetCount(); }
    // The plates the last frame placed: one for each plated road's name it holds.
    int PlacedPlates() {
        std::vector<std::u16string> plated;
        const SMapViewElements* elements = Elements();
        for (uint32_t i = 0; elements && i < elements->lineCount; ++i) {
            const SLine& line = elements->lines[i];
            if (line.layer >= kPlatedClasses || m_labels.DetectText(line.name) == 0) {
                continue;
            }
            const std::u16string name(line.name, line.name + MStrLen(line.name));
            if (std::find(plated.begin(), plated.end(), name) == plated.end()) {
                plated.push_back(name);
            }
        }
        return static_cast<int>(plated.size());
    }
    const SMapViewElements* Elements() { return m_folder.engine.GetSMapViewElementsStutPtr(); }

    // The drawable roads of the current (flat) view on the screen.
    std::vector<ScreenRoad> ScreenRoads() {
        std::vector<ScreenRoad> roads;
        const SMapViewElements* elements = Elements();
        for (uint32_t i = elements ? elements->lineCount : 0; i-- > 0;) {
            const SLine& line = elements->lines[i];
            if (line.layer >= kRoadClasses || line.pointCount < 2) {
                continue;
            }
            ScreenRoad road{{}, line.layer, &kRoads[line.layer], {}};
            unsigned short shown[CMapPaintAtlas::kRoadNameUnits];
            CMapPaintAtlas::SetRoadName(line.name, shown, CMapPaintAtlas::kRoadNameUnits);
            for (const unsigned short* unit = shown; *unit; ++unit) {
                road.name.push_back(Utf8Unit(*unit));
            }
            for (uint16_t p = 0; p < line.pointCount; ++p) {
                road.points.push_back(m_view.ProjectGis(line.points[p].x, line.points[p].y, 0));
            }
            roads.push_back(std::move(road));
        }
        return roads;
    }

    // The areas of the current (flat) view on the screen, in their palette colours.
    std::vector<ScreenArea> ScreenAreas() {
        std::vector<ScreenArea> areas;
        const SMapViewElements* elements = Elements();
        const MM6_PROFILE_COLOR_PALETTE& palette = m_profile->ColorPalette[0];
        for (uint32_t i = 0; elements && i < elements->polygonCount; ++i) {
            const SLine& polygon = elements->polygons[i];
            if (polygon.layer >= 3 || polygon.pointCount < 3) {
                continue;
            }
            ScreenArea area{{}, palette.PolyRGBBrush[polygon.layer]};
            for (uint16_t p = 0; p < polygon.pointCount; ++p) {
                area.points.push_back(m_view.ProjectGis(polygon.points[p].x, polygon.points[p].y, 0));
            }
            areas.push_back(std::move(area));
        }
        return areas;
    }

    // The planned route's lines in the current (flat) view on the screen, gathered as the route
    // pass gathers them.
    ScreenRoute ScreenRouteLines() {
        const MM6_PROFILE_COLOR_PALETTE& palette = m_profile->ColorPalette[0];
        ScreenRoute route{{}, m_zoom.m_ScaleSet.RouteLineWidth, palette.LineRouteRGB, palette.RouteLineRGB};
        const SRoutingPath* leg = m_route.GetNavigatorResult(0);
        if (!leg || leg->records.empty()) {
            return route;
        }
        const SRoutingResult result{leg->start, leg->end, leg->searchOptions,
                                    const_cast<SRoutingResultRec*>(leg->records.data()), leg->Count()};
        if (!m_folder.engine.GetMapViewElements_RtRstPath(m_folder.engine.GetMapViewParam(), &result)) {
            return route;
        }
        const SMapViewElements_SLine* lines = m_folder.engine.GetSMapViewElementsSLineStut_RtRst_Ptr();
        for (uint32_t i = 0; lines && i < lines->lineCount; ++i) {
            std::vector<tagPOINT> points;
            for (uint16_t p = 0; p < lines->lines[i].pointCount; ++p) {
                points.push_back(m_view.ProjectGis(lines->lines[i].points[p].x, lines->lines[i].points[p].y, 0));
            }
            route.lines.push_back(std::move(points));
        }
        return route;
    }

private:
    void Style() {
        m_profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
        m_zoom.m_pProfile = m_profile.get();
        m_zoom.m_rcValid = tagRECT{0, 0, m_size.width, m_size.height};
        MM6_PROFILE_COLOR_PALETTE& palette = m_profile->ColorPalette[0];
        SZoomScaleSet& set = m_zoom.m_ScaleSet;
        for (unsigned c = 0; c < kRoadClasses; ++c) {
            set.LineSet[c] = MM4_PROFILE_LINE_SET{1, 1, 0, kRoads[c].width, 0, 0};
            palette.LineRGBInner[c] = kRoads[c].fill;
            palette.LineRGB[c] = kRoads[c].border;
            const bool plated = c < kPlatedClasses;
            set.LineFont[c] = MM4_PROFILE_FONT_SET{1, 0, plated ? 0u : 1u, kNameSize};
            palette.LineRGBFont[c] = kNameText;
            palette.LineRGBFontFrame[c] = kPlateFill;
        }
        set.PolySet[0] = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
        palette.PolyRGBBrush[0] = MRGB(190, 222, 170);
        set.PolySet[1] = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
        palette.PolyRGBBrush[1] = MRGB(160, 200, 235);
        set.PolySet[2] = MM4_PROFILE_POLYGON_SET{1, 0, 0, kAreaBuilding, 0, 0, 0, 0};
        palette.PolyRGBBrush[2] = MRGB(222, 216, 206);
        palette.PolyRGBFrame[2] = MRGB(196, 176, 156);
        palette.BackgroundRGB[0] = MRGB(120, 170, 230);
        palette.BackgroundRGB[1] = MRGB(210, 226, 242);
        palette.BackgroundRGB[2] = MRGB(238, 234, 224);
        palette.LineRouteRGB = MRGB(60, 100, 230);
        palette.TurnArrowRGB = MRGB(250, 200, 40);
        palette.RouteArrowRGB = MRGB(255, 255, 255);
        palette.RouteLineRGB = MRGB(20, 40, 120);
        set.RouteLineWidth = 8;
        set.RouteArrow = MMF_PROFILE_ARROWDRAW_SETV4{10, 5, 0};
        set.TurnArrow = MMF_PROFILE_ARROWDRAW_SETV4{4, 0, 0};
        set.FixedValue[0] = 30;
        set.FixedValue[1] = 40;
        set.MaxTextRoadObj = kPlates;
        set.MaxTextRoadLen = 30;
        m_profile->ScaleBasePixel = 10;
        m_zoom.m_nScale = 55;
        const tagRECT labels{0, 30, m_size.width, m_size.height};
        m_labels.SetBoundary(&labels);
        m_status.m_byRoadNameShow = m_fonts ? 1 : 0;
    }

    void Link() {
        m_scene->m_pLineIntersection = &m_view;
        m_scene->m_pZoomCtrl = &m_zoom;
        m_scene->m_pNaviState = &m_navi;
        m_scene->m_pMapEngine = &m_folder.engine;
        m_scene->m_pRouteCtrl = &m_route;
        m_scene->m_pCfgOption = &m_option;
        m_scene->m_pCfgGPS = &m_gps;
        m_scene->m_pRectLmtCtrl = &m_labels;
        m_scene->m_pNaviDeviceStatus = &m_status;
        m_scene->m_pLabelGDIRes = m_fonts ? &m_labelFonts : nullptr;
    }

    void PlanRoute() {
        m_route.SetFileName(m_routeFile);
        m_route.SetMapEngine(m_folder.map.get());
        SROUTINGNODE_DATA start{};
        SROUTINGNODE_DATA target{};
        m_folder.engine.GetRoutingPoint({kVaduz.x - 2000, kVaduz.y - 1500}, {0, 0}, &start.point);
        m_folder.engine.GetRoutingPoint({kVaduz.x + 2000, kVaduz.y + 1500}, {0, 0}, &target.point);
        m_route.SetStartRouteNode(&start);
        m_route.AddRouteNode(-1, &target);
        m_route.MakeRouting(nullptr, 0, nullptr, 0);
    }

    fixtures::EngineMapFolder m_folder;
    std::unique_ptr<fixtures::ExtractMap> m_extract;
    std::vector<uint32_t> m_layers[3];
    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> m_profile;
    CZoomCtrl m_zoom;
    CLineIntersection m_view;
    SWendaxNaviState m_navi;
    SWendaxCfg_Option m_option;
    SWendaxCfg_GPS m_gps;
    SNaviDeviceStatusData m_status;
    CRectLmtCtrl m_labels;
    CShareGDIRes m_labelFonts{nullptr};
    fixtures::ScratchDir m_routeDir;
    fixtures::WideText m_routeFile{m_routeDir.File("route_nodes.dat").c_str()};
    CRouteCtrl m_route{1};
    std::unique_ptr<CScreenScene> m_root;
    CMapAtlasScene* m_scene = nullptr;
    ScreenSize m_size;
    bool m_fonts = false;
    bool m_ready = false;
};

// The frame of a screen size: one at a time, as the shape tables and fonts are global; the
// benchmarks run size by size.
MapFrame& Frame(ScreenSize size) {
    static std::unique_ptr<MapFrame> frame;
    if (!frame || frame->Size().width != size.width || frame->Size().height != size.height) {
        frame.reset();
        frame = std::make_unique<MapFrame>(size);
    }
    return *frame;
}

void TimeMapFrame(benchmark::State& state, ScreenSize size, int tiltDegrees) {
    MapFrame& frame = Frame(size);
    if (!frame.Ready()) {
        state.SkipWithError("the Liechtenstein extract is not in the shared data");
        return;
    }
    frame.LookAt(tiltDegrees);
    for (auto _ : state) {
        frame.Render();
        benchmark::ClobberMemory();
    }
    const SMapViewElements* elements = frame.Elements();
    state.counters["lines"] = elements ? elements->lineCount : 0;
    state.counters["polygons"] = elements ? elements->polygonCount : 0;
    state.counters["labels"] = frame.PlacedLabels();
    state.counters["plates"] = frame.PlacedPlates();
}


// The road names of a frame alone: plates and names along the roads.
void TimeRoadNames(benchmark::State& state, ScreenSize size, int tiltDegrees) {
    MapFrame& frame = Frame(size);
    if (!frame.Ready()) {
        state.SkipWithError("the Liechtenstein extract is not in the shared data");
        return;
    }
    frame.LookAt(tiltDegrees);
    frame.Render();
    for (auto _ : state) {
        frame.DrawNames();
        benchmark::ClobberMemory();
    }
    state.counters["labels"] = frame.PlacedLabels();
}


void SetCairoColour(cairo_t* cairo, unsigned colour) {
    cairo_set_source_rgb(cairo, MGetRed(colour) / 255.0, MGetGreen(colour) / 255.0, MGetBlue(colour) / 255.0);
}

void StrokeRoad(cairo_t* cairo, const ScreenRoad& road, unsigned colour, double width) {
    SetCairoColour(cairo, colour);
    cairo_new_path(cairo);
    cairo_move_to(cairo, road.points[0].x + 0.5, road.points[0].y + 0.5);
    for (size_t p = 1; p < road.points.size(); ++p) {
        cairo_line_to(cairo, road.points[p].x + 0.5, road.points[p].y + 0.5);
    }
    cairo_set_line_width(cairo, width);
    cairo_stroke(cairo);
}

// A filled, outlined box with the name at the middle point of the road.
void DrawCairoPlate(cairo_t* cairo, const ScreenRoad& road) {
    const std::string name = road.WholeName();
    const tagPOINT at = road.points[road.points.size() / 2];
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, name.c_str(), &extents);
    SetCairoColour(cairo, kPlateFill);
    cairo_rectangle(cairo, at.x - 4, at.y - 22, extents.x_advance + 8, 18);
    cairo_fill_preserve(cairo);
    SetCairoColour(cairo, MRGB(128, 0, 0));
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);
    SetCairoColour(cairo, kNameText);
    cairo_move_to(cairo, at.x, at.y - 8);
    cairo_show_text(cairo, name.c_str());
}

// The road's name along its path as the names pass lays it (the copies of one line, each
// character turned along the road), in Cairo's text: each character's outline stroked two pixels
// wide in the road's fill colour, then filled. Stops once `budget` characters are drawn; the
// number drawn.
int DrawCairoNameAlong(cairo_t* cairo, const ScreenRoad& road, int budget) {
    CScreenPath path;
    for (const tagPOINT& p : road.points) {
        path.Append(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    if (path.PointCount() < 2) {
        return 0;
    }
    if (path.Back().x < path.Front().x) {
        path.Reverse();
    }
    std::vector<SNameGlyph> glyphs;
    for (const std::string& unit : road.name) {
        cairo_text_extents_t extents;
        cairo_text_extents(cairo, unit.c_str(), &extents);
        // As wide as the bordered text of the names pass, which is two pixels wider a character.
        glyphs.push_back(SNameGlyph{nullptr, static_cast<int>(extents.x_advance + 2.5), kNameSize + 4, false});
    }
    cairo_font_extents_t font;
    cairo_font_extents(cairo, &font);
    const double baseline = (font.ascent - font.descent) / 2;
    int drawn = 0;
    std::vector<SPlacedGlyph> placed;
    std::vector<float> starts;
    NameStarts(static_cast<int>(path.Length()), NameWidth(glyphs), ENameSpacing::kOneLine, &starts);
    for (const float start : starts) {
        if (drawn >= budget || !LayNameAlong(path, start, glyphs, &placed)) {
            continue;
        }
        for (size_t k = 0; k < placed.size(); ++k) {
            cairo_save(cairo);
            cairo_translate(cairo, placed[k].x, placed[k].y);
            cairo_rotate(cairo, std::atan2(placed[k].dirY, placed[k].dirX));
            cairo_move_to(cairo, -glyphs[k].advance / 2.0 + 1, baseline);
            cairo_text_path(cairo, road.name[k].c_str());
            SetCairoColour(cairo, road.style->fill);
            cairo_set_line_width(cairo, 2);
            cairo_stroke_preserve(cairo);
            SetCairoColour(cairo, kNameText);
            cairo_fill(cairo);
            cairo_restore(cairo);
        }
        drawn += static_cast<int>(placed.size());
    }
    return drawn;
}

void FillCairoArea(cairo_t* cairo, const ScreenArea& area) {
    SetCairoColour(cairo, area.fill);
    cairo_new_path(cairo);
    cairo_move_to(cairo, area.points[0].x + 0.5, area.points[0].y + 0.5);
    for (size_t p = 1; p < area.points.size(); ++p) {
        cairo_line_to(cairo, area.points[p].x + 0.5, area.points[p].y + 0.5);
    }
    cairo_close_path(cairo);
    cairo_fill(cairo);
}

void StrokeRouteLines(cairo_t* cairo, const ScreenRoute& route, unsigned colour, double width) {
    SetCairoColour(cairo, colour);
    cairo_set_line_width(cairo, width);
    for (const std::vector<tagPOINT>& line : route.lines) {
        if (line.size() < 2) {
            continue;
        }
        cairo_new_path(cairo);
        cairo_move_to(cairo, line[0].x + 0.5, line[0].y + 0.5);
        for (size_t p = 1; p < line.size(); ++p) {
            cairo_line_to(cairo, line[p].x + 0.5, line[p].y + 0.5);
        }
        cairo_stroke(cairo);
    }
}

// What the flat frame shows, as Cairo gets it.
struct CairoScene {
    std::vector<ScreenArea> areas;
    std::vector<ScreenRoad> roads;
    ScreenRoute route;
    int plates;
    int characters;
};

// The background, the areas, every road (border, then fill one pixel in from each side), the
// route (border, then fill), the plates of the first named main roads and the names along the
// first named streets.
void DrawCairoFrame(cairo_t* cairo, const CairoScene& scene) {
    const std::vector<ScreenRoad>& roads = scene.roads;
    const int plates = scene.plates;
    const int characters = scene.characters;
    SetCairoColour(cairo, MRGB(238, 234, 224));
    cairo_paint(cairo);
    for (const ScreenArea& area : scene.areas) {
        FillCairoArea(cairo, area);
    }
    for (const ScreenRoad& road : roads) {
        StrokeRoad(cairo, road, road.style->border, road.style->width);
        StrokeRoad(cairo, road, road.style->fill, road.style->width - 2);
    }
    StrokeRouteLines(cairo, scene.route, scene.route.border, scene.route.width + 2);
    StrokeRouteLines(cairo, scene.route, scene.route.fill, scene.route.width);
    int plated = 0;
    int written = 0;
    for (const ScreenRoad& road : roads) {
        if (road.name.empty()) {
            continue;
        }
        if (road.lineClass < kPlatedClasses && plated < plates) {
            DrawCairoPlate(cairo, road);
            ++plated;
        } else if (road.lineClass >= kPlatedClasses && written < characters) {
            written += DrawCairoNameAlong(cairo, road, characters - written);
        }
    }
    cairo_surface_flush(cairo_get_target(cairo));
}

void TimeCairoFrame(benchmark::State& state, ScreenSize size, cairo_format_t format) {
    MapFrame& frame = Frame(size);
    if (!frame.Ready()) {
        state.SkipWithError("the Liechtenstein extract is not in the shared data");
        return;
    }
    frame.LookAt(0);
    // As many plates and characters along the roads as the flat frame places.
    frame.Render();
    const int plates = frame.PlacedPlates();
    const CairoScene scene{frame.ScreenAreas(), frame.ScreenRoads(), frame.ScreenRouteLines(), plates,
                           frame.PlacedLabels() - plates};
    cairo_surface_t* surface = cairo_image_surface_create(format, size.width, size.height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, kNameSize);
    for (auto _ : state) {
        DrawCairoFrame(cairo, scene);
        benchmark::ClobberMemory();
    }
    state.counters["areas"] = static_cast<double>(scene.areas.size());
    state.counters["roads"] = static_cast<double>(scene.roads.size());
    state.counters["route_lines"] = static_cast<double>(scene.route.lines.size());
    state.counters["plates"] = scene.plates;
    state.counters["characters"] = scene.characters;
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

std::string SizeName(ScreenSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Every benchmark of one size before the next size, so that each size's frame is made once.
void RegisterFrameBenchmarks() {
    for (const ScreenSize size : kSizes) {
        const std::string at = "/" + SizeName(size);
        benchmark::RegisterBenchmark(("BM_MapFrame2D" + at).c_str(),
                                     [size](benchmark::State& state) { TimeMapFrame(state, size, 0); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_MapFrame3D" + at).c_str(), [size](benchmark::State& state) {
            TimeMapFrame(state, size, kTiltDegrees);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_RoadNames2D" + at).c_str(),
                                     [size](benchmark::State& state) { TimeRoadNames(state, size, 0); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_RoadNames3D" + at).c_str(), [size](benchmark::State& state) {
            TimeRoadNames(state, size, kTiltDegrees);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_MapFrameCairo32" + at).c_str(), [size](benchmark::State& state) {
            TimeCairoFrame(state, size, CAIRO_FORMAT_RGB24);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_MapFrameCairo16" + at).c_str(), [size](benchmark::State& state) {
            TimeCairoFrame(state, size, CAIRO_FORMAT_RGB16_565);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("bench_frames::BM_FrameMemcpy" + at).c_str(), bench_frames::BM_FrameMemcpy)
            ->Args({size.width, size.height})
            ->Unit(benchmark::kMillisecond);
    }
}

// The ratios the frame's targets are stated in, size by size.
void PrintRatios(const bench_frames::RatioReporter& times) {
    for (const ScreenSize size : kSizes) {
        const std::string at = "/" + SizeName(size);
        const double flat = times.Time("BM_MapFrame2D" + at);
        const double cairo32 = times.Time("BM_MapFrameCairo32" + at);
        const double cairo16 = times.Time("BM_MapFrameCairo16" + at);
        if (flat <= 0 || cairo32 <= 0) {
            continue;
        }
        std::printf("%s: 2-D frame / Cairo 32-bit frame: %.3f (target at most 0.5)", SizeName(size).c_str(),
                    flat / cairo32);
        if (cairo16 > 0) {
            std::printf(", / Cairo 16-bit frame: %.3f", flat / cairo16);
        }
        std::printf("; 3-D frame / 2-D frame: %.3f (target at most 2)\n", times.Time("BM_MapFrame3D" + at) / flat);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterFrameBenchmarks();
    return bench_frames::RunAndPrintRatios(argc, argv, PrintRatios);
}
