#pragma once
// A file object over part of a stdio stream: positions are the stream's own, but nothing at or
// past the window's end can be read or reached, and the file seems to end there. Lets a decoder
// that checks offsets against the file's size read an embedded file inside one chunk only.
#include <cstdio>

#include "foundation/gfile.h"

class GFChunkWindowFile final : public CGFile {
public:
    GFChunkWindowFile(FILE* s, unsigned int end) : m_pStream(s), m_dwEnd(end) {}

    long long GetPosition() override;
    long long Seek(long long offset, unsigned int origin) override;
    unsigned int Read(void* buf, unsigned int n) override;

private:
    FILE* m_pStream;
    unsigned int m_dwEnd;
};
