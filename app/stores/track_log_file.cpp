#include "app/stores/track_log_file.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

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

bool SeekTo(FILE* file, size_t offset) {
    return offset <= static_cast<size_t>(LONG_MAX) &&
           std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
}

bool WriteAll(FILE* file, const unsigned char* bytes, size_t count) {
    return std::fwrite(bytes, 1, count, file) == count && std::fflush(file) == 0;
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
    FileHandle file = Open(path, "w+b");
    return file && WriteAll(file.get(), bytes, count);
}

bool AppendTrackFile(const unsigned short* path, const unsigned char* bytes, size_t count) {
    FileHandle file = Open(path, "r+b");
    return file && std::fseek(file.get(), 0, SEEK_END) == 0 && WriteAll(file.get(), bytes, count);
}

bool WriteTrackFileAt(const unsigned short* path, size_t offset, const unsigned char* bytes, size_t count) {
    FileHandle file = Open(path, "r+b");
    return file && SeekTo(file.get(), offset) && WriteAll(file.get(), bytes, count);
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
