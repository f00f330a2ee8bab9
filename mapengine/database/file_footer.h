#pragma once
// An encrypted 192-byte file footer and its decrypted copy (map key, CBC from the initial chain
// block).

struct SFooter {
    static constexpr unsigned int kBytes = 192;
    unsigned char bytes[kBytes];
};

class CFileFooter {
public:
    explicit CFileFooter(const SFooter& stored);

    // Decrypts the stored footer into the copy and returns it; null when no map key is set.
    const SFooter* getDecryptedFooter();

private:
    SFooter m_stored;
    SFooter m_decrypted;
};
