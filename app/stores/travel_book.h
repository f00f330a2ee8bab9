#pragma once
// The travel book: a guide to sights loaded from "travelbook.tlb" of the data root's travel book
// folder, searched by scenery name, city, province and distance. The descriptions stay in
// "TravelBookPOI.tlb" beside it, one file shared by every travel book through a use count and read
// one description at a time.
//
// Entry list: UTF-16 little-endian text without terminator. Lines are separated by '$'; the file's
// last unit ends the last line and is never part of it. Fields are separated by TAB: 1 the number,
// 2 the scenery name, 5 the city name, 6 and 7 longitude and latitude in micro-degrees, 8 the
// address, 9 the telephone; the others are not used.
//
// Description file: at byte 4 × (r + 1), for line r ≥ 1, the u32 byte position of line r's
// description; at a description position a u32 unit count, then the units. Counts that reach
// beyond the file are cut to the units it holds.
#include <cstdint>

#include "app/stores/province_table.h"
#include "app/stores/travel_book_item.h"
#include "foundation/ce_list.h"
#include "foundation/geometry_types.h"

class CMapEngine;
class CMMFile;

// The shared description file; without a file behind it every read delivers nothing.
class CTravelBookDataFile {
public:
    // Opens the file at path when it exists.
    explicit CTravelBookDataFile(const unsigned short* path);
    ~CTravelBookDataFile();
    CTravelBookDataFile(const CTravelBookDataFile&) = delete;
    CTravelBookDataFile& operator=(const CTravelBookDataFile&) = delete;

    // The u32 at byte position; 0 when the file does not hold it.
    uint32_t ReadU32(uint32_t position) const;
    // A new zero-terminated array (delete[]) of the description at position: its stored count of
    // units, cut to those the file holds.
    unsigned short* ReadDescription(uint32_t position) const;

private:
    CMMFile* m_pFile = nullptr;
};

class CTravelBook {
public:
    using ResultList = CeList<STravelBookItem*>;

    // Lines of this city index give no entry. The index is the one the original maps of this list
    // format give a city the guide leaves out; a map that numbers its cities otherwise sets its own.
    static constexpr int32_t kDefaultHiddenCityCode = 158;
    static int32_t sm_nHiddenCityCode;

    // Registers a use of the shared description file (refreshing the shared province table with
    // engine, or the core data's engine when it is null, when the file is opened), then loads the
    // entry list of the travel book folder.
    explicit CTravelBook(CMapEngine* engine);
    ~CTravelBook();
    CTravelBook(const CTravelBook&) = delete;
    CTravelBook& operator=(const CTravelBook&) = delete;

    // Each search empties the result list, fills it in entry order and returns it; the pointers
    // stay valid while the travel book lives.
    // Entries whose scenery name contains text (case-sensitive; an empty text is in every name).
    ResultList* FindBySceneryName(const unsigned short* text);
    // Entries whose city name equals text exactly.
    ResultList* FindByCityName(const unsigned short* text);
    // Entries whose province name contains text.
    ResultList* FindByProvName(const unsigned short* text);
    // Entries from minDistance to maxDistance metres (both included) from point, nearest first
    // and at equal distance in entry order; distances receives each result's distance.
    ResultList* FindByDistance(const tagPOINT& point, int32_t minDistance, int32_t maxDistance,
                               CeList<int32_t>& distances);

    // Replaces the entries by those of an entry-list text of bytes bytes (an odd last byte is
    // ignored). A line becomes an entry unless its city is unknown to the map (-1) or hidden.
    void Parse(const uint8_t* text, uint32_t bytes);

    uint32_t GetCount() const { return m_nCount; }
    const STravelBookItem* GetItem(uint32_t index) const {
        return index < m_nCount ? &m_pItems[index] : nullptr;
    }

    // The shared description file, opened when nobody uses it; counts one more user.
    static CTravelBookDataFile* BeginUse_TravelBookDataFilePtr(CMapEngine* engine);
    // Counts one user less; the last one closes the file. The argument is not used.
    static void EndUse_TravelBookDataFilePtr(CTravelBookDataFile* file);
    // The one province table of every travel book, made at the first call, kept to program exit.
    static CChinaProvTable& GetProvTable();

    static CTravelBookDataFile* sm_pTravelBookDataFile;
    static int sm_nFileRefCount;

private:
    void Load();
    void DestroyItems();
    template <class Match>
    ResultList* FindWhere(Match match);

    uint32_t m_nCount = 0;
    STravelBookItem* m_pItems = nullptr;
    ResultList m_ResultList;
};
