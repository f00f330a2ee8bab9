#include "mapview/stores/xfile_l2.h"

#include <sys/stat.h>

#include <new>

#include "foundation/byte_order.h"
#include "foundation/gf_read_write.h"

namespace {

int64_t StreamSize(FILE* stream) {
    struct stat st;
    return fstat(fileno(stream), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

}  // namespace

CXFileL2::CXFileL2() : m_signature(kSignature), m_count(0), m_stream(nullptr), m_fileSize(0) {}

CXFileL2::~CXFileL2() {
    CloseFile();
}

int CXFileL2::OpenFile(const unsigned short* path) {
    ClearRecordIndex();
    if (m_stream || (m_stream = CGFReadWrite::OpenForReading(path)) == nullptr) {
        return 0;
    }
    if (!ReadIndex()) {
        ClearRecordIndex();
        return 0;
    }
    return 1;
}

bool CXFileL2::ReadIndex() {
    m_fileSize = StreamSize(m_stream);
    return ReadHeader() && ReadIndexEntries() && IsSorted();
}

// The count decides what is allocated: it must be borne out by the file before anything is.
bool CXFileL2::ReadHeader() {
    unsigned char raw[kHeaderSize];
    if (std::fread(raw, 1, sizeof(raw), m_stream) != sizeof(raw) || LoadLeU32(raw) != m_signature) {
        return false;
    }
    const uint32_t count = LoadLeU32(raw + 4);
    if (count == 0 || m_fileSize < kHeaderSize || count > (m_fileSize - kHeaderSize) / kIndexEntrySize) {
        return false;
    }
    m_count = count;
    return true;
}

bool CXFileL2::ReadIndexEntries() {
    m_index.reset(new (std::nothrow) S_XFILE_L2_INDEX_ENTRY[m_count]);
    if (!m_index) {
        return false;
    }
    unsigned char raw[kIndexEntrySize];
    for (uint32_t i = 0; i < m_count; ++i) {
        if (std::fread(raw, 1, sizeof(raw), m_stream) != sizeof(raw)) {
            return false;
        }
        m_index[i] = {LoadLeU32(raw), LoadLeU32(raw + 4), LoadLeU32(raw + 8), LoadLeU16(raw + 12),
                      LoadLeU16(raw + 14)};
    }
    return true;
}

// The lookup halves the index, which only finds every record when the ids ascend.
bool CXFileL2::IsSorted() const {
    for (uint32_t i = 1; i < m_count; ++i) {
        if (m_index[i - 1].id >= m_index[i].id) {
            return false;
        }
    }
    return true;
}

const S_XFILE_L2_INDEX_ENTRY* CXFileL2::FindEntry(uint32_t id) const {
    uint32_t low = 0;
    uint32_t high = m_count;  // the entries in [low, high) are still candidates
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        if (m_index[middle].id == id) {
            return &m_index[middle];
        }
        if (m_index[middle].id < id) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return nullptr;
}

bool CXFileL2::IsReadable(const S_XFILE_L2_INDEX_ENTRY& entry) const {
    return entry.length != 0 && entry.length <= kMaxRecordSize &&
           int64_t{entry.offset} + entry.length <= m_fileSize;
}

int CXFileL2::GetRecord(uint32_t id, S_XFILE_RESULT2* out) {
    if (!m_stream || !m_index || !out) {
        return 0;
    }
    const S_XFILE_L2_INDEX_ENTRY* entry = FindEntry(id);
    if (!entry || !IsReadable(*entry)) {
        return 0;
    }
    m_buffer.reset(new (std::nothrow) unsigned char[entry->length]);
    if (!m_buffer) {
        return 0;
    }
    if (fseeko(m_stream, static_cast<off_t>(entry->offset), SEEK_SET) != 0 ||
        std::fread(m_buffer.get(), 1, entry->length, m_stream) != entry->length) {
        return 0;
    }
    *out = {entry->id, entry->type, 0, m_buffer.get(), entry->length};
    return 1;
}

void CXFileL2::ClearRecordIndex() {
    m_index.reset();
    m_count = 0;
    m_buffer.reset();
}

void CXFileL2::CloseFile() {
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    ClearRecordIndex();
    m_fileSize = 0;
}
