/*
 * Writes a chunk header of known length: 4 payload bytes are stored as 10.
 */
#include "threed/model/chunks/gf_chunk_walk.h"

int GFWriteFixedChunkHeader(unsigned short id, unsigned int payloadBytes, FILE* s) {
    _SGFChunk chunk{};
    chunk.m_wID = id;
    chunk.m_dwLength = 6 + payloadBytes;
    return CGFChunk::Write(&chunk, s);
}
