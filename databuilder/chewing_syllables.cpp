/*
 * Turns the raw bytes of the two data files into a list of syllables, each with its keyboard keys
 * and its single-character candidates. ReadChewingSyllables loads both files and hands them to
 * ChewingSyllables, which walks two levels of nodes below the root. There ZhuyinKeysOfPhone
 * decides whether a node is a usable syllable and SingleCharacter whether a phrase is a usable
 * candidate. NodeAt does no bounds check of its own, so a node's child range has to pass
 * checkRange before its children are read.
 */
#include "databuilder/chewing_syllables.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "mapbuilder/map_builder_names.h"

namespace fixtures {
namespace {

constexpr std::size_t kNodeBytes = 8;

// The keys of the phone's parts: 21 initials ㄅ to ㄙ, 3 medials ㄧ ㄨ ㄩ, 13 finals ㄚ to ㄦ, and
// the tone marks ˙ ˊ ˇ ˋ (the first tone has no key).
constexpr char kInitialKeys[] = "1qaz2wsxedcrfv5tgbyhn";
constexpr char kMedialKeys[] = "ujm";
constexpr char kFinalKeys[] = "8ik,9ol.0p;/-";
constexpr char kToneKeys[] = "7634";

struct Node {
    unsigned int key;
    unsigned int first;  // children, or a phrase's text offset
    unsigned int end;
};

// i must be below tree.size() / kNodeBytes. Each byte goes through unsigned char so that values
// from 0x80 up are not sign-extended; the bytes 05 01 give the key 0x0105.
Node NodeAt(const std::string& tree, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned int>(static_cast<unsigned char>(tree[i * kNodeBytes + k])); };
    return {byte(0) | byte(1) << 8, byte(2) | byte(3) << 8 | byte(4) << 16, byte(5) | byte(6) << 8 | byte(7) << 16};
}

// The one character of a phrase text, 0 when it has another number of characters.
uint32_t SingleCharacter(const std::string& dictionary, unsigned int offset) {
    const std::size_t end = dictionary.find('\0', offset);
    // find gives npos for an offset past the end too, so testing after the search is fine. A text
    // without its terminator is refused as well.
    if (offset >= dictionary.size() || end == std::string::npos) {
        throw std::runtime_error("dictionary.dat: phrase offset " + std::to_string(offset) + " outside the file");
    }
    std::vector<uint16_t> units;
    try {
        units = map_build::Utf16FromUtf8(dictionary.substr(offset, end - offset));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (units.size() == 1 && (units[0] < 0xD800 || units[0] >= 0xE000)) {
        return units[0];
    }
    if (units.size() == 2 && units[0] >= 0xD800 && units[0] < 0xDC00 && units[1] >= 0xDC00 && units[1] < 0xE000) {
        // Joins a surrogate pair: D840 DC00 gives 0x10000 + (0x40 << 10) + 0 = 0x20000.
        return 0x10000 + ((units[0] - 0xD800u) << 10) + (units[1] - 0xDC00u);
    }
    return 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::string ZhuyinKeysOfPhone(unsigned int phone) {
    // For example 8036 = 15 * 512 + 2 * 128 + 12 * 8 + 4 splits into initial 15, medial 2, final
    // 12 and tone 4, which index the keys 5, j, / and 4.
    const unsigned int initial = phone >> 9 & 0x1F;
    const unsigned int medial = phone >> 7 & 0x3;
    const unsigned int final = phone >> 3 & 0xF;
    const unsigned int tone = phone & 0x7;
    // sizeof counts the terminating zero, hence the - 1. The medial needs no check, as its two
    // bits cannot exceed the three keys.
    if (phone > 0xFFFF || initial > sizeof kInitialKeys - 1 || final > sizeof kFinalKeys - 1 ||
        tone > sizeof kToneKeys - 1 || (initial == 0 && medial == 0 && final == 0)) {
        return {};
    }
    std::string keys;
    if (initial) {
        keys += kInitialKeys[initial - 1];
    }
    if (medial) {
        keys += kMedialKeys[medial - 1];
    }
    if (final) {
        keys += kFinalKeys[final - 1];
    }
    if (tone) {
        keys += kToneKeys[tone - 1];
    }
    return keys;
}

std::vector<ZhuyinSyllable> ChewingSyllables(const std::string& tree, const std::string& dictionary) {
    const std::size_t nodes = tree.size() / kNodeBytes;
    const auto checkRange = [nodes](const Node& node) {
        // end is exclusive, so it may equal the number of nodes, and first == end is a node
        // without children.
        if (node.first > node.end || node.end > nodes) {
            throw std::runtime_error("index_tree.dat: children " + std::to_string(node.first) + " to " +
                                     std::to_string(node.end) + " outside the tree");
        }
    };
    if (nodes == 0) {
        throw std::runtime_error("index_tree.dat: no root");
    }
    const Node root = NodeAt(tree, 0);
    checkRange(root);
    std::vector<ZhuyinSyllable> syllables;
    for (unsigned int i = root.first; i < root.end; ++i) {
        const Node syllable = NodeAt(tree, i);
        const std::string keys = ZhuyinKeysOfPhone(syllable.key);
        if (keys.empty()) {
            continue;
        }
        // Checked only once the key has proved to be a phone: the fields of a node with key 0 are
        // not a range of nodes.
        checkRange(syllable);
        ZhuyinSyllable out{keys, {}};
        for (unsigned int c = syllable.first; c < syllable.end; ++c) {
            const Node child = NodeAt(tree, c);
            // A child with another key leads on to longer phrases, and its first field is no text
            // offset, so it must not reach SingleCharacter.
            const uint32_t character = child.key == 0 ? SingleCharacter(dictionary, child.first) : 0;
            if (character) {
                out.candidates.push_back(character);
            }
        }
        if (!out.candidates.empty()) {
            syllables.push_back(std::move(out));
        }
    }
    return syllables;
}

std::vector<ZhuyinSyllable> ReadChewingSyllables(const std::string& folder) {
    const std::string tree = ReadFile(folder + "/index_tree.dat");
    return ChewingSyllables(tree, ReadFile(folder + "/dictionary.dat"));
}

}  // namespace fixtures
