/*
 * Shows the about page and leads back from it. The class is registered for its scene as the
 * library loads; InitRes loads two groups from the shared package, CreateCallBack fills the texts
 * it recognises by id, and a release on the back button ends the page through GoBackJob.
 */
#include "screens/settings/about_page.h"

#include <cstdio>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_text.h"

namespace {

// Units of a text the page shows, terminator included.
constexpr unsigned short kTextUnits = 256;

[[maybe_unused]] const bool g_registered =
    RegisterScreenClass<CUISettingNaviInfoAbout>({SCENE_SETTING_NAVI_INFO_ABOUT});

void ShowString(CUIText& text, long id) {
    // Zeroed first, so the text is empty rather than stray data if the load writes nothing.
    unsigned short units[kTextUnits] = {};
    LoadString(id, units, kTextUnits - 1);
    text.SetText(units);
}

}  // namespace

void CUISettingNaviInfoAbout::BuildStamp(unsigned short* text, int units) {
    char stamp[64];
    // The macros give the time this file was compiled, so rebuilding other files alone leaves the
    // stamp unchanged. The text takes 28 characters, well within the buffer.
    std::snprintf(stamp, sizeof(stamp), "Build: %s(%s)", __DATE__, __TIME__);
    int i = 0;
    for (; stamp[i] && i + 1 < units; ++i) {
        text[i] = static_cast<unsigned char>(stamp[i]);
    }
    // For units of 0 or less the loop has not run and nothing may be written, not even the
    // terminator.
    if (units > 0) {
        text[i] = 0;
    }
}

int CUISettingNaviInfoAbout::InitRes() {
    CSceneBase::InitRes();
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    LoadUIResource(share, kPageGroupID, 1, 1, nullptr, 0);
    // Only this group's load decides the answer; the result of the page group's load is not looked
    // at.
    return LoadUIResource(share, kBackGroupID, 0, 1, nullptr, 0) ? 1 : 0;
}

int CUISettingNaviInfoAbout::CreateCallBack(CUIBase* object) {
    // The cast also gives null for a null object, so both that and controls other than texts leave
    // here.
    auto* text = dynamic_cast<CUIText*>(object);
    if (!text) {
        return 0;
    }
    switch (text->GetID()) {
        case kNameTextID:
            ShowString(*text, kNameString);
            break;
        case kNoticeTextID:
            ShowString(*text, kNoticeString);
            break;
        case kBuildTextID: {
            unsigned short stamp[kTextUnits];
            BuildStamp(stamp, kTextUnits);
            text->SetText(stamp);
            break;
        }
        default:
            break;
    }
    return 0;
}

int CUISettingNaviInfoAbout::DoMouseLUpFunction(CUIBase* object) {
    // Other objects, and a release on none, are ignored.
    if (object && object->GetID() == kBackButtonID) {
        g_obSystemFunctionApp.GoBackJob();
    }
    return 0;
}

int CUISettingNaviInfoAbout::Render() {
    return RenderScreenView(*this);
}
