/*
 * Leads from a chosen road row to the map, with a house number asked for in between when the
 * search was for a district's roads. InitParam fixes the search kind, which CreateListBox hands to
 * the list as its result type, so it has to run before the list is made. OnRelease acts on the
 * record the list kept at selection. ShowInput and EndCallback form a pair around the host's text
 * input: the first stops rendering, the second resumes it.
 */
#include "screens/find/result_road_screen.h"

#include <cstdint>

#include "app/core/load_string.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/search/find_function_app.h"
#include "mapengine/database/map_sub.h"
#include "screens/find/result_road_list_box_cn.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindQ9ResultRoad>({SCENE_FIND_RESULT_ROAD});

constexpr intptr_t kRoadSearch = 257;
constexpr intptr_t kDistrictRoadSearch = 259;
// The prompt of the text input: at most 63 characters.
constexpr int kPromptUnits = 64;

}  // namespace

CUIFindQ9ResultRoad::CUIFindQ9ResultRoad(CSceneBase* parent, int sceneID, int link)
    : CFindResultScreen(parent, sceneID, link, FQ9_RESULT_ROAD, 60060, kBackMenuID),
      CImePrcsOwner(m_szHouseNumber, kNumberCapacity) {}

void CUIFindQ9ResultRoad::InitParam(void* param, void*) {
    const auto value = reinterpret_cast<intptr_t>(param);
    if (value == kRoadSearch) {
        m_nSearchKind = kKindRoad;
    } else if (value == kDistrictRoadSearch) {
        m_nSearchKind = kKindDistrictRoad;
    }
}

CNUIFindListBox* CUIFindQ9ResultRoad::CreateListBox() {
    // The kind is cast straight to EFQ9ResultType, so kKindRoad (0) and kKindDistrictRoad (2) must
    // stay equal to result type values.
    return new CNUIResultRoadFindListBoxCN(this, static_cast<EFQ9ResultType>(m_nSearchKind));
}

CNUIResultRoadFindListBoxCN* CUIFindQ9ResultRoad::RoadList() const {
    return static_cast<CNUIResultRoadFindListBoxCN*>(GetListBox());
}

void CUIFindQ9ResultRoad::ReflashListData() {
    SFindResultStrHead head{};
    ReadResultHeader(&head);
    // The keyword comes from the result file, so its last unit is zeroed before it is used as a
    // string.
    head.keyword[SFindResultStrHead::kKeywordUnits - 1] = 0;
    ShowTitle(kTitleString, head.keyword);
}

void CUIFindQ9ResultRoad::OnRelease(CUIBase* object) {
    CNUIResultRoadFindListBoxCN* list = RoadList();
    if (!list) {
        return;
    }
    if (object->GetID() == kCrossingsButtonID) {
        list->FindCrossRoad();
    } else if (object->GetID() == kRowGroundID) {
        UseChosenRecord();
    }
}

void CUIFindQ9ResultRoad::UseChosenRecord() {
    const SGisObject& chosen = RoadList()->GetChosenRecord();
    if (chosen.x == 0 && chosen.y == 0) {
        return;
    }
    if (chosen.category == kCategoryPoi) {
        ShowOnMap(chosen);
    } else if (chosen.category == kCategoryLine) {
        cmdListRoad(chosen);
    }
}

void CUIFindQ9ResultRoad::cmdListRoad(const SGisObject& road) {
    if (m_nSearchKind == kKindDistrictRoad) {
        ShowInput();
    } else {
        ShowOnMap(road);
    }
}

void CUIFindQ9ResultRoad::ShowInput() {
    EnableRender(0, 0);
    for (unsigned short& unit : m_szHouseNumber) {
        unit = 0;
    }
    m_pBuffer = m_szHouseNumber;
    m_nCapacity = kNumberCapacity;
    unsigned short prompt[kPromptUnits] = {};
    LoadString(kHouseNumberPrompt, prompt, kPromptUnits - 1);
    g_obFindFunctionApp.SwitchEditText(prompt, static_cast<CImePrcsOwner*>(this));
}

void CUIFindQ9ResultRoad::EndCallback(int result) {
    // Rendering resumes before the early return, so a cancelled input does not leave the screen
    // without it.
    EnableRender(1, 0);
    CNUIResultRoadFindListBoxCN* list = RoadList();
    if (result != 0 || !list) {
        return;
    }
    SGisObject road = list->GetChosenRecord();
    const int number = MStrToI(m_szHouseNumber);
    SGisObject house{};
    // For 12 the door search runs with number 12; for 0 it is skipped, and a search that finds
    // nothing also falls back to the road.
    if (number != 0 && g_obFindFunctionApp.FindKW_Door(&road, number, &house) != 0) {
        ShowOnMap(house);
    } else {
        ShowOnMap(road);
    }
}

void CUIFindQ9ResultRoad::ShowOnMap(const SGisObject& record) {
    // record may be the list's own chosen record, so a copy is taken before the list's data is
    // closed.
    SGisObject shown = record;
    CloseListData();
    g_obFindFunctionApp.JSBrowserQ9_FindResult(&shown);
}
