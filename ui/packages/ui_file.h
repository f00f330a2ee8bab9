#pragma once
// CUIFile: the controls of one screen or panel, loaded whole from a UI file of a package.
#include "ui/containers/ptr_list.h"
#include "ui/controls/ui_object.h"
#include "ui/packages/ui_package_format.h"

class CGFile;
class CMMFile;
struct tagUIFILEINFO;

class CUIFile {
public:
    // The attribute word first, then the id; loaders create (1, 0).
    CUIFile(unsigned short attribute, unsigned short id);
    virtual ~CUIFile();
    CUIFile(const CUIFile&) = delete;
    CUIFile& operator=(const CUIFile&) = delete;

    // Reads the UI file at the file's current position with every object. An object that does
    // not read stays in the list without an info record (lookups skip it); a header that does
    // not read, or an object table that would run past the end of the file, leaves the UI file
    // empty and answers 0.
    int LoadUIFile(CGFile* file);
    int LoadUIFile(CMMFile* file);
    // 278 bytes at the current position; 1 when they read and the magic matches.
    static int ReadUIFileHeader(CGFile* file, tagUIFILEHEADER& header);
    // 278 + 4 × objects + the objects' sizes in a package.
    unsigned int GetUIFileSize() const;

    // The first object with an info record that matches; null when none does.
    CUIObject* FindByID(unsigned short id) const;
    CUIObject* FindByType(unsigned short kind) const;
    // Of that kind, with a "_" in its name and the text after the last "_" equal to suffix.
    CUIObject* FindByTypeIDName(unsigned short kind, const char* suffix) const;
    // The whole name equal to name.
    CUIObject* FindByIDName(const char* name) const;

    // Appends the object, which the UI file then owns; 1.
    int AddUIObject(CUIObject* object);
    // Unlinks the object without deleting it; 1 when it was in the list.
    int RemoveUIObject(CUIObject* object);
    // Deletes every object; id 0, attribute word 1.
    void DeleteContents();

    // Writes the UI file at the file's position; 0 for a null file, an object that cannot be
    // written or a failed write (the bytes already written stay).
    int SaveToFile(CGFile* file, int unused);
    // A new block (free with FreePackageBlock, ui/packages/package_write_blocks.h) of the UI file header and
    // its table of object offsets; 0 for a null out pointer.
    int GetUIFileInfo(tagUIFILEINFO** info) const;

    unsigned short GetID() const { return m_nID; }
    unsigned short GetAttribute() const { return m_nAttribute; }
    const char* GetName() const { return m_szName; }
    int GetObjectCount() const { return m_objects.GetCount(); }
    const CGPtrList& GetObjects() const { return m_objects; }

    // Copies the loaded header's fields; used by the loaders.
    void TakeHeader(const tagUIFILEHEADER& header);

private:
    template <class Match>
    CUIObject* FindFirst(Match match) const;

    char m_szName[kUINameSize];
    unsigned short m_nID;
    unsigned short m_nAttribute;
    CGPtrList m_objects;
};
