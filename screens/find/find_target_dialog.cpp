/*
 * Shows one dialog layout as three different questions, chosen by the scene id. InitParam stores
 * the place's name and composes the message from it, CreateCallBack adapts the buttons and finds
 * the text area, and Render draws the message there. A released button is turned into a result
 * that ends the dialog. The owner then passes that result to GetRouteNodeName to get the name for
 * a start or destination node.
 */
#include "screens/find/find_target_dialog.h"

#include <algorithm>
#include <initializer_list>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "screens/dialog_veil.h"
#include "screens/find/dialog_message_text.h"
#include "screens/route_node_name.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "screens/screen_text_pattern.h"

namespace {

constexpr unsigned short kFieldSeparator = '|';

// The variable exists for its initializer, which registers the class for its three scene ids
// during static initialization.
[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindTargetDialog>(
    {CUIFindTargetDialog::kKindKeepRoute, CUIFindTargetDialog::kKindPlaceChoice,
     CUIFindTargetDialog::kKindConfirmPlace});

// The buttons a kind hides and those it shows; the layout's own visibility stays for the others.
struct SKindButtons {
    int kind;
    // The lists do not own their elements; these stay valid because kKindButtons has static
    // storage. Do not fill such a struct from temporary lists at run time.
    std::initializer_list<unsigned short> hidden;
    std::initializer_list<unsigned short> shown;
};

// Kind 3094 keeps only its two answers: the layout holds the place choice's buttons as well, and
// they are not for this question.
const SKindButtons kKindButtons[] = {
    {CUIFindTargetDialog::kKindKeepRoute, {13331, 13332, 13333, 13334, 13335, 13336}, {}},
    {CUIFindTargetDialog::kKindPlaceChoice, {13328, 13329, 13331, 13332, 13335}, {13333, 13334, 13336}},
    {CUIFindTargetDialog::kKindConfirmPlace, {13328, 13329, 13331, 13333, 13334, 13336}, {13332, 13335}},
};

// The result of a released button; -1 for an object that does nothing.
int ResultOf(unsigned short id) {
    // Plain answers collapse to 1 or 2, while the three place buttons return their own id so that
    // the owner can tell them apart. GetRouteNodeName depends on this for 13333 and 13334.
    switch (id) {
        case CUIFindTargetDialog::kYesButtonID:
        case CUIFindTargetDialog::kOkButtonID:
            return 1;
        case CUIFindTargetDialog::kNoButtonID:
        case CUIFindTargetDialog::kCancelButtonID:
        case CUIFindTargetDialog::kCloseButtonID:
            return 2;
        case CUIFindTargetDialog::kStartButtonID:
        case CUIFindTargetDialog::kDestinationButtonID:
        case CUIFindTargetDialog::kOtherButtonID:
            return id;
        default:
            return -1;
    }
}

bool Holds(std::initializer_list<unsigned short> ids, unsigned short id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

CUIFindTargetDialog::CUIFindTargetDialog(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 0), m_nKind(sceneID) {}

int CUIFindTargetDialog::BeginRender() {
    return BeginVeiledDialogRender(*this);
}

void CUIFindTargetDialog::SetDisplayText(const unsigned short* name) {
    // For "Museum|telephone|address" the display name becomes "Museum".
    FindFirstToken(name, kFieldSeparator, m_szDisplayName, kNameFieldUnits);
}

void CUIFindTargetDialog::InitParam(void* name, void*) {
    if (name) {
        SetDisplayText(static_cast<const unsigned short*>(name));
    }
    // The name must be stored before this, as the message is composed from it. A later call with
    // another name changes the display name, and with it the route node's name, but not the
    // message already composed.
    if (!m_bMessageReady) {
        PrepareMessage();
        m_bMessageReady = 1;
    }
}

void CUIFindTargetDialog::PrepareMessage() {
    m_szMessage[0] = 0;
    if (m_nKind == kKindKeepRoute) {
        // The extra zeroed unit keeps the pattern terminated even when the string fills all 128
        // units.
        unsigned short pattern[kPatternUnits + 1] = {};
        LoadString(kKeepRouteString, pattern, kPatternUnits);
        FillTextPattern(pattern, {m_szDisplayName}, m_szMessage, kMessageUnits, PatternBytesForUnits(kMessageUnits));
        return;
    }
    // Copying at most 511 units leaves the last unit of the zero-initialized buffer as the
    // terminator.
    MStrNCpy(m_szMessage, m_szDisplayName, kMessageUnits - 1);
}

int CUIFindTargetDialog::InitRes() {
    CSceneBase::InitRes();
    // Forgets the text area of an earlier load; CreateCallBack sets it again, and while it is null
    // Render draws no message.
    m_pTextArea = nullptr;
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    return LoadUIResource(share, kTargetGroupID, 1, 1, nullptr, 0) ? 1 : 0;
}

int CUIFindTargetDialog::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    for (const SKindButtons& kind : kKindButtons) {
        if (kind.kind != m_nKind) {
            continue;
        }
        // An id in neither list, such as the text area's, keeps the layout's visibility. For kind
        // 3183 buttons 13333, 13334 and 13336 are shown, so its results are 13333, 13334 and 2.
        if (Holds(kind.hidden, id)) {
            object->SetVisible(0);
        } else if (Holds(kind.shown, id)) {
            object->SetVisible(1);
        }
    }
    if (id == kTextAreaID) {
        m_pTextArea = object;
        // Position and size become edges: x 10 with width 200 gives left 10 and right 210.
        m_rcTextArea = tagRECT{object->GetX(), object->GetY(), object->GetX() + object->GetWidth(),
                               object->GetY() + object->GetHeight()};
    }
    return 0;
}

int CUIFindTargetDialog::DoMouseLUpFunction(CUIBase* object) {
    const int result = object ? ResultOf(object->GetID()) : -1;
    // The -1 of a null or unlisted object must be caught before the cast, which would turn it into
    // a huge unsigned result and end the dialog.
    if (result >= 0) {
        EndDialog(static_cast<unsigned int>(result));
    }
    return 1;
}

int CUIFindTargetDialog::GetRouteNodeName(unsigned int result, unsigned short* out, int cap) const {
    if (!out || cap < 1) {
        return 0;
    }
    // Emptied before the result is checked, so a caller that ignores the return value reads an
    // empty name, not old contents.
    out[0] = 0;
    if (result != kStartButtonID && result != kDestinationButtonID) {
        return 0;
    }
    RouteNodeName(m_szDisplayName, 0, result == kStartButtonID ? ERouteNodeRole::kStart : ERouteNodeRole::kDestination,
                  out, cap);
    return 1;
}

int CUIFindTargetDialog::Render() {
    RenderScreenView(*this);
    if (m_pTextArea) {
        DrawDialogMessage(*this, *m_pTextArea, m_rcTextArea, m_szMessage);
    }
    return 0;
}
