#include "screens/browse/ui_browser_home_office.h"

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "foundation/str_token.h"
#include "mapengine/database/map_sub.h"
#include "screens/screen_dialogs.h"
#include "screens/screen_map_target_link.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "screens/screen_target_info_services.h"
#include "ui/controls/ui_base.h"

namespace {

constexpr unsigned short kFieldSeparator = '|';
// The map object's text "name|detail|detail".
constexpr unsigned kNameUnits = 63;
constexpr unsigned kFirstDetailUnits = 63;
constexpr unsigned kSecondDetailUnits = 15;
constexpr int kFirstDetailField = 1;
constexpr int kSecondDetailField = 2;
constexpr int kWholeJob = -1;

[[maybe_unused]] const bool g_registered =
    RegisterScreenClass<CUIBrowserHomeOffice>({SCENE_BROWSER_HOME, SCENE_BROWSER_OFFICE});

}  // namespace

CUIBrowserHomeOffice::CUIBrowserHomeOffice(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), CMapTargetInfo(ScreenTargetInfoServices(), ScreenMapTargetLink()) {}

void CUIBrowserHomeOffice::InitParam(void* p1, void*) {
    const auto which = reinterpret_cast<intptr_t>(p1);
    m_bHome = which == kHomeParam ? 1 : 0;
    m_bOffice = which == kOfficeParam ? 1 : 0;
    HighlightCentre();
}

void CUIBrowserHomeOffice::HighlightCentre() {
    // The centre the map is being moved to (the last drawn view lags a frame behind it, and as the
    // job starts it still is the previous job's); the map answers for a ground point, so the
    // centre itself is asked for.
    const tagPOINT centre = GetHeart();
    m_Object = SGisObject{};
    unsigned short name[kNameUnits + 1] = {};
    unsigned short first[kFirstDetailUnits + 1] = {};
    unsigned short second[kSecondDetailUnits + 1] = {};
    if (g_obMapFunctionApp.GetScreenObject(centre, &m_Object) && m_Object.name[0]) {
        FindFirstToken(m_Object.name, kFieldSeparator, name, kNameUnits);
        if (m_Object.category == kCategoryPoi) {
            GetStringItemByToken(m_Object.name, kFieldSeparator, kFirstDetailField, first, kFirstDetailUnits);
            GetStringItemByToken(m_Object.name, kFieldSeparator, kSecondDetailField, second, kSecondDetailUnits);
        }
    }
    SetHighlight(centre, name, first, second);
}

int CUIBrowserHomeOffice::InitRes() {
    CSceneBase::InitRes();
    if (!m_bHome && !m_bOffice) {
        return 0;
    }
    CGFile* browse = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_BROWSE_MAP, 1);
    LoadUIResource(browse, m_bHome ? kHomeGroupID : kOfficeGroupID, 1, 1, nullptr, 0);
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    LoadUIResource(share, kBackGroupID, 0, 1, nullptr, 0);
    CMapTargetInfo::InitScene_Handler(this);
    return 1;
}

int CUIBrowserHomeOffice::Render() {
    // The title bar covers the band where the balloon would name the place: the view alone.
    return RenderScreenView(*this);
}

int CUIBrowserHomeOffice::CreateCallBack(CUIBase* object) {
    if (object) {
        CreateCallBack_Handler(object);
    }
    return 0;
}

int CUIBrowserHomeOffice::DoMouseLUpFunction(CUIBase* object) {
    switch (object ? object->GetID() : 0) {
        case kSetHomeButtonID:
            OpenConfirm(kHomeConfirmID);
            break;
        case kSetOfficeButtonID:
            OpenConfirm(kOfficeConfirmID);
            break;
        case kBackButtonID:
            g_obSystemFunctionApp.ChangeJob(kMainMenuJob, kWholeJob, reinterpret_cast<void*>(intptr_t{-1}));
            break;
        default:
            break;
    }
    return 1;
}

void CUIBrowserHomeOffice::OpenConfirm(int sceneID) {
    // The confirmation stores the preview map's highlight: it follows the map to where the user
    // panned it.
    HighlightCentre();
    // The confirmation stores by the scene it is opened under.
    OpenScreenDialogUnder(*this, *this, sceneID, nullptr);
}

int CUIBrowserHomeOffice::DialogEndCallback(CSceneBase*, unsigned int result) {
    EnableRender(1, 0);
    return result == 1 ? 0 : -1;
}
