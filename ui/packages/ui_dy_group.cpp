/*
 * Serves the controls of one UI file out of a package as they are asked for. OpenUIResource finds
 * the UI file with a short-lived group seeker, then m_FileSeeker indexes it from the position left
 * behind. FindID looks among the loaded controls first and otherwise seeks, reads and converts a
 * single object, adding its size to m_nDataSize.
 */
#include "ui/packages/ui_dy_group.h"

#include "foundation/gmm_file.h"
#include "foundation/int_clamp.h"
#include "ui/packages/package_file_read.h"
#include "ui/controls/ui_object.h"
#include "ui/controls/ui_object_create.h"

namespace {

// Leaves the package positioned at the UI file with the id; false when it has none.
bool PositionAtUIFile(CGFile* file, unsigned short id) {
    CUIGroupSeeker groupSeeker;
    const bool placed = AttachPackage(groupSeeker, file) && SeekPackageUIFile(groupSeeker, id, nullptr);
    // Detached before groupSeeker is destroyed, so the file stays open at the found position,
    // which AttachFile then takes as its base.
    groupSeeker.DetachFile();
    return placed;
}

}  // namespace

CUIDyGroupObject::~CUIDyGroupObject() {
    CUIDyGroupObject::DeleteAll();
    if (!m_bOwnsFile) {
        m_FileSeeker.DetachFile();
    }
}

void CUIDyGroupObject::DeleteAll() {
    CUIGroupData::DeleteAll();
    m_nDataSize = 0;
}

void CUIDyGroupObject::DropPackage() {
    if (m_bOwnsFile) {
        m_FileSeeker.CloseFile();
    }
    m_FileSeeker.DetachFile();
    m_bOwnsFile = 0;
}

int CUIDyGroupObject::OpenUIResource(CGFile* file, unsigned short id, int owns) {
    DeleteAll();
    // DropPackage would close and delete an owned file, so the file being passed in again is only
    // detached.
    if (file == m_FileSeeker.GetFile()) {
        m_FileSeeker.DetachFile();  // opened again: kept open, owned as the caller says now
        m_bOwnsFile = 0;
    } else {
        DropPackage();
    }
    if (PositionAtUIFile(file, id) && m_FileSeeker.AttachFile(file, owns)) {
        m_bOwnsFile = owns;
        SetID(id);
        return 1;
    }
    // A failed AttachFile does not keep the file, so an owned one has to be closed and deleted
    // here.
    if (owns && file) {
        file->Close();
        delete file;
    }
    return 0;
}

int CUIDyGroupObject::OpenUIResource(unsigned short* path, unsigned short id, int mapped) {
    CGFile* file = mapped ? new CGMMFile() : new CGFile();
    // A path that does not open leaves the current package and its loaded controls untouched.
    if (file->Open(path, kPackageOpenFlags) == 0) {
        delete file;
        return 0;
    }
    return OpenUIResource(file, id, 1);
}

CUIBase* CUIDyGroupObject::FindID(unsigned short id) {
    if (CUIBase* loaded = TestFindID(id)) {
        return loaded;
    }
    UIOBJECTSEEKINFO record{};
    // An absent id can still seek successfully, to position 0, so the current index is tested as
    // well.
    if (m_FileSeeker.SeekByID(id) != 0 || m_FileSeeker.GetCurrentIndex() < 0 ||
        m_FileSeeker.GetInfoAt(m_FileSeeker.GetCurrentIndex(), &record) == 0) {
        return nullptr;
    }
    const int64_t size = record.size;
    // With the default budget of 524288, 500000 loaded and 30000 to come make 530000, so
    // everything is dropped and the count restarts at 30000. Controls returned by earlier calls
    // are released then. An object larger than the whole budget is still loaded.
    if (m_nDataSize + size > m_nObjectBudget) {
        DeleteAll();
    }
    CUIObject object;
    if (ReadUIObjectAt(m_FileSeeker.GetFile(), object) == 0) {
        return nullptr;
    }
    CUIBase* control = UICreateSimpleObject(&object, 0, 0, 0, 0, 1);
    if (!control) {
        return nullptr;
    }
    if (!m_Objects.AddTail(control)) {
        control->Release();
        return nullptr;
    }
    m_nDataSize = ClampToInt(m_nDataSize + size);
    return control;
}

void CUIDyGroupObject::ForceLoadAll() {
    int remaining = m_FileSeeker.GetCount();
    const int last = GetID() + kMaxObjectsPerGroup;
    // Ids stop at 0xFFFF so that the cast cannot wrap: group id 65000 gives last 65999, but the
    // loop ends at 65535. An object that makes no control keeps remaining above 0, and the whole
    // range is then tried.
    for (int id = GetID() + 1; remaining > 0 && id <= last && id <= 0xFFFF; ++id) {
        if (FindID(static_cast<unsigned short>(id))) {
            --remaining;
        }
    }
}
