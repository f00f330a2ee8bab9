#pragma once
// The sights of an imported extract: its named tourism nodes of the kinds a travel guide lists
// (attraction, museum, castle, viewpoint), each as a travel-book entry of the map's city with a
// short Chinese description made from its tags (kind, town, height, opening hours), since the
// extract carries no descriptions of its own.
#include <vector>

#include "databuilder/travel_book_writer.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/osm_extract.h"

namespace travelbook {

struct Sight {
    fixtures::TravelBookEntry entry;
    std::u16string description;
};

// The entry of the list's first line, which names the columns (scenery, city, address,
// telephone) instead of a sight.
fixtures::TravelBookEntry ColumnNames();

// The sights in file order, numbered from 1; the entries' city is the map's city, their address
// the street and house number of their tags, else the nearest town (or the city) of the map.
std::vector<Sight> SightsOf(const fixtures::osm::Extract& extract, const fixtures::MapCity& city);

}  // namespace travelbook
