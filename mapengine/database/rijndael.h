#pragma once
// The Rijndael (AES) cipher that decrypts the map header and the file footer, with the forward
// direction that CFB needs and that encrypts.
//
// The keys are settings, never part of the library: the deployment hands the map key, the second
// key and the initial chain block (the CBC initialisation vector) to SetKeys at start-up, before
// any map opens. Until then every cipher stays without a key and Encrypt and Decrypt return 0.
#include <cstdint>

#include "mapengine/database/icrypt.h"

class CRijndael : public ICrypt {
public:
    static constexpr unsigned int kKeyBytes = 16;
    static constexpr unsigned int kMaxBytes = 32;  // longest key and block
    static constexpr unsigned int kMaxRounds = 14;

    // Stores the two keys and the chain block for every cipher made afterwards.
    static void SetKeys(const uint8_t mapKey[kKeyBytes], const uint8_t secondKey[kKeyBytes],
                        const uint8_t chain[kKeyBytes]);
    // Forgets them (the state before SetKeys).
    static void ClearKeys();

    // false selects the map key, true the second key; both start from the stored chain block.
    explicit CRijndael(bool secondKey);
    ~CRijndael();
    CRijndael(const CRijndael&) = delete;
    CRijndael& operator=(const CRijndael&) = delete;

    // Rijndael key expansion for key and block lengths of 16, 24 or 32 bytes; copies the chain
    // block (blockLength bytes) and makes the key ready. 0 and no key for other lengths or null
    // pointers, else 1.
    int MakeKey(const uint8_t* key, const uint8_t* chain, unsigned int keyLength, unsigned int blockLength);
    int IsKeyReady() const { return m_keyReady; }

    // One 16-byte block; one block of the configured length. Nothing is written without a key.
    void DefEncryptBlock(const unsigned char* in, unsigned char* out) override;
    void EncryptBlock(const unsigned char* in, unsigned char* out) override;
    void DefDecryptBlock(const unsigned char* in, unsigned char* out) override;
    void DecryptBlock(const unsigned char* in, unsigned char* out) override;
    // n bytes as n / block length blocks: CBC for mode 1, CFB for mode 2 (both directions run the
    // forward cipher over the chain), ECB for any other mode. The chain stays in the object, so
    // consecutive calls continue one stream; the chain is the ciphertext of the last block. 0
    // and nothing written when no key is ready or n is 0 or not a multiple of the block length,
    // else 1. in and out may be the same buffer, but must not overlap otherwise.
    int Encrypt(const unsigned char* in, unsigned char* out, unsigned int n, int mode) override;
    int Decrypt(const unsigned char* in, unsigned char* out, unsigned int n, int mode) override;

private:
    using RoundKeys = uint32_t[kMaxRounds + 1][kMaxBytes / 4];
    using BlockStep = void (CRijndael::*)(const unsigned char* in, unsigned char* out);

    void ExpandKey(const uint8_t* key);
    void MakeDecryptionKeys();
    // Runs step over every block of n bytes; 0 and nothing done for a length it cannot serve.
    int EachBlock(const unsigned char* in, unsigned char* out, unsigned int n, BlockStep step);
    void CbcEncryptBlock(const unsigned char* in, unsigned char* out);
    void CbcDecryptBlock(const unsigned char* in, unsigned char* out);
    void CfbEncryptBlock(const unsigned char* in, unsigned char* out);
    void CfbDecryptBlock(const unsigned char* in, unsigned char* out);
    // out = E(chain) XOR in; the chain becomes the ciphertext (out when encrypting, in when not).
    void CfbBlock(const unsigned char* in, unsigned char* out, bool encrypting);

    uint8_t m_keyReady;
    unsigned int m_keyLength;
    unsigned int m_blockLength;
    unsigned int m_rounds;
    uint8_t m_chain[kMaxBytes];
    // Round keys in the order the cipher applies them, and in the order the inverse cipher does.
    RoundKeys m_encryptionKeys;
    RoundKeys m_decryptionKeys;
};
