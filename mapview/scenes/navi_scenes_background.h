#pragma once
// CUINaviBackground (scene 3024): a plain background screen of the navigation screens. It has no
// controls of its own; its resources are ready as soon as they are asked for.
#include "ui/views/layout_mode_view.h"
#include "ui/screenkit/paint_links.h"

class CUINaviBackground final : public CUILayoutModeView, public CStatusLink, public CMapPaintLink {
public:
    static constexpr int kSceneID = 3024;

    CUINaviBackground(CSceneBase* parent, int sceneId, int link) : CUILayoutModeView(parent, sceneId, link) {}
    ~CUINaviBackground() override = default;
};
