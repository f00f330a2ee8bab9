/*
 * Adapts the two file classes to one reading interface by forwarding each call and turning their
 * results into plain success flags or -1. Both SeekTo methods share one range check.
 */
#include "raster/byte_source.h"

#include "foundation/gfile.h"
#include "foundation/mm_file.h"

namespace {

bool IsFilePosition(int64_t position) {
    return position >= 0 && position <= UINT32_MAX;
}

}  // namespace

bool GFileSource::Read(void* buffer, uint32_t n) {
    return m_file->Read(buffer, n) == n;
}

bool GFileSource::SeekTo(int64_t position) {
    return IsFilePosition(position) && m_file->Seek(position, GFILE_SEEK_BEGIN) == 0;
}

int64_t GFileSource::Position() {
    return m_file->GetPosition();
}

int64_t GFileSource::Size() {
    const int64_t here = Position();
    if (here < 0 || m_file->Seek(0, GFILE_SEEK_END) != 0) {
        return -1;
    }
    const int64_t size = Position();
    // The old position is restored before the size is handed out; if that fails the size is
    // withheld as well.
    return SeekTo(here) ? size : -1;
}

bool MMFileSource::Read(void* buffer, uint32_t n) {
    return m_file->Read(buffer, n) == n;
}

bool MMFileSource::SeekTo(int64_t position) {
    if (!IsFilePosition(position)) {
        return false;
    }
    // The cast cannot lose bits because the range was checked above.
    m_file->SetCurrentPos(static_cast<unsigned int>(position));
    return true;
}

int64_t MMFileSource::Position() {
    return m_file->GetCurrentPos();
}

int64_t MMFileSource::Size() {
    return m_file->GetFileSize();
}
