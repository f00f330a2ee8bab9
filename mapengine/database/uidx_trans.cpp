#include "mapengine/database/uidx_trans.h"

#include "mapengine/database/element_headers.h"
#include "mapengine/database/map_filename.h"

namespace {
constexpr uint32_t kEntryBytes = 4;
}  // namespace

int CUidxTrans::Open(CMapFilename& names, const unsigned short* fileName) {
    Close();
    return m_file.Open(names.getFilename(fileName));
}

int CUidxTrans::GetUIdx(uint32_t uid, uint32_t* offset) {
    // Ids from 2^30 on would wrap a 32-bit entry offset; no index file reaches them.
    if (uid >= m_file.GetFileSize() / kEntryBytes) {
        return 0;
    }
    unsigned char bytes[kEntryBytes];
    if (m_file.ReadFrom(uid * kEntryBytes, bytes, kEntryBytes) != kEntryBytes) {
        return 0;
    }
    *offset = LoadLeU32(bytes);
    return 1;
}
