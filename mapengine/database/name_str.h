#pragma once
// One name table of the map (SSC.nti, SSC.ntl, SSC.ntg or SSC.nts): name records addressed by
// their byte offset, each a u16 length L followed by L UTF-16 units, little-endian, without a
// terminator. A record that does not lie wholly inside the file cannot be read.
#include <cstdint>

#include "foundation/mm_file.h"

class CMapFilename;

class CNameStr {
public:
    // Units of the shared name buffer, terminator included.
    static constexpr unsigned int kSharedUnits = 512;

    CNameStr();
    ~CNameStr();
    CNameStr(const CNameStr&) = delete;
    CNameStr& operator=(const CNameStr&) = delete;

    // Opens the table fileName of the map folder. 0 when a table is already open or the file
    // cannot be opened, else 1.
    int Open(CMapFilename& names, const unsigned short* fileName);
    void Close();

    // The stored length L of the name at offset; 0 when it cannot be read.
    unsigned int GetStrLenFromib(uint32_t offset);
    // Copies the L units and a terminator into buffer and returns L when L < capacity (units,
    // terminator included); otherwise, or when the name cannot be read, returns 0 and leaves
    // the buffer as it was.
    unsigned int RetrieveNameFromib(uint32_t offset, unsigned int capacity, unsigned short* buffer);
    // The name in the shared buffer, terminated, with L stored through length (when given);
    // valid until the next shared-buffer read from this table. Null when the name cannot be
    // read or does not fit (L of 512 units or more).
    unsigned short* StaticStr_FromStrib(uint32_t offset, uint16_t* length);

private:
    // L of a record that lies wholly inside the file.
    bool ReadLength(uint32_t offset, uint16_t& length);
    // Reads L units after the length word into buffer and terminates them.
    bool ReadUnits(uint32_t offset, uint16_t length, unsigned short* buffer);

    unsigned short* m_shared;
    CMMFile m_file;
};
