/*
 * Translates keyboard characters to set indices and Zhuyin symbols through two parallel tables,
 * and packs a key sequence into the number by which both phonetic tables are searched.
 */
#include "screens/input/phone_keys.h"

namespace {

// The order is part of the table file's coding: a character's position here gives its set index
// and must match the position of its symbol in kSymbols.
constexpr char kKeys[] = ",-./0123456789;abcdefghijklmnopqrstuvwxyz";
static_assert(sizeof kKeys - 1 == kPhoneKeyCount, "one symbol per key");

// The symbol of each key, in key order.
constexpr unsigned short kSymbols[kPhoneKeyCount] = {
    0x311D, 0x3126, 0x3121, 0x3125, 0x3122, 0x3105, 0x3109, 0x02C7, 0x02CB, 0x3113, 0x02CA,
    0x02D9, 0x311A, 0x311E, 0x3124, 0x3107, 0x3116, 0x310F, 0x310E, 0x310D, 0x3111, 0x3115,
    0x3118, 0x311B, 0x3128, 0x311C, 0x3120, 0x3129, 0x3119, 0x311F, 0x3123, 0x3106, 0x3110,
    0x310B, 0x3114, 0x3127, 0x3112, 0x310A, 0x310C, 0x3117, 0x3108,
};

}  // namespace

// For '1', found at position 5, the result is 6, and GetMorpheme then reads kSymbols[5], 0x3105.
int GetMorphemeIndexInArray(unsigned short key) {
    for (unsigned int i = 0; i < kPhoneKeyCount; ++i) {
        if (key == static_cast<unsigned char>(kKeys[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int FindPhoneSetIdx(unsigned short key) {
    return GetMorphemeIndexInArray(key);
}

unsigned short GetPhoneChar(unsigned int idx) {
    return idx < kPhoneKeyCount ? kSymbols[idx] : 0;
}

unsigned short GetMorpheme(unsigned short key) {
    const int index = GetMorphemeIndexInArray(key);
    return index > 0 ? GetPhoneChar(static_cast<unsigned int>(index) - 1) : 0;
}

unsigned int PackPhoneKeys(const unsigned short* keys, int maxKeys, int* keyCount) {
    unsigned int code = 0;
    int count = 0;
    // The zero that ends a string is not in the key set, so it stops the loop like other foreign
    // characters; null keys give code 0 and count 0.
    for (; keys && count < maxKeys; ++count) {
        const int index = GetMorphemeIndexInArray(keys[count]);
        if (index == 0) {
            break;
        }
        // The keys '1' and ',' have indices 6 and 1 and give 6 + (1 << 6) = 70. Up to five keys
        // fit the 32 bits.
        code |= static_cast<unsigned int>(index) << (kPhoneIndexBits * count);
    }
    if (keyCount) {
        *keyCount = count;
    }
    return code;
}
