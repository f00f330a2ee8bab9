#pragma once
// The texture file record: the names of a texture's image files, the files' bytes when they are
// carried inside the model, and the decoded image. Texture maps, image-list animated texture data
// and their keys embed one.
#include "raster/dib.h"

// Characters a name field holds, terminator included.
constexpr int kGFTextureNameBytes = 4096;
// The texture id of a record that has none.
constexpr unsigned short kGFNoTextureID = 0xFFFF;

struct _SGFTextureFile {
    unsigned short m_wID;
    char m_szFileName[kGFTextureNameBytes];
    char m_szFileName2[kGFTextureNameBytes];
    unsigned int m_dwContentSize;
    unsigned char* m_pContent;
    unsigned int m_dwContentSize2;
    unsigned char* m_pContent2;
    M_DIB m_Image;
};

// A new record as Init_SGFTextureFile leaves it.
_SGFTextureFile* New_SGFTextureFile();
// No id, empty names, no contents, empty image. Frees nothing.
void Init_SGFTextureFile(_SGFTextureFile* file);
// Frees both contents and the image, then initialises the record; the record itself stays. Null
// accepted.
void Destroy_SGFTextureFile(_SGFTextureFile* file);
// Destroys and frees the record; null accepted; returns null.
_SGFTextureFile* Delete_SGFTextureFile(_SGFTextureFile* file);

_SGFTextureFile** New_SGFTextureFile_PtrArray(int n);
_SGFTextureFile** Delete_SGFTextureFile_PtrArray(_SGFTextureFile** array, int n);
_SGFTextureFile** Resize_SGFTextureFile_PtrArray(_SGFTextureFile** array, int oldCount, int newCount);
