#pragma once
// The phonetic input table file ("morphemeXD.tbl"), little-endian: a 24-byte header of three
// (u32 offset, u32 size) pairs from the start of the file, for the symbol-table block, the index
// block and the candidate block, then the blocks. Each block starts with its u32 magic.
#include <cstdint>
#include <vector>

namespace phone_table {

constexpr uint32_t kSymbolMagic = 0x4D2B0877;
constexpr uint32_t kCandidateMagic = 0x4D2B0888;  // also the index block's
constexpr unsigned int kHeaderBytes = 24;
// The file is read whole; a larger one is not a table.
constexpr unsigned int kMaxFileBytes = 64u << 20;

// A block of the file: null and 0 when the header names none that lies inside the file.
struct SBlock {
    const unsigned char* bytes = nullptr;
    unsigned int size = 0;
};

// The whole file at path into out; false when it cannot be opened or read, or is too large.
bool ReadWholeFile(const unsigned short* path, std::vector<unsigned char>& out);

// Block `which` (0 symbols, 1 index, 2 candidates) of a file image, checked against its size.
SBlock BlockOf(const std::vector<unsigned char>& file, unsigned int which);

}  // namespace phone_table
