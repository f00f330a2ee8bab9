#pragma once
// The symbol table of the phonetic input: for each sequence of up to three Zhuyin symbols, the
// symbols that may follow it (so that a keyboard enables only those keys); the empty sequence
// lists the symbols a syllable may begin with.
//
// Block layout (little-endian): u32 magic 0x4D2B0877, u32 entry count N, N entries of two u32:
// bits 12-29 of the first the 18-bit sequence code and bits 0-11 the follow flags of set indices
// 32 to 43; the second the follow flags of indices 0 to 31. The block is taken only when its size
// is (N + 1) * 8 and N is at least 1.
#include <cstdint>

#include "screens/input/phone_keys.h"

struct SPHONEIME_MORPHEME_CODESET {
    uint32_t codeAndHighFlags;
    uint32_t lowFlags;
};

// The symbols that may follow, in set-index order, zero-terminated.
struct SPHONEIME_MORPHEME_RESULT {
    unsigned short symbols[kPhoneKeyCount + 1];
};

// flags[k - 1] is 1 when set index k may follow.
struct SPHONEIME_MORPHEME_BOOLRESULT {
    int32_t flags[kPhoneKeyCount];
};

class CPhomeImeMorphemeEnable {
public:
    static constexpr int kMaxKeys = 3;

    CPhomeImeMorphemeEnable() = default;
    virtual ~CPhomeImeMorphemeEnable();
    CPhomeImeMorphemeEnable(const CPhomeImeMorphemeEnable&) = delete;
    CPhomeImeMorphemeEnable& operator=(const CPhomeImeMorphemeEnable&) = delete;

    // A file holding the symbol-table block alone; 0 only when the file cannot be read.
    int OpenTable(unsigned short* path);
    // 1 when the block was taken; 0 when it is missing, its magic differs or its size does not
    // match its count (the table then stays as it was).
    int OpenTableByBuffer(const unsigned char* block, unsigned int size);

    // 1 with out filled when the key sequence (up to three keys) is in the table, else 0.
    int GetMorphemeStatus(const unsigned short* keys, SPHONEIME_MORPHEME_RESULT* out);
    int GetMorphemeStatus2(const unsigned short* keys, SPHONEIME_MORPHEME_BOOLRESULT* out);

    int GetEntryCount() const { return static_cast<int>(m_nEntryCount); }

protected:
    // The 18-bit code of the keys; -1 for more than three keys.
    int GetPhoneExpressCode(const unsigned short* keys);
    // The sequence code of an entry.
    static uint32_t GetPhoneCode(const SPHONEIME_MORPHEME_CODESET& entry);
    // The first entry with the code, in file order; null when none.
    const SPHONEIME_MORPHEME_CODESET* GetArrayCode(uint32_t code) const;
    // The entry of the keys' sequence; null for more than three keys or a sequence not listed.
    const SPHONEIME_MORPHEME_CODESET* EntryOfKeys(const unsigned short* keys);
    // Whether set index k may follow the entry's sequence.
    static bool MayFollow(const SPHONEIME_MORPHEME_CODESET& entry, unsigned int k);
    static void GetResult(const SPHONEIME_MORPHEME_CODESET& entry, SPHONEIME_MORPHEME_RESULT* out);
    static void GetResult2(const SPHONEIME_MORPHEME_CODESET& entry, SPHONEIME_MORPHEME_BOOLRESULT* out);

private:
    SPHONEIME_MORPHEME_CODESET* m_pEntries = nullptr;
    uint32_t m_nEntryCount = 0;
};
