/*
 * Turns the four stored blocks of a record into file bytes and back. Writing, reading and the
 * checksum all walk the list from StoredBlocks, so its order is the file's order. A load fills a
 * scratch record of defaults, compares the checksum there and only then touches the caller's
 * record, so a refused file changes nothing in it.
 */
#include "app/settings/system_config_file.h"

#include <array>
#include <cstring>

#include "foundation/byte_order.h"
#include "foundation/gf_read_write.h"

namespace {

// One stored block as bytes, and the byte ranges of it that a load leaves as they are.
struct SStoredBlock {
    struct SRange {
        unsigned offset;
        unsigned length;
    };
    uint8_t* bytes;
    unsigned size;
    std::vector<SRange> kept;
};

// The entries point into config, which must outlive them. Kept ranges are still written and
// summed; only a load passes them over, as with the GPS setting area, bytes 28 to 1051.
std::array<SStoredBlock, 4> StoredBlocks(SWendax_Config& config) {
    return {{
        {config.general.bytes, SWendaxCfg_General::kSize, {{2, 2}, {13, 3}, {24, 4}}},
        {config.option.bytes, SWendaxCfg_Option::kSize, {{573, 1}, {599, 1}, {605, 1}, {741, 3}, {768, 4}}},
        {config.routeOption.bytes, SWendaxCfg_RouteOption::kSize, {}},
        {config.gps.bytes,
         SWendaxCfg_GPS::kSize,
         {{SWendaxCfg_GPS::kTrackReplayOff, 1}, {24, 1}, {SWendaxCfg_GPS::kSettingArea, 1024}}},
    }};
}

uint32_t Checksum(const std::array<SStoredBlock, 4>& blocks) {
    uint32_t sum = 0;
    for (const SStoredBlock& block : blocks) {
        for (unsigned i = 0; i < block.size; ++i) {
            sum += block.bytes[i];
        }
    }
    return sum;
}

// Reads the blocks in file order into a record of defaults, up to the first that is short.
void ReadBlocks(FILE* stream, std::array<SStoredBlock, 4>& blocks) {
    std::vector<uint8_t> buffer;
    for (SStoredBlock& block : blocks) {
        buffer.resize(block.size);
        // The block goes through a buffer so that a short read leaves its defaults whole; the
        // checksum then decides whether the file counts.
        if (!CGFReadWrite::ReadData(buffer.data(), block.size, stream)) {
            return;
        }
        std::memcpy(block.bytes, buffer.data(), block.size);
    }
}

// Copies the loaded fields of each scratch block over the record's.
void ApplyLoadedFields(const std::array<SStoredBlock, 4>& scratch, std::array<SStoredBlock, 4>& record) {
    for (size_t b = 0; b < record.size(); ++b) {
        for (const SStoredBlock::SRange& range : record[b].kept) {
            // The record's kept bytes go into the scratch first, so the whole-block copy below
            // brings them back unchanged, such as bytes 2 and 3 of the general block.
            std::memcpy(scratch[b].bytes + range.offset, record[b].bytes + range.offset, range.length);
        }
        std::memcpy(record[b].bytes, scratch[b].bytes, record[b].size);
    }
}

}  // namespace

std::vector<unsigned char> EncodeConfigFile(const SWendax_Config& config) {
    // StoredBlocks takes a record it could change, hence the copy of the const one.
    SWendax_Config copy = config;
    const std::array<SStoredBlock, 4> blocks = StoredBlocks(copy);
    std::vector<unsigned char> bytes(8);
    StoreLeU32(bytes.data(), config.version);
    StoreLeU32(bytes.data() + 4, Checksum(blocks));
    for (const SStoredBlock& block : blocks) {
        bytes.insert(bytes.end(), block.bytes, block.bytes + block.size);
    }
    return bytes;
}

int ReadConfigFile(FILE* stream, SWendax_Config* config) {
    unsigned char head[8];
    if (!CGFReadWrite::ReadData(head, sizeof(head), stream) || LoadLeU32(head) != config->version) {
        return 0;
    }
    SWendax_Config defaults;
    std::array<SStoredBlock, 4> scratch = StoredBlocks(defaults);
    ReadBlocks(stream, scratch);
    // Summed before ApplyLoadedFields, which alters the scratch bytes.
    if (Checksum(scratch) != LoadLeU32(head + 4)) {
        return 0;
    }
    std::array<SStoredBlock, 4> record = StoredBlocks(*config);
    ApplyLoadedFields(scratch, record);
    return 1;
}
