// Finding one object of a package by UI file id and object id, through the group index and a
// temporary index of that UI file.
#include "foundation/gfile.h"
#include "ui/packages/ui_file_seeker.h"
#include "ui/packages/ui_group_seeker.h"

int SeekGUIObjectByID(CUIGroupSeeker* groupSeeker, unsigned short uiFileId, unsigned short objectId) {
    CGFile* file = groupSeeker != nullptr ? groupSeeker->GetFile() : nullptr;
    if (file == nullptr) {
        return 0;
    }
    int uiFileIndex = -1;
    groupSeeker->PosByID(uiFileId, uiFileIndex);
    if (uiFileIndex < 0 || groupSeeker->SeekByID(uiFileId) != 0) {
        return 0;
    }
    CUIFileSeeker objects;
    if (objects.AttachFile(file, 0) == 0) {
        return 0;
    }
    objects.SeekByID(objectId);
    const bool found = objects.GetCurrentIndex() >= 0;
    objects.DetachFile();
    return found ? 1 : 0;
}
