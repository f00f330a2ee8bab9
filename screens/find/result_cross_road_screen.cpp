/*
 * Shows the crossings of one road by giving the shared result screen its list box and a title
 * built from the road in the result file's header.
 */
#include "screens/find/result_cross_road_screen.h"

#include "app/functions/scene_function_app.h"
#include "screens/find/cross_road_list_box.h"
#include "screens/find/result_row_parts.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered =
    RegisterScreenClass<CUIFindQ9ResultCrossRoad>({SCENE_FIND_RESULT_CROSS_ROAD});

}  // namespace

CUIFindQ9ResultCrossRoad::CUIFindQ9ResultCrossRoad(CSceneBase* parent, int sceneID, int link)
    : CFindResultScreen(parent, sceneID, link, FQ9_RESULT_CROSSROADS, 60000, kBackMenuID) {
    m_bPagesOnRelease = true;
}

CNUIFindListBox* CUIFindQ9ResultCrossRoad::CreateListBox() {
    return new CNUICrossRoadFindListBox(this);
}

void CUIFindQ9ResultCrossRoad::ReflashListData() {
    SFindResultStrHead head{};
    ReadResultHeader(&head);
    m_Road = head.road;
    // The name comes from a file, so its last unit is zeroed before FirstNameField reads it.
    m_Road.name[SGisObject::kNameUnits - 1] = 0;
    unsigned short name[kTitleUnits];
    FirstNameField(m_Road.name, name, kTitleUnits);
    ShowTitle(kTitleString, name);
}
