#pragma once
// A file seen through memory: opened from a UTF-16 path on a stdio stream, mapped whole, and
// copied to and from at byte offsets of the mapping. A file opened to write is first made its
// full size with zero bytes, so every offset below that size can be written at once.
#include <cstdint>
#include <cstdio>

class CFileManager {
public:
    // Units of the stored path, terminator included.
    static constexpr unsigned int kPathUnits = 260;
    // Open modes: kModeWrite creates (or truncates) the file and opens it to write; any other
    // value reads.
    static constexpr int kModeRead = 0;
    static constexpr int kModeWrite = 1;

    CFileManager();
    virtual ~CFileManager();
    CFileManager(const CFileManager&) = delete;
    CFileManager& operator=(const CFileManager&) = delete;

    // Opens path to read ("rb"), or with kModeWrite creates it ("w+b") and writes size zero bytes,
    // then maps the whole file; a file held before is closed first. 1 when open. 0 and nothing
    // open when path is null, needs kPathUnits units or more, cannot be narrowed to UTF-8, or the
    // file cannot be opened, padded or mapped, or is 4 GiB or larger.
    int Open(const unsigned short* path, int mode, uint32_t size);
    // The same without the zero bytes: a file opened to write starts empty.
    int DirectOpen(const unsigned short* path, int mode);
    // Size of the open file in bytes; 0 when none is open.
    uint32_t FileSize() const { return m_size; }
    // Unmaps and closes the file; the stored path stays until the next open.
    void Close();
    // Closes the file and removes it; 1 when it was removed.
    int CloseAndDelete();

    // Copy n bytes to or from the mapping at offset. 1 when done; 0 and nothing copied when the
    // range does not lie inside the file, or (WriteTo) the file was opened to read.
    int WriteTo(uint32_t offset, const void* data, uint32_t n);
    int ReadFrom(uint32_t offset, void* buffer, uint32_t n) const;

    // Stream-position access, which this file object does not provide: each does nothing and
    // returns 0.
    int Read(void*, uint32_t) { return 0; }
    int Write(const void*, uint32_t) { return 0; }
    int SetFilePos(uint32_t) { return 0; }
    int GetFilePos() { return 0; }
    int SetEOF() { return 0; }

private:
    int OpenFile(const unsigned short* path, int mode, bool pad, uint32_t size);
    bool StorePath(const unsigned short* path);
    bool PadWithZeros(uint32_t size);
    bool MapWhole(bool writable);

    unsigned short m_path[kPathUnits];
    FILE* m_stream;
    unsigned char* m_base;
    uint32_t m_size;
    bool m_writable;
};
