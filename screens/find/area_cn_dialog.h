#pragma once
// CUIFindQ9AreaCN (scene 3076): the province, city and town chooser, where the area of keyword
// searches is set. It walks down three lists of the province and city table: the provinces, the
// cities of the chosen province (a first row takes the whole province) and the towns of the
// chosen city on the map (a first row takes the whole city). A choice is written into the
// configuration's search area (province row, city index, town index; -1 = not chosen) and ends the
// dialog with result 1; back climbs a list, and from the provinces ends it with result 0. In the
// reduced form (second parameter 1, the travel book's area search) there are no whole rows and no
// towns: a chosen city ends the dialog, the configuration untouched, and the caller reads the
// choice from the dialog.
#include "screens/find/area_chooser_answer.h"
#include <vector>

#include "app/stores/province_table.h"
#include "screens/find/list_screen_parts.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CNUIAreaCNFindListBox;

class CUIFindQ9AreaCN final : public CUILayoutModeDialog,
                              public CListScreenParts,
                              public CMapDataLink,
                              public IAreaChooserAnswer {
public:
    // What the list shows.
    enum EMode : unsigned char {
        MODE_NOTHING = 0,
        MODE_PROVINCES = 1,
        MODE_CITIES = 2,             // without the whole-province row
        MODE_CITIES_AND_WHOLE = 3,   // the whole-province row first
        MODE_TOWNS_AND_WHOLE = 4,    // the whole-city row first
    };
    static constexpr long kProvinceTitleString = 40056;
    static constexpr long kAreaTitleString = 40583;
    static constexpr long kWholeRowString = 40044;
    static constexpr unsigned short kRowLayoutID = 60040;
    static constexpr unsigned short kRowOKID = 60046;
    static constexpr int kTitleUnits = 64;

    CUIFindQ9AreaCN(CSceneBase* parent, int sceneID, int link);

    // Whole rows and towns, unless param2 is 1 (the reduced form); the province and city table
    // loaded, its cities joined to the map, and the provinces listed (mode 1); without a table,
    // mode 2 and no rows.
    void InitParam(void* param1, void* param2) override;
    // Marks the resources ready, loads the frame, the list body and the back button, sets up the
    // list with its page controls and the drawer, then the title and the list of the mode. 1.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // Back (13271, 13114, 13242, 30002) climbs a list; the row's OK (60046) takes the selected row.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The drawer button opens or closes the drawer; other controls go to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    // Object 13114 hidden.
    int CreateCallBack(CUIBase* object) override;
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    void OnItemDrawEnd(CUIBase*) override {}
    int Render() override;

    // Frees the city and town lists; with build set in mode 1, the provinces of the table again.
    void PrepareProvList(int build);
    // Frees the town list; with build set, the chosen province's cities (mode 3: the whole row
    // first).
    void PrepareCityList(int build);
    // In mode 4: the whole row, then every town of the map's city that has a name.
    void PrepareTownList(int city);
    // The list box shows count entries from the first, from the top.
    void ResetListData(const S_CHINAPROVMAPPING_CITY* entries, int count);
    // The row taken in the mode shown (nothing for a row outside the rows shown).
    void cmdList(int row);
    // One list up; from the provinces (or without a table) the dialog ends with result 0.
    void cmdBack();
    // The search area into the configuration: province row, city index, town index.
    void cmdSelectArea(int province, int city, int town);

    // What the caller reads when the dialog has ended.
    unsigned char GetMode() const override { return m_byMode; }
    int IsWholeProvince() const override { return m_bWholeProvince; }
    int GetChosenCity() const override { return m_nChosenCity; }
    int GetChosenTown() const { return m_nChosenTown; }
    int GetChosenProvinceRow() const { return m_nChosenProvinceRow; }
    int GetLastRow() const { return m_nLastRow; }
    const unsigned short* GetProvinceName() const override { return m_szProvinceName; }
    int GetCurrentRowCount() const { return m_nCurrentCount; }
    const unsigned short* GetTitle() const { return m_szTitle; }

private:
    using EntryList = std::vector<S_CHINAPROVMAPPING_CITY>;

    CNUIAreaCNFindListBox* AreaList() const;
    // The list of the mode shown.
    const EntryList& ListOfMode() const;
    // The entries shown, and the page controls brought up to date at once.
    void ShowList(const EntryList& entries);
    void SetTitle(const unsigned short* title);
    void SetTitleString(long stringID);
    // The provinces again (title, mode 1, the kept list).
    void ShowProvinces();
    // The chosen province's cities again (title, mode, the kept list).
    void ShowCities();
    void ShowTowns(int city);
    // The town count of a map city (0 without a map).
    int TownCount(int city) const;
    void ChooseProvince(int row);
    void ChooseCity(const S_CHINAPROVMAPPING_CITY& city);
    unsigned char CityMode() const { return m_bWholeRowsEnabled ? MODE_CITIES_AND_WHOLE : MODE_CITIES; }

    unsigned char m_byMode = MODE_NOTHING;
    // A province entry's value is its row in the table.
    EntryList m_ProvList;
    EntryList m_CityList;
    EntryList m_TownList;
    int m_nCurrentCount = 0;
    CChinaProvData* m_pChosenProvince = nullptr;
    int m_nChosenProvinceRow = -1;
    unsigned short m_szProvinceName[kProvTableNameUnits] = {};
    int m_nChosenCity = -1;
    int m_nChosenTown = -1;
    int m_nLastRow = -1;
    int m_bWholeProvince = 0;
    int m_bWholeRowsEnabled = 1;
    int m_bTownsEnabled = 1;
    unsigned short m_szTitle[kTitleUnits] = {};
    CChinaProvTable m_Table;
};
