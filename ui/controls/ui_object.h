#pragma once
// CUIObject: one control's description from a UI resource package: its info record (kind, id,
// name, rectangle, parameter string) and, for kinds below 1000, up to 16 images. It is written in
// the package form or in the plain form of object array files, which differs in two points: its
// images are plain bitmap files, and its image table and images are written for every kind.
#include "ui/packages/ui_image.h"
#include "ui/packages/ui_package_format.h"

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
    // Reads an object in the plain form at the file's current position, as LoadUIObject does.
    int LoadUIObjectStd(CGFile* file);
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
    // Bytes of the object in the plain form: 618 plus, per present image, the format word and its
    // plain bitmap file; 0 without a record.
    unsigned int GetFileSizeStd() const;

    // Write the object in the package form or the plain form at the file's position; 0 for a null
    // file, an object without an info record, an image that cannot be written or a failed write
    // (the bytes already written stay).
    int SaveToFile(CGFile* file, int unused);
    int SaveToFileStd(CGFile* file, int unused);
    // New blocks (free with FreePackageBlock, ui/packages/package_write_blocks.h): the 14-byte object
    // header, and the info record followed, where the form carries images, by the image table.
    // The record's image mask names the images the object holds. 0 for a null out pointer or an
    // object without an info record.
    int GetUIObjectFileHeader(tagUIOBJECTFILEHEADER** header) const;
    int GetUIObjectInfo(tagUIOBJECTINFO** info) const;
    int GetUIObjectFileHeaderStd(tagUIOBJECTFILEHEADER** header) const;
    int GetUIObjectInfoStd(tagUIOBJECTINFO** info) const;

    // Editing the image of the slot of the lowest bit set in bits; 0 when the object has no info
    // record or bits is 0. A null surface (or image) deletes the slot's image and clears the bit.
    // AssignImage puts a copy of the surface into the slot (0, the slot then empty, when it cannot
    // be copied); SetImage hands the image over to the object, replacing and deleting an image the
    // slot held. When SetImage answers 0 the caller keeps the image.
    int AssignImage(M_DIB* dib, unsigned short bits);
    int SetImage(CUIImage* image, unsigned short bits);
    // The target drops its contents and receives a copy of the info record and of every image; 0
    // for a null target or this object, or when an image cannot be copied.
    int CopyTo(CUIObject* target) const;

private:
    enum class Form { kPackage, kPlain };

    // Header, info record and images from the file's position; 0 when any of them does not read.
    template <class File, class LoadImage>
    int LoadFrom(File* file, bool tableForEveryKind, LoadImage loadImage);
    template <class File, class LoadImage>
    int Load(File* file, bool tableForEveryKind, LoadImage loadImage);

    // The image table and images are part of the object in this form.
    bool CarriesImages(Form form) const;
    // The format word and bitmap file of the slot's image in the form; 0 for an empty slot.
    uint32_t ImageEntrySize(int slot, Form form) const;
    unsigned int FileSizeIn(Form form) const;
    int BuildHeader(Form form, tagUIOBJECTFILEHEADER** header) const;
    int BuildInfo(Form form, tagUIOBJECTINFO** info) const;
    int Save(CGFile* file, Form form) const;
    // Empties the slot and clears its bit.
    void ClearSlot(int slot);
    // The slot of the lowest bit set; bits must not be 0.
    static int LowestSlot(unsigned bits);

    tagUIOBJECTINFO* m_pInfo;
    CDBImageArray m_images;
};
