#pragma once
// Which provinces a route between two provinces may pass through. For every pair of province
// numbers (row = the smaller, column = the larger) a 64-bit mask allows provinces 0 to 63. The
// masks come from the map's text file "SSC.rpb"; without it every province is allowed.
//
// "SSC.rpb" has one line per pair: a, TAB, b, TAB, then digits of which the j-th says whether
// province j is allowed ('0' not allowed, any other digit allowed; provinces past the digits are
// not allowed; other characters are ignored).
#include <cstdint>

#include "mapengine/routing/bit_set.h"

// One stored mask: member p allows province p (0 .. 63) and is stored as bit 63 - p. The ninth
// byte is not part of the mask and is always 0xFF.
using CProvinceMask = CBitSet<64u, true>;

class CProvinceTable {
public:
    static constexpr unsigned int kRows = 32;
    static constexpr unsigned int kColumns = 64;

    // Every entry allows every province.
    CProvinceTable();

    // Reads the masks from the file at path over an all-allowing table; a missing or unreadable
    // file leaves every province allowed. Lines naming a row of 32 or more or a column of 64 or
    // more are ignored; digits past the 64th are ignored.
    void Load(const unsigned short* path);

    // The mask for the pair (in either order); AllAllowed for a pair without an entry.
    const CProvinceMask& Entry(unsigned char a, unsigned char b) const;

    // Whether the pair has an entry of its own: a differs from b, the smaller is below 32 and the
    // larger below 64.
    static bool HoldsPair(unsigned char a, unsigned char b);
    // The mask that allows every province.
    static const CProvinceMask& AllAllowed();

private:
    void ApplyLine(const char* begin, const char* end);

    CProvinceMask m_entries[kRows][kColumns];
};
