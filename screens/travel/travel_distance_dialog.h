#pragma once
// CUIFindByDistance (scene 3191): the chooser of the travel book's four distance classes over the
// distance search. A row ends it with 1 (the caller reads the class through GetData); back ends it
// with 2.
#include "screens/find/list_screen_parts.h"
#include "ui/views/layout_mode_view.h"

class CNUITravelDistFindListBox;

class CUIFindByDistance final : public CUILayoutModeDialog, public CListScreenParts {
public:
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kBodyGroupID = 13149;
    static constexpr unsigned short kBackGroupID = 13241;
    static constexpr unsigned short kRowLayoutID = 60040;
    static constexpr unsigned short kRowGroundID = 60046;
    static constexpr unsigned short kRowArrowID = 60044;
    static constexpr long kTitleString = 40056;

    CUIFindByDistance(CSceneBase* parent, int sceneID, int link);

    void InitParam(void*, void*) override { UpdateCtrlStatus(); }
    // Marks the resources ready, loads the frame, the list body and the back button, sets up the
    // list with the page controls and the drawer, the title and the four rows. 1.
    int InitRes() override;
    void ReleaseRes() override;
    // A row (60046) chooses its class; the back buttons (13271, 13114, 13242, 30002) end with 2.
    int DoMouseLUpFunction(CUIBase* object) override;
    int DoMouseLDownFunction(CUIBase* object) override;
    // The Share frame's own "back" button is not one of the chooser's.
    int CreateCallBack(CUIBase* object) override;
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    void OnItemDrawEnd(CUIBase*) override {}
    int Render() override;

    // Ends the dialog with 1 for a row 0 to 3 (the row stays chosen); nothing for another.
    void cmdList(int row);
    void cmdBack() { EndDialog(2); }
    // The label of the chosen row (an entry of g_strDistance), null before a row is chosen.
    const unsigned short* GetData() const;
    int GetDataSize() const { return 4; }

private:
    int m_nChosenRow = -1;
};
