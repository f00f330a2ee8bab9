#include "mapengine/database/xtr_data.h"

#include "mapengine/database/element_headers.h"
#include "mapengine/database/map_filename.h"

namespace {

const unsigned short kXtrFileName[] = {'S', 'S', 'C', '.', 'x', 't', 'r', 0};

}  // namespace

int CXtrData::Open(CMapFilename& names) {
    return m_file.Open(names.getFilename(kXtrFileName));
}

int CXtrData::GetExtraData(uint32_t offset, SXtrData* out) {
    unsigned char bytes[SXtrData::kBytes];
    if (!m_file.IsAvailable() || offset == kNoElemOffset ||
        m_file.ReadFrom(offset, bytes, sizeof bytes) != sizeof bytes) {
        return 0;
    }
    out->first = LoadLeU16(bytes);
    out->second = LoadLeU16(bytes + 2);
    out->unread = LoadLeU32(bytes + 4);
    for (int i = 0; i < 4; ++i) {
        out->values[i] = LoadLeU16(bytes + 8 + 2 * i);
        out->signedValues[i] = LoadLeI16(bytes + 16 + 2 * i);
    }
    return 1;
}
