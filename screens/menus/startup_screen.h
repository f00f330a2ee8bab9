#pragma once
// CUIStartup (scene 3017): the picture shown while the application starts, opened by the
// start-up notice job (0x60010000). It shows UI group 29100 of the Startup package, read from the
// screen-size folder itself (the UI set is not known before the map opens); it has no buttons and
// no logic. The application core closes it at the end of start-up.
#include "ui/views/layout_mode_view.h"

class CUIStartup final : public CUILayoutModeView {
public:
    static constexpr unsigned short kGroupID = 29100;
    // Units of the package's path.
    static constexpr int kPathUnits = 260;

    CUIStartup(CSceneBase* parent, int sceneID, int link) : CUILayoutModeView(parent, sceneID, link) {}
    // Drops group 29100 from the views' shared group cache: the picture is not shown again.
    ~CUIStartup() override;

    // Marks the resources loaded and loads group 29100 by the package's path, clearing the view;
    // 1 when the group loaded.
    int InitRes() override;
    int CreateCallBack(CUIBase*) override { return 0; }
    int DoMouseLUpFunction(CUIBase*) override { return 0; }
};
