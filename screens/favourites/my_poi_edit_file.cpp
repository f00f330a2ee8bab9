#include "screens/favourites/my_poi_edit_file.h"

#include "app/functions/function_apps.h"
#include "app/search/find_function_app.h"
#include "app/stores/mypoi_ctrl.h"

namespace {

constexpr uint32_t kPathUnits = 260;

}  // namespace

// A header that cannot be read is no hand-over: its index must not name the store's first place.
CMyPOIEditFile::CMyPOIEditFile() {
    unsigned short path[kPathUnits] = {};
    g_obFindFunctionApp.GetPath_FindResult(FQ9_BROWSE_MYPOI, path, kPathUnits);
    if (!Open(path)) {
        m_Head.index = -1;
    }
}

int StoredMyPOIIndex(const SFindMyPOIHead& head, const CMyPOICtrl* store) {
    return store && head.index >= 0 && head.index < store->GetCount() ? head.index : -1;
}
