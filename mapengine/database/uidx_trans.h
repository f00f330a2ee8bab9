#pragma once
// An object-id index (SSC.idp, SSC.idl or SSC.idg): u32 entry u is the byte offset of the element
// header of object id u in the category's header file, 0xFFFFFFFF when there is no such object.
#include <cstdint>

#include "foundation/mm_file.h"

class CMapFilename;

class CUidxTrans {
public:
    // Closes a file still open and opens the index fileName of the map folder; 1 or 0.
    int Open(CMapFilename& names, const unsigned short* fileName);
    void Close() { m_file.Close(); }

    // Entry uid into offset; 1 when it was read whole, else 0 (also for an id beyond the file).
    int GetUIdx(uint32_t uid, uint32_t* offset);

private:
    CMMFile m_file;
};
