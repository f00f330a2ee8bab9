#pragma once
// The words the names of a map's roads and points of interest give the pinyin tables, by city and
// town, read through the map engine.
#include <cstddef>
#include <map>

#include "databuilder/qpin_table_writer.h"
#include "databuilder/qpin_word_maker.h"

class CMapEngineAPI;

namespace qpintables_tool {

struct MapWords {
    std::map<int, fixtures::QPinTownWords> roads;  // by city index
    std::map<int, fixtures::QPinTownWords> pois;
    std::size_t roadNames = 0;  // names that gave a word
    std::size_t poiNames = 0;
};

// Every road and point of interest of the open map, by object id from 0 until the map's count of
// each was seen. Throws std::runtime_error for an object whose city index does not fit the
// tables' file names.
MapWords ReadMapWords(CMapEngineAPI& engine, const fixtures::QPinWordMaker& maker);

}  // namespace qpintables_tool
