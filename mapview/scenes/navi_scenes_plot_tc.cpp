/*
 * Loads the screen's UI group and the common-object groups, then samples the turn facts and the
 * local time by interval, not by frame. InitRes opens the resources and resets the timer,
 * OnUpdateUI takes the samples, and the getters hand them out. Render draws the controls and uses
 * none of the samples itself.
 */
#include "mapview/scenes/navi_scenes_plot_tc.h"

#include <iterator>

#include "app/functions/function_apps.h"
#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/system_function_app.h"
#include "drawing/batch_draw.h"
#include "foundation/date_time.h"
#include "foundation/tick_clock.h"
#include "ui/packages/ui_dy_group.h"
#include "ui/controls/ui_text.h"

namespace {

constexpr long kTitleString = 40107;
constexpr unsigned short kTitleUnits = 64;
constexpr int kPathUnits = 512;

}  // namespace

CPlotNaviTCScene::CPlotNaviTCScene(CSceneBase* parent, int sceneId, int link)
    : CUILayoutModeView(parent, sceneId, link) {}

CPlotNaviTCScene::~CPlotNaviTCScene() {
    ReleaseComObjGroups();
}

int CPlotNaviTCScene::InitRes() {
    CSceneBase::InitRes();
    CGFile* package = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    CUIGroupData* group = package ? LoadUIResource(package, kGroupID, 1, 1, nullptr, 0) : nullptr;
    OpenComObjGroups();
    m_nRefreshInterval = kRefreshIntervalMs;
    // The flag makes the next OnUpdateUI refresh at once. The zero below could not do that alone:
    // at tick 500 the difference of 500 is still under the 800 ms interval.
    m_bRefreshed = false;
    m_nLastRefresh = 0;
    // Only the screen's own group decides the answer; common-object groups that failed to open do
    // not change it.
    return group ? 1 : 0;
}

void CPlotNaviTCScene::OpenComObjGroups() {
    // Drops the groups of an earlier InitRes before their slots are filled again.
    ReleaseComObjGroups();
    unsigned short path[kPathUnits] = {};
    if (!g_obSystemFunctionApp.GetCfgPath_NaviComObj(path, kPathUnits, PSU_NAVI_COMMON_OBJECT)) {
        return;
    }
    for (size_t i = 0; i < std::size(kComObjGroupIDs); ++i) {
        auto* group = new CUIDyGroupObject;
        if (group->OpenUIResource(path, kComObjGroupIDs[i], 0)) {
            m_pComObjGroups[i] = group;
        } else {
            // The slot stays null, so index i still belongs to kComObjGroupIDs[i] when another
            // group fails.
            group->Release();
        }
    }
}

void CPlotNaviTCScene::ReleaseComObjGroups() {
    for (CUIDyGroupObject*& group : m_pComObjGroups) {
        if (group) {
            group->Release();
            // Lets this method run again, from InitRes or the destructor, without a second
            // release.
            group = nullptr;
        }
    }
}

int CPlotNaviTCScene::CreateCallBack(CUIBase* object) {
    auto* text = object && object->GetID() == kTitleTextID ? dynamic_cast<CUIText*>(object) : nullptr;
    if (text) {
        // The extra zeroed unit keeps the title terminated even when all 64 units are filled.
        unsigned short title[kTitleUnits + 1] = {};
        LoadString(kTitleString, title, kTitleUnits);
        text->SetText(title);
    }
    return 0;
}

void CPlotNaviTCScene::OnUpdateUI() {
    const uint32_t now = MGetTickCount();
    // Unsigned difference: right across the wrap of the tick counter too.
    if (m_bRefreshed && now - m_nLastRefresh < m_nRefreshInterval) {
        return;
    }
    m_Facts = ReadNaviTurnFacts(m_pNaviCtrlData, m_pRouteCtrl);
    MDT_GetLocalTime(&m_LocalTime);
    m_nLastRefresh = now;
    m_bRefreshed = true;
}

int CPlotNaviTCScene::Render() {
    CUIView::Render();
    if (M_DIB* back = GetBackBuffer(); back && MBeginBatchDraw(back)) {
        MEndBatchDraw();
    }
    return 0;
}
