#pragma once
// The province and city table of mainland China ("ChProCt3.tlb" in the Organic folder): a fixed
// list of provinces, each with its cities, whose city codes are replaced after loading by the
// index the open map gives each city of that name, so that the table joins the provinces to the
// numbering of the map in use.
//
// File layout, little-endian: u32 tag 0x20070104, u32 province count, u32 city count, 4 reserved
// bytes, then the 72-byte province records and the 68-byte city records of all provinces in one
// table. A record cut short by the end of the file reads its missing bytes as zero; the counts are
// bounded by what the file holds, so a damaged count never asks for more than the file's size.
#include <cstdint>

#include "foundation/ce_list.h"

class CMapEngine;
class CMapEngineAPI;

constexpr int kProvTableNameUnits = 32;

// One province record of the file (72 bytes).
struct S_CHINAPROVMAPPING_PROV {
    uint32_t firstCity;  // index (from 0) of the province's first city in the city table
    uint32_t cityCount;
    unsigned short name[kProvTableNameUnits];  // zero-terminated within the field
};
static_assert(sizeof(S_CHINAPROVMAPPING_PROV) == 72, "province record layout");

// One city record of the file and of a province's list (68 bytes).
struct S_CHINAPROVMAPPING_CITY {
    int32_t code;  // the file's code, then the map's city index (UpdateCityCode)
    unsigned short name[kProvTableNameUnits];
};
static_assert(sizeof(S_CHINAPROVMAPPING_CITY) == 68, "city record layout");

// One province: its name (up to the first '|' the short form the keyboards show) and copies of
// its city records in table order.
class CChinaProvData {
public:
    // Takes the name and the cities from the record's first index on, as many as its count,
    // fewer when the list of all cities ends first.
    CChinaProvData(const S_CHINAPROVMAPPING_PROV& prov, CeList<S_CHINAPROVMAPPING_CITY>& cities);
    ~CChinaProvData();
    CChinaProvData(const CChinaProvData&) = delete;
    CChinaProvData& operator=(const CChinaProvData&) = delete;

    const unsigned short* GetName() const { return m_szName; }
    int GetCityCount() const { return m_pCities->GetCount(); }

    // 1 when one of the cities has the code.
    int IsValidCityCode(int32_t code) const;
    // The city at index; null when index, read as signed, is negative or not below the count.
    const S_CHINAPROVMAPPING_CITY* GetCityData(uint32_t index) const;
    // The first city with the code, else the first city; null only without cities.
    const S_CHINAPROVMAPPING_CITY* GetCityDataByCityCode(int32_t code) const;
    const S_CHINAPROVMAPPING_CITY* GetMunicipalityUnderCG_Data() const { return GetCityData(0); }
    // 1 when the first city bears the province's name (ASCII letters without regard to case): a
    // municipality under the central government is filed that way.
    int IsMunicipalityUnderCG() const;
    // Empties codes, then appends the code of every city in order.
    void GetCities(CeList<int32_t>& codes) const;
    // Each city's code becomes the facade's city index for its name.
    void UpdateCityCode(CMapEngineAPI* api);

private:
    unsigned short m_szName[kProvTableNameUnits];
    CeList<S_CHINAPROVMAPPING_CITY>* m_pCities;
};

class CChinaProvTable {
public:
    static constexpr uint32_t kFileTag = 0x20070104;

    CChinaProvTable() = default;
    virtual ~CChinaProvTable();
    CChinaProvTable(const CChinaProvTable&) = delete;
    CChinaProvTable& operator=(const CChinaProvTable&) = delete;

    // Appends the provinces of the file behind those held. 1 when loaded; 0, the table unchanged,
    // when the file cannot be opened, is shorter than its header or its tag is wrong.
    int ReadFile(const unsigned short* path);
    // Every city code becomes the map's index of the city of that name (-1 for a name the map
    // lacks, 0 for every city while the map is closed). engine is never null.
    void UpdateCityCode(CMapEngine* engine);

    int GetProvCount() const { return m_ProvList.GetCount(); }
    // The province at index (from 0); null when index is not below the count.
    CChinaProvData* GetProvData(uint32_t index);
    // The first province whose name equals name, ASCII letters without regard to case.
    CChinaProvData* GetProvData(const unsigned short* name);
    // The position of the first province with a city of that code; -1 when none.
    int FindProvItemIndexByCityCode(int32_t code);
    // Deletes every province and empties the list.
    void ProvDataMap_CleanUp();

    // Nothing builds or writes the file: both do nothing.
    void MakeTableFromFile(const unsigned short* /*path*/) {}
    void SaveFile(const unsigned short* /*path*/) {}

private:
    CeList<CChinaProvData*> m_ProvList;
};
