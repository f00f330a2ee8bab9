#pragma once
// The one temporary file through which a fuzz target hands its input to a reader that opens files
// by path: made on first use in $TMPDIR (or /tmp), rewritten for every input, removed at exit.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace fuzz {

// A plain array, so the path is still there when the exit handler runs.
inline char g_inputPath[4096];

inline void RemoveInputFile() {
    std::remove(g_inputPath);
}

inline const char* InputFilePath() {
    static const bool made = [] {
        const char* folder = std::getenv("TMPDIR");
        const int length = std::snprintf(g_inputPath, sizeof(g_inputPath), "%s/navcore-fuzz-XXXXXX",
                                         folder && *folder ? folder : "/tmp");
        const int fd =
            length > 0 && static_cast<size_t>(length) < sizeof(g_inputPath) ? mkstemp(g_inputPath) : -1;
        if (fd < 0) {
            std::abort();
        }
        close(fd);
        std::atexit(RemoveInputFile);
        return true;
    }();
    static_cast<void>(made);
    return g_inputPath;
}

// The path as UTF-16 units with a terminator (the temporary folder's path is ASCII).
inline std::vector<unsigned short> InputFilePathUtf16() {
    const char* path = InputFilePath();
    std::vector<unsigned short> units(path, path + std::strlen(path));
    units.push_back(0);
    return units;
}

// Replaces the file's content by the bytes; false when they cannot be written whole.
inline bool WriteInputFile(const uint8_t* data, size_t size) {
    FILE* out = std::fopen(InputFilePath(), "wb");
    if (!out) {
        return false;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
}

}  // namespace fuzz
