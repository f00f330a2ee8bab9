#pragma once
// CUIImage: one picture of a UI object, read from and written to the bitmap-with-trailer entries
// of a package, or the plain bitmap entries of object and image array files;
// CDBImageArray: the 16 image slots of an object, or the images of an image array file, owning
// what they hold.
#include "raster/dib.h"
#include "ui/containers/ptr_array.h"

class CGFile;
class CMMFile;
struct _tagBITMAPFILEHEADER;

class CUIImage {
public:
    CUIImage();
    virtual ~CUIImage();
    CUIImage(const CUIImage&) = delete;
    CUIImage& operator=(const CUIImage&) = delete;

    // Releases the picture, then reads a bitmap file with trailer at the file's current position;
    // 1 on success. The format word of the package entry is not used.
    int LoadImageFile(CGFile* file, unsigned short format);
    int LoadImageFile(CMMFile* file, unsigned short format);
    // Releases the picture, then reads a plain bitmap file at the file's current position.
    int LoadImageFileStd(CGFile* file);
    // Releases the picture, then takes a copy of the surface; 0 when it cannot be copied.
    int LoadImageDib(M_DIB* dib);
    // Writes the picture as a bitmap file with trailer (the format word is not used), or as a plain
    // bitmap file; 0 when the picture holds no pixels or a write fails.
    int SaveToFile(CGFile* file, unsigned short format);
    int SaveToFileStd(CGFile* file);
    // A new 14-byte file header (free with delete) of the file the matching save writes; 0 when the
    // picture holds no pixels.
    int GetFileHeader(_tagBITMAPFILEHEADER** header);
    int GetFileHeaderStd(_tagBITMAPFILEHEADER** header);
    // Bytes of the image's entry in a package (or in a plain-form file): the u16 format word and
    // the bitmap file; 0 when the picture holds no pixels.
    unsigned int GetEntrySize();
    unsigned int GetEntrySizeStd();
    // Frees the picture's blocks; the opacity goes back to 255.
    void DeleteContents();

    M_DIB& GetDib() { return m_dib; }
    const M_DIB& GetDib() const { return m_dib; }

private:
    M_DIB m_dib;
};

// An image array file holds, after its header and table (see ui_array_file.h), per present image
// a u16 format word and a plain bitmap file; an empty slot has offset 0 and stays empty on reading.
class CDBImageArray : public CGTypedPtrArray<CGPtrArray, CUIImage*> {
public:
    CDBImageArray() = default;
    ~CDBImageArray() { DeleteContents(); }
    CDBImageArray(const CDBImageArray&) = delete;
    CDBImageArray& operator=(const CDBImageArray&) = delete;

    // Deletes every image and empties every slot; the slots stay.
    void DeleteImages();
    // Deletes every image; size 0.
    void DeleteContents();
    // Reads the image array file at the file's current position; on failure the array is empty.
    int LoadFromFile(CGFile* file);
    // Writes the array as an image array file; 0 when an image cannot be written or a write fails.
    int SaveToFile(CGFile* file, int unused);
    // Deletes the images the target holds, sizes it like this array and puts a copy of every
    // present image in the same slot; 0 (that slot left empty) when an image cannot be copied.
    int CopyTo(CGTypedPtrArray<CGPtrArray, CUIImage*>* target) const;
};
