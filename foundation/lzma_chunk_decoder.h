#pragma once
// Decodes the independent raw LZMA streams of an LZMA-chunked file, one chunk of at most 4096
// bytes at a time, over liblzma's raw LZMA1 decoder. The decoder starts afresh for every chunk
// and pulls compressed bytes 2048 at a time.
#include <lzma.h>

// Supplies compressed bytes, continuing from wherever the previous call stopped.
class CLzmaInput {
public:
    // Copies up to n bytes into buf; the count copied, 0 at the end of the input.
    virtual unsigned int ReadInput(unsigned char* buf, unsigned int n) = 0;

protected:
    ~CLzmaInput() = default;
};

class CLzmaChunkDecoder {
public:
    static constexpr unsigned int kPropertyBytes = 5;
    static constexpr unsigned int kInputReadBytes = 2048;
    static constexpr unsigned int kChunkBytes = 4096;

    CLzmaChunkDecoder();
    ~CLzmaChunkDecoder();
    CLzmaChunkDecoder(const CLzmaChunkDecoder&) = delete;
    CLzmaChunkDecoder& operator=(const CLzmaChunkDecoder&) = delete;

    // Takes the stored properties (lc/lp/pb byte, u32 dictionary size); false when they are
    // invalid. No chunk decodes to more than 4096 bytes, so the window never needs to be larger:
    // a bigger stored dictionary size is not allocated.
    bool SetProperties(const unsigned char* properties);
    // Decodes one stream from its start into exactly len bytes (at most 4096). False when the
    // stream is corrupt, ends early, or no properties were set.
    bool DecodeChunk(CLzmaInput& input, unsigned char* out, unsigned int len);

private:
    bool m_ready;
    lzma_options_lzma m_options;
    lzma_stream m_stream;
    unsigned char m_input[kInputReadBytes];
};
