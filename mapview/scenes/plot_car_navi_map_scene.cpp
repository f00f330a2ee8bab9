/*
 * Drives the guidance panel through one frame: BeginRender works out the layout and fills the
 * painter members, and Render draws them into the UI group of that layout. The painter members
 * link the two steps, so they are reset and rebuilt in each analysis rather than kept. InitRes
 * opens the groups of all layouts, but objects are loaded only for the chosen one, on a change of
 * layout or after a service note. Without guidance, m_nTurnIcon carries the status code in place
 * of a turn icon.
 */
#include "mapview/scenes/plot_car_navi_map_scene.h"

#include "app/functions/function_apps.h"
#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/core/scene_classes.h"
#include "app/settings/system_config_blocks.h"
#include "app/functions/system_function_app.h"
#include "drawing/batch_draw.h"
#include "guidance/navigation_route.h"
#include "guidance/route_ctrl.h"
#include "guidance/route_line.h"
#include "mapengine/database/gis_object.h"
#include "mapview/scenes/navi_scenes_turn_facts.h"
#include "mapview/scenes/plot_car_navi_layout.h"
#include "mapview/stores/ramp_bitmap.h"
#include "threed/line_intersection.h"

namespace {

// Option bytes of the panel.
constexpr unsigned kOptionJunctionView = 564;
constexpr unsigned kOptionFreewayInfo = 588;
constexpr unsigned kOptionFreewayInfoCount = 589;
constexpr unsigned kOptionExitBoard = 592;

// Language strings: the text of the no-route status and the words of service-type entries.
constexpr long kNoRouteText = 40212;
constexpr int kNoRouteTextUnits = 32;
constexpr long kServiceWords[] = {43310, 43402, 43311};
constexpr int kServiceWordUnits = 259;

constexpr unsigned short kRamp4Picture = 25285;

// The drawer of each layout with guidance.
struct SLayoutDrawer {
    uint32_t layout;
    void (CMapPaintNavi::*draw)(CUIGroupData*);
};
// DrawLayout searches this table by id; a layout with guidance that has no row here would draw
// nothing. NAVI_PANEL_NO_GUIDANCE is absent because DrawLayout handles it beforehand.
constexpr SLayoutDrawer kDrawers[] = {
    {NAVI_PANEL_L1, &CMapPaintNavi::PlotCarNaviDrawTurn_L1},
    {NAVI_PANEL_L2, &CMapPaintNavi::PlotCarNaviDrawTurn_L2},
    {NAVI_PANEL_L3, &CMapPaintNavi::PlotCarNaviDrawTurn_L3},
    {NAVI_PANEL_L4, &CMapPaintNavi::PlotCarNaviDrawTurn_L4},
    {NAVI_PANEL_L5, &CMapPaintNavi::PlotCarNaviDrawTurn_L5},
    {NAVI_PANEL_M1, &CMapPaintNavi::PlotCarNaviDrawTurn_M1},
    {NAVI_PANEL_M2, &CMapPaintNavi::PlotCarNaviDrawTurn_M2},
    {NAVI_PANEL_S1, &CMapPaintNavi::PlotCarNaviDrawTurn_S1},
    {NAVI_PANEL_S2, &CMapPaintNavi::PlotCarNaviDrawTurn_S2},
    {NAVI_PANEL_RAMP1, &CMapPaintNavi::PlotCarNaviDrawTurn_Ramp1},
    {NAVI_PANEL_RAMP2, &CMapPaintNavi::PlotCarNaviDrawTurn_Ramp2},
    {NAVI_PANEL_RAMP3, &CMapPaintNavi::PlotCarNaviDrawTurn_Ramp3},
    {NAVI_PANEL_RAMP4, &CMapPaintNavi::PlotCarNaviDrawTurn_Ramp4},
};

bool OptionSet(const SWendaxCfg_Option* option, unsigned offset) {
    return option && option->Byte(offset) != 0;
}

}  // namespace

CPlotCarNaviMapScene::CPlotCarNaviMapScene(CSceneBase* parent, int sceneId, int link)
    : CUILayoutModeView(parent, sceneId, link) {
    m_LayoutGroups.SetBudget(kGroupBudget);
}

CPlotCarNaviMapScene::~CPlotCarNaviMapScene() {
    ClearHorizontalShift();
    m_LayoutGroups.ReleaseAll();
}

int CPlotCarNaviMapScene::InitRes() {
    CSceneBase::InitRes();
    // Groups from an earlier call go first, so that opening the resources again doesn't leave two
    // groups with one id.
    m_LayoutGroups.ReleaseAll();
    CGFile* package = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_NAVI_SENCE, 1);
    for (uint32_t layout : kNaviPanelLayouts) {
        auto* group = new CUIDyGroupObject;
        // A layout that fails to open is skipped; Render later finds no group for its id and
        // leaves the panel out.
        if (!group->OpenUIResource(package, static_cast<unsigned short>(layout), 0)) {
            group->Release();
            continue;
        }
        m_LayoutGroups.Insert(group);
        CUIBase* picture = layout == NAVI_PANEL_RAMP4 ? group->FindID(kRamp4Picture) : nullptr;
        if (picture && m_pRampBitmap) {
            m_pRampBitmap->SetJCVSize(picture->GetWidth(), picture->GetHeight());
        }
    }
    return 1;
}

int CPlotCarNaviMapScene::BeginRender() {
    CUIView::BeginRender();
    AnalyseLayoutMode();
    return 0;
}

// ReadFreewayEntries returns without writing when its options are off, and no Read step runs
// without guidance, so values of the last frame would stay if they weren't cleared here.
void CPlotCarNaviMapScene::ResetPainterState() {
    m_bExitBoard = 0;
    m_nTurnIcon = 0;
    m_nStopIcon = 0;
    m_nRoadTypeIcon = 0;
    m_nFreewayCount = 0;
    for (SDrawFreewayInfoIndex& entry : m_FreewayInfo) {
        entry = {};
    }
    m_bFollowingTurn = 0;
    m_nFollowingIcon = 0;
}

void CPlotCarNaviMapScene::ReadTurnIcons() {
    const SNextTurnInfo& turn = NaviData()->turnInfo;
    m_nTurnIcon = NaviTurnIcon(turn.turnRecord);
    if (m_nTurnIcon == -1) {
        m_nTurnIcon = GetNaviBmpIdex_Forward();
    }
    m_nRoadTypeIcon = GetNaviModeRoadTypeBmpIndex(turn.turnRecord.situation);
    m_nStopIcon = GetNavModeStopBmpIndex(turn.endName);
}

void CPlotCarNaviMapScene::ReadFreewayEntries() {
    // The second byte is both a switch and the number of entries wanted, so 0 there means no
    // entries.
    if (!OptionSet(m_pCfgOption, kOptionFreewayInfo) || !OptionSet(m_pCfgOption, kOptionFreewayInfoCount)) {
        return;
    }
    unsigned short words[std::size(kServiceWords)][kServiceWordUnits] = {};
    const unsigned short* wordList[std::size(kServiceWords)];
    for (size_t i = 0; i < std::size(kServiceWords); ++i) {
        LoadString(kServiceWords[i], words[i], kServiceWordUnits - 1);
        words[i][kServiceWordUnits - 1] = 0;
        wordList[i] = words[i];
    }
    // The entries made point into the navigation record's own facilities, so they hold only as
    // long as that record and are rebuilt each frame.
    m_nFreewayCount = CollectFreewayEntries(NaviData()->turnInfo.facilities, wordList,
                                            static_cast<int>(std::size(kServiceWords)),
                                            m_pCfgOption->Byte(kOptionFreewayInfoCount), m_FreewayInfo);
}

void CPlotCarNaviMapScene::ReadExtras() {
    const SNextTurnInfo& turn = NaviData()->turnInfo;
    m_nFollowingIcon = NaviTurnIcon(turn.followRecord);
    // Icon 0 is a real icon; only a negative value means no following turn.
    m_bFollowingTurn = m_nFollowingIcon >= 0 ? 1 : 0;
    m_bExitBoard = OptionSet(m_pCfgOption, kOptionExitBoard) && turn.rampDirection[0] != 0 ? 1 : 0;
}

void CPlotCarNaviMapScene::AnalyseLayoutMode() {
    // Kept for the comparison at the end, because m_nLayout is cleared before the new choice.
    const uint32_t previous = m_nLayout;
    ResetPainterState();
    m_nLayout = 0;

    const SNaviCtrlData* navi = NaviData();
    SNaviPanelFacts facts;
    if (navi) {
        facts.fixSource = static_cast<char>(navi->fix.validity);
        facts.onRoad = navi->matched.road != kNoTopologyId;
        // At the destination the route has ended; until navigation finishes, the panel shows the
        // arrival as the last guidance pass left it.
        facts.routed = (m_pRouteCtrl && m_pRouteCtrl->GetNavigatorResult(0)) || navi->destinationReached;
        facts.turnInfoValid = navi->nextTurnValid != 0;
    }
    // The first call only tests whether there is guidance: the facts about the picture, the extras
    // and the distance still have their defaults, so a turn layout it returns is provisional. A
    // null navigation record leaves fixSource at 0 and fails the first gate, which is why the
    // branch below can use navi without a test.
    SNaviPanelChoice choice = ChooseNaviPanelLayout(facts);
    if (choice.layout != NAVI_PANEL_NO_GUIDANCE) {
        ReadTurnIcons();
        ReadFreewayEntries();
        ReadExtras();
        facts.junctionViewMode = m_pCfgOption ? m_pCfgOption->Byte(kOptionJunctionView) : 0;
        facts.junctionPictureShown =
            m_pRampBitmap && m_pRampBitmap->GetDisplayState() == CRampBitmap::kPictureShown;
        facts.freewayCount = m_nFreewayCount;
        facts.following = m_bFollowingTurn;
        facts.exitBoard = m_bExitBoard;
        facts.roadTypeIcon = m_nRoadTypeIcon != -1;
        // An unknown road object gives class 0; with a threshold of 2 the turn then gets an L
        // layout at any distance.
        facts.roadClass = navi->matched.object ? navi->matched.object->layer : 0;
        facts.classThreshold = m_RoadClass[kRoadClassThresholdEntry];
        facts.turnDistance = navi->turnInfo.turnDistance;
        // The gate facts are unchanged, so this second call can't fall back to the no-guidance
        // layout.
        choice = ChooseNaviPanelLayout(facts);
    } else {
        m_nTurnIcon = choice.statusCode;
    }
    m_nLayout = choice.layout;

    ClearHorizontalShift();
    if (m_nLayout != previous) {
        LoadChosenGroup();
    }
}

CUIDyGroupObject* CPlotCarNaviMapScene::LoadChosenGroup() {
    m_LayoutGroups.SetBudget(kGroupBudget);
    m_LayoutGroups.DeleteAll();
    CUIDyGroupObject* group = m_LayoutGroups.FindUIResource(static_cast<int>(m_nLayout));
    if (group) {
        group->SetObjectBudget(kGroupBudget);
        group->ForceLoadAll();
    }
    return group;
}

void CPlotCarNaviMapScene::DrawLayout(CUIGroupData* group) {
    if (m_nLayout == NAVI_PANEL_NO_GUIDANCE) {
        unsigned short text[kNoRouteTextUnits] = {};
        // Only code 0 brings a text; the other two codes pass null.
        const bool noRoute = m_nTurnIcon == kNaviStatusNoRoute;
        if (noRoute) {
            LoadString(kNoRouteText, text, kNoRouteTextUnits - 1);
        }
        PlotCarNaviDrawDeviceStatus(group, m_nTurnIcon, noRoute ? text : nullptr);
        return;
    }
    for (const SLayoutDrawer& drawer : kDrawers) {
        if (drawer.layout == m_nLayout) {
            (this->*drawer.draw)(group);
            return;
        }
    }
}

int CPlotCarNaviMapScene::Render() {
    CUIView::Render();
    // The first frame draws only the view itself; the layout appears from the second.
    if (!m_bFirstFrameDone) {
        m_bFirstFrameDone = 1;
        return 0;
    }
    CUIDyGroupObject* group = m_LayoutGroups.FindUIResource(static_cast<int>(m_nLayout));
    if (!group) {
        return 0;
    }
    // The group's objects are drawn first, so the painter's contents land on top of them.
    CUIView::Render(&group->GetObjects());
    if (MBeginBatchDraw(GetBackBuffer())) {
        DrawLayout(group);
        MEndBatchDraw();
    }
    return 0;
}

void CPlotCarNaviMapScene::ClearHorizontalShift() {
    if (!m_pLineIntersection) {
        return;
    }
    // Reads the whole shift and writes it back with x at 0: (12, 3, 5) becomes (0, 3, 5).
    _D3DVECTOR shift{0, 0, 0};
    m_pLineIntersection->GetShiftWorld(&shift);
    m_pLineIntersection->ShiftWorld(0, shift.y, shift.z);
}

void CPlotCarNaviMapScene::SetVisible(int visible) {
    CUILayoutModeView::SetVisible(visible);
    if (!visible) {
        ClearHorizontalShift();
    }
}

void CPlotCarNaviMapScene::ServiceNote() {
    CUILayoutModeView::ServiceNote();
    // Loads without comparing layouts, since AnalyseLayoutMode would skip an unchanged one. The
    // opacity reaches only the objects loaded at this point, not those of a layout chosen later.
    CUIDyGroupObject* group = LoadChosenGroup();
    if (!group) {
        return;
    }
    for (auto* node = group->GetObjects().GetHead(); node; node = node->next) {
        if (node->object) {
            node->object->SetOpacity(kSwitchedOpacity);
        }
    }
}

CSceneBase* MakePlotCarNaviMapScene(CSceneBase* parent, int id) {
    return new CPlotCarNaviMapScene(parent, id, 1);
}

int RegisterNaviPanelScenes() {
    return RegisterSceneClass(CPlotCarNaviMapScene::kSceneID, &MakePlotCarNaviMapScene);
}
