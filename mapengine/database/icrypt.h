#pragma once
// The block-cipher interface of the map files' decryption, with the Rijndael tables that a
// table-driven cipher needs in both directions. The interface's own operations do nothing: block operations
// leave `out` untouched, Encrypt and Decrypt return 0.
#include <array>
#include <cstdint>

class ICrypt {
public:
    // Block modes of Encrypt and Decrypt; any other value means ECB.
    static constexpr int kModeCbc = 1;
    static constexpr int kModeCfb = 2;

    virtual void DefEncryptBlock(const unsigned char* in, unsigned char* out);
    virtual void EncryptBlock(const unsigned char* in, unsigned char* out);
    virtual int Encrypt(const unsigned char* in, unsigned char* out, unsigned int n, int mode);
    virtual void DefDecryptBlock(const unsigned char* in, unsigned char* out);
    virtual void DecryptBlock(const unsigned char* in, unsigned char* out);
    virtual int Decrypt(const unsigned char* in, unsigned char* out, unsigned int n, int mode);

    // S-box and inverse S-box.
    static const std::array<uint8_t, 256> sm_S;
    static const std::array<uint8_t, 256> sm_Si;
    // Encryption round tables: the mix-column of the S-box image of a byte, in the four byte
    // rotations (row 0 to row 3).
    static const std::array<uint32_t, 256> sm_T1;
    static const std::array<uint32_t, 256> sm_T2;
    static const std::array<uint32_t, 256> sm_T3;
    static const std::array<uint32_t, 256> sm_T4;
    // Decryption round tables: the inverse mix-column of the inverse S-box image of a byte, in the
    // four byte rotations (row 0 to row 3).
    static const std::array<uint32_t, 256> sm_T5;
    static const std::array<uint32_t, 256> sm_T6;
    static const std::array<uint32_t, 256> sm_T7;
    static const std::array<uint32_t, 256> sm_T8;
    // Inverse mix-column tables of a plain byte, used to turn encryption round keys into
    // decryption round keys.
    static const std::array<uint32_t, 256> sm_U1;
    static const std::array<uint32_t, 256> sm_U2;
    static const std::array<uint32_t, 256> sm_U3;
    static const std::array<uint32_t, 256> sm_U4;
    // Round constants of the key expansion (enough for 32-byte keys and blocks).
    static const std::array<uint8_t, 30> sm_rcon;
    // Row shifts per block length of 4, 6 and 8 words, for rows 0 to 3: the cipher takes row r of
    // column j from column j + shift, the inverse cipher from column j - shift.
    static const std::array<std::array<uint8_t, 4>, 3> sm_shifts;
    // GF(2^8) modulo x^8 + x^4 + x^3 + x + 1: sm_alog[i] = 3^i, and sm_log[x] = i with 3^i = x
    // for x != 0 (sm_log[0] is 0).
    static const std::array<uint8_t, 256> sm_alog;
    static const std::array<uint8_t, 256> sm_log;

protected:
    // Not deleted through the interface.
    ~ICrypt() = default;
};
