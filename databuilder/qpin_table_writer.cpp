/*
 * Turns each town's words into the decoded bytes of a table, then has them stored as an
 * LZMA-chunked file. Words are checked first, then sorted into a bucket picked by their first two
 * initials, a town within it and a list by length. Blocks are then appended behind an index
 * reserved at the front, and each index entry is patched once its block's place is known. Bad
 * input throws before anything is written.
 */
#include "databuilder/qpin_table_writer.h"

#include <array>
#include <set>
#include <stdexcept>
#include <utility>

#include "foundation/whole_file_writer.h"
#include "mapbuilder/lzma_chunked_writer.h"

namespace fixtures {
namespace {

constexpr unsigned int kSlots = 23;
constexpr unsigned int kBuckets = kSlots * kSlots;
constexpr unsigned int kIndexEntryBytes = 8;
// Both the town number and a bucket's group count are stored in one byte, so this bounds the two
// of them.
constexpr unsigned int kMostTowns = 255;
constexpr int kLengths = kQPinLongestWord - kQPinShortestWord + 1;

void PutLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    }
}

// Overwrites four bytes that are already there, so at + 4 must not pass the end of out; PutLe is
// the one that appends.
void PatchLe32(std::string& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// Takes only 'a' to 'z', which Check ensures; another character would give a slot outside the 23
// and so a bucket outside the array.
unsigned int Slot(char initial) {
    switch (initial) {
        case 'x':
            return 'i' - 'a';
        case 'y':
            return 'u' - 'a';
        case 'z':
            return 'v' - 'a';
        default:
            return static_cast<unsigned int>(initial - 'a');
    }
}

std::string Describe(const QPinWord& word) {
    std::string text;
    for (char16_t unit : word.characters) {
        text += unit < 0x80 ? std::string(1, static_cast<char>(unit)) : "U+" + std::to_string(unit);
    }
    return "\"" + text + "\" (" + word.initials + ")";
}

// Runs before a word is placed, because the bucket and length indexes in BuildQPinTableContent are
// computed from it without further tests.
void Check(unsigned int town, const QPinWord& word) {
    const int length = static_cast<int>(word.characters.size());
    if (town > kMostTowns) {
        throw std::invalid_argument("town " + std::to_string(town) + " of " + Describe(word) +
                                    " does not fit the town byte");
    }
    if (length < kQPinShortestWord || length > kQPinLongestWord || word.initials.size() != word.characters.size()) {
        throw std::invalid_argument("word " + Describe(word) + " is not 2 to 6 characters with one initial each");
    }
    for (char initial : word.initials) {
        if (initial < 'a' || initial > 'z') {
            throw std::invalid_argument("word " + Describe(word) + " has an initial that is not a to z");
        }
    }
}

// Six initials take 30 bits, so the longest word still fits. "abc" gives 1 + (2 << 5) + (3 << 10)
// = 3137.
uint32_t InitialsCode(const std::string& initials) {
    uint32_t code = 0;
    for (size_t i = 0; i < initials.size(); ++i) {
        code |= static_cast<uint32_t>(initials[i] - 'a' + 1) << (5 * i);
    }
    return code;
}

// Word lists of one town in one bucket: by length, each sorted and kept once (with the initials
// of its first occurrence).
using LengthLists = std::array<std::map<std::u16string, std::string>, kLengths>;

// The five sizes have to precede all the words, so the words gather in their own string and are
// joined on at the end. The header is 1 + 5 * 4 = 21 bytes, and a length without words still
// writes a size of 0.
std::string GroupBytes(unsigned int town, const LengthLists& lists) {
    std::string group;
    PutLe(group, town, 1);
    std::string words;
    for (int i = 0; i < kLengths; ++i) {
        std::string list;
        for (const auto& [characters, initials] : lists[i]) {
            // List 0 holds the two-character words, which carry no code: their bucket already
            // stands for both initials.
            if (i > 0) {
                PutLe(list, InitialsCode(initials), 4);
            }
            for (char16_t unit : characters) {
                PutLe(list, unit, 2);
            }
        }
        PutLe(group, list.size(), 4);
        words += list;
    }
    return group + words;
}

}  // namespace

std::string QPinTableFileName(QPinKind kind, int city) {
    return (kind == QPinKind::kRoads ? "Road_Table" : "POI_Table") + std::to_string(city) + ".qpt";
}

std::string BuildQPinTableContent(const QPinTownWords& towns) {
    // bucket -> town -> lists
    std::array<std::map<unsigned int, LengthLists>, kBuckets> buckets;
    for (const auto& [town, words] : towns) {
        for (const QPinWord& word : words) {
            Check(town, word);
            // "cq" has slots 2 and 16, so it goes to bucket 23 * 2 + 16 = 62, whose index entry
            // starts at byte 496.
            const unsigned int bucket = kSlots * Slot(word.initials[0]) + Slot(word.initials[1]);
            // emplace leaves an existing entry alone, which is what keeps the first initials of a
            // repeated word. The characters are the key within one bucket, town and length only.
            buckets[bucket][town][word.characters.size() - kQPinShortestWord].emplace(word.characters,
                                                                                     word.initials);
        }
    }
    // The zeroed index takes 529 * 8 = 4232 bytes. The first block therefore starts at 4232, and
    // an offset of 0 can only mean an empty bucket.
    std::string content(kBuckets * kIndexEntryBytes, '\0');
    for (unsigned int b = 0; b < kBuckets; ++b) {
        if (buckets[b].empty()) {
            continue;
        }
        // Town numbers 0 to 255 make 256 possible groups, one more than the count byte can hold.
        if (buckets[b].size() > kMostTowns) {
            throw std::invalid_argument("a bucket holds words of more than 255 towns");
        }
        std::string block;
        PutLe(block, buckets[b].size(), 1);
        for (const auto& [town, lists] : buckets[b]) {
            block += GroupBytes(town, lists);
        }
        // The offset is the content's size before the block is appended, so this has to come ahead
        // of the append below.
        PatchLe32(content, b * kIndexEntryBytes, static_cast<uint32_t>(content.size()));
        PatchLe32(content, b * kIndexEntryBytes + 4, static_cast<uint32_t>(block.size()));
        content += block;
    }
    return content;
}

bool WriteQPinTable(const std::string& path, const QPinTownWords& towns) {
    const size_t slash = path.find_last_of('/');
    const std::string bytes =
        BuildLzmaChunked(BuildQPinTableContent(towns), slash == std::string::npos ? path : path.substr(slash + 1));
    return ReplaceWholeFile(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

}  // namespace fixtures
