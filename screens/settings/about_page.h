#pragma once
// CUISettingNaviInfoAbout (scene 3159): the about page, opened by the settings job with sub-code
// 10 (0x030A0000). It shows the product's name and the map's attribution from the language file
// and the build stamp of the library, with the common back button. Its groups are 13279 (the page)
// and 13113 (the back button) of the Share package.
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUISettingNaviInfoAbout final : public CUILayoutModeView, public CMapPaintLink {
public:
    static constexpr unsigned short kPageGroupID = 13279;
    static constexpr unsigned short kBackGroupID = 13113;
    static constexpr unsigned short kBackButtonID = 13114;
    static constexpr unsigned short kNameTextID = 13347;
    static constexpr unsigned short kNoticeTextID = 13349;
    static constexpr unsigned short kBuildTextID = 13280;
    static constexpr long kNameString = 43410;
    static constexpr long kNoticeString = 43411;

    CUISettingNaviInfoAbout(CSceneBase* parent, int sceneID, int link) : CUILayoutModeView(parent, sceneID, link) {}

    // Marks the resources loaded; the page's group with clearing, then the back button's group.
    // 1 when the back button's group loaded.
    int InitRes() override;
    // The name and the notice get their language strings, the build text the stamp.
    int CreateCallBack(CUIBase* object) override;
    // The back button goes back to the job before; other objects do nothing.
    int DoMouseLUpFunction(CUIBase* object) override;
    int Render() override;

    // "Build: <date>(<time>)", the date and the time at which the library was built (as in
    // "Build: Apr 27 2011(10:03:49)"), zero-terminated in at most units.
    static void BuildStamp(unsigned short* text, int units);
};
