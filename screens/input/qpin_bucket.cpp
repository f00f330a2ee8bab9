/*
 * Turns pinyin letters into bucket numbers and splits a bucket block into its groups of word
 * lists. The lists are not copied: they point into the block, which must outlive them.
 */
#include "screens/input/qpin_bucket.h"

#include "foundation/byte_order.h"

namespace qpin {

int LetterSlot(char letter) {
    if (letter < 'a' || letter > 'z') {
        return -1;
    }
    // x, y and z move to slots 8, 20 and 21, so with w at 22 the slots stay below kSlots.
    switch (letter) {
        case 'x':
            return 'i' - 'a';
        case 'y':
            return 'u' - 'a';
        case 'z':
            return 'v' - 'a';
        default:
            return letter - 'a';
    }
}

// For 'z' and 'h' this gives 23 * 21 + 7 = 490.
int BucketEntry(char first, char second) {
    const int a = LetterSlot(first);
    const int b = LetterSlot(second);
    return a < 0 || b < 0 ? -1 : static_cast<int>(kSlots) * a + b;
}

// Code 322 is 2 + (10 << 5), which gives "bj" and a count of 2.
int DecodeInitials(uint32_t code, char* out) {
    int count = 0;
    for (; count < kLongestWord; ++count) {
        const uint32_t letter = (code >> (5 * count)) & 0x1F;
        if (letter == 0) {
            break;
        }
        out[count] = static_cast<char>('a' + letter - 1);
    }
    out[count] = 0;
    return count;
}

std::vector<SBucketGroup> ReadBucketGroups(const unsigned char* block, unsigned int size) {
    std::vector<SBucketGroup> groups;
    if (!block || size == 0) {
        return groups;
    }
    const unsigned int groupCount = block[0];
    unsigned int at = 1;
    for (unsigned int g = 0; g < groupCount; ++g) {
        // at does not pass size, because it grows only by amounts already checked against the
        // rest; so size - at cannot wrap.
        if (size - at < kGroupHeaderBytes) {
            break;
        }
        SBucketGroup group;
        group.town = block[at];
        unsigned int sizes[kWordLengths];
        for (unsigned int i = 0; i < kWordLengths; ++i) {
            sizes[i] = LoadLeU32(block + at + 1 + 4 * i);
        }
        at += kGroupHeaderBytes;
        bool whole = true;
        for (unsigned int i = 0; i < kWordLengths && whole; ++i) {
            const unsigned int entryBytes = EntryBytes(static_cast<int>(i) + kShortestWord);
            // Three-character entries take 10 bytes, so a list of 25 bytes fails and its whole
            // group is dropped. Reading cannot resume after it, since the next group's start
            // depends on these sizes.
            whole = sizes[i] <= size - at && sizes[i] % entryBytes == 0;
            if (whole) {
                group.lists[i].entries = block + at;
                group.lists[i].count = sizes[i] / entryBytes;
                at += sizes[i];
            }
        }
        if (!whole) {
            break;
        }
        groups.push_back(group);
    }
    return groups;
}

}  // namespace qpin
