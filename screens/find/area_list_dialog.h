#pragma once
// CUIFindQ9AreaList (scene 3077): the candidate-area list. It lists the areas (city and town) of a
// keyword search's area result file (result type 8) and returns the one tapped: its caller passes
// the address of an SAdmArea, which receives the area when the dialog ends with result 1. Back
// ends it with result 0 and the output untouched; either way the file's header is written back
// and the file closed.
#include "app/search/search_result_file.h"
#include "screens/find/list_screen_parts.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CNUIAreaListFindListBox;

class CUIFindQ9AreaList final : public CUILayoutModeDialog, public CListScreenParts, public CMapDataLink {
public:
    static constexpr long kTitleString = 40583;
    static constexpr unsigned short kRowLayoutID = 60010;
    // A back control of this dialog besides the choosers' (not defined in the packages).
    static constexpr unsigned short kOtherBackID = 13148;

    CUIFindQ9AreaList(CSceneBase* parent, int sceneID, int link);

    // The SAdmArea the choice goes to (the first parameter).
    void InitParam(void* output, void*) override;
    // Marks the resources ready, loads the frame, the list body and the back button, sets up the
    // list with its page controls and the drawer, the title and the rows of the file. 1.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // Back (13242, 13114, 13148, 13271, 30002).
    int DoMouseLUpFunction(CUIBase* object) override;
    // The drawer button opens or closes the drawer; other controls go to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    // Object 13114 hidden.
    int CreateCallBack(CUIBase* object) override;
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    void OnItemDrawEnd(CUIBase*) override {}
    int Render() override;

    // The file of result type 8 (its header read or reset), handed to the list box; one row per
    // record of a file with the header of its kind, none for another.
    void ResetListData();
    // A row tapped (item id 4002) below the record count: its area into the output, the header
    // written back, the file closed, the dialog ended with result 1. Nothing when the record
    // cannot be read.
    void ListButtonReturnCallback(int id, int row);
    // The header written back, the file closed, the dialog ended with result 0.
    void cmdBack();

    int GetRowCount() const { return m_nRowCount; }
    bool IsFileOpen() { return m_File.IsOpen(); }

private:
    CNUIAreaListFindListBox* AreaList() const;

    SAdmArea* m_pOutput = nullptr;
    CIQ9FindResultAreaJug m_File;
    int m_nRowCount = 0;
};
