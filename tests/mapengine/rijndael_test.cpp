/*
 * Checks the CRijndael decryptor against the standard AES vectors, OpenSSL's AES-128-CBC and a
 * slow reference encryptor built here from the field arithmetic. A decryptor gets its key in one
 * of two ways: directly through MakeKey, which Keyed wraps, or from the static SetKeys settings,
 * between which the constructor's flag chooses. Those settings outlive a single test, so the
 * fixture clears them after each one. Random inputs come from fixed seeds, so a failure repeats on
 * the next run.
 */
#include "mapengine/rijndael.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Takes two digits at a time, so an odd last digit is dropped: "abc" gives the single byte 0xAB.
// The bound is written i + 1 < size because size - 1 would wrap round on an empty string.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// Gives 00 01 02 and so on, the key pattern of the standard block vectors; values wrap to 0 after
// 255.
Bytes Counting(std::size_t n) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = static_cast<uint8_t>(i);
    }
    return out;
}

// Keeps the low byte of each generator output. The standard fixes the sequence of mt19937, so a
// seed gives the same bytes with every library, which a distribution would not promise.
Bytes RandomBytes(std::size_t n, unsigned int seed) {
    std::mt19937 random(seed);
    Bytes out(n);
    for (auto& b : out) {
        b = static_cast<uint8_t>(random());
    }
    return out;
}

// AES-128-CBC encryption without padding through OpenSSL.
Bytes OpenSslCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // An update may need up to a block of room beyond the input length; the spare bytes are cut
    // off at the end.
    Bytes out(plain.size() + 16);
    int written = 0;
    int tail = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), iv.data());
    // With padding off OpenSSL accepts whole blocks only, so the plaintext length must be a
    // multiple of 16; the callers pass 4096 and 96 bytes.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + written, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

// A textbook byte-by-byte Rijndael encryptor for any key and block length, as an independent
// reference for the block lengths that OpenSSL's AES lacks.
class ReferenceRijndael {
public:
    // Expands the key into one block of round key for each round and one more. The round count
    // follows the longer of key and block: a 16-byte key with 32-byte blocks has nk 4 and m_nb 8,
    // so 14 rounds and 8 * 15 = 120 words. The S-box must be built first, since the expansion
    // reads it.
    ReferenceRijndael(const Bytes& key, unsigned int blockBytes) : m_nb(blockBytes / 4) {
        BuildSBox();
        const unsigned int nk = static_cast<unsigned int>(key.size() / 4);
        m_rounds = 6 + std::max(nk, m_nb);
        m_schedule = key;
        // Doubles in the field once per nk words: 1, 2, 4 up to 0x80, then 0x1B and 0x36.
        uint8_t rcon = 1;
        for (unsigned int i = nk; i < m_nb * (m_rounds + 1); ++i) {
            uint8_t t[4];
            std::memcpy(t, &m_schedule[4 * (i - 1)], 4);
            if (i % nk == 0) {
                // The rotation overwrites t[0] before t[3] needs its old value.
                const uint8_t first = t[0];
                t[0] = static_cast<uint8_t>(m_sbox[t[1]] ^ rcon);
                t[1] = m_sbox[t[2]];
                t[2] = m_sbox[t[3]];
                t[3] = m_sbox[first];
                rcon = Times2(rcon);
            } else if (nk > 6 && i % nk == 4) {
                // Keys of 32 bytes get an extra substitution, without rotation or rcon, halfway
                // through each group of eight words: at i = 12, 20 and so on.
                for (auto& b : t) {
                    b = m_sbox[b];
                }
            }
            for (unsigned int b = 0; b < 4; ++b) {
                m_schedule.push_back(static_cast<uint8_t>(m_schedule[4 * (i - nk) + b] ^ t[b]));
            }
        }
    }

    // Encrypts exactly one block of 4 * m_nb bytes, with no chaining. The last round leaves out
    // MixColumns, as the cipher defines it.
    Bytes Encrypt(const Bytes& in) const {
        Bytes s = in;
        AddRoundKey(s, 0);
        for (unsigned int round = 1; round <= m_rounds; ++round) {
            for (auto& b : s) {
                b = m_sbox[b];
            }
            ShiftRows(s);
            if (round != m_rounds) {
                MixColumns(s);
            }
            AddRoundKey(s, round);
        }
        return s;
    }

private:
    // Doubling in the AES field: a bit shifted out at the top is folded back as 0x1B, so 0x80
    // becomes 0x1B.
    static uint8_t Times2(uint8_t a) { return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0)); }
    // Shift-and-add with XOR as the addition: for b = 3 the product is a ^ Times2(a), so 0x57
    // gives 0x57 ^ 0xAE = 0xF9.
    static uint8_t Multiply(uint8_t a, uint8_t b) {
        uint8_t product = 0;
        for (; b; b >>= 1, a = Times2(a)) {
            if (b & 1) {
                product ^= a;
            }
        }
        return product;
    }
    // Finds each field inverse by trying every y, then applies the affine step. Zero has no
    // inverse and keeps 0, so entry 0 is 0x63. For x = 1 the inverse is 1, which sets bits 0 to 4,
    // and 0x63 ^ 0x1F gives 0x7C.
    void BuildSBox() {
        for (unsigned int x = 0; x < 256; ++x) {
            uint8_t inverse = 0;
            for (unsigned int y = 1; y < 256 && x; ++y) {
                if (Multiply(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) {
                    inverse = static_cast<uint8_t>(y);
                }
            }
            uint8_t s = 0x63;
            for (unsigned int bit = 0; bit < 8; ++bit) {
                // The parity of five bits of the inverse: the bit itself and those 4, 5, 6 and 7
                // places further on, wrapping at 8.
                const unsigned int v =
                    ((inverse >> bit) ^ (inverse >> ((bit + 4) % 8)) ^ (inverse >> ((bit + 5) % 8)) ^
                     (inverse >> ((bit + 6) % 8)) ^ (inverse >> ((bit + 7) % 8))) &
                    1;
                s = static_cast<uint8_t>(s ^ (v << bit));
            }
            m_sbox[x] = s;
        }
    }
    void AddRoundKey(Bytes& s, unsigned int round) const {
        for (unsigned int i = 0; i < 4 * m_nb; ++i) {
            s[i] ^= m_schedule[4 * m_nb * round + i];
        }
    }
    // The state lies column by column, with row r of column c at 4 * c + r. Row 0 does not move,
    // so the loop starts at row 1.
    void ShiftRows(Bytes& s) const {
        // Blocks of eight columns shift the last two rows by 3 and 4; shorter blocks shift them by
        // 2 and 3.
        const unsigned int shifts[4] = {0, 1, m_nb == 8 ? 3u : 2u, m_nb == 8 ? 4u : 3u};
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
            // The column is rewritten in place while each new byte still depends on all four old
            // ones.
            const uint8_t a[4] = {c[0], c[1], c[2], c[3]};
            for (unsigned int row = 0; row < 4; ++row) {
                c[row] = static_cast<uint8_t>(Multiply(a[row], 2) ^ Multiply(a[(row + 1) % 4], 3) ^
                                              a[(row + 2) % 4] ^ a[(row + 3) % 4]);
            }
        }
    }

    // Block length in four-byte columns: 4, 6 or 8.
    unsigned int m_nb;
    unsigned int m_rounds = 0;
    uint8_t m_sbox[256] = {};
    Bytes m_schedule;
};

class RijndaelTest : public ::testing::Test {
protected:
    void TearDown() override { CRijndael::ClearKeys(); }
};

// A decryptor keyed directly, with an all-zero chain unless one is given.
struct Keyed {
    // The chain is taken by value so that resize can fill a missing one with zeros up to the block
    // length. EXPECT is used because a fatal assertion cannot return from a constructor.
    explicit Keyed(const Bytes& key, unsigned int blockBytes = 16, Bytes chain = {}) : crypt(false) {
        chain.resize(blockBytes);
        EXPECT_EQ(1,
                  crypt.MakeKey(key.data(), chain.data(), static_cast<unsigned int>(key.size()), blockBytes));
    }
    CRijndael crypt;
};

TEST_F(RijndaelTest, DecryptsTheStandardBlockVectorsOfEveryKeyLength) {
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
        Keyed keyed(Counting(c.keyBytes));
        const Bytes cipher = FromHex(c.cipher);
        Bytes out(16);
        // With a zero chain the first block comes out alike in ECB and CBC, so this tests the
        // block transform rather than the mode.
        ASSERT_EQ(1, keyed.crypt.Decrypt(cipher.data(), out.data(), 16, 0));
        EXPECT_EQ(plain, out);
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
    Bytes pieces(64);
    // Each call must start from the last ciphertext block of the call before; a chain reset to the
    // IV would spoil every piece but the first.
    for (unsigned int offset = 0; offset < 64; offset += 16) {
        ASSERT_EQ(
            1, stepwise.crypt.Decrypt(cipher.data() + offset, pieces.data() + offset, 16, ICrypt::kModeCbc));
    }
    EXPECT_EQ(plain, pieces);
}

TEST_F(RijndaelTest, KeySettingsSelectTheMapKeyOrTheSecondKey) {
    const Bytes mapKey = RandomBytes(16, 1);
    const Bytes secondKey = RandomBytes(16, 2);
    const Bytes chain = RandomBytes(16, 3);
    const Bytes plain = RandomBytes(4096, 4);
    CRijndael::SetKeys(mapKey.data(), secondKey.data(), chain.data());

    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        const Bytes cipher = OpenSslCbcEncrypt(second ? secondKey : mapKey, chain, plain);
        CRijndael crypt(second);
        // No MakeKey call is needed here: the constructor has taken its key from the static
        // settings.
        ASSERT_EQ(1, crypt.IsKeyReady());
        Bytes out(plain.size());
        ASSERT_EQ(1, crypt.Decrypt(cipher.data(), out.data(), static_cast<unsigned int>(out.size()), 1));
        EXPECT_EQ(plain, out);
    }
}

TEST_F(RijndaelTest, InPlaceCbcDecryptionChainsOnTheCiphertext) {
    const Bytes key = RandomBytes(16, 5);
    const Bytes chain = RandomBytes(16, 6);
    const Bytes plain = RandomBytes(96, 7);
    Bytes data = OpenSslCbcEncrypt(key, chain, plain);
    Keyed keyed(key, 16, chain);
    // Each block is XORed with the ciphertext block before it, which the output has already
    // overwritten here, so the decryptor has to keep a copy.
    ASSERT_EQ(1, keyed.crypt.Decrypt(data.data(), data.data(), 96, ICrypt::kModeCbc));
    EXPECT_EQ(plain, data);
}

TEST_F(RijndaelTest, LongBlocksDecryptWhatTheReferenceEncrypts) {
    for (unsigned int blockBytes : {16u, 24u, 32u}) {
        for (unsigned int keyBytes : {16u, 24u, 32u}) {
            SCOPED_TRACE(std::to_string(blockBytes) + "/" + std::to_string(keyBytes));
            const Bytes key = RandomBytes(keyBytes, blockBytes + keyBytes);
            const Bytes plain = RandomBytes(blockBytes, blockBytes * keyBytes);
            const Bytes cipher = ReferenceRijndael(key, blockBytes).Encrypt(plain);
            Keyed keyed(key, blockBytes);
            Bytes out(blockBytes);
            // DecryptBlock takes no length; it handles one block of the size given to MakeKey.
            keyed.crypt.DecryptBlock(cipher.data(), out.data());
            EXPECT_EQ(plain, out);
        }
    }
    // The reference agrees with the standard vector.
    EXPECT_EQ(FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"),
              ReferenceRijndael(Counting(16), 16).Encrypt(FromHex("00112233445566778899aabbccddeeff")));
}

TEST_F(RijndaelTest, RefusesLengthsAndModesItCannotServe) {
    const Bytes key = Counting(16);
    const Bytes in = RandomBytes(48, 8);
    Keyed keyed(key);
    struct Case {
        unsigned int n;
        int mode;
        int expected;
    } cases[] = {
        {48, ICrypt::kModeCbc, 1},  // three whole blocks
        {40, ICrypt::kModeCbc, 0},  // not a multiple of the block
        {0, ICrypt::kModeCbc, 0},
        {32, ICrypt::kModeCfb, 0},  // needs the encryption direction
        {32, 7, 1},                 // any other mode is ECB
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The filler shows whether a refused call wrote anything: the whole buffer must still read
        // 0xEE.
        Bytes out(48, 0xEE);
        EXPECT_EQ(c.expected, keyed.crypt.Decrypt(in.data(), out.data(), c.n, c.mode));
        if (c.expected == 0) {
            EXPECT_EQ(Bytes(48, 0xEE), out);
        }
    }

    // A key of 20 bytes and a block of 8 are each refused, and the object must not count as keyed
    // afterwards.
    CRijndael bad(false);
    EXPECT_EQ(0, bad.MakeKey(key.data(), key.data(), 20, 16));
    EXPECT_EQ(0, bad.MakeKey(key.data(), key.data(), 16, 8));
    EXPECT_EQ(0, bad.IsKeyReady());
}

TEST_F(RijndaelTest, WithoutKeySettingsNothingDecrypts) {
    CRijndael crypt(false);
    EXPECT_EQ(0, crypt.IsKeyReady());
    const Bytes in = RandomBytes(32, 9);
    Bytes out(32, 0);
    EXPECT_EQ(0, crypt.Decrypt(in.data(), out.data(), 32, ICrypt::kModeCbc));
    EXPECT_EQ(Bytes(32, 0), out);
}

TEST_F(RijndaelTest, ThePlainInterfaceDecryptsNothing) {
    // Overrides nothing, so the calls below run the default bodies of ICrypt; they must report 0
    // and leave the output untouched.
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
