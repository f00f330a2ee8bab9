// The photo import of the favourite-place list: the geotagged photos of the photo folder become
// places of category 0, named after their files, at the positions their EXIF records give.
#include <algorithm>
#include <vector>

#include "app/core/folder_name.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/stores/image_file_parser.h"
#include "foundation/file_path.h"
#include "screens/favourites/find_list_my_poi.h"
#include "screens/favourites/my_poi_texts.h"
#include "ui/views/dialog_base.h"

namespace {

constexpr int kFolderUnits = 260;
// A photo's path widened whole; its file title fits in the same room.
constexpr unsigned kWidePathUnits = tagMYPHOTO_FILELIST::kNameBytes;

}  // namespace

void CUIFindListMyPOI::StartParseImage() {
    CImageFileParser parser;
    unsigned short folder[kFolderUnits] = {};
    g_obSystemFunctionApp.GetCfgPath_Photo(folder, kFolderUnits);
    m_Photos.assign(kPhotoCapacity, tagMYPHOTO_FILELIST{});
    const int found = std::clamp(parser.SearchFile(folder, m_Photos.data(), 1, 1, kPhotoCapacity, 0), 0, kPhotoCapacity);
    for (int i = 0; i < found; ++i) {
        if (m_Photos[i].kind == kMyPhotoFile) {
            AddPhoto(m_Photos[i]);
        }
    }
    if (found > 0) {
        return;
    }
    CSceneBase* message = g_obSceneFunctionApp.OpenScene(static_cast<_ESceneID>(kNoPhotoScene), 1,
                                                         static_cast<_ESceneID>(GetSceneID()), 1, 1, 1, 1);
    if (auto* dialog = dynamic_cast<CDialogBase*>(message)) {
        dialog->StartDialog(this, DIALOG_CLOSE_DESTROY);
        message->SetModal(1);
        EnableRender(1, 0);
    }
}

// A path that is no valid UTF-8 is skipped; the record keeps the photo's path only when it fits
// its field whole (a cut path would name another file).
void CUIFindListMyPOI::AddPhoto(const tagMYPHOTO_FILELIST& photo) {
    char path[tagMYPHOTO_FILELIST::kNameBytes];
    std::copy(std::begin(photo.name), std::end(photo.name), path);
    path[sizeof(path) - 1] = 0;
    std::vector<unsigned short> wide(kWidePathUnits);
    std::vector<unsigned short> title(kWidePathUnits);
    if (!WidenFolderName(path, wide.data(), kWidePathUnits)) {
        return;
    }
    FnGetFileTitle(title.data(), wide.data());
    tagMYPOI_INFOQ3 record{};
    record.point = tagPOINT{photo.x, photo.y};
    WriteMyPOIText(record, MYPOI_TEXT_NAME, title.data());
    unsigned short photoPath[kMyPOINoteUnits];
    if (WidenFolderName(path, photoPath, kMyPOINoteUnits)) {
        WriteMyPOIText(record, MYPOI_TEXT_PHOTO, photoPath);
    }
    RecordLayer(record) = kMyPOIUndefinedLayer;
    g_obDataFunctionApp.MyPOI_AddNew(&record);
}
