/*
 * Looks up the candidates of a key sequence in words copied from the candidate block. The first
 * key selects an index entry, which bounds a range of records; the range is walked header by
 * header until the full code matches, and that record's candidates are copied into a fixed buffer.
 * The buffer and its count hold the result until the next Composition or ResetBuffer.
 */
#include "screens/input/phone_table_read.h"

#include <algorithm>
#include <new>

#include "foundation/byte_order.h"
#include "screens/input/phone_keys.h"
#include "screens/input/phone_table_file.h"

namespace {

constexpr unsigned int kIndexHead = 8;
constexpr unsigned int kIndexEntryBytes = 12;

}  // namespace

CPhoneTableRead::~CPhoneTableRead() {
    delete[] m_pWords;
}

int CPhoneTableRead::OpenIme(const unsigned char* index, unsigned int indexSize, const unsigned char* data,
                             unsigned int dataSize) {
    int taken = 0;
    // Words are taken once per object: while m_pWords is set, a later call leaves them alone and
    // returns 0, though it may still replace the index.
    if (!m_pWords && data && dataSize >= 4 && LoadLeU32(data) == phone_table::kCandidateMagic) {
        // Bytes after the last whole word are dropped: a dataSize of 15 gives (15 - 4) / 4 = 2
        // words.
        const unsigned int words = (dataSize - 4) / 4;
        m_pWords = new (std::nothrow) uint32_t[words > 0 ? words : 1];
        if (m_pWords) {
            for (unsigned int i = 0; i < words; ++i) {
                m_pWords[i] = LoadLeU32(data + 4 + 4 * i);
            }
            m_nWordBytes = words * 4;
            taken = 1;
        }
    }
    TakeIndex(index, indexSize);
    return taken;
}

// A refused block leaves the entries held before in place. Word ranges are stored unchecked here;
// Composition tests them against the words it holds.
bool CPhoneTableRead::TakeIndex(const unsigned char* index, unsigned int indexSize) {
    if (!index || indexSize < kIndexHead || LoadLeU32(index) != phone_table::kCandidateMagic) {
        return false;
    }
    // Entries past the fortieth are ignored, as m_index has no room for them.
    const unsigned int count = std::min(LoadLeU32(index + 4), kMaxIndexEntries);
    if (count > (indexSize - kIndexHead) / kIndexEntryBytes) {
        return false;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned char* at = index + kIndexHead + kIndexEntryBytes * i;
        m_index[i] = {at[0], LoadLeU32(at + 4), LoadLeU32(at + 8)};
    }
    m_nIndexCount = count;
    return true;
}

void CPhoneTableRead::ResetBuffer() {
    std::fill(m_uCandidates, m_uCandidates + kMaxCandidates, 0u);
    m_nCandidateCount = 0;
}

uint32_t CPhoneTableRead::MakeMorphemeCode(const unsigned short* keys) {
    return PackPhoneKeys(keys, kMaxKeys, nullptr);
}

const SPHONEIME_INDEX* CPhoneTableRead::GetIndex(unsigned int firstIndex) const {
    for (unsigned int i = 0; i < m_nIndexCount; ++i) {
        if (m_index[i].firstIndex == firstIndex) {
            return &m_index[i];
        }
    }
    return nullptr;
}

// For the key '1' the code is 6, so the entry with firstIndex 6 is used; a header of 0x02000006 in
// its range matches, and the two words after it become the candidates.
int CPhoneTableRead::Composition(const unsigned short* keys) {
    ResetBuffer();
    const uint32_t code = MakeMorphemeCode(keys);
    // The low 6 bits are the first key's set index. Code 0 means there was no valid key, so no
    // entry is looked up.
    const SPHONEIME_INDEX* entry = code != 0 ? GetIndex(code & 0x3F) : nullptr;
    const unsigned int words = m_nWordBytes / 4;
    if (!entry || entry->firstWord > entry->endWord || entry->endWord > words) {
        return 0;
    }
    // Every record must lie whole before the end word; a record that runs past it ends the walk.
    for (unsigned int at = entry->firstWord; at < entry->endWord;) {
        const unsigned int count = GetMorphemeCount(m_pWords[at]);
        // at is below endWord here, so the subtraction cannot wrap.
        if (count > entry->endWord - at - 1) {
            break;
        }
        if (GetMorphemeCode(m_pWords[at]) == code) {
            // A header can claim up to 255 candidates; those past the 128 the buffer holds are
            // left out.
            m_nCandidateCount = std::min(count, kMaxCandidates);
            std::copy(m_pWords + at + 1, m_pWords + at + 1 + m_nCandidateCount, m_uCandidates);
            break;
        }
        // Steps over the header as well, so a record without candidates still moves the walk on.
        at += 1 + count;
    }
    return static_cast<int>(m_nCandidateCount);
}
