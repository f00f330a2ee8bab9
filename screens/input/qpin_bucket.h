#pragma once
// The stored layout of a pinyin table (".qpt", the decoded content of an LZMA-chunked file), all
// numbers little-endian and unaligned:
//
//   bucket index at 0: 529 entries of (u32 offset, u32 size) of a bucket block, offset 0 for an
//   empty bucket; entry 23 * slot(first letter) + slot(second letter).
//   bucket block: u8 group count, then per group u8 town number, five u32 byte sizes of its
//   two- to six-character word lists, then the lists. A two-character word is its 2 UTF-16 units;
//   an N-character entry (N = 3 to 6) is a u32 initials code, then the N units.
//
// The initials code holds one syllable initial per 5 bits from bit 0 (1 = 'a' ... 26 = 'z'), a 0
// group ending it early.
#include <cstdint>
#include <vector>

namespace qpin {

constexpr unsigned int kSlots = 23;
constexpr unsigned int kIndexEntries = kSlots * kSlots;
constexpr unsigned int kIndexEntryBytes = 8;
constexpr unsigned int kIndexBytes = kIndexEntries * kIndexEntryBytes;
constexpr int kShortestWord = 2;
constexpr int kLongestWord = 6;
constexpr unsigned int kWordLengths = kLongestWord - kShortestWord + 1;
constexpr unsigned int kGroupHeaderBytes = 1 + 4 * kWordLengths;
// A bucket block is read whole into memory: one that claims more is refused.
constexpr unsigned int kMaxBucketBytes = 16u << 20;

// The slot of a lower-case letter: a to w take 0 to 22, x shares the slot of i, y that of u and z
// that of v (no syllable starts with i, u or v); -1 for anything else.
int LetterSlot(char letter);

// The bucket entry number of the first two letters; -1 when either is not a lower-case letter.
int BucketEntry(char first, char second);

// Bytes of one entry of the list of words of `characters` characters (2 to 6).
constexpr unsigned int EntryBytes(int characters) {
    return characters == kShortestWord ? 4u : static_cast<unsigned int>(characters + 2) * 2u;
}

// The letters of an initials code into out (room for kLongestWord + 1), zero-terminated; the
// number of letters.
int DecodeInitials(uint32_t code, char* out);

// One word list of a group: `count` entries of EntryBytes(characters) bytes at `entries`.
struct SWordList {
    const unsigned char* entries = nullptr;
    unsigned int count = 0;
};

// One group of a bucket block.
struct SBucketGroup {
    uint8_t town = 0;
    SWordList lists[kWordLengths];  // lists[N - 2]: the words of N characters

    const SWordList& Words(int characters) const { return lists[characters - kShortestWord]; }
};

// The groups of a bucket block of `size` bytes, each checked against what is left of the block:
// its header and its five lists must fit and every list size must be a whole number of entries.
// Reading stops at the first group that does not hold; the groups before it are kept.
std::vector<SBucketGroup> ReadBucketGroups(const unsigned char* block, unsigned int size);

}  // namespace qpin
