#pragma once
// CUIImage: one picture of a UI object, read from the bitmap-with-trailer entries of a package;
// CDBImageArray: the 16 image slots of an object, owning what they hold.
#include "raster/dib.h"
#include "ui/ptr_array.h"

class CGFile;
class CMMFile;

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
    // Frees the picture's blocks; the opacity goes back to 255.
    void DeleteContents();

    M_DIB& GetDib() { return m_dib; }
    const M_DIB& GetDib() const { return m_dib; }

private:
    M_DIB m_dib;
};

class CDBImageArray : public CGTypedPtrArray<CGPtrArray, CUIImage*> {
public:
    // Deletes every image and empties every slot; the slots stay.
    void DeleteImages();
};
