#pragma once
// CUIGroup: a whole group file of a package in memory, every UI file loaded.
#include "ui/containers/ptr_list.h"
#include "ui/packages/ui_file.h"
#include "ui/packages/ui_package_format.h"

class CGFile;
struct tagUIGROUPINFO;

class CUIGroup {
public:
    explicit CUIGroup(unsigned short id);
    virtual ~CUIGroup();
    CUIGroup(const CUIGroup&) = delete;
    CUIGroup& operator=(const CUIGroup&) = delete;

    // Reads the group file at the file's current position with every UI file; a UI file that
    // does not read stays in the list, empty. 0 when the header does not read or the table runs
    // past the end of the file.
    int LoadUIGroup(CGFile* file);
    // 276 bytes at the current position; 1 when they read and the magic matches.
    static int ReadUIGroupHeader(CGFile* file, tagUIGROUPHEADER& header);

    CUIFile* FindByID(unsigned short id) const;
    CUIFile* FindByIDName(const char* name) const;
    // Appends the UI file, which the group then owns; 1.
    int AddUIFile(CUIFile* uiFile);
    // Unlinks without deleting; 1 when found.
    int RemoveUIFile(CUIFile* uiFile);
    // Deletes every UI file; id 0.
    void DeleteContents();

    // Writes the group file at the file's position; 0 for a null file, a UI file that cannot be
    // written or a failed write (the bytes already written stay).
    int SaveToFile(CGFile* file, int unused);
    // A new block (free with FreePackageBlock, ui/packages/package_write_blocks.h) of the group header and
    // its table of UI file offsets; 0 for a null out pointer.
    int GetUIGroupInfo(tagUIGROUPINFO** info) const;
    // 276 + 4 × UI files + the UI files' sizes.
    unsigned int GetUIGroupSize() const;

    unsigned short GetID() const { return m_nID; }
    const char* GetName() const { return m_szName; }
    int GetFileCount() const { return m_files.GetCount(); }

private:
    char m_szName[kUINameSize];
    unsigned short m_nID;
    CGPtrList m_files;
};
