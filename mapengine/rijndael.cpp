/*
 * Decrypts Rijndael data in whole blocks, using keys kept in one process-wide, mutex-protected
 * settings object. SetKeys must run before a decryptor is constructed, because the constructor
 * expands the stored key into round keys of its own and takes its own copy of the chain block.
 * Later changes to the settings therefore do not reach existing objects. Decrypt walks the input
 * block by block through DecryptBlock down to DecryptWords, which works on big-endian column words
 * and lookup tables. In CBC mode each block also updates the chain held in the object, so calls on
 * one decryptor depend on their order.
 */
#include "mapengine/rijndael.h"

#include <cstring>
#include <mutex>

namespace {

// The deployment's keys, as SetKeys stored them.
struct SKeySettings {
    // Held while the keys are written, cleared or expanded, so a decryptor cannot combine a new
    // key with an old chain block.
    std::mutex lock;
    bool present = false;
    uint8_t mapKey[CRijndael::kKeyBytes] = {};
    uint8_t secondKey[CRijndael::kKeyBytes] = {};
    uint8_t chain[CRijndael::kKeyBytes] = {};
};

// The function-local static is constructed on first use, and C++ makes that construction
// thread-safe.
SKeySettings& KeySettings() {
    static SKeySettings settings;
    return settings;
}

uint32_t LoadBigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void StoreBigEndian(uint32_t v, unsigned char* p) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// Row 0 is the most significant byte: for 0x11223344, row 1 shifts right by 16 and yields 0x22.
uint8_t ByteOf(uint32_t word, unsigned int row) {
    return static_cast<uint8_t>(word >> (24 - 8 * row));
}

uint32_t SubWord(uint32_t w) {
    return (uint32_t{ICrypt::sm_S[ByteOf(w, 0)]} << 24) | (uint32_t{ICrypt::sm_S[ByteOf(w, 1)]} << 16) |
           (uint32_t{ICrypt::sm_S[ByteOf(w, 2)]} << 8) | ICrypt::sm_S[ByteOf(w, 3)];
}

uint32_t InverseMixColumn(uint32_t w) {
    return ICrypt::sm_U1[ByteOf(w, 0)] ^ ICrypt::sm_U2[ByteOf(w, 1)] ^ ICrypt::sm_U3[ByteOf(w, 2)] ^
           ICrypt::sm_U4[ByteOf(w, 3)];
}

bool IsRijndaelLength(unsigned int bytes) {
    return bytes == 16 || bytes == 24 || bytes == 32;
}

// Row shifts of the inverse cipher for a block of nb words.
const std::array<uint8_t, 4>& ShiftsFor(unsigned int nb) {
    // Block sizes of 4, 6 and 8 words select entries 0, 1 and 2.
    return ICrypt::sm_shifts[(nb - 4) / 2];
}

}  // namespace

void CRijndael::SetKeys(const uint8_t mapKey[kKeyBytes], const uint8_t secondKey[kKeyBytes],
                        const uint8_t chain[kKeyBytes]) {
    SKeySettings& settings = KeySettings();
    std::lock_guard<std::mutex> guard(settings.lock);
    std::memcpy(settings.mapKey, mapKey, kKeyBytes);
    std::memcpy(settings.secondKey, secondKey, kKeyBytes);
    std::memcpy(settings.chain, chain, kKeyBytes);
    settings.present = true;
}

void CRijndael::ClearKeys() {
    SKeySettings& settings = KeySettings();
    std::lock_guard<std::mutex> guard(settings.lock);
    std::memset(settings.mapKey, 0, kKeyBytes);
    std::memset(settings.secondKey, 0, kKeyBytes);
    std::memset(settings.chain, 0, kKeyBytes);
    settings.present = false;
}

CRijndael::CRijndael(bool secondKey)
    : m_keyReady(0), m_keyLength(0), m_blockLength(0), m_rounds(0), m_chain(), m_decryptionKeys() {
    SKeySettings& settings = KeySettings();
    std::lock_guard<std::mutex> guard(settings.lock);
    // Without stored keys m_keyReady stays 0. The lock is still held during MakeKey because it
    // reads the settings buffers directly.
    if (settings.present) {
        MakeKey(secondKey ? settings.secondKey : settings.mapKey, settings.chain, kKeyBytes, kKeyBytes);
    }
}

CRijndael::~CRijndael() {
    // Key material does not outlive the decryptor.
    std::memset(m_decryptionKeys, 0, sizeof(m_decryptionKeys));
    std::memset(m_chain, 0, sizeof(m_chain));
}

int CRijndael::MakeKey(const uint8_t* key, const uint8_t* chain, unsigned int keyLength,
                       unsigned int blockLength) {
    // Cleared first, so a rejected call also disables a key that was ready before.
    m_keyReady = 0;
    if (!key || !chain || !IsRijndaelLength(keyLength) || !IsRijndaelLength(blockLength)) {
        return 0;
    }
    m_keyLength = keyLength;
    m_blockLength = blockLength;
    // The longer of key and block decides: 16 bytes give 10 rounds, 24 give 12 and 32 give 14,
    // which is kMaxRounds.
    m_rounds = 6 + (keyLength > blockLength ? keyLength : blockLength) / 4;
    std::memcpy(m_chain, chain, blockLength);

    RoundKeys encryption = {};
    ExpandKey(key, encryption);
    MakeDecryptionKeys(encryption);
    std::memset(encryption, 0, sizeof(encryption));
    m_keyReady = 1;
    return 1;
}

void CRijndael::ExpandKey(const uint8_t* key, RoundKeys& encryption) {
    const unsigned int nk = m_keyLength / 4;
    const unsigned int nb = m_blockLength / 4;
    // One block of words per round plus one for the initial key addition: a 16-byte key and block
    // need 4 * 11 = 44 words.
    const unsigned int total = nb * (m_rounds + 1);
    uint32_t words[(kMaxRounds + 1) * (kMaxBytes / 4)];
    for (unsigned int i = 0; i < nk; ++i) {
        words[i] = LoadBigEndian(key + 4 * i);
    }
    for (unsigned int i = nk; i < total; ++i) {
        uint32_t temp = words[i - 1];
        // The round constant index grows as the key gets shorter than the block: a 16-byte key
        // with a 32-byte block needs 120 words, so i reaches 116 and the index 28.
        if (i % nk == 0) {
            temp = SubWord((temp << 8) | (temp >> 24)) ^ (uint32_t{sm_rcon[i / nk - 1]} << 24);
        } else if (nk > 6 && i % nk == 4) {
            // Reached only with 32-byte keys (nk = 8), for example at i = 12.
            temp = SubWord(temp);
        }
        words[i] = words[i - nk] ^ temp;
    }
    // Regroups the words by block size, not key size: with nb = 6, word 13 becomes word 1 of round
    // key 2.
    for (unsigned int i = 0; i < total; ++i) {
        encryption[i / nb][i % nb] = words[i];
    }
    std::memset(words, 0, sizeof(words));
}

// The equivalent inverse cipher applies the round keys backwards, the inner ones through the
// inverse mix-column.
void CRijndael::MakeDecryptionKeys(const RoundKeys& encryption) {
    const unsigned int nb = m_blockLength / 4;
    for (unsigned int step = 0; step <= m_rounds; ++step) {
        const uint32_t* from = encryption[m_rounds - step];
        // The first and last keys border steps without column mixing, so they are copied
        // unchanged.
        const bool inner = step > 0 && step < m_rounds;
        for (unsigned int j = 0; j < nb; ++j) {
            m_decryptionKeys[step][j] = inner ? InverseMixColumn(from[j]) : from[j];
        }
    }
}

void CRijndael::DecryptWords(const unsigned char* in, unsigned char* out, unsigned int nb) {
    const std::array<uint8_t, 4>& shifts = ShiftsFor(nb);
    uint32_t state[kMaxBytes / 4];
    uint32_t next[kMaxBytes / 4];
    for (unsigned int j = 0; j < nb; ++j) {
        state[j] = LoadBigEndian(in + 4 * j) ^ m_decryptionKeys[0][j];
    }
    // Column j of the shifted state takes row i from column j - shift(i).
    auto source = [&](unsigned int j, unsigned int row) { return state[(j + nb - shifts[row]) % nb]; };
    // Each new column draws on several old ones, so results collect in next and replace state only
    // once the round is complete.
    for (unsigned int round = 1; round < m_rounds; ++round) {
        for (unsigned int j = 0; j < nb; ++j) {
            next[j] = sm_T5[ByteOf(source(j, 0), 0)] ^ sm_T6[ByteOf(source(j, 1), 1)] ^
                      sm_T7[ByteOf(source(j, 2), 2)] ^ sm_T8[ByteOf(source(j, 3), 3)] ^
                      m_decryptionKeys[round][j];
        }
        std::memcpy(state, next, nb * sizeof(uint32_t));
    }
    for (unsigned int j = 0; j < nb; ++j) {
        // The last round has no column mixing, so it uses the plain inverse S-box instead of the
        // combined tables.
        const uint32_t column = (uint32_t{sm_Si[ByteOf(source(j, 0), 0)]} << 24) |
                                (uint32_t{sm_Si[ByteOf(source(j, 1), 1)]} << 16) |
                                (uint32_t{sm_Si[ByteOf(source(j, 2), 2)]} << 8) |
                                sm_Si[ByteOf(source(j, 3), 3)];
        StoreBigEndian(column ^ m_decryptionKeys[m_rounds][j], out + 4 * j);
    }
}

void CRijndael::DefDecryptBlock(const unsigned char* in, unsigned char* out) {
    if (m_keyReady) {
        DecryptWords(in, out, 4);
    }
}

void CRijndael::DecryptBlock(const unsigned char* in, unsigned char* out) {
    if (m_blockLength == 16) {
        DefDecryptBlock(in, out);
    } else if (m_keyReady) {
        DecryptWords(in, out, m_blockLength / 4);
    }
}

int CRijndael::Decrypt(const unsigned char* in, unsigned char* out, unsigned int n, int mode) {
    // Testing m_keyReady first also protects the modulo, since m_blockLength is 0 until a key has
    // been made.
    if (!m_keyReady || n == 0 || n % m_blockLength != 0 || mode == kModeCfb) {
        return 0;
    }
    for (unsigned int offset = 0; offset < n; offset += m_blockLength) {
        if (mode != kModeCbc) {
            DecryptBlock(in + offset, out + offset);
            continue;
        }
        // The ciphertext is kept first, so in place decryption chains correctly too.
        uint8_t cipher[kMaxBytes];
        std::memcpy(cipher, in + offset, m_blockLength);
        DecryptBlock(cipher, out + offset);
        for (unsigned int i = 0; i < m_blockLength; ++i) {
            out[offset + i] ^= m_chain[i];
        }
        // The saved ciphertext, not the plaintext, becomes the chain for the next block or the
        // next call.
        std::memcpy(m_chain, cipher, m_blockLength);
    }
    return 1;
}
