#pragma once
// Result files for the tests of the result screens: a keyword result file of the application's
// Save folder written from records the test makes, and read back.
#include <cstring>
#include <string>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/search/find_function_app.h"
#include "app/search/search_result_file.h"
#include "mapengine/database/map_sub.h"

namespace screentest {

// A record as the searches write them: the name (fields split by '|'), the layer, the area, the
// position and the distance from the search centre.
inline SGisObject ResultRecord(const std::u16string& name, unsigned int category = kCategoryPoi, int x = 9520000,
                               int y = 47140000, int distance = 0, unsigned char layer = 0, uint16_t city = 0,
                               uint16_t town = 0) {
    SGisObject record{};
    record.category = category;
    for (size_t i = 0; i < name.size() && i + 1 < SGisObject::kNameUnits; ++i) {
        record.name[i] = static_cast<unsigned short>(name[i]);
    }
    record.layer = layer;
    record.city = city;
    record.town = town;
    record.x = x;
    record.y = y;
    record.distance = distance;
    return record;
}

// n records "Place 1" .. "Place n" 10 m apart.
inline std::vector<SGisObject> NumberedRecords(int n, unsigned int category = kCategoryPoi) {
    std::vector<SGisObject> records;
    for (int i = 1; i <= n; ++i) {
        const std::string name = "Place " + std::to_string(i);
        records.push_back(ResultRecord(std::u16string(name.begin(), name.end()), category, 9520000 + i,
                                       47140000 + i, 10 * i));
    }
    return records;
}

inline std::u16string ResultPath(EFQ9ResultType type) {
    unsigned short path[260] = {};
    g_obFindFunctionApp.GetPath_FindResult(type, path, 260);
    return std::u16string(path, path + std::char_traits<char16_t>::length(reinterpret_cast<char16_t*>(path)));
}

// The file of the type anew: the header (its keyword and list position given) and the records.
inline void WriteResultFile(EFQ9ResultType type, const std::u16string& keyword, const std::vector<SGisObject>& records,
                            int listPosition = 0, int group = 1) {
    std::u16string path = ResultPath(type);
    CIQ9FindResultStrJug file;
    file.Open(reinterpret_cast<const unsigned short*>(path.c_str()));
    file.CleanUp(1);
    for (size_t i = 0; i < keyword.size() && i + 1 < SFindResultStrHead::kKeywordUnits; ++i) {
        file.m_Head.keyword[i] = static_cast<unsigned short>(keyword[i]);
    }
    file.m_Head.listPosition = listPosition;
    file.m_Head.group = group;
    if (!records.empty()) {
        file.AppendData(records.data(), static_cast<int>(records.size()));
    }
    file.WriteHeader();
    file.CloseFile();
}

// The header of the file of the type, as a screen left it.
inline SFindResultStrHead ReadResultHead(EFQ9ResultType type) {
    std::u16string path = ResultPath(type);
    CIQ9FindResultStrJug file;
    file.Open(reinterpret_cast<const unsigned short*>(path.c_str()));
    SFindResultStrHead head = file.m_Head;
    file.CloseFile();
    return head;
}

// The header of the file of the type replaced (its records kept).
inline void WriteResultHead(EFQ9ResultType type, const SFindResultStrHead& head) {
    std::u16string path = ResultPath(type);
    CIQ9FindResultStrJug file;
    file.Open(reinterpret_cast<const unsigned short*>(path.c_str()));
    file.m_Head = head;
    file.WriteHeader();
    file.CloseFile();
}

}  // namespace screentest
