// One province of the province and city table and its cities.
#include "app/stores/province_table.h"
#include "foundation/mstring.h"
#include "mapengine/map_engine_api.h"

namespace {

using CityList = CeList<S_CHINAPROVMAPPING_CITY>;

// The name field with its terminator forced inside the field.
void CopyName(unsigned short* out, const unsigned short* field) {
    // The loop stops one unit short of the field, so a name that fills all 32 units keeps its
    // first 31 and still ends in a zero. The second loop clears the rest, leaving no unit of out
    // unset.
    int n = 0;
    for (; n + 1 < kProvTableNameUnits && field[n]; ++n) {
        out[n] = field[n];
    }
    for (; n < kProvTableNameUnits; ++n) {
        out[n] = 0;
    }
}

}  // namespace

CChinaProvData::CChinaProvData(const S_CHINAPROVMAPPING_PROV& prov, CityList& cities)
    : m_pCities(new CityList) {
    CopyName(m_szName, prov.name);
    uint32_t position = 0;
    // The record picks a run of the shared table by position: firstCity 3 with cityCount 2 copies
    // positions 3 and 4 and stops at 5. A firstCity past the end leaves the province without
    // cities.
    for (S_CHINAPROVMAPPING_CITY* city = cities.GetFirst(); city; city = cities.GetNext(), ++position) {
        if (position < prov.firstCity) {
            continue;
        }
        if (static_cast<uint32_t>(m_pCities->GetCount()) >= prov.cityCount) {
            break;
        }
        S_CHINAPROVMAPPING_CITY copy;
        copy.code = city->code;
        CopyName(copy.name, city->name);
        m_pCities->AddTail(copy);
    }
}

CChinaProvData::~CChinaProvData() {
    delete m_pCities;
}

int CChinaProvData::IsValidCityCode(int32_t code) const {
    for (const CityList::Node* node = m_pCities->GetHead(); node; node = node->next) {
        if (node->value.code == code) {
            return 1;
        }
    }
    return 0;
}

const S_CHINAPROVMAPPING_CITY* CChinaProvData::GetCityData(uint32_t index) const {
    // An index of 0xFFFFFFFF becomes -1 here and is refused. Index 0 is refused too when the
    // province has no cities.
    const int position = static_cast<int>(index);
    if (position < 0 || position >= m_pCities->GetCount()) {
        return nullptr;
    }
    const CityList::Node* node = m_pCities->GetHead();
    for (int i = 0; i < position; ++i) {
        node = node->next;
    }
    return &node->value;
}

const S_CHINAPROVMAPPING_CITY* CChinaProvData::GetCityDataByCityCode(int32_t code) const {
    for (const CityList::Node* node = m_pCities->GetHead(); node; node = node->next) {
        if (node->value.code == code) {
            return &node->value;
        }
    }
    // A result other than null is therefore no proof of a match; IsValidCityCode tells whether the
    // code is present.
    return GetCityData(0);
}

int CChinaProvData::IsMunicipalityUnderCG() const {
    const S_CHINAPROVMAPPING_CITY* first = GetCityData(0);
    return first && MStrICmp(first->name, m_szName) == 0 ? 1 : 0;
}

void CChinaProvData::GetCities(CeList<int32_t>& codes) const {
    codes.RemoveAll();
    for (const CityList::Node* node = m_pCities->GetHead(); node; node = node->next) {
        codes.AddTail(node->value.code);
    }
}

void CChinaProvData::UpdateCityCode(CMapEngineAPI* api) {
    // Only the code is overwritten. The name stays as the key, so the update can be repeated for
    // another map.
    for (S_CHINAPROVMAPPING_CITY* city = m_pCities->GetFirst(); city; city = m_pCities->GetNext()) {
        city->code = api->GetCityCode(city->name);
    }
}
