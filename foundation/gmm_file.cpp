/*
 * Adapts a CMMFile to the CGFile interface by forwarding calls to the one m_file member, which
 * holds the stream and the position. Bytes only come in: Write takes nothing and reports 0.
 */
#include "foundation/gmm_file.h"

CGMMFile::CGMMFile() : CGFile(true) {}

CGMMFile::CGMMFile(const unsigned short* path, unsigned int flags) : CGMMFile() {
    if (path) {
        Open(path, flags);
    }
}

CGMMFile::~CGMMFile() = default;

long long CGMMFile::GetPosition() {
    return m_file.GetCurrentPos();
}

int CGMMFile::Open(const unsigned short* path, unsigned int) {
    return m_file.Open(path, 0, 0) ? 1 : 0;
}

void CGMMFile::Close() {
    m_file.Close();
}

long long CGMMFile::Seek(long long offset, unsigned int origin) {
    unsigned long long base = 0;
    if (origin == GFILE_SEEK_CURRENT) {
        base = m_file.GetCurrentPos();
    } else if (origin != GFILE_SEEK_BEGIN) {
        base = m_file.GetFileSize();
    }
    // A negative offset wraps when made unsigned and the 64-bit sum wraps back: size 100 with
    // offset -10 from the end gives 90.
    m_file.SetCurrentPos(static_cast<unsigned int>(base + static_cast<unsigned long long>(offset)));
    return 0;
}

unsigned int CGMMFile::Read(void* buf, unsigned int n) {
    return buf ? m_file.Read(buf, n) : 0;
}

unsigned int CGMMFile::Write(const void*, unsigned int) {
    return 0;
}

FILE* CGMMFile::Attach(FILE* stream) {
    // Detaching comes first, while m_file still holds the old stream to hand back.
    FILE* previous = m_file.Detach();
    m_file.Open(stream, 0);
    return previous;
}

FILE* CGMMFile::Detach() {
    return m_file.Detach();
}

int CGMMFile::IsAvailable() {
    return m_file.IsAvailable() ? 1 : 0;
}
