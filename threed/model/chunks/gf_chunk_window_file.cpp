/*
 * Confines seeks and reads to the window by checking them against m_dwEnd before the shared stream
 * is moved.
 */
#include "threed/model/chunks/gf_chunk_window_file.h"

#include "foundation/gf_read_write.h"

long long GFChunkWindowFile::GetPosition() {
    return CGFReadWrite::Tell(m_pStream);
}

long long GFChunkWindowFile::Seek(long long offset, unsigned int origin) {
    long long target = offset;
    if (origin == GFILE_SEEK_CURRENT) {
        target += GetPosition();
    } else if (origin != GFILE_SEEK_BEGIN) {
        // Any other origin counts from the window's end, so only offsets of zero or below can
        // succeed.
        target += m_dwEnd;
    }
    if (target < 0 || target > m_dwEnd) {
        return -1;
    }
    return CGFReadWrite::Seek(m_pStream, static_cast<long>(target), SEEK_SET);
}

// All or nothing: at 90 with the end at 100, asking for 10 bytes can succeed, while 11 returns 0
// without reading.
unsigned int GFChunkWindowFile::Read(void* buf, unsigned int n) {
    const long long here = GetPosition();
    if (here < 0 || here > m_dwEnd || n > m_dwEnd - here) {
        return 0;
    }
    return CGFReadWrite::ReadData(buf, n, m_pStream) ? n : 0;
}
