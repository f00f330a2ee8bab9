/*
 * Loads the phonetic table file into memory and finds its blocks through the offset and size pairs
 * in its header.
 */
#include "screens/input/phone_table_file.h"

#include "foundation/byte_order.h"
#include "foundation/gfile.h"

namespace phone_table {

bool ReadWholeFile(const unsigned short* path, std::vector<unsigned char>& out) {
    out.clear();
    CGFile file;
    if (!path || !file.Open(path, GFILE_READ | GFILE_BINARY)) {
        return false;
    }
    file.Seek(0, GFILE_SEEK_END);
    const long long size = file.GetPosition();
    file.Seek(0, GFILE_SEEK_BEGIN);
    if (size < 0 || size > kMaxFileBytes) {
        return false;
    }
    out.resize(static_cast<size_t>(size));
    // A short read returns false but leaves out at its full size, so callers must go by the
    // result.
    return size == 0 || file.Read(out.data(), static_cast<unsigned int>(size)) == size;
}

SBlock BlockOf(const std::vector<unsigned char>& file, unsigned int which) {
    SBlock block;
    if (file.size() < kHeaderBytes || which > 2) {
        return block;
    }
    const uint32_t offset = LoadLeU32(file.data() + 8 * which);
    const uint32_t size = LoadLeU32(file.data() + 8 * which + 4);
    // Compared by subtraction, since offset + size could wrap. In a 100-byte file, offset 90 with
    // size 20 fails because only 10 bytes remain.
    if (offset <= file.size() && size <= file.size() - offset) {
        // The block borrows the vector's memory and is valid only while the vector is unchanged.
        block.bytes = file.data() + offset;
        block.size = size;
    }
    return block;
}

}  // namespace phone_table
