// One travel book entry: its owned strings, distance, city and province names and description.
#include <new>

#include "app/stores/travel_book.h"
#include "app/stores/travel_book_item.h"
#include "app/core/wendax_core_data.h"
#include "foundation/geodesic.h"
#include "foundation/mstring.h"

namespace {

// A new copy of text; an empty string for null.
unsigned short* Duplicate(const unsigned short* text) {
    const int length = text ? MStrLen(text) : 0;
    unsigned short* copy = new unsigned short[length + 1];
    for (int i = 0; i < length; ++i) {
        copy[i] = text[i];
    }
    copy[length] = 0;
    return copy;
}

// A copy of text or null for null, as the copies of an entry keep unset strings unset.
unsigned short* DuplicateSet(const unsigned short* text) {
    return text ? Duplicate(text) : nullptr;
}

// The copy is made before the old string is freed, so text may point into the field itself, as
// when an entry is given its own name.
void Replace(unsigned short*& field, const unsigned short* text) {
    unsigned short* copy = Duplicate(text);
    delete[] field;
    field = copy;
}

}  // namespace

// Each entry frees its strings in its destructor, so a copy needs strings of its own; sharing the
// pointers would free them twice.
STravelBookItem::STravelBookItem(const STravelBookItem& other)
    : m_nNumber(other.m_nNumber),
      m_nDescriptionPosition(other.m_nDescriptionPosition),
      x(other.x),
      y(other.y),
      m_nCityCode(other.m_nCityCode),
      m_pSceneryName(DuplicateSet(other.m_pSceneryName)),
      m_pAddress(DuplicateSet(other.m_pAddress)),
      m_pTelephone(DuplicateSet(other.m_pTelephone)) {}

STravelBookItem& STravelBookItem::operator=(const STravelBookItem& other) {
    // Without this test Clear would free the very strings that are copied below.
    if (this == &other) {
        return *this;
    }
    Clear();
    m_nNumber = other.m_nNumber;
    m_nDescriptionPosition = other.m_nDescriptionPosition;
    x = other.x;
    y = other.y;
    m_nCityCode = other.m_nCityCode;
    m_pSceneryName = DuplicateSet(other.m_pSceneryName);
    m_pAddress = DuplicateSet(other.m_pAddress);
    m_pTelephone = DuplicateSet(other.m_pTelephone);
    return *this;
}

STravelBookItem::~STravelBookItem() {
    Clear();
}

void STravelBookItem::Clear() {
    delete[] m_pSceneryName;
    delete[] m_pAddress;
    delete[] m_pTelephone;
    // The null pointers let Clear run again, or a setter delete the old field, without freeing a
    // string twice.
    m_pSceneryName = m_pAddress = m_pTelephone = nullptr;
}

void STravelBookItem::SetSceneryName(const unsigned short* text) {
    Replace(m_pSceneryName, text);
}

void STravelBookItem::SetAddressName(const unsigned short* text) {
    Replace(m_pAddress, text);
}

void STravelBookItem::SetTelephone(const unsigned short* text) {
    Replace(m_pTelephone, text);
}

int32_t STravelBookItem::GetDistance(const tagPOINT& point) const {
    // The cast drops the fraction: a sight 99.9 metres away counts as 99 and so falls within a
    // FindByDistance maximum of 99.
    return static_cast<int32_t>(DistLoLa_WGS84_Haversine(point, tagPOINT{x, y}));
}

const unsigned short* STravelBookItem::GetCityName() const {
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    if (!g_pCoreData || m_nCityCode < 0) {
        return nullptr;
    }
    return g_pCoreData->m_MapEngine.GetCityName(static_cast<uint32_t>(m_nCityCode));
}

const unsigned short* STravelBookItem::GetProvName() const {
    CChinaProvTable& table = CTravelBook::GetProvTable();
    // The city code is the key into the shared table, so the answer depends on the codes
    // UpdateCityCode last set there. A negative index means that no province holds the city.
    const int index = table.FindProvItemIndexByCityCode(m_nCityCode);
    const CChinaProvData* prov = index < 0 ? nullptr : table.GetProvData(static_cast<uint32_t>(index));
    return prov ? prov->GetName() : nullptr;
}

void STravelBookItem::GetDescriptionString(unsigned short** out) const {
    // While a travel book lives, the count just goes up and down again, from 1 to 2 and back. With
    // no other user, this call opens the file, reloads the provinces through the core data's
    // engine and closes the file at the end. The read must stay between the two calls, because
    // ending the last use deletes the file object.
    CTravelBookDataFile* file = CTravelBook::BeginUse_TravelBookDataFilePtr(nullptr);
    *out = file->ReadDescription(m_nDescriptionPosition);
    CTravelBook::EndUse_TravelBookDataFilePtr(file);
}
