// The province and city table: loading the file, the lookups and the refresh of the city codes.
#include <vector>

#include "app/stores/province_table.h"
#include "foundation/byte_order.h"
#include "foundation/gfile.h"
#include "foundation/mstring.h"
#include "mapengine/map_engine.h"

namespace {

constexpr uint32_t kHeaderBytes = 16;
constexpr uint32_t kProvBytes = 72;
constexpr uint32_t kCityBytes = 68;
// The name follows the two u32 fields of a province: 8 + 32 units of 2 bytes make the 72-byte
// record. A city has one field before it: 4 + 64 = 68.
constexpr uint32_t kNameOffsetInProv = 8;
constexpr uint32_t kNameOffsetInCity = 4;

using CityList = CeList<S_CHINAPROVMAPPING_CITY>;

// The records of the file: the stored counts, each cut to the records that begin inside the file.
struct SRecordCounts {
    uint64_t provinces;
    uint64_t cities;
};

uint64_t RecordsBeginningIn(uint64_t bytes, uint64_t recordBytes, uint32_t stored) {
    // Rounds up, so a record cut short still counts: 100 bytes of 72-byte records give (100 + 71)
    // / 72 = 2, the second with only 28 bytes present. No bytes give 0.
    const uint64_t present = (bytes + recordBytes - 1) / recordBytes;
    return present < stored ? present : stored;
}

SRecordCounts BoundedCounts(const unsigned char* header, uint64_t bytesAfterHeader) {
    SRecordCounts counts;
    counts.provinces = RecordsBeginningIn(bytesAfterHeader, kProvBytes, LoadLeU32(header + 4));
    const uint64_t provinceBytes = counts.provinces * kProvBytes;
    // A last province cut short makes provinceBytes larger than what is there (144 against 100
    // bytes), and the unsigned difference would wrap. No city can begin in that case, so the rest
    // is 0.
    const uint64_t rest = bytesAfterHeader > provinceBytes ? bytesAfterHeader - provinceBytes : 0;
    counts.cities = RecordsBeginningIn(rest, kCityBytes, LoadLeU32(header + 8));
    return counts;
}

// Copies all 32 units as stored, with or without a terminator; CChinaProvData forces one when it
// takes the name over.
void LoadName(unsigned short* out, const unsigned char* field) {
    for (int i = 0; i < kProvTableNameUnits; ++i) {
        out[i] = LoadLeU16(field + 2 * i);
    }
}

S_CHINAPROVMAPPING_PROV LoadProv(const unsigned char* record) {
    S_CHINAPROVMAPPING_PROV prov;
    prov.firstCity = LoadLeU32(record);
    prov.cityCount = LoadLeU32(record + 4);
    LoadName(prov.name, record + kNameOffsetInProv);
    return prov;
}

S_CHINAPROVMAPPING_CITY LoadCity(const unsigned char* record) {
    S_CHINAPROVMAPPING_CITY city;
    city.code = LoadLeI32(record);
    LoadName(city.name, record + kNameOffsetInCity);
    return city;
}

// The size of the open file in bytes; -1 when it cannot be measured.
long long MeasureFile(CGFile& file) {
    file.Seek(0, GFILE_SEEK_END);
    const long long size = file.GetPosition();
    file.Seek(0, GFILE_SEEK_BEGIN);
    return size;
}

}  // namespace

CChinaProvTable::~CChinaProvTable() {
    ProvDataMap_CleanUp();
}

int CChinaProvTable::ReadFile(const unsigned short* path) {
    CGFile file(path, GFILE_READ | GFILE_BINARY);
    if (!file.IsAvailable()) {
        return 0;
    }
    const long long size = MeasureFile(file);
    unsigned char header[kHeaderBytes];
    // A size of -1 fails the same test as a file that is too short, so the unsigned subtraction
    // below cannot wrap.
    if (size < static_cast<long long>(kHeaderBytes) || file.Read(header, kHeaderBytes) != kHeaderBytes ||
        LoadLeU32(header) != kFileTag) {
        return 0;
    }
    const uint64_t available = static_cast<uint64_t>(size) - kHeaderBytes;
    const SRecordCounts counts = BoundedCounts(header, available);
    // Cleared first, so that the records cut short by the end of the file read as zero.
    std::vector<unsigned char> records(counts.provinces * kProvBytes + counts.cities * kCityBytes, 0);
    // With one province and one city but only 100 bytes available, the buffer has 72 + 68 = 140
    // bytes; 100 are read and the last 40 stay zero. Bytes behind the two tables are not read.
    const uint64_t toRead = available < records.size() ? available : records.size();
    if (toRead > 0 && file.Read(records.data(), static_cast<unsigned int>(toRead)) != toRead) {
        return 0;
    }
    const unsigned char* cityRecords = records.data() + counts.provinces * kProvBytes;
    // The full city list has to be complete before the first province is built, since each
    // province copies its own run out of it. The list itself is temporary.
    CityList cities;
    for (uint64_t i = 0; i < counts.cities; ++i) {
        cities.AddTail(LoadCity(cityRecords + i * kCityBytes));
    }
    for (uint64_t i = 0; i < counts.provinces; ++i) {
        // The table owns the new province until ProvDataMap_CleanUp. Nothing is appended before
        // the last read has succeeded, which is what keeps the table unchanged on failure.
        m_ProvList.AddTail(new CChinaProvData(LoadProv(records.data() + i * kProvBytes), cities));
    }
    return 1;
}

void CChinaProvTable::UpdateCityCode(CMapEngine* engine) {
    // GetFirst and GetNext keep their position in the list itself, so the body of such a loop must
    // not start another walk over m_ProvList.
    for (CChinaProvData** prov = m_ProvList.GetFirst(); prov; prov = m_ProvList.GetNext()) {
        (*prov)->UpdateCityCode(engine);
    }
}

CChinaProvData* CChinaProvTable::GetProvData(uint32_t index) {
    uint32_t position = 0;
    for (CChinaProvData** prov = m_ProvList.GetFirst(); prov; prov = m_ProvList.GetNext(), ++position) {
        if (position == index) {
            return *prov;
        }
    }
    return nullptr;
}

CChinaProvData* CChinaProvTable::GetProvData(const unsigned short* name) {
    if (!name) {
        return nullptr;
    }
    for (CChinaProvData** prov = m_ProvList.GetFirst(); prov; prov = m_ProvList.GetNext()) {
        if (MStrICmp((*prov)->GetName(), name) == 0) {
            return *prov;
        }
    }
    return nullptr;
}

// The position can go straight into GetProvData: -1 becomes 0xFFFFFFFF there and yields null. The
// codes compared are the current ones, so the answer for a code can change after UpdateCityCode.
int CChinaProvTable::FindProvItemIndexByCityCode(int32_t code) {
    int position = 0;
    for (CChinaProvData** prov = m_ProvList.GetFirst(); prov; prov = m_ProvList.GetNext(), ++position) {
        if ((*prov)->IsValidCityCode(code)) {
            return position;
        }
    }
    return -1;
}

void CChinaProvTable::ProvDataMap_CleanUp() {
    // The list holds bare pointers, so the provinces are deleted before the list drops them.
    // Pointers obtained from GetProvData are invalid afterwards.
    for (CChinaProvData** prov = m_ProvList.GetFirst(); prov; prov = m_ProvList.GetNext()) {
        delete *prov;
    }
    m_ProvList.RemoveAll();
}
