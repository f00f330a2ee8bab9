#include "mapengine/database/map_sub.h"

#include <cstdlib>

#include "foundation/mm_file.h"
#include "foundation/mstring.h"
#include "mapengine/database/element_headers.h"
#include "mapengine/database/map_filename.h"
#include "mapengine/database/name_str.h"

namespace {

constexpr unsigned short kSbsFile[] = {'S', 'S', 'C', '.', 's', 'b', 's', 0};

constexpr uint32_t kFileTag = 0xAABBCC00;
constexpr uint32_t kFirstSectionTag = 0xAABBCC00;  // + category
constexpr uint32_t kLayersEndTag = 0xDDCCBBAA;
constexpr uint32_t kAreaTag = 0xAAFFFFBB;
constexpr uint32_t kAreaEndTag = 0xBBFFFFAA;
constexpr uint32_t kRecordBytes = 16;  // layer, city and town records alike
// Cities and towns are counted in 16 bits by their users.
constexpr uint32_t kAreaCountLimit = 0x10000;

// A name of the layer-and-area table as its own string: L + 1 units, zero-filled, so a name that
// cannot be read stays empty. Null only when the allocation fails.
unsigned short* ReadOwnName(CNameStr& table, uint32_t offset) {
    const unsigned int length = table.GetStrLenFromib(offset);
    auto* name = static_cast<unsigned short*>(std::calloc(length + 1, sizeof(unsigned short)));
    if (name) {
        table.RetrieveNameFromib(offset, length + 1, name);
    }
    return name;
}

template <class T>
T* AllocateZeroed(uint32_t count) {
    return static_cast<T*>(std::calloc(count ? count : 1, sizeof(T)));
}

// The first of count items whose name equals name, or CMapSub::kNotFound.
template <class NameOf>
uint32_t FindByName(const unsigned short* name, uint32_t count, NameOf nameOf) {
    for (uint32_t i = 0; name && i < count; ++i) {
        if (MStrCmp(nameOf(i), name) == 0) {
            return i;
        }
    }
    return CMapSub::kNotFound;
}

}  // namespace

// Sequential little-endian words of SSC.sbs; any short read marks the reader failed.
class CMapSub::CSbsReader {
public:
    explicit CSbsReader(CMMFile& file) : m_file(file) {}

    uint32_t Word() {
        unsigned char stored[4] = {};
        m_ok = m_ok && m_file.ReadFrom(m_position, stored, sizeof(stored)) == sizeof(stored);
        m_position += sizeof(stored);
        return m_ok ? LoadLeU32(stored) : 0;
    }
    bool Expect(uint32_t tag) { return Word() == tag && m_ok; }
    // Whether count records of kRecordBytes can still follow.
    bool Holds(uint32_t count) const {
        return m_ok && uint64_t{m_position} + uint64_t{count} * kRecordBytes <= m_file.GetFileSize();
    }
    bool Ok() const { return m_ok; }
    uint32_t Position() const { return m_position; }
    void Seek(uint32_t position) { m_position = position; }

private:
    CMMFile& m_file;
    uint32_t m_position = 0;
    bool m_ok = true;
};

CMapSub::CMapSub() : m_layerCount(), m_layers(), m_areaOffset(0), m_cityCount(0), m_cities(nullptr) {}

CMapSub::~CMapSub() {
    Close();
}

int CMapSub::Open(CMapFilename& names, CNameStr* areaNames) {
    Close();
    CMMFile file;
    if (!areaNames || !file.Open(names.getFilename(kSbsFile))) {
        return 0;
    }
    CSbsReader reader(file);
    const int ok = ReadLyrDesc(reader, *areaNames) && ReadAdminAreaInfo(reader, *areaNames);
    file.Close();
    return ok;
}

int CMapSub::ReadLyrDesc(CSbsReader& reader, CNameStr& areaNames) {
    if (!reader.Expect(kFileTag)) {
        return 0;
    }
    for (unsigned int category = 0; category < 3; ++category) {
        if (!reader.Expect(kFirstSectionTag + category)) {
            return 0;
        }
        // Only the low 16 bits of a layer count are used.
        const uint16_t count = static_cast<uint16_t>(reader.Word());
        if (!reader.Holds(count) || !(m_layers[category] = AllocateZeroed<SMapLayer>(count))) {
            return 0;
        }
        m_layerCount[category] = count;
        for (uint16_t i = 0; i < count; ++i) {
            SMapLayer& layer = m_layers[category][i];
            layer.count = reader.Word();
            layer.multiplier = reader.Word();
            layer.flags = reader.Word();
            if (!(layer.name = ReadOwnName(areaNames, reader.Word()))) {
                return 0;
            }
        }
    }
    if (!reader.Expect(kLayersEndTag)) {
        return 0;
    }
    m_areaOffset = reader.Position();
    return 1;
}

int CMapSub::ReadAdminAreaInfo(CSbsReader& reader, CNameStr& areaNames) {
    reader.Seek(m_areaOffset);
    if (!reader.Expect(kAreaTag)) {
        return 0;
    }
    const uint32_t count = reader.Word();
    if (count >= kAreaCountLimit || !reader.Holds(count) || !(m_cities = AllocateZeroed<SMapCity>(count))) {
        return 0;
    }
    m_cityCount = count;
    for (uint32_t i = 0; i < count; ++i) {
        if (!ReadCity(reader, areaNames, m_cities[i])) {
            return 0;
        }
    }
    return reader.Expect(kAreaEndTag) ? 1 : 0;
}

int CMapSub::ReadCity(CSbsReader& reader, CNameStr& areaNames, SMapCity& city) {
    city.name = ReadOwnName(areaNames, reader.Word());
    city.position.x = static_cast<int32_t>(reader.Word());
    city.position.y = static_cast<int32_t>(reader.Word());
    const uint32_t towns = reader.Word();
    if (!city.name || towns >= kAreaCountLimit || !reader.Holds(towns) ||
        !(city.towns = AllocateZeroed<SMapTown>(towns))) {
        return 0;
    }
    city.townCount = towns;
    for (uint32_t t = 0; t < towns; ++t) {
        SMapTown& town = city.towns[t];
        town.name = ReadOwnName(areaNames, reader.Word());
        town.position.x = static_cast<int32_t>(reader.Word());
        town.position.y = static_cast<int32_t>(reader.Word());
        town.value = reader.Word();
        if (!town.name) {
            return 0;
        }
    }
    return reader.Ok() ? 1 : 0;
}

void CMapSub::Close() {
    for (unsigned int category = 0; category < 3; ++category) {
        for (uint16_t i = 0; m_layers[category] && i < m_layerCount[category]; ++i) {
            std::free(m_layers[category][i].name);
        }
        std::free(m_layers[category]);
        m_layers[category] = nullptr;
        m_layerCount[category] = 0;
    }
    for (uint32_t c = 0; c < m_cityCount; ++c) {
        SMapCity& city = m_cities[c];
        for (uint32_t t = 0; t < city.townCount; ++t) {
            std::free(city.towns[t].name);
        }
        std::free(city.towns);
        std::free(city.name);
    }
    std::free(m_cities);
    m_cities = nullptr;
    m_cityCount = 0;
    m_areaOffset = 0;
}

uint16_t CMapSub::GetLayerNum(unsigned int category) const {
    return category < 3 ? m_layerCount[category] : 0;
}

const SMapLayer* CMapSub::GetLayer(unsigned int category, uint32_t layer) const {
    return layer < GetLayerNum(category) ? &m_layers[category][layer] : nullptr;
}

uint32_t CMapSub::FindLayer(unsigned int category, const unsigned short* name) const {
    const SMapLayer* layers = m_layers[category];
    const uint32_t found =
        FindByName(name, m_layerCount[category], [&](uint32_t i) { return layers[i].name; });
    return found == kNotFound ? m_layerCount[category] : found;
}

uint32_t CMapSub::GetLyrIdxByName_POI(const unsigned short* name) const {
    return FindLayer(kCategoryPoi, name);
}

uint32_t CMapSub::GetLyrIdxByName_SLine(const unsigned short* name) const {
    return FindLayer(kCategoryLine, name);
}

uint32_t CMapSub::GetLyrIdxByName_SPoly(const unsigned short* name) const {
    return FindLayer(kCategoryPolygon, name);
}

const SMapCity* CMapSub::City(uint32_t city) const {
    return city < m_cityCount ? &m_cities[city] : nullptr;
}

uint32_t CMapSub::GetCityIdxByName(const unsigned short* name) const {
    return FindByName(name, m_cityCount, [&](uint32_t i) { return m_cities[i].name; });
}

uint32_t CMapSub::GetTownIdxByName(uint32_t city, const unsigned short* name) const {
    const SMapCity* c = City(city);
    return c ? FindByName(name, c->townCount, [&](uint32_t i) { return c->towns[i].name; }) : kNotFound;
}

const unsigned short* CMapSub::StaticStr_GetCityName(uint32_t city) const {
    const SMapCity* c = City(city);
    return c ? c->name : nullptr;
}

const unsigned short* CMapSub::StaticStr_GetTownName(uint32_t city, uint32_t town) const {
    const SMapCity* c = City(city);
    return c && town < c->townCount ? c->towns[town].name : nullptr;
}

uint32_t CMapSub::GetTownNum(uint32_t city) const {
    const SMapCity* c = City(city);
    return c ? c->townCount : 0;
}

tagPOINT CMapSub::GetTownPnt(uint32_t city, uint32_t town) const {
    const SMapCity* c = City(city);
    if (!c) {
        return {0, 0};
    }
    if (town == kNoTown) {
        return c->position;
    }
    return town < c->townCount ? c->towns[town].position : tagPOINT{0, 0};
}
