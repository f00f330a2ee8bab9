/*
 * Keeps one picture initialised from construction to release, starting at opacity 255, and fills
 * it from either file class through the same reader.
 */
#include "ui/packages/ui_image.h"

#include "raster/dib_file.h"

CUIImage::CUIImage() {
    MDibInit(&m_dib);
    m_dib.alpha = 255;
}

CUIImage::~CUIImage() {
    DeleteContents();
}

int CUIImage::LoadImageFile(CGFile* file, unsigned short) {
    return MDibReadFile3(file, &m_dib);
}

int CUIImage::LoadImageFile(CMMFile* file, unsigned short) {
    return MDibReadFile3(file, &m_dib);
}

void CUIImage::DeleteContents() {
    MDibRelease(&m_dib);
}
