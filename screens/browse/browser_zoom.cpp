/*
 * Keeps two zoom buttons and a ruler text in step with the map's scale. A press changes the scale
 * through the map function object, and the panel holds no scale of its own: BeginRender reads it
 * again in every frame to enable the buttons, and Render compares the ruler length with the one
 * last written. Changes of scale made elsewhere therefore show up here too.
 */
#include "screens/browse/browser_zoom.h"

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "screens/scale_ruler_text.h"
#include "screens/screen_registration.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_text.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIBrowserZoom>({SCENE_BROWSER_ZOOM});

// Zoom steps of CMapFunctionApp::ZoomMap: towards the detailed end of the table, and away.
constexpr int kZoomIn = -1;
constexpr int kZoomOut = 1;

void Enable(CUIButton* button, bool on) {
    if (button) {
        // A disabled button still takes the finger, so that the map under it is not dragged.
        button->SetEnabled(on ? 1 : 0, 1);
    }
}

}  // namespace

int CUIBrowserZoom::InitRes() {
    CSceneBase::InitRes();
    // The objects of an earlier load (before a layout switch) are gone; the ruler is set afresh.
    m_pZoomIn = nullptr;
    m_pZoomOut = nullptr;
    m_pRuler = nullptr;
    // Zero makes the next Render differ from any real length, so the newly loaded text gets filled
    // even if the scale hasn't changed.
    m_nRulerMetres = 0;
    unsigned short path[kPathUnits] = {};
    if (g_obSystemFunctionApp.GetCfgPath_MainUI(path, kPathUnits, PSU_BROWSE_MAP)) {
        LoadUIResource(path, kGroupID, 1, 1, nullptr, 0);
    }
    return 1;
}

int CUIBrowserZoom::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    if (id == kZoomInButton || id == kZoomOutButton) {
        // The cast gives null for an object that isn't a button; Enable accepts that, and the
        // object still gets its beep.
        auto* button = dynamic_cast<CUIButton*>(object);
        (id == kZoomInButton ? m_pZoomIn : m_pZoomOut) = button;
        object->SetBeep(1);
    } else if (id == kRulerText) {
        m_pRuler = dynamic_cast<CUIText*>(object);
    } else if (id == kHiddenObjects[0] || id == kHiddenObjects[1]) {
        object->SetVisible(0);
    }
    return 0;
}

// Steps on the press, and the release handler does nothing, so one tap moves the scale by one
// step.
int CUIBrowserZoom::DoMouseLDownFunction(CUIBase* object) {
    if (object && object->GetID() == kZoomInButton) {
        g_obMapFunctionApp.ZoomMap(kZoomIn);
    } else if (object && object->GetID() == kZoomOutButton) {
        g_obMapFunctionApp.ZoomMap(kZoomOut);
    }
    return 0;
}

int CUIBrowserZoom::BeginRender() {
    const int result = CUIView::BeginRender();
    UpdateZoomBtn();
    return result;
}

void CUIBrowserZoom::UpdateZoomBtn() {
    const int index = g_obMapFunctionApp.GetScale();
    const int levels = g_obMapFunctionApp.GetScaleLevel();
    const bool mostDetailed = index == 0;
    // Index 0 is the detailed end and levels - 1 the coarse one: with 12 levels, index 0 disables
    // zooming in, index 11 disables zooming out, and 1 to 10 leave both enabled.
    const bool coarsest = !mostDetailed && index == levels - 1;
    Enable(m_pZoomIn, !mostDetailed);
    Enable(m_pZoomOut, !coarsest);
}

int CUIBrowserZoom::Render() {
    const int result = CUIView::Render();
    const int metres = g_obMapFunctionApp.GetScaleRuleWidth(-1);
    if (!m_pRuler || metres == m_nRulerMetres) {
        return result;
    }
    unsigned short text[kRulerUnits];
    FormatScaleRuler(metres, text, kRulerUnits);
    m_pRuler->SetText(text);
    // Noted only once the text has been set. While no ruler text exists, Render returns earlier
    // and the length stays marked as not shown.
    m_nRulerMetres = metres;
    return result;
}
