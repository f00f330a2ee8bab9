#pragma once
// What the two package seekers share: an attached file with a base position, the header read
// there, and the owned index records (Info, each with a position and an id) built from the offset
// table behind that header. The group seeker indexes the UI files of a group file, the file seeker
// the objects of one UI file; each builds its own record from an entry and keeps its own rules for
// indexes and positions that are not there.
#include <cstdint>

#include "foundation/gfile.h"
#include "raster/byte_source.h"
#include "ui/packages/package_table.h"
#include "ui/containers/ptr_array.h"
#include "ui/packages/seek_records.h"

template <class Info, class Header>
class CPackageSeeker {
public:
    CPackageSeeker(const CPackageSeeker&) = delete;
    CPackageSeeker& operator=(const CPackageSeeker&) = delete;

    CGFile* GetFile() const { return m_pFile; }
    // Gives the file back without closing it.
    CGFile* DetachFile() {
        CGFile* file = m_pFile;
        m_pFile = nullptr;
        m_bOwnsFile = 0;
        return file;
    }
    int GetCount() const { return m_records.GetSize(); }

    // Seeks to the position of the first record with the id and keeps its index as the current one.
    long long SeekByID(unsigned short id) { return SeekTo(PosByID(id, m_nIndex)); }
    // Copies record i; 0 when there is no such record.
    int GetInfoAt(int index, Info* info) const {
        const Info* record = RecordAt(index);
        if (record == nullptr || info == nullptr) {
            return 0;
        }
        *info = *record;
        return 1;
    }
    long long SeekByObject(const Info* info) { return info != nullptr ? SeekTo(info->position) : -1; }
    long long SeekToBegin() { return SeekTo(m_nBase); }
    int GetCurrentIndex() const { return m_nIndex; }
    const Header& GetHeader() const { return m_header; }

    void DeleteContents() { seek_records::Free<Info>(m_records); }

    virtual long long PosByID(unsigned short id, int& index) const = 0;

protected:
    CPackageSeeker() = default;
    virtual ~CPackageSeeker() {
        DeleteContents();
        ReleaseOwnedFile();
    }

    // Indexes the attached file: reads the header with magic at the base position, then one
    // record per table entry from makeRecord(source), which finds the file at the entry and gives
    // a new record or null when the entry does not read. 1 on success; 0 when anything does not
    // read (the records built so far stay).
    template <class MakeRecord>
    int LoadRecords(uint16_t magic, MakeRecord makeRecord) {
        DeleteContents();
        if (m_pFile == nullptr) {
            return 0;
        }
        GFileSource source(m_pFile);
        int64_t start = 0;
        if (!source.SeekTo(m_nBase) ||
            !ReadPackageHeader(source, &m_header, sizeof(m_header), magic, &start) ||
            !PackageTableFits(source, start, sizeof(m_header), m_header.count) ||
            !seek_records::Reserve(m_records, m_header.count)) {
            return 0;
        }
        for (int i = 0; i < m_header.count; ++i) {
            Info* record =
                SeekToPackageEntry(source, start, sizeof(m_header), i) ? makeRecord(source) : nullptr;
            if (record == nullptr) {
                return 0;
            }
            m_records.SetAt(i, record);
        }
        return 1;
    }

    // Takes the file with its current position as the base and indexes it through load. False (the
    // file is not kept) when it is not available, its position does not fit or it does not index.
    template <class Load>
    bool TakeFile(CGFile* file, Load load) {
        if (file == nullptr || file->IsAvailable() == 0) {
            return false;
        }
        const long long base = file->GetPosition();
        m_pFile = file;
        m_bOwnsFile = 0;
        m_nBase = static_cast<uint32_t>(base);
        if (base < 0 || base > UINT32_MAX || load() == 0) {
            m_pFile = nullptr;
            return false;
        }
        return true;
    }

    // Closes and deletes the file when it is owned; an unowned one stays attached and open.
    void ReleaseOwnedFile() {
        if (m_bOwnsFile == 0 || m_pFile == nullptr) {
            return;
        }
        m_pFile->Close();
        delete m_pFile;
        m_pFile = nullptr;
        m_bOwnsFile = 0;
    }

    const Info* RecordAt(int index) const { return seek_records::At<Info>(m_records, index); }
    long long SeekTo(long long position) {
        return m_pFile != nullptr ? m_pFile->Seek(position, GFILE_SEEK_BEGIN) : -1;
    }

    int m_nIndex = -1;
    int m_bOwnsFile = 0;
    uint32_t m_nBase = 0;
    CGFile* m_pFile = nullptr;
    Header m_header = {};
    CGPtrArray m_records;
};
