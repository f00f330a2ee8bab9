/*
 * Decodes each chunk as a raw LZMA1 stream of known output length. SetProperties must succeed
 * first; DecodeChunk then restarts the decoder on the one m_stream and refills m_input from the
 * caller's CLzmaInput until the output is full.
 */
#include "foundation/lzma_chunk_decoder.h"

#include <cstdlib>

CLzmaChunkDecoder::CLzmaChunkDecoder() : m_ready(false), m_options{}, m_stream(LZMA_STREAM_INIT), m_input{} {}

CLzmaChunkDecoder::~CLzmaChunkDecoder() {
    lzma_end(&m_stream);
}

bool CLzmaChunkDecoder::SetProperties(const unsigned char* properties) {
    lzma_filter filter = {LZMA_FILTER_LZMA1, nullptr};
    m_ready = lzma_properties_decode(&filter, nullptr, properties, kPropertyBytes) == LZMA_OK;
    if (m_ready) {
        m_options = *static_cast<lzma_options_lzma*>(filter.options);
        m_options.dict_size = LZMA_DICT_SIZE_MIN;
    }
    // liblzma allocated the options with malloc, as no allocator was given; the fields were copied
    // above.
    std::free(filter.options);
    return m_ready;
}

bool CLzmaChunkDecoder::DecodeChunk(CLzmaInput& input, unsigned char* out, unsigned int len) {
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1, &m_options}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (!m_ready || len > kChunkBytes || lzma_raw_decoder(&m_stream, filters) != LZMA_OK) {
        return false;
    }
    m_stream.next_out = out;
    m_stream.avail_out = len;
    // Forgets input left from the previous chunk, so the caller's input must stand at this chunk's
    // first byte.
    m_stream.avail_in = 0;
    bool inputEnded = false;
    while (m_stream.avail_out > 0) {
        if (m_stream.avail_in == 0 && !inputEnded) {
            const unsigned int got = input.ReadInput(m_input, kInputReadBytes);
            inputEnded = got == 0;
            m_stream.next_in = m_input;
            m_stream.avail_in = got;
        }
        const size_t roomBefore = m_stream.avail_out;
        const lzma_ret result = lzma_code(&m_stream, LZMA_RUN);
        if (result == LZMA_STREAM_END) {
            break;  // an end marker: good only when the chunk is full
        }
        // After the input ends the decoder may still hold output, so only a call that adds none
        // fails.
        if (result != LZMA_OK || (inputEnded && m_stream.avail_out == roomBefore)) {
            return false;
        }
    }
    return m_stream.avail_out == 0;
}
