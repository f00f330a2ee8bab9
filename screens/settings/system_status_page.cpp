/*
 * Draws the satellites a receiver reports as numbered dots on a plot, with a signal bar for each
 * in a second area, and shows one of three icons for the state of the fix. ServiceNote copies the
 * incoming data into members and Render works from those copies, so drawing never depends on the
 * caller's buffers. Satellite reporting is switched on by the constructor and off by the
 * destructor. The fix icons need the anchor that CreateCallBack picks up; without it ShowFixState
 * leaves them as they are.
 */
#include "screens/settings/system_status_page.h"

#include <cstdio>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "drawing/batch_draw.h"
#include "drawing/filled_rects.h"
#include "drawing/text/font_lib.h"
#include "drawing/overlay_lines.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "host/host_bridge.h"
#include "host/nmea_parser.h"
#include "screens/ascii_units.h"
#include "screens/screen_registration.h"
#include "screens/settings/satellite_plot.h"
#include "ui/controls/ui_text.h"

namespace {

// The page registers itself for its scene while this flag is initialised.
[[maybe_unused]] const bool g_registered =
    RegisterScreenClass<CUISettingSystemStatus>({SCENE_SETTING_SYSTEM_STATUS});

// The objects hidden when made: the unused text slots of the page and the fix state icons.
constexpr unsigned short kFirstHiddenText = 17937;
constexpr unsigned short kLastHiddenText = 17943;

// A signal bar: 6 pixels high, centred on its satellite's dot.
constexpr int kBarHalfHeight = 3;
// Must stay twice kBarHalfHeight to keep the bar centred: around y 100 it starts at 97 and ends at
// 103.
constexpr int kBarHeight = 6;

// The number's outline, a darker shade of its dot, so that the light digits read on both dots.
constexpr unsigned int kUsedOutline = 0x0A5F02;
constexpr unsigned int kSeenOutline = 0x555555;

// A range test, so the three icon ids have to stay together, from the valid icon up to the no-fix
// icon.
bool IsFixIcon(unsigned short id) {
    return id >= CUISettingSystemStatus::kValidFixIcon && id <= CUISettingSystemStatus::kNoFixIcon;
}

tagRECT RectOf(const CUIBase& object) {
    return tagRECT{object.GetX(), object.GetY(), object.GetX() + object.GetWidth(),
                   object.GetY() + object.GetHeight()};
}

// The satellite's number, two digits at least.
void NumberText(int prn, unsigned short* text, int units) {
    // Satellite 5 reads 05 and satellite 120 stays 120. Eight bytes hold seven characters and the
    // terminator; snprintf cuts off anything longer.
    char digits[8];
    std::snprintf(digits, sizeof(digits), "%02d", prn);
    AsciiToUnits(digits, text, units);
}

void DrawMark(const SSatelliteMark& mark, int barLeft) {
    unsigned short label[8];
    NumberText(mark.prn, label, 8);
    tagSIZE size{0, 0};
    MGetTextSize(label, &size);
    const unsigned int colour =
        mark.used ? CUISettingSystemStatus::kUsedColour : CUISettingSystemStatus::kSeenColour;
    const tagPOINT p = mark.point;
    // A line from the point to itself has no length, so its caps alone make the dot. The dot grows
    // with the font: half the text height, rounded up, so a height of 13 gives 7.
    MLineOverlay(p.x, p.y, p.x, p.y, colour, (size.cy + 1) / 2, kCapBoth);
    const unsigned previousColour = MSetTextColor(CUISettingSystemStatus::kNumberColour);
    const unsigned previousBorder = MSetTextBorderColor(mark.used ? kUsedOutline : kSeenOutline);
    const TEXT_STYLE previousStyle = MSetTextStyle(TEXT_STYLE_BORDERED);
    // The rectangle is twice the size of the text and has the point as its centre, so the centred
    // alignment sets the number in the middle of the dot.
    MDrawText(tagRECT{p.x - size.cx, p.y - size.cy, p.x + size.cx, p.y + size.cy}, label,
              kTextAlignCentre | kTextAlignMiddleWithCentre);
    // Text style and colours are drawing state that lasts beyond this call, so the earlier values
    // are put back for whatever draws next.
    MSetTextStyle(previousStyle);
    MSetTextBorderColor(previousBorder);
    MSetTextColor(previousColour);
    if (mark.barWidth > 0) {
        Rectangle_0(barLeft, p.y - kBarHalfHeight, mark.barWidth, kBarHeight, colour);
    }
}

}  // namespace

CUISettingSystemStatus::CUISettingSystemStatus(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link) {
    Ext_EnableGpsSatellite(1);
    ReadReceiverSkyView(true);
}

CUISettingSystemStatus::~CUISettingSystemStatus() {
    Ext_EnableGpsSatellite(0);
    ReadReceiverSkyView(false);
}

void CUISettingSystemStatus::ReadReceiverSkyView(bool on) {
    CNmeaRawDataPhaser* receiver =
        g_pCoreData ? g_pCoreData->GetPositionDevice().GetNmeaAssembler() : nullptr;
    // Having no receiver yet is a normal case: nothing happens, and ServiceNote tries again with
    // the next data.
    if (receiver) {
        receiver->SetParseMode(on ? CMnmea::kParseWithSatellites : CMnmea::kParseBasic);
    }
}

int CUISettingSystemStatus::ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    // A receiver that began to send after the page opened reads its sky view from now on.
    ReadReceiverSkyView(true);
    // Either pointer may be null; the copy from the last call then stays and goes on being shown.
    if (raw) {
        m_RawInfo = *raw;
    }
    if (processed) {
        m_RipInfo = *processed;
    }
    return 0;
}

int CUISettingSystemStatus::InitRes() {
    CSceneBase::InitRes();
    // Cleared before the groups load, so that a page without an anchor does not keep a pointer
    // from an earlier load.
    m_pFixAnchor = nullptr;
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    CGFile* setting = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SETTING, 1);
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    const bool backLoaded = LoadUIResource(share, kBackGroupID, 0, 1, nullptr, 0) != nullptr;
    LoadUIResource(setting, kPageGroupID, 0, 1, nullptr, 0);
    LoadUIResource(setting, kFixIconGroupID, 0, 1, nullptr, 0);
    if (auto* title = dynamic_cast<CUIText*>(Find(kTitleText, kFrameGroupID))) {
        unsigned short text[kTitleUnits] = {};
        // One unit less than the buffer is passed, which leaves the last zero of the initialiser
        // as the terminator.
        LoadString(kTitleString, text, kTitleUnits - 1);
        title->SetText(text);
    }
    // Only the back group decides the result; the page counts as loaded even if its other groups
    // are missing.
    return backLoaded ? 1 : 0;
}

int CUISettingSystemStatus::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    if ((id >= kFirstHiddenText && id <= kLastHiddenText) || IsFixIcon(id)) {
        object->SetVisible(0);
    } else if (id == kCloseButton) {
        object->SetVisible(1);
    } else if (id == kFixAnchor) {
        m_pFixAnchor = object;
    }
    return 0;
}

int CUISettingSystemStatus::DoMouseLUpFunction(CUIBase* object) {
    if (object && (object->GetID() == kBackButton || object->GetID() == kCloseButton)) {
        g_obSystemFunctionApp.GoBackJob();
    }
    return 0;
}

int CUISettingSystemStatus::Render() {
    // The view paints first, so that the dots and bars come out on top of it.
    CUIView::Render();
    DrawSatellites();
    ShowFixState();
    return 0;
}

void CUISettingSystemStatus::DrawSatellites() {
    const CUIBase* plot = Find(kPlotArea, 0);
    const CUIBase* bars = Find(kSignalArea, 0);
    M_DIB* back = GetBackBuffer();
    // MBeginBatchDraw is the last test, so a return for any of the other reasons leaves no batch
    // open that would need MEndBatchDraw.
    if (!plot || !bars || m_RawInfo.satellitesInView == 0 || !back || !MBeginBatchDraw(back)) {
        return;
    }
    auto* numberStyle = dynamic_cast<CUIText*>(Find(kNumberStyleText, kPageGroupID));
    // Without the style text the current font is simply set again, so the restore after the loop
    // works in both cases.
    void* previousFont = MSetFont(numberStyle ? numberStyle->Font().GetFont() : MGetCurrentFont());
    SSatelliteMark marks[kSatelliteInViewCapacity];
    // The capacity passed is the size of marks, and only the count returned is drawn.
    const int count =
        PlaceSatellites(m_RawInfo, RectOf(*plot), bars->GetWidth(), marks, kSatelliteInViewCapacity);
    for (int i = 0; i < count; ++i) {
        DrawMark(marks[i], bars->GetX());
    }
    MSetFont(previousFont);
    MEndBatchDraw();
}

void CUISettingSystemStatus::ShowFixState() {
    if (!m_pFixAnchor) {
        return;
    }
    const EFixState state = FixState(m_RawInfo);
    const unsigned short shown = state == EFixState::kValid  ? kValidFixIcon
                                 : state == EFixState::kVoid ? kVoidFixIcon
                                                             : kNoFixIcon;
    // Goes through all three icons, so that the one shown before is hidden when the state changes.
    // Only the icon to be shown is moved to the anchor.
    for (unsigned short id : {kValidFixIcon, kVoidFixIcon, kNoFixIcon}) {
        CUIBase* icon = Find(id, kFixIconGroupID);
        if (!icon) {
            continue;
        }
        if (id == shown) {
            icon->SetPoint(m_pFixAnchor->GetX(), m_pFixAnchor->GetY());
        }
        icon->SetVisible(id == shown ? 1 : 0);
    }
}
