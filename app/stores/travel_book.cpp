// The travel book: loading the entry list of the travel book folder and the four searches.
#include <algorithm>
#include <utility>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/stores/travel_book.h"
#include "app/core/wendax_core_data.h"
#include "foundation/file_path.h"
#include "foundation/mm_file.h"
#include "foundation/mstring.h"

namespace {

constexpr int kPathUnits = CWendaxCoreData::kPathUnits;

// The travel book folder + "travelbook.tlb" into path; false when it does not fit.
bool EntryListPath(unsigned short* path) {
    const unsigned short* name = reinterpret_cast<const unsigned short*>(u"travelbook.tlb");
    // "travelbook.tlb" is 14 units long, so the folder may take at most kPathUnits - 15 units: the
    // >= keeps one unit for the terminating zero that MStrCat writes.
    if (!g_obSystemFunctionApp.GetCfgPath_TravelBook(path, kPathUnits) ||
        MStrLen(path) + MStrLen(name) >= kPathUnits) {
        return false;
    }
    MStrCat(path, name);
    return true;
}

}  // namespace

CTravelBook::CTravelBook(CMapEngine* engine) {
    // This use comes before Load, since Parse takes and drops its own use with a null engine. The
    // constructor's use makes the given engine the one that refreshes the province table, and
    // keeps the file open after Parse.
    BeginUse_TravelBookDataFilePtr(engine);
    Load();
}

CTravelBook::~CTravelBook() {
    // The results point into the entry array, so they go before the array does.
    m_ResultList.RemoveAll();
    DestroyItems();
    EndUse_TravelBookDataFilePtr(sm_pTravelBookDataFile);
}

void CTravelBook::Load() {
    unsigned short path[kPathUnits];
    if (!EntryListPath(path) || !FnIsFileExist(path)) {
        return;
    }
    CMMFile file;
    if (!file.Open(path)) {
        return;
    }
    std::vector<uint8_t> text(file.GetFileSize());
    // Only the units actually read are parsed, so a short read gives a shorter list; an empty file
    // gives no entries.
    const uint32_t got = text.empty() ? 0 : file.ReadFrom(0, text.data(), file.GetFileSize());
    file.Close();
    Parse(text.data(), got);
}

void CTravelBook::DestroyItems() {
    // The count must return to zero with the array: Parse uses it as the index of the next entry
    // to fill.
    delete[] m_pItems;
    m_pItems = nullptr;
    m_nCount = 0;
}

template <class Match>
CTravelBook::ResultList* CTravelBook::FindWhere(Match match) {
    // All four searches share this one list, so a new search replaces the result a caller still
    // holds from the last one.
    m_ResultList.RemoveAll();
    for (uint32_t i = 0; i < m_nCount; ++i) {
        if (match(m_pItems[i])) {
            m_ResultList.AddTail(&m_pItems[i]);
        }
    }
    return &m_ResultList;
}

CTravelBook::ResultList* CTravelBook::FindBySceneryName(const unsigned short* text) {
    return FindWhere([text](const STravelBookItem& item) {
        return text && item.GetSceneryName() && MStrStr(item.GetSceneryName(), text);
    });
}

CTravelBook::ResultList* CTravelBook::FindByCityName(const unsigned short* text) {
    return FindWhere([text](const STravelBookItem& item) {
        const unsigned short* city = item.m_nCityCode == -1 ? nullptr : item.GetCityName();
        return text && city && MStrCmp(city, text) == 0;
    });
}

CTravelBook::ResultList* CTravelBook::FindByProvName(const unsigned short* text) {
    return FindWhere([text](const STravelBookItem& item) {
        // GetProvName hands its code to the table unchecked, so an entry without a city is ruled
        // out here. A null text matches nothing.
        const unsigned short* prov = item.m_nCityCode == -1 ? nullptr : item.GetProvName();
        return text && prov && MStrStr(prov, text);
    });
}

CTravelBook::ResultList* CTravelBook::FindByDistance(const tagPOINT& point, int32_t minDistance,
                                                     int32_t maxDistance, CeList<int32_t>& distances) {
    m_ResultList.RemoveAll();
    distances.RemoveAll();
    // Distance and entry are sorted as pairs so that both output lists stay in step. With entries
    // at 500, 200 and 500 metres and a range of 200 to 500, the results are entries 1, 0, 2 and
    // the distances 200, 500, 500.
    std::vector<std::pair<int32_t, STravelBookItem*>> found;
    for (uint32_t i = 0; i < m_nCount; ++i) {
        const int32_t d = m_pItems[i].GetDistance(point);
        if (minDistance <= d && d <= maxDistance) {
            found.emplace_back(d, &m_pItems[i]);
        }
    }
    // Ascending distance; entries at equal distance keep their entry order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [d, item] : found) {
        m_ResultList.AddTail(item);
        distances.AddTail(d);
    }
    return &m_ResultList;
}
