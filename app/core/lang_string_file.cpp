#include "app/core/lang_string_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/byte_order.h"

namespace {

// The farthest position CGFile::Seek reaches: it passes a signed 32-bit offset on.
constexpr uint64_t kLargestSeek = INT32_MAX;

bool IdBelow(const SLangStringEntry& a, const SLangStringEntry& b) {
    return id_table_compare(a, b) < 0;
}

SLangStringEntry DecodeEntry(const unsigned char* p) {
    return SLangStringEntry{LoadLeU32(p), LoadLeU32(p + 4), LoadLeU32(p + 8)};
}

}  // namespace

int id_table_compare(const SLangStringEntry& a, const SLangStringEntry& b) {
    // Not a - b: ids more than 2^31 apart would wrap and break the sort.
    return (a.id > b.id) - (a.id < b.id);
}

CLangUStringFile::CLangUStringFile() : m_nCount(0), m_nBase(0), m_fileSize(0) {}

CLangUStringFile::~CLangUStringFile() {
    Close();
}

void CLangUStringFile::Open(const unsigned short* path) {
    std::lock_guard<std::mutex> guard(m_lock);
    CloseLocked();
    if (m_file.Open(path, GFILE_READ | GFILE_BINARY) == 0) {
        return;
    }
    LoadTable();
}

void CLangUStringFile::Close() {
    std::lock_guard<std::mutex> guard(m_lock);
    CloseLocked();
}

void CLangUStringFile::CloseLocked() {
    m_pTable.reset();
    m_nCount = 0;
    m_nBase = 0;
    m_fileSize = 0;
    m_file.Close();
}

// A header that does not describe a table leaves the file open with nothing loaded.
void CLangUStringFile::LoadTable() {
    if (m_file.Seek(0, GFILE_SEEK_END) != 0) {
        return;
    }
    const long long size = m_file.GetPosition();
    if (size < 0) {
        return;
    }
    m_fileSize = static_cast<uint64_t>(size);
    unsigned char header[kLangStringHeaderSize];
    if (!ReadAt(0, header, sizeof(header)) || LoadLeU32(header) != kLangStringMagic) {
        return;
    }
    const uint32_t count = LoadLeU32(header + 4);
    if (count == 0 || LoadLeU32(header + 8) != kLangStringEntrySize ||
        !LoadEntries(count, LoadLeU32(header + 12))) {
        return;
    }
    m_nBase = LoadLeU32(header + 16);
}

bool CLangUStringFile::LoadEntries(uint32_t count, uint32_t tableOffset) {
    // Checked against the file before anything is allocated; the sums cannot wrap in 64 bits.
    const uint64_t tableBytes = uint64_t{count} * kLangStringEntrySize;
    if (tableOffset + tableBytes > m_fileSize || tableBytes > UINT32_MAX) {
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(tableBytes));
    if (!ReadAt(tableOffset, bytes.data(), static_cast<uint32_t>(tableBytes))) {
        return false;
    }
    m_pTable.reset(new SLangStringEntry[count]);
    for (uint32_t i = 0; i < count; ++i) {
        m_pTable[i] = DecodeEntry(bytes.data() + uint64_t{i} * kLangStringEntrySize);
    }
    // Stable, so of entries sharing an id the first stored is the one found.
    std::stable_sort(m_pTable.get(), m_pTable.get() + count, IdBelow);
    m_nCount = count;
    return true;
}

const SLangStringEntry* CLangUStringFile::SeekID(uint32_t id) const {
    std::lock_guard<std::mutex> guard(m_lock);
    return FindEntry(id);
}

const SLangStringEntry* CLangUStringFile::FindEntry(uint32_t id) const {
    if (!m_pTable) {
        return nullptr;
    }
    const SLangStringEntry* begin = m_pTable.get();
    const SLangStringEntry* end = begin + m_nCount;
    const SLangStringEntry* found = std::lower_bound(begin, end, SLangStringEntry{id, 0, 0}, IdBelow);
    return found != end && found->id == id ? found : nullptr;
}

int CLangUStringFile::GetString(uint32_t id, SIDStringTable* out) {
    std::lock_guard<std::mutex> guard(m_lock);
    const SLangStringEntry* entry = FindEntry(id);
    if (!out || !entry || m_nBase == 0) {
        return 0;
    }
    // The whole stored text must lie in the file, even when only its head is kept.
    const uint64_t position = uint64_t{m_nBase} + entry->offset;
    if (position + entry->length > m_fileSize) {
        return 0;
    }
    const uint32_t units = std::min<uint32_t>(entry->length / 2, kLangStringMaxStoredUnits);
    unsigned char bytes[kLangStringMaxStoredUnits * 2];
    if (!ReadAt(position, bytes, units * 2)) {
        return 0;
    }
    out->id = entry->id;
    for (uint32_t i = 0; i < units; ++i) {
        out->text[i] = LoadLeU16(bytes + 2 * i);
    }
    return 1;
}

bool CLangUStringFile::ReadAt(uint64_t position, void* buffer, uint32_t size) {
    return position <= kLargestSeek && m_file.Seek(static_cast<long long>(position), GFILE_SEEK_BEGIN) == 0 &&
           m_file.Read(buffer, size) == size;
}
