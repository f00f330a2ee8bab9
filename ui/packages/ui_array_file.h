#pragma once
// Object array files and image array files: a plain-bitmap store of UI objects or of images.
// Both start with the same 12-byte header (u32 total size: header, table and every entry; u16
// reserved 0; u16 entry count; u32 table offset, 12), then a table of u32 offsets, one per entry,
// counted from the start of the array file, 0 for an empty slot. An object entry is a UI object in
// the plain form (CUIObject::SaveToFileStd); an image entry is a u16 format word (1) followed by a
// plain bitmap file (CDBImageArray, ui_image.h). Readers leave a slot of offset 0 empty.
#include "ui/containers/ptr_array.h"
#include "ui/controls/ui_object.h"

class CGFile;

class CDBObjectArray : public CGTypedPtrArray<CGPtrArray, CUIObject*> {
public:
    CDBObjectArray() = default;
    virtual ~CDBObjectArray();
    CDBObjectArray(const CDBObjectArray&) = delete;
    CDBObjectArray& operator=(const CDBObjectArray&) = delete;

    // Reads the object array file at the file's current position; on failure the array is empty.
    int LoadFromFile(CGFile* file);
    // Writes the array as an object array file; 0 when an object cannot be written or a write fails.
    int SaveToFile(CGFile* file, int unused);
    // Reads entry index of the object array file at the file's current position into object; 0
    // (the object then holds nothing) when the index is not below the count, the slot is empty or
    // the entry does not read.
    static int ReadObject(int index, CUIObject* object, CGFile* file);
    // Deletes every object; size 0.
    void DeleteContents();
};
