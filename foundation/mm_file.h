#pragma once
// A read-only file whose contents come in 4096-byte blocks through the process-wide block cache
// (foundation/block_cache.h). Reads at any position cost a tree search on a hit and one block
// read on a miss; the stream is unbuffered because every read fills a whole block.
#include <cstdio>

struct SCacheBuckets;

class CMMFile {
public:
    // Capacity of the name, terminator included; longer paths are refused.
    static constexpr unsigned int kNameUnits = 256;

    CMMFile();
    ~CMMFile();
    CMMFile(const CMMFile&) = delete;
    CMMFile& operator=(const CMMFile&) = delete;

    // Opens the file at path for reading. 0 when path is null or too long, a file is open, or the
    // file cannot be opened or measured. The further arguments are not used.
    int Open(const unsigned short* path, unsigned int flags = 0, unsigned int reserved = 0);
    // Adopts an open stream (its buffering is left alone); the name stays empty. 0 when a file is
    // open, the stream is null or cannot be measured.
    int Open(FILE* stream, unsigned int reserved = 0);

    // Copies up to n bytes from byte pos into buf and returns the count; the current position
    // becomes pos + that count. With n = 0 only the position moves. A pos in no block returns 0
    // and leaves the position alone.
    unsigned int ReadFrom(unsigned int pos, void* buf, unsigned int n);
    // ReadFrom the current position.
    unsigned int Read(void* buf, unsigned int n);

    const unsigned short* GetFileName() const { return m_name; }
    unsigned int GetFileSize() const { return m_size; }
    unsigned int GetCurrentPos() const { return m_position; }
    void SetCurrentPos(unsigned int pos) { m_position = pos; }
    int IsAvailable() const { return m_stream ? 1 : 0; }

    // Closes the stream and forgets the file's cached blocks.
    void Close();
    // Takes the stream away without closing it, then closes the object; returns the stream.
    FILE* Detach();

private:
    int Adopt(FILE* stream);

    unsigned short m_name[kNameUnits];
    FILE* m_stream;
    unsigned int m_size;
    SCacheBuckets* m_buckets;
    unsigned int m_position;
};
