/*
 * Loads a whole group file into a list of CUIFile objects that it owns, and finds them by id or
 * name. LoadUIGroup reads the group header, checks that the table fits, then seeks to each entry
 * and lets CUIFile read itself from there. The files stay in table order, and both lookups return
 * the first match.
 */
#include "ui/packages/ui_group.h"

#include <cstring>

#include "raster/byte_source.h"
#include "ui/packages/package_table.h"

CUIGroup::CUIGroup(unsigned short id) : m_nID(id), m_files(10) {
    std::memset(m_szName, 0, sizeof(m_szName));
}

CUIGroup::~CUIGroup() {
    DeleteContents();
}

int CUIGroup::LoadUIGroup(CGFile* file) {
    // Runs before the null test, so a failed load never keeps the previous group's files.
    DeleteContents();
    if (file == nullptr) {
        return 0;
    }
    GFileSource source(file);
    tagUIGROUPHEADER header;
    int64_t start = 0;
    if (!ReadPackageHeader(source, &header, sizeof(header), kUIGroupMagic, &start) ||
        !PackageTableFits(source, start, sizeof(header), header.count)) {
        DeleteContents();
        return 0;
    }
    m_nID = header.id;
    std::memcpy(m_szName, header.name, sizeof(m_szName));
    m_szName[kUINameSize - 1] = '\0';
    for (uint32_t i = 0; i < header.count; ++i) {
        auto* uiFile = new CUIFile(1, 0);
        if (SeekToPackageEntry(source, start, sizeof(header), i)) {
            // The result is not needed: a UI file that fails to load empties itself, and it is
            // added regardless so that list positions match the table.
            uiFile->LoadUIFile(file);
        }
        AddUIFile(uiFile);
    }
    return 1;
}

int CUIGroup::ReadUIGroupHeader(CGFile* file, tagUIGROUPHEADER& header) {
    if (file == nullptr) {
        return 0;
    }
    GFileSource source(file);
    int64_t start = 0;
    return ReadPackageHeader(source, &header, sizeof(header), kUIGroupMagic, &start) ? 1 : 0;
}

CUIFile* CUIGroup::FindByID(unsigned short id) const {
    for (const CGPtrList::CNode* node = m_files.GetHead(); node != nullptr; node = node->pNext) {
        auto* uiFile = static_cast<CUIFile*>(node->data);
        // UI files that did not read have id 0, so a search for 0 can return an empty one.
        if (uiFile->GetID() == id) {
            return uiFile;
        }
    }
    return nullptr;
}

CUIFile* CUIGroup::FindByIDName(const char* name) const {
    // A null name ends the loop before strcmp could be given it.
    for (const CGPtrList::CNode* node = m_files.GetHead(); name != nullptr && node != nullptr;
         node = node->pNext) {
        auto* uiFile = static_cast<CUIFile*>(node->data);
        if (std::strcmp(uiFile->GetName(), name) == 0) {
            return uiFile;
        }
    }
    return nullptr;
}

int CUIGroup::AddUIFile(CUIFile* uiFile) {
    m_files.AddTail(uiFile);
    return 1;
}

int CUIGroup::RemoveUIFile(CUIFile* uiFile) {
    const POSITION position = uiFile != nullptr ? m_files.Find(uiFile, nullptr) : nullptr;
    if (position == nullptr) {
        return 0;
    }
    // The list gives up its pointer here, and the caller then has to delete the UI file.
    m_files.RemoveAt(position);
    return 1;
}

void CUIGroup::DeleteContents() {
    while (!m_files.IsEmpty()) {
        // Deleting a UI file also deletes its objects, so pointers obtained from its lookups end
        // here too.
        delete static_cast<CUIFile*>(m_files.RemoveHead());
    }
    m_nID = 0;
}
