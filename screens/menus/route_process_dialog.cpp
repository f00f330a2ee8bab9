/*
 * Shows a running route search as a text, a bar and a number. InitRes loads the group and makes
 * the text once, while CreateCallBack picks out the controls by ID. SetRoutingProgress only stores
 * the percentage, so a new value appears at the next Render, which draws the bar and number from
 * it.
 */
#include "screens/menus/route_process_dialog.h"

#include <algorithm>
#include <cstdio>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "drawing/batch_draw.h"
#include "guidance/route_ctrl.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"
#include "screens/dialog_veil.h"
#include "screens/screen_registration.h"
#include "screens/screen_text_pattern.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_text.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIRouteProcessDlg>({CUIRouteProcessDlg::kSceneID});

constexpr int kFullProgress = 100;

// The one route node's name, when route control holds exactly one node (an explicit start counts
// as one); false otherwise.
bool OnlyRouteNodeName(const CRouteCtrl& route, unsigned short* name, int cap) {
    // The lock lasts until the function returns, so the count, the node and the copied name are
    // all read under it. That is why the name is copied out instead of a pointer being handed
    // back.
    auto lock = route.LockPlan();
    const bool start = route.GetStartFlag() == 1;
    const int targets = route.GetTargetCount();
    // A start without targets (1 + 0) or one target without a start (0 + 1) passes. A start with
    // one target makes 2, and the caller falls back to the plain text.
    if (static_cast<int>(start) + targets != 1) {
        return false;
    }
    const SROUTINGNODE_DATA* node = start ? route.GetStartNode() : route.GetTargetNode(0);
    if (!node) {
        return false;
    }
    int i = 0;
    // The middle test stops at the end of the node's name field even if no terminator is found
    // there. The first keeps one unit of the output for the zero written below, so cap must be at
    // least 1.
    for (; i + 1 < cap && i < kRouteNodeNameUnits && node->name[i]; ++i) {
        name[i] = node->name[i];
    }
    name[i] = 0;
    return true;
}

}  // namespace

int CUIRouteProcessDlg::BarWidth(int progress, int width) {
    // 45 percent of a 200 pixel image gives 90, and 120 percent is held at 100 and gives 200. The
    // product is formed in long long so that a large width cannot overflow int, and the division
    // rounds down: 1 percent of 50 gives 0.
    const int clamped = progress < 0 ? 0 : progress > kFullProgress ? kFullProgress : progress;
    return static_cast<int>(static_cast<long long>(clamped) * width / kFullProgress);
}

void CUIRouteProcessDlg::SetRoutingProgress(int percent) {
    m_nProgress = percent < 0 ? 0 : percent > kFullProgress ? kFullProgress : percent;
}

int CUIRouteProcessDlg::InitRes() {
    CSceneBase::InitRes();
    // The pointers are cleared before the group is loaded, so that a control the new layout lacks
    // leaves null and not a pointer from an earlier layout. Resetting the veil flag makes the next
    // Render veil the background again.
    m_pProgressImage = nullptr;
    m_pProgressText = nullptr;
    m_pDescriptionText = nullptr;
    m_bBackVeiled = 0;
    CGFile* naviScene = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_NAVI_SENCE, 1);
    if (LoadUIResource(naviScene, kProgressGroupID, 1, 1, nullptr, 0)) {
        if (CUIBase* hidden = Find(kHiddenObjectID, kProgressGroupID)) {
            hidden->SetVisible(0);
        }
    }
    if (CSceneBase* map = g_obSceneFunctionApp.FindScene(SCENE_MAP_ATLAS)) {
        map->EnableRender(0, 0);
    }
    MakeDescription();
    UpdateData();
    return 1;
}

// Falls back to the plain string when there is no route control or when the plan does not hold
// exactly one node. Only m_szDescription is written here; UpdateData must follow for the control
// to show it.
void CUIRouteProcessDlg::MakeDescription() {
    m_szDescription[0] = 0;
    unsigned short name[kRouteNodeNameUnits + 1] = {};
    if (m_pRouteCtrl && OnlyRouteNodeName(*m_pRouteCtrl, name, kRouteNodeNameUnits + 1)) {
        unsigned short pattern[kDescriptionUnits] = {};
        LoadString(kOneNodeString, pattern, kDescriptionUnits - 1);
        FillTextPattern(pattern, {name}, m_szDescription, kDescriptionUnits, PatternBytesForUnits(kDescriptionUnits));
        return;
    }
    LoadString(kPlainString, m_szDescription, kDescriptionUnits - 1);
}

void CUIRouteProcessDlg::UpdateData() {
    if (m_pDescriptionText) {
        m_pDescriptionText->SetText(m_szDescription);
    }
}

int CUIRouteProcessDlg::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kProgressImageID:
            // The cast gives null if the control with this ID is of another type, and DrawBar then
            // draws nothing. The text controls below are guarded the same way where they are used.
            m_pProgressImage = dynamic_cast<CUIAnimation*>(object);
            object->SetVisible(0);
            break;
        case kProgressTextID:
            m_pProgressText = dynamic_cast<CUIText*>(object);
            break;
        case kDescriptionTextID:
            m_pDescriptionText = dynamic_cast<CUIText*>(object);
            break;
        default:
            break;
    }
    return 0;
}

int CUIRouteProcessDlg::Render() {
    // The map does not draw while the route is searched: what it showed last stays behind the
    // screen, veiled once.
    if (!m_bBackVeiled) {
        VeilBackBuffer(*this);
        m_bBackVeiled = 1;
    }
    CUIView::Render();
    M_DIB* back = GetBackBuffer();
    // Leaving here when the batch cannot begin keeps MEndBatchDraw paired with a successful begin.
    if (!back || !MBeginBatchDraw(back)) {
        return 0;
    }
    DrawBar();
    if (m_pProgressText) {
        unsigned short number[16];
        char digits[16];
        // The stored progress is within 0 to 100, so at most three digits and the terminator are
        // written, and both buffers have room to spare. Digits are ASCII, so widening each char
        // gives the right 16-bit unit.
        std::snprintf(digits, sizeof(digits), "%d", m_nProgress);
        int i = 0;
        for (; digits[i]; ++i) {
            number[i] = static_cast<unsigned char>(digits[i]);
        }
        number[i] = 0;
        m_pProgressText->DrawText(number, nullptr, nullptr);
    }
    MEndBatchDraw();
    return 0;
}

// Copies the left part of the bar image at its own scale, from its top left corner, so progress
// uncovers the picture and does not stretch it. Without a loaded picture, or at progress 0,
// nothing is drawn.
void CUIRouteProcessDlg::DrawBar() {
    CUIBitmap* frame = m_pProgressImage ? m_pProgressImage->GetImage(0) : nullptr;
    CPicData* picture = frame ? frame->GetDropPicData() : nullptr;
    if (!picture || !MDibIsExist(&picture->m_dib) || m_nProgress == 0) {
        return;
    }
    // Never more than the image holds.
    M_DIB& bar = picture->m_dib;
    // A control 200 wide at 95 percent asks for 190 pixels; if the bitmap is only 180 wide, 180
    // are copied.
    const int width = std::min(BarWidth(m_nProgress, m_pProgressImage->GetWidth()), MDibWidth(&bar));
    const int height = std::min(m_pProgressImage->GetHeight(), MDibHeight(&bar));
    if (width > 0 && height > 0 && MDibBeginIcon(&bar)) {
        MDibBitBlt(m_pProgressImage->GetX(), m_pProgressImage->GetY(), 0, 0, width, height);
        MDibEndIcon();
    }
}
