#include "tools/qpintables/map_words.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "mapengine/database/gis_object.h"
#include "mapengine/database/map_sub.h"
#include "mapengine/map_engine_api.h"

namespace qpintables_tool {
namespace {

// Object ids are dense in the maps the builder writes; this many ids in a row without an object
// end the walk even when the map's count was not reached.
constexpr uint32_t kMostMissingIds = 1u << 20;
constexpr int kMostCityIndex = 32767;  // the tables' file names take the city as a short

using ObjectReader = int (CMapEngineAPI::*)(uint32_t, SGisObject*);

std::size_t CollectWords(CMapEngineAPI& engine, unsigned int category, ObjectReader read,
                         const fixtures::QPinWordMaker& maker, std::map<int, fixtures::QPinTownWords>& out) {
    const uint32_t total = engine.GetTotalObjNumByCategy(category);
    std::size_t named = 0;
    uint32_t seen = 0;
    uint32_t missing = 0;
    SGisObject object;
    for (uint32_t uid = 0; seen < total && missing < kMostMissingIds; ++uid) {
        if (!(engine.*read)(uid, &object)) {
            ++missing;
            continue;
        }
        ++seen;
        missing = 0;
        object.name[SGisObject::kNameUnits - 1] = 0;
        const std::optional<fixtures::QPinWord> word =
            maker.WordOf(std::u16string(reinterpret_cast<const char16_t*>(object.name)));
        if (!word) {
            continue;
        }
        if (object.city > kMostCityIndex) {
            throw std::runtime_error("object " + std::to_string(uid) + " lies in city " + std::to_string(object.city) +
                                     ", beyond the tables' city numbers");
        }
        out[object.city][object.town].push_back(*word);
        ++named;
    }
    return named;
}

}  // namespace

MapWords ReadMapWords(CMapEngineAPI& engine, const fixtures::QPinWordMaker& maker) {
    MapWords words;
    words.roadNames = CollectWords(engine, kCategoryLine, &CMapEngineAPI::GetSLineObjectByID, maker, words.roads);
    words.poiNames = CollectWords(engine, kCategoryPoi, &CMapEngineAPI::GetSPOIObjectByID, maker, words.pois);
    return words;
}

}  // namespace qpintables_tool
