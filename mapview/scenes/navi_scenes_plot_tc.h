#pragma once
// CPlotNaviTCScene (scene 3010): the full-screen screen of navigation sub-code 3. It shows its UI
// group of the shared UI package and keeps the next-turn facts and the local time, refreshed at
// most once every refresh interval however fast frames come.
#include <cstdint>
#include <ctime>

#include "mapview/scenes/navi_scenes_turn_facts.h"
#include "ui/views/layout_mode_view.h"
#include "ui/screenkit/paint_links.h"

class CUIDyGroupObject;

class CPlotNaviTCScene final : public CUILayoutModeView, public CMapPaintLink, public CStatusLink {
public:
    static constexpr unsigned short kGroupID = 13216;
    static constexpr unsigned short kTitleTextID = 13217;
    // The groups opened from the navigation common-object package.
    static constexpr unsigned short kComObjGroupIDs[2] = {21130, 21005};
    static constexpr uint32_t kRefreshIntervalMs = 800;

    CPlotNaviTCScene(CSceneBase* parent, int sceneId, int link);
    // Deletes the two common-object groups.
    ~CPlotNaviTCScene() override;

    // Loads the screen's group and opens the common-object groups; no refresh yet. 1 when the
    // screen's group was loaded.
    int InitRes() override;
    // The title text gets its language string.
    int CreateCallBack(CUIBase* object) override;
    // Refreshes the facts and the time when none was taken yet or the interval has passed.
    void OnUpdateUI() override;
    // The controls, then an empty batch on the back buffer. Answers 0.
    int Render() override;
    // A press does nothing.
    int OnLButtonDown(unsigned int, tagPOINT) override { return 0; }
    int DoMouseLUpFunction(CUIBase*) override { return 1; }

    const SNaviTurnFacts& GetTurnFacts() const { return m_Facts; }
    const tm& GetRefreshLocalTime() const { return m_LocalTime; }

private:
    void OpenComObjGroups();
    void ReleaseComObjGroups();

    bool m_bRefreshed = false;
    uint32_t m_nLastRefresh = 0;  // MGetTickCount ms
    uint32_t m_nRefreshInterval = kRefreshIntervalMs;
    tm m_LocalTime{};
    CUIDyGroupObject* m_pComObjGroups[2] = {};
    SNaviTurnFacts m_Facts;
};
