/*
 * Reads a UI file into a list of CUIObject pointers that it owns, and searches that list. Both
 * LoadUIFile overloads run through LoadWhole, which empties the UI file first and lets LoadObjects
 * read the header, check the table and load one object per entry. The lookups share FindFirst, so
 * with duplicate ids or names the earliest object in the list wins.
 */
#include "ui/packages/ui_file.h"

#include <cstring>

#include "raster/byte_source.h"
#include "ui/packages/package_table.h"

namespace {

// Every object of the UI file at the file's position into uiFile; false when the header or the
// table does not read.
template <class File>
bool LoadObjects(CUIFile& uiFile, File* file) {
    auto source = SourceOf(file);
    tagUIFILEHEADER header;
    int64_t start = 0;
    // The count is checked against the file before any object is allocated, and the header is
    // taken over only after both checks pass.
    if (!ReadPackageHeader(source, &header, sizeof(header), kUIFileMagic, &start) ||
        !PackageTableFits(source, start, sizeof(header), header.count)) {
        return false;
    }
    uiFile.TakeHeader(header);
    for (uint32_t i = 0; i < header.count; ++i) {
        auto* object = new CUIObject();
        // Each entry is sought afresh from start, since loading the previous object moved the file
        // position. A failed object is emptied but still added, which keeps list positions equal
        // to table indexes.
        if (!SeekToPackageEntry(source, start, sizeof(header), i) || object->LoadUIObject(file) == 0) {
            object->DeleteContents();
        }
        uiFile.AddUIObject(object);
    }
    return true;
}

template <class File>
int LoadWhole(CUIFile& uiFile, File* file) {
    // Old contents go before the file is looked at, so a null file also leaves the UI file empty.
    uiFile.DeleteContents();
    if (file == nullptr || !LoadObjects(uiFile, file)) {
        uiFile.DeleteContents();
        return 0;
    }
    return 1;
}

}  // namespace

CUIFile::CUIFile(unsigned short attribute, unsigned short id)
    : m_nID(id), m_nAttribute(attribute), m_objects(10) {
    std::memset(m_szName, 0, sizeof(m_szName));
}

CUIFile::~CUIFile() {
    DeleteContents();
}

int CUIFile::LoadUIFile(CGFile* file) {
    return LoadWhole(*this, file);
}

int CUIFile::LoadUIFile(CMMFile* file) {
    return LoadWhole(*this, file);
}

int CUIFile::ReadUIFileHeader(CGFile* file, tagUIFILEHEADER& header) {
    if (file == nullptr) {
        return 0;
    }
    GFileSource source(file);
    int64_t start = 0;
    return ReadPackageHeader(source, &header, sizeof(header), kUIFileMagic, &start) ? 1 : 0;
}

void CUIFile::TakeHeader(const tagUIFILEHEADER& header) {
    m_nAttribute = header.attribute;
    m_nID = header.id;
    std::memcpy(m_szName, header.name, sizeof(m_szName));
    // The stored name may fill the whole field, and FindByIDName users and GetName callers need a
    // terminated string.
    m_szName[kUINameSize - 1] = '\0';
}

unsigned int CUIFile::GetUIFileSize() const {
    // Two objects of 100 and 50 bytes give 278 + 8 + 150 = 436.
    unsigned int size = kUIFileHeaderSize + 4 * m_objects.GetCount();
    for (const CGPtrList::CNode* node = m_objects.GetHead(); node != nullptr; node = node->pNext) {
        size += static_cast<const CUIObject*>(node->data)->GetFileSize();
    }
    return size;
}

template <class Match>
CUIObject* CUIFile::FindFirst(Match match) const {
    for (const CGPtrList::CNode* node = m_objects.GetHead(); node != nullptr; node = node->pNext) {
        auto* object = static_cast<CUIObject*>(node->data);
        // Objects that failed to load have no info record and must be passed over before match
        // dereferences it.
        if (object->GetInfo() != nullptr && match(*object->GetInfo())) {
            return object;
        }
    }
    return nullptr;
}

CUIObject* CUIFile::FindByID(unsigned short id) const {
    return FindFirst([id](const tagUIOBJECTINFO& info) { return info.id == id; });
}

CUIObject* CUIFile::FindByType(unsigned short kind) const {
    return FindFirst([kind](const tagUIOBJECTINFO& info) { return info.kind == kind; });
}

CUIObject* CUIFile::FindByTypeIDName(unsigned short kind, const char* suffix) const {
    if (suffix == nullptr) {
        return nullptr;
    }
    return FindFirst([kind, suffix](const tagUIOBJECTINFO& info) {
        // Only the text after the last underscore counts: "BAR_THUMB_12" matches the suffix "12"
        // but not "THUMB_12".
        const char* underscore = std::strrchr(info.name, '_');
        return info.kind == kind && underscore != nullptr && std::strcmp(underscore + 1, suffix) == 0;
    });
}

CUIObject* CUIFile::FindByIDName(const char* name) const {
    if (name == nullptr) {
        return nullptr;
    }
    return FindFirst([name](const tagUIOBJECTINFO& info) { return std::strcmp(info.name, name) == 0; });
}

// The object must not be null, because the size and lookup loops call its methods unchecked.
int CUIFile::AddUIObject(CUIObject* object) {
    m_objects.AddTail(object);
    return 1;
}

// After a successful removal the caller owns the object and has to delete it.
int CUIFile::RemoveUIObject(CUIObject* object) {
    const POSITION position = object != nullptr ? m_objects.Find(object, nullptr) : nullptr;
    if (position == nullptr) {
        return 0;
    }
    m_objects.RemoveAt(position);
    return 1;
}

void CUIFile::DeleteContents() {
    while (!m_objects.IsEmpty()) {
        delete static_cast<CUIObject*>(m_objects.RemoveHead());
    }
    m_nID = 0;
    m_nAttribute = 1;
}
