#pragma once
// Chunks: the tree structure of every file of the model engine. A chunk is a u16 id, a u32 length
// of the whole chunk (the 6 header bytes included) and a payload: the fixed fields of its kind,
// then, for containers, child chunks. A child list ends at a terminator chunk (id 0, length 6) or
// at the end of its parent, whichever comes first. Values are little-endian; positions are
// unsigned 32-bit offsets in the stream.
//
// Reading a container: ReadStart with the expected id, the fixed fields, ReadTell, then ReadNext
// until it returns 0, reading each handled child directly (the stream is after the child's header)
// or after ReadReset through the child's own reader; ReadEnd last, which also reports whether the
// child list was sound. Writing: WriteStart, the fixed fields, the children, WriteNull, WriteEnd.
#include <cstdio>

struct _SGFChunk {
    unsigned short m_wID;
    // Of the whole chunk, as on file.
    unsigned int m_dwLength;
    // Just past the chunk: its start + length.
    unsigned int m_dwEnd;
    // Reading: where the next child header is. Writing: the chunk's start until WriteEnd, which
    // moves it to the chunk's end.
    unsigned int m_dwCursor;
    // Set when the header could not be read or the child list is malformed (a child shorter than
    // a header, a child or fixed fields running past the end, a failed seek or read); the walk is
    // then over and ReadEnd fails.
    int m_bBroken;
};

// Results: 1 on success, 0 on failure unless stated.
class CGFChunk final {
public:
    virtual ~CGFChunk() = default;

    // Reads a header at the current position: sets id, length, end and cursor (behind the header).
    // Fails on a stream error, a length below 6 or a chunk ending past the 32-bit range.
    static int Read(_SGFChunk* chunk, FILE* s);
    // Read, then 1 only when id is 0 (any kind) or the chunk's id. On a wrong id the stream stays
    // behind the header (ReadReset steps back for a probe of another kind).
    static int ReadStart(_SGFChunk* chunk, unsigned short id, FILE* s);
    // The current position becomes the cursor (the child walk starts there) and is returned.
    static unsigned int ReadTell(_SGFChunk* chunk, FILE* s);
    // The id of the next child, the stream then just after its header; the cursor moves past the
    // child, so the walk goes on there however much of it was read. 0 ends the walk: at the end
    // of the chunk, at a terminator (which closes the list for good), and on a malformed child:
    // one shorter than its header or ending past the chunk (the chunk is then broken).
    static unsigned short ReadNext(_SGFChunk* chunk, FILE* s);
    // Seeks to the chunk's end, skipping whatever was not read. 1 only when the chunk was read
    // soundly (not broken), the seek succeeded and the stream has no error.
    static int ReadEnd(_SGFChunk* chunk, FILE* s);
    // Seeks back over the header ReadNext just read, for a child reader that reads it itself.
    static int ReadReset(FILE* s);

    // Starts a chunk of unknown length at the current position: cursor = start, length 0, writes
    // the id and a zero length for WriteEnd to fill in.
    static int WriteStart(_SGFChunk* chunk, FILE* s);
    // Writes the id and the length already set (a chunk whose size is known in advance).
    static int Write(const _SGFChunk* chunk, FILE* s);
    // Writes a terminator chunk.
    static int WriteNull(FILE* s);
    // Ends the chunk WriteStart began: length = current position - start, written into its
    // header; cursor and stream then at the chunk's end. Fails when the length cannot be written
    // or the stream's error flag is set, so it also reports any failed write inside the chunk.
    static int WriteEnd(_SGFChunk* chunk, FILE* s);

    // Display name of a chunk id. Chunks carry no display names: always "***UNKNOWN***".
    static const char* Name(unsigned short id);
};
