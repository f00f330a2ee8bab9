/*
 * Loads a UI file or an object from where the file stands, and moves a package to a UI file by id.
 * The seeker must have indexed its package before an id can be found through it.
 */
#include "ui/packages/package_file_read.h"

#include "foundation/gmm_file.h"
#include "ui/packages/ui_file.h"
#include "ui/controls/ui_object.h"

int ReadUIFileAt(CGFile* file, CUIFile& uiFile) {
    if (file == nullptr) {
        return 0;
    }
    // The cast below relies on IsMemoryFile being true only for a CGMMFile.
    if (file->IsMemoryFile()) {
        return uiFile.LoadUIFile(&static_cast<CGMMFile*>(file)->GetMMFile());
    }
    return uiFile.LoadUIFile(file);
}

int ReadUIObjectAt(CGFile* file, CUIObject& object) {
    if (file == nullptr) {
        return 0;
    }
    if (file->IsMemoryFile()) {
        return object.LoadUIObject(&static_cast<CGMMFile*>(file)->GetMMFile());
    }
    return object.LoadUIObject(file);
}

bool AttachPackage(CUIGroupSeeker& seeker, CGFile* file) {
    if (file == nullptr) {
        return false;
    }
    file->Seek(0, GFILE_SEEK_BEGIN);
    return seeker.AttachFile(file, 0) != 0;
}

bool SeekPackageUIFile(CUIGroupSeeker& seeker, unsigned short id, UIFILESEEKINFO* record) {
    int index = -1;
    // Filled locally first, so the caller's record is untouched when the lookup fails; record
    // itself may be null.
    UIFILESEEKINFO found{};
    if (seeker.PosByID(id, index) == 0 || seeker.GetInfoAt(index, &found) == 0) {
        return false;
    }
    seeker.SeekByID(id);
    if (record) {
        *record = found;
    }
    return true;
}
