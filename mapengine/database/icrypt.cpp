/*
 * Works out the Rijndael tables at compile time and stores them in the static members of ICrypt.
 * The powers and logarithms in kField give field products and inverses, the inverses give the
 * S-box, and the S-box is turned round into its inverse. BuildRoundTable then combines one
 * substitution table with one coefficient column and a rotation, so the same code yields the
 * encryption, decryption and round-key tables. Each constant is built from those above it, so
 * their order must stay. The interface's own cipher operations are empty bodies.
 */
#include "mapengine/database/icrypt.h"

#include <array>

namespace {

// Arithmetic in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1 through powers of the generator 3.
struct SGaloisField {
    std::array<uint8_t, 256> alog{};  // 3^i
    std::array<uint8_t, 256> log{};   // i with 3^i = x, for x != 0

    constexpr SGaloisField() {
        unsigned int x = 1;
        for (unsigned int i = 0; i < 256; ++i) {
            alog[i] = static_cast<uint8_t>(x);
            // Multiplies x by 3 as x ^ 2x; when bit 7 is set, 0x11B brings the doubled value back
            // to eight bits. For x = 0x80, 0x100 ^ 0x11B = 0x1B, and 0x1B ^ 0x80 = 0x9B.
            x ^= (x << 1) ^ ((x & 0x80) ? 0x11B : 0);
            x &= 0xFF;
        }
        // Stops before 255 because 3^255 is 1 again, and a further round would change log[1] from
        // 0 to 255.
        for (unsigned int i = 0; i < 255; ++i) {
            log[alog[i]] = static_cast<uint8_t>(i);
        }
    }

    // Adds exponents modulo 255, the period of the powers of 3; zero is no power of 3 and is
    // handled apart. Example: log[2] = 25 and log[3] = 1, so 2 times 3 is alog[26] = 6.
    constexpr uint8_t Mul(uint8_t a, uint8_t b) const { return (a && b) ? alog[(log[a] + log[b]) % 255] : 0; }
    // Zero has no inverse and maps to 0, a case the S-box relies on for its entry 0.
    constexpr uint8_t Inverse(uint8_t a) const { return a ? alog[(255 - log[a]) % 255] : 0; }
};

constexpr SGaloisField kField;

// The shift works on a promoted int, so the cast is what drops the bits above the byte: 0x81 by 1
// gives 0x103, kept as 0x03.
constexpr uint8_t RotateByteLeft(uint8_t b, unsigned int n) {
    return static_cast<uint8_t>((b << n) | (b >> (8 - n)));
}

// The S-box: the field inverse followed by the affine map of the cipher.
constexpr std::array<uint8_t, 256> BuildSBox() {
    std::array<uint8_t, 256> s{};
    for (unsigned int x = 0; x < 256; ++x) {
        // Byte 0 has inverse 0 and becomes 0x63; byte 1 is its own inverse, its rotations combine
        // to 0x1F, and 0x1F ^ 0x63 = 0x7C.
        const uint8_t inv = kField.Inverse(static_cast<uint8_t>(x));
        s[x] = static_cast<uint8_t>(inv ^ RotateByteLeft(inv, 1) ^ RotateByteLeft(inv, 2) ^
                                    RotateByteLeft(inv, 3) ^ RotateByteLeft(inv, 4) ^ 0x63);
    }
    return s;
}

constexpr std::array<uint8_t, 256> kSBox = BuildSBox();

constexpr std::array<uint8_t, 256> BuildInverseSBox() {
    std::array<uint8_t, 256> si{};
    for (unsigned int x = 0; x < 256; ++x) {
        // The S-box is a permutation, so this writes every entry exactly once.
        si[kSBox[x]] = static_cast<uint8_t>(x);
    }
    return si;
}

constexpr std::array<uint8_t, 256> kInverseSBox = BuildInverseSBox();

constexpr std::array<uint8_t, 256> BuildIdentity() {
    std::array<uint8_t, 256> identity{};
    for (unsigned int x = 0; x < 256; ++x) {
        identity[x] = static_cast<uint8_t>(x);
    }
    return identity;
}

// Stands in for a substitution box where the tables must take the byte unchanged, as the sm_U
// tables do.
constexpr std::array<uint8_t, 256> kIdentity = BuildIdentity();

// The coefficients of row 0 to row 3 that a byte of row 0 contributes to its column.
using ColumnCoefficients = std::array<uint8_t, 4>;
constexpr ColumnCoefficients kMixColumn = {0x02, 0x01, 0x01, 0x03};
constexpr ColumnCoefficients kInverseMixColumn = {0x0E, 0x09, 0x0D, 0x0B};

// The column (c0·b, c1·b, c2·b, c3·b), big-endian, rotated right by 8 × rotation bits.
constexpr uint32_t ColumnWord(uint8_t b, const ColumnCoefficients& c, unsigned int rotation) {
    // For b = 0x63 and kMixColumn the products are C6, 63, 63, A5, giving 0xC66363A5; rotation 1
    // makes it 0xA5C66363, the column for a byte of row 1.
    const uint32_t word = (uint32_t{kField.Mul(b, c[0])} << 24) | (uint32_t{kField.Mul(b, c[1])} << 16) |
                          (uint32_t{kField.Mul(b, c[2])} << 8) | kField.Mul(b, c[3]);
    const unsigned int bits = 8 * rotation;
    // Rotation 0 is returned directly, since a shift by 32 would be undefined.
    return bits ? (word >> bits) | (word << (32 - bits)) : word;
}

// The column words of every byte after its substitution through box.
constexpr std::array<uint32_t, 256> BuildRoundTable(const ColumnCoefficients& c, unsigned int rotation,
                                                    const std::array<uint8_t, 256>& box) {
    std::array<uint32_t, 256> table{};
    for (unsigned int x = 0; x < 256; ++x) {
        table[x] = ColumnWord(box[x], c, rotation);
    }
    return table;
}

constexpr std::array<uint8_t, 30> BuildRoundConstants() {
    std::array<uint8_t, 30> rcon{};
    uint8_t r = 1;
    for (auto& entry : rcon) {
        entry = r;
        // Doubling in the field rather than in integers keeps the sequence going past 0x80, which
        // is followed by 0x1B and 0x36.
        r = kField.Mul(r, 2);
    }
    return rcon;
}

}  // namespace

// Every initialiser is a constant expression, so the tables are filled before any code runs.
const std::array<uint8_t, 256> ICrypt::sm_S = kSBox;
const std::array<uint8_t, 256> ICrypt::sm_Si = kInverseSBox;
const std::array<uint32_t, 256> ICrypt::sm_T1 = BuildRoundTable(kMixColumn, 0, kSBox);
const std::array<uint32_t, 256> ICrypt::sm_T2 = BuildRoundTable(kMixColumn, 1, kSBox);
const std::array<uint32_t, 256> ICrypt::sm_T3 = BuildRoundTable(kMixColumn, 2, kSBox);
const std::array<uint32_t, 256> ICrypt::sm_T4 = BuildRoundTable(kMixColumn, 3, kSBox);
const std::array<uint32_t, 256> ICrypt::sm_T5 = BuildRoundTable(kInverseMixColumn, 0, kInverseSBox);
const std::array<uint32_t, 256> ICrypt::sm_T6 = BuildRoundTable(kInverseMixColumn, 1, kInverseSBox);
const std::array<uint32_t, 256> ICrypt::sm_T7 = BuildRoundTable(kInverseMixColumn, 2, kInverseSBox);
const std::array<uint32_t, 256> ICrypt::sm_T8 = BuildRoundTable(kInverseMixColumn, 3, kInverseSBox);
const std::array<uint32_t, 256> ICrypt::sm_U1 = BuildRoundTable(kInverseMixColumn, 0, kIdentity);
const std::array<uint32_t, 256> ICrypt::sm_U2 = BuildRoundTable(kInverseMixColumn, 1, kIdentity);
const std::array<uint32_t, 256> ICrypt::sm_U3 = BuildRoundTable(kInverseMixColumn, 2, kIdentity);
const std::array<uint32_t, 256> ICrypt::sm_U4 = BuildRoundTable(kInverseMixColumn, 3, kIdentity);
const std::array<uint8_t, 30> ICrypt::sm_rcon = BuildRoundConstants();
// Only the 8-word block differs, moving rows 2 and 3 by 3 and 4 columns.
const std::array<std::array<uint8_t, 4>, 3> ICrypt::sm_shifts = {{{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 3, 4}}};
const std::array<uint8_t, 256> ICrypt::sm_alog = kField.alog;
const std::array<uint8_t, 256> ICrypt::sm_log = kField.log;

void ICrypt::DefEncryptBlock(const unsigned char*, unsigned char*) {}
void ICrypt::EncryptBlock(const unsigned char*, unsigned char*) {}
int ICrypt::Encrypt(const unsigned char*, unsigned char*, unsigned int, int) {
    return 0;
}
void ICrypt::DefDecryptBlock(const unsigned char*, unsigned char*) {}
void ICrypt::DecryptBlock(const unsigned char*, unsigned char*) {}
int ICrypt::Decrypt(const unsigned char*, unsigned char*, unsigned int, int) {
    return 0;
}
