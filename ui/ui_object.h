#pragma once
// CUIObject: one control's description from a UI resource package: its info record (kind, id,
// name, rectangle, parameter string) and, for kinds below 1000, up to 16 images.
#include "ui/ui_image.h"
#include "ui/ui_package_format.h"

class CGFile;
class CMMFile;

class CUIObject {
public:
    // 16 empty image slots and a default info record (sizes 540, everything else 0).
    CUIObject();
    virtual ~CUIObject();
    CUIObject(const CUIObject&) = delete;
    CUIObject& operator=(const CUIObject&) = delete;

    // Reads the object at the file's current position: header, info record and the images of its
    // image mask. 1 on success; on failure the object holds nothing (no info record, no images).
    // The name and parameter fields always end in a terminator.
    int LoadUIObject(CGFile* file);
    int LoadUIObject(CMMFile* file);
    // Replaces the info record by a copy of the given one, of as many bytes as its size field
    // says but never more than the 540-byte record (the rest is zero); 0 for a null record.
    int AssignInfo(const tagUIOBJECTINFOHEADER* info);
    // Null unless one of the bits is set in the image mask; else the image in the slot of the
    // lowest bit set in both.
    CUIImage* GetImage(unsigned short bits) const;
    // Frees the info record and every image; the 16 slots stay, empty.
    void DeleteContents();

    // The info record; null when the object holds nothing.
    tagUIOBJECTINFO* GetInfo() const { return m_pInfo; }
    CUIImage* GetImageAt(int slot) const;
    // Bytes of the object in a package as the writer lays it out: 554 for kinds from 1000 on,
    // else 618 plus, per present image, the format word and its bitmap file; 0 without a record.
    unsigned int GetFileSize() const;

private:
    // Header, info record and images from the file's position; 0 when any of them does not read.
    template <class File>
    int LoadFrom(File* file);
    template <class File>
    int Load(File* file);

    tagUIOBJECTINFO* m_pInfo;
    CDBImageArray m_images;
};
