#pragma once
// Writes the phonetic input table ("morphemeXD.tbl") of the Zhuyin input: which symbols may
// follow a typed sequence, and the candidates of each syllable, from syllables given as the keys
// of the standard Zhuyin keyboard (",-./0123456789;abcdefghijklmnopqrstuvwxyz", set index =
// position + 1; "5j/" is ㄓㄨㄥ, "5j/4" the same with the fourth tone).
//
// Layout (little-endian): six u32, the offset and size of the symbol block, of the index block and
// of the candidate block; then the blocks.
//   symbol block: u32 0x4D2B0877, u32 N, N entries of two u32 for each sequence of up to three keys
//     that begins or is a syllable (the empty one too): bits 12-29 of the first its 18-bit code (6 bits
//     per set index from bit 0), bits 0-11 the follow flags of indices 32-43, the second the flags
//     of indices 0-31.
//   index block: u32 0x4D2B0888, u32 count, per first set index 12 bytes: u8 index, 3 zero
//     bytes, u32 first and u32 end (exclusive) word of its records in the candidate block, counted
//     after its magic.
//   candidate block: u32 0x4D2B0888, then per syllable a u32 (count << 24 | 24-bit code) and its
//     candidates (at most 255).
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

struct ZhuyinSyllable {
    std::string keys;                  // 1 to 4 keys
    std::vector<uint32_t> candidates;  // in the order offered
};

// The most candidates one syllable keeps (the count is one byte).
constexpr std::size_t kMostZhuyinCandidates = 255;

// The whole table. Syllables of the same keys are merged, their candidates kept once in the order
// given. Throws std::invalid_argument for keys that are not 1 to 4 keys of the keyboard.
std::string BuildZhuyinTable(const std::vector<ZhuyinSyllable>& syllables);

// Writes the table at path aside and renames it into place; false when it cannot be written.
bool WriteZhuyinTable(const std::string& path, const std::vector<ZhuyinSyllable>& syllables);

}  // namespace fixtures
