#pragma once
// A read-only file stored as a series of independently LZMA-compressed 4096-byte chunks. Decoded
// chunks live in the process-wide block cache; the compressed file is itself read through it.
//
// Layout (little-endian): u32 total file size; u8 N; the file's own base name as N UTF-16 units,
// each bitwise complemented; u32 0xFFFFFFEA; u32 0xFFFFFFFF; 5 LZMA property bytes; u64 logical
// size (low 32 bits used); u32 K chunk count; K u32 chunk offsets counted from the end of that
// table; then K raw LZMA streams, stream i decoding to logical bytes i * 4096 onward.
#include <memory>
#include <vector>

#include "foundation/mm_file.h"

struct SCacheBuckets;
class CLzmaChunkDecoder;

class CMZFile {
public:
    CMZFile();
    ~CMZFile();
    CMZFile(const CMZFile&) = delete;
    CMZFile& operator=(const CMZFile&) = delete;

    // Opens and checks the file: its size word, its stored name (ASCII case ignored) against
    // the path's base name, the marker words, the LZMA properties and the chunk table. 1 on
    // success, else 0 with the object closed; opening an object that is open fails and closes it.
    int Open(const unsigned short* path);

    // Copies up to n decoded bytes from logical position pos, as CMMFile::ReadFrom does. A chunk
    // that cannot be decoded ends the read early.
    unsigned int ReadFrom(unsigned int pos, void* buf, unsigned int n);
    unsigned int Read(void* buf, unsigned int n);

    const unsigned short* GetFileName() const { return m_packed.GetFileName(); }
    unsigned int GetFileSize() const { return m_size; }
    unsigned int GetCurrentPos() const { return m_position; }
    void SetCurrentPos(unsigned int pos) { m_position = pos; }
    int IsAvailable() const { return m_decoder ? 1 : 0; }

    // Forgets the decoded chunks, frees the decoder and closes the compressed file.
    void Close();

private:
    bool ReadHeader(const unsigned short* path);

    unsigned int m_size;
    std::vector<unsigned int> m_chunkPositions;
    unsigned int m_position;
    std::unique_ptr<CLzmaChunkDecoder> m_decoder;
    SCacheBuckets* m_buckets;
    CMMFile m_packed;
};
