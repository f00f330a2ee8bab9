#pragma once
// CImageFileParser: the photo import's reader of the Photo folder. SearchFile lists the geotagged
// JPEG photos of a folder into a caller's array of photo records, with their paths and positions;
// CheckFileValid reads the GPS position, date-time and orientation of one photo's EXIF record;
// RetrieveThumbnailImage tells the size of the embedded thumbnail.
#include <cstdint>

#include "foundation/geometry_types.h"

enum EMyPhotoKind : int32_t {
    kMyPhotoEmpty = 0,   // a record left as the caller cleared it
    kMyPhotoFile = 1,    // a photo of the folder
    kMyPhotoParent = 2,  // the folder's parent entry ".." (the scan lists photos only)
};

// One photo record; the caller owns the array and clears it before a scan.
struct tagMYPHOTO_FILELIST {
    static constexpr int kNameBytes = 4116;
    char name[kNameBytes];  // the photo's path, 8-bit, zero-terminated
    int32_t x;              // micro-degrees
    int32_t y;
    int32_t kind;  // EMyPhotoKind
};

class CImageFileParser {
public:
    CImageFileParser() = default;
    virtual ~CImageFileParser() = default;

    // Lists the folder's JPEG photos that carry a GPS position into list from record start on,
    // each with its path (folder + entry name), its position and kind 1, never at or beyond
    // capacity; the scanning flag is set for the scan's length. Returns the position after the
    // last record filled (start when none was), 0 when the folder cannot be opened or the list
    // and start are not usable. The third and fourth arguments are not used.
    int32_t SearchFile(const unsigned short* folder, tagMYPHOTO_FILELIST* list, int32_t, int32_t,
                       int32_t capacity, int32_t start);
    // Reads the EXIF record of the file at the 8-bit path. With needPosition: 1 when it holds a
    // GPS position, which is then kept. Without: 1 when it holds a thumbnail, the position kept
    // when there is one. The date-time and orientation are kept in every case the file was read.
    int32_t CheckFileValid(const char* path, int32_t needPosition);
    // 1 with size set to the thumbnail's length when the photo at path holds one; else 0, size
    // unchanged. buffer is not written.
    int32_t RetrieveThumbnailImage(const unsigned short* path, uint8_t* buffer, uint32_t& size);

    tagPOINT GetPosition() const { return {m_nX, m_nY}; }
    const char* GetDateTime() const { return m_szDateTime; }
    int32_t GetOrientation() const { return m_nOrientation; }
    int32_t IsScanning() const { return m_bScanning; }

private:
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    char m_szDateTime[20] = {};
    int32_t m_nOrientation = 0;
    int32_t m_bScanning = 0;
};
