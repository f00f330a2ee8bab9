/*
 * Owns the display list of the planned route and derives the rows and the title from it. InitParam
 * must store the mode and fill the display list before it sets rows, title and page controls,
 * since all of these read the result. ShowList can run before a display list exists and then shows
 * no rows. The list box only borrows the display list, and a chosen row comes back through
 * ListButtonReturnCallback.
 */
#include "screens/menus/route_result_list.h"

#include "app/core/load_string.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "guidance/route_ctrl.h"
#include "screens/browse/route_step_hand_over.h"
#include "screens/menus/route_result_list_box.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_registration.h"
#include "screens/screen_text_pattern.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIRouteResultList>({SCENE_ROUTE_RESULT_LIST});

void InitList(CSceneBase* list, int mode) {
    if (auto* screen = dynamic_cast<CUIRouteResultList*>(list)) {
        screen->InitParam(mode);
    }
}
[[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().initRouteResultList = &InitList, true);

}  // namespace

CUIRouteResultList::CUIRouteResultList(CSceneBase* parent, int sceneID, int link)
    : CRouteListScreen(parent, sceneID, link, kRowLayoutID) {}

CUIRouteResultList::~CUIRouteResultList() = default;

CNUIFullDataFindListBox* CUIRouteResultList::CreateListBox() {
    return new CNUIRouteResultFindListBox(this);
}

void CUIRouteResultList::ShowList() {
    ResetListData();
    UpdateCtrlStatus();
}

void CUIRouteResultList::InitParam(int mode) {
    // Only the low 8 bits are kept, so 255 stays 255 and -1 would become 255 too.
    m_nListMode = static_cast<uint8_t>(mode);
    ShowRouteResult();
    ResetListData();
    if (m_pRouteLine) {
        unsigned short title[kTitleUnits];
        RouteTitle(title, kTitleUnits);
        UpdateItem_Title(title);
    }
    UpdateCtrlStatus();
}

void CUIRouteResultList::ShowRouteResult() {
    // Without a planned result the display list stays as it was: null, or holding the lines of an
    // earlier fill.
    if (!m_pRouteCtrl || !m_pRouteCtrl->GetNavigatorResult(0)) {
        return;
    }
    // The object is made once and refilled afterwards, so the pointer held by the list box stays
    // valid when the route changes.
    if (!m_pRouteLine) {
        m_pRouteLine = std::make_unique<CRouteDisplayList>();
    }
    m_pRouteLine->Fill(m_pRouteCtrl, m_nListMode, static_cast<uint32_t>(m_nLegSelector));
}

void CUIRouteResultList::ResetListData() {
    // The static_cast relies on CreateListBox making this type of list box; a change there must be
    // matched here.
    auto* list = static_cast<CNUIRouteResultFindListBox*>(GetFindListBox());
    if (!list) {
        return;
    }
    SetItemCount(m_pRouteLine ? m_pRouteLine->Count() : 0, kListItemID);
    list->SetRouteLineData(m_pRouteLine.get());
}

void CUIRouteResultList::UpdateCtrlStatus() {
    if (m_pRouteLine) {
        CRouteListScreen::UpdateCtrlStatus();
    }
}

void CUIRouteResultList::RouteTitle(unsigned short* out, int units) const {
    // The caller must pass room for at least one unit, since out is written without a check. An
    // empty display list gives an empty title, and with a single line the start and end are the
    // same line.
    out[0] = 0;
    if (!m_pRouteLine || m_pRouteLine->Count() == 0) {
        return;
    }
    const SROUTERESULT_LINESHOW_DATA& start = m_pRouteLine->Line(0);
    const SROUTERESULT_LINESHOW_DATA& end = m_pRouteLine->Line(m_pRouteLine->Count() - 1);
    // The language strings come from one static buffer: the start's stand-in is kept apart.
    unsigned short noStart[SROUTERESULT_LINESHOW_DATA::kNameUnits];
    LoadString(kNoStartString, noStart, SROUTERESULT_LINESHOW_DATA::kNameUnits);
    FillTextPattern(LoadString(kTitlePattern), {start.name[0] ? start.name : noStart, end.name}, out, units,
                    PatternBytesForUnits(units - 1));
}

void CUIRouteResultList::ListButtonReturnCallback(unsigned int, int row) {
    if (!m_pRouteLine || row < 0 || row >= m_pRouteLine->Count()) {
        return;
    }
    // The list and row are handed over before the job changes, so they are already in place when
    // the step screen opens.
    HandRouteStepOver(*m_pRouteLine, row);
    g_obSystemFunctionApp.ChangeJob(kStepScreenJob, -1, nullptr);
}
