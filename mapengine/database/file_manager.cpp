/*
 * Presents a whole file as one memory mapping, read and written through bounds-checked copies.
 * Both ways of opening meet in OpenFile, which closes the previous file, pads a new one to its
 * requested size and then maps it. The mapping never grows, so a writer gives the full size when
 * opening. Close leaves the path in place because CloseAndDelete still needs it.
 */
#include "mapengine/database/file_manager.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cstring>
#include <limits>

#include "foundation/mstring.h"
#include "foundation/text_convert.h"

namespace {

constexpr unsigned int kPadChunkBytes = 64 * 1024;

}  // namespace

CFileManager::CFileManager() : m_path(), m_stream(nullptr), m_base(nullptr), m_size(0), m_writable(false) {}

CFileManager::~CFileManager() {
    Close();
}

int CFileManager::Open(const unsigned short* path, int mode, uint32_t size) {
    return OpenFile(path, mode, true, size);
}

int CFileManager::DirectOpen(const unsigned short* path, int mode) {
    return OpenFile(path, mode, false, 0);
}

int CFileManager::OpenFile(const unsigned short* path, int mode, bool pad, uint32_t size) {
    Close();
    char narrow[kNarrowPathCapacity];
    if (!StorePath(path) || !MNarrowPath(m_path, narrow, sizeof(narrow))) {
        m_path[0] = 0;
        return 0;
    }
    m_writable = mode == kModeWrite;
    m_stream = std::fopen(narrow, m_writable ? "w+b" : "rb");
    // The padding must come before MapWhole, which takes the size from the file. A failure at any
    // step undoes the earlier ones through Close.
    if (!m_stream || (m_writable && pad && !PadWithZeros(size)) || !MapWhole(m_writable)) {
        Close();
        return 0;
    }
    return 1;
}

bool CFileManager::StorePath(const unsigned short* path) {
    if (!path || MStrLen(path) >= static_cast<int>(kPathUnits)) {
        return false;
    }
    MStrCpy(m_path, path);
    return true;
}

bool CFileManager::PadWithZeros(uint32_t size) {
    static const unsigned char zeros[kPadChunkBytes] = {};
    // A size of 150000 is written as 65536, 65536 and 18928 bytes.
    for (uint32_t left = size; left > 0;) {
        const uint32_t chunk = left < kPadChunkBytes ? left : kPadChunkBytes;
        if (std::fwrite(zeros, 1, chunk, m_stream) != chunk) {
            return false;
        }
        left -= chunk;
    }
    // fstat does not see bytes still in the stream's buffer, so they are flushed before mapping.
    return std::fflush(m_stream) == 0;
}

// An empty file has no mapping: every copy but one of 0 bytes at offset 0 is then refused.
bool CFileManager::MapWhole(bool writable) {
    struct stat st;
    if (fstat(fileno(m_stream), &st) != 0 || st.st_size < 0 ||
        static_cast<unsigned long long>(st.st_size) > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    m_size = static_cast<uint32_t>(st.st_size);
    if (m_size == 0) {
        return true;
    }
    const int protection = writable ? PROT_READ | PROT_WRITE : PROT_READ;
    // A shared mapping carries WriteTo's changes into the file.
    void* base = mmap(nullptr, m_size, protection, writable ? MAP_SHARED : MAP_PRIVATE, fileno(m_stream), 0);
    if (base == MAP_FAILED) {
        m_size = 0;
        return false;
    }
    m_base = static_cast<unsigned char*>(base);
    return true;
}

void CFileManager::Close() {
    // munmap needs the mapped length, so m_size is cleared only afterwards.
    if (m_base) {
        munmap(m_base, m_size);
        m_base = nullptr;
    }
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    m_size = 0;
    m_writable = false;
}

int CFileManager::CloseAndDelete() {
    Close();
    char narrow[kNarrowPathCapacity];
    const bool removed = MNarrowPath(m_path, narrow, sizeof(narrow)) && std::remove(narrow) == 0;
    m_path[0] = 0;
    return removed ? 1 : 0;
}

int CFileManager::WriteTo(uint32_t offset, const void* data, uint32_t n) {
    // Testing offset first keeps the subtraction from wrapping, as offset + n could. With 100
    // bytes mapped and offset 90, n may be 10 but not 11.
    if (!m_writable || !data || offset > m_size || n > m_size - offset) {
        return 0;
    }
    if (n > 0) {
        std::memcpy(m_base + offset, data, n);
    }
    return 1;
}

int CFileManager::ReadFrom(uint32_t offset, void* buffer, uint32_t n) const {
    if (!m_stream || !buffer || offset > m_size || n > m_size - offset) {
        return 0;
    }
    // With an empty file m_base is null, so a zero-byte copy must skip memcpy.
    if (n > 0) {
        std::memcpy(buffer, m_base + offset, n);
    }
    return 1;
}
