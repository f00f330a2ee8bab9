/*
 * Indexes a group package, whose entries are themselves UI files with the kind of header
 * CUIFileSeeker::Load expects at its base. AttachFile remembers where the group starts in the file
 * and has Load build one record per entry, in table order. The position, seek and info methods
 * then work from these records without reading the table again.
 */
#include "ui/ui_group_seeker.h"

#include "foundation/gfile.h"
#include "raster/byte_source.h"
#include "ui/package_table.h"
#include "ui/seek_records.h"

CUIGroupSeeker::~CUIGroupSeeker() {
    DeleteContents();
    if (m_bOwnsFile != 0 && m_pFile != nullptr) {
        m_pFile->Close();
        delete m_pFile;
    }
}

int CUIGroupSeeker::Load() {
    // Drops the old records first, so loading again replaces the index instead of adding to it.
    DeleteContents();
    if (m_pFile == nullptr) {
        return 0;
    }
    GFileSource source(m_pFile);
    int64_t start = 0;
    if (!source.SeekTo(m_nBase) ||
        !ReadPackageHeader(source, &m_header, sizeof(m_header), kUIGroupMagic, &start) ||
        !PackageTableFits(source, start, sizeof(m_header), m_header.count) ||
        !seek_records::Reserve(m_records, m_header.count)) {
        return 0;
    }
    for (int i = 0; i < m_header.count; ++i) {
        tagUIFILEHEADER header;
        int64_t position = 0;
        if (!SeekToPackageEntry(source, start, sizeof(m_header), i) ||
            !ReadPackageHeader(source, &header, sizeof(header), kUIFileMagic, &position)) {
            return 0;
        }
        // The slot equals the table index, which is what lets RecordAt serve lookups by index
        // directly.
        m_records.SetAt(
            i, new UIFILESEEKINFO{static_cast<uint32_t>(position), header.size, header.attribute, header.id});
    }
    return 1;
}

int CUIGroupSeeker::AttachFile(CGFile* file, int owns) {
    if (file == nullptr || file->IsAvailable() == 0) {
        return 0;
    }
    const long long base = file->GetPosition();
    m_pFile = file;
    m_nBase = static_cast<uint32_t>(base);
    // On failure the pointer is dropped without closing, so the file stays with the caller.
    if (base < 0 || base > UINT32_MAX || Load() == 0) {
        m_pFile = nullptr;
        return 0;
    }
    m_bOwnsFile = owns;
    return 1;
}

CGFile* CUIGroupSeeker::DetachFile() {
    CGFile* file = m_pFile;
    m_pFile = nullptr;
    m_bOwnsFile = 0;
    return file;
}

const UIFILESEEKINFO* CUIGroupSeeker::RecordAt(int index) const {
    return seek_records::At<UIFILESEEKINFO>(m_records, index);
}

long long CUIGroupSeeker::SeekTo(long long position) {
    return m_pFile != nullptr ? m_pFile->Seek(position, GFILE_SEEK_BEGIN) : -1;
}

long long CUIGroupSeeker::PosByIndex(int index) const {
    const UIFILESEEKINFO* record = RecordAt(index);
    return record != nullptr ? record->position : 0;
}

long long CUIGroupSeeker::SeekByIndex(int index) {
    return SeekTo(PosByIndex(index));
}

// A miss returns 0 and leaves index as it was, unlike CUIFileSeeker::PosByID, which overwrites it.
long long CUIGroupSeeker::PosByID(unsigned short id, int& index) const {
    const int found = seek_records::IndexOfId<UIFILESEEKINFO>(m_records, id);
    if (found < 0) {
        return 0;
    }
    index = found;
    return RecordAt(found)->position;
}

long long CUIGroupSeeker::SeekByID(unsigned short id) {
    // m_nIndex is passed by reference, so a found id also becomes the current index.
    return SeekTo(PosByID(id, m_nIndex));
}

int CUIGroupSeeker::GetInfoAt(int index, UIFILESEEKINFO* info) const {
    const UIFILESEEKINFO* record = RecordAt(index);
    if (record == nullptr || info == nullptr) {
        return 0;
    }
    *info = *record;
    return 1;
}

long long CUIGroupSeeker::SeekByObject(const UIFILESEEKINFO* info) {
    // Needs just the position in the record, so a copy made by GetInfoAt works as well as the
    // stored one.
    return info != nullptr ? SeekTo(info->position) : -1;
}

long long CUIGroupSeeker::SeekToBegin() {
    // Goes to the start of the group, which is not the start of the file when the group was
    // attached at a later position.
    return SeekTo(m_nBase);
}

void CUIGroupSeeker::DeleteContents() {
    seek_records::Free<UIFILESEEKINFO>(m_records);
}
