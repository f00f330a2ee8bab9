// The route in the map frame: the alternatives of the first leg and the legs of the route as the
// engine gathers them in the view, then the direction arrows and turn arrows of the active leg.
#include "guidance/route_ctrl.h"
#include "mapengine/map_engine.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/scenes/map_atlas_scene.h"
#include "mapview/scenes/map_atlas_scene_pulse.h"

namespace {

// The alternatives of the first leg: colour and extra width.
struct SAlternativeStyle {
    uint32_t colour;
    uint8_t extraWidth;
};
constexpr SAlternativeStyle kAlternativeStyles[CMapAtlasScene::kAlternatives] = {
    {0x921A8B, 8},
    {0x807605, 6},
    {0x078135, 4},
};

}  // namespace

const SMapViewElements_SLine* CMapAtlasScene::RouteLinesInView(const SRoutingPath& path) {
    if (!m_pMapEngine || path.records.empty()) {
        return nullptr;
    }
    // The engine only reads the records.
    const SRoutingResult route{path.start, path.end, path.searchOptions,
                               const_cast<SRoutingResultRec*>(path.records.data()), path.Count()};
    if (!m_pMapEngine->GetMapViewElements_RtRstPath(m_pMapEngine->GetMapViewParam(), &route)) {
        return nullptr;
    }
    return m_pMapEngine->GetSMapViewElementsSLineStut_RtRst_Ptr();
}

SRoutingPath* CMapAtlasScene::RoutedLeg(int index) {
    SRoutingPath* leg = m_pRouteCtrl->GetNavigatorResult(index);
    return leg && !leg->records.empty() ? leg : nullptr;
}

void CMapAtlasScene::GisDrawRoutePath() {
    if (!m_pRouteCtrl || !m_pRouteCtrl->IsAnyRoutedPath()) {
        return;
    }
    if (m_nActiveRoute == 0) {
        for (int k = 0; k < kAlternatives; ++k) {
            const SRoutingPath* alternative = m_pRouteCtrl->GetSupersedePath(k);
            if (const SMapViewElements_SLine* lines =
                    alternative ? RouteLinesInView(*alternative) : nullptr) {
                GisDrawRoutingPath_3D(lines, kAlternativeStyles[k].colour, kAlternativeStyles[k].extraWidth);
            }
        }
    }
    for (int index = 0; index < kRouteLegs; ++index) {
        if (const SRoutingPath* leg = RoutedLeg(index)) {
            if (const SMapViewElements_SLine* lines = RouteLinesInView(*leg)) {
                GisDrawRoutingPath_3D(lines, 0, 0);
            }
        }
    }
}

void CMapAtlasScene::GisDrawRoutePathArrowAmpleTurn() {
    if (!m_pRouteCtrl || !m_pRouteCtrl->IsAnyRoutedPath() || !m_pZoomCtrl ||
        !m_pZoomCtrl->GetColorPalette()) {
        return;
    }
    const int d = AdvanceRouteArrowPulse();
    const MM6_PROFILE_COLOR_PALETTE& palette = *m_pZoomCtrl->GetColorPalette();
    const uint32_t arrowhead = PulseColour(palette.RouteArrowRGB, d);
    const uint32_t border = PulseColour(palette.RouteLineRGB, d);
    // Only the active leg gets arrows; the other legs need no gathering.
    SRoutingPath* leg = m_nActiveRoute < kRouteLegs ? RoutedLeg(m_nActiveRoute) : nullptr;
    const SMapViewElements_SLine* lines = leg ? RouteLinesInView(*leg) : nullptr;
    if (!lines) {
        return;
    }
    SetRoutePathArrowParam(leg, lines);
    GisDrawRoutingPathArrow(arrowhead, border);
    GisDrawRouteAmpleTurnArrow(leg, 0);
}
