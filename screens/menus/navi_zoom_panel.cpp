/*
 * Steps the map's scale from two buttons, writes the scale ruler's length and switches the pan
 * mode. Loading the group fills the object pointers through CreateCallBack, and the frame methods
 * then bring buttons and ruler in line with the map's state. A press switches automatic zooming
 * off in the shared device status and starts a timer; Render switches it on again when the timer
 * runs out. The pan-mode button is shown and hidden by mediator messages, so it depends on other
 * scenes reporting the start and end of panning.
 */
#include "screens/menus/navi_zoom_panel.h"

#include "app/core/navi_device_status.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/scenes/map_preview_scene_base.h"
#include "screens/menus/navi_junction_view.h"
#include "screens/scale_ruler_text.h"
#include "screens/screen_objects.h"
#include "screens/screen_registration.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_text.h"
#include "ui/scenes/screen_scene.h"

namespace {

// The variable is never read; its initialisation registers the class for its scene before the
// program needs it.
[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUINaviZoomCN>({SCENE_NAVI_ZOOM});

// Zoom steps of CMapFunctionApp::ZoomMap: towards the detailed end of the table, and away.
constexpr int kZoomIn = -1;
constexpr int kZoomOut = 1;

// Acts only when the state differs, because UpdateZoomBtn calls it in every frame and each change
// costs a redraw.
void Enable(CUIButton* button, bool on) {
    if (button && (button->GetEnabled() != 0) != on) {
        // A disabled button still takes the finger, so that the map under it is not dragged.
        button->SetEnabled(on ? 1 : 0, 1);
        button->Redraw();
    }
}

}  // namespace

CUINaviZoomCN::CUINaviZoomCN(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link),
      IColleague(MEDIATOR_ZOOM_PANEL, CScreenScene::FindMediator()),
      m_ZoomPause(0) {
    // The last argument is 0 for a timer at rest and 1 for one that runs, as a button press sets
    // it.
    m_ZoomPause.InitTime(TIMER_ENDLESS_LIFE, kZoomPauseSeconds, 0);
}

int CUINaviZoomCN::InitRes() {
    CSceneBase::InitRes();
    // The objects of an earlier load (before a layout switch) are gone; the ruler is set afresh.
    m_pZoomIn = nullptr;
    m_pZoomOut = nullptr;
    m_pRuler = nullptr;
    m_pPanMode = nullptr;
    // No length is 0, so the next Render sees a change and writes the text into the newly loaded
    // ruler.
    m_nRulerMetres = 0;
    m_ZoomPause.InitTime(TIMER_ENDLESS_LIFE, kZoomPauseSeconds, 0);
    CGFile* browseMap = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_BROWSE_MAP, 1);
    // Must follow the clearing above, since CreateCallBack sets the pointers again for the new
    // objects.
    return LoadUIResource(browseMap, kGroupID, 1, 1, nullptr, 0) ? 1 : 0;
}

int CUINaviZoomCN::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kZoomInButton:
            m_pZoomIn = dynamic_cast<CUIButton*>(object);
            break;
        case kZoomOutButton:
            m_pZoomOut = dynamic_cast<CUIButton*>(object);
            break;
        case kRulerText:
            m_pRuler = dynamic_cast<CUIText*>(object);
            break;
        case kPanModeButton:
            m_pPanMode = object;
            // Stays hidden until Notify reports that panning has started.
            object->SetVisible(0);
            break;
        default:
            break;
    }
    return 0;
}

int CUINaviZoomCN::DoMouseLDownFunction(CUIBase* object) {
    // A disabled button still receives presses (see Enable), so this check is what stops a step
    // beyond the end of the scale table.
    if (!object || !object->GetEnabled()) {
        return 0;
    }
    const unsigned short id = object->GetID();
    if (id != kZoomInButton && id != kZoomOutButton) {
        return 0;
    }
    // Each press starts the time again: with presses at 0 and 15 seconds, automatic zooming
    // returns at 35 seconds, not at 20.
    m_ZoomPause.InitTime(TIMER_ENDLESS_LIFE, kZoomPauseSeconds, 1);
    if (m_pNaviDeviceStatus) {
        m_pNaviDeviceStatus->m_bAutoZoomOn = 0;
    }
    g_obMapFunctionApp.ZoomMap(id == kZoomInButton ? kZoomIn : kZoomOut);
    return 0;
}

int CUINaviZoomCN::DoMouseLUpFunction(CUIBase* object) {
    if (!object || object->GetID() != kPanModeButton || !m_pNaviDeviceStatus) {
        return 0;
    }
    // A reference into the shared device status, so the new mode is what Notify reads when panning
    // next starts. Turning wraps round to panning; any other mode moves up by one.
    unsigned char& mode = m_pNaviDeviceStatus->m_byPanMode;
    mode = mode == PAN_MODE_TURN ? static_cast<unsigned char>(PAN_MODE_PAN) : static_cast<unsigned char>(mode + 1);
    return 0;
}

bool CUINaviZoomCN::JunctionPictureOnly() const {
    return IsJunctionPictureOnly(*this);
}

void CUINaviZoomCN::UpdateZoomBtn() {
    if (JunctionPictureOnly()) {
        ShowObject(m_pZoomOut, false);
        ShowObject(m_pZoomIn, false);
        // The branch below does not show this button again; that is left to Notify.
        ShowObject(m_pPanMode, false);
        return;
    }
    ShowObject(m_pZoomOut, true);
    ShowObject(m_pZoomIn, true);
    const int index = g_obMapFunctionApp.GetScale();
    const bool mostDetailed = index == 0;
    // With 12 scales, index 11 disables zoom-out and index 0 disables zoom-in; from 1 to 10 both
    // work.
    const bool coarsest = !mostDetailed && index == g_obMapFunctionApp.GetScaleLevel() - 1;
    Enable(m_pZoomIn, !mostDetailed);
    Enable(m_pZoomOut, !coarsest);
}

int CUINaviZoomCN::BeginRender() {
    const int result = CUIView::BeginRender();
    // Done in every frame, so the buttons also follow a scale that was changed by something other
    // than this panel.
    UpdateZoomBtn();
    return result;
}

bool CUINaviZoomCN::IsNightPalette() const {
    // Any palette but 0 counts as night; without a zoom control the ruler gets its day colours.
    return m_pZoomCtrl && m_pZoomCtrl->m_nColorPalette != 0;
}

// The caller must have checked m_pRuler, as Render does.
void CUINaviZoomCN::SetRulerColours(bool night) const {
    // Bordered, so that it reads on whatever plate the UI set puts under it.
    m_pRuler->Font().SetStyle(UI_FONT_STYLE_OUTLINE);
    m_pRuler->Font().SetColor(night ? kLightText : kDarkText);
    m_pRuler->Font().SetShadowColor(night ? kDarkText : kLightText);
}

int CUINaviZoomCN::Render() {
    const int result = CUIView::Render();
    if (m_ZoomPause.TimeOut(1)) {
        if (m_pNaviDeviceStatus) {
            m_pNaviDeviceStatus->m_bAutoZoomOn = 1;
        }
        // Put to rest, so that the pause ends once and does not switch automatic zooming on again
        // in later frames.
        m_ZoomPause.InitTime(TIMER_ENDLESS_LIFE, kZoomPauseSeconds, 0);
    }
    // The ruler is written again when its length changes, or the palette: the map's day and night
    // grounds need dark and light text.
    const int metres = g_obMapFunctionApp.GetScaleRuleWidth(-1);
    const bool night = IsNightPalette();
    // An unchanged length is not enough to skip the work: 200 metres by day and 200 metres by
    // night need different colours.
    if (!m_pRuler || (metres == m_nRulerMetres && night == m_bRulerNight)) {
        return result;
    }
    unsigned short text[kRulerUnits];
    FormatScaleRuler(metres, text, kRulerUnits);
    SetRulerColours(night);
    m_pRuler->SetText(text);
    // Remembered only after the ruler was written, so while there is no ruler text the change
    // stays pending.
    m_nRulerMetres = metres;
    m_bRulerNight = night;
    return result;
}

void CUINaviZoomCN::Notify(const void* message) {
    if (!message) {
        return;
    }
    const auto byte = *static_cast<const unsigned char*>(message);
    if (byte == MEDIATOR_PAN_STARTS) {
        // Mode 0 means that no pan mode is set, and the button then stays hidden during panning
        // too.
        ShowObject(m_pPanMode, m_pNaviDeviceStatus && m_pNaviDeviceStatus->m_byPanMode != 0);
    } else if (byte == MEDIATOR_PAN_ENDS) {
        ShowObject(m_pPanMode, false);
    }
}
