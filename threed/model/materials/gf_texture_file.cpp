/*
 * Sets up and releases texture file records, both those allocated alone and those embedded in
 * other records. Init fills in the empty state, Destroy frees the contents and returns to that
 * state, and Delete also frees the record.
 */
#include "threed/model/materials/gf_texture_file.h"

#include "threed/model/chunks/gf_ptr_array.h"

_SGFTextureFile* New_SGFTextureFile() {
    _SGFTextureFile* file = new _SGFTextureFile;
    Init_SGFTextureFile(file);
    return file;
}

// Overwrites the pointers without looking at them, so a record that still holds contents must go
// through Destroy_SGFTextureFile instead.
void Init_SGFTextureFile(_SGFTextureFile* file) {
    file->m_wID = kGFNoTextureID;
    file->m_szFileName[0] = '\0';
    file->m_szFileName2[0] = '\0';
    file->m_dwContentSize = 0;
    file->m_pContent = nullptr;
    file->m_dwContentSize2 = 0;
    file->m_pContent2 = nullptr;
    MDibInit(&file->m_Image);
}

void Destroy_SGFTextureFile(_SGFTextureFile* file) {
    if (file == nullptr) {
        return;
    }
    delete[] file->m_pContent;
    delete[] file->m_pContent2;
    MDibRelease(&file->m_Image);
    // Resetting the pointers lets the record be used or destroyed again without freeing a block
    // twice.
    Init_SGFTextureFile(file);
}

_SGFTextureFile* Delete_SGFTextureFile(_SGFTextureFile* file) {
    // No null test is needed, as both calls accept null.
    Destroy_SGFTextureFile(file);
    delete file;
    return nullptr;
}

_SGFTextureFile** New_SGFTextureFile_PtrArray(int n) {
    return GFNewPtrArray<_SGFTextureFile>(n);
}

_SGFTextureFile** Delete_SGFTextureFile_PtrArray(_SGFTextureFile** array, int n) {
    return GFDeletePtrArray<_SGFTextureFile, Delete_SGFTextureFile>(array, n);
}

_SGFTextureFile** Resize_SGFTextureFile_PtrArray(_SGFTextureFile** array, int oldCount, int newCount) {
    return GFResizePtrArray<_SGFTextureFile, Delete_SGFTextureFile>(array, oldCount, newCount);
}
