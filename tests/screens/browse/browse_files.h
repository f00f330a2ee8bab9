#pragma once
// What the browse screens' tests hand over and read back: a browse file of the Save folder (one
// place to show on the map, as the result lists and the map hand-over write it) and the name of a
// route node.
#include <string>
#include <vector>

#include "app/search/search_result_file.h"
#include "guidance/route_plan.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/find/result_files.h"

namespace screentest {

// The browse file of the type anew: the place's point and its text ("name|telephone|address").
inline void WriteBrowseFile(EFQ9ResultType type, tagPOINT point, const char16_t* text) {
    const std::u16string path = ResultPath(type);
    CIQ9FindBroswerJug file;
    file.Open(reinterpret_cast<const unsigned short*>(path.c_str()));
    file.CleanUp(1);
    file.m_Head.x = point.x;
    file.m_Head.y = point.y;
    const std::vector<unsigned short> units = fixtures::Wide(text);
    file.m_Head.info.SetInfo(point, units.data(), nullptr, nullptr);
    file.WriteHeader();
    file.CloseFile();
}

inline std::string NodeName(const SROUTINGNODE_DATA* node) {
    return node ? fixtures::Narrow(node->name) : std::string("(none)");
}

}  // namespace screentest
