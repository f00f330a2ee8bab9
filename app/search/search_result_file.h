#pragma once
// The temporary search result files of the Save folder: searches and browse actions write their
// results into one of these files, and the find and browse screens and the keyboards read them
// back. A file is a 32-bit kind tag, one header block whose layout depends on the kind, then
// fixed-size records; the record count is never stored but follows from the file length.
//
// All integers are little-endian; header records and SGisObject records are stored as their
// fixed in-memory layouts (every one of them asserts its offsets).
#include <cstddef>
#include <cstdint>

#include "app/core/map_location_info.h"
#include "foundation/gfile.h"
#include "mapengine/database/gis_object.h"
#include "ui/screenkit/my_poi_info.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "result files store records in host order");

// The result files by type; the file of type t is kResultFileNames[t] + ".fjg" in the Save folder.
enum EFQ9ResultType : int {
    FQ9_RESULT_ROAD = 0,             // merged road keyword result
    FQ9_RESULT_ROAD_NAMES = 1,       // road-name matches of the road keyword search
    FQ9_RESULT_ROAD_DOORPLATES = 2,  // doorplate matches of the road keyword search
    FQ9_RESULT_POI = 3,              // POI keyword result
    FQ9_RESULT_CROSSROADS = 4,       // crossroads of a road
    FQ9_RESULT_ALONG_ROUTE = 5,      // POIs along the route
    FQ9_RESULT_NEARBY = 6,           // POIs near a point
    FQ9_RESULT_ARRAY = 7,            // copy of a result list shown as a whole on the map
    FQ9_RESULT_AREAS = 8,            // areas of the road keyword result
    FQ9_RESULT_ROAD_INPUT = 9,       // road keyword input state (screens)
    FQ9_RESULT_POI_INPUT = 10,       // POI keyword input state (screens)
    FQ9_RESULT_CANDIDATES = 11,      // next-character candidates
    FQ9_BROWSE_FIND = 12,            // browse target: a search result or a travel book entry
    FQ9_BROWSE_NEARBY = 13,          // browse target: a nearby result
    FQ9_BROWSE_RESERVED1 = 14,
    FQ9_BROWSE_RESERVED2 = 15,
    FQ9_BROWSE_ROUTE_POINT = 16,  // a place picked as a new route point
    FQ9_BROWSE_MAP = 17,          // browse target: the stored browse-view centre
    FQ9_BROWSE_MYPOI = 18,        // a favourite place: editing or browsing
    FQ9_BROWSE_RECENT = 19,
    FQ9_BROWSE_TRAVEL_BOOK = 20,  // travel book list state (screens)
    FQ9_RESULT_TYPES = 21,
};

extern const char16_t* const kResultFileNames[FQ9_RESULT_TYPES];
extern const char16_t kResultFileExtension[];

// An administrative area: city and town codes, -1 for none.
struct SAdmArea {
    int16_t city;
    int16_t town;
};
static_assert(sizeof(SAdmArea) == 4, "area record size");

// The filter of a search: the layers searched and the areas it is limited to.
struct S_FINDQ9_FILTER {
    static constexpr unsigned int kLayers = 256;
    static constexpr unsigned int kAreas = 32;

    uint32_t layers[kLayers];  // 1: the layer is searched
    SAdmArea areas[kAreas];    // -1: none
    uint16_t areaCount;
    uint16_t padding;

    // Every layer searched, no area.
    void Reset();
};
static_assert(offsetof(S_FINDQ9_FILTER, areas) == 1024, "filter layout");
static_assert(offsetof(S_FINDQ9_FILTER, areaCount) == 1152, "filter layout");
static_assert(sizeof(S_FINDQ9_FILTER) == 1156, "filter size");

// Header of the keyword and position search results (2024 bytes).
struct SFindResultStrHead {
    static constexpr unsigned int kKeywordUnits = 128;

    unsigned short keyword[kKeywordUnits];  // zero-filled
    int32_t x;                              // search centre of a nearby search
    int32_t y;
    SGisObject road;  // the road whose crossroads are listed
    S_FINDQ9_FILTER filter;
    int32_t listPosition;  // kept by the result screens; a search writes 0
    int32_t group;         // category group of the search
};
static_assert(offsetof(SFindResultStrHead, x) == 256, "result header layout");
static_assert(offsetof(SFindResultStrHead, road) == 264, "result header layout");
static_assert(offsetof(SFindResultStrHead, filter) == 860, "result header layout");
static_assert(offsetof(SFindResultStrHead, listPosition) == 2016, "result header layout");
static_assert(sizeof(SFindResultStrHead) == 2024, "result header size");

// Header of a browse target: one place to show on the map (312 bytes).
struct SFindBrowserHead {
    SMapLocationInfo info;
    int32_t x;
    int32_t y;
    uint32_t reserved;   // written as 0
    int32_t myPoiIndex;  // index in the favourite-place store for a favourite, else 0
};
static_assert(offsetof(SFindBrowserHead, x) == 296, "browse header layout");
static_assert(offsetof(SFindBrowserHead, myPoiIndex) == 308, "browse header layout");
static_assert(sizeof(SFindBrowserHead) == 312, "browse header size");

// Header of a favourite place to edit (568 bytes).
struct SFindMyPOIHead {
    tagMYPOI_INFOQ3 poi;  // position, name, telephone and address; the rest zero
    uint32_t reserved;    // written as 0
    int32_t index;        // index in the favourite-place store, -1 for a new place
};
static_assert(offsetof(SFindMyPOIHead, index) == 564, "favourite header layout");
static_assert(sizeof(SFindMyPOIHead) == 568, "favourite header size");

// Header of the candidate file (12 reserved bytes).
struct SFindCandidateHead {
    uint8_t reserved[12];
};

// The file object: opened, used and closed inside one operation.
class CFQ9FindResultFile {
public:
    explicit CFQ9FindResultFile(uint32_t kindTag);
    virtual ~CFQ9FindResultFile();
    CFQ9FindResultFile(const CFQ9FindResultFile&) = delete;
    CFQ9FindResultFile& operator=(const CFQ9FindResultFile&) = delete;

    // Stores both sizes, then recounts.
    void SetSize(uint32_t headerSize, uint32_t recordSize);
    // With a path already set, force 0 and the same path: does nothing and returns 0. Otherwise
    // keeps a copy of path, reopens and returns the record count.
    int SetFileName(const unsigned short* path, int force);
    // Closes, then opens the path for reading and writing; a missing file is created with its
    // kind tag. 1 when the file is open.
    int OpenFile();
    void CloseFile();
    // Close, open, recount; the count.
    int ReOpen();
    // (file length - 4 - header size) / record size, 0 when shorter, closed or without a record
    // size; stored and returned.
    int SetRecordCount();

    // The header block into buf (header size bytes); 0 when closed, without a header, when the
    // kind tag differs or when the file does not hold the whole header.
    int ReadHeader(void* buf);
    // The header block at offset 4 (the tag stays); 0 when closed, without a header or when the
    // file is of another kind.
    int WriteHeader(const void* buf);
    // Records first .. first + n - 1 into buf (room for n records); records past the last are not
    // read. 0 when closed, first is not below the count, n is not positive, without a record size
    // or when the kind tag differs.
    int ReadData(uint32_t first, void* buf, int n);
    // n records after the last; 0 when closed, n is not positive or without a record size.
    int AppendData(const void* buf, int n);
    // Closes and deletes the file, resets the header in memory when resetHead is non-zero, then
    // creates the file anew with its tag (count 0). The header in memory is written only by
    // WriteHeader.
    void CleanUp(int resetHead);

    // Resets the header kept in memory; the base has none.
    virtual void ResetHead() {}

    int GetRecordCount() const { return m_nRecordCount; }
    uint32_t GetKindTag() const { return m_uKindTag; }
    bool IsOpen() { return m_File.IsAvailable() != 0; }

private:
    bool TagMatches();
    long long FileLength();
    bool SeekTo(long long offset);

    uint32_t m_uKindTag;
    int32_t m_nRecordCount = 0;
    uint32_t m_uRecordSize = 0;
    uint32_t m_uHeaderSize = 0;
    unsigned short* m_pPath = nullptr;
    CGFile m_File;
};

// A result file of one header kind: the header record kept in memory and written back when the
// object goes (which does nothing once the file is closed).
template <class Head, uint32_t kTag, uint32_t kRecordSize>
class CFQ9HeadedResultFile : public CFQ9FindResultFile {
public:
    static constexpr uint32_t kKindTag = kTag;
    static constexpr uint32_t kHeaderSize = sizeof(Head);

    CFQ9HeadedResultFile() : CFQ9FindResultFile(kTag) {}
    ~CFQ9HeadedResultFile() override {
        WriteHeader();
        CloseFile();
    }

    // Sets the sizes and the path, then reads the header, resetting it when the file holds none
    // of this kind. 1 when the header was read.
    int Open(const unsigned short* path) {
        SetSize(kHeaderSize, kRecordSize);
        SetFileName(path, 0);
        if (ReadHeader()) {
            return 1;
        }
        ResetHead();
        return 0;
    }
    int ReadHeader() { return CFQ9FindResultFile::ReadHeader(&m_Head); }
    int WriteHeader() { return CFQ9FindResultFile::WriteHeader(&m_Head); }

    Head m_Head{};
};

// Keyword and position search results: SGisObject records.
class CIQ9FindResultStrJug : public CFQ9HeadedResultFile<SFindResultStrHead, 0x5501, sizeof(SGisObject)> {
public:
    // Keyword and centre zero, no road, every layer and no area, list position 0, group 1.
    void ResetHead() override;
};

// One place to show on the map.
class CIQ9FindBroswerJug : public CFQ9HeadedResultFile<SFindBrowserHead, 0x5600, sizeof(SGisObject)> {
public:
    // Zeroes the location record and the point.
    void ResetHead() override;
};

// A favourite place to edit.
class CIQ9FindBrswMyPOIJug : public CFQ9HeadedResultFile<SFindMyPOIHead, 0x5650, sizeof(SGisObject)> {
public:
    // Zeroes the favourite-place record.
    void ResetHead() override;
};

// The areas of a result list: SAdmArea records; the header is the area chosen from the list.
class CIQ9FindResultAreaJug : public CFQ9HeadedResultFile<SAdmArea, 0x5700, sizeof(SAdmArea)> {
public:
    // No area chosen (-1, -1).
    void ResetHead() override;
};

// Next-character candidates: SFindKWCandidateResult records (12 bytes).
class CIQ9FindResultcampyJug : public CFQ9HeadedResultFile<SFindCandidateHead, 0x5500, 12> {};
