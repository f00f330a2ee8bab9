/*
 * Checks CRijndael by comparing its output with fixed vectors, with OpenSSL and with
 * ReferenceRijndael, and by running data there and back. Helpers at the top turn hex text,
 * counters and fixed seeds into byte vectors. Keyed gives a test an object with its own key and
 * chain, while CRijndael::SetKeys sets keys for the whole class, which the fixture clears after
 * each test. An object carries its CBC or CFB chain from one call to the next, so a stream that is
 * compared from its start needs a newly keyed object.
 */
#include "mapengine/database/rijndael.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Takes two digits per byte, so "2b7e" gives 0x2b, 0x7e. A last unpaired digit is dropped without
// an error, and a pair that does not start with a hex digit makes std::stoul throw.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// Gives 00 01 02 and so on, the key pattern that the standard block vectors below are built on.
// Values would wrap after 255.
Bytes Counting(std::size_t n) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = static_cast<uint8_t>(i);
    }
    return out;
}

// The standard fixes the output sequence of std::mt19937 for a given seed, so a failing test sees
// the same bytes on each run. The low byte of each output is kept.
Bytes RandomBytes(std::size_t n, unsigned int seed) {
    std::mt19937 random(seed);
    Bytes out(n);
    for (auto& b : out) {
        b = static_cast<uint8_t>(random());
    }
    return out;
}

// Encryption without padding through OpenSSL.
Bytes OpenSslEncrypt(const EVP_CIPHER* cipher, const Bytes& key, const Bytes& iv, const Bytes& plain) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // One spare block of room, since EVP functions may in general write more than they were given
    // in a call. The resize at the end trims it.
    Bytes out(plain.size() + 16);
    int written = 0;
    int tail = 0;
    // ECB callers pass an empty iv, which becomes a null pointer here.
    EVP_EncryptInit_ex(ctx, cipher, nullptr, key.data(), iv.empty() ? nullptr : iv.data());
    // With padding left on, input of whole blocks would gain another 16 bytes and no longer match
    // CRijndael's output, which has the length of its input.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + written, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

Bytes OpenSslCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    return OpenSslEncrypt(EVP_aes_128_cbc(), key, iv, plain);
}

// A textbook byte-by-byte Rijndael encryptor for any key and block length, as an independent
// reference for the block lengths that OpenSSL's AES lacks.
class ReferenceRijndael {
public:
    // Lengths are counted in 4-byte words, and the longer of key and block sets the rounds: a
    // 16-byte key with a 32-byte block gives 6 + max(4, 8) = 14. The S-box has to be built first
    // because the key schedule reads it.
    ReferenceRijndael(const Bytes& key, unsigned int blockBytes) : m_nb(blockBytes / 4) {
        BuildSBox();
        const unsigned int nk = static_cast<unsigned int>(key.size() / 4);
        m_rounds = 6 + std::max(nk, m_nb);
        m_schedule = key;
        uint8_t rcon = 1;
        // Here i counts words. The schedule starts as the key itself and grows until each of the
        // m_rounds + 1 round keys has a full block: for a 16-byte key and block, 4 * 11 = 44 words
        // or 176 bytes.
        for (unsigned int i = nk; i < m_nb * (m_rounds + 1); ++i) {
            uint8_t t[4];
            std::memcpy(t, &m_schedule[4 * (i - 1)], 4);
            if (i % nk == 0) {
                // Saved because t[0] is overwritten before the rotation needs its old value for
                // t[3].
                const uint8_t first = t[0];
                t[0] = static_cast<uint8_t>(m_sbox[t[1]] ^ rcon);
                t[1] = m_sbox[t[2]];
                t[2] = m_sbox[t[3]];
                t[3] = m_sbox[first];
                rcon = Times2(rcon);
            } else if (nk > 6 && i % nk == 4) {
                // Only 32-byte keys (nk = 8) get here, at words 12, 20, 28 and so on: they take an
                // extra substitution halfway through each key-length group, without rotation or
                // round constant.
                for (auto& b : t) {
                    b = m_sbox[b];
                }
            }
            for (unsigned int b = 0; b < 4; ++b) {
                m_schedule.push_back(static_cast<uint8_t>(m_schedule[4 * (i - nk) + b] ^ t[b]));
            }
        }
    }

    // Encrypts exactly one block with no chaining, so the input must hold 4 * m_nb bytes. Round
    // key 0 goes in before the first round, which is why the schedule holds one more key than
    // there are rounds.
    Bytes Encrypt(const Bytes& in) const {
        Bytes s = in;
        AddRoundKey(s, 0);
        for (unsigned int round = 1; round <= m_rounds; ++round) {
            for (auto& b : s) {
                b = m_sbox[b];
            }
            ShiftRows(s);
            // The last round leaves out the column mixing, as the cipher defines it. Mixing there
            // too would change every result.
            if (round != m_rounds) {
                MixColumns(s);
            }
            AddRoundKey(s, round);
        }
        return s;
    }

private:
    // Doubles in the cipher's byte field: when the top bit falls out, the result is reduced with
    // 0x1B. So 0x57 becomes 0xAE, and 0xAE becomes 0x5C ^ 0x1B = 0x47.
    static uint8_t Times2(uint8_t a) { return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0)); }
    // Shift-and-add multiplication with XOR as the addition. For 0x57 times 3, both low bits of b
    // are set, so the product is 0x57 ^ 0xAE = 0xF9.
    static uint8_t Multiply(uint8_t a, uint8_t b) {
        uint8_t product = 0;
        for (; b; b >>= 1, a = Times2(a)) {
            if (b & 1) {
                product ^= a;
            }
        }
        return product;
    }
    // Computes the table from its definition instead of listing it, so a typing slip in a table
    // cannot hide here. It needs only Multiply and no other member state.
    void BuildSBox() {
        for (unsigned int x = 0; x < 256; ++x) {
            uint8_t inverse = 0;
            // Searches for the multiplicative inverse by trying each candidate. Zero has none, so
            // the condition on x skips the loop and leaves 0, which makes entry 0 equal to 0x63.
            for (unsigned int y = 1; y < 256 && x; ++y) {
                if (Multiply(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) {
                    inverse = static_cast<uint8_t>(y);
                }
            }
            uint8_t s = 0x63;
            // Each output bit is the XOR of five inverse bits, taken cyclically, on top of the
            // constant 0x63. For x = 1 the inverse is 1, bits 0 to 4 come out set, and the entry
            // is 0x63 ^ 0x1F = 0x7C.
            for (unsigned int bit = 0; bit < 8; ++bit) {
                const unsigned int v =
                    ((inverse >> bit) ^ (inverse >> ((bit + 4) % 8)) ^ (inverse >> ((bit + 5) % 8)) ^
                     (inverse >> ((bit + 6) % 8)) ^ (inverse >> ((bit + 7) % 8))) &
                    1;
                s = static_cast<uint8_t>(s ^ (v << bit));
            }
            m_sbox[x] = s;
        }
    }
    // Round keys lie back to back in the schedule, each as long as the block and not the key. With
    // a 24-byte block, round 2 starts at byte 48.
    void AddRoundKey(Bytes& s, unsigned int round) const {
        for (unsigned int i = 0; i < 4 * m_nb; ++i) {
            s[i] ^= m_schedule[4 * m_nb * round + i];
        }
    }
    void ShiftRows(Bytes& s) const {
        // Rows 2 and 3 move further when the block has eight columns; blocks of four and six
        // columns share the offsets 1, 2, 3.
        const unsigned int shifts[4] = {0, 1, m_nb == 8 ? 3u : 2u, m_nb == 8 ? 4u : 3u};
        // The state is stored column by column, so row r of column c is byte 4 * c + r. Reading
        // from a copy keeps bytes already moved from being used again: with four columns, s[13]
        // takes the old s[1], which was overwritten earlier in the loop.
        const Bytes before = s;
        for (unsigned int row = 1; row < 4; ++row) {
            for (unsigned int col = 0; col < m_nb; ++col) {
                s[4 * col + row] = before[4 * ((col + shifts[row]) % m_nb) + row];
            }
        }
    }
    void MixColumns(Bytes& s) const {
        for (unsigned int col = 0; col < m_nb; ++col) {
            uint8_t* c = &s[4 * col];
            // All four results depend on all four old bytes, so the column is copied before it is
            // overwritten.
            const uint8_t a[4] = {c[0], c[1], c[2], c[3]};
            for (unsigned int row = 0; row < 4; ++row) {
                c[row] = static_cast<uint8_t>(Multiply(a[row], 2) ^ Multiply(a[(row + 1) % 4], 3) ^
                                              a[(row + 2) % 4] ^ a[(row + 3) % 4]);
            }
        }
    }

    // Block length in 4-byte columns: 4, 6 or 8 in these tests.
    unsigned int m_nb;
    unsigned int m_rounds = 0;
    uint8_t m_sbox[256] = {};
    Bytes m_schedule;
};

class RijndaelTest : public ::testing::Test {
protected:
    // Keys given to SetKeys outlive the object that uses them. Without this, a later test that
    // expects an unkeyed CRijndael could find one ready.
    void TearDown() override { CRijndael::ClearKeys(); }
};

// A decryptor keyed directly, with an all-zero chain unless one is given.
struct Keyed {
    // The chain is taken by value so that it can be brought to the block length: an empty one
    // becomes all zeros. A constructor cannot use ASSERT_EQ, which returns from the function, so a
    // refused key is reported and the test goes on.
    explicit Keyed(const Bytes& key, unsigned int blockBytes = 16, Bytes chain = {}) : crypt(false) {
        chain.resize(blockBytes);
        EXPECT_EQ(1,
                  crypt.MakeKey(key.data(), chain.data(), static_cast<unsigned int>(key.size()), blockBytes));
    }
    CRijndael crypt;
};

TEST_F(RijndaelTest, TheStandardBlockVectorsOfEveryKeyLengthRunBothWays) {
    const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    struct Case {
        unsigned int keyBytes;
        const char* cipher;
    } cases[] = {
        {16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {32, "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyBytes);
        // One object serves both directions, so a single MakeKey call has to prepare decryption
        // and encryption alike. Mode 0 is plain ECB, with no chain involved.
        Keyed keyed(Counting(c.keyBytes));
        const Bytes cipher = FromHex(c.cipher);
        Bytes out(16);
        ASSERT_EQ(1, keyed.crypt.Decrypt(cipher.data(), out.data(), 16, 0));
        EXPECT_EQ(plain, out);
        ASSERT_EQ(1, keyed.crypt.Encrypt(plain.data(), out.data(), 16, 0));
        EXPECT_EQ(cipher, out);
    }
}

TEST_F(RijndaelTest, DecryptsTheStandardCbcVectorsAcrossCalls) {
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes cipher = FromHex(
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

    Keyed whole(key, 16, iv);
    Bytes out(64);
    ASSERT_EQ(1, whole.crypt.Decrypt(cipher.data(), out.data(), 64, ICrypt::kModeCbc));
    EXPECT_EQ(plain, out);

    // The chain stays in the object: block by block gives the same stream.
    Keyed stepwise(key, 16, iv);
    // Needs a second object, as the first one's chain has moved on to the end of the stream.
    Bytes pieces(64);
    for (unsigned int offset = 0; offset < 64; offset += 16) {
        ASSERT_EQ(
            1, stepwise.crypt.Decrypt(cipher.data() + offset, pieces.data() + offset, 16, ICrypt::kModeCbc));
    }
    EXPECT_EQ(plain, pieces);
}

// The CBC and CFB128 examples of NIST SP 800-38A (F.2, F.3.13 to F.3.18), run whole and in
// pieces: the chain carries the stream from one call to the next in both directions.
TEST_F(RijndaelTest, TheStandardCbcAndCfbVectorsRunBothWaysAcrossCalls) {
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const char* const key128 = "2b7e151628aed2a6abf7158809cf4f3c";
    const char* const key192 = "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b";
    const char* const key256 = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
    struct Case {
        const char* name;
        int mode;
        const char* key;
        const char* cipher;
    } cases[] = {
        {"CBC-AES128", ICrypt::kModeCbc, key128,
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"CBC-AES192", ICrypt::kModeCbc, key192,
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {"CBC-AES256", ICrypt::kModeCbc, key256,
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
        {"CFB128-AES128", ICrypt::kModeCfb, key128,
         "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
         "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6"},
        {"CFB128-AES192", ICrypt::kModeCfb, key192,
         "cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
         "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff"},
        {"CFB128-AES256", ICrypt::kModeCfb, key256,
         "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
         "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes key = FromHex(c.key);
        const Bytes cipher = FromHex(c.cipher);
        // The same 64 bytes go through in one, two and four calls. Both buffers must match however
        // the stream is cut.
        for (unsigned int piece : {64u, 32u, 16u}) {
            SCOPED_TRACE(piece);
            // Each direction has its own object because every call moves the chain on. Sharing one
            // would feed the decryptor a chain left behind by the encryptor.
            Keyed encryptor(key, 16, iv);
            Keyed decryptor(key, 16, iv);
            Bytes encrypted(64);
            Bytes decrypted(64);
            for (unsigned int offset = 0; offset < 64; offset += piece) {
                ASSERT_EQ(1, encryptor.crypt.Encrypt(plain.data() + offset, encrypted.data() + offset, piece,
                                                     c.mode));
                ASSERT_EQ(1, decryptor.crypt.Decrypt(cipher.data() + offset, decrypted.data() + offset, piece,
                                                     c.mode));
            }
            EXPECT_EQ(cipher, encrypted);
            EXPECT_EQ(plain, decrypted);
        }
    }
}

// OpenSSL's AES in ECB, CBC and CFB128 over a long stream, for every AES key length.
TEST_F(RijndaelTest, AgreesWithOpenSslInEveryModeAndKeyLength) {
    struct Case {
        unsigned int keyBytes;
        int mode;
        const EVP_CIPHER* cipher;
    } cases[] = {
        {16, 0, EVP_aes_128_ecb()},
        {24, 0, EVP_aes_192_ecb()},
        {32, 0, EVP_aes_256_ecb()},
        {16, ICrypt::kModeCbc, EVP_aes_128_cbc()},
        {24, ICrypt::kModeCbc, EVP_aes_192_cbc()},
        {32, ICrypt::kModeCbc, EVP_aes_256_cbc()},
        {16, ICrypt::kModeCfb, EVP_aes_128_cfb128()},
        {24, ICrypt::kModeCfb, EVP_aes_192_cfb128()},
        {32, ICrypt::kModeCfb, EVP_aes_256_cfb128()},
    };
    // 4096 bytes make 256 blocks, so a chaining mistake has far more room to show than in the
    // four-block vectors.
    const Bytes plain = RandomBytes(4096, 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keyBytes) + " mode " + std::to_string(c.mode));
        const Bytes key = RandomBytes(c.keyBytes, 12 + c.keyBytes);
        const Bytes chain = RandomBytes(16, 13);
        // OpenSSL gets no iv for ECB, yet CRijndael below is still given the random chain.
        // Agreement therefore also shows that mode 0 ignores it.
        const Bytes expected = OpenSslEncrypt(c.cipher, key, c.mode == 0 ? Bytes() : chain, plain);
        const unsigned int n = static_cast<unsigned int>(plain.size());

        Keyed encryptor(key, 16, chain);
        Bytes out(plain.size());
        ASSERT_EQ(1, encryptor.crypt.Encrypt(plain.data(), out.data(), n, c.mode));
        EXPECT_EQ(expected, out);

        Keyed decryptor(key, 16, chain);
        ASSERT_EQ(1, decryptor.crypt.Decrypt(expected.data(), out.data(), n, c.mode));
        EXPECT_EQ(plain, out);
    }
}

// Every key and block length in every mode: what is encrypted in place decrypts in place again.
TEST_F(RijndaelTest, EncryptThenDecryptGivesThePlainTextBack) {
    for (unsigned int blockBytes : {16u, 24u, 32u}) {
        for (unsigned int keyBytes : {16u, 24u, 32u}) {
            for (int mode : {0, ICrypt::kModeCbc, ICrypt::kModeCfb}) {
                SCOPED_TRACE(std::to_string(blockBytes) + "/" + std::to_string(keyBytes) + " mode " +
                             std::to_string(mode));
                const Bytes key = RandomBytes(keyBytes, 20 + keyBytes);
                const Bytes chain = RandomBytes(blockBytes, 21 + blockBytes);
                // Four blocks, so that the chained modes pass their state between blocks within
                // the call.
                const Bytes plain = RandomBytes(4 * blockBytes, 22 + blockBytes * keyBytes);
                const unsigned int n = static_cast<unsigned int>(plain.size());
                Bytes data = plain;
                Keyed encryptor(key, blockBytes, chain);
                ASSERT_EQ(1, encryptor.crypt.Encrypt(data.data(), data.data(), n, mode));
                // Rules out an Encrypt that returns 1 but leaves the data alone, which the round
                // trip by itself would accept.
                EXPECT_NE(plain, data);
                Keyed decryptor(key, blockBytes, chain);
                ASSERT_EQ(1, decryptor.crypt.Decrypt(data.data(), data.data(), n, mode));
                EXPECT_EQ(plain, data);
            }
        }
    }
}

TEST_F(RijndaelTest, KeySettingsSelectTheMapKeyOrTheSecondKey) {
    const Bytes mapKey = RandomBytes(16, 1);
    const Bytes secondKey = RandomBytes(16, 2);
    const Bytes chain = RandomBytes(16, 3);
    const Bytes plain = RandomBytes(4096, 4);
    // The constructor argument picks between these two keys: false takes the first, true the
    // second, and both share the chain. No MakeKey call is needed for the object to be ready.
    CRijndael::SetKeys(mapKey.data(), secondKey.data(), chain.data());

    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        const Bytes cipher = OpenSslCbcEncrypt(second ? secondKey : mapKey, chain, plain);
        CRijndael crypt(second);
        ASSERT_EQ(1, crypt.IsKeyReady());
        Bytes out(plain.size());
        // The expected text was made with CBC, so the literal mode 1 has to select CBC for this to
        // pass.
        ASSERT_EQ(1, crypt.Decrypt(cipher.data(), out.data(), static_cast<unsigned int>(out.size()), 1));
        EXPECT_EQ(plain, out);
    }
}

// CBC decryption XORs each block with the ciphertext block before it. In place, that block has
// already been replaced by plain text: bytes 16 to 31 need the old bytes 0 to 15. The decryptor
// must keep a copy, or everything from the second block on would be wrong.
TEST_F(RijndaelTest, InPlaceCbcDecryptionChainsOnTheCiphertext) {
    const Bytes key = RandomBytes(16, 5);
    const Bytes chain = RandomBytes(16, 6);
    const Bytes plain = RandomBytes(96, 7);
    Bytes data = OpenSslCbcEncrypt(key, chain, plain);
    Keyed keyed(key, 16, chain);
    ASSERT_EQ(1, keyed.crypt.Decrypt(data.data(), data.data(), 96, ICrypt::kModeCbc));
    EXPECT_EQ(plain, data);
}

TEST_F(RijndaelTest, LongBlocksMatchTheReferenceBothWays) {
    for (unsigned int blockBytes : {16u, 24u, 32u}) {
        for (unsigned int keyBytes : {16u, 24u, 32u}) {
            SCOPED_TRACE(std::to_string(blockBytes) + "/" + std::to_string(keyBytes));
            const Bytes key = RandomBytes(keyBytes, blockBytes + keyBytes);
            const Bytes plain = RandomBytes(blockBytes, blockBytes * keyBytes);
            const Bytes cipher = ReferenceRijndael(key, blockBytes).Encrypt(plain);
            Keyed keyed(key, blockBytes);
            Bytes out(blockBytes);
            // The single-block calls take no length or mode and their results are not checked for
            // a status, so only the output bytes tell whether they worked.
            keyed.crypt.DecryptBlock(cipher.data(), out.data());
            EXPECT_EQ(plain, out);
            keyed.crypt.EncryptBlock(plain.data(), out.data());
            EXPECT_EQ(cipher, out);
        }
    }
    // The reference agrees with the standard vector.
    EXPECT_EQ(FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"),
              ReferenceRijndael(Counting(16), 16).Encrypt(FromHex("00112233445566778899aabbccddeeff")));
}

TEST_F(RijndaelTest, RefusesLengthsItCannotServeInBothDirections) {
    const Bytes key = Counting(16);
    const Bytes in = RandomBytes(48, 8);
    // Reusing one object over all cases is fine although its chain moves, because only return
    // values and untouched buffers are checked, not the decrypted bytes.
    Keyed keyed(key);
    struct Case {
        unsigned int n;
        int mode;
        int expected;
    } cases[] = {
        {48, ICrypt::kModeCbc, 1},  // three whole blocks
        {40, ICrypt::kModeCbc, 0},  // not a multiple of the block
        {0, ICrypt::kModeCbc, 0},  {32, ICrypt::kModeCfb, 1},
        {24, ICrypt::kModeCfb, 0}, {32, 7, 1},  // any other mode is ECB
    };
    for (const Case& c : cases) {
        for (bool encrypting : {false, true}) {
            SCOPED_TRACE(std::to_string(c.n) + (encrypting ? " encrypting" : " decrypting"));
            // The filler makes any write visible. A refused call must leave all 48 bytes as they
            // were, not just return 0: 40 bytes hold two whole blocks and 8 more, and even those
            // two must not be processed.
            Bytes out(48, 0xEE);
            EXPECT_EQ(c.expected, encrypting ? keyed.crypt.Encrypt(in.data(), out.data(), c.n, c.mode)
                                             : keyed.crypt.Decrypt(in.data(), out.data(), c.n, c.mode));
            if (c.expected == 0) {
                EXPECT_EQ(Bytes(48, 0xEE), out);
            }
        }
    }

    CRijndael bad(false);
    // The buffer holds only 16 bytes, so a key length of 20 has to be refused before that many are
    // read. The next call pairs a good key length with an unsupported block length, and neither
    // failure may leave the object ready.
    EXPECT_EQ(0, bad.MakeKey(key.data(), key.data(), 20, 16));
    EXPECT_EQ(0, bad.MakeKey(key.data(), key.data(), 16, 8));
    EXPECT_EQ(0, bad.IsKeyReady());
}

TEST_F(RijndaelTest, WithoutKeySettingsNothingIsEncryptedOrDecrypted) {
    CRijndael crypt(false);
    EXPECT_EQ(0, crypt.IsKeyReady());
    const Bytes in = RandomBytes(32, 9);
    Bytes out(32, 0);
    EXPECT_EQ(0, crypt.Decrypt(in.data(), out.data(), 32, ICrypt::kModeCbc));
    EXPECT_EQ(0, crypt.Encrypt(in.data(), out.data(), 32, ICrypt::kModeCfb));
    // These two return nothing, so the buffer comparison below is the only check on them. The
    // input is random, so even copying it through unchanged would be noticed.
    crypt.EncryptBlock(in.data(), out.data());
    crypt.DecryptBlock(in.data(), out.data());
    EXPECT_EQ(Bytes(32, 0), out);
}

TEST_F(RijndaelTest, ThePlainInterfaceDecryptsNothing) {
    // Adds no overrides, and compiles only as long as ICrypt has no pure virtual methods. The
    // calls below therefore reach the interface's own defaults, which return 0 and write nothing.
    struct PlainCrypt : ICrypt {};
    PlainCrypt plain;
    ICrypt& crypt = plain;
    const Bytes in = RandomBytes(32, 10);
    Bytes out(32, 0x55);
    EXPECT_EQ(0, crypt.Decrypt(in.data(), out.data(), 32, ICrypt::kModeCbc));
    EXPECT_EQ(0, crypt.Encrypt(in.data(), out.data(), 32, ICrypt::kModeCbc));
    crypt.DecryptBlock(in.data(), out.data());
    EXPECT_EQ(Bytes(32, 0x55), out);
}

}  // namespace
