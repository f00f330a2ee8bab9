#pragma once
// CUIRouteResultList (scene 3140, route-planning job sub-code 2): the route's turn list, the
// planned route line by line (rows 60010) with turn icons, road names, areas and distances, titled
// by the route's start and destination. A row chosen opens the route's step screen on that line.
#include <cstdint>
#include <memory>

#include "screens/route_display_list.h"
#include "screens/menus/route_list_screen.h"

class CNUIRouteResultFindListBox;

class CUIRouteResultList final : public CRouteListScreen, public CStatusLink {
public:
    static constexpr unsigned short kRowLayoutID = 60010;
    static constexpr long kTitlePattern = 40595;
    static constexpr long kNoStartString = 40214;
    static constexpr int kTitleUnits = 128;
    static constexpr uint32_t kStepScreenJob = 0x09070000;

    CUIRouteResultList(CSceneBase* parent, int sceneID, int link);
    ~CUIRouteResultList() override;

    // From the job set-up (mode 255: every leg): the display list filled from the planned route,
    // the rows, the title, the page controls.
    void InitParam(int mode);
    // With a planned route: the display list made once and filled from route control.
    void ShowRouteResult();
    // With a list box: one row a line of the display list, which the list box is handed.
    void ResetListData() override;
    void UpdateBitmap() override {}
    // The page controls, only once the display list exists.
    void UpdateCtrlStatus() override;
    // A chosen row: the display list and the row go to the route's step screen, whose job opens.
    void ListButtonReturnCallback(unsigned int id, int row);
    void DrawTarget() {}

    const CRouteDisplayList* GetRouteLine() const { return m_pRouteLine.get(); }
    int GetListMode() const { return m_nListMode; }
    // "From <start> to <destination>" by the display list (the start "My location" when unnamed).
    void RouteTitle(unsigned short* out, int units) const;

protected:
    CNUIFullDataFindListBox* CreateListBox() override;
    // The rows and the page controls (the title is set by InitParam).
    void ShowList() override;

private:
    std::unique_ptr<CRouteDisplayList> m_pRouteLine;
    int m_nLegSelector = -1;
    uint8_t m_nListMode = 0;
};
