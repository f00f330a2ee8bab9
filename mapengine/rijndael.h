#pragma once
// The Rijndael (AES) decryptor of the map header and the file footer.
//
// The keys are settings, never part of the library: the deployment hands the map key, the second
// key and the initial chain block (the CBC initialisation vector) to SetKeys at start-up, before
// any map opens. Until then every decryptor stays without a key and Decrypt returns 0.
#include <cstdint>

#include "mapengine/icrypt.h"

class CRijndael : public ICrypt {
public:
    static constexpr unsigned int kKeyBytes = 16;
    static constexpr unsigned int kMaxBytes = 32;  // longest key and block
    static constexpr unsigned int kMaxRounds = 14;

    // Stores the two keys and the chain block for every decryptor made afterwards.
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

    // One 16-byte block; one block of the configured length.
    void DefDecryptBlock(const unsigned char* in, unsigned char* out) override;
    void DecryptBlock(const unsigned char* in, unsigned char* out) override;
    // n bytes as n / block length blocks: CBC for mode 1, ECB for modes other than 1 and 2. The
    // chain stays in the object, so consecutive CBC calls continue one stream. 0 and nothing
    // written when no key is ready, n is 0 or not a multiple of the block length, or for mode 2
    // (CFB needs the encryption direction, which this decryptor lacks). in and out must not
    // overlap.
    int Decrypt(const unsigned char* in, unsigned char* out, unsigned int n, int mode) override;

private:
    using RoundKeys = uint32_t[kMaxRounds + 1][kMaxBytes / 4];

    void ExpandKey(const uint8_t* key, RoundKeys& encryption);
    void MakeDecryptionKeys(const RoundKeys& encryption);
    void DecryptWords(const unsigned char* in, unsigned char* out, unsigned int nb);

    uint8_t m_keyReady;
    unsigned int m_keyLength;
    unsigned int m_blockLength;
    unsigned int m_rounds;
    uint8_t m_chain[kMaxBytes];
    // Round keys in the order the inverse cipher applies them.
    RoundKeys m_decryptionKeys;
};
