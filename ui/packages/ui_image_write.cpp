// The plain-bitmap reading and the writing side of CUIImage.
#include "raster/dib_file.h"
#include "ui/packages/ui_image.h"

int CUIImage::LoadImageFileStd(CGFile* file) {
    return MDibReadFile4(file, &m_dib);
}

int CUIImage::LoadImageDib(M_DIB* dib) {
    DeleteContents();
    if (dib == nullptr || MDibCopy(&m_dib, dib) == 0) {
        return 0;
    }
    // The copy is made with a fresh info header; the source's carries the placement of the
    // picture (resolution fields) and its compression word, which a copy must keep.
    m_dib.lpbi->bmiHeader = dib->lpbi->bmiHeader;
    return 1;
}

int CUIImage::SaveToFile(CGFile* file, unsigned short) {
    return MDibIsExist(&m_dib) != 0 ? MDibWriteFile3(file, &m_dib) : 0;
}

int CUIImage::SaveToFileStd(CGFile* file) {
    return MDibWriteFile4(file, &m_dib);
}

int CUIImage::GetFileHeader(_tagBITMAPFILEHEADER** header) {
    return MDibIsExist(&m_dib) != 0 ? MDibReadFileHeader(&m_dib, header) : 0;
}

int CUIImage::GetFileHeaderStd(_tagBITMAPFILEHEADER** header) {
    return MDibIsExist(&m_dib) != 0 ? MDibReadFileHeader4(m_dib.lpbi, m_dib.lpBits, header) : 0;
}

namespace {

constexpr unsigned int kFormatWordSize = 2;

// The entry size from a new file header of the picture; 0 without one.
unsigned int EntrySizeOf(int made, _tagBITMAPFILEHEADER* header) {
    const unsigned int size = made != 0 ? kFormatWordSize + header->bfSize : 0;
    delete header;
    return size;
}

}  // namespace

unsigned int CUIImage::GetEntrySize() {
    _tagBITMAPFILEHEADER* header = nullptr;
    const int made = GetFileHeader(&header);
    return EntrySizeOf(made, header);
}

unsigned int CUIImage::GetEntrySizeStd() {
    _tagBITMAPFILEHEADER* header = nullptr;
    const int made = GetFileHeaderStd(&header);
    return EntrySizeOf(made, header);
}
