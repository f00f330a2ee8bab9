#pragma once
// Record identifiers of the picture packs are 32-bit; callers hand them over as long.
#include <cstdint>

// id as a record identifier; false when it lies outside the 32-bit range (no such record).
inline bool MRecordIdFromLong(long id, uint32_t* recordId) {
    if (id < 0 || static_cast<unsigned long>(id) > UINT32_MAX) {
        return false;
    }
    *recordId = static_cast<uint32_t>(id);
    return true;
}
