#pragma once
// The layers of a map per category and its administrative areas (cities, each with its towns),
// read from SSC.sbs when the map opens and kept in memory until it closes. Names come from the
// layer-and-area name table (SSC.nts).
//
// Cities are numbered 0 to C - 1 in file order and towns 0 to T - 1 within their city; fewer
// than 65,536 of each, and of layers per category, are accepted.
#include <cstdint>

#include "foundation/geometry_types.h"

class CMapFilename;
class CNameStr;

// Layer categories.
enum EMapCategory : unsigned int { kCategoryPoi = 0, kCategoryLine = 1, kCategoryPolygon = 2 };

struct SMapLayer {
    uint32_t count;       // elements in the layer
    uint32_t multiplier;  // coordinate multiplier of its shape points
    uint32_t flags;       // bit 0: a point-of-interest layer is visible
    unsigned short* name;
};

struct SMapTown {
    unsigned short* name;
    tagPOINT position;
    uint32_t value;  // kept, not interpreted
};

struct SMapCity {
    unsigned short* name;
    tagPOINT position;
    uint32_t townCount;
    SMapTown* towns;
};

class CMapSub {
public:
    static constexpr uint32_t kNoTown = 0xFFFFFFFF;
    static constexpr uint32_t kNotFound = 0xFFFFFFFF;

    CMapSub();
    ~CMapSub();
    CMapSub(const CMapSub&) = delete;
    CMapSub& operator=(const CMapSub&) = delete;

    // Reads SSC.sbs of the map folder with the names from areaNames. 1 when the layer
    // description and the area section were read and every tag matched, else 0 (what was read
    // stays until Close).
    int Open(CMapFilename& names, CNameStr* areaNames);
    // Frees every name and array and zeroes the counts.
    void Close();

    // The first layer of the category named name; the layer count when none is (0 without layers).
    uint32_t GetLyrIdxByName_POI(const unsigned short* name) const;
    uint32_t GetLyrIdxByName_SLine(const unsigned short* name) const;
    uint32_t GetLyrIdxByName_SPoly(const unsigned short* name) const;

    // Layers of a category (0 for another category); a layer, null when out of range.
    uint16_t GetLayerNum(unsigned int category) const;
    const SMapLayer* GetLayer(unsigned int category, uint32_t layer) const;

    uint32_t GetCityNum() const { return m_cityCount; }
    // The first city, or town of the city, named name; kNotFound when none.
    uint32_t GetCityIdxByName(const unsigned short* name) const;
    uint32_t GetTownIdxByName(uint32_t city, const unsigned short* name) const;
    // Name strings owned here; null for an index out of range (and for town kNoTown).
    const unsigned short* StaticStr_GetCityName(uint32_t city) const;
    const unsigned short* StaticStr_GetTownName(uint32_t city, uint32_t town) const;
    // The city's town count; 0 for a city out of range.
    uint32_t GetTownNum(uint32_t city) const;
    // The town's point, the city's for town kNoTown; (0, 0) for an index out of range.
    tagPOINT GetTownPnt(uint32_t city, uint32_t town) const;

private:
    class CSbsReader;

    int ReadLyrDesc(CSbsReader& reader, CNameStr& areaNames);
    int ReadAdminAreaInfo(CSbsReader& reader, CNameStr& areaNames);
    int ReadCity(CSbsReader& reader, CNameStr& areaNames, SMapCity& city);
    const SMapCity* City(uint32_t city) const;
    uint32_t FindLayer(unsigned int category, const unsigned short* name) const;

    uint16_t m_layerCount[3];
    SMapLayer* m_layers[3];
    uint32_t m_areaOffset;
    uint32_t m_cityCount;
    SMapCity* m_cities;
};
