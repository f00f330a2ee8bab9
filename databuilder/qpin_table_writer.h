#pragma once
// Writes the pinyin tables of the pinyin keyboard (".qpt"): the words of a city's road or
// point-of-interest names, grouped by town, behind a bucket index by their first two syllable
// initials, stored as an LZMA-chunked file.
//
// Decoded layout (little-endian): 529 index entries (u32 offset, u32 size) of the bucket blocks,
// entry 23 * slot(first initial) + slot(second initial), where a to w take slots 0 to 22 and x, y,
// z share those of i, u, v; offset 0 for an empty bucket. A bucket block: u8 group count, then per
// town u8 town number, five u32 byte sizes of its lists of two- to six-character words, then the
// lists: a two-character word is its 2 UTF-16 units, a longer word of N characters a u32 initials
// code (5 bits per initial from bit 0, 1 = 'a') and its N units.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fixtures {

constexpr int kQPinShortestWord = 2;
constexpr int kQPinLongestWord = 6;

// A word of the table: its characters (UTF-16, one unit each) and one syllable initial per
// character ('a' to 'z').
struct QPinWord {
    std::u16string characters;
    std::string initials;
};

// The words of each town of one city, by town number (0 to 255).
using QPinTownWords = std::map<unsigned int, std::vector<QPinWord>>;

// The kinds of table and their file names: "Road_Table<city>.qpt", "POI_Table<city>.qpt".
enum class QPinKind { kRoads, kPois };
std::string QPinTableFileName(QPinKind kind, int city);

// The decoded content of a table. Each town's words are sorted and kept once. Throws
// std::invalid_argument naming the word for a town number above 255, a word of other than 2 to 6
// characters, initials that are not one lower-case letter per character, or a bucket of more than
// 255 towns.
std::string BuildQPinTableContent(const QPinTownWords& towns);

// Writes the table at path (stored under the path's base name) aside and renames it into place;
// false when it cannot be written. Throws as BuildQPinTableContent does.
bool WriteQPinTable(const std::string& path, const QPinTownWords& towns);

}  // namespace fixtures
