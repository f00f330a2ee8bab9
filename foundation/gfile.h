#pragma once
// File object over a C stdio stream, opened from a UTF-16 path. Readers written against CGFile*
// also work on CGMMFile, the same interface over a block-cached read-only file.
#include <cstdio>

// Open flags: the low 4 bits choose the access, the others modify it.
enum : unsigned int {
    GFILE_READ = 0x0,
    GFILE_WRITE = 0x1,
    GFILE_READWRITE = 0x2,
    GFILE_ACCESS_MASK = 0xF,
    GFILE_CREATE = 0x1000,  // create or truncate
    GFILE_APPEND = 0x2000,
    GFILE_TEXT = 0x4000,
    GFILE_BINARY = 0x8000,
};

// Seek origins; any value other than these two counts from the end.
enum : unsigned int {
    GFILE_SEEK_BEGIN = 0,
    GFILE_SEEK_CURRENT = 1,
    GFILE_SEEK_END = 2,
};

// The stdio mode for open flags ("r", "w+b", ...) into mode (at least 4 bytes); false when the
// flags name no mode.
bool MGFileModeFromFlags(unsigned int flags, char* mode);

class CGFile {
public:
    CGFile();
    // Opens path with flags when path is not null.
    CGFile(const unsigned short* path, unsigned int flags);
    virtual ~CGFile();

    // ftell of the stream (-1 on error); 0 without a stream.
    virtual long long GetPosition();
    // Opens path with the stdio mode the flags name; 1 when a stream was opened, else 0. A path
    // that cannot be narrowed whole to UTF-8 is not opened. A stream already held is not closed.
    virtual int Open(const unsigned short* path, unsigned int flags);
    virtual void Close();
    // fseek by the low 32 bits of offset; 0 on success; 0 without a stream.
    virtual long long Seek(long long offset, unsigned int origin);
    // n when all n bytes were read as one block, else 0.
    virtual unsigned int Read(void* buf, unsigned int n);
    // n when all n bytes were written, else 0 (also for no stream or nothing to write).
    virtual unsigned int Write(const void* buf, unsigned int n);
    // Uses an open stream; returns the stream held before, which stays open.
    virtual FILE* Attach(FILE* stream);
    // Gives up the stream without closing it.
    virtual FILE* Detach();
    virtual int IsAvailable();

    // True for objects whose contents come through the block cache (CGMMFile): their cached file
    // can then be read directly.
    bool IsMemoryFile() const { return m_memoryFile; }

    CGFile(const CGFile&) = delete;
    CGFile& operator=(const CGFile&) = delete;

protected:
    explicit CGFile(bool memoryFile);

private:
    bool m_memoryFile;
    FILE* m_stream;
};
