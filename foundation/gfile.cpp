/*
 * Wraps one stdio stream in an object that opens it from flags and a UTF-16 path and closes it on
 * destruction. Open or Attach supplies the stream and the other methods work on it; without one
 * they return 0 or do nothing. Detach hands it back to the caller, who must then close it.
 */
#include "foundation/gfile.h"

#include <cstdint>
#include <cstring>

#include "foundation/file_faults.h"
#include "foundation/text_convert.h"

bool MGFileModeFromFlags(unsigned int flags, char* mode) {
    const char* base = nullptr;
    switch (flags & GFILE_ACCESS_MASK) {
        case GFILE_READ:
            base = "r";
            break;
        case GFILE_WRITE:
            // Create wins over append when both are set, and plain write access with neither names
            // no mode.
            base = (flags & GFILE_CREATE) ? "w+" : ((flags & GFILE_APPEND) ? "a" : nullptr);
            break;
        case GFILE_READWRITE:
            base = (flags & GFILE_CREATE) ? "w+" : "r+";
            break;
        default:
            break;
    }
    mode[0] = 0;
    if (!base) {
        return false;
    }
    // The longest result, such as "w+b", takes four bytes with its terminator, which is the size
    // callers must provide.
    std::strcpy(mode, base);
    if (flags & GFILE_BINARY) {
        std::strcat(mode, "b");
    } else if (flags & GFILE_TEXT) {
        std::strcat(mode, "t");
    }
    return true;
}

CGFile::CGFile() : CGFile(false) {}

CGFile::CGFile(bool memoryFile) : m_memoryFile(memoryFile), m_stream(nullptr) {}

CGFile::CGFile(const unsigned short* path, unsigned int flags) : CGFile(false) {
    if (path) {
        Open(path, flags);
    }
}

CGFile::~CGFile() {
    // During destruction this call runs CGFile's own Close, not an override in a derived class.
    Close();
}

long long CGFile::GetPosition() {
    return m_stream ? static_cast<long long>(std::ftell(m_stream)) : 0;
}

// A held stream is kept and the open refused: replacing it would leave it open with its
// buffered writes never reaching the file.
int CGFile::Open(const unsigned short* path, unsigned int flags) {
    char mode[4];
    char narrowPath[kNarrowPathCapacity];
    if (m_stream || !MGFileModeFromFlags(flags, mode) || !MNarrowPath(path, narrowPath, sizeof(narrowPath))) {
        return 0;
    }
    m_stream = std::fopen(narrowPath, mode);
    return m_stream ? 1 : 0;
}

void CGFile::Close() {
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
}

long long CGFile::Seek(long long offset, unsigned int origin) {
    if (!m_stream) {
        return 0;
    }
    // Only the low 32 bits of the offset reach fseek, as a signed value.
    long low = static_cast<int32_t>(static_cast<uint32_t>(offset));
    int whence = origin == GFILE_SEEK_BEGIN ? SEEK_SET : (origin == GFILE_SEEK_CURRENT ? SEEK_CUR : SEEK_END);
    // The sign matters for relative moves: a low half of 0xFFFFFFFF becomes -1, one byte back from
    // the origin.
    return std::fseek(m_stream, low, whence);
}

unsigned int CGFile::Read(void* buf, unsigned int n) {
    if (!m_stream || !buf || n == 0) {
        return 0;
    }
    // A short read returns 0 although the position may have advanced and buf may be partly filled.
    return std::fread(buf, n, 1, m_stream) == 1 ? n : 0;
}

unsigned int CGFile::Write(const void* buf, unsigned int n) {
    if (!m_stream || !buf || n == 0) {
        return 0;
    }
    return MFileWrite(buf, n, m_stream) == n ? n : 0;
}

FILE* CGFile::Attach(FILE* stream) {
    FILE* previous = m_stream;
    // The new stream now belongs to this object, so Close or the destructor will close it.
    m_stream = stream;
    return previous;
}

FILE* CGFile::Detach() {
    return Attach(nullptr);
}

int CGFile::IsAvailable() {
    return m_stream ? 1 : 0;
}
