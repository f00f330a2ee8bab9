#pragma once
// CPlotCarNaviMapScene: the navigation panel laid over the map while navigating (scene 3009).
// Before every frame it chooses the panel layout that fits the situation, fills the painter's
// state from the navigation data and keeps only the chosen layout's UI group loaded; each frame
// then shows that group with the painter's contents drawn into it.
#include <cstdint>

#include "mapview/painters/map_paint_navi.h"
#include "ui/views/layout_mode_view.h"
#include "ui/packages/ui_dy_group_manager.h"

class CSceneBase;

class CPlotCarNaviMapScene final : public CUILayoutModeView, public CMapPaintNavi {
public:
    static constexpr int kSceneID = 3009;
    // Bytes the loaded layout group may hold.
    static constexpr int kGroupBudget = 0xA00000;
    // Opacity of the layout's objects after a screen layout switch.
    static constexpr unsigned char kSwitchedOpacity = 160;

    CPlotCarNaviMapScene(CSceneBase* parent, int sceneId, int link);
    // Takes the map's horizontal shift back and releases the layout groups.
    ~CPlotCarNaviMapScene() override;

    // Opens the layout groups from the navigation scene package.
    int InitRes() override;
    int BeginRender() override;
    // Chooses the layout and fills the painter's state; loads the group of a new layout.
    void AnalyseLayoutMode();
    int Render() override;
    void SetVisible(int visible) override;
    // After a screen layout switch: the groups are opened again and the chosen one loaded.
    void ServiceNote() override;

    uint32_t GetLayout() const { return m_nLayout; }
    CUIDyGroupManager& GetLayoutGroups() { return m_LayoutGroups; }

private:
    // Steps of the analysis; the Read steps run only while there are guidance facts.
    void ResetPainterState();
    void ReadTurnIcons();
    void ReadFreewayEntries();
    void ReadExtras();
    // Drops every loaded group and loads the chosen one's objects; the group or null.
    CUIDyGroupObject* LoadChosenGroup();
    void DrawLayout(CUIGroupData* group);
    void ClearHorizontalShift();

    uint32_t m_nLayout = 0;
    CUIDyGroupManager m_LayoutGroups;
    uint32_t m_bFirstFrameDone = 0;
};

// Makes the scene for the scene factory (link 1).
CSceneBase* MakePlotCarNaviMapScene(CSceneBase* parent, int id);
// Registers the navigation panel scene with the scene factory; 1 when registered.
int RegisterNaviPanelScenes();
