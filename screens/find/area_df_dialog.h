#pragma once
// CUIFindQ9AreaDFCN (scene 3078): the district chooser. While a search is limited to a district,
// the pinyin keyboard's area button opens it with the group's search input record; it offers ten
// cities of the map, and the chosen row becomes the record's one area pair (every layer searched)
// and ends the dialog with result 1. Back ends it with result 0, the record untouched.
#include <cstdint>

#include "screens/find/list_screen_parts.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CFINDQ9IMEInput;
class CNUIAreaDFFindListBox;

// One row of the district chooser: a city of the map with all its towns, and its name.
struct SAreaDFRow {
    static constexpr unsigned int kNameUnits = 32;  // at most 31 characters

    uint16_t city = 0;
    uint16_t town = 0xFFFF;
    unsigned short name[kNameUnits] = {};
};

class CUIFindQ9AreaDFCN final : public CUILayoutModeDialog, public CListScreenParts, public CMapDataLink {
public:
    static constexpr int kRowCount = 10;
    // The map city indexes of the rows, in order.
    static constexpr uint16_t kDistrictCities[kRowCount] = {0, 72, 73, 86, 135, 216, 200, 202, 253, 284};
    static constexpr long kTitleString = 40583;
    static constexpr unsigned short kRowLayoutID = 60040;
    static constexpr unsigned short kRowOKID = 60046;

    // The ten rows, named by the map.
    CUIFindQ9AreaDFCN(CSceneBase* parent, int sceneID, int link);

    // The search input record the choice goes to (the first parameter).
    void InitParam(void* output, void*) override;
    // Marks the resources ready, loads the frame, the list body and the back button, sets up the
    // list with its page controls and the drawer, the title and the ten rows. 1.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // Back (13271, 13114, 13242, 30002) ends the dialog with result 0; the row's OK (60046) takes
    // the selected row, nothing when none is selected.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The drawer button opens or closes the drawer; other controls go to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    // Object 13114 hidden.
    int CreateCallBack(CUIBase* object) override;
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    void OnItemDrawEnd(CUIBase*) override {}
    int Render() override;

    // count rows from the first handed to the list box, from the top.
    void ResetListData(const SAreaDFRow* rows, int count);
    // The row's city and town become the record's one area pair, every layer searched; the dialog
    // ends with result 1. Nothing for a row outside the table or without a record.
    void cmdList(int row);

    const SAreaDFRow* GetRows() const { return m_Rows; }
    int GetRowCount() const { return m_nRowCount; }

private:
    CNUIAreaDFFindListBox* DistrictList() const;

    CFINDQ9IMEInput* m_pOutput = nullptr;
    SAreaDFRow m_Rows[kRowCount];
    int m_nRowCount = 0;
};
