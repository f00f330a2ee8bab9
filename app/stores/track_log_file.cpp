#include "app/stores/track_log_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "foundation/byte_order.h"
#include "foundation/file_faults.h"
#include "foundation/text_convert.h"
#include "foundation/whole_file_writer.h"

namespace {

struct SFileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<FILE, SFileCloser>;

std::string NarrowPath(const unsigned short* path) {
    std::vector<char> narrow(kNarrowPathCapacity);
    return MNarrowPath(path, narrow.data(), kNarrowPathCapacity) ? narrow.data() : std::string();
}

FileHandle Open(const unsigned short* path, const char* mode) {
    const std::string narrow = NarrowPath(path);
    return FileHandle(narrow.empty() ? nullptr : std::fopen(narrow.c_str(), mode));
}

// Opened to be written without a buffer: what a failed write leaves is in the file at once, and
// nothing of it reaches the file later, after the file has been cut back.
FileHandle OpenToWrite(const unsigned short* path, const char* mode) {
    FileHandle file = Open(path, mode);
    if (file) {
        std::setvbuf(file.get(), nullptr, _IONBF, 0);
    }
    return file;
}

bool SeekTo(FILE* file, size_t offset) {
    return offset <= static_cast<size_t>(LONG_MAX) &&
           std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
}

bool WriteAll(FILE* file, const unsigned char* bytes, size_t count) {
    return MFileWrite(bytes, count, file) == count && std::fflush(file) == 0;
}

bool WriteAt(FILE* file, size_t offset, const unsigned char* bytes, size_t count) {
    return SeekTo(file, offset) && WriteAll(file, bytes, count);
}

// Cuts the file back to size when it is longer; false when that fails.
bool CutBack(FILE* file, size_t size) {
    struct stat status;
    if (fstat(fileno(file), &status) != 0) {
        return false;
    }
    return static_cast<size_t>(status.st_size) <= size || ftruncate(fileno(file), static_cast<off_t>(size)) == 0;
}

}  // namespace

bool ReadTrackFileRange(const unsigned short* path, size_t offset, size_t count, unsigned char* out) {
    FileHandle file = Open(path, "rb");
    if (!file || !SeekTo(file.get(), offset)) {
        return false;
    }
    std::vector<unsigned char> bytes(count);
    if (std::fread(bytes.data(), 1, count, file.get()) != count) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), out);
    return true;
}

bool ReadTrackFile(const unsigned short* path, TrackLogBytes* out) {
    FileHandle file = Open(path, "rb");
    if (!file) {
        return false;
    }
    out->clear();
    unsigned char block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof(block), file.get())) > 0) {
        out->insert(out->end(), block, block + got);
    }
    return !std::ferror(file.get());
}

bool TrackFileSize(const unsigned short* path, size_t* size) {
    FileHandle file = Open(path, "rb");
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        return false;
    }
    const long end = std::ftell(file.get());
    if (end < 0) {
        return false;
    }
    *size = static_cast<size_t>(end);
    return true;
}

bool CreateTrackFile(const unsigned short* path, const unsigned char* bytes, size_t count) {
    FileHandle file = OpenToWrite(path, "w+b");
    return file && WriteAll(file.get(), bytes, count);
}

bool AppendTrackItem(const unsigned short* path, size_t end, const unsigned char* item, size_t itemBytes,
                     size_t countOffset, uint16_t count) {
    FileHandle file = OpenToWrite(path, "r+b");
    if (!file) {
        return false;
    }
    unsigned char stored[2];
    StoreLeU16(stored, count);
    if (WriteAt(file.get(), end, item, itemBytes) && WriteAt(file.get(), countOffset, stored, sizeof(stored))) {
        return true;
    }
    StoreLeU16(stored, static_cast<uint16_t>(count - 1));
    WriteAt(file.get(), countOffset, stored, sizeof(stored));
    CutBack(file.get(), end);
    return false;
}

bool ReplaceTrackFile(const unsigned short* path, const TrackLogBytes& bytes) {
    const std::string narrow = NarrowPath(path);
    return !narrow.empty() && ReplaceWholeFile(narrow, bytes);
}

bool TrackFileExists(const unsigned short* path) {
    return Open(path, "rb") != nullptr;
}

void RemoveTrackFile(const unsigned short* path) {
    const std::string narrow = NarrowPath(path);
    if (!narrow.empty()) {
        std::remove(narrow.c_str());
    }
}
