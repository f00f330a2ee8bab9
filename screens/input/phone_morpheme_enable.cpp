/*
 * Answers which symbols may follow a key sequence, from entries copied out of the symbol-table
 * block. A query packs the keys into a code, scans the entries for that code and expands the
 * follow flags of the match into a symbol list or an array of 0 and 1. Until a block has been
 * taken there are no entries, so queries return 0.
 */
#include "screens/input/phone_morpheme_enable.h"

#include <cstring>
#include <new>
#include <vector>

#include "foundation/byte_order.h"
#include "screens/input/phone_table_file.h"

namespace {

constexpr unsigned int kEntryBytes = 8;
// 18 bits hold three set indices of 6 bits, which is the limit kMaxKeys sets.
constexpr uint32_t kCodeMask = 0x3FFFF;
constexpr unsigned int kCodeShift = 12;
constexpr unsigned int kHighFlagBase = 32;

}  // namespace

CPhomeImeMorphemeEnable::~CPhomeImeMorphemeEnable() {
    delete[] m_pEntries;
}

int CPhomeImeMorphemeEnable::OpenTable(unsigned short* path) {
    std::vector<unsigned char> file;
    if (!phone_table::ReadWholeFile(path, file)) {
        return 0;
    }
    OpenTableByBuffer(file.data(), static_cast<unsigned int>(file.size()));
    return 1;
}

int CPhomeImeMorphemeEnable::OpenTableByBuffer(const unsigned char* block, unsigned int size) {
    if (!block || size < 2 * kEntryBytes || LoadLeU32(block) != phone_table::kSymbolMagic) {
        return 0;
    }
    const uint32_t count = LoadLeU32(block + 4);
    // Computed in 64 bits, because in 32 bits a count of 0x1FFFFFFF would make (count + 1) * 8
    // wrap to 0. A block of two entries must have exactly 24 bytes.
    if (count == 0 || (uint64_t{count} + 1) * kEntryBytes != size) {
        return 0;
    }
    SPHONEIME_MORPHEME_CODESET* entries = new (std::nothrow) SPHONEIME_MORPHEME_CODESET[count];
    if (!entries) {
        return 0;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* at = block + kEntryBytes * (i + 1);
        entries[i] = {LoadLeU32(at), LoadLeU32(at + 4)};
    }
    // The old entries go only after the new ones are complete, so a refused block or a failed
    // allocation leaves the earlier table in use.
    delete[] m_pEntries;
    m_pEntries = entries;
    m_nEntryCount = count;
    return 1;
}

int CPhomeImeMorphemeEnable::GetPhoneExpressCode(const unsigned short* keys) {
    int count = 0;
    // Packs one key more than allowed so that a fourth key shows up in count; with a limit of
    // three, a longer sequence would pass for its first three keys.
    const unsigned int code = PackPhoneKeys(keys, kMaxKeys + 1, &count);
    return count > kMaxKeys ? -1 : static_cast<int>(code);
}

uint32_t CPhomeImeMorphemeEnable::GetPhoneCode(const SPHONEIME_MORPHEME_CODESET& entry) {
    // A first word of 0x00006000 gives code 6, the sequence of the single key '1'.
    return (entry.codeAndHighFlags >> kCodeShift) & kCodeMask;
}

// Code 0, from an empty sequence or null keys, is searched like the others and matches an entry
// stored with code 0.
const SPHONEIME_MORPHEME_CODESET* CPhomeImeMorphemeEnable::GetArrayCode(uint32_t code) const {
    for (uint32_t i = 0; i < m_nEntryCount; ++i) {
        if (GetPhoneCode(m_pEntries[i]) == code) {
            return &m_pEntries[i];
        }
    }
    return nullptr;
}

// Index 33 is bit 1 of the first word. The highest index, 41, is bit 9, so the flags stay below
// the code that starts at bit 12.
bool CPhomeImeMorphemeEnable::MayFollow(const SPHONEIME_MORPHEME_CODESET& entry, unsigned int k) {
    return k < kHighFlagBase ? (entry.lowFlags >> k & 1) != 0
                             : (entry.codeAndHighFlags >> (k - kHighFlagBase) & 1) != 0;
}

void CPhomeImeMorphemeEnable::GetResult(const SPHONEIME_MORPHEME_CODESET& entry, SPHONEIME_MORPHEME_RESULT* out) {
    // The clearing supplies the terminator: at most 41 symbols go into 42 places.
    std::memset(out, 0, sizeof *out);
    unsigned int written = 0;
    for (unsigned int k = 1; k <= kPhoneKeyCount; ++k) {
        if (MayFollow(entry, k)) {
            out->symbols[written++] = GetPhoneChar(k - 1);
        }
    }
}

void CPhomeImeMorphemeEnable::GetResult2(const SPHONEIME_MORPHEME_CODESET& entry,
                                         SPHONEIME_MORPHEME_BOOLRESULT* out) {
    for (unsigned int k = 1; k <= kPhoneKeyCount; ++k) {
        out->flags[k - 1] = MayFollow(entry, k) ? 1 : 0;
    }
}

const SPHONEIME_MORPHEME_CODESET* CPhomeImeMorphemeEnable::EntryOfKeys(const unsigned short* keys) {
    const int code = GetPhoneExpressCode(keys);
    return code < 0 ? nullptr : GetArrayCode(static_cast<uint32_t>(code));
}

// On a miss out keeps its old content, unlike in GetMorphemeStatus2.
int CPhomeImeMorphemeEnable::GetMorphemeStatus(const unsigned short* keys, SPHONEIME_MORPHEME_RESULT* out) {
    const SPHONEIME_MORPHEME_CODESET* entry = EntryOfKeys(keys);
    if (!entry || !out) {
        return 0;
    }
    GetResult(*entry, out);
    return 1;
}

int CPhomeImeMorphemeEnable::GetMorphemeStatus2(const unsigned short* keys, SPHONEIME_MORPHEME_BOOLRESULT* out) {
    // Cleared before the search, so that after a miss the flags say that no key may follow.
    if (out) {
        std::memset(out, 0, sizeof *out);
    }
    const SPHONEIME_MORPHEME_CODESET* entry = EntryOfKeys(keys);
    if (!entry || !out) {
        return 0;
    }
    GetResult2(*entry, out);
    return 1;
}
