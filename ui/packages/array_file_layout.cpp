/*
 * Reads and writes a 12-byte header, a table of little-endian u32 offsets and the entries those
 * offsets name. Offsets count from the header and not from the start of the file, so an array file
 * can lie inside a larger one. Reading loads the whole table first and then seeks entry by entry.
 */
#include "ui/packages/array_file_layout.h"

#include "raster/byte_source.h"
#include "ui/packages/package_write_blocks.h"

namespace {

constexpr uint32_t kArrayHeaderSize = 12;

void AppendU32(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

}  // namespace

bool ReadArrayFileTable(CGFile* file, ArrayFileTable* table) {
    if (file == nullptr) {
        return false;
    }
    GFileSource source(file);
    table->start = source.Position();
    unsigned char header[kArrayHeaderSize];
    // Header bytes 8 to 11 give the table's offset from start, so the table need not follow the
    // header directly.
    if (table->start < 0 || !source.Read(header, sizeof(header)) ||
        !source.SeekTo(table->start + LoadLE32(header + 8))) {
        return false;
    }
    const uint16_t count = LoadLE16(header + 6);
    std::vector<unsigned char> bytes(4 * static_cast<size_t>(count));
    if (count > 0 && !source.Read(bytes.data(), static_cast<uint32_t>(bytes.size()))) {
        return false;
    }
    table->offsets.resize(count);
    for (uint16_t i = 0; i < count; ++i) {
        table->offsets[i] = LoadLE32(bytes.data() + 4 * i);
    }
    return true;
}

bool SeekToArrayEntry(CGFile* file, const ArrayFileTable& table, int index) {
    const uint32_t offset = table.offsets[index];
    // Offset 0 would name the header itself, which leaves it free to mark an empty slot.
    return offset != 0 && GFileSource(file).SeekTo(table.start + offset);
}

int WriteArrayFile(CGFile* file, const std::vector<uint32_t>& entrySizes,
                   const std::function<int(int)>& writeEntry) {
    const auto count = static_cast<uint32_t>(entrySizes.size());
    // Sizes 10, 0 and 5 start at 12 + 4 * 3 = 24, giving the offsets 24, 0 and 34 and a total of
    // 39.
    uint32_t next = kArrayHeaderSize + 4 * count;
    std::vector<unsigned char> head;
    std::vector<unsigned char> offsets;
    for (uint32_t size : entrySizes) {
        AppendU32(offsets, size != 0 ? next : 0);
        next += size;
    }
    AppendU32(head, next);
    head.push_back(0);
    head.push_back(0);
    // Only the low 16 bits of count are stored, so a caller must pass at most 65535 entries.
    head.push_back(static_cast<unsigned char>(count));
    head.push_back(static_cast<unsigned char>(count >> 8));
    AppendU32(head, kArrayHeaderSize);
    head.insert(head.end(), offsets.begin(), offsets.end());
    if (WritePackageBytes(file, head.data(), static_cast<uint32_t>(head.size())) == 0) {
        return 0;
    }
    for (uint32_t i = 0; i < count; ++i) {
        // The offsets are already in the file, so writeEntry must write exactly entrySizes[i]
        // bytes or later entries will not be where the table says.
        if (entrySizes[i] != 0 && writeEntry(static_cast<int>(i)) == 0) {
            return 0;
        }
    }
    return 1;
}
