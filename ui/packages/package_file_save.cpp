/*
 * Saves by writing a temporary file next to the target, closing it and then copying it over the
 * target, in that order. Paths are zero-terminated strings of 16-bit units.
 */
#include "ui/packages/package_file_save.h"

#include <cstdio>
#include <vector>

#include "foundation/gf_read_write.h"
#include "foundation/gfile.h"

namespace {

// path with ".part" behind it, terminated.
std::vector<unsigned short> TemporaryPathBeside(const unsigned short* path) {
    std::vector<unsigned short> units;
    for (const unsigned short* unit = path; *unit != 0; ++unit) {
        units.push_back(*unit);
    }
    for (const char* suffix = ".part"; *suffix != 0; ++suffix) {
        units.push_back(static_cast<unsigned short>(*suffix));
    }
    units.push_back(0);
    return units;
}

}  // namespace

int SaveFileThroughTemporary(const unsigned short* path, const std::function<int(CGFile*)>& write) {
    if (path == nullptr || *path == 0) {
        return 0;
    }
    const std::vector<unsigned short> temporary = TemporaryPathBeside(path);
    CGFile file;
    if (file.Open(temporary.data(), GFILE_WRITE | GFILE_CREATE | GFILE_BINARY) == 0) {
        return 0;
    }
    // Only an answer of 1 counts as written. The close that follows stands left of its &&, so it
    // runs even after a failed write.
    bool written = write(&file) == 1;
    // Closing flushes what the stream still buffers; a failure there is a failed write too.
    written = std::fclose(file.Detach()) == 0 && written;
    // The copy opens the temporary by path, so it has to come after the close, and it is skipped
    // when either step before it failed.
    written = written && CGFReadWrite::CopyFile(temporary.data(), path) == 1;
    CGFReadWrite::DeleteFile(temporary.data());
    return written ? 1 : 0;
}
