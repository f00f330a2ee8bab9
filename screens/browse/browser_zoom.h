#pragma once
// CUIBrowserZoom (scene 3028): the panel every browse job opens over the map beside its browse
// screen: a zoom-in and a zoom-out button that step the map's scale as soon as they are pressed,
// each disabled at its end of the scale table, and the length the scale ruler stands for. It
// loads group 16011 of the BrowseMap package by the package's path.
#include "ui/views/layout_mode_view.h"

class CUIButton;
class CUIText;

class CUIBrowserZoom final : public CUILayoutModeView {
public:
    static constexpr unsigned short kGroupID = 16011;
    static constexpr unsigned short kZoomInButton = 16012;
    static constexpr unsigned short kZoomOutButton = 16013;
    static constexpr unsigned short kRulerText = 16016;
    static constexpr unsigned short kHiddenObjects[] = {16057, 16058};
    static constexpr int kPathUnits = 260;
    // Units of the ruler's text.
    static constexpr int kRulerUnits = 32;

    CUIBrowserZoom(CSceneBase* parent, int sceneID, int link) : CUILayoutModeView(parent, sceneID, link) {}

    // Marks the resources loaded and loads the panel's group, clearing the view; 1.
    int InitRes() override;
    // The zoom buttons (with their press feedback) and the ruler text are remembered; 16057 and
    // 16058 are hidden.
    int CreateCallBack(CUIBase* object) override;
    // Zoom in (16012) or out (16013) one step at the press.
    int DoMouseLDownFunction(CUIBase* object) override;
    int DoMouseLUpFunction(CUIBase*) override { return 0; }
    // The view's frame start, then the buttons for the scale now.
    int BeginRender() override;
    // The view, then the ruler's text when its length changed.
    int Render() override;

    // Zoom in disabled at the most detailed scale (index 0), zoom out at the coarsest.
    void UpdateZoomBtn();

private:
    CUIButton* m_pZoomIn = nullptr;
    CUIButton* m_pZoomOut = nullptr;
    CUIText* m_pRuler = nullptr;
    int m_nRulerMetres = 0;  // the length the ruler text shows
};
