#pragma once
// The chunk patterns every reader and writer of the model engine's records repeats: a chunk
// written around its content, a header of known length, and the walk over a container's children.
#include <cstdio>

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk.h"

// The header of a chunk whose payload has a known size.
int GFWriteFixedChunkHeader(unsigned short id, unsigned int payloadBytes, FILE* s);

// A chunk around what write puts in it; 1 when the chunk was started, written and closed.
template <typename Write>
int GFWriteChunk(unsigned short id, FILE* s, Write write) {
    _SGFChunk chunk{};
    chunk.m_wID = id;
    return CGFChunk::WriteStart(&chunk, s) && write() && CGFChunk::WriteEnd(&chunk, s) ? 1 : 0;
}

// Walks the children of a chunk whose walk has begun (ReadTell): readChild(id, childEnd) reads a
// child's payload (the stream after the child's header) and returns 0 on failure, 1 for children
// it does not handle. A child whose read ran past its end fails the walk too. 1 when every child
// was read and the chunk was sound (ReadEnd).
template <typename ReadChild>
int GFReadChildren(_SGFChunk* chunk, FILE* s, ReadChild readChild) {
    for (unsigned short id = CGFChunk::ReadNext(chunk, s); id != 0; id = CGFChunk::ReadNext(chunk, s)) {
        const unsigned int childEnd = chunk->m_dwCursor;
        if (!readChild(id, childEnd)) {
            return 0;
        }
        const long after = CGFReadWrite::Tell(s);
        if (after < 0 || after > static_cast<long>(childEnd)) {
            return 0;
        }
    }
    return CGFChunk::ReadEnd(chunk, s);
}

// ReadStart with the id, ReadTell, then the walk; 0 when the chunk is not there.
template <typename ReadChild>
int GFReadChunk(unsigned short id, FILE* s, ReadChild readChild) {
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, id, s)) {
        return 0;
    }
    CGFChunk::ReadTell(&chunk, s);
    return GFReadChildren(&chunk, s, readChild);
}
