// Reading the travel book's entry list: '$'-separated lines of TAB-separated fields in UTF-16.
#include <algorithm>
#include <new>
#include <vector>

#include "app/stores/travel_book.h"
#include "app/core/wendax_core_data.h"
#include "foundation/byte_order.h"
#include "foundation/mstring.h"
#include "foundation/str_token.h"

namespace {

constexpr unsigned short kLineSeparator = '$';
constexpr unsigned short kFieldSeparator = '\t';

enum ETravelBookField : int {
    kFieldNumber = 1,
    kFieldSceneryName = 2,
    kFieldCity = 5,
    kFieldX = 6,
    kFieldY = 7,
    kFieldAddress = 8,
    kFieldTelephone = 9,
};

// The lines of the text: where each begins and how long it is, and the longest length.
struct SLine {
    uint32_t start;
    uint32_t length;
};

struct SLineTable {
    std::vector<SLine> lines;
    uint32_t longest = 0;
};

// The file's last unit ends the last line and is never part of it.
SLineTable SplitLines(const std::vector<unsigned short>& units) {
    SLineTable table;
    if (units.empty()) {
        return table;
    }
    const uint32_t end = static_cast<uint32_t>(units.size()) - 1;
    uint32_t start = 0;
    for (uint32_t i = 0; i <= end; ++i) {
        if (i == end || units[i] == kLineSeparator) {
            table.lines.push_back({start, i - start});
            table.longest = std::max(table.longest, i - start);
            start = i + 1;
        }
    }
    return table;
}

std::vector<unsigned short> DecodeUnits(const uint8_t* text, uint32_t bytes) {
    std::vector<unsigned short> units(text ? bytes / 2 : 0);
    for (size_t i = 0; i < units.size(); ++i) {
        units[i] = LoadLeU16(text + 2 * i);
    }
    return units;
}

// The description position of line r: the u32 at byte 4 × (r + 1) of the description file for
// r ≥ 1; line 0 has none.
uint32_t DescriptionPosition(const CTravelBookDataFile& file, uint32_t line) {
    const uint64_t at = 4 * (static_cast<uint64_t>(line) + 1);
    return line == 0 || at > UINT32_MAX ? 0 : file.ReadU32(static_cast<uint32_t>(at));
}

int CityCodeOf(const unsigned short* name) {
    // Without core data there is no map: as a closed engine, every name gives city 0.
    return g_pCoreData ? g_pCoreData->m_MapEngine.GetCityCode(name) : 0;
}

// Cuts the fields of one line at a time, in two work buffers of the longest line's length. Each
// field is cut within its line's own length, so the work stays proportional to the text.
class CLineFields {
public:
    CLineFields(const std::vector<unsigned short>& units, uint32_t longest)
        : m_units(units), m_line(longest + 1, 0), m_field(longest + 1, 0) {}

    void Take(const SLine& line) {
        std::copy(m_units.begin() + line.start, m_units.begin() + line.start + line.length, m_line.begin());
        m_line[line.length] = 0;
        m_length = line.length;
    }

    const unsigned short* Field(int index) {
        GetStringItemByToken(m_line.data(), kFieldSeparator, index, m_field.data(), m_length);
        return m_field.data();
    }

private:
    const std::vector<unsigned short>& m_units;
    std::vector<unsigned short> m_line;
    std::vector<unsigned short> m_field;
    uint32_t m_length = 0;
};

}  // namespace

void CTravelBook::Parse(const uint8_t* text, uint32_t bytes) {
    const std::vector<unsigned short> units = DecodeUnits(text, bytes);
    const SLineTable table = SplitLines(units);
    CTravelBookDataFile* file = BeginUse_TravelBookDataFilePtr(nullptr);
    m_ResultList.RemoveAll();
    DestroyItems();
    m_pItems = table.lines.empty() ? nullptr : new (std::nothrow) STravelBookItem[table.lines.size()];
    CLineFields fields(units, table.longest);
    for (uint32_t r = 0; m_pItems && r < table.lines.size(); ++r) {
        fields.Take(table.lines[r]);
        STravelBookItem& item = m_pItems[m_nCount];
        item.m_nDescriptionPosition = DescriptionPosition(*file, r);
        item.m_nNumber = static_cast<uint32_t>(MStrToI(fields.Field(kFieldNumber))) & 0xFFFF;
        item.m_nCityCode = CityCodeOf(fields.Field(kFieldCity));
        item.SetSceneryName(fields.Field(kFieldSceneryName));
        item.x = MStrToI(fields.Field(kFieldX));
        item.y = MStrToI(fields.Field(kFieldY));
        item.SetAddressName(fields.Field(kFieldAddress));
        item.SetTelephone(fields.Field(kFieldTelephone));
        if (item.m_nCityCode != -1 && item.m_nCityCode != sm_nHiddenCityCode) {
            ++m_nCount;
        }
    }
    EndUse_TravelBookDataFilePtr(file);
}
