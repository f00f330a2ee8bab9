// The whole map frame of the map scene over a dense real view: the middle of Vaduz in the
// Liechtenstein extract on an 800 x 480 RGB565 screen, with a planned route, road-name plates in
// the installed fonts and, tilted, the houses extruded and the raised roads over their shadow.
// The frame is timed flat and tilted (the gathering is done once before, as the map-fetch step
// does it only when the view changes), against a memcpy of the frame and against Cairo drawing
// the same roads (the flat view's lines, projected beforehand, border then fill, last to first as
// the road pass does) and the same number of labels (a filled box and the road's name in the
// toy font API) on an RGB16_565 surface. The ratios are printed after the run.
#include <benchmark/benchmark.h>
#include <cairo.h>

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
#include "drawing/font_lib.h"
#include "drawing/font_paths.h"
#include "drawing/shape_tables.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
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

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr tagPOINT kVaduz{9521800, 47139300};
constexpr int32_t kGatherSpan = 16000;
constexpr float kDistance = 4000;
constexpr int kTiltDegrees = 50;
constexpr unsigned kRoadClasses = mapview_test::kExtractRoadClasses;
constexpr unsigned kPlates = 12;
constexpr float kRadiansPerDegree = 0.017453292f;

using mapview_test::ExtractRoadStyle;
constexpr const ExtractRoadStyle* kRoads = mapview_test::kExtractRoadStyles;

// UTF-8 of a UTF-16 name of the map (its first '|' field).
std::string Utf8Name(const unsigned short* name) {
    std::string out;
    for (; name && *name && *name != '|'; ++name) {
        const unsigned c = *name;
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
    }
    return out;
}

// A road of the flat view as Cairo gets it: screen points, width and colours.
struct ScreenRoad {
    std::vector<tagPOINT> points;
    const ExtractRoadStyle* style;
    std::string name;
};

// The map, its style, the screen and the map scene, made once for the whole run.
class MapFrame {
public:
    MapFrame() {
        m_extract = fixtures::WriteExtractMapFolder(m_folder.Folder());
        if (!m_extract || !m_folder.Open(m_extract->layout)) {
            return;
        }
        MGraphShapeInit(kWidth, kHeight);
        m_fonts = MissingFonts({kMFTDebianDroidFont, kMFTDebianMicroHeiFont}).empty();
        if (m_fonts) {
            MGraphFontInit();
        }
        Style();
        m_root = std::make_unique<CScreenScene>(nullptr, CScreenScene::kSceneID, 1);
        if (!m_root->CreateBufferDevice(nullptr, nullptr, kWidth, kHeight, 16, 0) || !m_root->InitRes()) {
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
    bool Fonts() const { return m_fonts; }

    // The camera over Vaduz and the engine's gathering for it.
    void LookAt(int tiltDegrees) {
        threed_test::UseTiltedCamera(m_view, kVaduz, tiltDegrees * kRadiansPerDegree, 0.0f, kDistance, 1.0f,
                                     kWidth, kHeight);
        m_zoom.m_nPitch = tiltDegrees;
        SMapViewParam& param = *m_folder.engine.GetMapViewParam();
        param = SMapViewParam{};
        param.centreX = kVaduz.x;
        param.centreY = kVaduz.y;
        param.width = kGatherSpan;
        param.height = kGatherSpan;
        for (unsigned category = 0; category < 3; ++category) {
            m_layers[category].assign(m_folder.engine.GetLayerNum(category) + 1, 1);
            param.enable[category] = m_layers[category].data();
            param.values[category] = m_layers[category].data();
        }
        m_folder.engine.GetMapViewElements(&param, false);
    }

    void Render() { m_scene->Render(); }
    // Road signs and plates the last frame placed.
    int PlacedLabels() const { return m_labels.GetCount(); }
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
            ScreenRoad road{{}, &kRoads[line.layer], Utf8Name(line.name)};
            for (uint16_t p = 0; p < line.pointCount; ++p) {
                road.points.push_back(m_view.ProjectGis(line.points[p].x, line.points[p].y, 0));
            }
            roads.push_back(std::move(road));
        }
        return roads;
    }

private:
    void Style() {
        m_profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
        m_zoom.m_pProfile = m_profile.get();
        m_zoom.m_rcValid = tagRECT{0, 0, kWidth, kHeight};
        MM6_PROFILE_COLOR_PALETTE& palette = m_profile->ColorPalette[0];
        SZoomScaleSet& set = m_zoom.m_ScaleSet;
        for (unsigned c = 0; c < kRoadClasses; ++c) {
            set.LineSet[c] = MM4_PROFILE_LINE_SET{1, 1, 0, kRoads[c].width, 0, 0};
            palette.LineRGBInner[c] = kRoads[c].fill;
            palette.LineRGB[c] = kRoads[c].border;
            set.LineFont[c] = MM4_PROFILE_FONT_SET{1, 0, 0, 12};
            palette.LineRGBFont[c] = MRGB(40, 40, 40);
            palette.LineRGBFontFrame[c] = MRGB(255, 255, 240);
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
        const tagRECT labels{0, 30, kWidth, kHeight};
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
    bool m_fonts = false;
    bool m_ready = false;
};

MapFrame& Frame() {
    static MapFrame frame;
    return frame;
}

void TimeMapFrame(benchmark::State& state, int tiltDegrees) {
    MapFrame& frame = Frame();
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
}

void BM_MapFrame2D(benchmark::State& state) {
    TimeMapFrame(state, 0);
}
BENCHMARK(BM_MapFrame2D)->Unit(benchmark::kMillisecond);

void BM_MapFrame3D(benchmark::State& state) {
    TimeMapFrame(state, kTiltDegrees);
}
BENCHMARK(BM_MapFrame3D)->Unit(benchmark::kMillisecond);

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

// The background, every road (border, then fill one pixel in from each side) and a label box
// with the name at the middle point of the first named roads.
void DrawCairoFrame(cairo_t* cairo, const std::vector<ScreenRoad>& roads) {
    SetCairoColour(cairo, MRGB(238, 234, 224));
    cairo_paint(cairo);
    for (const ScreenRoad& road : roads) {
        StrokeRoad(cairo, road, road.style->border, road.style->width);
        StrokeRoad(cairo, road, road.style->fill, road.style->width - 2);
    }
    unsigned labels = 0;
    for (const ScreenRoad& road : roads) {
        if (road.name.empty() || labels == kPlates) {
            continue;
        }
        ++labels;
        const tagPOINT at = road.points[road.points.size() / 2];
        cairo_text_extents_t extents;
        cairo_text_extents(cairo, road.name.c_str(), &extents);
        SetCairoColour(cairo, MRGB(255, 255, 240));
        cairo_rectangle(cairo, at.x - 4, at.y - 22, extents.x_advance + 8, 18);
        cairo_fill_preserve(cairo);
        SetCairoColour(cairo, MRGB(128, 0, 0));
        cairo_set_line_width(cairo, 1);
        cairo_stroke(cairo);
        SetCairoColour(cairo, MRGB(40, 40, 40));
        cairo_move_to(cairo, at.x, at.y - 8);
        cairo_show_text(cairo, road.name.c_str());
    }
    cairo_surface_flush(cairo_get_target(cairo));
}

void BM_MapFrameCairo(benchmark::State& state) {
    MapFrame& frame = Frame();
    if (!frame.Ready()) {
        state.SkipWithError("the Liechtenstein extract is not in the shared data");
        return;
    }
    frame.LookAt(0);
    const std::vector<ScreenRoad> roads = frame.ScreenRoads();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB16_565, kWidth, kHeight);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, 12);
    for (auto _ : state) {
        DrawCairoFrame(cairo, roads);
        benchmark::ClobberMemory();
    }
    state.counters["roads"] = static_cast<double>(roads.size());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_MapFrameCairo)->Unit(benchmark::kMillisecond);

BENCHMARK(bench_frames::BM_FrameMemcpy)->Args({kWidth, kHeight})->Unit(benchmark::kMillisecond);

// The ratios the frame's targets are stated in.
void PrintRatios(const bench_frames::RatioReporter& times) {
    const double flat = times.Time("BM_MapFrame2D");
    const double cairo = times.Time("BM_MapFrameCairo");
    const double memcpy = times.Time("bench_frames::BM_FrameMemcpy");
    if (flat > 0 && cairo > 0 && memcpy > 0) {
        std::printf("2-D frame / Cairo frame: %.3f (target at most 0.5)\n", flat / cairo);
        std::printf("3-D frame / 2-D frame: %.3f (target at most 2)\n", times.Time("BM_MapFrame3D") / flat);
        std::printf("2-D frame / memcpy of the frame: %.1f\n", flat / memcpy);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench_frames::RunAndPrintRatios(argc, argv, PrintRatios);
}
