#include "foundation/whole_file_writer.h"

#include <unistd.h>

#include <cstdio>

#include "foundation/file_faults.h"

namespace {

// Writes bytes to path as a new file, flushed to the disk; false (the file removed) on any failure.
bool WriteNewFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    bool written = bytes.empty() || MFileWrite(bytes.data(), bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        MFileRemove(path.c_str());
    }
    return written;
}

}  // namespace

bool ReplaceWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    const std::string temporary = path + ".tmp";
    if (!WriteNewFile(temporary, bytes)) {
        return false;
    }
    if (MFileRename(temporary.c_str(), path.c_str()) != 0) {
        MFileRemove(temporary.c_str());
        return false;
    }
    return true;
}
