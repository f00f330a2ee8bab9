/*
 * Loads the frame shared by the find dialogs from the Share package, tells which control ids mean
 * going back, and fills in the title. The functions keep no state of their own; the dialog or page
 * to work on is passed in.
 */
#include "screens/find/area_chooser_frame.h"

#include <algorithm>
#include <iterator>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "screens/find/list_screen_parts.h"
#include "ui/views/ui_view.h"

namespace {

constexpr unsigned short kFrameGroupID = 13216;
constexpr unsigned short kBodyGroupID = 13149;
constexpr unsigned short kHiddenObjectID = 13114;
// Object 13114 stays among the back ids although HideChooserObject makes it invisible.
constexpr unsigned short kBackIDs[] = {13242, 13271, kHiddenObjectID, CListScreenParts::kBackButtonID};
constexpr int kTitleUnits = 64;

}  // namespace

void LoadChooserFrame(CUIView& dialog, EChooserBackGroup back) {
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    // The frame has to be loaded first: it clears, and its ground would cover a body or a back
    // button loaded before it.
    dialog.LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    dialog.LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
    if (back != CHOOSER_BACK_NONE) {
        dialog.LoadUIResource(share, back, 0, 1, nullptr, 0);
    }
}

bool IsChooserBack(unsigned short id) {
    return std::find(std::begin(kBackIDs), std::end(kBackIDs), id) != std::end(kBackIDs);
}

void HideChooserObject(CUIBase* object) {
    if (object && object->GetID() == kHiddenObjectID) {
        object->SetVisible(0);
    }
}

void SetChooserTitle(CResultPageInfoImpQ9_KVO& page, long stringID) {
    unsigned short title[kTitleUnits] = {};
    // At most 63 characters are asked for, so the last unit of the zeroed buffer remains as
    // terminator.
    LoadString(stringID, title, kTitleUnits - 1);
    page.UpdateItem_Title(title);
}
