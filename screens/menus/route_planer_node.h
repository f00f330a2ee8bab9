#pragma once
// CUIRoutePlanerNode (scene 3141, route-planning job sub-code 1): the route planner, the start and
// the route nodes of route control in a read-only list (rows 60500) with page buttons and the
// drawer. Selecting a row only selects it.
#include "screens/menus/route_list_screen.h"

class CUIRoutePlanerNode final : public CRouteListScreen {
public:
    static constexpr unsigned short kRowLayoutID = 60500;
    static constexpr unsigned short kPlanerGroupID = 13142;
    static constexpr long kTitleString = 40569;
    static constexpr int kTitleUnits = 64;

    // Clears g_bAddNewRoutingPoint: a place chosen from now on is browsed, not added as a node.
    CUIRoutePlanerNode(CSceneBase* parent, int sceneID, int link);

    // From the job set-up: the list shown anew and the page controls brought up to date.
    void InitParam();
    void ShowRouteResult() {}
    // With a list box: one row for the start and one a route node.
    void ResetListData() override;
    void ResetButton() {}

    int GetSelectedNode() const { return m_nSelectedNode; }

protected:
    CNUIFullDataFindListBox* CreateListBox() override;
    // Title 40569, the rows, the page controls.
    void ShowList() override;
    // The shared groups and the planner's own group.
    void LoadGroups(CGFile* share) override;

private:
    int m_nSelectedNode = -1;
};
