/*
 * Measures what a payload can still supply by seeking to the stream's end and back, then taking
 * the nearer of that and the claimed end. The other two checks build on GFBytesLeft, so each of
 * them moves the stream and returns it.
 */
#include "threed/model/chunks/gf_chunk_limits.h"

#include <cstdint>

#include "foundation/gf_read_write.h"

namespace {

constexpr unsigned int kHeaderBytes = 6;

// The stream's size; the position is kept. -1 when unknown.
long StreamSize(FILE* s, long here) {
    if (CGFReadWrite::Seek(s, 0, SEEK_END) != 0) {
        return -1;
    }
    const long size = CGFReadWrite::Tell(s);
    return CGFReadWrite::Seek(s, here, SEEK_SET) == 0 ? size : -1;
}

}  // namespace

unsigned int GFBytesLeft(FILE* s, unsigned int end) {
    const long here = CGFReadWrite::Tell(s);
    if (here < 0) {
        return 0;
    }
    const long size = StreamSize(s, here);
    // At position 100 with end 500 and a 300-byte stream, 200 bytes are left. An unknown size of
    // -1 becomes the limit and yields 0.
    const long long limit = size < static_cast<long long>(end) ? size : static_cast<long long>(end);
    return limit > here ? static_cast<unsigned int>(limit - here) : 0;
}

bool GFHolds(FILE* s, unsigned int end, unsigned long long bytes) {
    return bytes <= GFBytesLeft(s, end);
}

int GFPeekChunkEnd(FILE* s, unsigned int end, unsigned int* chunkEnd) {
    const long here = CGFReadWrite::Tell(s);
    if (here < 0 || !GFHolds(s, end, kHeaderBytes)) {
        return 0;
    }
    CGFReadWrite::ReadWord(s);
    const unsigned int length = CGFReadWrite::ReadDword(s);
    if (CGFReadWrite::Seek(s, here, SEEK_SET) != 0) {
        return 0;
    }
    // GFHolds has shown that end is at least 6 past here, so the subtraction cannot wrap.
    if (length < kHeaderBytes || length > end - static_cast<unsigned long>(here)) {
        return 0;
    }
    *chunkEnd = static_cast<unsigned int>(here) + length;
    return 1;
}
