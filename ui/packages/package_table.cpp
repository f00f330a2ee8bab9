/*
 * Reads a structure's header, checks that its offset table fits and seeks to entries, all relative
 * to the start that ReadPackageHeader reports.
 */
#include "ui/packages/package_table.h"

#include <cstring>

bool ReadPackageHeader(ByteSource& source, void* header, uint32_t headerSize, uint16_t magic,
                       int64_t* start) {
    *start = source.Position();
    if (*start < 0 || !source.Read(header, headerSize)) {
        return false;
    }
    uint16_t found = 0;
    std::memcpy(&found, header, sizeof(found));
    return found == magic;
}

bool PackageTableFits(ByteSource& source, int64_t start, uint32_t headerSize, uint32_t count) {
    const int64_t size = source.Size();
    // Computed in 64 bits because 4 * count can wrap in 32: a count of 0x40000000 would give 0 and
    // seem to fit.
    return size >= 0 && start + headerSize + 4 * int64_t{count} <= size;
}

bool SeekToPackageEntry(ByteSource& source, int64_t start, uint32_t headerSize, uint32_t index) {
    unsigned char offset[4];
    return source.SeekTo(start + headerSize + 4 * int64_t{index}) && source.Read(offset, sizeof(offset)) &&
           source.SeekTo(start + LoadLE32(offset));
}
