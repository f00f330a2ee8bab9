/*
 * Reads and writes the headers that frame nested chunks, with _SGFChunk holding the state of one
 * open chunk between calls. On reading, Read fixes the end, ReadTell places the cursor behind the
 * fixed fields, and ReadNext hops from header to header until ReadEnd leaves the chunk. On
 * writing, WriteStart leaves a zero length that WriteEnd measures and fills in. Structural faults
 * are kept in m_bBroken, so a walk simply stops and ReadEnd reports why it may not be trusted.
 */
#include "threed/model/chunks/gf_chunk.h"

#include <cstdint>

#include "foundation/gf_read_write.h"

namespace {

constexpr unsigned int kHeaderBytes = 6;

// The current position as a 32-bit offset; false when it cannot be told or does not fit.
bool TellPosition(FILE* s, unsigned int* position) {
    const long at = CGFReadWrite::Tell(s);
    if (at < 0 || static_cast<unsigned long>(at) > UINT32_MAX) {
        return false;
    }
    *position = static_cast<unsigned int>(at);
    return true;
}

// SeekTo casts positions to long; with a 32-bit long, offsets from 2^31 up would turn negative, so
// such a platform stops the build here.
static_assert(sizeof(long) > sizeof(unsigned int), "every 32-bit position is a stream offset");

bool SeekTo(FILE* s, unsigned int position) {
    return CGFReadWrite::Seek(s, static_cast<long>(position), SEEK_SET) == 0;
}

// Marks the chunk broken; 0, the id that ends a walk.
unsigned short Break(_SGFChunk* chunk) {
    chunk->m_bBroken = 1;
    return 0;
}

}  // namespace

int CGFChunk::Read(_SGFChunk* chunk, FILE* s) {
    unsigned int start = 0;
    // Set before the first check so that every early return leaves the chunk broken; it is cleared
    // only once the length is accepted.
    chunk->m_bBroken = 1;
    if (!TellPosition(s, &start)) {
        return 0;
    }
    // Until then the chunk spans nothing: ReadEnd after a bad header seeks back to where that
    // header began.
    chunk->m_dwEnd = chunk->m_dwCursor = start;
    chunk->m_wID = CGFReadWrite::ReadWord(s);
    chunk->m_dwLength = CGFReadWrite::ReadDword(s);
    // Comparing with the room left avoids a wrapping sum: at start 0xFFFFFFF0 a length of 15
    // passes and 16 is refused.
    if (CGFReadWrite::Error(s) || chunk->m_dwLength < kHeaderBytes ||
        chunk->m_dwLength > UINT32_MAX - start) {
        return 0;
    }
    chunk->m_dwEnd = start + chunk->m_dwLength;
    chunk->m_dwCursor = start + kHeaderBytes;
    chunk->m_bBroken = 0;
    return 1;
}

int CGFChunk::ReadStart(_SGFChunk* chunk, unsigned short id, FILE* s) {
    return Read(chunk, s) && (id == 0 || id == chunk->m_wID) ? 1 : 0;
}

// Call it once the fixed fields are read. If the position cannot be told, the old cursor is
// returned and the failure shows only in the broken flag.
unsigned int CGFChunk::ReadTell(_SGFChunk* chunk, FILE* s) {
    if (!TellPosition(s, &chunk->m_dwCursor)) {
        Break(chunk);
    }
    return chunk->m_dwCursor;
}

unsigned short CGFChunk::ReadNext(_SGFChunk* chunk, FILE* s) {
    if (chunk->m_bBroken || chunk->m_dwCursor == chunk->m_dwEnd) {
        return 0;
    }
    // A cursor past the end means the fixed fields ran over the chunk.
    if (chunk->m_dwCursor > chunk->m_dwEnd) {
        return Break(chunk);
    }
    // With the cursor at 30 and the end at 40, a child of length 10 is accepted and the next call
    // ends the walk; length 11 breaks the chunk. Seeking to the cursor makes it irrelevant where
    // the previous child's reader stopped.
    const unsigned int room = chunk->m_dwEnd - chunk->m_dwCursor;
    if (room < kHeaderBytes || !SeekTo(s, chunk->m_dwCursor)) {
        return Break(chunk);
    }
    const unsigned short id = CGFReadWrite::ReadWord(s);
    const unsigned int length = CGFReadWrite::ReadDword(s);
    if (CGFReadWrite::Error(s) || length < kHeaderBytes || length > room) {
        return Break(chunk);
    }
    // A terminator closes the list: nothing after it is walked.
    chunk->m_dwCursor = id == 0 ? chunk->m_dwEnd : chunk->m_dwCursor + length;
    return id;
}

int CGFChunk::ReadEnd(_SGFChunk* chunk, FILE* s) {
    // Tried for a broken chunk too, before the flag is looked at.
    const bool sought = SeekTo(s, chunk->m_dwEnd);
    return sought && !chunk->m_bBroken && !CGFReadWrite::Error(s) ? 1 : 0;
}

int CGFChunk::ReadReset(FILE* s) {
    return CGFReadWrite::Seek(s, -static_cast<long>(kHeaderBytes), SEEK_CUR) == 0 ? 1 : 0;
}

int CGFChunk::WriteStart(_SGFChunk* chunk, FILE* s) {
    chunk->m_dwLength = 0;
    if (!TellPosition(s, &chunk->m_dwCursor)) {
        return 0;
    }
    return Write(chunk, s);
}

int CGFChunk::Write(const _SGFChunk* chunk, FILE* s) {
    return CGFReadWrite::WriteWord(chunk->m_wID, s) && CGFReadWrite::WriteDword(chunk->m_dwLength, s) ? 1 : 0;
}

int CGFChunk::WriteNull(FILE* s) {
    return CGFReadWrite::WriteWord(0, s) && CGFReadWrite::WriteDword(kHeaderBytes, s) ? 1 : 0;
}

int CGFChunk::WriteEnd(_SGFChunk* chunk, FILE* s) {
    unsigned int position = 0;
    if (!TellPosition(s, &position) || position < chunk->m_dwCursor ||
        position - chunk->m_dwCursor < kHeaderBytes) {
        return 0;
    }
    chunk->m_dwLength = position - chunk->m_dwCursor;
    // The length lies behind the 2-byte id: a chunk from 100 to 130 gets 30 written at 102. The
    // seek back to 130 runs even if this fails.
    const bool patched = SeekTo(s, chunk->m_dwCursor + 2) && CGFReadWrite::WriteDword(chunk->m_dwLength, s);
    chunk->m_dwCursor = position;
    const bool returned = SeekTo(s, position);
    return patched && returned && !CGFReadWrite::Error(s) ? 1 : 0;
}

const char* CGFChunk::Name(unsigned short /*id*/) {
    return "***UNKNOWN***";
}
