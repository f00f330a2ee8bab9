#pragma once
// Writes the keyword tries of a map folder (SSC.fpt points of interest, SSC.flt roads, SSC.fdt
// doorplates) as LZMA-chunked files, from a list of keys with their objects. Written from the
// stored layout alone, independent of the trie reader.
//
// Layout written (little-endian): the top table (u16 character, u32 absolute top-node offset,
// sorted), the top nodes each followed by the whole of its subtree, then one payload area of
// 7-byte records (u32 object id, then layer 8 / city 10 / town 6 bits as 3 big-endian bytes).
//   - Payload start and end are absolute offsets into the file.
//   - Child entry content offsets and the chain child entry offset count from the top node.
//   - A node with no records of its own and one child that has at most one child is folded
//     into a chain; the records belong to the end of the chain; a chain whose end has a child
//     is of the 0x4000 kind and points at that one child entry.
//   - The subtree value counts the records of the node and of everything below it.
// Keys are upper-cased (ASCII) as they are stored. Records of one key keep their input order.
#include <cstdint>
#include <string>
#include <vector>

#include "mapbuilder/map_builder.h"

namespace fixtures {

struct TrieEntry {
    std::u16string key;
    uint32_t uid = 0;
    uint8_t layer = 0;
    uint16_t city = 0;  // at most 1,023
    uint8_t town = 0;   // at most 63
};

// The logical content of a trie over the entries. Throws std::invalid_argument for an empty key,
// a city or town beyond its bits, or a node of more than 16,383 children or chain characters.
std::string BuildKeywordTrie(const std::vector<TrieEntry>& entries);

// The entries of each trie of a map folder.
struct KeywordTries {
    std::vector<TrieEntry> poi;
    std::vector<TrieEntry> roads;
    std::vector<TrieEntry> doorplates;
};

// The points of interest and the roads of a built scene under their names (UTF-8 in the scene);
// unnamed ones are left out.
KeywordTries KeywordTriesFromScene(const MapScene& scene, const MapLayout& layout);

// Writes prefix + "SSC.fpt", "SSC.flt" and "SSC.fdt" into the folder (which must exist); a trie
// without entries is not written. std::runtime_error when a file cannot be written.
void WriteKeywordTries(const std::string& folder, const std::string& prefix, const KeywordTries& tries);

// count distinct pinyin-like names of 2 to 4 syllables with objects 0 to count - 1 spread over
// 4 layers, 16 cities and 8 towns; the same count and seed always give the same entries.
std::vector<TrieEntry> GenerateTrieEntries(uint32_t count, uint32_t seed);

}  // namespace fixtures
