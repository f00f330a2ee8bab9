/*
 * Leads from provinces to cities to towns and stores the chosen search area. InitParam reads the
 * province table and sets the first mode; InitRes then builds the controls and shows the list of
 * that mode. From there m_byMode steers the dialog: cmdList reads a tapped row by it, cmdBack
 * finds the level above from it, and the Prepare methods build a list only if it fits, so it must
 * be set before they are called. A completed choice ends the dialog with 1, going back from the
 * top with 0.
 */
#include "screens/find/area_cn_dialog.h"

#include <algorithm>
#include <cstdint>

#include "app/core/load_string.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "mapengine/map_engine.h"
#include "screens/find/area_chooser_frame.h"
#include "screens/find/area_cn_list_box.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindQ9AreaCN>({SCENE_FIND_AREA_CN});

constexpr int kPathUnits = 260;
constexpr unsigned short kNameSeparator = '|';

// An entry of a list: the value and the name up to its first '|' (at most 31 characters).
S_CHINAPROVMAPPING_CITY Entry(int32_t value, const unsigned short* name) {
    // What the value means depends on the list: the row in the province table, the city's code, or
    // the town's index within its city. The whole rows carry -1 among the cities and 0 among the
    // towns, but cmdList knows them by their row 0, not by this value.
    S_CHINAPROVMAPPING_CITY entry{};
    entry.code = value;
    FindFirstToken(name, kNameSeparator, entry.name, kProvTableNameUnits - 1);
    return entry;
}

// The entry of a whole row (the province's or the city's).
S_CHINAPROVMAPPING_CITY WholeRow(int32_t value) {
    S_CHINAPROVMAPPING_CITY entry{};
    entry.code = value;
    LoadString(CUIFindQ9AreaCN::kWholeRowString, entry.name, kProvTableNameUnits - 1);
    return entry;
}

}  // namespace

CUIFindQ9AreaCN::CUIFindQ9AreaCN(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 0) {}

void CUIFindQ9AreaCN::InitParam(void*, void* param2) {
    // The second parameter is a number carried in a pointer; it is compared and never
    // dereferenced.
    const bool reduced = reinterpret_cast<uintptr_t>(param2) == kAreaChooserReducedForm;
    m_bWholeRowsEnabled = reduced ? 0 : 1;
    m_bTownsEnabled = reduced ? 0 : 1;
    m_byMode = MODE_NOTHING;
    m_ProvList.clear();
    PrepareProvList(0);
    m_Table.ProvDataMap_CleanUp();
    unsigned short path[kPathUnits] = {};
    g_obSystemFunctionApp.GetCfgPath_China3City(path, kPathUnits);
    if (m_Table.ReadFile(path)) {
        m_byMode = MODE_PROVINCES;
        if (m_pMapEngine) {
            m_Table.UpdateCityCode(m_pMapEngine);
        }
        // This call builds only because m_byMode was set to MODE_PROVINCES above; the earlier call
        // with 0 just emptied the city and town lists.
        PrepareProvList(1);
    } else {
        // Without the table the dialog opens on an empty city list, and the empty m_ProvList later
        // tells cmdBack to close it.
        m_byMode = MODE_CITIES;
        m_CityList.clear();
    }
}

int CUIFindQ9AreaCN::InitRes() {
    CSceneBase::InitRes();
    LoadChooserFrame(*this, CHOOSER_BACK_13241);
    SetUpList(this, new CNUIAreaCNFindListBox(this), kRowLayoutID, kBackMenuID);
    // The first time the title of the mode; after a layout switch the title shown before.
    if (m_szTitle[0] == 0) {
        SetTitleString(m_byMode == MODE_PROVINCES ? kProvinceTitleString : kAreaTitleString);
    } else {
        UpdateItem_Title(m_szTitle);
    }
    // The entry lists and the mode are members, so when the resources are built again the new list
    // box shows the same level without another read of the table.
    ShowList(ListOfMode());
    return 1;
}

void CUIFindQ9AreaCN::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

CNUIAreaCNFindListBox* CUIFindQ9AreaCN::AreaList() const {
    return static_cast<CNUIAreaCNFindListBox*>(GetFindListBox());
}

const CUIFindQ9AreaCN::EntryList& CUIFindQ9AreaCN::ListOfMode() const {
    switch (m_byMode) {
        case MODE_PROVINCES:
            return m_ProvList;
        case MODE_TOWNS_AND_WHOLE:
            return m_TownList;
        default:
            return m_CityList;
    }
}

void CUIFindQ9AreaCN::SetTitle(const unsigned short* title) {
    // Zeroing the buffer first guarantees a terminator after a copy of at most kTitleUnits - 1
    // units. The title must not be m_szTitle itself, which would be empty by the time it is
    // copied.
    std::fill(std::begin(m_szTitle), std::end(m_szTitle), 0);
    MStrNCpy(m_szTitle, title, kTitleUnits - 1);
    UpdateItem_Title(m_szTitle);
}

void CUIFindQ9AreaCN::SetTitleString(long stringID) {
    unsigned short title[kTitleUnits] = {};
    LoadString(stringID, title, kTitleUnits - 1);
    SetTitle(title);
}

void CUIFindQ9AreaCN::ResetListData(const S_CHINAPROVMAPPING_CITY* entries, int count) {
    m_nCurrentCount = count;
    SetItemCount(count, kListItemID);
    if (CNUIAreaCNFindListBox* list = AreaList()) {
        list->SetCurrentMode(m_byMode);
        // The entries point into the storage of one of the vectors, which rebuilding can move. A
        // list is therefore built first and passed on here afterwards.
        list->SetDataArray(entries, count);
        list->GotoPos(0);
    }
}

void CUIFindQ9AreaCN::ShowList(const EntryList& entries) {
    ResetListData(entries.data(), static_cast<int>(entries.size()));
    UpdateCtrlStatus();
}

void CUIFindQ9AreaCN::PrepareProvList(int build) {
    // The two lower levels are dropped on every call, even when nothing is built; the province
    // list is kept in that case.
    m_CityList.clear();
    m_TownList.clear();
    if (!build || m_byMode != MODE_PROVINCES) {
        return;
    }
    m_ProvList.clear();
    for (int row = 0; row < m_Table.GetProvCount(); ++row) {
        m_ProvList.push_back(Entry(row, m_Table.GetProvData(static_cast<uint32_t>(row))->GetName()));
    }
}

void CUIFindQ9AreaCN::PrepareCityList(int build) {
    m_TownList.clear();
    if (!build) {
        return;
    }
    m_CityList.clear();
    // The whole row takes entry 0 and moves each city down by one. cmdList and ChooseProvince both
    // count on this position.
    if (m_byMode == MODE_CITIES_AND_WHOLE) {
        m_CityList.push_back(WholeRow(-1));
    }
    if (m_byMode != MODE_CITIES && m_byMode != MODE_CITIES_AND_WHOLE) {
        return;
    }
    for (int i = 0; m_pChosenProvince && i < m_pChosenProvince->GetCityCount(); ++i) {
        const S_CHINAPROVMAPPING_CITY* city = m_pChosenProvince->GetCityData(static_cast<uint32_t>(i));
        m_CityList.push_back(Entry(city->code, city->name));
    }
}

int CUIFindQ9AreaCN::TownCount(int city) const {
    if (!m_pMapEngine || city < 0) {
        return 0;
    }
    // A negative count from the engine becomes 0, so callers can loop over the result or compare
    // it directly.
    return std::max(m_pMapEngine->GetTownNum(static_cast<uint32_t>(city)), 0);
}

void CUIFindQ9AreaCN::PrepareTownList(int city) {
    if (m_byMode != MODE_TOWNS_AND_WHOLE) {
        return;
    }
    m_TownList.clear();
    m_TownList.push_back(WholeRow(0));
    const int towns = TownCount(city);
    for (int town = 0; town < towns; ++town) {
        const unsigned short* name = m_pMapEngine->GetTownName(static_cast<uint32_t>(city), static_cast<uint32_t>(town));
        // A town without a name gets no row, but the others keep their engine index: if town 1 is
        // unnamed, row 1 holds town 0 and row 2 holds town 2.
        if (name && name[0]) {
            m_TownList.push_back(Entry(town, name));
        }
    }
}

void CUIFindQ9AreaCN::ShowProvinces() {
    SetTitleString(kProvinceTitleString);
    m_byMode = MODE_PROVINCES;
    ShowList(m_ProvList);
}

void CUIFindQ9AreaCN::ShowCities() {
    // The city list is not rebuilt here: PrepareTownList leaves m_CityList alone, so the entries
    // made when the province was chosen are still there.
    SetTitle(m_szProvinceName);
    m_byMode = CityMode();
    ShowList(m_CityList);
}

void CUIFindQ9AreaCN::ShowTowns(int city) {
    m_byMode = MODE_TOWNS_AND_WHOLE;
    PrepareTownList(city);
    ShowList(m_TownList);
}

void CUIFindQ9AreaCN::ChooseProvince(int row) {
    CChinaProvData* province = m_Table.GetProvData(static_cast<uint32_t>(m_ProvList[row].code));
    if (!province) {
        return;
    }
    m_pChosenProvince = province;
    m_nChosenProvinceRow = m_ProvList[row].code;
    std::copy(std::begin(m_ProvList[row].name), std::end(m_ProvList[row].name), m_szProvinceName);
    const int cities = province->GetCityCount();
    // A province without cities leaves the province list on the screen, with the mode unchanged.
    if (cities == 0) {
        return;
    }
    // Set before PrepareCityList, which reads the mode to decide whether the list starts with a
    // whole row.
    m_byMode = CityMode();
    PrepareCityList(1);
    // Two or more cities need a list of their own. A single city is taken from entry 1 when whole
    // rows are enabled, because entry 0 is then the whole province, and from entry 0 otherwise.
    if (cities >= 2) {
        SetTitle(m_szProvinceName);
        ShowList(m_CityList);
        return;
    }
    // A municipality: its one city is chosen at once.
    const S_CHINAPROVMAPPING_CITY& only = m_CityList[m_bWholeRowsEnabled ? 1 : 0];
    SetTitle(only.name);
    m_nChosenCity = only.code;
    if (m_bTownsEnabled) {
        ShowTowns(m_nChosenCity);
    } else {
        // Without the town step the answer stays in m_nChosenCity; the search settings are not
        // written on this path.
        EndDialog(1);
    }
}

void CUIFindQ9AreaCN::ChooseCity(const S_CHINAPROVMAPPING_CITY& city) {
    SetTitle(city.name);
    m_nChosenCity = city.code;
    // With exactly one town there is nothing to choose, so the city as a whole is stored. A city
    // with no towns still goes on to the town list, which then holds just its whole row.
    if (TownCount(m_nChosenCity) == 1) {
        cmdSelectArea(-1, m_nChosenCity, -1);
        EndDialog(1);
        return;
    }
    ShowTowns(m_nChosenCity);
}

void CUIFindQ9AreaCN::cmdList(int row) {
    // The row is checked against the count last shown and against the list of the current mode,
    // since the branches below index that list directly. A selection of -1 is dropped here too.
    if (row < 0 || row >= m_nCurrentCount || row >= static_cast<int>(ListOfMode().size())) {
        return;
    }
    m_nLastRow = row;
    switch (m_byMode) {
        case MODE_PROVINCES:
            ChooseProvince(row);
            break;
        case MODE_CITIES:
            SetTitle(m_CityList[row].name);
            m_nChosenCity = m_CityList[row].code;
            EndDialog(1);
            break;
        case MODE_CITIES_AND_WHOLE:
            if (row == 0) {
                cmdSelectArea(m_nChosenProvinceRow, -1, -1);
                m_bWholeProvince = 1;
                EndDialog(1);
            } else {
                ChooseCity(m_CityList[row]);
            }
            break;
        case MODE_TOWNS_AND_WHOLE:
            if (row == 0) {
                cmdSelectArea(-1, m_nChosenCity, -1);
            } else {
                // The entry's code is used and not row - 1, as the two differ once an unnamed town
                // has been left out.
                m_nChosenTown = m_TownList[row].code;
                cmdSelectArea(-1, m_nChosenCity, m_nChosenTown);
            }
            EndDialog(1);
            break;
        default:
            break;
    }
}

void CUIFindQ9AreaCN::cmdBack() {
    switch (m_byMode) {
        case MODE_CITIES:
        case MODE_CITIES_AND_WHOLE:
            if (m_ProvList.empty()) {
                EndDialog(0);  // no table: nothing to go back to
                return;
            }
            ShowProvinces();
            break;
        case MODE_TOWNS_AND_WHOLE:
            // A province with one city never showed a city list on the way down, so going back
            // skips that level as well.
            if (m_pChosenProvince && m_pChosenProvince->GetCityCount() == 1) {
                ShowProvinces();
            } else {
                ShowCities();
            }
            break;
        default:
            EndDialog(0);
            return;
    }
    UpdateCtrlStatus();
}

void CUIFindQ9AreaCN::cmdSelectArea(int province, int city, int town) {
    if (!m_pConfig) {
        return;
    }
    SWendaxCfg_General& general = m_pConfig->general;
    // The three values are written together, so nothing of an earlier choice remains. Province row
    // 5 as a whole gives 5, -1, -1; city 12 as a whole gives -1, 12, -1; its town 3 gives -1, 12,
    // 3. Without the configuration block nothing is stored, yet the dialog still ends normally.
    general.SetInt(SWendaxCfg_General::kSearchProvinceRow, province);
    general.SetInt(SWendaxCfg_General::kSearchCity, city);
    general.SetInt(SWendaxCfg_General::kSearchTown, town);
}

int CUIFindQ9AreaCN::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    // The back ids are tested first; a tap on a row acts on the list's selected index, which
    // cmdList checks for range.
    if (IsChooserBack(id)) {
        cmdBack();
    } else if (id == kRowOKID && GetListBox()) {
        cmdList(GetListBox()->GetSelIndex());
    }
    return 0;
}

int CUIFindQ9AreaCN::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CUIFindQ9AreaCN::CreateCallBack(CUIBase* object) {
    HideChooserObject(object);
    return 0;
}

int CUIFindQ9AreaCN::Render() {
    return RenderScreenView(*this);
}
