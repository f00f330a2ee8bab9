#pragma once
// The pool heap's 32 size classes and the two lookups on them, in units of 8 bytes. The limits
// grow by about 1.46 per class, so any power-of-two range of sizes holds at most two of them: a
// table indexed by the highest set bit of a size gives the class of the range's lowest size and
// the next two limits, and two comparisons finish the lookup, without a loop or a search.
#include <cstdint>

namespace pool_heap {

// The class limits, then a stop value that no block size reaches.
constexpr std::uint32_t kClassLimits[] = {
    2,     4,     8,     16,    32,     48,     64,     96,     144,    208,    304,
    448,   656,   960,   1408,  2064,   3024,   4432,   6496,   9520,   13952,  20448,
    29968, 43920, 64368, 94336, 138256, 202624, 296960, 435216, 637840, 934800, 0xFFFFFFFF};
constexpr int kClassCount = 32;

// The limit of class c, or the stop value above the last class.
constexpr std::uint32_t LimitOrStop(int c) {
    return kClassLimits[c < kClassCount ? c : kClassCount];
}

// What the lookups need to know of one power-of-two range of sizes [2^k, 2^(k+1)).
struct OctaveClass {
    int lowestClass = -1;              // the class of 2^k; -1 below the first limit
    std::uint32_t nextLimits[2] = {};  // the limits of the two classes after it
};

struct OctaveClasses {
    OctaveClass octave[32] = {};
    constexpr OctaveClasses() {
        for (int k = 0; k < 32; ++k) {
            const std::uint64_t lowest = std::uint64_t{1} << k;
            int c = -1;
            while (c + 1 < kClassCount && kClassLimits[c + 1] <= lowest) {
                ++c;
            }
            octave[k].lowestClass = c;
            octave[k].nextLimits[0] = LimitOrStop(c + 1);
            octave[k].nextLimits[1] = LimitOrStop(c + 2);
        }
    }
    // Whether no range holds a third limit beyond the two the table keeps.
    constexpr bool CoversEveryLimit() const {
        for (int k = 0; k + 1 < 32; ++k) {
            if (LimitOrStop(octave[k].lowestClass + 3) < (std::uint64_t{1} << (k + 1))) {
                return false;
            }
        }
        return true;
    }
};
constexpr OctaveClasses kOctaveClasses;
static_assert(kOctaveClasses.CoversEveryLimit(), "a power-of-two range holds more than two class limits");

// The largest class whose limit is at most `units` (1 to 2^31 - 1); -1 below the first limit.
// A free block is filed under this class, so every block in class c has at least limit(c) units.
inline int FilingClass(std::uint32_t units) {
    const OctaveClass& range = kOctaveClasses.octave[31 - __builtin_clz(units)];
    return range.lowestClass + (units >= range.nextLimits[0] ? 1 : 0) +
           (units >= range.nextLimits[1] ? 1 : 0);
}

// The smallest class whose limit is at least `units` (2 to 2^31 - 1), where a request's search
// starts, so the first block of any list searched fits; kClassCount when no class is large enough.
inline int SearchStartClass(std::uint32_t units) {
    return FilingClass(units - 1) + 1;
}

}  // namespace pool_heap
