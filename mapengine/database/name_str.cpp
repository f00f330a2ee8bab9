#include "mapengine/database/name_str.h"

#include <cstdlib>

#include "mapengine/database/element_headers.h"
#include "mapengine/database/map_filename.h"

CNameStr::CNameStr()
    : m_shared(static_cast<unsigned short*>(std::calloc(kSharedUnits, sizeof(unsigned short)))) {}

CNameStr::~CNameStr() {
    std::free(m_shared);
}

int CNameStr::Open(CMapFilename& names, const unsigned short* fileName) {
    if (m_file.IsAvailable()) {
        return 0;
    }
    return m_file.Open(names.getFilename(fileName)) ? 1 : 0;
}

void CNameStr::Close() {
    m_file.Close();
}

bool CNameStr::ReadLength(uint32_t offset, uint16_t& length) {
    unsigned char stored[2];
    if (m_file.ReadFrom(offset, stored, sizeof(stored)) != sizeof(stored)) {
        return false;
    }
    length = LoadLeU16(stored);
    return uint64_t{offset} + sizeof(stored) + 2u * length <= m_file.GetFileSize();
}

bool CNameStr::ReadUnits(uint32_t offset, uint16_t length, unsigned short* buffer) {
    const unsigned int bytes = 2u * length;
    auto* raw = reinterpret_cast<unsigned char*>(buffer);
    if (m_file.ReadFrom(offset + 2, raw, bytes) != bytes) {
        buffer[0] = 0;
        return false;
    }
    // The stored units are little-endian whatever the host's order.
    for (unsigned int i = 0; i < length; ++i) {
        buffer[i] = LoadLeU16(raw + 2 * i);
    }
    buffer[length] = 0;
    return true;
}

unsigned int CNameStr::GetStrLenFromib(uint32_t offset) {
    uint16_t length = 0;
    return ReadLength(offset, length) ? length : 0;
}

unsigned int CNameStr::RetrieveNameFromib(uint32_t offset, unsigned int capacity, unsigned short* buffer) {
    uint16_t length = 0;
    if (!buffer || !ReadLength(offset, length) || length >= capacity) {
        return 0;
    }
    return ReadUnits(offset, length, buffer) ? length : 0;
}

unsigned short* CNameStr::StaticStr_FromStrib(uint32_t offset, uint16_t* length) {
    uint16_t stored = 0;
    if (!m_shared || !ReadLength(offset, stored) || stored >= kSharedUnits) {
        return nullptr;
    }
    if (length) {
        *length = stored;
    }
    return ReadUnits(offset, stored, m_shared) ? m_shared : nullptr;
}
