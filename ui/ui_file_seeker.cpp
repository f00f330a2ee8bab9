/*
 * Indexes the objects of a UI package so that a reader can go straight to one of them. AttachFile
 * takes the file's current position as the package base and has Load read one record per table
 * entry. Later lookups by index or id are answered from those records, and the seek methods move
 * the file to the position found. Every seek needs an attached file and gives -1 without one.
 */
#include "ui/ui_file_seeker.h"

#include "foundation/gfile.h"
#include "raster/byte_source.h"
#include "ui/package_table.h"
#include "ui/seek_records.h"

int CUIFileSeeker::Load() {
    DeleteContents();
    if (m_pFile == nullptr) {
        return 0;
    }
    GFileSource source(m_pFile);
    int64_t start = 0;
    // The count in the header is tested against the source before Reserve uses it, so a damaged
    // count is refused first.
    if (!source.SeekTo(m_nBase) ||
        !ReadPackageHeader(source, &m_header, sizeof(m_header), kUIFileMagic, &start) ||
        !PackageTableFits(source, start, sizeof(m_header), m_header.count) ||
        !seek_records::Reserve(m_records, m_header.count)) {
        return 0;
    }
    for (int i = 0; i < m_header.count; ++i) {
        tagUIOBJECTFILEHEADER header;
        tagUIOBJECTINFO info;
        int64_t position = 0;
        // The info offset counts from the object's own header: a header at 1000 with offset 20
        // puts the info record at 1020.
        if (!SeekToPackageEntry(source, start, sizeof(m_header), i) ||
            !ReadPackageHeader(source, &header, sizeof(header), kUIObjectMagic, &position) ||
            !source.SeekTo(position + header.infoOffset) || !source.Read(&info, sizeof(info))) {
            return 0;
        }
        m_records.SetAt(i, new UIOBJECTSEEKINFO{static_cast<uint32_t>(position), header.size, info.kind,
                                                info.imageMask, info.id});
    }
    return 1;
}

CUIFileSeeker::~CUIFileSeeker() {
    DeleteContents();
    CloseFile();
}

int CUIFileSeeker::AttachFile(CGFile* file, int owns) {
    CloseFile();
    if (file == nullptr || file->IsAvailable() == 0) {
        return 0;
    }
    const long long base = file->GetPosition();
    m_pFile = file;
    // Ownership stays off until Load succeeds, so a rejected file remains the caller's to close.
    m_bOwnsFile = 0;
    m_nBase = static_cast<uint32_t>(base);
    // The range is tested on the 64-bit value, and before Load, because m_nBase keeps just the low
    // 32 bits.
    if (base < 0 || base > UINT32_MAX || Load() == 0) {
        m_pFile = nullptr;
        return 0;
    }
    m_bOwnsFile = owns;
    return 1;
}

void CUIFileSeeker::CloseFile() {
    if (m_bOwnsFile == 0 || m_pFile == nullptr) {
        return;
    }
    m_pFile->Close();
    delete m_pFile;
    m_pFile = nullptr;
    m_bOwnsFile = 0;
}

// Clears ownership too, so the destructor leaves the file open. The records stay, and positions
// can still be looked up.
CGFile* CUIFileSeeker::DetachFile() {
    CGFile* file = m_pFile;
    m_pFile = nullptr;
    m_bOwnsFile = 0;
    return file;
}

const UIOBJECTSEEKINFO* CUIFileSeeker::RecordAt(int index) const {
    return seek_records::At<UIOBJECTSEEKINFO>(m_records, index);
}

long long CUIFileSeeker::SeekTo(long long position) {
    return m_pFile != nullptr ? m_pFile->Seek(position, GFILE_SEEK_BEGIN) : -1;
}

long long CUIFileSeeker::PosByIndex(int index) const {
    const UIOBJECTSEEKINFO* record = RecordAt(index);
    return record != nullptr ? record->position : -1;
}

long long CUIFileSeeker::SeekByIndex(int index) {
    const long long position = PosByIndex(index);
    if (position < 0) {
        return -1;
    }
    m_nIndex = index;
    return SeekTo(position);
}

// An unknown id gives position 0 and a negative index; the index is the clear sign of a miss.
long long CUIFileSeeker::PosByID(unsigned short id, int& index) const {
    index = seek_records::IndexOfId<UIOBJECTSEEKINFO>(m_records, id);
    return index >= 0 ? RecordAt(index)->position : 0;
}

long long CUIFileSeeker::SeekByID(unsigned short id) {
    return SeekTo(PosByID(id, m_nIndex));
}

int CUIFileSeeker::GetInfoAt(int index, UIOBJECTSEEKINFO* info) const {
    const UIOBJECTSEEKINFO* record = RecordAt(index);
    if (record == nullptr || info == nullptr) {
        return 0;
    }
    *info = *record;
    return 1;
}

long long CUIFileSeeker::SeekByObject(const UIOBJECTSEEKINFO* info) {
    return info != nullptr ? SeekTo(info->position) : -1;
}

long long CUIFileSeeker::SeekToBegin() {
    return SeekTo(m_nBase);
}

void CUIFileSeeker::DeleteContents() {
    seek_records::Free<UIOBJECTSEEKINFO>(m_records);
}
