/*
 * Shows a place's name, address and telephone in a pop-up with a drawer, and reports the pressed
 * button as the dialog's result. The place lives in one static record that SetInfo fills,
 * ShowRecord copies to the texts, and the buttons and GetRouteNodeName read. The first InitRes of
 * an instance stores the record left from before if a home or office choice is pending, then
 * empties it. SetInfo therefore has to come after that first InitRes, or its data is wiped.
 */
#include "screens/browse/poi_info.h"

#include <cstring>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/stores/mypoi_record.h"
#include "foundation/str_token.h"
#include "screens/dialog_veil.h"
#include "screens/favourites/my_poi_list_layer.h"
#include "screens/route_node_name.h"
#include "screens/screen_registration.h"
#include "ui/controls/ui_text.h"
#include "ui/screenkit/drawer_services.h"

// Shared by all instances and outliving each of them, which is how a newly opened pop-up can still
// store the place an earlier one showed.
tagMYPOI_INFOQ3 CUIPOI_Info::m_infoMyPOI{};

namespace {

constexpr unsigned short kFieldSeparator = '|';
// These limits leave out the terminating zero: the local name buffer below is declared with
// kNameUnits + 1 units for this reason.
constexpr unsigned kNameUnits = 63;
constexpr unsigned kAddressUnits = 63;
constexpr unsigned kTelephoneUnits = 15;
// Fields of a name "name|telephone|address".
constexpr int kTelephoneField = 1;
// Field numbers count from 0, where field 0 is the name itself.
constexpr int kAddressField = 2;

// The drawer of the find and list screens: its group, frame (closed position), menu group, handle
// and open position in the Find package.
constexpr unsigned short kDrawerGroupID = 30023;
constexpr unsigned short kDrawerFrameID = 30024;
constexpr unsigned short kDrawerMenuGroupID = 30001;
constexpr unsigned short kDrawerHandleID = 30004;
constexpr unsigned short kDrawerOpenID = 30025;
constexpr int kDrawerVertical = 1;

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIPOI_Info>({CUIPOI_Info::kSceneID});

// A point of 0,0 stands for no position; a zero in just one coordinate is still a place.
bool HasPosition(const tagMYPOI_INFOQ3& record) {
    return record.point.x != 0 || record.point.y != 0;
}

}  // namespace

CUIPOI_Info::CUIPOI_Info(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 1), CDraggingUtility(ScreenDrawerServices()) {}

int CUIPOI_Info::BeginRender() {
    return BeginVeiledDialogRender(*this);
}

void CUIPOI_Info::ResetRecord() {
    m_infoMyPOI = tagMYPOI_INFOQ3{};
}

void CUIPOI_Info::StorePendingHomeOrOffice() {
    unsigned char layer = 0;
    // The flag is cleared before the position is checked, so a choice is used up even when there
    // is nothing to store. Home is tested first: if both flags were set, the office one would wait
    // for the next call.
    if (CUIMyPOIListLayer::m_bIsHomeSelected) {
        CUIMyPOIListLayer::m_bIsHomeSelected = 0;
        layer = kMyPOIHomeLayer;
    } else if (CUIMyPOIListLayer::m_bIsOfficeSelected) {
        CUIMyPOIListLayer::m_bIsOfficeSelected = 0;
        layer = kMyPOIOfficeLayer;
    }
    // A record the pop-up never filled has no place to store.
    if (layer != 0 && HasPosition(m_infoMyPOI)) {
        RecordLayer(m_infoMyPOI) = layer;
        g_obDataFunctionApp.MyPOI_AddNew(&m_infoMyPOI);
    }
}

int CUIPOI_Info::InitRes() {
    // Runs once per instance. A later InitRes, as after resources are released, skips it and so
    // keeps the record on show. Storing has to come before the reset, which would wipe the place
    // to be stored.
    if (!m_bOpened) {
        StorePendingHomeOrOffice();
        ResetRecord();
        m_bOpened = 1;
    }
    CSceneBase::InitRes();
    // The old text objects don't outlast a reload; ShowRecord skips null pointers until
    // CreateCallBack sets them again.
    m_pNameText = nullptr;
    m_pAddressText = nullptr;
    m_pTelephoneText = nullptr;
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    const int loaded = LoadUIResource(share, kInfoGroupID, 1, 1, nullptr, 0) ? 1 : 0;
    // The drawer's ids are filled in before InitScene_Handler is called to set the drawer up. The
    // frame serves as the closed position too, so its id is given twice.
    m_nDrawerGroupID = kDrawerGroupID;
    m_nFrameObjectID = kDrawerFrameID;
    m_nMenuGroupID = kDrawerMenuGroupID;
    m_nHandleObjectID = kDrawerHandleID;
    m_nOpenObjectID = kDrawerOpenID;
    m_nClosedObjectID = kDrawerFrameID;
    InitScene_Handler(this, g_obSystemFunctionApp.GetMMFile_MainUI(PSU_FIND, 1), kDrawerVertical, 0);
    return loaded;
}

void CUIPOI_Info::ReleaseRes() {
    // The drawer's menu is a scene of its own, so it is destroyed here and its pointer cleared,
    // which makes a second release harmless.
    if (m_pDrawerMenu) {
        m_pDrawerMenu->DestroyScene(1);
        m_pDrawerMenu = nullptr;
    }
    m_bClosed = 1;
    CUILayoutModeDialog::ReleaseRes();
}

int CUIPOI_Info::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    auto* text = dynamic_cast<CUIText*>(object);
    switch (object->GetID()) {
        case kNameTextID:
            m_pNameText = text;
            break;
        case kAddressTextID:
            m_pAddressText = text;
            break;
        case kTelephoneTextID:
            m_pTelephoneText = text;
            break;
        case kTitleTextID:
            if (text) {
                unsigned short title[kTitleUnits + 1] = {};
                LoadString(kTitleString, title, kTitleUnits);
                text->SetText(title);
            }
            return 0;
        default:
            return 0;
    }
    object->SetEnabled(1, 1);
    object->SetVisible(1);
    // Called as each of the three texts arrives, in whatever order they are created; those not
    // there yet are skipped. After a reload this fills the new texts from the kept record.
    ShowRecord();
    return 0;
}

void CUIPOI_Info::ShowRecord() {
    if (m_pNameText) {
        m_pNameText->SetText(m_infoMyPOI.name);
    }
    if (m_pAddressText) {
        m_pAddressText->SetText(m_infoMyPOI.address);
    }
    if (m_pTelephoneText) {
        m_pTelephoneText->SetText(m_infoMyPOI.telephone);
    }
}

// For address and telephone, null leaves the field alone, while an empty string asks for it to be
// taken from the name. With name "Cafe|555|Main St" and both others empty, the record gets Cafe,
// telephone 555 and address Main St. A non-empty argument wins over the name's field.
void CUIPOI_Info::SetInfo(const unsigned short* name, const unsigned short* address,
                          const unsigned short* telephone, tagPOINT point) {
    tagMYPOI_INFOQ3& record = m_infoMyPOI;
    const bool named = name && name[0];
    if (name) {
        if (named) {
            FindFirstToken(name, kFieldSeparator, record.name, kNameUnits);
        }
        // Reached for an empty name too: a name already in the record stays, and the unnamed text
        // is loaded only when there is none.
        if (!record.name[0]) {
            LoadString(kUnnamedString, record.name, kNameUnits);
        }
    }
    if (address && address[0]) {
        FindFirstToken(address, kFieldSeparator, record.address, kAddressUnits);
    } else if (address && named) {
        GetStringItemByToken(name, kFieldSeparator, kAddressField, record.address, kAddressUnits);
    }
    if (telephone && telephone[0]) {
        FindFirstToken(telephone, kFieldSeparator, record.telephone, kTelephoneUnits);
    } else if (telephone && named) {
        GetStringItemByToken(name, kFieldSeparator, kTelephoneField, record.telephone, kTelephoneUnits);
    }
    ShowRecord();
    // Set in every call, unlike the texts. A point of 0,0 leaves the nearby and favourite buttons
    // with nothing to act on.
    record.point = point;
}

int CUIPOI_Info::DoMouseLUpFunction(CUIBase* object) {
    switch (object ? object->GetID() : 0) {
        case kDestinationButtonID:
            // The button's id doubles as the dialog's result, and GetRouteNodeName later tells
            // start from destination by it.
            EndDialog(kDestinationButtonID);
            break;
        case kStartButtonID:
            EndDialog(kStartButtonID);
            break;
        case kNearbyButtonID:
            // Without a position the search is skipped, yet the pop-up still closes with 2.
            if (HasPosition(m_infoMyPOI)) {
                g_obFindFunctionApp.JSFindQ9_Nearby(m_infoMyPOI.point);
            }
            EndDialog(2);
            break;
        case kFavouriteButtonID:
            if (HasPosition(m_infoMyPOI)) {
                g_obFindFunctionApp.JSBrowserQ9_MyPOINew(&m_infoMyPOI);
            }
            EndDialog(2);
            break;
        case kCloseButtonID:
            EndDialog(2);
            break;
        default:
            break;
    }
    return 1;
}

int CUIPOI_Info::DoMouseLDownFunction(CUIBase*) {
    return 0;
}

int CUIPOI_Info::DialogEndCallback(CSceneBase*, unsigned int) {
    EnableRender(1, 0);
    return 0;
}

int CUIPOI_Info::GetRouteNodeName(unsigned int result, unsigned short* out, int cap) {
    if (!out || cap < 1) {
        return 0;
    }
    // Emptied before the result is checked, so after a return of 0 a usable buffer holds an empty
    // string. With a null buffer or a cap below 1 nothing is written.
    out[0] = 0;
    if (result != kDestinationButtonID && result != kStartButtonID) {
        return 0;
    }
    unsigned short name[kNameUnits + 1] = {};
    // The record's name is cut at the first separator again, and the string id and role passed on
    // both follow from which button ended the dialog.
    FindFirstToken(m_infoMyPOI.name, kFieldSeparator, name, kNameUnits);
    const bool start = result == kStartButtonID;
    RouteNodeName(name, start ? kStartNameString : kDestinationNameString,
                  start ? ERouteNodeRole::kStart : ERouteNodeRole::kDestination, out, cap);
    return 1;
}
