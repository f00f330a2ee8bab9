#include "mapbuilder/map_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/file_faults.h"

namespace fixtures {
namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw MapFileError(path, std::strerror(error != 0 ? error : EIO));
}

// Writes bytes to the open file and closes it; the first error is the one reported.
void WriteAndClose(std::FILE* file, const std::string& path, const std::string& bytes) {
    errno = 0;
    bool written = bytes.empty() || MFileWrite(bytes.data(), bytes.size(), file) == bytes.size();
    written = written && std::fflush(file) == 0;
    const int error = errno;
    // A full disk may show only as the buffered rest goes out: the file counts once closed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        Fail(path, written ? errno : error);
    }
}

}  // namespace

MapFileError::MapFileError(const std::string& path, const std::string& reason)
    : std::runtime_error("cannot write " + path + ": " + reason), m_path(path), m_reason(reason) {}

void WriteMapFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        Fail(path, errno);
    }
    WriteAndClose(file, path, bytes);
}

void WriteNewPrivateFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        Fail(path, error);
    }
    WriteAndClose(file, path, bytes);
}

}  // namespace fixtures
