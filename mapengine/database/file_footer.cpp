/*
 * Decrypts on each call into the object's own copy, so the returned pointer lasts only while the
 * object does.
 */
#include "mapengine/database/file_footer.h"

#include "mapengine/database/rijndael.h"

CFileFooter::CFileFooter(const SFooter& stored) : m_stored(stored), m_decrypted() {}

const SFooter* CFileFooter::getDecryptedFooter() {
    CRijndael crypt(false);
    if (!crypt.Decrypt(m_stored.bytes, m_decrypted.bytes, SFooter::kBytes, ICrypt::kModeCbc)) {
        return nullptr;
    }
    return &m_decrypted;
}
