#pragma once
// The map header SSC.hdr: 6,144 bytes stored AES-128 encrypted (map key) as one CBC stream that
// begins at byte 5632 and wraps round to byte 0. The open map's decrypted header is one record for
// the whole process, read in place by the route search, the road snapping, the find, map
// matching and the application; it is written only while a map opens or closes.
#include <cstdint>

#include "foundation/geometry_types.h"

class CMapFilename;

// The decrypted header. Only the fields below are read; every other byte is carried.
struct SMmfFileHead {
    static constexpr unsigned int kBytes = 6144;
    static constexpr unsigned int kCityCodeCount = 1024;

    unsigned char bytes[kBytes];

    // The map is accepted only when this is 1.
    uint32_t Validity() const;
    // Line layers 0 up to this value hold the roads (users take its low 16 bits or the whole word).
    int32_t HighestRoadLayer() const;
    // Switch of the find's city-and-town test.
    uint16_t CityTownSwitch() const;
    // Number of a sub-folder, appended as "/%03d".
    int32_t SubFolderNumber() const;
    // Initial map centre (micro-degrees), for a first start without a saved position.
    tagPOINT InitialCentre() const;
    // City code i (0 to 1,023) of the area search; 0 for i out of range.
    int32_t CityCode(unsigned int i) const;
};

class CMapHrdaya {
public:
    // The open map's header, null while no map is open (C allocator).
    static SMmfFileHead* m_psMapHrdaya;

    // Reads and decrypts SSC.hdr of the folder into a newly allocated record (a record left from
    // before is freed first). 1 when the header is valid. When the file cannot be opened, is
    // shorter than a header or cannot be decrypted (no map key) the record is freed and 0
    // returned; a header whose validity word is not 1 returns 0 and stays allocated until Close.
    int Open(CMapFilename& names);
    // Frees the record; 0.
    int Close();
};

// Reads and decrypts SSC.hdr of folder and prefix (8-bit texts) into out without the validity
// test, leaving the open map's header alone. 1 when a whole header was read and decrypted.
int Map_ReadFileHead(const char* folder, const char* prefix, SMmfFileHead* out);
