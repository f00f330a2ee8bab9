#pragma once
// The CGFile interface over a block-cached read-only CMMFile: readers written against CGFile*
// work on it unchanged, and readers that know the cache can reach the CMMFile directly.
#include "foundation/gfile.h"
#include "foundation/mm_file.h"

class CGMMFile : public CGFile {
public:
    CGMMFile();
    // Opens path when it is not null; the flags are ignored (the file is read-only).
    CGMMFile(const unsigned short* path, unsigned int flags);
    ~CGMMFile() override;

    long long GetPosition() override;
    int Open(const unsigned short* path, unsigned int flags) override;
    void Close() override;
    // Sets the position from the start, the current position or the end, keeping its low 32
    // bits; no check; returns 0.
    long long Seek(long long offset, unsigned int origin) override;
    // The number of bytes read, fewer than n at the end of the file.
    unsigned int Read(void* buf, unsigned int n) override;
    // Writes nothing and reports 0: the file is read-only.
    unsigned int Write(const void* buf, unsigned int n) override;
    // Gives up the cached file's stream (kept open), adopts stream and returns the one given up.
    FILE* Attach(FILE* stream) override;
    FILE* Detach() override;
    int IsAvailable() override;

    CMMFile& GetMMFile() { return m_file; }

private:
    CMMFile m_file;
};
