#include "app/settings/ku_reader_file.h"

#include <cstdint>
#include <cstring>

#include "app/settings/ku_file_format.h"
#include "foundation/mstring.h"
#include "foundation/pool_heap.h"

namespace {

// Copies at most size - 1 characters of name into out (size bytes) and terminates it.
void CopyName(const char* name, char* out, uint32_t size) {
    std::strncpy(out, name, size - 1);
    out[size - 1] = 0;
}

// Whether a stored (already shortened) name equals the asked one without regard to case.
bool SameName(const char* stored, const char* asked) {
    return MStrICmp(stored, asked) == 0;
}

// The string `number` of the file into out (kKuMaxStringBytes bytes); false when it cannot be read.
bool ReadNamedString(CGFile& file, const SKuFileHeader& header, long long fileSize, uint32_t number,
                     char* out) {
    SKuStringRecord record;
    return ReadKuStringRecord(file, header, fileSize, number, &record) &&
           ReadKuString(file, header, fileSize, record, out, kKuMaxStringBytes);
}

// The entry capacity to grow to when capacity is full; 0 when it cannot grow.
uint32_t GrownCapacity(uint32_t capacity) {
    if (capacity == 0) {
        return 16;
    }
    return capacity <= UINT32_MAX / 2 ? 2 * capacity : 0;
}

}  // namespace

CKuWReaderFile::CKuWReaderFile()
    : m_sections(), m_sectionCount(0), m_entries(nullptr), m_entryCount(0), m_entryCapacity(0) {}

CKuWReaderFile::~CKuWReaderFile() {
    Release();
}

int CKuWReaderFile::Read(const unsigned short* path) {
    Release();
    if (!path || !m_file.Open(path, GFILE_READ | GFILE_BINARY)) {
        return 1;
    }
    SKuFileHeader header;
    const long long fileSize = KuFileSize(m_file);
    // The count comes from the file: every triplet it announces must fit in the file before
    // room is taken for its entry.
    if (!ReadKuHeader(m_file, &header) || header.tripletCount == 0 || !KuTripletCountFits(header, fileSize) ||
        !ReserveEntries(header.tripletCount)) {
        return 1;
    }
    for (uint32_t i = 0; i < header.tripletCount; ++i) {
        IndexTriplet(header, fileSize, i);
    }
    return 1;
}

// Indexes triplet i: its section and key names and its value's record. A triplet whose names or
// value record cannot be read is left out, as its value could never be found.
void CKuWReaderFile::IndexTriplet(const SKuFileHeader& header, long long fileSize, uint32_t i) {
    SKuTriplet triplet;
    char section[kKuMaxStringBytes];
    char key[kKuMaxStringBytes];
    SKuStringRecord value;
    if (!ReadKuTriplet(m_file, header, fileSize, i, &triplet) ||
        !ReadNamedString(m_file, header, fileSize, triplet.section, section) ||
        !ReadNamedString(m_file, header, fileSize, triplet.key, key) ||
        !ReadKuStringRecord(m_file, header, fileSize, triplet.value, &value)) {
        return;
    }
    Append(section, key, SKuIndexData{value.offset, value.length});
}

int CKuWReaderFile::ReadKeyData(const char* section, const char* key, char* out) {
    out[0] = 0;
    const SKuIndexData* value = FindKey(section, key);
    SKuFileHeader header;
    if (!value || !m_file.IsAvailable() || !ReadKuHeader(m_file, &header)) {
        return 0;
    }
    const SKuStringRecord record{value->offset, value->length};
    return ReadKuString(m_file, header, KuFileSize(m_file), record, out, kValueBytes) ? 1 : 0;
}

uint32_t CKuWReaderFile::FindHeaderIndex(const char* section) const {
    if (!section || !*section) {
        return kNoSection;
    }
    for (uint32_t i = 0; i < m_sectionCount; ++i) {
        if (SameName(m_sections[i], section)) {
            return i;
        }
    }
    return kNoSection;
}

const SKuIndexData* CKuWReaderFile::FindKey(const char* section, const char* key) const {
    const uint32_t index = FindHeaderIndex(section);
    if (index == kNoSection || !key || !*key) {
        return nullptr;
    }
    for (uint32_t i = 0; i < m_entryCount; ++i) {
        if (m_entries[i].section == index && SameName(m_entries[i].key, key)) {
            return &m_entries[i].value;
        }
    }
    return nullptr;
}

int CKuWReaderFile::Append(const char* section, const char* key, const SKuIndexData& value) {
    if (!section || !*section || !key || !*key) {
        return 0;
    }
    // Sections are matched as the index keeps them, so a long name takes one slot only.
    char name[kNameBytes];
    CopyName(section, name, kNameBytes);
    uint32_t index = FindHeaderIndex(name);
    if (index == kNoSection) {
        if (m_sectionCount == kMaxSections) {
            return 0;
        }
        index = m_sectionCount++;
        std::memcpy(m_sections[index], name, kNameBytes);
    }
    if (m_entryCount == m_entryCapacity && !ReserveEntries(GrownCapacity(m_entryCapacity))) {
        return 0;
    }
    SKuIndexEntry& entry = m_entries[m_entryCount++];
    entry.section = index;
    CopyName(key, entry.key, SKuIndexEntry::kNameBytes);
    entry.value = value;
    return 1;
}

// Room for count entries in all (kept entries move along); false when it cannot be had.
bool CKuWReaderFile::ReserveEntries(uint32_t count) {
    if (count <= m_entryCapacity) {
        return count > 0;
    }
    void* grown = Mrealloc(m_entries, static_cast<std::size_t>(count) * sizeof(SKuIndexEntry));
    if (!grown) {
        return false;
    }
    m_entries = static_cast<SKuIndexEntry*>(grown);
    m_entryCapacity = count;
    return true;
}

void CKuWReaderFile::Release() {
    m_file.Close();
    Mfree(m_entries);
    m_entries = nullptr;
    m_entryCount = 0;
    m_entryCapacity = 0;
    m_sectionCount = 0;
}
