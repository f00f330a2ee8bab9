/*
 * Builds a lookup table for typed key sequences as one byte string, a header followed by three
 * blocks. BuildZhuyinTable turns keys into set indices, gathers in sorted maps which keys may
 * follow a beginning and which candidates a whole syllable has, and then writes the maps out.
 * Sorting makes the blocks independent of the order of different syllables, while candidates keep
 * the order given.
 */
#include "databuilder/zhuyin_table_writer.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "foundation/whole_file_writer.h"

namespace fixtures {
namespace {

// The order is part of the format: a key's place here, counted from 1, is its set index, so "," is
// 1, "0" is 5 and "a" is 16.
constexpr char kKeys[] = ",-./0123456789;abcdefghijklmnopqrstuvwxyz";
constexpr uint32_t kSymbolMagic = 0x4D2B0877;
constexpr uint32_t kCandidateMagic = 0x4D2B0888;
constexpr std::size_t kMostKeys = 4;
constexpr std::size_t kMostFollowKeys = 3;
// An offset and a size of 4 bytes each for three blocks.
constexpr unsigned int kHeaderBytes = 24;
constexpr std::size_t kMostIndexEntries = 40;

void PutLe32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    }
}

void PatchLe32(std::string& out, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// The set indices of the keys (1 to 41).
std::vector<uint32_t> SetIndices(const std::string& keys) {
    if (keys.empty() || keys.size() > kMostKeys) {
        throw std::invalid_argument("syllable \"" + keys + "\" is not 1 to 4 keys");
    }
    std::vector<uint32_t> indices;
    for (char key : keys) {
        const char* at = key ? std::char_traits<char>::find(kKeys, sizeof kKeys - 1, key) : nullptr;
        if (!at) {
            throw std::invalid_argument("syllable \"" + keys + "\" has a character that is no Zhuyin key");
        }
        indices.push_back(static_cast<uint32_t>(at - kKeys) + 1);
    }
    return indices;
}

uint32_t SequenceCode(const std::vector<uint32_t>& indices, std::size_t count) {
    uint32_t code = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Six bits an index, first key lowest: "1a" has indices 6 and 16 and gives 6 + 16 * 64 =
        // 1030. Four keys fill 24 bits.
        code |= indices[i] << (6 * i);
    }
    return code;
}

// code of a sequence of up to three keys -> follow flags of indices 0 to 43
using FollowTable = std::map<uint32_t, uint64_t>;

std::string SymbolBlock(const FollowTable& follows) {
    std::string block;
    PutLe32(block, kSymbolMagic);
    PutLe32(block, static_cast<uint32_t>(follows.size()));
    for (const auto& [code, flags] : follows) {
        // The code takes up to 18 bits, above the 12 flags of indices 32 to 43; the second word
        // holds flags 0 to 31.
        PutLe32(block, code << 12 | static_cast<uint32_t>(flags >> 32 & 0xFFF));
        PutLe32(block, static_cast<uint32_t>(flags & 0xFFFFFFFF));
    }
    return block;
}

}  // namespace

std::string BuildZhuyinTable(const std::vector<ZhuyinSyllable>& syllables) {
    // first set index -> code -> candidates; the records of one first index lie together.
    std::map<uint32_t, std::map<uint32_t, std::vector<uint32_t>>> records;
    FollowTable follows;
    for (const ZhuyinSyllable& syllable : syllables) {
        const std::vector<uint32_t> indices = SetIndices(syllable.keys);
        // Every beginning of up to three keys is listed, a whole syllable too (nothing may follow
        // it then unless it begins a longer one).
        for (std::size_t typed = 0; typed <= indices.size() && typed <= kMostFollowKeys; ++typed) {
            // With nothing typed the code is 0, and its flags tell which keys may begin a
            // syllable.
            uint64_t& flags = follows[SequenceCode(indices, typed)];
            if (typed < indices.size()) {
                flags |= uint64_t{1} << indices[typed];
            }
        }
        std::vector<uint32_t>& candidates = records[indices[0]][SequenceCode(indices, indices.size())];
        for (uint32_t candidate : syllable.candidates) {
            // Repeated syllables add to one list; a duplicate, or a candidate past the limit, is
            // dropped without an error.
            if (candidates.size() < kMostZhuyinCandidates &&
                std::find(candidates.begin(), candidates.end(), candidate) == candidates.end()) {
                candidates.push_back(candidate);
            }
        }
    }
    if (records.size() > kMostIndexEntries) {
        throw std::invalid_argument("syllables begin with more than 40 different keys");
    }
    std::string index;
    PutLe32(index, kCandidateMagic);
    PutLe32(index, static_cast<uint32_t>(records.size()));
    std::string words;
    uint32_t word = 0;
    for (const auto& [first, codes] : records) {
        const uint32_t start = word;
        for (const auto& [code, candidates] : codes) {
            // The count has the top 8 bits, above the 24 of the code, so kMostZhuyinCandidates
            // must stay below 256.
            PutLe32(words, static_cast<uint32_t>(candidates.size()) << 24 | code);
            for (uint32_t candidate : candidates) {
                PutLe32(words, candidate);
            }
            word += 1 + static_cast<uint32_t>(candidates.size());
        }
        index.push_back(static_cast<char>(first));
        index.append(3, '\0');
        PutLe32(index, start);
        // start and this exclusive end count 32-bit words from behind the candidate block's magic:
        // one syllable with two candidates, lying first, spans 0 to 3.
        PutLe32(index, word);
    }
    std::string candidates;
    PutLe32(candidates, kCandidateMagic);
    candidates += words;

    const std::string blocks[] = {SymbolBlock(follows), index, candidates};
    std::string file(kHeaderBytes, '\0');
    for (std::size_t slot = 0; slot < 3; ++slot) {
        // The size before the append is the block's offset, 24 for the first, so this must come
        // before the append.
        PatchLe32(file, 8 * slot, static_cast<uint32_t>(file.size()));
        PatchLe32(file, 8 * slot + 4, static_cast<uint32_t>(blocks[slot].size()));
        file += blocks[slot];
    }
    return file;
}

bool WriteZhuyinTable(const std::string& path, const std::vector<ZhuyinSyllable>& syllables) {
    // Built before the file writer is called, so a syllable that throws leaves path untouched.
    const std::string bytes = BuildZhuyinTable(syllables);
    return ReplaceWholeFile(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

}  // namespace fixtures
