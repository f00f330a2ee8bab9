#pragma once
// CUINaviZoomCN (scene 3023): the zoom panel over the map during navigation: a zoom-in and a
// zoom-out button that step the map's scale as soon as they are pressed, the length of the scale
// ruler, and the pan-mode button that switches the dragged map between moving and turning. A
// zoom step pauses automatic zooming for 20 seconds from the last press. The panel is colleague 0
// of the root scene's mediator: the navigation preview shows its pan-mode button when the user
// starts dragging the map, the toolbar hides it when the map goes back to the car. Its group is
// 16011 of the BrowseMap package.
#include "host/timer_process.h"
#include "ui/scenes/mediator.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIButton;
class CUIText;

class CUINaviZoomCN final : public CUILayoutModeView, public CStatusLink, public CMapPaintLink, public IColleague {
public:
    static constexpr int kSceneID = 3023;
    static constexpr unsigned short kGroupID = 16011;
    static constexpr unsigned short kZoomInButton = 16012;   // step -1: the more detailed scale
    static constexpr unsigned short kZoomOutButton = 16013;  // step +1
    static constexpr unsigned short kRulerText = 16016;
    static constexpr unsigned short kPanModeButton = 16058;
    // How long a zoom step holds automatic zooming off, in seconds.
    static constexpr float kZoomPauseSeconds = 20.0f;
    // The ruler's text colours: on the night map light text with a dark border, else the reverse.
    static constexpr unsigned kDarkText = 0x0A0A0A;
    static constexpr unsigned kLightText = 0xFFFFFF;
    static constexpr int kRulerUnits = 32;

    // Registers with the root scene's mediator (none without a root); the pause timer disabled.
    CUINaviZoomCN(CSceneBase* parent, int sceneID, int link);
    // Leaves the mediator (the colleague's end).
    ~CUINaviZoomCN() override = default;

    // Marks the resources loaded, loads the group with clearing and disables the pause timer; 1
    // when the group loaded.
    int InitRes() override;
    // Remembers the zoom buttons, the ruler text and the pan-mode button, which starts hidden.
    int CreateCallBack(CUIBase* object) override;
    // A zoom button pressed: automatic zooming pauses for 20 seconds from now and the map zooms
    // one step. A button disabled at its end of the scale does nothing.
    int DoMouseLDownFunction(CUIBase* object) override;
    // The pan-mode button: pan, then turning, then pan again.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The view's frame start, then the buttons for the scale now.
    int BeginRender() override;
    // The view; automatic zooming back on when the pause ended; the ruler when its length changed.
    int Render() override;
    // Message 0 (panning starts) shows the pan-mode button when a pan mode is set; 1 (panning
    // ends) hides it; other messages do nothing.
    void Notify(const void* message) override;

    // The zoom buttons are hidden while the junction picture fills the panel's corner; else both
    // are shown, the zoom-in button disabled at the most detailed scale, the zoom-out button at
    // the coarsest (a single-scale table disables zoom-in only).
    void UpdateZoomBtn();

    const CTimerUnit& GetZoomPause() const { return m_ZoomPause; }

private:
    // The junction picture is shown alone, without the map's buttons.
    bool JunctionPictureOnly() const;
    bool IsNightPalette() const;
    void SetRulerColours(bool night) const;

    CTimerUnit m_ZoomPause;
    CUIButton* m_pZoomIn = nullptr;
    CUIButton* m_pZoomOut = nullptr;
    CUIText* m_pRuler = nullptr;
    CUIBase* m_pPanMode = nullptr;
    int m_nRulerMetres = 0;  // the length the ruler shows
    bool m_bRulerNight = false;  // the palette its colours were set for
};
