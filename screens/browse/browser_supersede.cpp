/*
 * Fits the first leg of the route into the view by turning its coordinate bounds into metres for
 * the scale and their midpoint into the map's centre. InitRes does this once, after the base
 * screen has loaded, and needs the zoom controller for all of it. Without a leg, scale and centre
 * stay as they were and only the north angle is set.
 */
#include "screens/browse/browser_supersede.h"

#include "app/functions/scene_function_app.h"
#include "foundation/geodesic.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIBrowserSupersede>({SCENE_BROWSER_SUPERSEDE});

unsigned int WholeMetres(const tagPOINT& a, const tagPOINT& b) {
    const float metres = DistLoLa_WGS84_Haversine(a, b);
    // Drops the fraction and turns anything not above zero into 0, so 1234.9 gives 1234.
    return metres > 0 ? static_cast<unsigned int>(metres) : 0u;
}

}  // namespace

CUIBrowserSupersede::CUIBrowserSupersede(CSceneBase* parent, int sceneID, int link)
    : CRouteBrowseScreen(parent, sceneID, link, kBrowseMenuID) {}

void CUIBrowserSupersede::LegSpan(const SLegBounds& bounds, unsigned int* width, unsigned int* height) {
    // This corner shares minX with one end and maxY with the other, so each distance runs along a
    // single side of the rectangle and not across its diagonal.
    const tagPOINT corner{bounds.minX, bounds.maxY};
    *height = WholeMetres(tagPOINT{bounds.minX, bounds.minY}, corner);
    *width = WholeMetres(tagPOINT{bounds.maxX, bounds.maxY}, corner);
}

int CUIBrowserSupersede::InitRes() {
    CRouteBrowseScreen::InitRes();
    if (!m_pZoomCtrl) {
        return 1;
    }
    if (const SRoutingPath* leg = m_pRouteCtrl ? m_pRouteCtrl->GetNavigatorResult(0) : nullptr) {
        const SLegBounds& bounds = leg->bounds;
        unsigned int width = 0;
        unsigned int height = 0;
        LegSpan(bounds, &width, &height);
        m_pZoomCtrl->SetScaleByRect(width, height);
        // The halves are taken in 64 bits: the sum of two coordinates may pass 32 bits.
        m_pZoomCtrl->m_ptHeart = SHeartPoint{static_cast<int32_t>((int64_t{bounds.minX} + bounds.maxX) / 2),
                                             static_cast<int32_t>((int64_t{bounds.minY} + bounds.maxY) / 2), 0};
    }
    m_pZoomCtrl->SetNorthAngle(0);
    return 1;
}
