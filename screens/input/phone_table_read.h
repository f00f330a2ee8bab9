#pragma once
// The composer of the phonetic input: a key sequence of up to four Zhuyin symbols to its list of
// candidates (u32 values handed on as stored; the table writer stores Unicode code points).
//
// Index block (little-endian): u32 magic 0x4D2B0888, u32 entry count (at most 40), 12-byte
// entries: u8 first set index, 3 unused bytes, u32 first word and u32 end word (exclusive) of that
// symbol's records. Candidate block: u32 magic 0x4D2B0888, then records of u32 words counted from
// after the magic: a header word (bits 24-31 the candidate count c, bits 0-23 the 24-bit sequence
// code) followed by c candidates.
#include <cstdint>

struct SPHONEIME_INDEX {
    uint8_t firstIndex;
    uint32_t firstWord;
    uint32_t endWord;
};

class CPhoneTableRead {
public:
    static constexpr unsigned int kMaxCandidates = 128;
    static constexpr unsigned int kMaxIndexEntries = 40;
    static constexpr int kMaxKeys = 4;

    CPhoneTableRead() = default;
    virtual ~CPhoneTableRead();
    CPhoneTableRead(const CPhoneTableRead&) = delete;
    CPhoneTableRead& operator=(const CPhoneTableRead&) = delete;

    // Takes the candidate block's words (when none are held yet and its magic is right), then the
    // index block's entries (when its magic is right and they fit). 1 when the candidate words
    // were taken by this call.
    int OpenIme(const unsigned char* index, unsigned int indexSize, const unsigned char* data, unsigned int dataSize);

    // The candidates of the first four keys (a character outside the key set ends them) into the
    // buffer; their count.
    int Composition(const unsigned short* keys);
    void ResetBuffer();

    const uint32_t* GetCandidateBuffer() const { return m_uCandidates; }
    unsigned int GetCandidateCount() const { return m_nCandidateCount; }

protected:
    // The 24-bit code of the first four keys; 0 when there is none.
    static uint32_t MakeMorphemeCode(const unsigned short* keys);
    // The first index entry of the set index; null when none.
    const SPHONEIME_INDEX* GetIndex(unsigned int firstIndex) const;
    static unsigned int GetMorphemeCount(uint32_t header) { return header >> 24; }
    static uint32_t GetMorphemeCode(uint32_t header) { return header & 0xFFFFFF; }

private:
    bool TakeIndex(const unsigned char* index, unsigned int indexSize);

    uint32_t m_uCandidates[kMaxCandidates] = {};
    unsigned int m_nCandidateCount = 0;
    SPHONEIME_INDEX m_index[kMaxIndexEntries] = {};
    unsigned int m_nIndexCount = 0;
    uint32_t* m_pWords = nullptr;
    unsigned int m_nWordBytes = 0;
};
