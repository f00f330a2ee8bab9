#pragma once
// The 41 keys of the standard Zhuyin keyboard and their phonetic symbols. A key's set index is its
// position in ",-./0123456789;abcdefghijklmnopqrstuvwxyz" plus 1 (1 to 41; 0 is no key). A key
// sequence is coded as its set indices packed 6 bits each, the first in bits 0-5, up to the first
// character that is not a key.

constexpr unsigned int kPhoneKeyCount = 41;
constexpr unsigned int kPhoneIndexBits = 6;

// The Zhuyin symbol of a key (U+3105 for '1'), 0 for a character outside the key set.
unsigned short GetMorpheme(unsigned short key);
// The set index of a key, 0 when it is none.
int GetMorphemeIndexInArray(unsigned short key);
int FindPhoneSetIdx(unsigned short key);
// The symbol of set index idx + 1 (idx 0 to 40), 0 above.
unsigned short GetPhoneChar(unsigned int idx);

// The code of the first keys of a sequence, at most maxKeys of them, stopping at the first
// character outside the key set; keyCount (when given) gets the number of keys coded.
unsigned int PackPhoneKeys(const unsigned short* keys, int maxKeys, int* keyCount);
