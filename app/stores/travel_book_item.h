#pragma once
// STravelBookItem: one entry of the travel book, a sight with its number, position, city,
// scenery name, address and telephone; its long description stays in the shared description
// file at the entry's description position.
#include <cstdint>

#include "foundation/geometry_types.h"

struct STravelBookItem {
    STravelBookItem() = default;
    STravelBookItem(const STravelBookItem& other);
    STravelBookItem& operator=(const STravelBookItem& other);
    ~STravelBookItem();

    const unsigned short* GetSceneryName() const { return m_pSceneryName; }
    const unsigned short* GetAddressName() const { return m_pAddress; }
    const unsigned short* GetTelephone() const { return m_pTelephone; }
    // Each frees the string held and keeps a copy (an empty string for null or empty text).
    void SetSceneryName(const unsigned short* text);
    void SetAddressName(const unsigned short* text);
    void SetTelephone(const unsigned short* text);

    // Great-circle metres between point and the entry, truncated toward zero.
    int32_t GetDistance(const tagPOINT& point) const;
    // The core data's map engine's name of the entry's city; null while the engine is closed or
    // for a code that is no city.
    const unsigned short* GetCityName() const;
    // The name of the province of the shared province table that holds the entry's city; null
    // when none holds it.
    const unsigned short* GetProvName() const;
    // A new zero-terminated copy of the entry's description into *out (the caller frees it with
    // delete[]); an empty string when the description file has none.
    void GetDescriptionString(unsigned short** out) const;

    uint32_t m_nNumber = 0;               // the list's number, its low 16 bits
    uint32_t m_nDescriptionPosition = 0;  // byte position in the description file
    int32_t x = 0;                        // micro-degrees
    int32_t y = 0;
    int32_t m_nCityCode = -1;  // the map's city index

private:
    void Clear();

    unsigned short* m_pSceneryName = nullptr;
    unsigned short* m_pAddress = nullptr;
    unsigned short* m_pTelephone = nullptr;
};
