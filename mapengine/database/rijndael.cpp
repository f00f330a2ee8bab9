/*
 * Implements the Rijndael block cipher with lookup tables, for keys and blocks of 16, 24 or 32
 * bytes, in plain block, CBC and CFB modes. SetKeys stores process-wide keys under a lock, and a
 * cipher constructed afterwards derives its own round keys from them through MakeKey. Encrypt and
 * Decrypt choose a step for the mode, and EachBlock applies it block by block, ending in
 * TransformWords. CBC and CFB carry m_chain from block to block and from call to call, so the
 * order of calls matters and one object must not be used by two threads at once.
 */
#include "mapengine/database/rijndael.h"

#include <cstring>
#include <mutex>

namespace {

// The deployment's keys, as SetKeys stored them.
struct SKeySettings {
    // Guards all the members below; SetKeys, ClearKeys and the constructor take it.
    std::mutex lock;
    bool present = false;
    uint8_t mapKey[CRijndael::kKeyBytes] = {};
    uint8_t secondKey[CRijndael::kKeyBytes] = {};
    uint8_t chain[CRijndael::kKeyBytes] = {};
};

// A function-local static is created on first use, exactly once even with several threads, so
// ciphers built during static initialisation find it ready.
SKeySettings& KeySettings() {
    static SKeySettings settings;
    return settings;
}

uint32_t LoadBigEndian(const unsigned char* p) {
    // The bytes are widened before shifting, since a plain byte would become a signed int and a
    // shift by 24 could reach its sign bit.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void StoreBigEndian(uint32_t v, unsigned char* p) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

uint8_t ByteOf(uint32_t word, unsigned int row) {
    // Row 0 is the most significant byte: for 0x11223344, row 1 gives 0x22.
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

// The tables of one direction of the cipher.
struct SDirection {
    const std::array<uint32_t, 256>* rounds[4];  // round table per row
    const std::array<uint8_t, 256>* box;         // substitution of the last round
    bool forward;                                // row shifts to the left (cipher) or right
};

constexpr SDirection kCipher = {
    {&ICrypt::sm_T1, &ICrypt::sm_T2, &ICrypt::sm_T3, &ICrypt::sm_T4}, &ICrypt::sm_S, true};
constexpr SDirection kInverseCipher = {
    {&ICrypt::sm_T5, &ICrypt::sm_T6, &ICrypt::sm_T7, &ICrypt::sm_T8}, &ICrypt::sm_Si, false};

// One block of nb words through rounds + 1 round keys, table-driven: every inner round is four
// table lookups per column; the last substitutes through the box alone.
void TransformWords(const unsigned char* in, unsigned char* out, unsigned int nb, unsigned int rounds,
                    const uint32_t (*keys)[CRijndael::kMaxBytes / 4], const SDirection& direction) {
    // Maps block sizes of 4, 6 and 8 words to table rows 0, 1 and 2.
    const std::array<uint8_t, 4>& shifts = ICrypt::sm_shifts[(nb - 4) / 2];
    uint32_t state[CRijndael::kMaxBytes / 4];
    uint32_t next[CRijndael::kMaxBytes / 4];
    for (unsigned int j = 0; j < nb; ++j) {
        // The first round key is mixed in before any round. The whole input block is read here,
        // before output is written, so in and out may be the same buffer.
        state[j] = LoadBigEndian(in + 4 * j) ^ keys[0][j];
    }
    // Row `row` of column j of the shifted state.
    auto shifted = [&](unsigned int j, unsigned int row) {
        // Adding nb first keeps the unsigned difference from wrapping. With nb 6, column 0 and a
        // shift of 1, this gives column 5; a wrapped value would give 3.
        const unsigned int from = direction.forward ? j + shifts[row] : j + nb - shifts[row];
        return ByteOf(state[from % nb], row);
    };
    for (unsigned int round = 1; round < rounds; ++round) {
        for (unsigned int j = 0; j < nb; ++j) {
            // Each new column takes bytes from several old ones, so results go to a second array
            // and replace the state only when the round is complete.
            next[j] = (*direction.rounds[0])[shifted(j, 0)] ^ (*direction.rounds[1])[shifted(j, 1)] ^
                      (*direction.rounds[2])[shifted(j, 2)] ^ (*direction.rounds[3])[shifted(j, 3)] ^
                      keys[round][j];
        }
        std::memcpy(state, next, nb * sizeof(uint32_t));
    }
    const std::array<uint8_t, 256>& box = *direction.box;
    for (unsigned int j = 0; j < nb; ++j) {
        const uint32_t column = (uint32_t{box[shifted(j, 0)]} << 24) | (uint32_t{box[shifted(j, 1)]} << 16) |
                                (uint32_t{box[shifted(j, 2)]} << 8) | box[shifted(j, 3)];
        StoreBigEndian(column ^ keys[rounds][j], out + 4 * j);
    }
}

}  // namespace

void CRijndael::SetKeys(const uint8_t mapKey[kKeyBytes], const uint8_t secondKey[kKeyBytes],
                        const uint8_t chain[kKeyBytes]) {
    // Only ciphers constructed later see these keys; existing ones keep the round keys they
    // already derived.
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
    : m_keyReady(0),
      m_keyLength(0),
      m_blockLength(0),
      m_rounds(0),
      m_chain(),
      m_encryptionKeys(),
      m_decryptionKeys() {
    SKeySettings& settings = KeySettings();
    std::lock_guard<std::mutex> guard(settings.lock);
    if (settings.present) {
        // The lock is still held here because MakeKey reads straight from the shared arrays.
        // Without stored keys the cipher stays unready, and Encrypt and Decrypt return 0 until a
        // MakeKey succeeds.
        MakeKey(secondKey ? settings.secondKey : settings.mapKey, settings.chain, kKeyBytes, kKeyBytes);
    }
}

CRijndael::~CRijndael() {
    // Key material does not outlive the cipher.
    std::memset(m_encryptionKeys, 0, sizeof(m_encryptionKeys));
    std::memset(m_decryptionKeys, 0, sizeof(m_decryptionKeys));
    std::memset(m_chain, 0, sizeof(m_chain));
}

int CRijndael::MakeKey(const uint8_t* key, const uint8_t* chain, unsigned int keyLength,
                       unsigned int blockLength) {
    // Cleared first, so a call with bad arguments leaves the cipher unready instead of working on
    // with its previous key.
    m_keyReady = 0;
    if (!key || !chain || !IsRijndaelLength(keyLength) || !IsRijndaelLength(blockLength)) {
        return 0;
    }
    m_keyLength = keyLength;
    m_blockLength = blockLength;
    // The longer of key and block decides: 16 bytes give 10 rounds, 24 give 12 and 32 give 14.
    m_rounds = 6 + (keyLength > blockLength ? keyLength : blockLength) / 4;
    std::memcpy(m_chain, chain, blockLength);
    // The order is fixed: the expansion needs the lengths and round count set above, and the
    // decryption keys are derived from its result.
    ExpandKey(key);
    MakeDecryptionKeys();
    m_keyReady = 1;
    return 1;
}

void CRijndael::ExpandKey(const uint8_t* key) {
    const unsigned int nk = m_keyLength / 4;
    const unsigned int nb = m_blockLength / 4;
    const unsigned int total = nb * (m_rounds + 1);
    uint32_t words[(kMaxRounds + 1) * (kMaxBytes / 4)];
    for (unsigned int i = 0; i < nk; ++i) {
        words[i] = LoadBigEndian(key + 4 * i);
    }
    for (unsigned int i = nk; i < total; ++i) {
        uint32_t temp = words[i - 1];
        // Every nk-th word gets the rotation, substitution and round constant. A 16-byte key with
        // a 32-byte block needs 120 words, so i reaches 116 and the index 116 / 4 - 1 = 28;
        // sm_rcon must have at least 29 entries.
        if (i % nk == 0) {
            temp = SubWord((temp << 8) | (temp >> 24)) ^ (uint32_t{sm_rcon[i / nk - 1]} << 24);
        } else if (nk > 6 && i % nk == 4) {
            // Reached only with 32-byte keys, where the word halfway through each group of 8 is
            // substituted as well.
            temp = SubWord(temp);
        }
        words[i] = words[i - nk] ^ temp;
    }
    for (unsigned int i = 0; i < total; ++i) {
        // The words were made in groups of the key length but are used in groups of the block
        // length: with nb 6, word 7 becomes word 1 of round key 1.
        m_encryptionKeys[i / nb][i % nb] = words[i];
    }
    std::memset(words, 0, sizeof(words));
}

// The equivalent inverse cipher applies the round keys backwards, the inner ones through the
// inverse mix-column.
void CRijndael::MakeDecryptionKeys() {
    const unsigned int nb = m_blockLength / 4;
    for (unsigned int step = 0; step <= m_rounds; ++step) {
        const uint32_t* from = m_encryptionKeys[m_rounds - step];
        // The first and last keys are applied where no column mixing takes place, so they are
        // copied as they are. With 10 rounds, step 0 takes encryption key 10 unchanged, step 3
        // takes key 7 transformed and step 10 takes key 0 unchanged.
        const bool inner = step > 0 && step < m_rounds;
        for (unsigned int j = 0; j < nb; ++j) {
            m_decryptionKeys[step][j] = inner ? InverseMixColumn(from[j]) : from[j];
        }
    }
}

void CRijndael::DefEncryptBlock(const unsigned char* in, unsigned char* out) {
    // Without a key nothing is written to out, and the caller is not told.
    if (m_keyReady) {
        TransformWords(in, out, 4, m_rounds, m_encryptionKeys, kCipher);
    }
}

void CRijndael::EncryptBlock(const unsigned char* in, unsigned char* out) {
    if (m_blockLength == 16) {
        DefEncryptBlock(in, out);
    } else if (m_keyReady) {
        TransformWords(in, out, m_blockLength / 4, m_rounds, m_encryptionKeys, kCipher);
    }
}

void CRijndael::DefDecryptBlock(const unsigned char* in, unsigned char* out) {
    if (m_keyReady) {
        TransformWords(in, out, 4, m_rounds, m_decryptionKeys, kInverseCipher);
    }
}

void CRijndael::DecryptBlock(const unsigned char* in, unsigned char* out) {
    if (m_blockLength == 16) {
        DefDecryptBlock(in, out);
    } else if (m_keyReady) {
        TransformWords(in, out, m_blockLength / 4, m_rounds, m_decryptionKeys, kInverseCipher);
    }
}

int CRijndael::Encrypt(const unsigned char* in, unsigned char* out, unsigned int n, int mode) {
    // A mode other than CBC or CFB selects the plain block step, which handles each block on its
    // own and leaves m_chain alone.
    const BlockStep step = mode == kModeCbc   ? &CRijndael::CbcEncryptBlock
                           : mode == kModeCfb ? &CRijndael::CfbEncryptBlock
                                              : &CRijndael::EncryptBlock;
    return EachBlock(in, out, n, step);
}

int CRijndael::Decrypt(const unsigned char* in, unsigned char* out, unsigned int n, int mode) {
    const BlockStep step = mode == kModeCbc   ? &CRijndael::CbcDecryptBlock
                           : mode == kModeCfb ? &CRijndael::CfbDecryptBlock
                                              : &CRijndael::DecryptBlock;
    return EachBlock(in, out, n, step);
}

int CRijndael::EachBlock(const unsigned char* in, unsigned char* out, unsigned int n, BlockStep step) {
    // Readiness is tested first because m_blockLength is 0 before a key is set and the remainder
    // would divide by it. No padding is added, so a partial block refuses the whole call before
    // any output.
    if (!m_keyReady || n == 0 || n % m_blockLength != 0) {
        return 0;
    }
    // Data split at block boundaries over several calls gives the same result as one call. To
    // decrypt in CBC or CFB what the same object has just encrypted, the chain must be set back
    // first, as MakeKey does.
    for (unsigned int offset = 0; offset < n; offset += m_blockLength) {
        (this->*step)(in + offset, out + offset);
    }
    return 1;
}

void CRijndael::CbcEncryptBlock(const unsigned char* in, unsigned char* out) {
    // Mixing in a local buffer leaves the input unchanged when out is a different buffer.
    uint8_t mixed[kMaxBytes];
    for (unsigned int i = 0; i < m_blockLength; ++i) {
        mixed[i] = in[i] ^ m_chain[i];
    }
    EncryptBlock(mixed, out);
    std::memcpy(m_chain, out, m_blockLength);
}

// The ciphertext is kept first, so in place decryption chains correctly too.
void CRijndael::CbcDecryptBlock(const unsigned char* in, unsigned char* out) {
    uint8_t cipher[kMaxBytes];
    std::memcpy(cipher, in, m_blockLength);
    DecryptBlock(cipher, out);
    for (unsigned int i = 0; i < m_blockLength; ++i) {
        out[i] ^= m_chain[i];
    }
    // The next block is unmixed with this block's ciphertext, not with its plaintext.
    std::memcpy(m_chain, cipher, m_blockLength);
}

void CRijndael::CfbEncryptBlock(const unsigned char* in, unsigned char* out) {
    CfbBlock(in, out, true);
}

void CRijndael::CfbDecryptBlock(const unsigned char* in, unsigned char* out) {
    CfbBlock(in, out, false);
}

void CRijndael::CfbBlock(const unsigned char* in, unsigned char* out, bool encrypting) {
    uint8_t stream[kMaxBytes];
    uint8_t cipher[kMaxBytes];
    // Both directions encrypt the chain to get the key stream, so CFB never runs the inverse
    // cipher.
    EncryptBlock(m_chain, stream);
    if (!encrypting) {
        // When in and out are the same buffer, the loop below overwrites the ciphertext that the
        // chain still needs.
        std::memcpy(cipher, in, m_blockLength);
    }
    for (unsigned int i = 0; i < m_blockLength; ++i) {
        out[i] = in[i] ^ stream[i];
    }
    // The chain takes the ciphertext in both directions: the output when encrypting, the saved
    // input when decrypting.
    std::memcpy(m_chain, encrypting ? out : cipher, m_blockLength);
    std::memset(stream, 0, sizeof(stream));
}
